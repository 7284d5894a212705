// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a large page into a document window, against reading and decoding the same bytes;
// and the memory of twenty open documents.
#include "BenchPage.h"
#include "documents/TestDocumentHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Returns the resident memory of this process in kilobytes, read from the VmRSS line of
// /proc/self/status. It returns -1 when the file cannot be opened or has no such line, and the
// printed megabytes then come out negative.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs without a display unless the caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.htm"));
    if (!BenchPage::write(big, 20 * 1024 * 1024)) return 1;
    // Runs alternate between the two, so a busy machine slows both alike.
    constexpr int runs = 7;
    std::vector<double> peer, ours;
    TestDocumentHost host;
    // Lets the host finish its startup events before the baseline memory is read.
    QCoreApplication::processEvents();
    // Twenty documents of 200 KB each.
    const long before = residentKb();
    const QByteArray small = BenchPage::generate(200 * 1024);
    for (int i = 0; i < 20; ++i) {
        const QString path = dir.filePath(QStringLiteral("doc%1.htm").arg(i));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(small);
        f.close();
        host.commands->LoadNewDoc(path);
    }
    // Handles the events the twenty loads queued, so their cost is counted in the second reading.
    QCoreApplication::processEvents();
    const long after = residentKb();
    // Integer division by 1024 turns kilobytes into whole megabytes, for example 307200 KB prints
    // as 300 MB.
    std::printf("20 documents of 200 KB: resident %ld MB (before opening them %ld MB, "
                "aim < 300 MB)\n", after / 1024, before / 1024);
    // Measured first, before the large page grows the heap.
    for (frmDocument *doc : host.commands->documents()) doc->closeWithoutQuestion();
    // Runs pending deferred deletions now, so windows closed with deleteLater are freed before the
    // timed loads.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QFile f(big);
        if (!f.open(QIODevice::ReadOnly)) return 1;
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The baseline for each run: the whole file read at once and decoded as UTF-8.
        const QString text = utf8.decode(f.readAll());
        peer.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        frmDocument *doc = host.commands->LoadNewDoc(big);
        ours.push_back(t.nsecsElapsed() / 1e6);
        // Comparing the window's text with the decoded bytes keeps a failed or partial load from
        // counting as a fast one.
        if (!doc || doc->htmText()->Text() != text) {
            std::fprintf(stderr, "the page did not load\n");
            return 1;
        }
        doc->closeWithoutQuestion();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double p = BenchPage::median(peer), o = BenchPage::median(ours);
    const double pMin = *std::min_element(peer.begin(), peer.end());
    const double oMin = *std::min_element(ours.begin(), ours.end());
    // The ratio is window time over baseline, so medians of 60 ms against 20 ms print 3.00x.
    std::printf("20 MB page (%lld bytes), %d runs each: readAll+UTF-8 decode median %.1f ms "
                "(best %.1f), document window median %.1f ms (best %.1f); ratio of medians "
                "%.2fx, of bests %.2fx (aim <= 3x)\n",
                static_cast<long long>(QFileInfo(big).size()), runs, p, pMin, o, oMin, o / p,
                oMin / pMin);

    return 0;
}
