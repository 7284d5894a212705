// SPDX-License-Identifier: GPL-3.0-or-later
// Where a document's preview is written and by which address the browser shows it.
#include "documents/PreviewRules.h"

#include <QDir>
#include <QUrl>

namespace PreviewRules {

namespace {

// Strips root from the front of file when it is a case-insensitive prefix, else asks QDir for a
// relative path; only spaces are then encoded. Example: root "/srv/www" and file "/srv/www/docs/a
// b.html" give "docs/a%20b.html".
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
    // With no slash lastIndexOf gives -1, so the whole address is taken.
    return address.mid(address.lastIndexOf(u'/') + 1).replace(u' ', QStringLiteral("%20"));
}

} // namespace

QString PreviewFileFor(const QString &filename)
{
    // With no slash lastIndexOf gives -1, so slash is 0 and the prefix goes in front: "a.html"
    // becomes "~pm_a.html", "/w/a.html" becomes "/w/~pm_a.html".
    const qsizetype slash = filename.lastIndexOf(u'/') + 1;
    return filename.left(slash) + QStringLiteral("~pm_") + filename.mid(slash);
}

static bool inside(const QString &root, const QString &file)
{
    if (root.isEmpty())
        return false;
    // Both paths are cleaned before the case-insensitive prefix test. A root of "/" cleans to "/",
    // so base is "//", which no cleaned path starts with; the extra test puts every file inside
    // that root.
    const QString base = QDir::cleanPath(root) + u'/';
    return QDir::cleanPath(file).startsWith(base, Qt::CaseInsensitive) || base == u"//";
}

Address AddressFor(const AddressInput &in)
{
    QString path = in.previewFile;
    // path is a copy, so replace leaves in.previewFile with its spaces for the checks below.
    Address plain{path.replace(u' ', QStringLiteral("%20")), !in.offlineSetting, true, {}};
    // While a project is open, only the project's option decides, even when it is off; the Server
    // options count only without a project.
    const bool project = in.projectOpen && in.psReplaceRoot;
    const bool server = !in.projectOpen && in.serverReplace;
    if (!project && !server)
        return plain;
    const QString address = (project ? in.psServerAdd : in.serverAddress).trimmed();
    const QString root = project ? in.psRootDir : in.serverRoot;
    if (address.isEmpty()) {
        plain.fallbackReason = project
            ? QStringLiteral("The project names no server address: shown from disk.")
            : QStringLiteral("No server address is set in the options: shown from disk.");
        return plain;
    }
    if (!inside(root, in.previewFile)) {
        plain.fallbackReason =
            QStringLiteral("The file is outside the server's root folder %1: shown from disk.")
                .arg(root.isEmpty() ? QStringLiteral("(none set)") : root);
        return plain;
    }
    return {address + relativeTo(root, in.previewFile), true, false, {}};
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
