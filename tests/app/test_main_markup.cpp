// SPDX-License-Identifier: GPL-3.0-or-later
// The markup commands through the main window's actions into a real editor.
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/frmMain.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "markup/MarkupCommands.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainMarkup : public MainWindowTest {
protected:
    void start(bool tagLcase)
    {
        mINI::WriteINI(ini(), "Editor", "TagLCase", tagLcase ? "1" : "0");
        MainWindowTest::start();
        m_doc = m_main->fileCommands()->LoadNewDoc(QString(), false, true);
        ASSERT_NE(m_doc, nullptr);
    }
    // Puts text in the editor, selects [from, to) on line `line` and runs the action.
    EditControl *run(const QString &action, const QString &text, int line, int from, int to)
    {
        EditControl *edit = m_doc->htmText();
        QSignalSpy selChange(edit, &EditControl::SelChange);
        edit->setText(text);
        edit->SetSel({line, from, line, to});
        // The window learns the caret line's indentation from the control's selection event,
        // which arrives with the next screen update, as it does when a user selects.
        if (selChange.isEmpty()) {
            EXPECT_TRUE(selChange.wait(5000));
        }
        QAction *a = m_main->commands().action(action);
        EXPECT_NE(a, nullptr) << action.toStdString();
        if (!a) return edit;
        EXPECT_TRUE(a->isEnabled()) << action.toStdString();
        a->trigger();
        return edit;
    }

    frmDocument *m_doc = nullptr;
};

// The catalogue's fixed-text commands put exactly their own texts around (or in place of) the
// selection, through their own actions.
TEST_F(MainMarkup, EveryFixedCommandInsertsItsOwnTexts)
{
    start(false);
    // One of each kind and family: a plain pair, the numbered families (headers, text
    // styles, sizes, faces), an attribute pair, a pair around an attribute value, and the
    // single tags that replace the selection.
    const struct {
        const char *action;
        const char *middle;   // what stands for "word" afterwards
    } rows[] = {
        {"mnuFormatBold", "<B>word</B>"},
        {"mnuFormatNOBR", "<NOBR>word</NOBR>"},
        {"tbTextBig", "<BIG>word</BIG>"},
        {"mnuFormatH0", "<H1>word</H1>"},
        {"mnuFormatH5", "<H6>word</H6>"},
        {"mnuFormatTextart0", "<ADDRESS>word</ADDRESS>"},
        {"mnuFormatTextart15", "<CITE>word</CITE>"},
        {"mnuFormatFontSize0", "<FONT size=\"+4\">word</FONT>"},
        {"mnuFormatFontName1", "<FONT face=\"arial, tahoma\">word</FONT>"},
        {"mnuFormatCenter", "<DIV align=\"center\">word</DIV>"},
        {"mnuFormatBlock", "<P align=\"justify\">word</P>"},
        {"mnuInsertEmail", "<A href=\"mailto:word\"></A>"},
        {"mnuInsertComment", "<!-- word -->"},
        {"mnuFormatBaseFontSize", "<BASEFONT size=\"3\">"},
        {"mnuInsertHorRule", "<HR>"},
    };
    for (const auto &r : rows) {
        EditControl *edit = run(QString::fromLatin1(r.action), QStringLiteral("say word now"),
                                0, 4, 8);
        EXPECT_EQ(edit->Text(), QStringLiteral("say %1 now").arg(QString::fromUtf8(r.middle)))
            << r.action;
        EXPECT_TRUE(m_doc->Save()) << r.action;
    }
}

struct Row {
    const char *name;
    const char *action;
    bool tagLcase;
    const char *text;      // the document
    int line, from, to;    // the selection
    const char *expected;  // the document afterwards
    const char *selected;  // the selection afterwards
};

class MainMarkupRows : public MainMarkup, public ::testing::WithParamInterface<Row> {};

TEST_P(MainMarkupRows, InsertsTextAndSelection)
{
    const Row &r = GetParam();
    start(r.tagLcase);
    EditControl *edit = run(QString::fromLatin1(r.action), QString::fromUtf8(r.text), r.line,
                            r.from, r.to);
    EXPECT_EQ(edit->Text(), QString::fromUtf8(r.expected));
    EXPECT_EQ(edit->SelText(), QString::fromUtf8(r.selected));
    EXPECT_TRUE(m_doc->Save());
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, MainMarkupRows,
    ::testing::Values(
        Row{"BoldUpper", "mnuFormatBold", false, "say word now", 0, 4, 8,
            "say <B>word</B> now", "word"},
        Row{"BoldLower", "mnuFormatBold", true, "say word now", 0, 4, 8,
            "say <b>word</b> now", "word"},
        Row{"ItalicEmptySelectionKeepsCaretInside", "mnuFormatItalic", false, "ab", 0, 1, 1,
            "a<I></I>b", ""},
        Row{"UnicodeSelection", "mnuFormatUnderline", false, "x äöü€ y", 0, 2, 6,
            "x <U>äöü€</U> y", "äöü€"},
        Row{"ListIndentedLikeTheCaretLine", "mnuInsertList2", false, "  item", 0, 2, 6,
            "  <UL>\r\n  item\r\n  </UL>", "item"},
        Row{"OnSecondLine", "mnuFormatBold", true, "one\r\ntwo three", 1, 4, 9,
            "one\r\ntwo <b>three</b>", "three"}),
    [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
