// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/BackPicture.h"

#include "platform/Prompter.h"

namespace BackPicture {

QString choose(const QString &current)
{
    Prompter::FileRequest r;
    r.title = QStringLiteral("Backpicture");
    r.filter = QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.dib);;All Files (*)");
    r.fileName = current;
    r.acceptLabel = QStringLiteral("Select");
    r.picturePreview = true;
    // value(0) gives an empty string when the dialog returns no file, which is how a cancel
    // reaches the caller.
    return Prompter::instance().openFiles(r).value(0);
}

} // namespace BackPicture
