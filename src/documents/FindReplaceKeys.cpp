// SPDX-License-Identifier: GPL-3.0-or-later
// Sends the editor's own find, replace, find-next and go-to-line keys to our dialogs.
#include "documents/FindReplaceKeys.h"

#include "documents/frmFind.h"
#include "documents/frmGoto.h"
#include "platform/EditControl.h"

namespace {

// Looks the pressed combination up in the editor's binding table and returns 0 when none matches.
// The keypad modifier is dropped so keypad keys match their plain bindings. Backtab is turned into
// Shift+Tab so it matches a binding written that way.
int boundCommand(const EditControl::KeyEvent &ev)
{
    Qt::KeyboardModifiers mods = ev.modifiers & ~Qt::KeypadModifier;
    int key = ev.key;
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        mods |= Qt::ShiftModifier;
    }
    const QKeyCombination combo(mods, Qt::Key(key));
    for (const EditControl::KeyBinding &b : EditControl::KeyBindings())
        if (b.key == combo)
            return b.command;
    return 0;
}

} // namespace

FindReplaceKeys *FindReplaceKeys::attach(EditControl *editor, const QString &iniFile)
{
    return new FindReplaceKeys(editor, iniFile);
}

// The editor is the QObject parent, so the object from attach is deleted together with the editor.
FindReplaceKeys::FindReplaceKeys(EditControl *editor, const QString &iniFile)
    : QObject(editor), m_editor(editor), m_iniFile(iniFile)
{
    connect(editor, &EditControl::KeyDown, this, [this](EditControl::KeyEvent *ev) {
        // An event that an earlier handler already cancelled is left alone.
        if (ev->cancel)
            return;
        switch (boundCommand(*ev)) {
        case EditControl::CmdFindDialog:
        case EditControl::CmdReplaceDialog: {
            // The lookup runs again to tell which of the two shared cases matched.
            const bool replace = boundCommand(*ev) == EditControl::CmdReplaceDialog;
            // The event is marked cancelled before the dialog opens, so the key is handled here
            // instead of by the editor's own command.
            ev->cancel = true;
            frmFind::shared(m_editor, m_iniFile)->showFor(m_editor, replace);
            break;
        }
        case EditControl::CmdFindNext:
            ev->cancel = true;
            frmFind::EditFindNext(m_editor, m_iniFile);
            break;
        case EditControl::CmdGotoLine:
            ev->cancel = true;
            frmGoto::GotoLine(m_editor);
            break;
        default:
            break;
        }
    });
}
