// SPDX-License-Identifier: GPL-3.0-or-later
// Following the link under the caret or the mouse (OpenFileFromLink and Ctrl+click).
#pragma once

#include <QPoint>
#include <QString>

class FileCommands;
class frmDocument;

namespace LinkFollower {

// Follows the link at the caret of doc (pos null) or under pos (editor pixels): opens a local
// file through LoadNewDoc at its anchor, a picture in the graphics program, a remote address
// on the desktop, jumps to an anchor of doc, or offers the colour dialog for a colour value.
// Does nothing outside HTML and style-sheet documents.
void OpenFileFromLink(FileCommands &files, frmDocument *doc, const QPoint *pos = nullptr);

// Selects the name or id attribute of the anchor in doc, searching from the top of the text;
// false when the document has none.
bool JumpToAnchor(frmDocument *doc, const QString &name);

} // namespace LinkFollower
