// SPDX-License-Identifier: GPL-3.0-or-later
// The page check of one page per pass, as the editor runs it after a pause in typing: the
// page's bytes copied from the edit control, parsed and checked (site rules off, as the bench
// measures the checker, not the file system). Prints the median and worst time per pass.
// Usage: check_bench PAGE [passes] [--parse-only]   (--parse-only: every rule off, to show
// what the parse alone costs)
//        check_bench FOLDER   (every page of the folder on this thread: gumbo's own parse of
// each beside our whole check of it, in CPU time: the share of a site check gumbo takes)
// Then the same while typing: each pass adds a letter to a sentence in the middle of the
// page and checks it as the editor does, with the parse kept from the pass before when the
// edit allows; and while typing markup: each pass adds a tag there ("<br>", then a closed
// "<i>x</i>"), which the kept parse takes in by parsing the element of <body> around it.
#include "check/PageChecker.h"
#include "check/SiteAudit.h"
#include "html5/ParsedText.h"
#include "tools/ProjectLinkCheck.h"

#include <gumbo.h>

#include <QElapsedTimer>
#include <QFileInfo>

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

// gumbo's parse alone and our whole check (read, parse, rules), per page of a folder.
int folderShares(const QString &folder)
{
    pagecheck::RuleSet rules = pagecheck::RuleSet::defaults();
    rules.apply(QStringLiteral("-site"), nullptr);
    double gumboCpu = 0, oursCpu = 0;
    const QStringList pages = ProjectLinkCheck::pagesIn(folder);
    for (const QString &path : pages) {
        double cpuStart = cpuMs();
        pagecheck::Page page;
        QString error;
        if (!pagecheck::readPage(path, &page, &error))
            continue;
        pagecheck::checkPage(page, rules);
        oursCpu += cpuMs() - cpuStart;
        cpuStart = cpuMs();
        GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, page.utf8.constData(),
                                                       std::size_t(page.utf8.size()));
        gumbo_destroy_output(&kGumboDefaultOptions, output);
        gumboCpu += cpuMs() - cpuStart;
    }
    std::printf("folder: %s (%lld pages) on one thread: our check %.0f ms cpu, gumbo's parse "
                "alone %.0f ms cpu (%.0f%% of ours)\n",
                qPrintable(folder), static_cast<long long>(pages.size()), oursCpu, gumboCpu,
                oursCpu > 0 ? 100 * gumboCpu / oursCpu : 0.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: check_bench PAGE [passes] [--parse-only] | FOLDER\n");
        return 2;
    }
    if (QFileInfo(QString::fromLocal8Bit(argv[1])).isDir())
        return folderShares(QString::fromLocal8Bit(argv[1]));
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
    // gumbo's own parse of the same bytes, without our tree or rules: the floor of a pass
    // that parses the whole page.
    std::vector<double> gumboCpu;
    for (int i = 0; i < passes; ++i) {
        const double cpuStart = cpuMs();
        GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, page.utf8.constData(),
                                                       std::size_t(page.utf8.size()));
        gumbo_destroy_output(&kGumboDefaultOptions, output);
        gumboCpu.push_back(cpuMs() - cpuStart);
    }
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
    // A place in the middle of the page's prose: after a blank inside a text as written.
    html5::ParsedText parse;
    parse.update(page.utf8);
    int typeAt = -1;
    for (const html5::Node &node : parse.tree().nodes()) {
        if (node.kind != html5::NodeKind::Text || node.start < page.utf8.size() / 2
            || node.text.size() < 20 || node.text.contains('&') || node.text.contains('<'))
            continue;
        const qsizetype blank = node.text.indexOf(' ');
        if (blank < 0 || QByteArrayView(page.utf8).sliced(node.start, node.text.size())
                             != QByteArrayView(node.text))
            continue;
        typeAt = int(node.start + blank + 1);
        break;
    }
    QByteArray typed = page.utf8;
    // Passes of editing the page, each a checked version; how many took the update path asked
    // for, and the times of each pass.
    struct Timed {
        std::vector<double> cpu, ms;
        int onPath = 0;
    };
    const auto timePasses = [&](html5::ParsedText::Update path, const auto &edit) {
        Timed timed;
        for (int i = 0; typeAt >= 0 && i < passes; ++i) {
            edit(i);
            QElapsedTimer clock;
            clock.start();
            const double cpuStart = cpuMs();
            const pagecheck::Page pass{page.path, typed, page.encoding};
            parse.update(pass.utf8);
            timed.onPath += parse.lastUpdate() == path ? 1 : 0;
            pagecheck::checkPage(pass, parse.tree(), parse.errors(), rules);
            timed.cpu.push_back(cpuMs() - cpuStart);
            timed.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        return timed;
    };
    const Timed letters = timePasses(html5::ParsedText::Update::Kept,
                                     [&](int i) { typed.insert(typeAt + i, 'x'); });
    const Timed tags = timePasses(html5::ParsedText::Update::Element, [&](int i) {
        typed.insert(typeAt, i % 2 ? QByteArrayView("<i>x</i>") : QByteArrayView("<br>"));
    });
    const std::vector<double> &typedCpu = letters.cpu, &typedMs = letters.ms;
    const std::vector<double> &markupCpu = tags.cpu, &markupMs = tags.ms;
    const int kept = letters.onPath, spliced = tags.onPath;

    std::printf("page: %s (%lld bytes), %zu findings\n", argv[1],
                static_cast<long long>(page.utf8.size()), findings);
    std::printf("per pass: cpu median %.1f ms (worst %.1f), wall median %.1f ms (worst %.1f) "
                "over %d passes\n",
                median(cpu), *std::max_element(cpu.begin(), cpu.end()), median(ms),
                *std::max_element(ms.begin(), ms.end()), passes);
    std::printf("gumbo's parse alone: cpu median %.1f ms\n", median(gumboCpu));
    if (typeAt < 0) {
        std::printf("while typing: no text in the page's second half to type into\n");
        return 0;
    }
    std::printf("while typing (a letter per pass at byte %d; %d of %d passes kept the parse): "
                "cpu median %.1f ms (worst %.1f), wall median %.1f ms (worst %.1f)\n",
                typeAt, kept, passes, median(typedCpu),
                *std::max_element(typedCpu.begin(), typedCpu.end()), median(typedMs),
                *std::max_element(typedMs.begin(), typedMs.end()));
    std::printf("while typing markup (a tag per pass at byte %d; %d of %d passes parsed one "
                "element of the body again, the others the whole page): cpu median %.1f ms "
                "(worst %.1f), wall median %.1f ms (worst %.1f)\n",
                typeAt, spliced, passes, median(markupCpu),
                *std::max_element(markupCpu.begin(), markupCpu.end()), median(markupMs),
                *std::max_element(markupMs.begin(), markupMs.end()));
    return 0;
}
