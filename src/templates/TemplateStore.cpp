// SPDX-License-Identifier: GPL-3.0-or-later
// The files a template chooser lists and the rules for changing them.
#include "templates/TemplateStore.h"

#include "base/AppPaths.h"
#include "base/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// Appends "/" so names can be joined by plain concatenation: "a/b" gives "a/b/", "a/b/" stays. An
// empty folder stays empty rather than turning into the root "/".
QString withSlash(const QString &dir)
{
    return dir.isEmpty() || dir.endsWith(u'/') ? dir : dir + u'/';
}

// Regular files of dir that are not hidden (dot files included in hidden).
QStringList filesOf(const QString &dir)
{
    // QDir("") would stand for the current directory, so an empty folder name lists nothing
    // instead.
    if (dir.isEmpty()) return {};
    // Hidden files are left out because QDir::Hidden is not in the filter; the names come back
    // sorted by name, without any folder part.
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TemplateStore::TemplateStore(const QString &shippedDir, const QString &userDir)
    : m_shippedDir(withSlash(shippedDir)), m_userDir(withSlash(userDir))
{
}

TemplateStore TemplateStore::templates(const AppPaths &paths)
{
    return TemplateStore(paths.programDir() + QStringLiteral("Templates/"),
                         paths.profileDir() + QStringLiteral("Templates/"));
}

TemplateStore TemplateStore::scripts(const AppPaths &paths)
{
    return TemplateStore(paths.programDir() + QStringLiteral("Scripts/"),
                         paths.profileDir() + QStringLiteral("Scripts/"));
}

bool TemplateStore::seed()
{
    // Cleared first so that error() only ever describes the failure of this call.
    m_error.clear();
    // Without a profile of its own (profile = program folder) both folders are the same.
    if (QDir(m_userDir).exists() || QDir::cleanPath(m_userDir) == QDir::cleanPath(m_shippedDir))
        return true;
    // mkpath also makes any missing parent folders, so a profile folder that doesn't exist yet is
    // no obstacle.
    if (!QDir().mkpath(m_userDir)) {
        m_error = QStringLiteral("Can't create the folder '") + m_userDir + u'\'';
        return false;
    }
    // Copies each shipped file and stops at the first one that fails, returning that file's
    // SafeFile description; files copied before it stay in place.
    for (const QString &name : filesOf(m_shippedDir)) {
        SafeFile::Error error;
        if (!SafeFile::copy(m_shippedDir + name, m_userDir + name, &error)) {
            m_error = error.description;
            return false;
        }
        // The copy belongs to the user: it may be changed even when the shipped file may not.
        QFile(m_userDir + name).setPermissions(QFile(m_userDir + name).permissions()
                                               | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

QList<TemplateStore::Entry> TemplateStore::list() const
{
    // User files go in first and are recorded in own, so a shipped file is added only when no user
    // file has exactly the same name (case-sensitive, as the hash compares).
    QList<Entry> out;
    QHash<QString, bool> own;
    for (const QString &name : filesOf(m_userDir)) {
        own.insert(name, true);
        out.append({name, m_userDir + name, false});
    }
    // When both folders are the same, the shipped pass is skipped; otherwise every file would be
    // listed twice.
    if (QDir::cleanPath(m_userDir) != QDir::cleanPath(m_shippedDir)) {
        for (const QString &name : filesOf(m_shippedDir))
            if (!own.contains(name)) out.append({name, m_shippedDir + name, true});
    }
    // Case-insensitive order, with ties broken by a case-sensitive compare so the order is fixed:
    // "A.htm" comes before "a.htm" because 'A' sorts before 'a'.
    std::sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return out;
}

QString TemplateStore::pathOf(const QString &name) const
{
    // An invalid name never reaches the file system, so a name can't point outside the two
    // folders.
    if (!validName(name)) return QString();
    if (QFileInfo(m_userDir + name).isFile()) return m_userDir + name;
    if (QFileInfo(m_shippedDir + name).isFile()) return m_shippedDir + name;
    return QString();
}

bool TemplateStore::validName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
           && !name.contains(QChar(0));
}

bool TemplateStore::isDefault(const QString &name, const QString &defaultName)
{
    // An empty defaultName (script mode) matches no name at all.
    return !defaultName.isEmpty() && name.compare(defaultName, Qt::CaseInsensitive) == 0;
}

QString TemplateStore::saveName(const QString &typed, const QString &docType)
{
    // "page.txt" is kept as typed; "page" with docType "css" gives "page.css", and with docType ""
    // it gives "page.htm".
    if (typed.contains(u'.')) return typed;
    return typed + u'.' + (docType.isEmpty() ? QStringLiteral("htm") : docType);
}

TemplateStore::Result TemplateStore::rename(const QString &from, const QString &to,
                                            const QString &defaultName)
{
    m_error.clear();
    // The checks run in a fixed order: names first, then the default, then the file itself. A
    // default template therefore reports IsDefault even when renamed to itself.
    if (!validName(from) || !validName(to)) return Result::BadName;
    if (isDefault(from, defaultName)) return Result::IsDefault;
    // Renaming to the same name succeeds without touching the disk.
    if (from == to) return Result::Done;
    const QString path = pathOf(from);
    if (path.isEmpty()) return Result::Missing;
    // Only a file in the user's folder may be renamed; a name that resolves to the shipped folder
    // gives ReadOnly.
    if (path != m_userDir + from) return Result::ReadOnly;
    // Another template of that name, also one differing only in case from the default one.
    if (!pathOf(to).isEmpty() || isDefault(to, defaultName)) return Result::Exists;
    if (!QFile::rename(path, m_userDir + to)) {
        m_error = QStringLiteral("Can't rename '") + from + QStringLiteral("' to '") + to + u'\'';
        return Result::Failed;
    }
    return Result::Done;
}

TemplateStore::Result TemplateStore::remove(const QString &name, const QString &defaultName)
{
    m_error.clear();
    if (!validName(name)) return Result::BadName;
    if (isDefault(name, defaultName)) return Result::IsDefault;
    const QString path = pathOf(name);
    if (path.isEmpty()) return Result::Missing;
    // As with rename, a name that only the shipped folder holds gives ReadOnly.
    if (path != m_userDir + name) return Result::ReadOnly;
    if (!QFile::remove(path)) {
        m_error = QStringLiteral("Can't delete '") + name + u'\'';
        return Result::Failed;
    }
    return Result::Done;
}

TemplateStore::Result TemplateStore::save(const QString &name, const QByteArray &bytes)
{
    m_error.clear();
    if (!validName(name)) return Result::BadName;
    // The user folder is made and seeded on demand; an existing file of that name is replaced.
    // Unlike rename and remove, there is no default check, so the default template may be
    // overwritten.
    if (!QDir(m_userDir).exists() && !seed()) return Result::Failed;
    SafeFile::Error error;
    if (!SafeFile::write(m_userDir + name, bytes, &error)) {
        m_error = error.description;
        return Result::Failed;
    }
    return Result::Done;
}
