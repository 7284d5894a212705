// SPDX-License-Identifier: GPL-3.0-or-later
// Sends the editor's own find, replace, find-next and go-to-line keys to our dialogs.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EditControl;

// The key table binds keys such as Ctrl+F or F3 to the control's commands; with this attached
// they open the program's find dialog and "Find next" instead, so every way in behaves alike
// (remembered options, the question at the end of the text). The control's find, replace and
// go-to-line commands run by number open the same dialogs. An open find dialog follows the
// focus to this editor.
class FindReplaceKeys : public QObject {
    Q_OBJECT
public:
    // Lives as long as the editor.
    static FindReplaceKeys *attach(EditControl *editor, const QString &iniFile);

private:
    FindReplaceKeys(EditControl *editor, const QString &iniFile);
    // The program's dialog for CmdFindDialog, CmdReplaceDialog or CmdGotoLine.
    std::function<void()> dialogFor(int command) const;

    EditControl *m_editor;
    QString m_iniFile;
};
