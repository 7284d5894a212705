// SPDX-License-Identifier: GPL-3.0-or-later
// How the preview's web views reach the screen: through OpenGL on a GPU, else in software.
#pragma once

#include <QByteArrayView>

namespace PreviewRendering {

// True when an OpenGL renderer string names a rasterizer that runs on the CPU (Mesa's
// llvmpipe, softpipe and swrast, SwiftShader, a vendor's "software rasterizer"), or is empty
// (no OpenGL at all).
bool isSoftwareGl(QByteArrayView renderer);

// Called once before the first web view is made. A web view draws through Qt Quick; with
// OpenGL, a window that holds one composes all of its widgets through OpenGL on every update,
// the editor's too. On a CPU rasterizer that composition costs more than the editor's own
// drawing, for every key typed, and the web engine's compositor runs on it as well: there the
// previews use Qt Quick's software renderer and the engine its software compositor. On a GPU
// OpenGL stays. A scene graph chosen through the environment (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND) is left as it is.
void chooseForFirstView();

} // namespace PreviewRendering
