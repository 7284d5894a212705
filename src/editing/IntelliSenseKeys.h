// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's key events do while IntelliSense may be open: a pure state machine.
#pragma once

#include "base/FileTypeMode.h"

#include <QChar>
#include <QString>
#include <Qt>

// The document window feeds every KeyDown, KeyPress and KeyUp of its editor in and carries out
// the decision; the machine keeps whether the list is shown and the pending Ctrl+click.
class IntelliSenseKeys {
public:
    enum class Action {
        None,
        Show,           // ShowIntelli
        Hide,           // HideIntelli
        Insert,         // InsertIntelli
        SelectPrev,     // move the list's selection one entry up
        SelectNext,     // ... down
        InsertEntity,   // EinfuegenOne(entity) instead of the typed character
        Refresh,        // KeyUp: check the typed tag, place the list again, filter it
    };
    struct Decision {
        Action action = Action::None;
        bool cancel = false;      // keep the key from the edit control
        QString entity;           // InsertEntity
        bool operator==(const Decision &) const = default;
    };

    // Colouring mode of the document (0 HTML, 7 style sheet ...), read at every key.
    void setMode(FileTypes::Mode mode) { m_mode = mode; }
    FileTypes::Mode mode() const { return m_mode; }
    // Editor/IntelliSense and Editor/ConvSpChar of the document window.
    void setIntelliOn(bool on) { m_intelliOn = on; }
    bool intelliOn() const { return m_intelliOn; }
    void setConvSpecChar(bool on) { m_convSpecChar = on; }

    // IntelliVisible: the list is shown for this document.
    bool listShown() const { return m_listShown; }
    // Other triggers (mouse, focus, tab switch) hid or showed the list.
    void setListShown(bool shown) { m_listShown = shown; }
    // A Ctrl+click on a link is armed (Mode 0 or 7 with Ctrl held).
    bool ctrlClick() const { return m_ctrlClick; }
    void clearCtrlClick() { m_ctrlClick = false; }

    Decision keyDown(int key, Qt::KeyboardModifiers modifiers);
    Decision keyPress(const QString &text);
    // The caller carries out Refresh with the typed tag and the entry check.
    Decision keyUp(int key);
    // Refresh: hides when the opening part was typed or no "<" precedes the caret any more.
    Decision refresh(bool openingTyped, const QString &prevTag);

private:
    FileTypes::Mode m_mode = FileTypes::ModeOther;
    bool m_intelliOn = true;
    bool m_convSpecChar = true;
    bool m_listShown = false;
    bool m_ctrlClick = false;
    int m_navigatedKey = 0;   // Up/Down moved the list: its release must not filter again
};
