// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's window bar and Window menu list as the documents see them.
#pragma once

#include <QString>

class WindowBarRole {
public:
    virtual ~WindowBarRole() = default;
    // Appends a tab (key caption, text shortened to 30 characters, tooltip caption), selected.
    virtual void windowBarAdd(const QString &caption) = 0;
    // Replaces the tab of oldCaption at the same position by one for newCaption, selected.
    virtual void windowBarRename(const QString &oldCaption, const QString &newCaption) = 0;
    // Selects the tab of a caption without activating any window.
    virtual void windowBarSelect(const QString &caption) = 0;
    virtual void windowBarRemove(const QString &caption) = 0;
    // Shows on the tab of caption whether its document holds unsaved changes.
    virtual void windowBarModified(const QString & /*caption*/, bool /*modified*/) {}
    // Rebuilds the Window menu's list of windows.
    virtual void ListWindows() = 0;
};
