// SPDX-License-Identifier: GPL-3.0-or-later
// File > New > "HTML Wizard...", the Table toolbar and its wizard, Insert > "Metatags..." and
// Format > "Document Body...".
#pragma once

#include "app/CommandSet.h"

#include <QObject>

class FileCommands;
class QSpinBox;
class MainContext;

class WizardWiring : public QObject {
    Q_OBJECT
public:
    // The File menu's wizard, the Table toolbar, meta tags and the document body.
    WizardWiring(MainContext &main, FileCommands &files);
    // The commands this class answers, for the main window to install.
    const CommandSet::Handlers &handlers() const { return m_handlers; }

    // A new document from the document wizard.
    void newFromWizard();
    // A Table toolbar button by key: "Insert", "InsertRow", "Header", "Gridcolor".
    void tableButton(const QString &key);
    // The table wizard, inserting its table at the caret of the active document.
    void tableWizard();
    // The meta tag dialog, inserting its tags before "</HEAD>".
    void metaTags();
    // The document body dialog, writing the <BODY> tag back.
    void documentBody();

private:
    QSpinBox *spin(const char *name) const;

    MainContext &m_main;
    CommandSet::Handlers m_handlers;
    FileCommands &m_files;
};
