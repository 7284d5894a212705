// SPDX-License-Identifier: GPL-3.0-or-later
// Insert menu: External Link, Local Link, All Targets, Frame, Java Applet, Define
// Scriptlanguage, Footnotes and Style Sheet, each through its dialog and the insertion engine.
#pragma once

#include "app/CommandSet.h"

#include <QObject>

class frmDocument;
class MainContext;

class LinkDialogsWiring : public QObject {
    Q_OBJECT
public:
    // Answers the eight commands (see handlers()).
    explicit LinkDialogsWiring(MainContext &main);
    // The commands this class answers, for the main window to install.
    const CommandSet::Handlers &handlers() const { return m_handlers; }

    void mnuInsertExternLink_Click();
    void mnuInsertLocalLink_Click();
    void mnuInsertTargets_Click();
    void mnuInsertFrame_Click();
    void mnuInsertJavaApplet_Click();
    void mnuInsertScriptLanguage_Click();
    void mnuInsertFootNotes_Click();
    void mnuInsertCSS_Click();

private:
    frmDocument *activeDocument() const;
    // An open dialog that starts in the document's folder; "" when cancelled.
    QString chooseFile(const QString &title, const QString &filter,
                       const frmDocument *doc) const;
    void insert(const char *procedure, const QString &open, const QString &close, bool wrap);

    MainContext &m_main;
    CommandSet::Handlers m_handlers;
};
