// SPDX-License-Identifier: GPL-3.0-or-later
// File > New > "New from Template..." and File > "Save as Template...".
#pragma once

#include "app/CommandSet.h"

#include <QObject>

class FileCommands;
class MainContext;

class TemplateWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    TemplateWiring(MainContext &main, FileCommands &files);

    // Picks a template and opens a new document from it.
    void newFromTemplate();
    // Stores the active document's text and caret as a template of the user's.
    void saveAsTemplate();

private:
    MainContext &m_main;
    FileCommands &m_files;
    CommandSet::Handlers m_handlers;
};
