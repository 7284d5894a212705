// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewSites: the scheme's registration, the sites and the answers to their requests.
#include "platform/PreviewSites.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// The web engine learns its schemes before the application object exists; a static object
// here does it for every program that links the previews (the editor and its tests alike).
const bool kSchemeRegistered = [] {
    QWebEngineUrlScheme scheme(PreviewSites::schemeName());
    // A host per site makes each site an origin of its own.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // Same-origin fetch and XMLHttpRequest work inside a site; other origins would need a
    // CORS answer that this scheme never gives.
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
}();

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

QByteArray PreviewSites::mimeFor(const QString &path)
{
    static const QMimeDatabase db;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The common web types by name alone: reading the content would cost a file open.
    if (suffix == u"html" || suffix == u"htm" || suffix == u"shtml")
        return "text/html";
    if (suffix == u"css")
        return "text/css";
    if (suffix == u"js" || suffix == u"mjs")
        return "text/javascript";
    if (suffix == u"xhtml" || suffix == u"xht")
        return "application/xhtml+xml";
    return db.mimeTypeForFile(path).name().toUtf8();
}

const QByteArray &PreviewSites::schemeName()
{
    static const QByteArray name("pm-site");
    return name;
}

PreviewSites &PreviewSites::instance()
{
    (void)kSchemeRegistered;
    static PreviewSites *sites = new PreviewSites;   // lives as long as the profiles using it
    return *sites;
}

PreviewSites::PreviewSites() = default;

void PreviewSites::install(QWebEngineProfile *profile)
{
    if (m_profiles.contains(profile))
        return;
    m_profiles.insert(profile);
    profile->installUrlSchemeHandler(schemeName(), this);
    connect(profile, &QObject::destroyed, this, [this, profile] { m_profiles.remove(profile); });
}

QString PreviewSites::addSite(const QString &root)
{
    QString token;
    do {
        const quint64 a = QRandomGenerator::system()->generate64();
        const quint64 b = QRandomGenerator::system()->generate64();
        token = QString::number(a, 16).rightJustified(16, u'0')
                + QString::number(b, 16).rightJustified(16, u'0');
    } while (m_sites.contains(token));
    Site site;
    if (!root.isEmpty()) {
        const QString canonical = QFileInfo(root).canonicalFilePath();
        if (!canonical.isEmpty())
            site.root = withSlash(canonical);
    }
    m_sites.insert(token, site);
    return token;
}

void PreviewSites::removeSite(const QString &token)
{
    m_sites.remove(token);
}

QString PreviewSites::siteRoot(const QString &token) const
{
    const auto it = m_sites.constFind(token);
    return it == m_sites.cend() ? QString() : it->root;
}

void PreviewSites::setPage(const QString &token, const QString &path, const QByteArray &utf8,
                           const QByteArray &mimeType)
{
    auto it = m_sites.find(token);
    if (it == m_sites.end())
        return;
    // The page's path as the site sees it: under the canonical root, so that its address
    // and the requests for it agree whatever links led to its folder.
    QString page = path;
    if (!it->root.isEmpty()) {
        const QFileInfo info(path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (!folder.isEmpty())
            page = withSlash(folder) + info.fileName();
    }
    it->pagePath = QDir::cleanPath(page);
    it->pageText = utf8;
    it->pageMime = mimeType;
}

QUrl PreviewSites::urlFor(const QString &token, const QString &path) const
{
    const auto it = m_sites.constFind(token);
    if (it == m_sites.cend())
        return {};
    QString relative;
    if (it->root.isEmpty()) {
        relative = QFileInfo(path).fileName();
    } else {
        const QString clean = QDir::cleanPath(path);
        if (!clean.startsWith(it->root))
            return {};
        relative = clean.mid(it->root.size());
    }
    QUrl url;
    url.setScheme(QString::fromLatin1(schemeName()));
    url.setHost(token);
    url.setPath(u'/' + relative, QUrl::DecodedMode);
    return url;
}

QString PreviewSites::pathFor(const QUrl &url) const
{
    const auto it = m_sites.constFind(url.host());
    if (it == m_sites.cend())
        return {};
    return resolve(*it, url.path(QUrl::FullyDecoded));
}

QString PreviewSites::resolve(const Site &site, const QString &urlPath) const
{
    const QString clean = QDir::cleanPath(u'/' + urlPath);
    if (site.root.isEmpty()) {
        // A page alone: its own name is all there is.
        return clean.mid(1) == QFileInfo(site.pagePath).fileName() ? site.pagePath : QString();
    }
    const QString path = QDir::cleanPath(site.root + clean.mid(1));
    if (path == site.pagePath || m_published.contains(path))
        return path;
    if (!withSlash(path).startsWith(site.root))
        return {};
    // A symbolic link may lead out of the folder: the file's real place must be inside too.
    const QFileInfo info(path);
    if (!info.exists())
        return path;
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !withSlash(canonical).startsWith(site.root))
        return {};
    return path;
}

void PreviewSites::publish(const QString &path, const QByteArray &utf8)
{
    const QString clean = QDir::cleanPath(path);
    auto it = m_published.find(clean);
    if (it != m_published.end() && *it == utf8)
        return;
    m_published.insert(clean, utf8);
    emit fileChanged(clean);
}

void PreviewSites::withdraw(const QString &path)
{
    if (m_published.remove(QDir::cleanPath(path)))
        emit fileChanged(QDir::cleanPath(path));
}

bool PreviewSites::isServed(const QString &path, const QString &token) const
{
    const QString clean = QDir::cleanPath(path);
    if (!token.isEmpty())
        return m_sites.value(token).served.contains(clean);
    for (const Site &site : m_sites) {
        if (site.served.contains(clean))
            return true;
    }
    return false;
}

void PreviewSites::clearServed(const QString &token)
{
    auto it = m_sites.find(token);
    if (it != m_sites.end())
        it->served.clear();
}

void PreviewSites::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    auto it = m_sites.find(url.host());
    if (it == m_sites.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // A site serves its own pages only: another site's page gets nothing from it, not even a
    // picture. (Addresses the user goes to have no initiator.)
    const QUrl initiator = job->initiator();
    if (initiator.isValid() && !initiator.isEmpty() && initiator.host() != url.host()) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    QString path = resolve(*it, url.path(QUrl::FullyDecoded));
    if (path.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto answer = [job](const QByteArray &bytes, const QByteArray &mime) {
        auto *buffer = new QBuffer;
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        connect(job, &QObject::destroyed, buffer, &QObject::deleteLater);
        job->reply(mime, buffer);
    };
    if (path == it->pagePath) {
        answer(it->pageText, it->pageMime);
        return;
    }
    if (QFileInfo(path).isDir()) {
        // A folder's address shows its index page, as a web server would.
        const QString folder = withSlash(path);
        for (const char *name : {"index.html", "index.htm"}) {
            if (QFileInfo::exists(folder + QLatin1String(name))) {
                path = folder + QLatin1String(name);
                break;
            }
        }
    }
    it->served.insert(path);
    if (const auto pub = m_published.constFind(path); pub != m_published.cend()) {
        answer(*pub, mimeFor(path));
        return;
    }
    auto *file = new QFile(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        delete file;
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    connect(job, &QObject::destroyed, file, &QObject::deleteLater);
    job->reply(mimeFor(path), file);
}
