// SPDX-License-Identifier: GPL-3.0-or-later
// "Find in files" through the main window: the time from Find to the summary line in the
// results and the program's peak memory, against `rg -n` writing the same search to a file.
// The tree and the text come from the arguments (bench/findinfiles_window.sh makes a tree of
// web pages); runs offscreen unless a display is chosen. Prints the ratios last.
// Usage: findinfiles_window_bench TREE TEXT [threads]
#include "app/CommandSet.h"
#include "app/FindResultsView.h"
#include "app/OutputPane.h"
#include "app/frmMain.h"
#include "base/AppPaths.h"
#include "platform/Prompter.h"
#include "tools/FfPaths.h"
#include "tools/frmFindInFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Peak resident memory of this process in kB (VmHWM).
long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

long currentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: findinfiles_window_bench TREE TEXT [threads]\n");
        return 2;
    }
    const QString tree = QString::fromLocal8Bit(argv[1]);
    const QString text = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir dir;
    AppPaths paths(dir.path() + QStringLiteral("/prog"), QStringLiteral("bench"));
    QDir().mkpath(paths.programDir());
    QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/pmfind"),
                paths.programDir() + QStringLiteral("pmfind"));
    FfPaths::write(paths.profileFile(QStringLiteral("ffpaths.dat")), {{tree, true}});
    frmMain main(paths);
    main.MDIForm_Load({});
    main.show();
    QCoreApplication::processEvents();
    const long before = currentKb();

    // The dialog as a user fills it: the text, then Find.
    QTimer::singleShot(0, [&text] {
        auto *d = qobject_cast<frmFindInFiles *>(QApplication::activeModalWidget());
        if (!d)
            return;
        d->findChild<QLineEdit *>(QStringLiteral("txtFindWhat"))->setText(text);
        d->findChild<QCheckBox *>(QStringLiteral("chkIdle"))->setChecked(false);
        d->findChild<QPushButton *>(QStringLiteral("cmdFind"))->click();
    });
    QElapsedTimer t;
    t.start();
    main.commands().action(QStringLiteral("mnuExtrasFindInFiles"))->trigger();
    FindResultsView *box = main.outputPane()->txtFindFiles();
    // The search is over when its summary line stands last.
    auto summary = [box] {
        const FindResults &r = box->results();
        const QString line = r.endsInsideLine() ? QString() : r.line(r.lineCount() - 1);
        return line.contains(QLatin1String(" s)")) && !line.contains(QLatin1String(": (")) ? line
                                                                                         : QString();
    };
    // Checked when rows reach the view (the summary comes as the last one) and, to be safe,
    // every 50 ms; in between the window sleeps in its event loop as it does for a user
    // (processEvents with a time limit would never sleep and take a core from the search).
    QEventLoop wait;
    auto check = [&] {
        if (!summary().isEmpty())
            wait.quit();
    };
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, &wait, check);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, check);
    poll.start(50);
    if (summary().isEmpty())
        wait.exec();
    // The view lays out its new rows and paints them: then the last result is shown.
    QCoreApplication::processEvents();
    if (box->model()->rowCount() != box->results().lineCount())
        std::fprintf(stderr, "the view shows %d of %lld lines\n", box->model()->rowCount(),
                     static_cast<long long>(box->results().lineCount()));
    const double oursMs = double(t.nsecsElapsed()) / 1e6;
    const long peak = peakKb();
    const int lines = int(box->results().lineCount()) - 1;
    const long stored = long(box->results().storedBytes() / 1024);

    QProcess rg;
    const QString out = dir.filePath(QStringLiteral("rg.txt"));
    rg.setStandardOutputFile(out);
    QStringList args{QStringLiteral("-n"), QStringLiteral("-i"), QStringLiteral("-F"), text, tree};
    if (argc > 3)
        args.prepend(QStringLiteral("-j") + QString::fromLocal8Bit(argv[3]));
    t.restart();
    rg.start(QStringLiteral("rg"), args);
    rg.waitForFinished(-1);
    const double rgMs = double(t.nsecsElapsed()) / 1e6;
    const qint64 resultBytes = QFileInfo(out).size();

    std::printf("window: %d result lines, %.0f ms from Find to the summary (%s)\n", lines,
                oursMs, qPrintable(summary()));
    std::printf("window: peak memory %ld MB (%ld MB before the search); rg's result file %.1f MB\n",
                peak / 1024, before / 1024, double(resultBytes) / 1e6);
    std::printf("window: the results stored in %ld MB\n", stored / 1024);
    std::printf("rg -n -i -F to a file: %.0f ms\n", rgMs);
    std::printf("ratio time window/rg: %.2f\n", rgMs > 0 ? oursMs / rgMs : 0.0);
    std::printf("ratio memory growth/result bytes: %.2f\n",
                resultBytes > 0 ? double(peak - before) * 1024.0 / double(resultBytes) : 0.0);
    // Clear gives the memory back.
    main.outputPane()->TabStrip1()->setCurrentIndex(1);
    main.outputPane()->clearCurrent();
    QCoreApplication::processEvents();
    std::printf("window: %ld MB resident after Clear (%ld MB before the search)\n",
                currentKb() / 1024, before / 1024);
    main.close();
    return 0;
}
