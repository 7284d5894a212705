// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu, the editor's context menu, the Bookmarks submenu and the Macros menu.
#include "editing/EditCommands.h"

#include "editing/InsertFromFile.h"
#include "editing/frmFind.h"
#include "editing/frmGoto.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// The menus name the control's commands by these numbers.
static_assert(EditControl::CmdUpperCase == 125 && EditControl::CmdOutdent == 127
              && EditControl::CmdSelectAll == 137 && EditControl::CmdLowerCase == 147
              && EditControl::CmdIndent == 163 && EditControl::CmdGotoLine == 168
              && EditControl::CmdReplaceDialog == 169 && EditControl::CmdFindNext == 176
              && EditControl::CmdFindDialog == 178 && EditControl::CmdDelete == 195
              && EditControl::CmdBookmarkToggle == 204 && EditControl::CmdBookmarkLast == 209
              && EditControl::CmdRecordMacro == 213 && EditControl::CmdPlayMacro1 == 214
              && EditControl::CmdPlayMacro10 == 223);

// The context is moved in whole; each of its callbacks may be left empty, and every use below
// checks it before calling.
EditCommands::EditCommands(Context context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
}

// Handlers built in handlers() and the commands below ask for the editor again each time they run,
// so they follow whichever document is active; this gives nullptr when the callback is missing or
// no document is open.
EditControl *EditCommands::editor() const
{
    return m_context.activeEditor ? m_context.activeEditor() : nullptr;
}

// Without an editor the defaults are returned unchanged, so every flag is false and mode is
// FileTypes::ModeOther.
EditState EditCommands::state() const
{
    EditState s;
    EditControl *e = editor();
    if (!e)
        return s;
    s.canUndo = e->CanUndo();
    s.canRedo = e->CanRedo();
    s.canPaste = e->CanPaste();
    const EditControl::Range sel = e->GetSel(true);
    s.hasSelection = sel.startLine != sel.endLine || sel.startCol != sel.endCol;
    // A document holding one empty line has no text, while a second line, even an empty one,
    // counts as text.
    s.hasText = e->LineCount() > 1 || e->lineLength(0) > 0;
    s.mode = m_context.mode ? m_context.mode() : FileTypes::ModeOther;
    s.hasLink = m_context.hasLink && m_context.hasLink();
    s.hasHelp = m_context.hasHelp && m_context.hasHelp();
    return s;
}

EditCommands::Handlers EditCommands::handlers() const
{
    // made: a name made at run time; simple: a fixed name, checked when compiled.
    const auto made = [this](const QString &name, std::function<void(EditControl *)> action) {
        // The editor is looked up when the command runs, not when the table is built, and the
        // action is skipped without one; the lambda keeps this, so the handlers must not outlive
        // this object.
        return std::pair<QString, std::function<void()>>(name, [this, action] {
            if (EditControl *e = editor())
                action(e);
        });
    };
    const auto simple = [&made](CommandName name, std::function<void(EditControl *)> action) {
        return made(name, std::move(action));
    };
    const auto refresh = [this] {
        if (m_context.refreshDisp)
            m_context.refreshDisp();
    };
    // Turns a control command number into an action, so the menu entries and the bookmark and
    // macro loops below share one form.
    const auto cmd = [](int number) {
        return [number](EditControl *e) { e->ExecuteCmd(number); };
    };
    using E = EditControl;
    Handlers list = {
        simple("mnuEditUndo", [refresh](E *e) { e->Undo(); refresh(); }),
        simple("mnuEditRedo", [refresh](E *e) { e->Redo(); refresh(); }),
        simple("mnuEditSelectAll", cmd(E::CmdSelectAll)),
        simple("mnuEditCut", [](E *e) { e->Cut(); }),
        // The toolbar's Copy shares this command: Paste becomes usable.
        simple("mnuEditCopy", [refresh](E *e) { e->Copy(); refresh(); }),
        simple("mnuEditPaste", [](E *e) { e->Paste(); }),
        simple("mnuEditDelete", cmd(E::CmdDelete)),
        simple("mnuEditIndent", cmd(E::CmdIndent)),
        simple("mnuEditOutdent", cmd(E::CmdOutdent)),
        simple("mnuEditInsertFile", [this](E *) { this->insertFromFile(); }),
        simple("mnuEditUCase", cmd(E::CmdUpperCase)),
        simple("mnuEditLCase", cmd(E::CmdLowerCase)),
        simple("mnuEditGoto", [this](E *) { this->gotoLine(); }),
        simple("mnuEditFind", [this](E *) { this->find(false); }),
        simple("mnuEditFindNext",
               [this](E *) { this->EditFindNext(); }),
        simple("mnuEditReplace",
               [this](E *) { this->find(true); }),
        // The context menu's own versions: no display refresh, Delete replaces the selection.
        simple("mnuDocUndo", [](E *e) { e->Undo(); }),
        simple("mnuDocRedo", [](E *e) { e->Redo(); }),
        simple("mnuDocSelectAll", cmd(E::CmdSelectAll)),
        simple("mnuDocCut", [](E *e) { e->Cut(); }),
        simple("mnuDocCopy", [](E *e) { e->Copy(); }),
        simple("mnuDocPaste", [](E *e) { e->Paste(); }),
        simple("mnuDocDelete", [](E *e) { e->setSelText(QString()); }),
        simple("mnuDocUCase", cmd(E::CmdUpperCase)),
        simple("mnuDocLCase", cmd(E::CmdLowerCase)),
        simple("mnuDocInsertFile", [this](E *) { this->insertFromFile(); }),
        simple("mnuDocWhitespace",
               [](E *e) { e->setDisplayWhitespace(!e->DisplayWhitespace()); }),
    };
    // Each bookmark item only runs one numbered control command, so the items are listed as name
    // and number pairs and added in a loop.
    const struct {
        CommandName name;
        int command;
    } bookmarks[] = {{"mnuEditBookmarkToggle", E::CmdBookmarkToggle},
                     {"mnuEditBookmarkClear", E::CmdBookmarkClearAll},
                     {"mnuEditBookmarkFirst", E::CmdBookmarkFirst},
                     {"mnuEditBookmarkPrev", E::CmdBookmarkPrev},
                     {"mnuEditBookmarkNext", E::CmdBookmarkNext},
                     {"mnuEditBookmarkLast", E::CmdBookmarkLast}};
    // QHash::insert replaces an entry with the same name, so a name added here would override one
    // from the list above.
    const auto put = [&list](std::pair<QString, std::function<void()>> p) {
        list.insert(p.first, std::move(p.second));
    };
    for (const auto &b : bookmarks)
        put(simple(b.name, cmd(b.command)));
    // mnuMacroPlay0 runs CmdPlayMacro1 (214) and mnuMacroPlay9 runs 214 + 9 = 223, which is
    // CmdPlayMacro10 as the static_assert above pins down.
    for (int i = 0; i < 10; ++i)
        put(made(QStringLiteral("mnuMacroPlay%1").arg(i), cmd(E::CmdPlayMacro1 + i)));
    put(simple("mnuMacroRecord", cmd(E::CmdRecordMacro)));
    return list;
}

// Only the menus holding the action at the time of this call are watched, and each call connects
// them again; with no window or no action of that name nothing happens.
void EditCommands::watchWhitespace(QWidget *window)
{
    QAction *whitespace =
        window ? window->findChild<QAction *>(QStringLiteral("mnuDocWhitespace")) : nullptr;
    if (!whitespace)
        return;
    whitespace->setCheckable(true);
    for (QObject *o : whitespace->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(o))
            connect(menu, &QMenu::aboutToShow, whitespace, [this, whitespace] {
                EditControl *e = editor();
                whitespace->setChecked(e && e->DisplayWhitespace());
            });
    }
}

void EditCommands::EditFindNext() const
{
    EditControl *e = editor();
    if (!e)
        return;
    // The document is switched to its source only when there is a string to find; with an empty
    // one the search call runs without the switch.
    if (!frmFind::FindString(e).isEmpty() && m_context.showSource)
        m_context.showSource();
    frmFind::EditFindNext(e, m_context.iniFile);
}

void EditCommands::find(bool replace) const
{
    // Nothing opens without an editor; replace picks the replace form of the one shared dialog.
    if (EditControl *e = editor())
        frmFind::shared(e, m_context.iniFile)->showFor(e, replace);
}

void EditCommands::gotoLine() const
{
    // The editor is passed as found, nullptr included.
    frmGoto::GotoLine(editor());
}

void EditCommands::insertFromFile() const
{
    // Checked before the file dialog, so no dialog opens while no document is open.
    if (!editor())
        return;
    Prompter::FileRequest request;
    request.title = InsertFromFile::dialogTitle();
    request.filter = InsertFromFile::dialogFilter();
    request.filterIndex = 0;
    const QStringList files = Prompter::instance().openFiles(request);
    // Cancelling gives an empty list and ends here; of several chosen files only the first is
    // read.
    if (files.isEmpty())
        return;
    InsertFromFile::Result r;
    {
        // The block ends the Hourglass before any error message, so it lasts through reading and
        // inserting only.
        Hourglass wait;
        r = InsertFromFile::read(files.first());
        // A failed read or an empty file inserts nothing.
        if (r.ok && !r.text.isEmpty() && m_context.einfuegenOne)
            m_context.einfuegenOne(r.text);
    }
    // The read's error number and description become a critical message with only an OK button.
    if (!r.ok)
        Prompter::instance().message(InsertFromFile::errorMessage(r.errorNumber,
                                                                  r.errorDescription),
                                     Prompter::Critical, Prompter::OkOnly);
}
