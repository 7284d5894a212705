// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > Frame: the nine frameset layouts.
#pragma once

#include <QString>

namespace FrameLayouts {

inline constexpr int kCount = 9;

// The frameset of layout k (1 to 9) with its NOFRAMES part, lines joined by CR LF, no line
// break at the end; any other k gives the NOFRAMES part and "</FRAMESET>" alone. With the tag
// case setting on, NOFRAMES, FRAMESET and FRAME are written in lower case.
QString Text(int k, bool tagLcase);

} // namespace FrameLayouts
