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
    connect(editor, &EditControl::KeyDown, this, [this](EditControl::KeyEvent *ev) {
        if (ev->cancel)
            return;
        const int command = EditControl::boundCommand(ev->key, ev->modifiers);
        std::function<void()> ours;
        switch (command) {
        case EditControl::CmdFindDialog:
        case EditControl::CmdReplaceDialog:
            ours = [this, command] {
                frmFind::shared(m_editor, m_iniFile)
                    ->showFor(m_editor, command == EditControl::CmdReplaceDialog);
            };
            break;
        case EditControl::CmdFindNext:
            ours = [this] { frmFind::EditFindNext(m_editor, m_iniFile); };
            break;
        case EditControl::CmdGotoLine:
            ours = [this] { frmGoto::GotoLine(m_editor); };
            break;
        default:
            return;
        }
        ev->cancel = true;
        mError::runSteps(QStringLiteral("frmDocument"), QStringLiteral("htmText_KeyDown"),
                         {ours});
    });
}
