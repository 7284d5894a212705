// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewRequestFilter: refuses file addresses outside the page's folders and, while offline,
// every request that is not local.
#include "platform/PreviewRequestFilter.h"

#include <QFileInfo>
#include <QUrl>

PreviewRequestFilter::PreviewRequestFilter(const QStringList &folders, QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent), m_folders(folders)
{
    for (const QString &folder : folders) {
        QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
            continue;
        if (!canonical.endsWith(u'/'))
            canonical += u'/';
        m_canonical << canonical;
    }
}

bool PreviewRequestFilter::isLocal(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"file" || scheme == u"about" || scheme == u"data" || scheme == u"blob"
        || scheme == u"qrc" || scheme == u"pm-site";
}

bool PreviewRequestFilter::mayLoadFile(const QUrl &url) const
{
    if (!url.isLocalFile())
        return false;
    // A file address naming another machine is not a file of this one.
    if (!url.host().isEmpty() && url.host().compare(u"localhost", Qt::CaseInsensitive) != 0)
        return false;
    QUrl local = url;
    local.setHost(QString());
    const QFileInfo info(local.toLocalFile());
    // Resolves "..", and symbolic links, so neither leads out of a folder.
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        return false;
    if (info.isDir() && !path.endsWith(u'/'))
        path += u'/';
    for (const QString &folder : m_canonical) {
        if (path.startsWith(folder))
            return true;
    }
    return false;
}

void PreviewRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (url.scheme().compare(u"file", Qt::CaseInsensitive) == 0) {
        // A page's script could otherwise read any file of the user and send it out.
        if (!mayLoadFile(url))
            info.block(true);
        return;
    }
    if (m_offline && !isLocal(url))
        info.block(true);
}
