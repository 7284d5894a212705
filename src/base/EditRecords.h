// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control's key binding and recorded macro step, shared with their file forms.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>

// A key and the command it runs: an EditControl::Cmd or a registered command number.
struct EditKeyBinding {
    QKeyCombination key;
    int command = 0;
    bool operator==(const EditKeyBinding &) const = default;
};

// One recorded step: a control message with its arguments, or (message < 2000) one of the
// control's command numbers with wParam as its flags and text as its argument.
struct EditMacroStep {
    int message = 0;
    qint64 wParam = 0;
    qint64 lParam = 0;
    QString text;
    bool operator==(const EditMacroStep &) const = default;
};

using EditMacro = QList<EditMacroStep>;
