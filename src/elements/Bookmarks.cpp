// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/Bookmarks.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QStringList>

namespace {

QString readText(const QString &file)
{
    // Any file may be chosen: a pipe or a device is refused, not waited on or read forever.
    QByteArray bytes;
    SafeFile::Error error;
    // A failed read gives empty text, which yields no rows, so callers fall back to their
    // defaults.
    if (!SafeFile::read(file, &bytes, &error))
        return {};
    return AnsiText::decode(bytes);
}

// The sections of an INI text as (section, key, value) rows, in file order.
struct IniRow {
    QString section;
    QString key;
    QString value;
};

QList<IniRow> iniRows(const QString &text)
{
    QList<IniRow> rows;
    QString section;
    // Lines are split on "\n" and trimmed, which also drops the "\r" of CRLF files; rows before
    // any header get an empty section.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines with no "=" or starting with one, and ";" or "#" comments, give no row; the split
        // is at the first "=", so a URL value holding "?a=b" stays whole.
        if (eq <= 0 || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        rows.append({section, line.left(eq).trimmed().toString(),
                     line.mid(eq + 1).trimmed().toString()});
    }
    return rows;
}

bool same(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace Bookmarks {

QString BookmarkFolder(const QString &home)
{
    const QString base = QDir(home).filePath(QStringLiteral(".mozilla/firefox"));
    // Each section's keys, lower-cased, in file order.
    QList<QPair<QString, QHash<QString, QString>>> sections;
    for (const IniRow &row : iniRows(readText(base + QStringLiteral("/profiles.ini")))) {
        // A row joins the previous entry only while the section name repeats; keys are lower-cased
        // so lookups ignore case, and a later duplicate key overwrites an earlier one.
        if (sections.isEmpty() || sections.constLast().first != row.section)
            sections.append({row.section, {}});
        sections.last().second.insert(row.key.toLower(), row.value);
    }
    // The profile an install uses wins over the one marked Default=1, then the first one.
    QString path;
    for (const auto &[name, keys] : sections) {
        // The first Install section with a Default key decides.
        if (name.startsWith(QLatin1String("Install"), Qt::CaseInsensitive) &&
            keys.contains(QStringLiteral("default"))) {
            path = keys.value(QStringLiteral("default"));
            break;
        }
    }
    // Pass 0 takes the first Profile section with Path and Default=1, pass 1 the first with any
    // Path.
    for (int pass = 0; path.isEmpty() && pass < 2; ++pass) {
        for (const auto &[name, keys] : sections) {
            if (!name.startsWith(QLatin1String("Profile"), Qt::CaseInsensitive) ||
                !keys.contains(QStringLiteral("path")))
                continue;
            if (pass == 0 && keys.value(QStringLiteral("default")) != QLatin1String("1"))
                continue;
            path = keys.value(QStringLiteral("path"));
            // IsRelative counts as 1 when absent; at 0, a path that is not absolute gets a leading
            // "/".
            if (keys.value(QStringLiteral("isrelative"), QStringLiteral("1")) == u"0")
                path = QDir::isAbsolutePath(path) ? path : u'/' + path;
            break;
        }
    }
    if (!path.isEmpty()) {
        // Relative paths are taken below the Firefox folder; a result that is not an existing
        // folder falls back to home.
        const QString folder = QDir::isAbsolutePath(path) ? path : base + u'/' + path;
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return home;
}

QList<mHTML::FoundLink> ReadBookmarkFile(const QString &file)
{
    QList<mHTML::FoundLink> links;
    mHTML::ParseLinks(links, file, QString(), QString());
    return links;
}

QString ShortcutURL(const QString &file)
{
    // The first URL key of either section wins, its value trimmed.
    for (const IniRow &row : iniRows(readText(file))) {
        if ((same(row.section, "InternetShortcut") || same(row.section, "Desktop Entry")) &&
            same(row.key, "URL"))
            return row.value;
    }
    return {};
}

} // namespace Bookmarks
