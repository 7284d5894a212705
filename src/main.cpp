// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: fixes the profile folder and the settings file, then shows the main window.
#include "app/AppPaths.h"
#include "app/ErrPtnr.h"
#include "app/SafeFile.h"
#include "app/frmMain.h"
#include "app/mMain.h"
#include "editor_config/mHelpView.h"
#include "markup/mHTML.h"
#include "platform/Prompter.h"
#include "widgets/DrawnIcon.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

// Without a desktop session Qt knows no icon theme; the stock one has the toolbar icons.
void chooseIconTheme()
{
    if (!QIcon::hasThemeIcon(QStringLiteral("document-open")))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
}

} // namespace

int main(int argc, char **argv)
{
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay) {
        std::fprintf(stderr, "pennimore: no display found. Start it in a desktop session, or "
                             "under Xvfb (xvfb-run -a pennimore).\n");
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pennimore"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENNIMORE_VERSION));
    chooseIconTheme();
    QApplication::setWindowIcon(DrawnIcon::glyph(QStringLiteral("P")));

    // Steps 1 to 4: help file, user name, profile folder and settings file.
    const AppPaths paths(AppPaths::programDirFor(QCoreApplication::applicationDirPath()),
                         AppPaths::logonName());
    // Files that can only be written in place are copied here first.
    SafeFile::setBackupFolder(paths.profileDir() + QStringLiteral("backup/"));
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

    // Steps 5 and 6; from here on errors are the main window's own.
    frmMain main(paths);
    main.TempFiles = QStringList{QString()};
    // The whole command line, as the old single-string command line gave it. Names are taken
    // from the bytes (QApplication has removed its own options), so names that are not UTF-8
    // still open.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << SafeFile::decodeName(QByteArray(argv[i]));
    main.MDIForm_Load(args.join(QLatin1Char(' ')));
    return app.exec();
}
