// SPDX-License-Identifier: GPL-3.0-or-later
// What spelling costs: the time and CPU per keystroke in a 5 MB page with spelling as you
// type on and off (ratio printed), and the whole-page check of a 1 MB page of prose against
// `hunspell -l -H` on the same file (ratio printed).
#include "BenchPage.h"
#include "documents/TestDocumentHost.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "spell/SpellCheck.h"
#include "spell/Speller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct KeyCost {
    double wallMs = 0;
    double cpuMs = 0;
};

// Per keystroke over count letters typed into doc, each followed by the events it causes.
KeyCost typeKeys(frmDocument *doc, int count)
{
    QWidget *keys = doc->htmText()->focusProxy();
    QElapsedTimer t;
    const double cpu = cpuMs();
    t.start();
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(keys, char('a' + i % 26));
        QCoreApplication::processEvents();
    }
    return {t.nsecsElapsed() / 1e6 / count, (cpuMs() - cpu) / count};
}

// A page of prose: words of the dictionary with one in twenty misspelled, in paragraphs with
// inline tags, links and references, as an article is written.
QByteArray prosePage(qsizetype size)
{
    QFile dic(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    QList<QByteArray> words;
    if (dic.open(QIODevice::ReadOnly))
        for (const QByteArray &line : dic.readAll().split('\n').mid(1)) {
            const QByteArray word = line.left(line.indexOf('/') < 0 ? line.size() : line.indexOf('/')).trimmed();
            if (!word.isEmpty() && word.size() < 12) words.append(word);
        }
    if (words.isEmpty()) return {};
    QRandomGenerator random(7);
    QByteArray page("<!DOCTYPE html>\n<html lang=\"en\"><head><title>Prose</title></head>\n"
                    "<body>\n");
    while (page.size() < size) {
        page += "<p>";
        const int count = 20 + random.bounded(60);
        for (int i = 0; i < count; ++i) {
            QByteArray word = words.at(random.bounded(words.size()));
            if (random.bounded(20) == 0 && word.size() > 3) std::swap(word[1], word[2]);
            const int style = random.bounded(30);
            if (style == 0) page += "<b>" + word + "</b>";
            else if (style == 1) page += "<a href=\"https://example.org/" + word + "\">" + word
                                         + "</a>";
            else if (style == 2) page += word + " &amp;";
            else page += word;
            page += i + 1 < count ? " " : ".";
        }
        page += "</p>\n";
    }
    page += "</body></html>\n";
    return page;
}

double checkMs(const QByteArray &page, int *misses)
{
    QElapsedTimer t;
    t.start();
    spell::Speller speller({});   // a fresh speller: nothing known in advance
    *misses = int(spell::checkText(page, spell::TextKind::Html, {}, speller).misses.size());
    return t.nsecsElapsed() / 1e6;
}

double hunspellMs(const QString &file, int *misses)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("hunspell"), {"-l", "-H", "-d", "en_US", file});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit) return -1;
    const double ms = t.nsecsElapsed() / 1e6;
    *misses = int(p.readAllStandardOutput().count('\n'));
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    // --- the whole-page check against hunspell ---
    const QString prose = dir.filePath(QStringLiteral("prose.htm"));
    const QByteArray page = prosePage(1024 * 1024);
    if (page.isEmpty()) {
        std::fprintf(stderr, "no en_US dictionary to make the page from\n");
        return 1;
    }
    {
        QFile f(prose);
        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size()) return 1;
    }
    std::vector<double> ours, theirs;
    int ourMisses = 0, theirMisses = 0;
    for (int r = 0; r < 5; ++r) {
        ours.push_back(checkMs(page, &ourMisses));
        const double h = hunspellMs(prose, &theirMisses);
        if (h < 0) {
            std::fprintf(stderr, "hunspell did not run: apt-get install hunspell\n");
            return 1;
        }
        theirs.push_back(h);
    }
    const double a = BenchPage::median(ours), b = BenchPage::median(theirs);
    std::printf("1 MB page of prose, 5 runs: whole-page check %.1f ms (%d words marked), "
                "hunspell -l -H %.1f ms (%d words listed); ratio %.2fx (aim <= 2x)\n", a,
                ourMisses, b, theirMisses, a / b);

    // --- keystrokes in a 5 MB page, spelling as you type on and off ---
    const QString big = dir.filePath(QStringLiteral("big.htm"));
    if (!BenchPage::write(big, 5 * 1024 * 1024)) return 1;
    TestDocumentHost host;
    frmDocument *doc = host.commands->LoadNewDoc(big);
    if (!doc) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    const auto spelling = [&](bool on) {
        Setting::writeFlag(host.iniFile(), Key::SpellingAsYouType, on);
        doc->refreshSpelling();
        // Let the check the switch starts finish before keys are timed: until the process
        // has used next to no CPU for half a second.
        QElapsedTimer settle;
        settle.start();
        double last = cpuMs();
        qint64 quietSince = 0;
        while (settle.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            const double now = cpuMs();
            if (now - last > 20) quietSince = settle.elapsed();
            last = now;
            if (settle.elapsed() - quietSince > 500) break;
        }
    };
    // Rounds alternate, so a busy machine slows both alike; each round is typed without a
    // pause, as a user types, and the check after the pause is timed on its own below.
    constexpr int rounds = 9, keys = 40;
    std::vector<double> offWall, onWall, offCpu, onCpu;
    for (int r = 0; r < rounds; ++r) {
        spelling(false);
        KeyCost off = typeKeys(doc, keys);
        spelling(true);
        KeyCost on = typeKeys(doc, keys);
        offWall.push_back(off.wallMs);
        offCpu.push_back(off.cpuMs);
        onWall.push_back(on.wallMs);
        onCpu.push_back(on.cpuMs);
    }
    const double w0 = BenchPage::median(offWall), w1 = BenchPage::median(onWall);
    const double c0 = BenchPage::median(offCpu), c1 = BenchPage::median(onCpu);
    std::printf("5 MB page, %d rounds of %d keys: per key with spelling off %.3f ms (CPU %.3f), "
                "on %.3f ms (CPU %.3f); ratio %.2fx, of CPU %.2fx (aim <= 1.2x)\n", rounds,
                keys, w0, c0, w1, c1, w1 / w0, c1 / c0);

    // The longest time the window could not answer while the check after a key runs and its
    // marks go onto the text.
    {
        typeKeys(doc, 1);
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
        while (clock.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        std::printf("5 MB page: longest pause of the user interface thread in the 15 s after a "
                    "key (check and marks) %.1f ms\n", longest / 1e6);
    }

    // The check of the 5 MB page once typing pauses: on the worker thread.
    QByteArray text(doc->htmText()->textView().data(), doc->htmText()->textView().size());
    int misses = 0;
    const double whole = checkMs(text, &misses);
    std::printf("5 MB page: the check after a pause takes %.0f ms on the worker thread "
                "(%d words marked)\n", whole, misses);
    return 0;
}
