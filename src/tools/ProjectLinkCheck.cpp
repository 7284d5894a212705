// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ProjectLinkCheck.h"

#include "base/SafeFile.h"
#include "base/AnsiText.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace ProjectLinkCheck {

// The suffix is the text after the last dot, so "index.HTML" and "a.tar.htm" are pages, and a name
// without a dot never is.
bool isPage(const QString &file)
{
    static const QStringList kExtensions = {
        QStringLiteral("htm"),  QStringLiteral("html"), QStringLiteral("shtml"),
        QStringLiteral("shtm"), QStringLiteral("stm"),  QStringLiteral("xhtml"),
        QStringLiteral("php"),  QStringLiteral("asp")};
    return kExtensions.contains(QFileInfo(file).suffix(), Qt::CaseInsensitive);
}

QStringList pagesIn(const QString &folder)
{
    QStringList pages;
    // Without FollowSymlinks the iterator does not descend into linked folders; linked files
    // are passed over below, so a link cycle or a link out of the site is never read.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Hidden pages count too, and "." and ".." are never listed.
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (!info.isSymLink() && isPage(info.fileName()))
            pages.append(info.filePath());
    }
    // Sorting gives the same page order on every file system; QString compares by code unit, so
    // "B.html" comes before "a.html".
    std::sort(pages.begin(), pages.end());
    return pages;
}

QList<Broken> run(const QStringList &pages, const QString &siteRoot,
                  const std::atomic_bool &cancel, const PageDone &pageDone)
{
    LinkChecker checker;
    checker.setSiteRoot(siteRoot);
    QList<Broken> all;
    const int total = int(pages.size());
    for (int i = 0; i < total; ++i) {
        // Checked only before each page, so a page already being read is finished first.
        if (cancel.load())
            break;
        const QString &page = pages.at(i);
        QList<Broken> broken;
        QByteArray bytes;
        SafeFile::Error error;
        // A page that cannot be read adds no links but is still reported to pageDone, so the done
        // count still advances by one.
        if (SafeFile::read(page, &bytes, &error)) {
            for (const LinkChecker::Row &row : checker.checkPage(page, AnsiText::decode(bytes))) {
                if (LinkChecker::isBroken(row.finding))
                    broken.append({page, row.line, row.address, row.wholePath, row.finding});
            }
        }
        all.append(broken);
        if (pageDone)
            pageDone(i + 1, total, broken);
    }
    return all;
}

} // namespace ProjectLinkCheck
