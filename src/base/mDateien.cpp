// SPDX-License-Identifier: GPL-3.0-or-later
// Path and link helpers shared by the whole program.
#include "base/mDateien.h"

#include "base/mError.h"
#include "base/mMain.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

namespace mDateien {

namespace {

constexpr QChar kSep = u'/';

QString replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    return mMain::ReplaceEx(text, find, replacement, true, false);
}

// The entry a path names; a name with wildcards stands for its first match, so a pattern
// saved in a setting still finds its file. An exact name wins, since "*" and "?" are legal in
// names here.
QFileInfo lookUp(const QString &path)
{
    QFileInfo exact(path);
    if (path.isEmpty() || exact.exists()) return exact;
    const QString name = ExtractFilename(path);
    if (!name.contains(u'*') && !name.contains(u'?')) return exact;
    const QString folder = ExtractPath(path);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList found = dir.entryList({name}, QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    return found.isEmpty() ? exact : QFileInfo(dir.filePath(found.first()));
}

} // namespace

QString AddBackslash(const QString &path)
{
    return path.endsWith(kSep) ? path : path + kSep;
}

QString RemoveBackslash(const QString &path)
{
    return path.endsWith(kSep) ? path.chopped(1) : path;
}

QString AddSlash(const QString &text) { return text.endsWith(u'/') ? text : text + u'/'; }

QString RemoveSlash(const QString &text) { return text.endsWith(u'/') ? text.chopped(1) : text; }

QString ExtractPath(const QString &path)
{
    const qsizetype at = path.lastIndexOf(kSep);
    return at < 0 ? QString() : path.left(at + 1);
}

QString ExtractPathURL(const QString &url)
{
    const qsizetype at = url.lastIndexOf(u'/');
    return at < 0 ? QString() : url.left(at + 1);
}

QString ExtractFilename(const QString &path) { return path.mid(path.lastIndexOf(kSep) + 1); }

QString ExtractFilenameURL(const QString &url) { return url.mid(url.lastIndexOf(u'/') + 1); }

QString FileExtension(const QString &path)
{
    const QString name = ExtractFilename(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString RemoveSuffix(const QString &path, bool dropDot)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return path;
    return path.left(dropDot ? dot : dot + 1);
}

QString File2URL(const QString &target, const QString &docFile, bool withScheme)
{
    // Components are the texts between separators; the first one of an absolute path is the
    // empty text before the root, which plays the drive: two absolute paths always share it.
    const QString docDir = ExtractPath(docFile);
    QStringList from = docDir.isEmpty() ? QStringList() : docDir.split(kSep);
    if (!from.isEmpty()) from.removeLast();  // the text after the folder's last separator
    const QStringList to = target.split(kSep);

    qsizetype common = 0;
    while (common < from.size() && common < to.size() &&
           QString::compare(from[common], to[common], Qt::CaseInsensitive) == 0)
        ++common;

    QString link;
    if (common > 0) {
        QStringList parts;
        for (qsizetype i = common; i < from.size(); ++i) parts.append(QStringLiteral(".."));
        for (qsizetype i = common; i < to.size(); ++i) parts.append(to[i]);
        link = parts.join(kSep);
        if (link.startsWith(kSep)) link.remove(0, 1);
    } else {
        // No shared root (an unsaved document, or a path that is not absolute).
        link = target;
        if (withScheme) link = QStringLiteral("file:///") + (link.startsWith(kSep) ? link.mid(1)
                                                                                   : link);
    }
    return replaceAll(link, QStringLiteral(" "), QStringLiteral("%20"));
}

QString URL2File(const QString &link, const QString &baseDir)
{
    QString path;
    if (link.startsWith(QLatin1String("file:///"))) {
        path = link.mid(7);  // keeps the root "/"
    } else if (!baseDir.isEmpty()) {
        QString base = baseDir;
        QString rest = link;
        while (rest.startsWith(QLatin1String("../"))) {
            base = ExtractPath(RemoveBackslash(base));
            rest.remove(0, 3);
        }
        if (rest.startsWith(u'/') || rest.startsWith(u'\\')) rest.remove(0, 1);
        path = AddBackslash(base) + rest;
    } else {
        path = link;
    }
    return replaceAll(path, QStringLiteral("%20"), QStringLiteral(" "));
}

QString ShortFileName(const QString &path, int maxLength)
{
    if (path.size() <= maxLength) return path;
    // The root stands in front, as the drive did: "/.../site/index.html".
    const QString head = path.startsWith(kSep) ? QString(kSep) : path.left(3);
    const qsizetype k = qMax(0, maxLength - 6);
    const qsizetype at = path.indexOf(kSep, qMax<qsizetype>(0, path.size() - k - 1));
    if (at >= 0) return head + QStringLiteral("...") + path.mid(at);
    return head + QStringLiteral("...") + path.right(k);
}

QString GetLongFilename(const QString &path)
{
    if (path.isEmpty()) return {};
    return QFileInfo(path).canonicalFilePath();
}

QString GetShortFileName(const QString &path)
{
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    return info.exists() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

QString GetTempPath() { return AddBackslash(QDir::tempPath()); }

QString GetTempFileName()
{
    QString name;
    mError::runSteps(QStringLiteral("mDateien"), QStringLiteral("GetTempFileName"), {[&] {
        // The prefix is the first three letters of the program name.
        QTemporaryFile file(GetTempPath() + QStringLiteral("penXXXXXX.tmp"));
        file.setAutoRemove(false);
        if (!file.open()) {
            const int err = errno;
            throw mError::PmError({75, QStringLiteral("Path/File access error: ") +
                                           file.errorString(),
                                   QStringLiteral("mDateien"), err});
        }
        name = file.fileName();
    }});
    return name;
}

QString GetSystemDirectory() { return QStringLiteral("/usr/bin/"); }

bool FileExists(const QString &path)
{
    const QFileInfo info = lookUp(path);
    return info.exists() && !info.isDir();
}

bool DirExists(const QString &path)
{
    if (path == QStringLiteral("/")) return true;
    const QString dir = RemoveBackslash(path);
    if (dir.isEmpty()) return false;
    return lookUp(dir).isDir();
}

bool CreatePath(const QString &folder)
{
    if (folder.isEmpty()) return false;
    return QFileInfo(folder).isDir() || (QDir().mkpath(folder) && QFileInfo(folder).isDir());
}

} // namespace mDateien
