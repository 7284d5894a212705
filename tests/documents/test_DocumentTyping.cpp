// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in a real document window: the tag list, entities, find keys, and what hides the list.
#include "TestDocumentHost.h"

#include "editing/FindReplace.h"
#include "editing/IntelliSense.h"
#include "editing/frmFind.h"
#include "editing/frmIntelli.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>

namespace {

// Each test gets its own prompter and document host. Members are built in declaration order and
// destroyed in reverse, so the host is torn down while the prompter still exists.
class DocumentTyping : public ::testing::Test {
public:
    void SetUp() override
    {
        // The config folder must exist before writeAll can create tags.txt in it. The file holds
        // two tag pairs and one entity on CRLF lines, which gives the list something to match when
        // "<t" or "<ta" is typed.
        QDir().mkpath(host.programDir() + QStringLiteral("config"));
        TestEnv::writeAll(host.programDir() + QStringLiteral("config/tags.txt"),
                          "<TABLE>    </TABLE>\r\n<TD>    </TD>\r\n&nbsp;\r\n");
    }

    // Creates an untitled document through the program's own command, with the given extension,
    // then focuses its editor so that key clicks sent through keys() land in the text.
    frmDocument *newDoc(const QString &ext = QStringLiteral("htm"))
    {
        frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, ext);
        doc->htmText()->SetFocus();
        return doc;
    }
    // Key events go to the editor's focus proxy, the inner widget that actually receives typed
    // keys; sending them to the EditControl itself would bypass its key handling.
    static QWidget *keys(frmDocument *doc) { return doc->htmText()->focusProxy(); }
    // The list window may not exist before the first list is shown, so the pointer is checked
    // before isVisible is called.
    static bool listShown()
    {
        return IntelliSense::listWindow() && IntelliSense::listWindow()->isVisible();
    }

    ScriptedPrompter prompter;
    TestDocumentHost host;
};

TEST_F(DocumentTyping, TheTagListInsertsThroughTheMainWindow)
{
    frmDocument *doc = newDoc();
    // "<ta" matches only the TABLE entry in the tags file, so Tab has a single candidate to
    // accept.
    QTest::keyClicks(keys(doc), QStringLiteral("<ta"));
    ASSERT_TRUE(listShown());
    EXPECT_TRUE(doc->intelli()->IntelliVisible());
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    EXPECT_FALSE(listShown());
    // The test host wraps the selection as given; the typed "<ta" is gone.
    EXPECT_EQ(doc->htmText()->Text(), QStringLiteral("<TABLE></TABLE>"));
    // Save() reads here as the modified flag: the accepted insertion must have marked the document
    // changed.
    EXPECT_TRUE(doc->Save());
}

TEST_F(DocumentTyping, SpecialCharactersBecomeEntitiesInHtmlOnly)
{
    // The same key press is tried on an HTML and a text document; only the "htm" row expects the
    // character to be replaced by its entity.
    struct Row { const char *ext; QString expected; } rows[] = {
        {"htm", QStringLiteral("&auml;")},
        {"txt", QStringLiteral("\u00e4")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.ext);
        frmDocument *doc = newDoc(QString::fromLatin1(row.ext));
        // The key event carries the character text as well as the key code, because the editor
        // inserts from the text.
        QTest::sendKeyEvent(QTest::Click, keys(doc), Qt::Key_Adiaeresis,
                            QStringLiteral("\u00e4"), Qt::NoModifier);
        EXPECT_EQ(doc->htmText()->Text(), row.expected);
        // Clearing the modified flag keeps later closing from asking the save question, which this
        // test scripts no answer for.
        doc->setSave(false);
    }
}

TEST_F(DocumentTyping, TheEditorsFindKeysUseTheProgramsSearch)
{
    frmDocument *doc = newDoc();
    doc->htmText()->setText(QStringLiteral("one two two"));
    // Find next without a search opens the dialog; its search is what F3 repeats.
    QTest::keyClick(keys(doc), Qt::Key_F3);
    // The find dialog is looked up by object name among the children of the document's top-level
    // window.
    frmFind *f = doc->window()->findChild<frmFind *>(QStringLiteral("frmFind"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    f->txtFind()->setText(QStringLiteral("two"));
    f->findNext();
    f->hide();
    EXPECT_EQ(doc->htmText()->GetSel(true), (EditControl::Range{0, 4, 0, 7}));
    QTest::keyClick(keys(doc), Qt::Key_F3);
    EXPECT_EQ(doc->htmText()->GetSel(true), (EditControl::Range{0, 8, 0, 11}));
    // After the second match, the third F3 finds nothing and asks the no-more-matches question
    // once; answering No ends the search there.
    prompter.answer(Prompter::No);
    QTest::keyClick(keys(doc), Qt::Key_F3);
    EXPECT_EQ(prompter.messages(), QStringList{FindReplace::noMoreMatchesQuestion()});
    doc->setSave(false);
}

TEST_F(DocumentTyping, SwitchingViewsNewWindowsAndClosingHideTheList)
{
    struct Row {
        const char *name;
        // Each row's action gets the fixture so that the lambdas can open another document or
        // script the prompter.
        std::function<void(DocumentTyping &, frmDocument *)> act;
    } rows[] = {
        {"preview", [](DocumentTyping &, frmDocument *doc) { doc->showPreview(); }},
        {"new window", [](DocumentTyping &t, frmDocument *) { t.newDoc(); }},
        {"close question", [](DocumentTyping &t, frmDocument *doc) {
             // Cancel keeps the window open, yet the list must still be hidden by the question
             // itself.
             t.prompter.answer(Prompter::Cancel);
             EXPECT_FALSE(qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close());
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        frmDocument *doc = newDoc();
        // "<t" matches both TABLE and TD, which is enough for the list to open.
        QTest::keyClicks(keys(doc), QStringLiteral("<t"));
        ASSERT_TRUE(listShown());
        row.act(*this, doc);
        EXPECT_FALSE(listShown());
        EXPECT_FALSE(doc->intelli()->IntelliVisible());
    }
}

} // namespace
