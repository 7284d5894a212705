// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/DesktopHandlers.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace DesktopHandlers {

namespace {

// Returns the folders in the variable, separated by colons, or those in fallback when the variable
// is unset or empty. Empty entries are dropped, so "a:b:" gives two folders.
QStringList envDirs(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    QStringList dirs;
    for (const QString &d : (value.isEmpty() ? fallback : value).split(u':', Qt::SkipEmptyParts))
        dirs.append(QDir::cleanPath(d));
    return dirs;
}

} // namespace

QStringList associationFiles()
{
    const QString home = QDir::homePath();
    // Config folders come before data folders, and the user's folder comes before the system's
    // within each kind.
    const QStringList configs = envDirs("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))
        + envDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    const QStringList datas = envDirs("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))
        + envDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    QStringList files;
    for (const QString &d : configs)
        files.append(d + QStringLiteral("/mimeapps.list"));
    for (const QString &d : datas) {
        // Each data folder adds two files: its applications' mimeapps.list and the generated
        // mimeinfo.cache.
        files.append(d + QStringLiteral("/applications/mimeapps.list"));
        files.append(d + QStringLiteral("/applications/mimeinfo.cache"));
    }
    return files;
}

bool hasHandler(const QStringList &mimeNames, const QStringList &files)
{
    const QSet<QString> wanted(mimeNames.cbegin(), mimeNames.cend());
    for (const QString &path : files) {
        QFile file(path);
        // Missing or unreadable files are skipped.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        bool inList = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'[')) {
                // Removed associations name programs that must not be used.
                inList = line == QLatin1String("[Default Applications]")
                    || line == QLatin1String("[Added Associations]")
                    || line == QLatin1String("[MIME Cache]");
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            // Lines outside the three sections, and lines with no key before the '=', are ignored.
            if (!inList || eq <= 0)
                continue;
            // The key must match a wanted name exactly after trimming. A value with no program
            // names, as in "image/png=" or "image/png=;", does not count.
            if (wanted.contains(line.left(eq).trimmed())
                && !line.mid(eq + 1).split(u';', Qt::SkipEmptyParts).isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace DesktopHandlers
