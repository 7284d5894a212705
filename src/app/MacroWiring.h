// SPDX-License-Identifier: GPL-3.0-or-later
// Macros and the main window: the steps the program records for its own text changes
// (markup commands, insertions, whole-text transforms), their replay, and the status panel
// that shows while a macro is being recorded.
#pragma once

#include "platform/EditControl.h"

#include <QObject>
#include <QSet>

class EditWiring;
class FileCommands;
class MarkupWiring;
class MainContext;

class MacroWiring : public QObject {
    Q_OBJECT
public:
    MacroWiring(MainContext &main, FileCommands &files, MarkupWiring &markup, EditWiring &editing);

private:
    // Connects the active document's editor (once) and shows its recording state.
    void watchActive();
    void replay(EditControl *editor, const EditControl::MacroStep &step);
    void showRecording(bool recording);

    MainContext &m_main;
    FileCommands &m_files;
    MarkupWiring &m_markup;
    EditWiring &m_editing;
    QSet<const EditControl *> m_watched;    // editors whose signals reach us
};
