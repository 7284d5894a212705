// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar tabs and the browser toolbar as the documents' previews see them.
#pragma once

#include <QString>

class BrowserBarRole {
public:
    virtual ~BrowserBarRole() = default;
    // 1-based index of the selected tab of tabToolbar (0 when none), and the number of tabs
    // present; with all seven present, index 7 is the "Browser" tab.
    virtual int toolbarTabIndex() const = 0;
    virtual int toolbarTabCount() const = 0;
    // Selects a tab by its 1-based index (as toolbarTabIndex gave it).
    virtual void selectToolbarTab(int index) = 0;
    // Selects the "Browser" tab (when present).
    virtual void selectBrowserToolbarTab() = 0;
    // Puts a path at the top of the address box cboAddress (an equal entry moves up).
    virtual void addressBoxAdd(const QString &path) = 0;
    // Shows a text in the address box without adding it to the list.
    virtual void setAddressText(const QString &text) = 0;
    // The "Offline" check box of the browser toolbar.
    virtual void setOfflineCheck(bool offline) = 0;
    // The "Back" and "Forward" buttons of the browser toolbar.
    virtual void setBrowserNavigation(bool canGoBack, bool canGoForward) = 0;
};
