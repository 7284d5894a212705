// SPDX-License-Identifier: GPL-3.0-or-later
// Sends the editor's own find, replace, find-next and go-to-line keys to our dialogs.
#include "editing/FindReplaceKeys.h"

#include "base/mError.h"
#include "editing/frmFind.h"
#include "editing/frmGoto.h"
#include "platform/EditControl.h"

FindReplaceKeys *FindReplaceKeys::attach(EditControl *editor, const QString &iniFile)
{
    return new FindReplaceKeys(editor, iniFile);
}

FindReplaceKeys::FindReplaceKeys(EditControl *editor, const QString &iniFile)
    : QObject(editor), m_editor(editor), m_iniFile(iniFile)
{
    connect(editor, &EditControl::FocusIn, this, [this] { frmFind::follow(m_editor); });
    // The control's own find, replace and go-to-line commands (from a key table entry or a
    // command number) open the same dialogs as the keys below.
    connect(editor, &EditControl::DialogCommand, this, [this](int command) {
        mError::runSteps(QStringLiteral("frmDocument"), QStringLiteral("htmText_KeyDown"),
                         {dialogFor(command)});
    });
    connect(editor, &EditControl::KeyDown, this, [this](EditControl::KeyEvent *ev) {
        if (ev->cancel)
            return;
        const int command = EditControl::boundCommand(ev->key, ev->modifiers);
        std::function<void()> ours;
        switch (command) {
        case EditControl::CmdFindDialog:
        case EditControl::CmdReplaceDialog:
        case EditControl::CmdGotoLine:
            ours = dialogFor(command);
            break;
        case EditControl::CmdFindNext:
            ours = [this] { frmFind::EditFindNext(m_editor, m_iniFile); };
            break;
        default:
            return;
        }
        ev->cancel = true;
        mError::runSteps(QStringLiteral("frmDocument"), QStringLiteral("htmText_KeyDown"),
                         {ours});
    });
}

std::function<void()> FindReplaceKeys::dialogFor(int command) const
{
    if (command == EditControl::CmdGotoLine)
        return [this] { frmGoto::GotoLine(m_editor); };
    return [this, command] {
        frmFind::shared(m_editor, m_iniFile)
            ->showFor(m_editor, command == EditControl::CmdReplaceDialog);
    };
}
