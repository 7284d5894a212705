// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the project file, as the file commands ask for it.
#pragma once

#include <QString>

// The project's settings and members are the Workspace's; this is what reads and writes its
// file with the main window's questions and progress.
class ProjectRole {
public:
    virtual ~ProjectRole() = default;
    // Opens a project file (*.pmp).
    virtual void LoadProject(const QString &file) = 0;
    // Saves the open project to its file (fileName empty) or under fileName.
    virtual void SaveProject(const QString &fileName) = 0;
};
