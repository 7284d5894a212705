// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal costs while typing in a 20 MB page: the time per keystroke in a document
// window with and without the journal (ratio printed), and the longest pause of the user
// interface thread while the journal of that page is written.
#include "documents/TestDocumentHost.h"

#include "documents/DocumentJournal.h"
#include "documents/JournalKeeper.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray generatePage(qsizetype size)
{
    QByteArray page("<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>Big page</title></head>\n"
                    "<body>\n");
    page.reserve(size + 256);
    int n = 0;
    while (page.size() < size) {
        ++n;
        page += "<p class=\"row\">Row " + QByteArray::number(n) + ": <a href=\"page"
                + QByteArray::number(n % 97) + ".htm\">Gr\xC3\xBC\xC3\x9F" "e &amp; caf\xC3\xA9"
                "</a> <b>bold</b> text, more text to fill the line.</p>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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
    {
        QFile f(big);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(generatePage(20 * 1024 * 1024));
    }
    // Two windows on the same page: one plain, one with the journal.
    TestDocumentHost plainHost;
    TestDocumentHost journalHost;
    DocumentJournal journal(*journalHost.commands, journalHost.appPaths().profileDir());
    frmDocument *plain = plainHost.commands->LoadNewDoc(big);
    frmDocument *journalled = journalHost.commands->LoadNewDoc(big);
    if (!plain || !journalled) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    // Rounds alternate between the two, so a busy machine slows both alike. Each round is
    // shorter than the journal's delay: this is the cost while the user types.
    constexpr int rounds = 9, keys = 40;
    std::vector<double> without, with;
    for (int r = 0; r < rounds; ++r) {
        without.push_back(typeKeys(plain, keys));
        with.push_back(typeKeys(journalled, keys));
    }
    const double a = median(without), b = median(with);
    std::printf("20 MB page, %d rounds of %d keys: %.3f ms per key without the journal, "
                "%.3f ms with it; ratio %.2fx (aim <= 1.1x)\n", rounds, keys, a, b, b / a);

    // The pause: a 1 ms timer runs while the journal of the page is written after the delay;
    // the longest gap between its ticks is the time the user interface could not answer.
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
    const QString profile = journalHost.appPaths().profileDir();
    QElapsedTimer wait;
    wait.start();
    while (!journalWritten(profile) && wait.elapsed() < JournalKeeper::kDelayMs + 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Let the worker finish, still ticking.
    const qint64 until = wait.elapsed() + 1500;
    while (wait.elapsed() < until)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::printf("journal of the 20 MB page %s; longest pause of the user interface "
                "thread meanwhile %.1f ms (aim < 50 ms)\n",
                journalWritten(profile) ? "written" : "NOT written", longest / 1e6);
    return 0;
}
