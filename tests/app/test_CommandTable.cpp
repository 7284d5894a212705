// SPDX-License-Identifier: GPL-3.0-or-later
// The command table (menus, context menus, toolbars built from it) and the enabling rules.
#include "app/CommandTable.h"
#include "base/CommandNames.h"
#include "documents/CommandStates.h"
#include "markup/MarkupCommands.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using CommandTable::Kind;
using CommandTable::Spec;

// The command's table rule, answered for an open document with editor state e.
std::optional<bool> enabledWith(const QString &name, const EditState &e)
{
    // An unknown name gives nullopt, which equals neither true nor false. A test comparing with a
    // bool therefore fails on a missing row instead of reading it as disabled.
    const Spec *spec = CommandTable::find(name);
    if (!spec)
        return std::nullopt;
    // Since the document is open, only the editor state and the row's rule decide the answer.
    CommandStates s;
    s.documentOpen = true;
    s.edit = e;
    return s.enabled(spec->rule);
}

// The items of a menu as it shows them: captions, "-" for a separator, "[x]" for submenu x.
QStringList items(const QString &menu)
{
    // Rows are taken in table order and matched on their place. Button rows and any other kinds
    // are skipped, so toolbar rows of the same place do not show.
    QStringList out;
    for (const Spec &s : CommandTable::rows()) {
        if (s.place != menu)
            continue;
        if (s.kind == Kind::Separator)
            out.append("-");
        else if (s.kind == Kind::Menu)
            out.append("[" + s.caption + "]");
        else if (s.kind == Kind::Command)
            out.append(s.text());
    }
    return out;
}

TEST(CommandRules, EditingCommandsNeedADocument)
{
    // Every state an editor can give: still off without a document.
    CommandStates none;
    // All brace-listed flags are set and the mode is HTML, but documentOpen keeps its default, so
    // every rule that needs a document must still say no.
    none.edit = {true, true, true, true, true, FileTypes::ModeHTML, true, true};
    // Counts the command rows of the Macro menu. The count of 11 catches a macro command that was
    // added or lost.
    int macros = 0;
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        if (s.kind != CommandTable::Kind::Command
            || !QStringList({"mnuEdit", "mnuDoc", "mnuEditBookmark", "mnuMacro"})
                    .contains(s.place))
            continue;
        EXPECT_FALSE(none.enabled(s.rule)) << qPrintable(s.name);
        macros += s.place == "mnuMacro";
    }
    EXPECT_EQ(macros, 11);
}

TEST(CommandRules, EditingRulesFollowTheEditor)
{
    // Each state is a copy of the one before it plus a few flags, so each case differs from its
    // base only by what it names.
    EditState empty;
    EditState text = empty;
    text.hasText = true;
    EditState sel = text;
    sel.hasSelection = true;
    EditState undo = text;
    undo.canUndo = true;
    // canUndo and canPaste are set but canRedo is not, which is why the redo row below expects
    // false.
    undo.canPaste = true;
    EditState link = text;
    link.mode = FileTypes::ModeHTML;
    link.hasLink = true;
    // The three link states differ only by mode: HTML and CSS allow Follow Link, while the Java
    // mode does not.
    EditState cssLink = link;
    cssLink.mode = FileTypes::ModeCSS;
    EditState jsLink = link;
    jsLink.mode = FileTypes::ModeJava;
    EditState help = text;
    help.hasHelp = true;
    // Row holds references to the states above, which live until the loop ends.
    struct Row { const char *name; const char *action; const EditState &s; bool on; };
    // The rows mix mnuEdit and mnuDoc names, so both the Edit menu and the document's context menu
    // are checked against the same editor states.
    const Row rows[] = {
        {"empty text: no select all", "mnuEditSelectAll", empty, false},
        {"empty text: no tag removal", "mnuEditStripTags", empty, false},
        {"empty text: no entity conversion", "mnuEditHTM2SC", empty, false},
        {"empty text: find stays", "mnuEditFind", empty, true},
        {"empty text: find next stays", "mnuEditFindNext", empty, true},
        {"empty text: bookmarks stay", "mnuEditBookmarkToggle", empty, true},
        {"empty text: macros stay", "mnuMacroPlay9", empty, true},
        {"text: select all", "mnuDocSelectAll", text, true},
        {"no selection: no cut", "mnuEditCut", text, false},
        {"no selection: no delete", "mnuDocDelete", text, false},
        {"selection: upper case", "mnuEditUCase", sel, true},
        {"selection: context lower case", "mnuDocLCase", sel, true},
        {"undo follows CanUndo", "mnuEditUndo", undo, true},
        {"redo follows CanRedo", "mnuDocRedo", undo, false},
        {"paste follows CanPaste", "mnuEditPaste", undo, true},
        {"no paste", "mnuDocPaste", text, false},
        {"link in html", "mnuDocFollowLink", link, true},
        {"link in style sheet", "mnuDocFollowLink", cssLink, true},
        {"link in script", "mnuDocFollowLink", jsLink, false},
        {"no link", "mnuDocFollowLink", text, false},
        {"help file", "mnuDocHelp", help, true},
        {"no help file", "mnuDocHelp", text, false},
    };
    // A row's action missing from the table fails here too, because nullopt never equals r.on.
    for (const Row &r : rows)
        EXPECT_EQ(enabledWith(QString::fromUtf8(r.action), r.s), r.on) << r.name;
}

TEST(CommandRules, FileProjectAndProgramRules)
{
    // Each case names its rule directly. A captureless lambda, stored as a function pointer, sets
    // only the flags the case needs on a default CommandStates.
    struct Row {
        const char *name;
        CommandRule rule;
        void (*set)(CommandStates &);
        bool on;
    };
    // Several cases come in pairs. A file name or browser history alone is not enough without an
    // open document or preview, and ExternalBrowser1 ignores the flag at index 1, which belongs to
    // the second browser.
    const Row rows[] = {
        {"always", CommandRule::Always, [](CommandStates &) {}, true},
        {"no document", CommandRule::Document, [](CommandStates &) {}, false},
        {"a document", CommandRule::Document, [](CommandStates &s) {
             s.documentOpen = true; }, true},
        {"save as: project files known", CommandRule::SaveAs, [](CommandStates &s) {
             s.saveAsMenu = true; }, true},
        {"save as: nothing open", CommandRule::SaveAs, [](CommandStates &) {}, false},
        {"file name of a closed document", CommandRule::FileName, [](CommandStates &s) {
             s.hasFileName = true; }, false},
        {"file name", CommandRule::FileName, [](CommandStates &s) {
             s.documentOpen = s.hasFileName = true; }, true},
        {"back without a preview", CommandRule::BrowserBack, [](CommandStates &s) {
             s.browserBack = true; }, false},
        {"back", CommandRule::BrowserBack, [](CommandStates &s) {
             s.browser = s.browserBack = true; }, true},
        {"second browser named", CommandRule::ExternalBrowser2, [](CommandStates &s) {
             s.externalBrowser[1] = true; }, true},
        {"first browser unnamed", CommandRule::ExternalBrowser1, [](CommandStates &s) {
             s.externalBrowser[1] = true; }, false},
        {"project with files", CommandRule::ProjectMembers, [](CommandStates &s) {
             s.projectMembers = true; }, true},
        {"no update address", CommandRule::UpdateAddress, [](CommandStates &) {}, false},
    };
    for (const Row &r : rows) {
        CommandStates s;
        r.set(s);
        EXPECT_EQ(s.enabled(r.rule), r.on) << r.name;
    }
}

TEST(CommandTable, EveryRowIsSound)
{
    QSet<QString> names;
    QSet<QString> menus;
    for (const Spec &s : CommandTable::rows()) {
        if (s.kind == Kind::Menu) {
            // A menu row must have an empty place or name a menu from an earlier row, so a submenu
            // has to come after its parent in the table.
            EXPECT_TRUE(s.place.isEmpty() || menus.contains(s.place)) << qPrintable(s.name);
            menus.insert(s.name);
        }
        if (s.kind == Kind::Command) {
            // A command name may appear once among command rows. Command rows, like menu rows, may
            // only be placed in an empty place or in a menu already declared.
            EXPECT_FALSE(names.contains(s.name)) << "twice: " << qPrintable(s.name);
            names.insert(s.name);
            EXPECT_TRUE(s.place.isEmpty() || menus.contains(s.place)) << qPrintable(s.name);
        }
    }
    // A second pass is used because a button row may come before the command row it runs; it only
    // has to match some command's name.
    for (const Spec &s : CommandTable::rows()) {
        if (s.kind == Kind::Button) {
            EXPECT_TRUE(names.contains(s.name)) << qPrintable(s.name);
        }
    }
}

// The names the compiler checks against are the table's own: a name left in the list after
// its row went would let a stale literal compile.
TEST(CommandTable, EveryFixedNameIsARow)
{
    QStringList stale;
    for (std::string_view n : CommandNames::all) {
        // The length is passed explicitly because a string_view need not end in a null character.
        const QString name = QString::fromLatin1(n.data(), qsizetype(n.size()));
        if (!CommandTable::find(name))
            stale.append(name);
    }
    // All stale names are reported at once, joined with spaces.
    EXPECT_TRUE(stale.isEmpty()) << qPrintable(stale.join(u' '));
}

TEST(CommandTable, TheMarkupCatalogueFeedsTheMenusAndButtons)
{
    // Every catalogue command is a command of the table with the catalogue's caption and key.
    for (const MarkupCommands::Command &c : MarkupCommands::All()) {
        // Catalogue separators have no rows of their own to look up.
        if (c.kind == MarkupCommands::Kind::Separator)
            continue;
        const Spec *s = CommandTable::find(MarkupCommands::ActionName(c));
        ASSERT_NE(s, nullptr) << qPrintable(MarkupCommands::ActionName(c));
        // A catalogue entry with no caption takes its tooltip as the menu caption.
        EXPECT_EQ(s->caption, c.caption.isEmpty() ? c.tooltip : c.caption);
        EXPECT_EQ(s->key, c.shortcut);
    }
    // The expected lists show that a command with a key appears as caption, tab and key, and that
    // submenus appear as their bracketed captions in place.
    EXPECT_EQ(items("mnuFormat"),
              QStringList({"Document &Body...", "Ext. Style Sheets Wizard", "-", "[Header]",
                           "[Textstyle]", "-", "Paragraph", "Linebreak\tCtrl+Enter",
                           "No Linebreak\tShift+Enter", "Preformatted Text", "-", "[Fontsize]",
                           "[Font]", "Fontcolor", "-", "Bold", "Italic", "Underline",
                           "Strikethrough", "-", "Left", "Center", "Right", "Block", "Indent",
                           "-", "Superscript", "Subscript", "Blink (NS)", "Marquee (IE)",
                           "-", "Go to &Matching Tag", "Select &Element",
                           "Select Element &Contents", "Remove &Tag", "&Wrap with Tag..."}));
    EXPECT_EQ(items("mnuInsert"),
              QStringList({"External Link...", "Local Link...", "Own Homepage", "Email Link",
                           "Own Email address", "-", "Target", "Goto Target", "All Targets...",
                           "-", "Footnotes...", "Picture...", "Frame...", "Horizontal Rule",
                           "Comment", "Special Character...", "Filename...", "-", "[List]",
                           "Metatags...", "Style Sheet...", "Script...",
                           "Define Scriptlanguage...", "[Events]", "Java Applet...",
                           "[HTML5]", "-", "&Table Wizard..."}));
    // Only items 7 to 10 of the font-name submenu are pinned: the last generic family, a separator
    // and the two dialog entries.
    EXPECT_EQ(items("mnuFormatFontNameHead").mid(6, 4),
              QStringList({"monospace", "-", "Other Font...", "Base Font..."}));
    EXPECT_EQ(items("mnuInsertListHead").size(), 10);
    // The rules: the style sheet program needs its setting, the dialogs and the rest need a
    // document.
    EXPECT_EQ(CommandTable::find("mnuFormatExtSA")->rule, CommandRule::StyleSheetTool);
    // These rows use Document where the other Format and Insert commands are covered by the menu
    // lists above.
    EXPECT_EQ(CommandTable::find("mnuInsertFrame")->rule, CommandRule::Document);
    EXPECT_EQ(CommandTable::find("mnuInsertPicture")->rule, CommandRule::Document);
    EXPECT_EQ(CommandTable::find("tbFormSubmit")->rule, CommandRule::Document);
    // The List bar: its buttons run the list commands, separators where the menu has them.
    QStringList list;
    QStringList tips;
    for (const Spec &s : CommandTable::rows()) {
        if (s.place != "tbList")
            continue;
        // Separators are recorded as "-" and every other row by its name, while tips are collected
        // only from button rows.
        list.append(s.kind == Kind::Separator ? "-" : s.name);
        if (s.kind == Kind::Button) {
            tips.append(s.tip);
        }
    }
    // The bar holds eight list commands and has none for mnuInsertList1 or mnuInsertList8.
    EXPECT_EQ(list, QStringList({"mnuInsertList0", "-", "mnuInsertList2", "mnuInsertList3",
                                 "mnuInsertList4", "mnuInsertList5", "mnuInsertList6",
                                 "mnuInsertList7", "-", "mnuInsertList9"}));
    // Only the first button's tip is pinned.
    EXPECT_EQ(tips.first(), "Listitem <LI>");
}

TEST(CommandTable, TheHtml5GroupIsASubmenuAndAToolbarOfTheSameCommands)
{
    const QStringList menu = items("mnuInsertHTML5Head");
    // Only presence is checked here; the comparison with the bar below pins the order.
    for (const char *caption :
         {"header", "nav", "main", "article", "section", "aside", "footer", "figure + figcaption",
          "details + summary", "dialog", "template", "mark", "time (today)", "output",
          "progress", "meter", "picture with source", "video with source",
          "audio with source", "source", "track", "input email", "input url", "input tel",
          "input number", "input range", "input date", "input time", "input color",
          "input search", "datalist", "link rel=icon", "script type=module"})
        EXPECT_TRUE(menu.contains(QLatin1String(caption))) << caption;
    // The bar shows the submenu's commands in its order, separators included.
    QStringList bar;
    for (const Spec &s : CommandTable::rows()) {
        if (s.place == "tbHTML5")
            bar.append(s.kind == Kind::Separator ? QStringLiteral("-") : s.caption.isEmpty()
                                                     ? CommandTable::find(s.name)->caption
                                                     : s.caption);
    }
    // Equality covers order and separator positions as well as the captions.
    EXPECT_EQ(bar, menu);
    // The element commands of the Format menu have keys of their own.
    QSet<QString> keys;
    const QStringList element{"mnuFormatMatchTag", "mnuFormatSelElement",
                              "mnuFormatSelContents", "mnuFormatRemoveTag", "mnuFormatWrapTag"};
    for (const QString &name : element) {
        const Spec *s = CommandTable::find(name);
        ASSERT_NE(s, nullptr) << qPrintable(name);
        EXPECT_FALSE(s->key.isEmpty()) << qPrintable(name);
        keys.insert(s->key);
    }
    // Five keys in the set proves that the five element commands have five different keys.
    EXPECT_EQ(keys.size(), 5);
    // No other command row may use one of those keys.
    for (const Spec &s : CommandTable::rows()) {
        if (s.kind == Kind::Command && !element.contains(s.name) && !s.key.isEmpty()) {
            EXPECT_FALSE(keys.contains(s.key)) << qPrintable(s.name);
        }
    }
}

TEST(CommandTable, ContextMenusAndDropDowns)
{
    // The window context menu, with its separators, in order.
    EXPECT_EQ(items("mnuTW"), QStringList({"Show", "Minimize", "Maximize", "-", "Save",
                                           "Save as...", "-", "Close"}));
    EXPECT_EQ(items("tbDocMenuDateTime"), QStringList({"Date", "Year", "Time"}));
    EXPECT_EQ(items("tbDefaultDivMenu").size(), 6);
    // shares names the menu whose items the document's bookmark submenu reuses.
    EXPECT_EQ(CommandTable::find("mnuDocBookmark")->shares, "mnuEditBookmark");
    EXPECT_TRUE(CommandTable::find("mnuTWShow")->menuDefault);
}

} // namespace
