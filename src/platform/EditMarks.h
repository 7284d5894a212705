// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes drawn around parts of an edit control's text (the tag the caret is in and its partner).
#pragma once

#include <QList>

class EditControl;

namespace EditMarks {

// A part of one line: its line and its columns [from, to), counted as EditControl counts.
struct Span {
    int line = 0;
    int from = 0;
    int to = 0;
};

// Shows exactly spans boxed in every pane of the control; an empty list clears the boxes.
void showTagMarks(EditControl *control, const QList<Span> &spans);

} // namespace EditMarks
