// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the command table: the menu bar, context menus, drop-downs and toolbar buttons.
#include "app/CommandTableBuilder.h"

#include "editor_config/EditorSettings.h"
#include "markup/MarkupCommands.h"

#include <initializer_list>

namespace CommandTable {

namespace {

using Builder = RowBuilder;

// The rule most rows name.
constexpr CommandRule doc = CommandRule::Document;

void fileMenu(Builder &b)
{
    b.menu("mnuFileHead", "&File");
    b.submenu("mnuFileNew", "&New");
    b.cmd("mnuFileNewBlank", "Default Document", "Ctrl+N");
    b.cmd("mnuFileNewTemplate", "New from Template...");
    b.cmd("mnuFileNewEmpty", "New empty Document");
    b.cmd("mnuFileNewText", "Textfile");
    b.cmd("mnuFileNewWizard", "HTML Wizard...");
    // Without this reset the Open submenu would nest inside New, because submenu() takes the
    // current place as its parent and then becomes the place itself.
    b.place = "mnuFileHead";
    b.submenu("mnuFileOpenHead", "Open");
    b.cmd("mnuFileOpen", "File...", "Ctrl+O");
    b.cmd("mnuFileOpenURL", "URL...");
    // The place is set back to File so that Reload and the rest of the File items go into File and
    // not into the Open submenu.
    b.place = "mnuFileHead";
    // A string as the fourth argument names the enabling rule, while doc is the constant most rows
    // use. Rows given no rule, like the New and Open items above, are always enabled.
    b.cmd("mnuFileReload", "Reload Document", {}, "fileName");
    b.cmd("mnuFileReopenEncoding", "Reopen with Encoding...", {}, "fileName");
    b.separator();
    b.cmd("mnuFileClose", "Close", "Ctrl+W", doc);
    b.cmd("mnuFileCloseAll", "Close all", {}, doc);
    b.separator();
    b.cmd("mnuFileSave", "Save", "Ctrl+S", "save");
    // The key text holds two shortcuts separated by "; ", so the command can be reached by either
    // key.
    b.cmd("mnuFileSaveAs", "Save as...", "Ctrl+U; Ctrl+Shift+S", "saveAs");
    b.cmd("mnuFileSaveAll", "Save all", "Ctrl+J", doc);
    b.cmd("mnuFileSaveTemplate", "Save as Template...", {}, doc);
    b.cmd("mnuFileSaveEncoding", "Save with Encoding...", {}, doc);
    b.cmd("mnuFileLineEnds", "Convert Line Endings...", {}, doc);
    b.separator();
    b.cmd("mnuFilePrintPreview", "Print Preview...", {}, doc);
    b.cmd("mnuFilePrint", "Print...", "Ctrl+P", doc);
    b.separator();
    b.cmd("mnuFileProp", "Properties...", {}, "fileName");
    b.cmd("mnuFileDocInfo", "Document &Info...", {}, doc);
    b.separator();
    // The recent files' slots show once they hold a file.
    for (int i = 0; i < 4; ++i)
        b.cmd(QStringLiteral("mnuFileRecent%1").arg(i), {}).hidden = true;
    // The hidden recent slots get empty captions. This named separator marks where they end, and
    // it starts hidden like them.
    b.separator(QStringLiteral("recentEnd")).hidden = true;
    b.cmd("mnuFileExit", "E&xit");
}

void editMenu(Builder &b)
{
    b.menu("mnuEdit", "&Edit");
    // shown() passes an empty key to command() and stores "Ctrl+Z" only as shownKey. No shortcut
    // is bound, and Spec::text() gives the caption "Undo\tCtrl+Z".
    b.shown("mnuEditUndo", "Undo", "Ctrl+Z", "undo");
    b.shown("mnuEditRedo", "Redo", "Shift+Ctrl+Z", "redo");
    b.separator();
    b.shown("mnuEditSelectAll", "Select all", "Ctrl+A", "text");
    b.separator();
    b.shown("mnuEditCut", "Cut", "Ctrl+X", "selection");
    b.shown("mnuEditCopy", "Copy", "Ctrl+C", "selection");
    b.shown("mnuEditPaste", "Paste", "Ctrl+V", "paste");
    b.separator();
    b.shown("mnuEditDelete", "Delete", "Del", "selection");
    b.separator();
    // Tab and Shift+Tab are only shown, so the edit control keeps these keys for itself and no
    // action takes them.
    b.shown("mnuEditIndent", "Indent", "Tab", doc);
    b.shown("mnuEditOutdent", "Outdent", "Shift+Tab", doc);
    b.separator();
    b.cmd("mnuEditReplaceTabs", "Replace Tabs with Space", {}, "text");
    b.separator();
    b.cmd("mnuEditInsertFile", "Insert from File...", {}, doc);
    b.separator();
    b.cmd("mnuEditUCase", "Selection upper case", {}, "selection");
    b.cmd("mnuEditLCase", "Selection lower case", {}, "selection");
    b.separator();
    b.cmd("mnuEditStripTags", "Remove all Tags", {}, "text");
    b.cmd("mnuEditSC2HTM", "Special Char to HTML", {}, "text");
    b.cmd("mnuEditHTM2SC", "HTML to Special Char", {}, "text");
    b.separator();
    b.cmd("mnuEditGoto", "Goto Line...", "Ctrl+G", doc);
    // Ctrl+F opens the incremental find bar. The Find dialog below has no key of its own.
    b.cmd("mnuEditFindBar", "&Incremental Find", "Ctrl+F", doc);
    b.cmd("mnuEditFind", "&Find...", {}, doc);
    b.cmd("mnuEditFindNext", "Find next", "F3", doc);
    b.cmd("mnuEditReplace", "Replace...", "Ctrl+H", doc);
    b.separator();
    // The editor's context menu later shares this submenu (mnuDocBookmark), so the six bookmark
    // actions exist only once.
    b.submenu("mnuEditBookmark", "Bookmarks");
    b.cmd("mnuEditBookmarkToggle", "Toggle", "Ctrl+F2", doc);
    b.cmd("mnuEditBookmarkClear", "Clear all", "Shift+Del", doc);
    b.cmd("mnuEditBookmarkFirst", "First", "Ctrl+Shift+F2", doc);
    b.cmd("mnuEditBookmarkPrev", "Previous", "Shift+F2", doc);
    b.cmd("mnuEditBookmarkNext", "Next", "F2", doc);
    b.cmd("mnuEditBookmarkLast", "Last", "Shift+F3", doc);
}

void markupMenus(Builder &b)
{
    b.menu("mnuFormat", "F&ormat");
    // The catalogue's Format items are placed first, and the hand-written commands for the element
    // around the caret follow after a separator.
    b.markup(QStringLiteral("Format"));
    // The element around the caret (TagWiring).
    b.separator();
    b.cmd("mnuFormatMatchTag", "Go to &Matching Tag", "Ctrl+Shift+M", doc);
    b.cmd("mnuFormatSelElement", "Select &Element", "Ctrl+Shift+A", doc);
    b.cmd("mnuFormatSelContents", "Select Element &Contents", "Ctrl+Shift+I", doc);
    b.cmd("mnuFormatRemoveTag", "Remove &Tag", "Ctrl+Shift+K", doc);
    b.cmd("mnuFormatWrapTag", "&Wrap with Tag...", "Ctrl+Shift+W", doc);
    // menu() clears the parent and makes Insert the place, so nothing from Format needs restoring
    // here.
    b.menu("mnuInsert", "&Insert");
    b.markup(QStringLiteral("Insert"));
    b.separator();
    // This command also gets a button on the tbTab bar. Button rows only name a command, so the
    // command row itself exists once.
    b.cmd("tbTabWizard", "&Table Wizard...", "Ctrl+Shift+T", doc);
}

void macroAndProjectMenus(Builder &b)
{
    b.menu("mnuMacro", "&Macros");
    // These are run-time names, so the RuntimeCommandName overload of cmd() is used. Names count
    // from 0 and captions from 1: i=0 gives mnuMacroPlay0 "Play Macro 1", and i=9 gives
    // mnuMacroPlay9 "Play Macro 10".
    for (int i = 0; i < 10; ++i)
        b.cmd(QStringLiteral("mnuMacroPlay%1").arg(i), QStringLiteral("Play Macro %1").arg(i + 1),
              {}, doc);
    b.separator();
    b.cmd("mnuMacroRecord", "Record Macro", {}, doc);

    b.menu("mnuProject", "&Project");
    b.cmd("mnuProjectNew", "&New Project...");
    b.cmd("mnuProjectOpen", "Open...");
    b.cmd("mnuProjectIndex", "Load Indexfile", {}, "projectIndex");
    b.cmd("mnuProjectClose", "Close", {}, "projectMembers");
    b.separator();
    b.cmd("mnuProjectSave", "Save", {}, "projectMembers");
    b.cmd("mnuProjectSaveAs", "Save as...", {}, "projectMembers");
    b.separator();
    b.cmd("mnuProjectAddFile", "Add File...");
    b.cmd("mnuProjectAddFolder", "Add &Folder...");
    b.separator();
    b.cmd("mnuProjectOptions", "Project &Options...");
}

void viewMenu(Builder &b)
{
    b.menu("mnuView", "&View");
    b.submenu("mnuViewToolbars", "Toolbars");
    b.check("mnuViewTbMain", "Main");
    b.separator();
    // Each pair is the name suffix and the caption. For example {"Text", "&Text"} becomes the
    // checkable row mnuViewTbText with caption "&Text".
    const char *const bars[][2] = {{"Default", "Default"}, {"Text", "&Text"},
                                   {"Table", "Table"},     {"List", "List"},
                                   {"Form", "Form"},       {"Color", "Color"},
                                   {"Browser", "&Browser"}, {"HTML5", "HTML&5"}};
    for (const auto &bar : bars)
        b.check(QStringLiteral("mnuViewTb") + QLatin1String(bar[0]), QLatin1String(bar[1]));
    // After the Toolbars submenu, the place goes back to View so that Explorer and the items after
    // it land in View.
    b.place = "mnuView";
    b.check("mnuViewExplorer", "Explorer");
    b.separator();
    b.check("mnuViewOutput", "&Output Window");
    b.cmd("mnuViewOutputDel", "Clear Output", {}, "outputText");
    b.separator();
    b.check("mnuViewWinBar", "Windowbar");
    b.check("mnuViewStatBar", "Statusbar");
    b.check("mnuViewClipboard", "Clipboard");
    b.separator();
    b.submenu("mnuViewResizeHead", "Resize Documentwindow");
    // The loop gives the i-th size the name mnuViewResize<i> and the key F<4+i>. So i=0 gives
    // 640x480 on F4 and i=3 gives 1152x864 on F7. i=4 (1600x1200 is i=5 on F9) gets no key.
    // check() takes no key, so the key is set on the returned row.
    const char *const sizes[] = {"640x480", "800x600", "1024x768", "1152x864", "1280x1024",
                                 "1600x1200"};
    // F4 to F9, except F8: that key goes to the next problem of the page check.
    for (int i = 0; i < 6; ++i)
        b.check(QStringLiteral("mnuViewResize%1").arg(i), QLatin1String(sizes[i]), doc).key =
            i == 4 ? QString() : QStringLiteral("F%1").arg(4 + i);
    b.place = "mnuView";
    b.check("mnuViewWhitespace", "Show Whitespace", doc);
    b.submenu("mnuViewColorSchHead", "Color Scheme");
    // The number of scheme items follows this list. They are named by index, from mnuViewColorSch0
    // upward, and an empty list leaves the submenu with no items.
    const QStringList schemes = mCodeMax::colorSchemeCaptions();
    for (int i = 0; i < schemes.size(); ++i)
        b.check(QStringLiteral("mnuViewColorSch%1").arg(i), schemes.at(i), doc);
    b.place = "mnuView";
    b.separator();
    b.cmd("mnuViewEditor", "Editor", "F11", doc);
    b.cmd("mnuViewPreview", "Preview", "F12", doc);
    // add() returns a reference to the last element of rows. Fields such as key must be set
    // through it before the next row is appended, because appending may move the list's elements.
    b.check("mnuViewLivePreview", "Live Preview", doc).key = QStringLiteral("Ctrl+F12");
    // In the loop below, each item's rule is ExternalBrowser1 plus i, so i=2 gives the value two
    // past ExternalBrowser1. This relies on the three browser rules being consecutive in
    // CommandRule.
    b.separator();
    // The external programs' items take their configured names when the menu opens.
    for (int i = 0; i < 3; ++i)
        b.cmd(QStringLiteral("mnuViewExt%1").arg(i), QStringLiteral("External Browser %1").arg(i + 1),
              {}, CommandRule(int(CommandRule::ExternalBrowser1) + i));
    b.cmd("mnuViewFTP", "FTP Program", {}, "ftpProgram");
    b.cmd("mnuViewGrafProg", "Graphicprogram", {}, "graphicsProgram");
    b.separator();
    // Program options need no document, while the editor options below need one.
    b.cmd("mnuViewOptions", "Program &Options...");
    b.cmd("mnuViewEditOptions", "&Editor Options...", {}, doc);
}

void otherMenus(Builder &b)
{
    b.menu("mnuExtras", "E&xtras");
    b.cmd("mnuToolsCheckLinks", "Check Links...", {}, doc);
    b.cmd("mnuToolsCheckProject", "Check Project...");
    // F8 and Shift+F8 belong to the page check, which is why the resize items leave F8 out.
    b.cmd("mnuExtrasNextProblem", "Next Problem", "F8", doc);
    b.cmd("mnuExtrasPrevProblem", "Previous Problem", "Shift+F8", doc);
    b.cmd("mnuExtrasSpelling", "Check Spelling...", "Shift+F7", doc);
    b.separator();
    // Its caption says whether it starts or stops the server.
    b.cmd("mnuExtrasTinyWeb", "TinyWeb");
    b.check("mnuExtrasServerAdd", "Use Serveraddress");
    b.separator();
    b.cmd("mnuExtrasFindInFiles", "Find in files...");
    b.cmd("mnuToolsFindFile", "Find File/Folder");
    b.cmd("mnuToolsDefApp", "Default Application", {}, "fileName");
    b.cmd("mnuToolsLaunch", "Run...");
    b.separator();
    b.cmd("mnuExtrasUpdate", "Look for Updates", {}, "updateAddress");

    b.menu("mnuTools", "&Tools");
    // The Tools menu holds only this named separator and Customize, and the configured tools are
    // inserted in front of the separator.
    b.separator(QStringLiteral("toolsEnd"));     // the configured tools go before it
    b.cmd("mnuToolsCustom", "Customize...");

    b.menu("mnuWindow", "&Window");
    b.cmd("mnuWindowNew", "New Window");
    b.separator();
    b.cmd("mnuWindowCascade", "Cascade", {}, doc);
    b.cmd("mnuWindowTileH", "Tile Horizontally", {}, doc);
    b.cmd("mnuWindowTileV", "Tile Vertically", {}, doc);
    b.cmd("mnuWindowArrange", "Arrange Icons", {}, doc);
    b.separator();
    b.cmd("mnuWindowMaxAll", "Maximize all", {}, doc);
    b.cmd("mnuWindowMinAll", "Minimize all", {}, doc);
    b.cmd("mnuWindowCloseAll", "Close all", {}, doc);
    b.cmd("mnuWindowNext", "&Next Window", "Ctrl+Tab", doc);
    b.cmd("mnuWindowPrevious", "&Previous Window", "Ctrl+Shift+Backtab", doc);
    b.separator(QStringLiteral("windowListStart"));   // the open windows go between these
    b.separator(QStringLiteral("windowListEnd"));
    b.cmd("mnuWindowWindows", "Windows...", {}, doc);

    // ConfigWiring::LoadHelpMenu inserts the help-file actions in front of helpFilesEnd. They
    // therefore sit between the plain separator and that named one.
    b.menu("mnuHelp", "&Help");
    b.cmd("mnuHelpContents", "Contents");
    b.separator();
    b.separator(QStringLiteral("helpFilesEnd"));   // the configured help files go before it
    b.cmd("mnuHelpCustomize", "Customize Help...");
    b.cmd("mnuHelpOnHelp", "Help on Help");
    b.separator();
    // Internet is a submenu of Help. The place is reset to mnuHelp afterwards, so the last
    // separator and About go back into Help.
    b.submenu("mnuHelpInternet", "Internet");
    b.cmd("mnuHelpHomepage", "Tovik's H&omepage");
    b.cmd("mnuHelpPMHomepage", "Pennimore Homepage");
    b.cmd("mnuHelpEmail", "Email to Tovik");
    b.place = "mnuHelp";
    b.separator();
    b.cmd("mnuHelpAbout", "&About...");
}

// popup() adds a Menu row with popup set and an empty place, then makes it the place. Each popup's
// rows follow it until the next menu or popup call.
void contextMenus(Builder &b)
{
    // The window bar's; "Show" is its default item.
    b.popup("mnuTW");
    // menuDefault is set through the returned reference, right after the row is added.
    b.cmd("mnuTWShow", "Show", {}, doc).menuDefault = true;
    b.cmd("mnuTWMin", "Minimize", {}, doc);
    b.cmd("mnuTWMax", "Maximize", {}, doc);
    b.separator();
    b.cmd("mnuTWSave", "Save", {}, doc);
    b.cmd("mnuTWSaveAs", "Save as...", {}, doc);
    b.separator();
    b.cmd("mnuTWClose", "Close", {}, doc);

    // The editor's.
    b.popup("mnuDoc");
    // The editor's popup repeats Edit's items under its own mnuDoc names, because each name can be
    // owned only once. The captions, shown keys and rules stay the same.
    b.shown("mnuDocUndo", "Undo", "Ctrl+Z", "undo");
    b.shown("mnuDocRedo", "Redo", "Shift+Ctrl+Z", "redo");
    b.separator();
    b.shown("mnuDocSelectAll", "Select all", "Ctrl+A", "text");
    b.separator();
    b.shown("mnuDocCut", "Cut", "Ctrl+X", "selection");
    b.shown("mnuDocCopy", "Copy", "Ctrl+C", "selection");
    b.shown("mnuDocPaste", "Paste", "Ctrl+V", "paste");
    b.shown("mnuDocDelete", "Delete", "Del", "selection");
    b.separator();
    b.cmd("mnuDocUCase", "Upper Case", {}, "selection");
    b.cmd("mnuDocLCase", "Lower Case", {}, "selection");
    b.separator();
    b.cmd("mnuDocInsertFile", "Insert File...", {}, doc);
    b.cmd("mnuDocSpecChar", "Special Character", {}, doc);
    // Ctrl+Click is only shown. The edit control handles it, and the "link" rule enables the item.
    b.shown("mnuDocFollowLink", "Follow Link", "Ctrl+Click", "link");
    b.separator();
    b.check("mnuDocWhitespace", "Show Whitespace", doc);
    // No builder method sets shares, so the row is added directly with "mnuDoc" as its explicit
    // place. The place is not changed, so the next separator still goes into mnuDoc. The submenu
    // has no rows of its own and shows mnuEditBookmark's actions.
    b.add(spec(Kind::Menu, "mnuDocBookmark", "mnuDoc", "Bookmarks")).shares = "mnuEditBookmark";
    b.separator();
    b.shown("mnuDocHelp", "Help", "F1", "help");

    // The drop-downs of the toolbars' buttons.
    b.popup("tbDocMenuDateTime");
    // markupItems is called for three ids in turn, so this one drop-down holds the date, year and
    // time items in that order.
    b.markupItems(QStringLiteral("tbDocDate"));
    b.markupItems(QStringLiteral("tbDocYear"));
    b.markupItems(QStringLiteral("tbDocTime"));
    // The div button on tbDefault names this popup as its dropDown.
    b.popup("tbDefaultDivMenu");
    b.markupItems(QStringLiteral("tbDefaultDiv"));
}

// Commands without a menu item: toolbar buttons, status panels and the markup catalogue's
// toolbar-only commands.
void otherCommands(Builder &b)
{
    // Without this, place would still be tbDefaultDivMenu from contextMenus, and these commands
    // would land in that drop-down. An empty place means no menu.
    b.place.clear();
    // This row is separate from mnuFilePrint and is used by the Print button on tbDoc. The caption
    // only mentions Ctrl+P, and no key is bound, because Ctrl+P belongs to mnuFilePrint.
    b.cmd("tbDocPrint", "Print (Ctrl+P)", {}, doc);
    b.cmd("tbTabInsert", "Table", {}, doc);
    b.cmd("tbTabInsertRow", "Insert Row", {}, doc);
    b.cmd("tbTabHeader", "Header", {}, doc);
    b.cmd("tbTabGridcolor", "Gridcolor", {}, doc);
    // Back and Forward have their own rules. Stop and Refresh share the "browser" rule.
    b.cmd("tbBrowserBack", "Back", {}, "browserBack");
    b.cmd("tbBrowserForward", "Forward", {}, "browserForward");
    b.cmd("tbBrowserStop", "Stop", {}, "browser");
    b.cmd("tbBrowserRefresh", "Refresh", {}, "browser");
    // The status panels "Pos", "R" and "Mod" run these when clicked.
    b.cmd("sbPos", "Pos", {}, doc);
    b.cmd("sbRead", "R", {}, doc);
    b.cmd("sbMod", "Mod", {}, doc);
    // "Enc" offers reopening and saving in another encoding, "EOL" converting line endings.
    b.cmd("sbEnc", "Enc", {}, doc);
    b.cmd("sbEOL", "EOL", {}, doc);
    // This must come after every markup() and markupItems() call, since it adds only the catalogue
    // commands not placed so far. Called earlier, it would also add commands that get a menu
    // later.
    b.markupRest();
}

void toolbars(Builder &b)
{
    b.place = "tbDoc";
    // Inside toolbars this lambda shadows the doc rule constant. Its key builds the widget name,
    // so "New" becomes tbDocNew. A dropDown of "" means no menu, "*" means filled when it opens,
    // and any other value names a menu row.
    auto doc = [&b](const char *key, CommandName command, const char *tip, const char *theme,
                    const char *glyph, const char *dropDown = "") {
        Spec &s = b.button(command, glyph, tip, theme);
        s.widget = QStringLiteral("tbDoc") + QLatin1String(key);
        s.dropDown = QLatin1String(dropDown);
    };
    // The New button drops down the File menu's New submenu, so both show the same actions.
    doc("New", "mnuFileNewBlank", "New (Ctrl+N)", "document-new", "new", "mnuFileNew");
    doc("Open", "mnuFileOpen", "Open (Ctrl+O)", "document-open", "open", "*");
    doc("Save", "mnuFileSave", "Save (Ctrl+S)", "document-save", "save", "*");
    doc("SaveAll", "mnuFileSaveAll", "Save all (Ctrl+J)", "", "save-all");
    doc("SaveAs", "mnuFileSaveAs", "Save as (Ctrl+U)", "document-save-as", "save-as", "*");
    b.separator();
    // An empty tip falls back to the markup catalogue's tip or to none.
    doc("Close", "mnuFileClose", "", "window-close", "close", "*");
    doc("CloseAll", "mnuFileCloseAll", "Close all", "", "close-all");
    b.separator();
    doc("Print", "tbDocPrint", "Print (Ctrl+P)", "document-print", "print");
    doc("Prop", "mnuFileProp", "Properties", "document-properties", "properties");
    b.separator();
    doc("Cut", "mnuEditCut", "Cut (Ctrl+X)", "edit-cut", "cut");
    doc("Copy", "mnuEditCopy", "Copy (Ctrl+C)", "edit-copy", "copy");
    doc("Paste", "mnuEditPaste", "Paste (Ctrl+V)", "edit-paste", "paste");
    doc("Find", "mnuEditFind", "Find...", "edit-find", "find");
    b.separator();
    doc("Undo", "mnuEditUndo", "Undo (Ctrl+Z)", "edit-undo", "undo");
    doc("Redo", "mnuEditRedo", "Redo", "edit-redo", "redo");
    b.separator();
    // Its drop-down is the tbDocMenuDateTime popup built in contextMenus.
    doc("DateTime", "tbDocDateTime", "", "", "date-time", "tbDocMenuDateTime");
    doc("InsertFile", "mnuInsertFilename", "", "", "insert-filename");
    b.separator();
    doc("LivePreview", "mnuViewLivePreview", "Live Preview (Ctrl+F12)", "", "live-preview");

    // Tips of the markup buttons come from the catalogue.
    b.place = "tbDefault";
    b.button("mnuFormatBody", "body");
    b.button("mnuInsertExtLink", "link-external");
    b.button("mnuInsertLocalLink", "link-local");
    b.button("mnuInsertEmail", "email");
    b.button("mnuInsertTarget", "target");
    b.button("mnuInsertGotoTargert", "goto-target");
    b.button("mnuInsertPicture", "picture");
    b.button("mnuInsertHorRule", "rule");
    b.button("mnuInsertComment", "comment");
    b.button("mnuInsertSpecChar", "special-char");
    b.button("tbDefaultSpace", "nbsp");
    // The drop-down name is set through the returned reference before any further row is added.
    b.button("tbDefaultDiv", "div").dropDown = QStringLiteral("tbDefaultDivMenu");
    b.button("mnuFormatBR", "line-break");

    b.place = "tbText";
    struct Button {
        CommandName command;
        const char *glyph;
    };
    // Every button in a group gets only a command and a glyph, with no tip and no theme.
    const auto buttons = [&b](std::initializer_list<Button> group) {
        for (const Button &t : group)
            b.button(t.command, QLatin1String(t.glyph));
    };
    buttons({{"mnuFormatBold", "bold"}, {"mnuFormatItalic", "italic"},
             {"mnuFormatUnderline", "underline"}, {"mnuFormatStrike", "strike"}});
    b.separator();
    buttons({{"mnuFormatLeft", "align-left"}, {"mnuFormatCenter", "align-center"},
             {"mnuFormatRight", "align-right"}, {"mnuFormatBlock", "justify"},
             {"mnuFormateinr", "indent"}});
    b.separator();
    buttons({{"mnuFormatHigh", "superscript"}, {"mnuFormatTief", "subscript"},
             {"mnuFormatP", "paragraph"}, {"mnuFormatPre", "pre"}});
    b.separator();
    buttons({{"mnuFormatH0", "h1"}, {"mnuFormatH1", "h2"}, {"mnuFormatH2", "h3"},
             {"mnuFormatH3", "h4"}, {"mnuFormatH4", "h5"}, {"mnuFormatH5", "h6"}});
    b.separator();
    buttons({{"tbTextBig", "big"}, {"tbTextSmall", "small"}, {"mnuFormatFontOther", "font"},
             {"mnuFormatFontColor", "font-colour"}});

    // These buttons name the Command rows from otherCommands, plus tbTabWizard from the Insert
    // menu. Here the tips are given explicitly.
    b.place = "tbTab";
    b.button("tbTabInsert", "table", "Table");
    b.button("tbTabInsertRow", "table-row", "Insert Row");
    b.button("tbTabHeader", "table-header", "Header");
    b.button("tbTabGridcolor", "grid-colour", "Gridcolor");
    b.button("tbTabWizard", "table-wizard", "Tablewizard");

    b.place = "tbList";
    // Empty entries become separators, while the index still numbers the names. So i=0 is
    // mnuInsertList0 with "list-item", i=2 is mnuInsertList2 with "list-bullet", and
    // mnuInsertList1 and mnuInsertList8 get no button.
    const char *const list[] = {"list-item", "", "list-bullet", "list-decimal",
                                "list-upper-alpha", "list-lower-alpha", "list-upper-roman",
                                "list-lower-roman", "", "list-definition"};
    for (int i = 0; i < 10; ++i) {
        if (*list[i])
            b.button(QStringLiteral("mnuInsertList%1").arg(i), QLatin1String(list[i]));
        else
            b.separator();
    }

    b.place = "tbForm";
    // Each pair is the name suffix and the glyph. For example {"Submit", "form-submit"} gives a
    // button for tbFormSubmit drawn with form-submit.
    const char *const form[][2] = {
        {"Submit", "form-submit"}, {"Reset", "form-reset"}, {"Button", "form-button"},
        {"Textbox", "form-text"}, {"Passbox", "form-password"}, {"Browse", "form-browse"},
        {"Editor", "form-textarea"}, {"Option", "form-radio"}, {"Check", "form-check"},
        {"List", "form-select"}};
    for (const auto &f : form)
        b.button(QStringLiteral("tbForm") + QLatin1String(f[0]), QLatin1String(f[1]));

    // Every HTML5 command of the catalogue, with the catalogue's separators.
    b.place = "tbHTML5";
    // The bar mirrors the catalogue's Insert/HTML5 items and separators in order. Each glyph is
    // "h5-" plus the item's key in lower case, so a key "Abc" gives "h5-abc".
    for (const MarkupCommands::Command *c : MarkupCommands::MenuItems("Insert/HTML5")) {
        if (c->kind == MarkupCommands::Kind::Separator)
            b.separator();
        else
            b.button(MarkupCommands::ActionName(*c), "h5-" + c->key.toLower());
    }

    b.place = "tbBrowser";
    b.button("tbBrowserBack", "back", "Back", "go-previous");
    b.button("tbBrowserForward", "forward", "Forward", "go-next");
    b.button("tbBrowserStop", "stop", "Stop", "process-stop");
    b.button("tbBrowserRefresh", "refresh", "Refresh", "view-refresh");
}

} // namespace

// The call order is the row order: menus in menu-bar order, then popups, then commands without a
// menu, then buttons. otherCommands must follow the markup menus and popups for markupRest to
// leave out the placed commands.
QList<Spec> buildRows()
{
    Builder b;
    fileMenu(b);
    editMenu(b);
    markupMenus(b);
    macroAndProjectMenus(b);
    viewMenu(b);
    otherMenus(b);
    contextMenus(b);
    otherCommands(b);
    toolbars(b);
    return b.rows;
}

} // namespace CommandTable
