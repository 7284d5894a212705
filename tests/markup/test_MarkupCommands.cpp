// SPDX-License-Identifier: GPL-3.0-or-later
// Each command through the insertion rules: (command, selection, tag case, indentation) ->
// inserted text and new selection; then the catalogue's look-ups and menu enabling.
#include "PrintQString.h"
#include "markup/InsertEngine.h"
#include "markup/MarkupCommands.h"

#include "base/mINI.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace MarkupCommands;
using InsertEngine::SelRange;

namespace {

// One case of the table: the catalogue's action name, the selected text and its range, the
// tag-case flag, the indentation, the text and range expected back, and an optional setup. The
// rows read a SelRange as start line, start column, end line, end column. In "bold, tag case" the
// word range {0,5,0,9} becomes {0,8,0,12}: 5 plus the 3 characters of "<b>" gives 8, then 8 plus
// the 4 of "word" gives 12.
struct Row {
    const char *name;
    const char *action;
    QString selText;
    SelRange sel;
    bool lcase;
    int indent;
    QString expected;
    SelRange expectedSel;
    // Runs on the row's Context after the loop has filled it and before the texts are made; an
    // empty function is skipped. A setup that writes the ini file changes it for every later row
    // as well.
    std::function<void(Context &)> setup = {};
};

// What the main window's applier does with a command: texts, then the insertion rules.
InsertEngine::Insertion run(const Command &cmd, const Context &ctx, const Row &r)
{
    // TextsFor turns the command and the Context into the open and close texts. When wrap is set,
    // the pair insertion puts the selected text between them; otherwise the single insertion goes
    // at the selection. EXPECT rather than ASSERT lets a row still report its text and range when
    // insert is false.
    const Texts t = TextsFor(cmd, ctx);
    EXPECT_TRUE(t.insert) << r.name;
    return t.wrap ? InsertEngine::Einfuegen(t.open, t.close, r.selText, r.sel, r.indent, r.lcase)
                  : InsertEngine::EinfuegenOne(t.open, r.sel, r.indent, r.lcase);
}

} // namespace

TEST(MarkupCommands, InsertedTextAndSelectionPerCommand)
{
    // One ini file in a temporary folder serves every row; Name and Homepage feed the own-homepage
    // row, and TimeFormat feeds the date-and-time row.
    QTemporaryDir dir;
    const QString ini = dir.filePath("pmop.ini");
    mINI::WriteINI(ini, "Pers", "Name", "Me");
    mINI::WriteINI(ini, "Pers", "Homepage", "http://me.example/");
    mINI::WriteINI(ini, "Allg", "TimeFormat", "hh:nn");
    // The folder the file-name row's chosen file lies in, beneath the folder of that row's
    // document.
    QDir(dir.path()).mkpath("site/img");

    const QString q = "\"";
    const SelRange caret{0, 5, 0, 5};
    const SelRange word{0, 5, 0, 9};
    // Builds a setup that writes Editor/NewLine when its row runs. The value is never reset, so
    // after the "NewLine 0" row every later row sees 0.
    auto newLine = [&](const char *v) {
        return [&ini, v](Context &) { mINI::WriteINI(ini, "Editor", "NewLine", v); };
    };
    // The font face row's opening tag is 43 characters long, so the caret at column 5 moves to 48,
    // and the one-letter text ends at 49 whatever width the given range had. In "line break,
    // NewLine 1, indented" the break moves the caret to the next line, 6, and the indentation of 2
    // sets its column. In "own homepage, no selection" the Name value becomes the link text, and
    // the caret stops before "</A>", at 5 plus the 31 characters ahead of it.
    const Row rows[] = {
        {"bold, no selection", "mnuFormatBold", "", caret, false, 0, "<B></B>", {0, 8, 0, 8}},
        {"bold, tag case", "mnuFormatBold", "word", word, true, 0, "<b>word</b>",
         {0, 8, 0, 12}},
        {"third header", "mnuFormatH2", "", caret, false, 0, "<H3></H3>", {0, 9, 0, 9}},
        {"font size -2", "mnuFormatFontSize5", "word", word, false, 0,
         "<FONT size=" + q + "-2" + q + ">word</FONT>", {0, 21, 0, 25}},
        {"font face item", "mnuFormatFontName4", "w", word, true, 0,
         "<font face=" + q + "times new roman, times, serif" + q + ">w</font>",
         {0, 48, 0, 49}},
        {"base font size", "mnuFormatBaseFontSize", "", caret, false, 0,
         "<BASEFONT size=" + q + "3" + q + ">", {0, 24, 0, 24}},
        {"textstyle blockquote", "mnuFormatTextart2", "x", word, false, 0,
         "<BLOCKQUOTE>x</BLOCKQUOTE>", {0, 17, 0, 18}},
        {"event, tag case leaves it", "mnuInsertEvent2", "go()", word, true, 0,
         "onClick=" + q + "go()" + q, {0, 14, 0, 18}},
        {"bullet list indented", "mnuInsertList2", "item", {3, 4, 3, 8}, false, 4,
         "<UL>\r\n    item\r\n    </UL>", {4, 4, 4, 8}},
        {"numeric list, tag case", "mnuInsertList3", "", caret, true, 0,
         "<ol start=" + q + "1" + q + " type=" + q + "1" + q + ">\r\n\r\n</ol>", {1, 5, 1, 5}},
        {"roman list", "mnuInsertList6", "", caret, false, 0,
         "<OL start=" + q + "1" + q + " type=" + q + "I" + q + ">\r\n\r\n</OL>", {1, 5, 1, 5}},
        {"definition list, indented, tag case", "mnuInsertList9", "", caret, true, 2,
         "<dl>\r\n  <DT><dd>\r\n  </dl>", {1, 5, 1, 5}},
        {"list item", "mnuInsertList0", "x", word, false, 0, "<LI>x</LI>", {0, 9, 0, 10}},
        {"line break, NewLine 1, indented", "mnuFormatBR", "", {5, 2, 5, 2}, false, 2,
         "<BR>\r\n  ", {6, 2, 6, 2}, newLine("1")},
        {"line break, NewLine 0", "mnuFormatBR", "", caret, false, 2, "<BR>", {0, 9, 0, 9},
         newLine("0")},
        {"no line break", "mnuFormatNOBR", "a b", word, false, 0, "<NOBR>a b</NOBR>",
         {0, 11, 0, 14}},
        {"own e-mail with selection", "mnuInsertOwnEmail", "write", word, false, 0,
         "<A href=" + q + "mailto:" + q + ">write</A>", {0, 23, 0, 28},
         [](Context &c) { c.selectionEmpty = false; }},
        {"own homepage, no selection", "mnuInsertOwnHP", "", caret, false, 0,
         "<A href=" + q + "http://me.example/" + q + ">Me</A>", {0, 36, 0, 36}},
        {"e-mail link", "mnuInsertEmail", "a@b.c", word, false, 0,
         "<A href=" + q + "mailto:a@b.c" + q + "></A>", {0, 21, 0, 26}},
        {"goto target", "mnuInsertGotoTargert", "top", word, false, 0,
         "<A href=" + q + "#top" + q + "></A>", {0, 15, 0, 18}},
        {"comment", "mnuInsertComment", "x", word, false, 0, "<!-- x -->", {0, 10, 0, 11}},
        {"rule over several lines", "mnuInsertHorRule", "a\r\nb", {1, 2, 3, 1}, true, 0, "<hr>",
         {1, 6, 1, 6}},
        {"space", "tbDefaultSpace", "", caret, true, 0, "&nbsp;", {0, 11, 0, 11}},
        {"empty tag pair", "tbDefaultDiv", "P", word, false, 0, "<>P</>", {0, 7, 0, 8}},
        {"div item 1 makes the value", "tbDefaultDiv0", "w", word, false, 0,
         "<DIV class=" + q + "w" + q + "></DIV>", {0, 17, 0, 18}},
        {"div item 2, no selection", "tbDefaultDiv1", "", caret, false, 0,
         "<DIV id=" + q + q + "></DIV>", {0, 14, 0, 14}},
        {"div item 3 goes between tags", "tbDefaultDiv2", "w", word, false, 0,
         "<DIV id=" + q + q + " class=" + q + q + ">w</DIV>", {0, 25, 0, 26}},
        {"div item 6", "tbDefaultDiv5", "w", word, false, 0,
         "<DIV align=" + q + "right" + q + ">w</DIV>", {0, 24, 0, 25}},
        {"submit button", "tbFormSubmit", "ok", word, false, 0,
         "<INPUT type=" + q + "submit" + q + " name=" + q + "ok" + q + " value=" + q + q + ">",
         {0, 32, 0, 34}},
        {"password box", "tbFormPassbox", "pw", word, true, 0,
         "<input type=" + q + "password" + q + " name=" + q + "pw" + q + " value=" + q + q
             + " size=" + q + q + " maxlength=" + q + q + ">",
         {0, 34, 0, 36}},
        {"reset button", "tbFormReset", "", caret, false, 0,
         "<INPUT type=" + q + "reset" + q + ">", {0, 25, 0, 25}},
        {"font dialog", "mnuFormatFontOther", "w", word, false, 0,
         "<FONT face=" + q + "times new roman" + q + ">w</FONT>", {0, 34, 0, 35},
         [](Context &c) { c.fontName = "Times New Roman"; }},
        {"colour dialog, pure red", "mnuFormatFontColor", "w", word, false, 0,
         "<FONT color=" + q + "#FF0000" + q + ">w</FONT>", {0, 27, 0, 28},
         [](Context &c) { c.color = 255; }},
        {"picker pair, tag case", "tbDefaultPasteTag", "x", word, true, 0,
         "<a hREF=" + q + "u" + q + ">x</a>", {0, 17, 0, 18},
         [](Context &c) { c.pickerText = "<A HREF=\"u\">    </A>"; }},
        {"picker single", "tbDefaultPasteBrace", "x", word, false, 0, "&nbsp;", {0, 11, 0, 11},
         [](Context &c) { c.pickerText = "&nbsp;"; }},
        {"date and time", "tbDocDateTime", "", caret, false, 0, "05.03.24 07:08", {0, 19, 0, 19}},
        {"year", "tbDocYear", "", caret, false, 0, "2024", {0, 9, 0, 9}},
        {"file name, lower-cased", "mnuInsertFilename", "", caret, false, 0, "img/pic.png",
         {0, 16, 0, 16}, [&](Context &c) {
             // LCFiles 1 asks for the chosen path in lower case. With the document in site and the
             // file in site/img, the expected text is the path relative to the document's folder,
             // so img/Pic.PNG turns into img/pic.png.
             mINI::WriteINI(ini, "Allg", "LCFiles", "1");
             c.docFilename = dir.filePath("site/index.htm");
             c.chosenFile = dir.filePath("site/img/Pic.PNG");
         }},
    };
    // Each row gets a new Context, so only the ini file carries anything from one row to the next.
    for (const Row &r : rows) {
        const Command *cmd = FindAction(r.action);
        ASSERT_NE(cmd, nullptr) << r.name;
        Context ctx;
        ctx.iniFile = ini;
        // A row with selected text counts as having a selection; a row that needs otherwise sets
        // it in its setup.
        ctx.selectionEmpty = r.selText.isEmpty();
        // A fixed moment keeps the date-and-time and year rows stable; their texts follow from it
        // and from the TimeFormat value.
        ctx.now = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
        if (r.setup)
            r.setup(ctx);
        const InsertEngine::Insertion ins = run(*cmd, ctx, r);
        EXPECT_EQ(ins.text, r.expected) << r.name;
        EXPECT_EQ(ins.select, r.expectedSel) << r.name;
    }
}

// Ini values are written into a double-quoted href, so each double quote in them becomes &quot;,
// while the angle brackets of the e-mail value stay as they are.
TEST(MarkupCommands, OwnAddressesKeepQuotesInsideTheAttribute)
{
    QTemporaryDir dir;
    Context ctx;
    ctx.iniFile = dir.filePath("pmop.ini");
    ctx.selectionEmpty = false;
    mINI::WriteINI(ctx.iniFile, "Pers", "Homepage", "http://me.example/?q=\"x\"");
    mINI::WriteINI(ctx.iniFile, "Pers", "Email", "\"Me\" <me@example.org>");
    EXPECT_EQ(TextsFor(*FindAction("mnuInsertOwnHP"), ctx).open,
              "<A href=\"http://me.example/?q=&quot;x&quot;\">");
    EXPECT_EQ(TextsFor(*FindAction("mnuInsertOwnEmail"), ctx).open,
              "<A href=\"mailto:&quot;Me&quot; <me@example.org>\">");
}

// With a default Context each of these commands reports insert false; the table above fills
// fontName, color, chosenFile or pickerText in a setup to get text from such commands.
TEST(MarkupCommands, CancelledDialogsAndWindowCommandsInsertNothing)
{
    Context ctx;
    for (const char *action : {"mnuFormatFontOther", "mnuFormatBaseFont", "mnuFormatFontColor",
                               "mnuInsertFilename", "mnuInsertScriptHead", "mnuInsertPicture",
                               "mnuFormatExtSA", "tbDefaultPasteTag"}) {
        const Command *cmd = FindAction(action);
        ASSERT_NE(cmd, nullptr) << action;
        EXPECT_FALSE(TextsFor(*cmd, ctx).insert) << action;
    }
}

// Walks every catalogue entry except separators, which are not checked for a name or tags.
TEST(MarkupCommands, CatalogueIsConsistent)
{
    QSet<QString> names;
    const QRegularExpression tag("</?([A-Za-z0-9]+)");
    for (const Command &c : All()) {
        if (c.kind == Kind::Separator)
            continue;
        const QString name = ActionName(c);
        // Each action name may occur once in the catalogue.
        EXPECT_FALSE(names.contains(name)) << qPrintable(name);
        names.insert(name);
        // Tag names upper case, so the tag-case setting is what lowers them; the HTML5 group
        // writes its elements in lower case, as HTML5 pages do, whatever the setting.
        const bool html5 = c.menu == QLatin1String("Insert/HTML5");
        // The pattern takes only the name right after "<" or "</", so attribute names and values
        // are not checked: in a FONT tag with a size attribute, only FONT is compared.
        for (const QString &text : {c.open, c.close}) {
            auto it = tag.globalMatch(text);
            while (it.hasNext()) {
                const QString t = it.next().captured(1);
                EXPECT_EQ(t, html5 ? t.toLower() : t.toUpper()) << qPrintable(name);
            }
        }
    }
    // Look-ups by action name and by toolbar key lead to the same entries; the Text bar's key
    // Intalic names the entry found as mnuFormatItalic.
    const Command *bold = FindAction("mnuFormatBold");
    EXPECT_EQ(bold->shortcut, "Ctrl+B");
    EXPECT_EQ(FindByKey(Bar::Text, "Intalic"), FindAction("mnuFormatItalic"));
    EXPECT_EQ(FindByKey(Bar::Default, "Br"), FindAction("mnuFormatBR"));
    EXPECT_EQ(FindAction("mnuInsertList0")->shortcut, "Ctrl+Shift+L");
}

TEST(MarkupCommands, DivItems)
{
    // DivItems holds the six texts that the tbDefaultDiv rows above name as items 1 to 6.
    EXPECT_EQ(DivItems().size(), 6);
    EXPECT_FALSE(SplitDivItem(0).insert);
    EXPECT_FALSE(SplitDivItem(7).insert);
}

TEST(MarkupCommands, DateAndTimePatterns)
{
    // mm is the month and nn the minutes, so this moment prints 12 for mm and 04 for nn. The
    // letters match in either case, and any other character, such as the comma and the x, is
    // copied.
    const QDateTime t(QDate(2009, 12, 1), QTime(23, 4, 5));
    EXPECT_EQ(FormatDateTime(t, "dd.mm.yy"), "01.12.09");
    EXPECT_EQ(FormatDateTime(t, "yyyy-mm-dd hh:nn:ss"), "2009-12-01 23:04:05");
    EXPECT_EQ(FormatDateTime(t, "DD/MM/YYYY, x"), "01/12/2009, x");
}

TEST(MarkupCommands, ScriptFileAndItsErrorMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.js");
    // A missing file gives ok false and the message shown to the user, made of an error number and
    // a description.
    const ScriptFile missing = ReadScriptFile(path);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "Can't insert this script.\r\n    Errornumber: 53\r\n"
                               "    Errordescription: File not found");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<SCRIPT>\r\nx();\r\n</SCRIPT>");
    f.close();
    // Once the file exists its text is read as it stands; the command below inserts it unchanged,
    // line breaks included.
    const ScriptFile ok = ReadScriptFile(path);
    EXPECT_TRUE(ok.ok);
    Context ctx;
    ctx.scriptText = ok.text;
    const Texts t = TextsFor(*FindAction("mnuInsertScriptHead"), ctx);
    EXPECT_EQ(t.open, "<SCRIPT>\r\nx();\r\n</SCRIPT>");
    // A script is one single insertion, with nothing wrapped round a selection.
    EXPECT_FALSE(t.wrap);
}
