// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: fixes the profile folder and the settings file, then shows the main window.
#include "app/AppPaths.h"
#include "app/frmMain.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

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
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pennimore"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PENNIMORE_VERSION));

    const AppPaths paths(AppPaths::programDirFor(QCoreApplication::applicationDirPath()),
                         AppPaths::logonName());
    frmMain main(paths);
    main.show();
    return app.exec();
}
