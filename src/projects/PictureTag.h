// SPDX-License-Identifier: GPL-3.0-or-later
// The image tag generator shared by Insert > Picture and the explorer's picture insertion,
// and the size lookup it uses.
#pragma once

#include <QString>

#include <optional>

namespace mInsertFile {

// The picture's size in pixels: GIF, PNG and BMP by cPicDim, every other file by the image
// format plugins reading only the header. False when the size cannot be read.
bool GetPictureSize(const QString &path, int &width, int &height);

// The file size in whole kilobytes as the alternative text shows it: bytes / 1024 + 0.49,
// rounded to the nearest number (a tie to the even one), in integer arithmetic.
qint64 PictureSizeKb(qint64 bytes);

// The <IMG> tag for file as seen from the document docFilename. Allg/PicDim of iniFile
// decides on width and height, Allg/AltText on the alternative text unless altText is given,
// Allg/LCFiles on a lower-cased link. For an HTML5 page (html5) the alternative text is an
// empty alt="" to fill in and there is no border attribute.
QString MakePictureTag(const QString &file, const QString &docFilename, const QString &iniFile,
                       std::optional<bool> altText = std::nullopt, bool html5 = false);

} // namespace mInsertFile
