// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the live preview benchmark: a bare web engine view showing a page from its
// file, driven from outside through the remote debugging port as the preview is.
#include "platform/PreviewRendering.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <unistd.h>

int main(int argc, char **argv)
{
    // As the editor does: Chromium's sandbox refuses to start for root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // Drawn as the editor's previews are drawn on this machine (in software on a CPU
    // rasterizer), so that the two sides differ only in how the page gets its text.
    PreviewRendering::chooseForFirstView();
    QWebEngineView view;
    view.resize(640, 700);
    view.show();
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    return app.exec();
}
