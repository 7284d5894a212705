// SPDX-License-Identifier: GPL-3.0-or-later
// The link check over many pages (the members of a project or the pages of a folder): the
// broken links with their page and line. No widgets; the "Check Project" window shows it.
#pragma once

#include "tools/LinkChecker.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace ProjectLinkCheck {

struct Broken {
    QString page;        // the page the link is in
    int line = 0;        // line of the link in the page, from 0
    QString address;     // as written in the page
    QString wholePath;   // the local path that was checked
    LinkChecker::Finding finding = LinkChecker::Finding::Ok;
};

// True for the names of files that are pages (by their extension, any letter case).
bool isPage(const QString &file);

// The pages in folder and its subfolders, sorted; symlinks are not followed.
QStringList pagesIn(const QString &folder);

// Called after each page with its number (from 1), the number of pages and the page's broken
// links.
using PageDone = std::function<void(int done, int total, const QList<Broken> &broken)>;

// Reads each page and checks its links with one LinkChecker (so each target is read once);
// pages that cannot be read are passed over. Stops before the next page once cancel is set.
// Returns the broken links of the pages checked, in page order.
QList<Broken> run(const QStringList &pages, const QString &siteRoot,
                  const std::atomic_bool &cancel, const PageDone &pageDone = {});

} // namespace ProjectLinkCheck
