// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status bar as the documents see it.
#pragma once

#include <QString>

class StatusBarRole {
public:
    virtual ~StatusBarRole() = default;
    // Panels "Browser", "Pos", "R", "Mod", "ModTime".
    virtual void setStatusPanel(const QString &key, const QString &text) = 0;
};
