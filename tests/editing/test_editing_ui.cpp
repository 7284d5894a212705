// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands on the real edit control: find, replace and "Find next" with their
// questions, go to line, insert from file, and the menu commands with their rules.
#include "editing/EditCommands.h"
#include "editing/FindReplace.h"
#include "editing/FindReplaceKeys.h"
#include "editing/IntelliSenseText.h"
#include "editing/frmFind.h"
#include "base/mINI.h"
#include "app/CommandTable.h"
#include "documents/CommandStates.h"
#include "base/Twips.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Range = EditControl::Range;

// One shown EditControl, a settings file in a fresh temporary directory, and EditCommands wired to
// callbacks that record what the commands did.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("pmop.ini");
        edit.resize(500, 300);
        edit.show();
        EditCommands::Context c;
        c.iniFile = ini;
        // activeEditor gives the control only while document is true, so a test can leave no
        // active editor by clearing it.
        c.activeEditor = [this] { return document ? &edit : nullptr; };
        c.refreshDisp = [this] { ++refreshes; };
        // Records each insert and also puts it into the control at the selection, so both the
        // request and the resulting text can be checked.
        c.einfuegenOne = [this](const QString &text) {
            inserted.append(text);
            edit.setSelText(text);
        };
        c.showSource = [this] { ++sourceShown; };
        c.mode = [] { return FileTypes::ModeHTML; };
        c.hasLink = [] { return false; };
        c.hasHelp = [] { return true; };
        commands = std::make_unique<EditCommands>(c);
    }

    // Opens the shared find dialog for this control and settings file, in Replace form when
    // replace is true.
    frmFind *dialog(bool replace = false)
    {
        frmFind *f = frmFind::shared(&edit, ini);
        f->showFor(&edit, replace);
        return f;
    }
    void click(frmFind *f, const char *button)
    {
        // The button is found by object name; the ASSERTs end only this helper, so a missing or
        // disabled button fails the test without the click.
        QPushButton *b = f->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled());
        b->click();
    }
    void run(const QString &name)
    {
        // Runs the handler registered under the command's name, and fails the test if there is
        // none.
        const EditCommands::Handlers handlers = commands->handlers();
        if (handlers.contains(name))
            handlers.value(name)();
        else
            ADD_FAILURE() << "no command " << qPrintable(name);
    }
    // The command's rule in the main window's table, on the state the editor gives.
    bool enabled(const QString &name)
    {
        const CommandTable::Spec *spec = CommandTable::find(name);
        if (!spec) {
            ADD_FAILURE() << "no command " << qPrintable(name);
            return false;
        }
        CommandStates s;
        s.documentOpen = document;
        // The rule is evaluated on whether a document is open and on the state EditCommands
        // reports for the active editor.
        s.edit = commands->state();
        return s.enabled(spec->rule);
    }

    QTemporaryDir dir;
    QString ini;
    EditControl edit;
    ScriptedPrompter prompter;
    std::unique_ptr<EditCommands> commands;
    // Cleared to make activeEditor return nullptr.
    bool document = true;
    // Counts calls of refreshDisp and showSource.
    int refreshes = 0;
    int sourceShown = 0;
    QStringList inserted;
};

TEST_F(EditingTest, FindDialogWalksThroughTheMatchesAndOffersToStartAgain)
{
    edit.setText(QStringLiteral("one two one\r\nOne"));
    frmFind *f = dialog();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Find");
    f->txtFind()->setText(QStringLiteral("one"));
    click(f, "cmdFindNext");
    EXPECT_EQ(edit.GetSel(true), (Range{0, 0, 0, 3}));
    click(f, "cmdFindNext");
    EXPECT_EQ(edit.GetSel(true), (Range{0, 8, 0, 11}));
    click(f, "cmdFindNext");
    EXPECT_EQ(edit.GetSel(true), (Range{1, 0, 1, 3})) << "case does not matter by default";
    EXPECT_TRUE(prompter.asked().isEmpty());

    // After the last match the dialog asks whether to start again; No leaves the selection on the
    // last match, and Yes wraps to the first.
    prompter.answer(Prompter::No);
    click(f, "cmdFindNext");
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].text, FindReplace::noMoreMatchesQuestion());
    EXPECT_EQ(prompter.asked()[0].icon, Prompter::Question);
    EXPECT_EQ(prompter.asked()[0].buttons, Prompter::YesNo);
    EXPECT_EQ(edit.GetSel(true), (Range{1, 0, 1, 3}));

    prompter.answer(Prompter::Yes);
    click(f, "cmdFindNext");
    EXPECT_EQ(edit.GetSel(true), (Range{0, 0, 0, 3}));
    EXPECT_EQ(frmFind::FindString(&edit), "one");
    // The search keeps its text and writes the Match case option to the settings file.
    EXPECT_EQ(mINI::GetINIString(ini, "FindReplace", "MatchCase", ""), "0");
}

TEST_F(EditingTest, FindDialogMovesOffTheMatchItFound)
{
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    edit.setText(text + QStringLiteral("the needle\r\nmore\r\n"));
    frmFind *f = dialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->txtFind()->setText(QStringLiteral("needle"));
    click(f, "cmdFindNext");
    ASSERT_EQ(edit.GetSel(true), (Range{6, 4, 6, 10}));
    const QRect caret = edit.caretRect();
    // The match's line in screen coordinates: the caret's top and height across the full control
    // width.
    const QRect line(edit.mapToGlobal(QPoint(0, caret.top())),
                     QSize(edit.width(), caret.height()));

    // The user has put the dialog over that line; finding the match again moves it away.
    f->move(line.left() + 40, line.top() - 10);
    ASSERT_TRUE(f->frameGeometry().intersects(line));
    // The selection goes back to the start, so Find next finds the same match again and moves the
    // dialog.
    edit.SetSel({0, 0, 0, 0});
    click(f, "cmdFindNext");
    EXPECT_EQ(edit.GetSel(true), (Range{6, 4, 6, 10}));
    EXPECT_FALSE(f->frameGeometry().intersects(line));
    // Only the vertical position changes.
    EXPECT_EQ(f->x(), line.left() + 40);
    f->hide();
}

TEST_F(EditingTest, TextFoundNowhereIsReportedAndTheSelectionKept)
{
    edit.setText(QStringLiteral("alpha beta"));
    edit.SetSel({0, 6, 0, 10});
    frmFind *f = dialog();
    EXPECT_EQ(f->txtFind()->text(), "beta") << "starts from the selected text";
    f->txtFind()->setText(QStringLiteral("gamma"));
    // Searching from the selection finds nothing, so the start-again question comes first and is
    // answered Yes; the second message then says the text is found nowhere, and the selection
    // stays.
    prompter.answer(Prompter::Yes);
    prompter.answer(Prompter::Ok, QStringLiteral("Can't find"));
    click(f, "cmdFindNext");
    ASSERT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(prompter.messages()[1], "Can't find 'gamma'.");
    EXPECT_EQ(edit.GetSel(true), (Range{0, 6, 0, 10}));
}

TEST_F(EditingTest, OptionsOfTheDialogAreKeptForFindNext)
{
    edit.setText(QStringLiteral("one\r\nOne\r\nbone One"));
    frmFind *f = dialog();
    f->txtFind()->setText(QStringLiteral("One"));
    f->chkMatchCase()->setChecked(true);
    f->chkWholeWord()->setChecked(true);
    click(f, "cmdFindNext");
    EXPECT_EQ(edit.GetSel(true), (Range{1, 0, 1, 3}));
    EXPECT_EQ(mINI::GetINIString(ini, "FindReplace", "MatchCase", ""), "1");
    EXPECT_EQ(mINI::GetINIString(ini, "FindReplace", "WholeWord", ""), "1");

    // "Find next" reads the options from the settings file, not from the editor.
    edit.setSearchCaseSensitive(false);
    edit.setSearchWholeWord(false);
    commands->EditFindNext();
    EXPECT_EQ(edit.GetSel(true), (Range{2, 5, 2, 8}));
    // Find next also calls showSource once.
    EXPECT_EQ(sourceShown, 1);
    prompter.answer(Prompter::No);
    commands->EditFindNext();
    EXPECT_EQ(prompter.messages(), QStringList{FindReplace::noMoreMatchesQuestion()});

    // A new dialog starts with the kept options at the kept place.
    f->move(150, 90);
    f->hide();
    // The dialog's top is saved on hiding, in twips converted at the screen's logical DPI.
    EXPECT_EQ(mINI::GetINIString(ini, "Windows", "FindTop", ""),
              QString::number(Twips::fromPixels(
                  90, f->screen()->logicalDotsPerInchX())));
    // Deleting it makes dialog() create a new one, which reads the options and position back.
    delete f;
    f = dialog();
    EXPECT_TRUE(f->chkMatchCase()->isChecked());
    EXPECT_TRUE(f->chkWholeWord()->isChecked());
    EXPECT_EQ(f->pos(), QPoint(150, 90));
}

TEST_F(EditingTest, ReplaceStepsThroughTheMatchesAndReplaceAllCounts)
{
    edit.setText(QStringLiteral("a-b-a"));
    frmFind *f = dialog(true);
    EXPECT_EQ(f->windowTitle(), "Replace");
    EXPECT_TRUE(f->txtReplace()->isVisible());
    f->txtFind()->setText(QStringLiteral("a"));
    f->txtReplace()->setText(QStringLiteral("cc"));
    // Replace on an unselected match only selects it; the next press replaces it and selects the
    // following match, which after "cc-b-" starts at column 5.
    click(f, "cmdReplace");
    EXPECT_EQ(edit.Text(), "a-b-a") << "the first press finds the first match";
    EXPECT_EQ(edit.GetSel(true), (Range{0, 0, 0, 1}));
    click(f, "cmdReplace");
    EXPECT_EQ(edit.Text(), "cc-b-a");
    EXPECT_EQ(edit.GetSel(true), (Range{0, 5, 0, 6}));
    prompter.answer(Prompter::No);
    // The last replace finds nothing more and asks to start again; No ends it.
    click(f, "cmdReplace");
    EXPECT_EQ(edit.Text(), "cc-b-cc");
    EXPECT_EQ(prompter.messages(), QStringList{FindReplace::noMoreMatchesQuestion()});

    prompter.clear();
    edit.setText(QStringLiteral("x y x x"));
    f->txtFind()->setText(QStringLiteral("x"));
    f->txtReplace()->setText(QStringLiteral("z"));
    prompter.answer(Prompter::Ok);
    // Replace All changes every match at once and reports the count; run again with no x left, it
    // reports the text as not found.
    click(f, "cmdReplaceAll");
    EXPECT_EQ(edit.Text(), "z y z z");
    EXPECT_EQ(prompter.messages(), QStringList{"3 replacements made."});
    prompter.answer(Prompter::Ok);
    click(f, "cmdReplaceAll");
    EXPECT_EQ(prompter.messages().last(), "Can't find 'x'.");
}

TEST_F(EditingTest, FindNextWithoutASearchOpensTheFindDialog)
{
    edit.setText(QStringLiteral("text"));
    // With no search text kept, Find next opens the Find dialog instead of searching, and
    // showSource is not called.
    commands->EditFindNext();
    frmFind *f = frmFind::shared(&edit, ini);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Find");
    EXPECT_EQ(sourceShown, 0);
}

TEST_F(EditingTest, EditorKeysForFindAndGotoUseTheProgramsDialogs)
{
    // attach sends the control's find and goto keys to the program's dialogs; keys are delivered
    // to the control's focus proxy.
    FindReplaceKeys::attach(&edit, ini);
    QWidget *keys = edit.focusProxy();
    edit.setText(QStringLiteral("one two two"));
    frmFind *f = dialog();
    f->txtFind()->setText(QStringLiteral("two"));
    click(f, "cmdFindNext");
    f->hide();
    EXPECT_EQ(edit.GetSel(true), (Range{0, 4, 0, 7}));
    // F3 goes on from the last match to the next, and at the end asks just as the dialog does.
    QTest::keyClick(keys, Qt::Key_F3);
    EXPECT_EQ(edit.GetSel(true), (Range{0, 8, 0, 11}));
    prompter.answer(Prompter::No);
    QTest::keyClick(keys, Qt::Key_F3);
    EXPECT_EQ(prompter.messages(), QStringList{FindReplace::noMoreMatchesQuestion()});

    // Ctrl+F shows exactly one dialog, the program's frmFind.
    QTest::keyClick(keys, Qt::Key_F, Qt::ControlModifier);
    int shown = 0;
    for (QDialog *d : edit.findChildren<QDialog *>())
        if (d->isVisible()) {
            ++shown;
            EXPECT_EQ(d->objectName(), "frmFind");
        }
    EXPECT_EQ(shown, 1);

    prompter.answer(QStringLiteral("1"), QStringLiteral("Goto Line"));
    QTest::keyClick(keys, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(prompter.asked().last().kind, "text");
    EXPECT_EQ(edit.caretLine(), 0);
}

// The control's commands run by number (a key table entry, a registered command) reach the
// same dialogs: the control has none of its own.
TEST_F(EditingTest, EditorDialogCommandsUseTheProgramsDialogs)
{
    FindReplaceKeys::attach(&edit, ini);
    edit.setText(QStringLiteral("one\r\ntwo\r\nthree"));
    // The control's own Replace dialog command shows the shared frmFind in Replace form, and no
    // other dialog.
    ASSERT_TRUE(edit.ExecuteCmd(EditControl::CmdReplaceDialog));
    QList<QDialog *> dialogs;
    for (QDialog *d : edit.findChildren<QDialog *>())
        if (d->isVisible()) dialogs.append(d);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.at(0)->objectName(), "frmFind");
    EXPECT_TRUE(frmFind::shared(&edit, ini)->txtReplace()->isVisible());
    dialogs.at(0)->hide();

    prompter.answer(QStringLiteral("9"), QStringLiteral("Goto Line"));
    prompter.answer(Prompter::Ok);
    prompter.answer(QStringLiteral("3"), QStringLiteral("Goto Line"));
    ASSERT_TRUE(edit.ExecuteCmd(EditControl::CmdGotoLine));
    EXPECT_EQ(edit.caretLine(), 2);
    EXPECT_EQ(prompter.asked().size(), 3) << "out of range: said so and asked again";
}

TEST_F(EditingTest, FindDialogFollowsTheFocusedEditorAndGoesWithIt)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *a = new EditControl;
    auto *b = new EditControl;
    layout->addWidget(a);
    layout->addWidget(b);
    // The one dialog follows whichever attached editor has focus.
    FindReplaceKeys::attach(a, ini);
    FindReplaceKeys::attach(b, ini);
    a->setText(QStringLiteral("alpha"));
    b->setText(QStringLiteral("beta alpha"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    frmFind *f = frmFind::shared(a, ini);
    f->showFor(a, false);
    EXPECT_EQ(f->editor(), a);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    b->setFocus();
    EXPECT_EQ(f->editor(), b);
    f->txtFind()->setText(QStringLiteral("alpha"));
    click(f, "cmdFindNext");
    // The search runs in b only: "alpha" at columns 5 to 10 of "beta alpha", with nothing selected
    // in a.
    EXPECT_EQ(b->GetSel(true), (Range{0, 5, 0, 10}));
    EXPECT_EQ(a->SelText(), "");

    ASSERT_TRUE(f->isVisible());
    delete b;
    EXPECT_FALSE(f->isVisible()) << "its document is gone";
}

TEST_F(EditingTest, GotoLineAsksAgainUntilTheNumberIsInRange)
{
    edit.setText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5"));
    // Each bad answer is followed by an Ok for the message that refuses it; 0, 6 and x all fall
    // outside 1 to 5.
    for (const char *a : {"0", "6", "x"}) {
        prompter.answer(QString::fromLatin1(a));
        prompter.answer(Prompter::Ok);
    }
    prompter.answer(QStringLiteral("3"));
    run("mnuEditGoto");
    EXPECT_EQ(edit.caretLine(), 2);
    QStringList kinds;
    for (const ScriptedPrompter::Asked &a : prompter.asked())
        kinds << a.kind;
    // The text question and the refusal alternate three times before the fourth answer is taken.
    EXPECT_EQ(kinds, QStringList({"text", "message", "text", "message", "text", "message",
                                  "text"}));
    EXPECT_EQ(prompter.messages()[0], "Please enter a line number from 1 to 5.");

    prompter.clear();
    prompter.answer(QVariant());   // cancelled
    run("mnuEditGoto");
    EXPECT_EQ(edit.caretLine(), 2);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(EditingTest, InsertFromFileInsertsTheWholeFileAtTheCaret)
{
    const QString page = dir.filePath("part.htm");
    TestEnv::writeAll(page, "<P>one</P>\r\n<P>\xc3\xa4</P>");
    edit.setText(QStringLiteral("ab"));
    edit.SetSel({0, 1, 0, 1});
    // The open-files prompt is answered with the one file, and its UTF-8 ä arrives decoded.
    prompter.answer(QStringList{page});
    run("mnuEditInsertFile");
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].kind, "openFiles");
    EXPECT_EQ(prompter.asked()[0].text, "Insert File");
    // The text goes through einfuegenOne once, whole, and lands at the caret between a and b.
    EXPECT_EQ(inserted, QStringList{QStringLiteral("<P>one</P>\r\n<P>\u00e4</P>")});
    EXPECT_EQ(edit.Text(), QStringLiteral("a<P>one</P>\r\n<P>\u00e4</P>b"));

    // An empty file inserts nothing and says nothing; cancelling does nothing.
    const QString empty = dir.filePath("empty.txt");
    TestEnv::writeAll(empty, "");
    prompter.clear();
    prompter.answer(QStringList{empty});
    // The Doc menu's insert command gets the empty file and the Edit one a cancelled pick; neither
    // inserts anything nor shows a message.
    run("mnuDocInsertFile");
    prompter.answer(QStringList{});
    run("mnuEditInsertFile");
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());

    // A file that cannot be read as text is reported.
    const QString picture = dir.filePath("p.gif");
    TestEnv::writeAll(picture, QByteArray("GIF89a\0\0", 8));
    // A file that is not text and a missing file each give one critical message in the
    // errorMessage form.
    for (const QString &bad : {picture, dir.filePath("gone.htm")}) {
        prompter.clear();
        prompter.answer(QStringList{bad});
        prompter.answer(Prompter::Ok, QStringLiteral("Can't insert this file."));
        run("mnuEditInsertFile");
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_TRUE(prompter.messages()[0].startsWith("Can't insert this file.\r\n"
                                                      "    Errornumber: "));
        EXPECT_EQ(prompter.asked().last().icon, Prompter::Critical);
    }
    EXPECT_EQ(inserted.size(), 1);
}

TEST_F(EditingTest, MenuCommandsActOnTheEditor)
{
    struct Row {
        const char *name;
        const char *text;
        Range sel;
        const char *after;
    };
    // Delete removes the selected b and c, and UCase and LCase change only the selected letters;
    // for Indent it is only checked that the text grows in front of x.
    const Row rows[] = {
        {"mnuEditDelete", "abcd", {0, 1, 0, 3}, "ad"},
        {"mnuDocDelete", "abcd", {0, 1, 0, 3}, "ad"},
        {"mnuEditUCase", "abcd", {0, 0, 0, 2}, "ABcd"},
        {"mnuDocLCase", "ABCD", {0, 2, 0, 4}, "ABcd"},
        {"mnuEditIndent", "x", {0, 0, 0, 0}, nullptr},
    };
    for (const Row &r : rows) {
        edit.setText(QString::fromLatin1(r.text));
        edit.SetSel(r.sel);
        run(QString::fromLatin1(r.name));
        if (r.after)
            EXPECT_EQ(edit.Text(), QString::fromLatin1(r.after)) << r.name;
        else
            EXPECT_TRUE(edit.Text().endsWith("x") && edit.Text().size() > 1) << r.name;
    }
    edit.setText(QStringLiteral("abc"));
    run("mnuEditSelectAll");
    EXPECT_EQ(edit.SelText(), "abc");

    // Undo from the Edit menu refreshes the display, from the context menu it does not.
    edit.setSelText(QStringLiteral("x"));
    // Undo restores "abc" and calls refreshDisp once; Redo from the Doc menu restores x without
    // another refresh.
    run("mnuEditUndo");
    EXPECT_EQ(edit.Text(), "abc");
    EXPECT_EQ(refreshes, 1);
    run("mnuDocRedo");
    EXPECT_EQ(edit.Text(), "x");
    EXPECT_EQ(refreshes, 1);

    // Whitespace display and a bookmark on the caret's line are switched on, then the bookmarks
    // cleared.
    run("mnuDocWhitespace");
    EXPECT_TRUE(edit.DisplayWhitespace());
    run("mnuEditBookmarkToggle");
    EXPECT_TRUE(edit.hasBookmark(edit.caretLine()));
    run("mnuEditBookmarkClear");
    EXPECT_TRUE(edit.bookmarks().isEmpty());
}

TEST_F(EditingTest, MacroItemsPlayTheirSlots)
{
    // Each empty macro slot played emits CmdFailure once, with a number as its first argument that
    // differs per slot.
    QSignalSpy failures(&edit, &EditControl::CmdFailure);
    run("mnuMacroPlay2");      // "Play Macro 3"
    run("mnuMacroPlay9");      // "Play Macro 10"
    ASSERT_EQ(failures.size(), 2);   // empty slots report themselves
    EXPECT_EQ(failures[0][0].toInt(), 216);
    EXPECT_EQ(failures[1][0].toInt(), 223);
    run("mnuMacroRecord");
    EXPECT_TRUE(edit.isRecording());
    edit.stopRecording();
}

TEST_F(EditingTest, RulesReadTheActiveEditor)
{
    // With no text there is nothing to select or strip, but Find and Help (hasHelp is true) stay
    // on, and Follow link is off because hasLink is false.
    edit.setText(QString());
    EXPECT_FALSE(enabled("mnuEditSelectAll"));
    EXPECT_FALSE(enabled("mnuEditStripTags"));
    EXPECT_TRUE(enabled("mnuEditFind"));
    EXPECT_TRUE(enabled("mnuDocHelp"));
    EXPECT_FALSE(enabled("mnuDocFollowLink"));
    edit.setText(QStringLiteral("abc"));
    EXPECT_TRUE(enabled("mnuEditSelectAll"));
    // Cut needs a selection, and so does LCase here.
    EXPECT_FALSE(enabled("mnuEditCut"));
    edit.SetSel({0, 0, 0, 2});
    EXPECT_TRUE(enabled("mnuEditCut"));
    EXPECT_TRUE(enabled("mnuDocLCase"));
    // Without an active document, every command these handlers serve is off, and running one does
    // nothing.
    document = false;
    for (const QString &name : commands->handlers().keys())
        EXPECT_FALSE(enabled(name)) << qPrintable(name);
    run("mnuEditSelectAll");   // nothing to act on: no crash
}

TEST_F(EditingTest, HandlesTheEditingMenusAndKeepsTheWhitespaceCheck)
{
    QWidget window;
    QMenu menu(&window);
    auto *whitespace = new QAction(QStringLiteral("Show Whitespace"), &window);
    whitespace->setObjectName(QStringLiteral("mnuDocWhitespace"));
    menu.addAction(whitespace);
    // watchWhitespace hooks the window's menus, so each aboutToShow sets the check of the
    // mnuDocWhitespace action from the control.
    commands->watchWhitespace(&window);
    const EditCommands::Handlers handlers = commands->handlers();
    // Every item of the Bookmarks and Macros menus of the main window's table.
    int items = 0;
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        if (s.kind == CommandTable::Kind::Command
            && (s.place == "mnuEditBookmark" || s.place == "mnuMacro")) {
            EXPECT_TRUE(handlers.contains(s.name)) << qPrintable(s.name);
            ++items;
        }
    }
    // Six bookmark items and eleven macro items are in the table, each with a handler here.
    EXPECT_EQ(items, 6 + 11);
    for (auto it = handlers.constBegin(); it != handlers.constEnd(); ++it) {
        // Every handler is callable and names a command the table knows.
        EXPECT_TRUE(it.value()) << qPrintable(it.key());
        EXPECT_NE(CommandTable::find(it.key()), nullptr) << qPrintable(it.key());
    }
    EXPECT_TRUE(handlers.contains("mnuEditFindNext"));
    EXPECT_FALSE(handlers.contains("mnuEditStripTags")) << "handled by the markup commands";
    // The check follows the control's whitespace display each time the menu is about to show.
    edit.setDisplayWhitespace(true);
    emit menu.aboutToShow();
    EXPECT_TRUE(whitespace->isChecked());
    edit.setDisplayWhitespace(false);
    emit menu.aboutToShow();
    EXPECT_FALSE(whitespace->isChecked());
}

} // namespace
