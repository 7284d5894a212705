// SPDX-License-Identifier: GPL-3.0-or-later
// When the items of the Edit, editor context, Bookmarks and Macros menus are enabled.
#include "editing/EditCommandsState.h"

#include <QHash>

namespace EditCommandsState {

namespace {

// Each rule names the EditState flag that enables an item; Always needs only an open document, and
// Link also depends on the mode.
enum class Rule { Always, Undo, Redo, Paste, Selection, Text, Help, Link };

const QHash<QString, Rule> &rules()
{
    // Built on the first call and kept for the program's life; a function-local static is
    // initialised once, even when several threads call.
    static const QHash<QString, Rule> table = [] {
        QHash<QString, Rule> t = {
            {"mnuEditUndo", Rule::Undo}, {"mnuEditRedo", Rule::Redo},
            {"mnuEditSelectAll", Rule::Text},
            {"mnuEditCut", Rule::Selection}, {"mnuEditCopy", Rule::Selection},
            {"mnuEditPaste", Rule::Paste}, {"mnuEditDelete", Rule::Selection},
            {"mnuEditIndent", Rule::Always}, {"mnuEditOutdent", Rule::Always},
            {"mnuEditReplaceTabs", Rule::Text}, {"mnuEditInsertFile", Rule::Always},
            {"mnuEditUCase", Rule::Selection}, {"mnuEditLCase", Rule::Selection},
            {"mnuEditStripTags", Rule::Text}, {"mnuEditSC2HTM", Rule::Text},
            {"mnuEditHTM2SC", Rule::Text},
            {"mnuEditGoto", Rule::Always}, {"mnuEditFind", Rule::Always},
            {"mnuEditFindNext", Rule::Always}, {"mnuEditReplace", Rule::Always},
            {"mnuDocUndo", Rule::Undo}, {"mnuDocRedo", Rule::Redo},
            {"mnuDocSelectAll", Rule::Text},
            {"mnuDocCut", Rule::Selection}, {"mnuDocCopy", Rule::Selection},
            {"mnuDocPaste", Rule::Paste}, {"mnuDocDelete", Rule::Selection},
            {"mnuDocUCase", Rule::Selection}, {"mnuDocLCase", Rule::Selection},
            {"mnuDocInsertFile", Rule::Always}, {"mnuDocSpecChar", Rule::Always},
            {"mnuDocFollowLink", Rule::Link}, {"mnuDocWhitespace", Rule::Always},
            {"mnuDocHelp", Rule::Help},
        };
        // Bookmark and macro items come from the same lists published below, so the rules and
        // those lists always agree.
        for (const QString &name : bookmarkNames())
            t.insert(name, Rule::Always);
        for (const QString &name : macroNames())
            t.insert(name, Rule::Always);
        return t;
    }();
    return table;
}

} // namespace

// Every name here and in the document list is in the rules table, so enabled() gives a value for
// each of them.
QStringList editMenuNames()
{
    return {"mnuEditUndo", "mnuEditRedo", "mnuEditSelectAll", "mnuEditCut", "mnuEditCopy",
            "mnuEditPaste", "mnuEditDelete", "mnuEditIndent", "mnuEditOutdent",
            "mnuEditReplaceTabs", "mnuEditInsertFile", "mnuEditUCase", "mnuEditLCase",
            "mnuEditStripTags", "mnuEditSC2HTM", "mnuEditHTM2SC", "mnuEditGoto", "mnuEditFind",
            "mnuEditFindNext", "mnuEditReplace"};
}

QStringList documentMenuNames()
{
    return {"mnuDocUndo", "mnuDocRedo", "mnuDocSelectAll", "mnuDocCut", "mnuDocCopy",
            "mnuDocPaste", "mnuDocDelete", "mnuDocUCase", "mnuDocLCase", "mnuDocInsertFile",
            "mnuDocSpecChar", "mnuDocFollowLink", "mnuDocWhitespace", "mnuDocHelp"};
}

QStringList bookmarkNames()
{
    return {"mnuEditBookmarkToggle", "mnuEditBookmarkClear", "mnuEditBookmarkFirst",
            "mnuEditBookmarkPrev", "mnuEditBookmarkNext", "mnuEditBookmarkLast"};
}

QStringList macroNames()
{
    QStringList names;
    // mnuMacroPlay0 to mnuMacroPlay9, then mnuMacroRecord: eleven names, in the same format
    // EditCommands registers its macro handlers under.
    for (int i = 0; i < 10; ++i)
        names.append(QStringLiteral("mnuMacroPlay%1").arg(i));
    names.append(QStringLiteral("mnuMacroRecord"));
    return names;
}

std::optional<bool> enabled(const QString &name, const EditState &s)
{
    // The name is checked first, so an unknown name yields nullopt even when no document is open.
    const auto it = rules().constFind(name);
    if (it == rules().constEnd())
        return std::nullopt;
    // With no document every ruled item is disabled, Always included.
    if (!s.document)
        return false;
    switch (*it) {
    case Rule::Always: return true;
    case Rule::Undo: return s.canUndo;
    case Rule::Redo: return s.canRedo;
    case Rule::Paste: return s.canPaste;
    case Rule::Selection: return s.hasSelection;
    case Rule::Text: return s.hasText;
    case Rule::Help: return s.hasHelp;
    // Follow Link needs mode 0 or 7 and a link at the caret; in any other mode it stays disabled.
    case Rule::Link: return (s.mode == 0 || s.mode == 7) && s.hasLink;
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace EditCommandsState
