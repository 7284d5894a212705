// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the main window's tag-case setting at a value for one insertion and restores it when
// the scope ends, also when the insertion fails.
#pragma once

class frmMain;

class TagCaseHold {
public:
    TagCaseHold(frmMain &main, bool value);
    ~TagCaseHold();
    TagCaseHold(const TagCaseHold &) = delete;
    TagCaseHold &operator=(const TagCaseHold &) = delete;

private:
    frmMain &m_main;
    bool m_old;
};
