// SPDX-License-Identifier: GPL-3.0-or-later
// main() of every test program: a QApplication (offscreen for GUI tests) in test mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    // No test touches the real profile or the user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    // Run by hand as well as under ctest: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pennimore"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
