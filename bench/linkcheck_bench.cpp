// SPDX-License-Identifier: GPL-3.0-or-later
// linkcheck_bench tree <folder>  : checks every *.htm/*.html page under the folder with one
//                                  LinkChecker; prints each broken local link as
//                                  "page<TAB>address<TAB>comment<TAB>path", the time on stderr.
// linkcheck_bench parse <page>   : ParseLinks(page, "HREF"); prints the number of links and
//                                  the time on stderr.
// linkcheck_bench targets <page> : what the targets window collects from the page (anchor
//                                  names and references holding "#") from its UTF-8 bytes, as
//                                  from the editor's buffer; prints both counts, the time on
//                                  stderr.
#include "elements/TargetLists.h"
#include "markup/ParseLinks.h"
#include "tools/LinkChecker.h"
#include "base/AnsiText.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

int checkTree(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext())
        pages.append(it.next());
    pages.sort();
    LinkChecker checker;
    QTextStream out(stdout);
    qsizetype links = 0;
    qsizetype broken = 0;
    for (const QString &page : std::as_const(pages)) {
        QFile f(page);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = AnsiText::decode(f.readAll());
        const QList<LinkChecker::Row> rows = checker.checkPage(page, text);
        links += rows.size();
        for (const LinkChecker::Row &row : rows) {
            if (!LinkChecker::isBroken(row.finding))
                continue;
            ++broken;
            out << page << '\t' << row.address << '\t' << LinkChecker::commentText(row.finding)
                << '\t' << QDir::cleanPath(row.wholePath) << '\n';
        }
    }
    out.flush();
    std::fprintf(stderr, "pages %lld links %lld broken %lld seconds %.3f\n",
                 static_cast<long long>(pages.size()), static_cast<long long>(links),
                 static_cast<long long>(broken), double(timer.nsecsElapsed()) / 1e9);
    return 0;
}

int parsePage(const QString &page)
{
    QElapsedTimer timer;
    timer.start();
    QList<mHTML::FoundLink> links;
    mHTML::ParseLinks(links, page, {}, QStringLiteral("HREF"));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%lld\n", static_cast<long long>(links.size()));
    std::fprintf(stderr, "links %lld seconds %.3f\n", static_cast<long long>(links.size()),
                 seconds);
    return 0;
}

int collectTargets(const QString &page)
{
    QElapsedTimer timer;
    timer.start();
    QFile f(page);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = f.readAll();
    const TargetLists::Lists lists = TargetLists::Collect(text);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%lld %lld\n", static_cast<long long>(lists.targets.size()),
                static_cast<long long>(lists.references.size()));
    std::fprintf(stderr, "targets %lld references %lld seconds %.3f\n",
                 static_cast<long long>(lists.targets.size()),
                 static_cast<long long>(lists.references.size()), seconds);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: linkcheck_bench tree <folder> | parse <page> | targets <page>\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString arg = QString::fromLocal8Bit(argv[2]);
    if (mode == u"tree")
        return checkTree(arg);
    if (mode == u"parse")
        return parsePage(arg);
    if (mode == u"targets")
        return collectTargets(arg);
    std::fprintf(stderr, "unknown mode\n");
    return 2;
}
