// SPDX-License-Identifier: GPL-3.0-or-later
// Where a document's preview is written and by which address the browser shows it.
#include "documents/PreviewRules.h"

#include <QDir>
#include <QUrl>

namespace PreviewRules {

namespace {

QString relativeTo(const QString &root, const QString &file)
{
    const QString base = root.endsWith(u'/') ? root : root + u'/';
    QString rel = file.startsWith(base, Qt::CaseInsensitive) ? file.mid(base.size())
                                                             : QDir(base).relativeFilePath(file);
    return rel.replace(u' ', QStringLiteral("%20"));
}

// The file-name part of an address, spaces written as "%20" whichever way it came.
QString lastPart(const QString &address)
{
    return address.mid(address.lastIndexOf(u'/') + 1).replace(u' ', QStringLiteral("%20"));
}

} // namespace

QString PreviewFileFor(const QString &filename)
{
    const qsizetype slash = filename.lastIndexOf(u'/') + 1;
    return filename.left(slash) + QStringLiteral("~pm_") + filename.mid(slash);
}

Address AddressFor(const AddressInput &in)
{
    if (in.projectOpen && in.psReplaceRoot)
        return {in.psServerAdd + relativeTo(in.psRootDir, in.previewFile), true, false};
    if (!in.projectOpen && in.serverReplace)
        return {in.serverAddress + relativeTo(in.serverRoot, in.previewFile), true, false};
    QString path = in.previewFile;
    return {path.replace(u' ', QStringLiteral("%20")), !in.offlineSetting, true};
}

QString NavigationUrl(const Address &address, const QString &previewFile)
{
    if (!address.plainFile) return address.address;
    return QUrl::fromLocalFile(previewFile).toString(QUrl::FullyEncoded);
}

bool ShowsAlready(const QString &current, const Address &next)
{
    if (current.isEmpty()) return false;
    if (!next.plainFile) return current == next.address;
    if (current.startsWith(u"http:", Qt::CaseInsensitive)) return false;
    return lastPart(current) == lastPart(next.address);
}

} // namespace PreviewRules
