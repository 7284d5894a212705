// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal costs while typing in a 20 MB page: the time per keystroke in a document
// window with and without the journal (ratio printed), and the longest pause of the user
// interface thread while the journal of that page is written.
#include "BenchPage.h"
#include "documents/TestDocumentHost.h"

#include "documents/JournalKeeper.h"
#include "documents/JournalStore.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds per keystroke over count letters typed into doc.
double typeKeys(frmDocument *doc, int count)
{
    QWidget *keys = doc->htmText()->focusProxy();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(keys, char('a' + i % 26));
        QCoreApplication::processEvents();
    }
    return t.nsecsElapsed() / 1e6 / count;
}

// Runs the event loop with a 1 ms timer until done() or timeoutMs, then 1.5 s more; the
// longest gap between its ticks is the longest time the user interface could not answer.
double longestPauseMs(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(1);
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 until = clock.elapsed() + 1500;
    while (clock.elapsed() < until)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return longest / 1e6;
}

bool journalWritten(const QString &profile)
{
    QDirIterator it(profile + "journal", {"*.pmj"}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.htm"));
    if (!BenchPage::write(big, 20 * 1024 * 1024)) return 1;
    // One window on the page; the rounds type into it alternately with and without a
    // journal keeper attached, so both see the same text, caret and heap.
    TestDocumentHost host;
    frmDocument *doc = host.commands->LoadNewDoc(big);
    if (!doc) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    const QString profile = host.appPaths().profileDir();
    JournalStore store(profile);
    if (!store.open()) {
        std::fprintf(stderr, "no journal folder\n");
        return 1;
    }
    // The machine's own pauses, with nothing to write, for comparison.
    const double idle = longestPauseMs([] { return false; }, JournalKeeper::kDelayMs);

    // Rounds alternate between the two, so a busy machine slows both alike. Each round is
    // shorter than the journal's delay: this is the cost while the user types.
    constexpr int rounds = 15, keys = 40;
    std::vector<double> without, with;
    for (int r = 0; r < rounds; ++r) {
        without.push_back(typeKeys(doc, keys));
        auto *keeper = new JournalKeeper(*doc, store.newFile());
        with.push_back(typeKeys(doc, keys));
        delete keeper;
    }
    const double a = BenchPage::median(without), b = BenchPage::median(with);
    const double aMin = *std::min_element(without.begin(), without.end());
    const double bMin = *std::min_element(with.begin(), with.end());
    std::printf("20 MB page, %d rounds of %d keys: per key without the journal median %.3f ms "
                "(best %.3f), with it %.3f ms (best %.3f); ratio of medians %.2fx, of bests "
                "%.2fx (aim <= 1.1x)\n", rounds, keys, a, aMin, b, bMin, b / a, bMin / aMin);

    // The pause while the journal of the page is written after the delay.
    new JournalKeeper(*doc, store.newFile());
    typeKeys(doc, 1);
    const double pause = longestPauseMs([&] { return journalWritten(profile); },
                                        JournalKeeper::kDelayMs + 20000);
    std::printf("journal of the 20 MB page %s; longest pause of the user interface thread "
                "meanwhile %.1f ms, %.1f ms in as long a time without a write (aim < 50 ms)\n",
                journalWritten(profile) ? "written" : "NOT written", pause, idle);
    return 0;
}
