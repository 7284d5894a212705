// SPDX-License-Identifier: GPL-3.0-or-later
// SiteRoot: the rule that picks the site folder of a previewed page.
#include "livepreview/SiteRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace SiteRoot {

namespace {

QString clean(const QString &folder)
{
    return QDir::cleanPath(folder);
}

// True when folder is inside (or is) ancestor.
bool within(const QString &folder, const QString &ancestor)
{
    // No ancestor contains anything, so an empty project root or chosen root never matches.
    if (ancestor.isEmpty())
        return false;
    const QString a = clean(ancestor);
    const QString f = clean(folder);
    // The '/' suffix stops "/a/bc" from counting as inside "/a/b". For the root "/", the slash is
    // not added again.
    return f == a || f.startsWith(a == u"/" ? a : a + u'/');
}

QString parentOf(const QString &folder)
{
    if (folder == u"/")
        return {};
    const qsizetype slash = folder.lastIndexOf(u'/');
    // "/a" gives "/", and "/" gives "", which ends the upward loops in rootFor.
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

bool holdsIndexPage(const QString &folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/index.html"))
           || QFileInfo::exists(folder + QStringLiteral("/index.htm"));
}

} // namespace

bool isOffLimits(const QString &folder, const QString &home)
{
    static const char *const system[] = {
        "/",          "/usr",        "/usr/share", "/usr/share/doc", "/usr/local",
        "/usr/local/share", "/usr/lib", "/etc",     "/var",           "/var/lib",
        "/opt",       "/srv",        "/tmp",       "/var/tmp",       "/mnt",
        "/media",     "/run",        "/proc",      "/sys",           "/dev",
        "/boot",      "/home",       "/root",      "/bin",           "/sbin",
        "/lib",       "/usr/bin"};
    const QString f = clean(folder);
    if (std::any_of(std::begin(system), std::end(system),
                    [&f](const char *s) { return f == QLatin1String(s); }))
        return true;
    // The home folder and every folder above it hold far more than a site.
    return !home.isEmpty() && within(clean(home), f);
}

QString rootFor(const Input &in)
{
    // A document never saved has no folder of its own, so only a project root applies.
    if (in.page.isEmpty())
        return in.projectRoot.isEmpty() ? QString() : clean(in.projectRoot);
    const QString folder = clean(QFileInfo(in.page).absolutePath());
    if (!in.projectRoot.isEmpty() && within(folder, in.projectRoot))
        return clean(in.projectRoot);

    for (QString f = folder; !f.isEmpty(); f = parentOf(f)) {
        const auto it = in.chosen.constFind(f);
        // A chosen root counts only while it still contains the page's folder.
        if (it != in.chosen.cend() && within(folder, *it))
            return clean(*it);
    }
    // A page directly in an off-limits folder gets "", so nothing beside it is served.
    if (isOffLimits(folder, in.home))
        return {};

    // The climb stops at the first off-limits folder, so a ".git" in home or above it is never
    // used.
    for (QString f = folder; !f.isEmpty() && !isOffLimits(f, in.home); f = parentOf(f)) {
        if (QFileInfo::exists(f + QStringLiteral("/.git")))
            return f;
    }
    QString top = folder;
    // The climb continues only while each parent holds an index page. With none in the first
    // parent, the page's folder is the result.
    for (QString up = parentOf(top); !up.isEmpty() && !isOffLimits(up, in.home)
                                     && holdsIndexPage(up);
         up = parentOf(up))
        top = up;
    return top;
}

QHash<QString, QString> readChosen(const QString &file)
{
    QHash<QString, QString> chosen;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return chosen;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // Lines with no tab, or a tab first, are skipped. A folder that appears again replaces the
        // earlier root.
        if (tab > 0)
            chosen.insert(clean(QString::fromUtf8(line.left(tab))),
                          clean(QString::fromUtf8(line.mid(tab + 1).trimmed())));
    }
    return chosen;
}

bool writeChosen(const QString &file, const QHash<QString, QString> &chosen)
{
    QStringList folders = chosen.keys();
    // Sorted keys give the same file content for the same entries.
    folders.sort();
    QByteArray text;
    for (const QString &folder : folders)
        text += folder.toUtf8() + '\t' + chosen.value(folder).toUtf8() + '\n';
    QSaveFile f(file);
    // QSaveFile replaces the file only on commit, so a failed write leaves the old list in place.
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.commit();
}

} // namespace SiteRoot
