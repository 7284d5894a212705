// SPDX-License-Identifier: GPL-3.0-or-later
// The page check of one page per pass, as the editor runs it after a pause in typing: the
// page's bytes copied from the edit control, parsed and checked (site rules off, as the bench
// measures the checker, not the file system). Prints the median and worst time per pass.
// Usage: check_bench PAGE [passes] [--parse-only]   (--parse-only: every rule off, to show
// what the parse alone costs)
#include "check/PageChecker.h"
#include "check/SiteAudit.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// CPU time of this thread: on a loaded machine the wall time also holds the waits for a core.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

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
    if (argc > 3 && QByteArray(argv[3]) == "--parse-only")
        rules = pagecheck::RuleSet::none();
    std::vector<double> ms, cpu;
    size_t findings = 0;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = cpuMs();
        const QByteArray copy(page.utf8.constData(), page.utf8.size());   // the control's text
        const pagecheck::Page pass{page.path, copy, page.encoding};
        findings = pagecheck::checkPage(pass, rules).size();
        cpu.push_back(cpuMs() - cpuStart);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("page: %s (%lld bytes), %zu findings\n", argv[1],
                static_cast<long long>(page.utf8.size()), findings);
    std::printf("per pass: cpu median %.1f ms (worst %.1f), wall median %.1f ms (worst %.1f) "
                "over %d passes\n",
                median(cpu), *std::max_element(cpu.begin(), cpu.end()), median(ms),
                *std::max_element(ms.begin(), ms.end()), passes);
    return 0;
}
