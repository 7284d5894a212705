// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewRendering: asks OpenGL which renderer it has and picks Qt Quick's renderer by it.
#include "platform/PreviewRendering.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <utility>

Q_LOGGING_CATEGORY(lcPreviewRendering, "pennimore.preview", QtWarningMsg)

namespace PreviewRendering {

// The name is trimmed and lowercased, then matched by substring, so " LLVMpipe (LLVM 15)" counts
// as software; an empty name, as openGlRenderer returns when no context can be made current,
// counts as software too.
bool isSoftwareGl(QByteArrayView renderer)
{
    const QByteArray name = renderer.trimmed().toByteArray().toLower();
    if (name.isEmpty())
        return true;
    for (const char *cpu : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer",
                            "software renderer"}) {
        if (name.contains(cpu))
            return true;
    }
    return false;
}

namespace {

// Makes a throwaway offscreen surface and context only to read GL_RENDERER; any failure yields an
// empty name.
QByteArray openGlRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {};
    const auto *name = context.functions()->glGetString(GL_RENDERER);
    QByteArray renderer = name ? QByteArray(reinterpret_cast<const char *>(name)) : QByteArray();
    context.doneCurrent();
    return renderer;
}

} // namespace

void chooseForFirstView()
{
    static bool chosen = false;
    // Only the first call does the work; later calls return at once.
    if (std::exchange(chosen, true))
        return;
    // A backend the user chose through the environment is left alone.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    const QByteArray renderer = openGlRenderer();
    const bool software = isSoftwareGl(renderer);
    qCDebug(lcPreviewRendering, "OpenGL renderer '%s': previews drawn %s", renderer.constData(),
            software ? "in software" : "through OpenGL");
    // Qt Quick reads this choice only before its first window exists; when OpenGL is not software,
    // Qt's default stays.
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace PreviewRendering
