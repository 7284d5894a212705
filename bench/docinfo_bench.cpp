// SPDX-License-Identifier: GPL-3.0-or-later
// Document information on a 50 MB page, against `wc -c -m -l` on the same file.
#include "BenchPage.h"
#include "documents/TestDocumentHost.h"

#include "documents/frmFileInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    // Runs offscreen unless a platform is already chosen, so the bench needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.htm"));
    // Fails unless the file opens and at least 50 MiB are written; the generated page stops at the
    // first row that reaches that size, so it is slightly larger.
    if (!BenchPage::write(big, 50 * 1024 * 1024)) return 1;
    TestDocumentHost host;
    frmDocument *doc = host.commands->LoadNewDoc(big);
    if (!doc) return 1;

    const int rounds = 7;
    std::vector<double> ours, wc;
    QString chars, wcOut;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        // The timer covers only building the form on the loaded document; its character count is
        // read afterwards, outside the timing.
        frmFileInfo info(*doc, host.iniFile());
        ours.push_back(t.nsecsElapsed() / 1e6);
        chars = info.findChild<QLineEdit *>(QStringLiteral("txtCharCount"))->text();
    }
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A UTF-8 locale makes wc -m count characters, so its count differs from -c on the page's
        // two- and three-byte sequences and can be compared with ours.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("wc"), {QStringLiteral("-c"), QStringLiteral("-m"),
                                       QStringLiteral("-l"), big});
        if (!p.waitForFinished(60000)) return 1;
        wc.push_back(t.nsecsElapsed() / 1e6);
        wcOut = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
    // With 7 rounds, each median is the fourth-smallest time (index 3 after sorting).
    const double o = BenchPage::median(ours), w = BenchPage::median(wc);
    std::printf("document info, 50 MB page: %.1f ms (character count %s)\n", o, qPrintable(chars));
    std::printf("wc -c -m -l, same file:    %.1f ms (%s)\n", w, qPrintable(wcOut));
    std::printf("ratio document info / wc: %.2f\n", o / w);
    return 0;
}
