// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's editing commands on real documents: the whole-document transforms, the
// Edit menu's rules, the "Special Character" window, go to line from the status bar, scripts.
#include "app/MainMenus.h"
#include "app/OutputPane.h"
#include "base/mINI.h"
#include "editing/FindBar.h"
#include "editing/frmFind.h"
#include "editor_config/frmHelp.h"
#include "editor_config/mCodeMax.h"
#include "markup/frmSpecChar.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"
#include "templates/frmNewFromTemplate.h"
#include "support/TestEnv.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each test gets a fresh main window over a test folder whose config subfolder holds a copy of the
// shipped entity table; mHTML is configured with that copy and the test ini before start() brings
// the window up.
class MainEditing : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The program folder of the test holds the shipped entity table.
        QDir().mkpath(m_dir.filePath("config"));
        const QString table = m_dir.filePath("config/SpecChar.txt");
        // PM_SOURCE_DIR must name the source tree, because the table is copied from its
        // data/config folder into the program folder of the test.
        QFile::copy(qEnvironmentVariable("PM_SOURCE_DIR") + "/data/config/SpecChar.txt", table);
        mHTML::Configure(table, ini());
        start();
    }
    // Writes the bytes to a file in the test folder and loads it as a new document. EXPECT_NE is
    // used instead of ASSERT_NE because gtest's fatal assertions only work in void functions, so a
    // failed load still hands nullptr back to the caller.
    frmDocument *open(const QString &name, const QByteArray &text)
    {
        const QString path = m_dir.filePath(name);
        TestEnv::writeAll(path, text);
        frmDocument *d = m_main->fileCommands()->LoadNewDoc(path);
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Looks a command up by its object name; the streamed name shows which lookup failed.
    QAction *action(const char *name) const
    {
        QAction *a = m_main->commands().action(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // As a user reaches it: the Edit menu opens, then the item is chosen when enabled.
    bool choose(const char *name)
    {
        // Emitting aboutToShow lets the Edit menu refresh each item's enabled state for the
        // current document before isEnabled is read. A disabled item is never triggered and gives
        // false, so tests can check both that a command runs and that it is blocked.
        emit m_main->menus().edit->aboutToShow();
        QAction *a = action(name);
        if (!a->isEnabled())
            return false;
        a->trigger();
        return true;
    }
};

} // namespace

TEST_F(MainEditing, EditMenuTransformsChangeTheWholeTextAndKeepTheSelection)
{
    // One whole-document transform: the text before and after it, the answer queued for its
    // question, and the selection set beforehand that must still hold afterwards.
    struct Row {
        const char *name;
        const char *action;
        QString before;
        QString after;
        int answer;   // to the question before removing tags; -1: no question
        // As used here, a Range lists start line and column, then end line and column; {0, 1, 0,
        // 2} selects the second character of the first line.
        EditControl::Range sel = {0, 1, 0, 2};   // the entity conversions get a bare caret
    } rows[] = {
        {"entities", "mnuEditSC2HTM", QStringLiteral("<p>\u00e4 & \u00fc</p>"),
         QStringLiteral("<p>&auml; &amp; &uuml;</p>"), -1, {0, 1, 0, 1}},
        // The page's own references stay as they are.
        {"references kept", "mnuEditSC2HTM",
         QStringLiteral("<p>&#8212; &#x2014; &rarr; &lt; &auml; \u00e4 &</p>"),
         QStringLiteral("<p>&#8212; &#x2014; &rarr; &lt; &auml; &auml; &amp;</p>"), -1,
         {0, 1, 0, 1}},
        // The exceptions ("<" among them) stay encoded.
        {"characters", "mnuEditHTM2SC", QStringLiteral("<p>&auml; &lt;</p>"),
         QStringLiteral("<p>\u00e4 &lt;</p>"), -1, {0, 1, 0, 1}},
        {"tabs", "mnuEditReplaceTabs", QStringLiteral("\ta\tb"), QStringLiteral("  a  b"), -1},
        {"strip, yes", "mnuEditStripTags", QStringLiteral("<p>one</p>\n<b>two</b>"),
         QStringLiteral("one\ntwo"), Prompter::Yes},
        {"strip, no", "mnuEditStripTags", QStringLiteral("<p>one</p>"),
         QStringLiteral("<p>one</p>"), Prompter::No},
    };
    // Each row opens a fresh empty t.htm and sets its text directly, so no row sees another row's
    // edits or undo history.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        frmDocument *d = open(QStringLiteral("t.htm"), QByteArray());
        EditControl *e = d->htmText();
        // With a tab size of 2 each tab becomes two spaces whatever its column: in "\ta\tb" the
        // second tab stands at column 3 and still gives two spaces, not the one that would reach
        // column 4.
        e->setTabSize(2);
        e->setText(row.before);
        e->SetSel(row.sel);
        // Clearing first means messages() holds only this row's output: exactly the tag-removal
        // question when an answer is queued, and nothing at all otherwise.
        m_prompter.clear();
        if (row.answer >= 0)
            m_prompter.answer(row.answer);
        ASSERT_TRUE(choose(row.action));
        EXPECT_EQ(e->Text(), row.after);
        EXPECT_EQ(m_prompter.messages(),
                  row.answer >= 0 ? QStringList{"Would you like to remove all HTML Tags?"}
                                  : QStringList());
        // The transforms change the text's length, yet the selection must come back with the same
        // coordinates.
        EXPECT_EQ(e->GetSel(true), row.sel);
        EXPECT_TRUE(e->isVisible());
        // An empty "Browser" status panel shows that the transform left no message there.
        EXPECT_TRUE(m_main->statusPanels()->text("Browser").isEmpty());
        // Clearing the state that Save() reports after a change lets the document close without a
        // question before the next row.
        d->setSave(false);
        d->closeWithoutQuestion();
    }
}

TEST_F(MainEditing, StartingKeysGiveLinebreaksAndHelpInTheEditor)
{
    // A new user's keys: the shipped table in the program folder, no table in the profile.
    QFile::copy(qEnvironmentVariable("PM_SOURCE_DIR") + "/data/config/hotkeys.dat",
                m_dir.filePath("config/hotkeys.dat"));
    // Loads the key table with no table in the profile, so only the copy in the program folder can
    // supply the bindings tried below.
    mCodeMax::LoadHotKeys(*m_paths);
    frmDocument *d = open(QStringLiteral("keys.htm"), QByteArray());
    QWidget *view = d->htmText()->focusProxy();
    ASSERT_NE(view, nullptr);
    // Keys are sent to the focus proxy, the widget that actually receives typing for the edit
    // control.
    QTest::keyClick(view, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("<BR>"));
    QTest::keyClicks(view, QStringLiteral("ab"));
    // After "<BR>ab", columns 4 to 6 cover "ab", so Shift with keypad Enter wraps just those two
    // characters in NOBR.
    d->htmText()->SetSel({0, 4, 0, 6});
    QTest::keyClick(view, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("<BR><NOBR>ab</NOBR>"));

    // A help window left from earlier is closed and its deferred deletion is flushed, so the
    // instance checked after F1 must be one that the key opened.
    if (frmHelp *help = frmHelp::instance())
        help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(view, Qt::Key_F1);
    ASSERT_NE(frmHelp::instance(), nullptr);
    EXPECT_TRUE(frmHelp::instance()->isVisible());
    frmHelp::instance()->close();
    // The key bindings are set through a static call and would otherwise carry over into later
    // tests in the same process.
    EditControl::setKeyBindings(EditControl::defaultKeyBindings());
}

TEST_F(MainEditing, EntityConversionsOfASelectionChangeOnlyItInOneUndoStep)
{
    // One selection conversion: the file text, the selection, the text afterwards, and the range
    // the converted text covers.
    struct Row {
        const char *name;
        const char *action;
        QString before;
        EditControl::Range sel;
        QString after;
        EditControl::Range selAfter;   // the converted text stays selected
    } rows[] = {
        {"inside a line", "mnuEditSC2HTM", QStringLiteral("\u00e4 \u00e4 \u00e4"), {0, 2, 0, 3},
         QStringLiteral("\u00e4 &auml; \u00e4"), {0, 2, 0, 8}},
        {"across lines", "mnuEditSC2HTM", QStringLiteral("\u00e4\n\u00e4 &\n\u00e4"),
         {0, 0, 1, 3}, QStringLiteral("&auml;\n&auml; &amp;\n\u00e4"), {0, 0, 1, 12}},
        {"back to characters", "mnuEditHTM2SC", QStringLiteral("&auml;\n&auml;\n&auml;"),
         {1, 0, 1, 6}, QStringLiteral("&auml;\n\u00e4\n&auml;"), {1, 0, 1, 1}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        frmDocument *d = open(QStringLiteral("sel.htm"), row.before.toUtf8());
        EditControl *e = d->htmText();
        e->SetSel(row.sel);
        ASSERT_TRUE(choose(row.action));
        EXPECT_EQ(e->Text(), row.after);
        EXPECT_EQ(e->GetSel(true), row.selAfter);
        // A single Undo restoring the whole text shows the conversion was recorded as one undo
        // step, even when it spans two lines.
        ASSERT_TRUE(choose("mnuEditUndo"));
        EXPECT_EQ(e->Text(), row.before);
        d->setSave(false);
        d->closeWithoutQuestion();
    }
}

TEST_F(MainEditing, UndoingATransformRestoresTheTextAndStaysAtTheFirstChange)
{
    struct Row {
        const char *name;
        const char *action;
        int changedLine;   // the first line the transform changes
        bool asks;         // asks before it changes the text
    } rows[] = {
        {"entities", "mnuEditSC2HTM", 12, false},
        {"strip tags", "mnuEditStripTags", 3, true},
    };
    QString before;
    for (int i = 0; i < 40; ++i)
        before += i == 12 ? QStringLiteral("gr\u00fc\u00dfe \u2014 line\r\n")
                          : i == 3 ? QStringLiteral("<p>line</p>\r\n")
                                   : QStringLiteral("plain line %1\r\n").arg(i);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        frmDocument *d = open(QStringLiteral("u.htm"), before.toUtf8());
        EditControl *e = d->htmText();
        e->SetSel({20, 2, 20, 2});
        m_prompter.clear();
        // The Yes answer is tied to the text of the tag-removal question; the entity row queues
        // nothing because it asks nothing.
        if (row.asks) m_prompter.answer(Prompter::Yes, QStringLiteral("remove all HTML Tags"));
        ASSERT_TRUE(choose(row.action));
        ASSERT_NE(e->Text(), before);
        // Save() reporting true shows that the transform marked the document as changed.
        EXPECT_TRUE(d->Save());
        ASSERT_TRUE(choose("mnuEditUndo"));
        EXPECT_EQ(e->Text(), before);
        EXPECT_EQ(e->caretLine(), row.changedLine);
        ASSERT_TRUE(choose("mnuEditRedo"));
        EXPECT_NE(e->Text(), before);
        d->setSave(false);
        d->closeWithoutQuestion();
    }
    // A transform that finds nothing to change leaves the document unmodified.
    frmDocument *d = open(QStringLiteral("same.htm"), "plain\r\ntext\r\n");
    ASSERT_TRUE(choose("mnuEditSC2HTM"));
    EXPECT_FALSE(d->Save());
    EXPECT_FALSE(d->htmText()->CanUndo());
}

TEST_F(MainEditing, EditMenuItemsFollowTheActiveDocument)
{
    // With no document open, even Find and Undo are disabled.
    for (const char *name : {"mnuEditSC2HTM", "mnuEditFind", "mnuEditUndo"})
        EXPECT_FALSE(choose(name)) << name << " without a document";

    frmDocument *d = open(QStringLiteral("empty.htm"), QByteArray());
    // On an empty text these items have nothing to act on, while Find stays available.
    for (const char *name : {"mnuEditStripTags", "mnuEditSelectAll", "mnuEditCut"})
        EXPECT_FALSE(choose(name)) << name << " on an empty text";
    // Find opens the program's find dialog, not the control's own.
    ASSERT_TRUE(choose("mnuEditFind"));
    QWidget *find = nullptr;
    // The dialog is looked up among all widgets by object name and visibility, since it is not
    // reached through the document.
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QStringLiteral("frmFind") && w->isVisible()) find = w;
    ASSERT_NE(find, nullptr);
    // Hidden so that it does not take the keys typed next.
    find->hide();

    // Three typed characters are removed by one Undo, so typing "abc" forms a single undo step.
    QTest::keyClicks(d->htmText()->focusProxy(), QStringLiteral("abc"));
    EXPECT_TRUE(choose("mnuEditUndo"));
    EXPECT_TRUE(d->htmText()->Text().isEmpty());
}

TEST_F(MainEditing, SpecialCharacterWindowInsertsAndKeepsItsPlace)
{
    frmDocument *d = open(QStringLiteral("s.htm"), "x");
    d->htmText()->SetSel({0, 1, 0, 1});
    // The document menu's aboutToShow plus refreshAll bring the enabled states up to date before
    // the item is checked.
    emit m_main->menus().documentMenu->aboutToShow();
    m_main->commands().refreshAll();
    ASSERT_TRUE(action("mnuInsertSpecChar")->isEnabled());
    action("mnuInsertSpecChar")->trigger();
    // The window is a child of the main window, so findChildren can count how many exist.
    auto *window = m_main->findChild<frmSpecChar *>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The context menu's item brings the same window, not a second one.
    action("mnuDocSpecChar")->trigger();
    EXPECT_EQ(m_main->findChildren<frmSpecChar *>().size(), 1);

    QListWidget *list = window->lstSpecChar();
    QListWidgetItem *auml = nullptr;
    // Each list entry's text ends with a tab and its entity; the item for "&auml;" is found by
    // that ending.
    for (int i = 0; i < list->count() && !auml; ++i)
        if (list->item(i)->text().endsWith(QStringLiteral("\t&auml;"))) auml = list->item(i);
    ASSERT_NE(auml, nullptr);
    // The window is the active one when the user clicks into it.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    list->setFocus();
    // Clicks at the centre of the item's rectangle, given in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(auml).center());
    // The caret was set after "x" at column 1, so the entity lands at the end of the text.
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("x&auml;"));
    EXPECT_TRUE(d->Save());
    // After the click the keys go to the document again.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activeWindow() == m_main.get(); }, 5000));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Whatever widget has the focus gets "z"; it must reach the document right after the inserted
    // entity while the tool window stays open.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("z"));
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("x&auml;z"));
    EXPECT_TRUE(window->isVisible());

    // Ending the program closes the window, which writes its place.
    window->move(window->pos() + QPoint(30, 20));
    // Without this the close would stop at the question about unsaved changes.
    d->setSave(false);
    m_main->close();
    EXPECT_FALSE(mINI::GetINIString(m_paths->iniFile(), "Windows", "SpecCharLeft", "").isEmpty());
}

TEST_F(MainEditing, PositionPanelGoesToALine)
{
    frmDocument *d = open(QStringLiteral("g.htm"), "one\r\ntwo\r\nthree\r\n");
    // The answer is queued before the click, because the click asks its question at once.
    m_prompter.answer(QStringLiteral("3"));
    // Panel 2 is the position panel; the test treats a click on it as a request for a line number.
    emit m_main->statusPanels()->panelClicked(2);
    ASSERT_EQ(m_prompter.asked().size(), 1);
    EXPECT_EQ(m_prompter.asked().first().kind, QStringLiteral("text"));
    // The answer "3" is a one-based line number, while caretLine is zero-based, so the caret ends
    // on line index 2.
    EXPECT_EQ(d->htmText()->caretLine(), 2);
}

TEST_F(MainEditing, PositionPanelShowsItsWholeText)
{
    // More lines and a longer line than the panel was first sized for, then a larger font.
    QByteArray text = QByteArray(123456, '\n') + QByteArray(2000, 'x');
    frmDocument *d = open(QStringLiteral("big.htm"), text);
    d->htmText()->SetSel({123456, 1999, 123456, 1999});
    d->RefreshDisp();
    m_main->show();
    QLabel *pos = m_main->statusPanels()->label(2);
    ASSERT_NE(pos, nullptr);
    // The panel counts from one: line index 123456 shows as 123457 and column 1999 as 2000.
    EXPECT_EQ(pos->text(), QStringLiteral("Pos: Ln 123457 (123457), Col 2000"));
    // Waits up to 5000 ms for the label to be at least as wide as its size hint, meaning none of
    // its text is cut off.
    const auto whole = [pos] {
        return QTest::qWaitFor([pos] { return pos->width() >= pos->sizeHint().width(); }, 5000);
    };
    EXPECT_TRUE(whole()) << pos->width() << " < " << pos->sizeHint().width();
    QFont larger = m_main->statusPanels()->font();
    // A font 1.5 times larger makes the label's size hint grow, so the panel must widen again.
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    m_main->statusPanels()->setFont(larger);
    EXPECT_TRUE(whole()) << pos->width() << " < " << pos->sizeHint().width();
}

TEST_F(MainEditing, ScriptInsertionReadsTheChosenFile)
{
    // The script is written into the test folder's Scripts subfolder; the chooser then offers the
    // user's copy from the profile.
    QDir().mkpath(m_dir.filePath("Scripts"));
    TestEnv::writeAll(m_dir.filePath("Scripts/clock.js"), "<SCRIPT>tick();</SCRIPT>\r\n");
    frmDocument *d = open(QStringLiteral("s.htm"), "x");
    d->htmText()->SetSel({0, 1, 0, 1});
    // The chooser is modal: act on it once it shows.
    QString title;
    QString chosen;
    // QAction::trigger blocks while the modal chooser runs its own event loop, so the zero-delay
    // timer fires inside that loop, picks clock.js, runs act and reads Filename afterwards. The
    // ASSERT macros inside the lambda return only from the lambda, not from the test.
    const auto inChooser = [&](std::function<void(frmNewFromTemplate *)> act) {
        QTimer::singleShot(0, [&title, &chosen, act] {
            auto *chooser = qobject_cast<frmNewFromTemplate *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            title = chooser->windowTitle();
            auto *list = chooser->findChild<QListWidget *>("lvTemplate");
            const auto items = list->findItems("clock.js", Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            list->setCurrentItem(items.first());
            act(chooser);
            chosen = chooser->Filename();
        });
    };
    const auto ok = [](frmNewFromTemplate *c) {
        QTest::mouseClick(c->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    };

    inChooser(ok);
    action("mnuInsertScriptHead")->trigger();
    EXPECT_EQ(title, QStringLiteral("Insert Script"));
    // The user's copy in the profile folder, seeded from the program's.
    EXPECT_EQ(chosen, m_paths->profileDir() + "Scripts/clock.js");
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("x<SCRIPT>tick();</SCRIPT>\r\n"));

    // A chosen script that is gone by then gives the message and inserts nothing.
    inChooser([&](frmNewFromTemplate *c) {
        // The profile copy is deleted after it was chosen but before OK, so the read fails only
        // when the command opens the file.
        QFile::remove(m_paths->profileDir() + "Scripts/clock.js");
        ok(c);
    });
    // The queued Ok answers the message that starts with this text; messages() then shows the full
    // text with its error number and description on further CRLF lines.
    m_prompter.answer(Prompter::Ok, QStringLiteral("Can't insert this script."));
    action("mnuInsertScriptHead")->trigger();
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"Can't insert this script.\r\n    Errornumber: 53\r\n"
                          "    Errordescription: File not found"});
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("x<SCRIPT>tick();</SCRIPT>\r\n"));

    // Cancelled: nothing at all (the program's own script shows again, read-only).
    m_prompter.clear();
    // After reject, Filename() gives an empty string, and the command must neither show a message
    // nor insert anything.
    inChooser([](frmNewFromTemplate *c) { c->reject(); });
    action("mnuInsertScriptHead")->trigger();
    EXPECT_EQ(chosen, QString());
    EXPECT_EQ(m_prompter.messages(), QStringList());
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("x<SCRIPT>tick();</SCRIPT>\r\n"));
}

TEST_F(MainEditing, ReplaceDialogKeepsTheKeyboardAfterItsMessage)
{
    frmDocument *d = open(QStringLiteral("r.htm"), "one two one");
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    d->htmText()->SetFocus();
    // Ctrl+H is sent to the main window while the document has the focus, and is expected to open
    // the find dialog with its replace fields.
    QTest::keyClick(m_main.get(), Qt::Key_H, Qt::ControlModifier);
    auto *find = m_main->findChild<frmFind *>(QStringLiteral("frmFind"));
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    find->txtFind()->setText(QStringLiteral("one"));
    find->txtReplace()->setText(QStringLiteral("1"));

    // The real message box, answered with Enter as a user does.
    Prompter *scripted = Prompter::install(nullptr);
    QString shown;
    // The timer fires inside the box's modal loop; it waits up to 5000 ms for the box, checks its
    // text and parent, then closes it with Return.
    QTimer::singleShot(0, [&shown, find] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }, 5000));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_EQ(box->parentWidget(), find) << "the box stands over the dialog";
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(find->findChild<QPushButton *>(QStringLiteral("cmdReplaceAll")),
                      Qt::LeftButton);
    Prompter::install(scripted);
    // "one" occurs twice in "one two one", so two replacements are reported.
    EXPECT_EQ(shown, QStringLiteral("2 replacements made."));
    ASSERT_EQ(d->htmText()->Text(), QStringLiteral("1 two 1"));

    // The next keys reach the dialog, not the page.
    ASSERT_TRUE(QTest::qWaitFor([find] { return QApplication::activeWindow() == find; }, 5000));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // "zz" goes to whatever has the focus; an unchanged document shows that the focus went back to
    // the dialog rather than the page.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("1 two 1"));
    find->hide();
}

TEST_F(MainEditing, FindDialogSearchesOnEnterAndClosesOnEscape)
{
    frmDocument *d = open(QStringLiteral("f.htm"), "abc abc abc");
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    d->htmText()->SetSel({0, 0, 0, 0});
    ASSERT_TRUE(choose("mnuEditFind"));
    auto *find = m_main->findChild<frmFind *>(QStringLiteral("frmFind"));
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    QTest::keyClicks(find->txtFind(), QStringLiteral("abc"));
    // The caret at column 0 makes the first Return select columns 0 to 3; the second one moves on
    // to the next "abc" at 4 to 7.
    QTest::keyClick(find->txtFind(), Qt::Key_Return);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(d->htmText()->GetSel(true), (EditControl::Range{0, 0, 0, 3}));
    QTest::keyClick(find->txtFind(), Qt::Key_Return);
    EXPECT_EQ(d->htmText()->GetSel(true), (EditControl::Range{0, 4, 0, 7}));
    // After a click on another button, Enter still finds.
    QTest::mouseClick(find->chkMatchCase(), Qt::LeftButton);
    // Return pressed on the checkbox just clicked still searches, reaching the third "abc" at
    // columns 8 to 11.
    QTest::keyClick(find->chkMatchCase(), Qt::Key_Return);
    EXPECT_EQ(d->htmText()->GetSel(true), (EditControl::Range{0, 8, 0, 11}));
    QTest::keyClick(find->txtFind(), Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
}

TEST_F(MainEditing, ShiftDeleteInTheOutputPanesEmptiesThePaneAndKeepsTheBookmarks)
{
    frmDocument *d = open(QStringLiteral("b.htm"), "a\nb\nc\n");
    // A bookmark on line index 1 should survive Shift+Delete in either pane.
    d->htmText()->toggleBookmark(1);
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    OutputPane *pane = m_main->outputPane();
    pane->showPane();
    // Tabs 0 and 1 each get their own output box; both must empty on Shift+Delete.
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        pane->TabStrip1()->setCurrentIndex(tab);
        QPlainTextEdit *box = pane->currentBox();
        box->setPlainText(QStringLiteral("some output"));
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 5000));
        QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_TRUE(box->toPlainText().isEmpty());
        // An unchanged bookmark list shows that the key did not reach the document.
        EXPECT_EQ(d->htmText()->bookmarks(), QList<int>{1});
    }
}

TEST_F(MainEditing, FindBarCountsHighlightsStepsAndReplacesWithGroups)
{
    frmDocument *d = open(QStringLiteral("bar.htm"), "one two one\nthree one\n");
    EditControl *e = d->htmText();
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    e->SetSel({0, 0, 0, 0});
    e->SetFocus();
    // Ctrl+F goes to the editor's focus widget and must open the find bar with its search box
    // focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    auto *bar = m_main->findChild<FindBar *>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(bar->findBox()->hasFocus());
    QTest::keyClicks(bar->findBox(), QStringLiteral("one"));
    // The bar searches as the user types: three "one" in the text, with the first at 0,0 to 0,3.
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("1 of 3"));
    EXPECT_EQ(e->GetSel(true), (EditControl::Range{0, 0, 0, 3}));
    const struct {
        Qt::KeyboardModifiers mods;
        const char *count;
        EditControl::Range sel;
    } steps[] = {
        {Qt::NoModifier, "2 of 3", {0, 8, 0, 11}},
        {Qt::NoModifier, "3 of 3", {1, 6, 1, 9}},
        {Qt::NoModifier, "1 of 3", {0, 0, 0, 3}},   // round to the first
        {Qt::ShiftModifier, "3 of 3", {1, 6, 1, 9}},
    };
    for (const auto &step : steps) {
        QTest::keyClick(bar->findBox(), Qt::Key_Return, step.mods);
        EXPECT_EQ(bar->countLabel()->text(), QString::fromLatin1(step.count));
        EXPECT_EQ(e->GetSel(true), step.sel);
    }
    // Whole words and case.
    bar->wordBox()->setChecked(true);
    bar->findBox()->setText(QStringLiteral("ONE"));
    // The search starts at the selection's start, 1,6, so the uppercase "ONE" without case
    // matching finds the third match.
    bar->search();   // from where the selection starts: the last "one"
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("3 of 3"));
    bar->caseBox()->setChecked(true);
    // Checking the case box reruns the count at once, and "ONE" no longer matches anything.
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("No matches"));
    bar->caseBox()->setChecked(false);
    bar->wordBox()->setChecked(false);
    // Only inside the selected lines.
    e->SetSel({1, 0, 2, 0});
    bar->selectionBox()->setChecked(true);
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("1 of 1"));
    bar->selectionBox()->setChecked(false);
    // A regular expression with a group in the replacement, in one undo step.
    bar->regexBox()->setChecked(true);
    bar->findBox()->setText(QStringLiteral("o(n)e"));
    // "\\1" in the replacement refers to the pattern's group, giving "<n>" for each "one".
    bar->replaceBox()->setText(QStringLiteral("<\\1>"));
    bar->replaceAll();
    EXPECT_EQ(e->Text(), QStringLiteral("<n> two <n>\nthree <n>\n"));
    // A single Undo restoring the original text shows that Replace All is one undo step.
    e->Undo();
    EXPECT_EQ(e->Text(), QStringLiteral("one two one\nthree one\n"));
    // Esc closes the bar and the keys go to the text again.
    QTest::keyClick(bar->findBox(), Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([e] { return QApplication::focusWidget() == e->focusProxy(); }, 5000));
    // The dialog keeps its place in the Edit menu.
    ASSERT_TRUE(choose("mnuEditFind"));
    auto *dialog = m_main->findChild<frmFind *>(QStringLiteral("frmFind"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
}
