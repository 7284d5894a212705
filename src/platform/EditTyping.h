// SPDX-License-Identifier: GPL-3.0-or-later
// Text a typing aid adds at the caret, at the cost of a typed key in any size of page.
#pragma once

#include <QString>

class EditControl;

namespace EditTyping {

// Replaces the selection with text as one undo step, as EditControl::setSelText does, but
// in a large page the panes hear of it the way they hear of a typed key: once, after it, and
// not with the offset of the change (which the control counts from the start of the text).
void insertAtCaret(EditControl *control, const QString &text);

// While one lives, every change made to the control's text is one undo step together.
class UndoStep {
public:
    explicit UndoStep(EditControl *control);
    ~UndoStep();
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    EditControl *m_control;
};

} // namespace EditTyping
