// SPDX-License-Identifier: GPL-3.0-or-later
// main() of every test program: a QApplication (offscreen for GUI tests) in test mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    // No test touches the real profile or the user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pennimore"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
