// SPDX-License-Identifier: GPL-3.0-or-later
// &Project: open, load the index file, close, save, save as, add files, project options.
#pragma once

#include "app/CommandSet.h"

#include <QObject>

class MainContext;

class ProjectWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit ProjectWiring(MainContext &main);

    void mnuProjectOpen_Click();
    void mnuProjectIndex_Click();
    // False when the user kept the project open.
    bool mnuProjectClose_Click();
    void mnuProjectSave_Click();
    void mnuProjectSaveAs_Click();
    void mnuProjectAddFile_Click();
    void mnuProjectOptions_Click();
    // Project > "New Project...": a project file chosen, its folder the site's root.
    void newProject();
    // Project > "Add Folder...": every file under a folder that fits a filter, in one go.
    void addFolder();

private:
    MainContext &m_main;
    CommandSet::Handlers m_handlers;
};
