// SPDX-License-Identifier: GPL-3.0-or-later
// The page check of one page per pass, as the editor runs it after a pause in typing: the
// page's bytes copied from the edit control, parsed and checked (site rules off, as the bench
// measures the checker, not the file system). Prints the median and worst time per pass.
// Usage: check_bench PAGE [passes]
#include "check/PageChecker.h"
#include "check/SiteAudit.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: check_bench PAGE [passes]\n");
        return 2;
    }
    pagecheck::Page page;
    QString error;
    if (!pagecheck::readPage(QString::fromLocal8Bit(argv[1]), &page, &error)) {
        std::fprintf(stderr, "check_bench: %s\n", qPrintable(error));
        return 2;
    }
    const int passes = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    pagecheck::RuleSet rules = pagecheck::RuleSet::defaults();
    rules.apply(QStringLiteral("-site"), nullptr);
    std::vector<double> ms;
    size_t findings = 0;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray copy(page.utf8.constData(), page.utf8.size());   // the control's text
        const pagecheck::Page pass{page.path, copy, page.encoding};
        findings = pagecheck::checkPage(pass, rules).size();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("page: %s (%lld bytes), %zu findings\n", argv[1],
                static_cast<long long>(page.utf8.size()), findings);
    std::printf("per pass: median %.1f ms, worst %.1f ms over %d passes\n", ms[ms.size() / 2],
                ms.back(), passes);
    return 0;
}
