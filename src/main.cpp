// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: reads the command line, hands the files to a running window or fixes the
// profile folder and the settings file, then shows the main window.
#include "base/AppPaths.h"
#include "app/CommandLine.h"
#include "app/ErrPtnr.h"
#include "base/SafeFile.h"
#include "app/StartPlan.h"
#include "app/frmMain.h"
#include "base/mMain.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "check/CheckCommand.h"
#include "documents/DocumentJournal.h"
#include "documents/FileCommands.h"
#include "editing/NewProfile.h"
#include "editor_config/mHelpView.h"
#include "markup/mHTML.h"
#include "platform/Prompter.h"
#include "platform/SingleInstance.h"
#include "spell/SpellPageCheck.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

// How long a second start waits for the running window to confirm it took the files.
constexpr int kHandOverTimeoutMs = 10000;

// Without a desktop session Qt knows no icon theme; the stock one has the toolbar icons.
void chooseIconTheme()
{
    if (!QIcon::hasThemeIcon(QStringLiteral("document-open")))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The folder of the running executable, known before any application object exists.
QString executableDir()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        .absolutePath();
}

QStringList commandLineFiles(const CommandLine &line)
{
    return StartPlan::commandLineFiles(line.files(), QDir::currentPath(),
                                       [](const QString &f) { return SafeFile::info(f).isFile; });
}

// Whether this start hands its files to a window already running: not with --new-instance,
// nor with Allg/OneInstance 0.
bool wantsOneWindow(const CommandLine &line, const AppPaths &paths)
{
    return !line.newInstance()
           && Setting::flag(paths.iniFile(), Key::AllgOneInstance);
}

// -1: no window took the files, go on; otherwise the exit code of this start.
int handOver(const CommandLine &line, const AppPaths &paths)
{
    if (!wantsOneWindow(line, paths))
        return -1;
    switch (SingleInstance::handOver(SingleInstance::socketPath(), commandLineFiles(line),
                                     kHandOverTimeoutMs)) {
    case SingleInstance::Delivered:
        return 0;
    case SingleInstance::NoAnswer:
        print(stderr, QStringLiteral(
                          "pennimore: the Pennimore window already running does not answer.\n"
                          "Start with --new-instance for a window of its own.\n"));
        return 1;
    case SingleInstance::NoServer:
    case SingleInstance::NotOurs:
        break;
    }
    return -1;
}

// Help, version and errors end the program here; -1 means run.
int answerCommandLine(const CommandLine &line)
{
    switch (line.action()) {
    case CommandLine::Help:
    case CommandLine::Version:
        print(stdout, line.text());
        return 0;
    case CommandLine::Error:
        print(stderr, line.text());
        return 2;
    case CommandLine::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // Help, version and the hand-over to a running window need no display; they come first
    // so that a second start is quick. Qt's own options (-style ...) are known only to the
    // application object, so a line the first reading refuses is read again after it.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments.append(SafeFile::decodeName(QByteArray(argv[i])));
    // The page check is a command line tool of its own: no display, no window to hand to.
    if (pagecheck::isCheckCommand(rawArguments)) {
        QCoreApplication tool(argc, argv);
        spell::registerPageCheck(
            AppPaths(AppPaths::programDirFor(executableDir()), AppPaths::logonName()));
        const pagecheck::CommandOutput output = pagecheck::runCheckCommand(rawArguments);
        std::fwrite(output.out.constData(), 1, size_t(output.out.size()), stdout);
        std::fwrite(output.err.constData(), 1, size_t(output.err.size()), stderr);
        return output.exitCode;
    }
    const CommandLine early = CommandLine::parse(rawArguments);
    if (early.action() == CommandLine::Help || early.action() == CommandLine::Version)
        return answerCommandLine(early);

    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay && early.action() == CommandLine::Error)
        return answerCommandLine(early);

    // Help file, user name, profile folder and settings file.
    const AppPaths paths(AppPaths::programDirFor(executableDir()), AppPaths::logonName());
    spell::registerPageCheck(paths);
    // Files that can only be written in place are copied here first.
    SafeFile::setBackupFolder(paths.profileDir() + QStringLiteral("backup/"));
    if (early.action() == CommandLine::Run) {
        if (const int code = handOver(early, paths); code >= 0)
            return code;
    }

    if (noDisplay) {
        std::fprintf(stderr, "pennimore: no display found. Start it in a desktop session, or "
                             "under Xvfb (xvfb-run -a pennimore).\n");
        return 2;
    }
    // Chromium refuses to start its sandbox for root and would end the program at the first
    // preview; root runs the preview without it, as Chromium's own --no-sandbox does.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pennimore"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENNIMORE_VERSION));
    // Lets the desktop match the windows to the installed entry (its icon, its name).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pennimore.Pennimore"));
    // The application object has taken its own options out of argv. Names are read from the
    // bytes, so names that are not UTF-8 still open.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(SafeFile::decodeName(QByteArray(argv[i])));
    const CommandLine line = CommandLine::parse(arguments);
    if (const int code = answerCommandLine(line); code >= 0)
        return code;
    if (early.action() != CommandLine::Run) {
        if (const int code = handOver(line, paths); code >= 0)
            return code;
    }
    // A first start writes the settings of a new profile before the window reads them.
    NewProfile::seed(paths.iniFile());
    chooseIconTheme();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/pennimore.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    mMain::SetContextHelpFile(paths.contextHelpPath());
    mHelpView::SetHelpFilePath(paths.helpFilePath());
    // The entity table is read on its first use.
    mHTML::Configure(paths.configFile(QStringLiteral("SpecChar.txt")), paths.iniFile());
    if (!paths.failedProfileDir().isEmpty()) {
        Prompter::instance().message("An error occurred while creating the folder '"
                                         + paths.failedProfileDir() + "'.",
                                     Prompter::Exclamation, Prompter::OkOnly);
    }
    // Errors go to the error dialog, whose "Exit Program" ends the program (EndProgram).
    ErrPtnr::install(paths);

    // From here on errors are the main window's own.
    frmMain main(paths);

    // Later starts hand their files over through the socket; they are opened like dropped
    // files and the window comes to the front. The socket listens from the start, so that a
    // start meanwhile does not open a second window; what it brings waits until this
    // window has opened its own start documents.
    SingleInstance instance;
    bool started = false;
    QStringList waiting;
    const auto openHandedOver = [&main](const QStringList &files) {
        main.fileCommands()->filesDropped(files);
        if (main.isMinimized())
            main.showNormal();
        main.raise();
        main.activateWindow();
    };
    if (wantsOneWindow(line, paths) && instance.listen(SingleInstance::socketPath())) {
        QObject::connect(&instance, &SingleInstance::filesReceived, &main,
                         [&](const QStringList &files) {
                             if (started)
                                 openHandedOver(files);
                             else
                                 waiting += files;
                         });
    }
    DocumentJournal journal(*main.fileCommands(), paths.profileDir());

    main.MDIForm_Load(commandLineFiles(line));
    journal.restoreOrphans();
    started = true;
    if (!waiting.isEmpty())
        openHandedOver(std::exchange(waiting, {}));
    return app.exec();
}
