// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the main window's tag-case setting at a value for one insertion and restores it when
// the scope ends, also when the insertion fails.
#pragma once

class MainContext;

class TagCaseHold {
public:
    TagCaseHold(MainContext &main, bool value);
    ~TagCaseHold();
    TagCaseHold(const TagCaseHold &) = delete;
    TagCaseHold &operator=(const TagCaseHold &) = delete;

private:
    MainContext &m_main;
    bool m_old;
};
