// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the editing commands, the whole-document transforms, the editor's help and the
// "Special Character" window to the main window's commands.
#pragma once

#include "app/CommandSet.h"

#include "markup/DocTransforms.h"

#include <QObject>
#include <QPointer>

class EditCommands;
class FileCommands;
class frmDocument;
class MainContext;
class frmSpecChar;

class EditWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    EditWiring(MainContext &main, FileCommands &files);
    // The active editor as the enabling rules see it.
    EditState editState() const;

    // Runs one of the four transforms of the Edit menu on the active document; with ask, the
    // transforms that ask first do so. A macro records it by its action name.
    void runTransform(DocTransforms::Kind kind, bool ask = true);
    // A macro's command step: the transform of that action name, without the question (it was
    // answered when the macro was recorded); false for another name.
    bool runTransformNamed(const QString &actionName);
    // Opens the "Special Character" window (one at a time) or brings it to the front.
    void showSpecChar();
    EditCommands *editing() const { return m_editing; }

private:
    frmDocument *active() const;

    MainContext &m_main;
    FileCommands &m_files;
    EditCommands *m_editing = nullptr;
    QPointer<frmSpecChar> m_specChar;
    CommandSet::Handlers m_handlers;
};
