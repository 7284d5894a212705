// SPDX-License-Identifier: GPL-3.0-or-later
// Loads projects of 10,000 and 30,000 member files through the main window (the members are
// checked, the explorer's tree filled, the progress bar shown) and runs `xargs stat` on the
// same paths; then shows a folder of 20,000 files in the disk browser and times the first
// rows against `ls -f | head`. Runs offscreen unless a display is chosen. The ratios come last.
// Usage: explorer_bench [members] [folder-files]
#include "base/AppPaths.h"
#include "app/frmMain.h"
#include "explorer/DiskBrowser.h"
#include "explorer/ProjectTree.h"
#include "platform/Prompter.h"
#include "projects/ProjectModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Answers every question with OK, so no dialog waits for a person.
class SilentPrompter : public Prompter {
public:
    Answer message(const QString &, Icon, Buttons, const QString & = {}) override { return Ok; }
    QStringList openFiles(FileRequest &) override { return {}; }
    QString saveFile(FileRequest &) override { return {}; }
    std::optional<QColor> color(const QColor &, const QString &) override { return {}; }
    std::optional<QFont> font(const QFont &, const QString &) override { return {}; }
    QString folder(const QString &, const QString &) override { return {}; }
    std::optional<QString> text(const QString &, const QString &, const QString &) override
    {
        return {};
    }
    std::optional<int> choice(const QString &, const QString &, const QStringList &,
                              int) override
    {
        return {};
    }
};

// Files spread over 20 folders with the extensions of a web site.
QStringList makeFiles(const QString &root, int count, int offset)
{
    const char *exts[] = {"htm", "html", "css", "js", "png", "jpg", "gif", "txt", "xml", "php"};
    QStringList files;
    for (int i = offset; i < offset + count; ++i) {
        const QString dir = root + QStringLiteral("/site%1").arg(i % 20);
        QDir().mkpath(dir);
        const QString path = dir + QStringLiteral("/page%1.%2").arg(i).arg(exts[i % 10]);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write("x");
        files << path;
    }
    return files;
}

double msOf(QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

double loadProject(frmMain &main, const QString &pmp)
{
    // Each load starts from an empty project, so both sizes pay for their own tree only.
    main.ClearProject();
    main.project().setName(QString());
    main.project().setSaved(true);
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    main.LoadProject(pmp);
    QCoreApplication::processEvents();
    return msOf(t);
}

double xargsStat(const QStringList &files)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("xargs"), {QStringLiteral("-0"), QStringLiteral("stat"),
                                      QStringLiteral("--format=%s")});
    p.waitForStarted();
    for (const QString &f : files) {
        p.write(f.toUtf8());
        p.write("\0", 1);
    }
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return msOf(t);
}

double lsHead(const QString &dir)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                   QStringLiteral("ls -f \"$0\" | head -40"), dir});
    p.waitForFinished(-1);
    return msOf(t);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int small = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    const int folderFiles = argc > 2 ? std::max(100, atoi(argv[2])) : 20000;
    SilentPrompter prompter;
    Prompter::install(&prompter);
    QTemporaryDir dir;
    AppPaths paths(dir.path() + QStringLiteral("/prog"), QStringLiteral("bench"));
    QDir().mkpath(paths.programDir());

    const QStringList smallFiles = makeFiles(dir.path() + QStringLiteral("/web"), small, 0);
    const QStringList bigFiles =
        smallFiles + makeFiles(dir.path() + QStringLiteral("/web"), 2 * small, small);
    auto writeProject = [&](const QStringList &files, const QString &name) {
        ProjectModel model;
        for (const QString &f : files) model.add(f);
        SafeFile::Error error;
        const QString pmp = dir.filePath(name);
        if (!model.save(pmp, &error)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(pmp));
            exit(1);
        }
        return pmp;
    };
    const QString smallPmp = writeProject(smallFiles, QStringLiteral("small.pmp"));
    const QString bigPmp = writeProject(bigFiles, QStringLiteral("big.pmp"));

    frmMain main(paths);
    main.MDIForm_Load({});
    // Warm the file system cache and the explorer once, as a user's second load would.
    loadProject(main, smallPmp);
    xargsStat(bigFiles);

    double tSmall = 1e300, tBig = 1e300, tStatSmall = 1e300;
    for (int round = 0; round < 5; ++round) {
        tSmall = std::min(tSmall, loadProject(main, smallPmp));
        tStatSmall = std::min(tStatSmall, xargsStat(smallFiles));
        tBig = std::min(tBig, loadProject(main, bigPmp));
    }
    auto *tree = main.findChild<ProjectTree *>(QStringLiteral("tvProjEx"));
    int nodes = 0;
    for (int g = 0; tree && g < tree->root()->childCount(); ++g)
        nodes += tree->root()->child(g)->childCount();
    printf("project load, %d members (tree filled):   %9.1f ms\n", small, tSmall);
    printf("project load, %d members (tree filled):   %9.1f ms  (%d nodes)\n",
           int(bigFiles.size()), tBig, nodes);
    printf("xargs stat, %d files:                     %9.1f ms\n", small, tStatSmall);

    // The disk browser on a folder of many files: time to the first rows.
    const QString many = dir.path() + QStringLiteral("/many");
    QDir().mkpath(many);
    for (int i = 0; i < folderFiles; ++i) {
        QFile f(many + QStringLiteral("/file%1.htm").arg(i));
        if (f.open(QIODevice::WriteOnly)) f.write("x");
    }
    double tFirst = 1e300;
    for (int round = 0; round < 3; ++round) {
        DiskBrowser browser;
        browser.resize(300, 600);
        browser.show();
        browser.setPattern(14);
        QElapsedTimer t;
        t.start();
        browser.setFolder(many);
        QFileSystemModel *model = browser.fileModel();
        const QModelIndex root = browser.fileList()->rootIndex();
        while (model->rowCount(root) == 0 && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        tFirst = std::min(tFirst, msOf(t));
    }
    const double tLs = lsHead(many);
    printf("disk browser, first rows of %d files:    %9.1f ms\n", folderFiles, tFirst);
    printf("ls -f | head on the same folder:           %9.1f ms\n", tLs);
    printf("ratio load(%d) / xargs stat(%d):          %9.2f  (goal <= 10)\n", small, small,
           tSmall / tStatSmall);
    printf("ratio load(%d) / load(%d):                %9.2f  (goal <= 3.5)\n",
           int(bigFiles.size()), small, tBig / tSmall);
    printf("disk browser first rows: %.1f ms (goal <= 300 ms), %.1fx ls -f | head\n", tFirst,
           tFirst / tLs);
    main.close();
    Prompter::install(nullptr);
    return 0;
}
