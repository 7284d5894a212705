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
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainMarkup : public ::testing::Test {
protected:
    void start(bool tagLcase)
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<AppPaths>(m_dir.path(), QStringLiteral("tester"));
        mINI::WriteINI(m_paths->iniFile(), "Editor", "TagLCase", tagLcase ? "1" : "0");
        m_main = std::make_unique<frmMain>(*m_paths);
        m_main->MDIForm_Load({});
        m_doc = m_main->fileCommands()->LoadNewDoc(QString(), false, true);
        ASSERT_NE(m_doc, nullptr);
    }
    void TearDown() override
    {
        if (!m_main) return;
        for (frmDocument *d : m_main->fileCommands()->documents())
            d->setSave(false);
        m_main->close();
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

    QTemporaryDir m_dir;
    ScriptedPrompter m_prompter;
    std::unique_ptr<AppPaths> m_paths;
    std::unique_ptr<frmMain> m_main;
    frmDocument *m_doc = nullptr;
};

// Every fixed-text command of the catalogue puts exactly its own texts around (or in place
// of) the selection, through its own action.
TEST_F(MainMarkup, EveryFixedCommandInsertsItsOwnTexts)
{
    start(false);
    int checked = 0;
    for (const MarkupCommands::Command &c : MarkupCommands::All()) {
        const bool wrap = c.kind == MarkupCommands::Kind::Wrap;
        if ((!wrap && c.kind != MarkupCommands::Kind::Single) || c.open.isEmpty()) continue;
        const QString name = MarkupCommands::ActionName(c);
        EditControl *edit = run(name, QStringLiteral("say word now"), 0, 4, 8);
        const QString middle = wrap ? c.open + QStringLiteral("word") + c.close : c.open;
        EXPECT_EQ(edit->Text(), QStringLiteral("say ") + middle + QStringLiteral(" now"))
            << name.toStdString();
        EXPECT_TRUE(m_doc->Save()) << name.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 40);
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
