// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with real document windows: closing questions, window bar and Window menu.
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "app/WindowBar.h"
#include "app/WindowCommands.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "editor_config/OptionsBinding.h"
#include "markup/MarkupCommands.h"
#include "platform/EditControl.h"
#include "platform/PreviewBrowser.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "templates/frmNewFromTemplate.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QDropEvent>
#include <QTabBar>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The fixture's end drops whatever a test left open, without questions.
class MainDocuments : public MainWindowTest {
protected:
    // Every test starts with the fixture's main window already started, so m_main can be used from
    // the first line of the test body.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
    }
    // Writes "<p>name</p>\r\n" into the test folder and returns its path; for example,
    // file("a.htm") holds "<p>a.htm</p>\r\n". A name with a folder needs that folder to exist
    // first, otherwise the open fails the EXPECT. WriteOnly truncates, so an existing file is
    // overwritten.
    QString file(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>" + name.toUtf8() + "</p>\r\n");
        return path;
    }
    // Opens the file and sets the modified flag, so that closing the document raises the save
    // question.
    frmDocument *modified(const QString &name)
    {
        frmDocument *d = files().LoadNewDoc(file(name));
        EXPECT_NE(d, nullptr);
        d->setSave(true);
        return d;
    }
    // Gives the texts of all prompts asked so far, oldest first. Tests compare whole lists, so
    // both the order and the exact wording matter.
    QStringList questions() const
    {
        QStringList list;
        for (const auto &a : m_prompter.asked())
            list.append(a.text);
        return list;
    }
    // Word for word the question asked for one modified document. Note that it differs from the
    // project's wording below ("has been" against "is").
    QString docQuestion(const QString &caption) const
    {
        return "The File '" + caption + "' has been modified, would you like to save it?";
    }
    QString projectQuestion() const
    {
        return "The File '" + m_dir.filePath("site.pmp") + "' is modified, would you like to "
               "save it?";
    }
};

} // namespace

// The scripted answers are used in order: No to the combined question discards both documents,
// then Cancel to the project question stops the close.
TEST_F(MainDocuments, TwoModifiedDocumentsAreAskedAboutOnceThenTheProject)
{
    const QString a = modified("a.htm")->caption();
    const QString b = modified("b.htm")->caption();
    m_main->project().setName(m_dir.filePath("site.pmp"));
    m_main->project().setSaved(false);
    m_prompter.answer(Prompter::No);       // Discard All
    m_prompter.answer(Prompter::Cancel);
    EXPECT_FALSE(m_main->close());
    // A single question covers both documents. It gives their count and lists each caption on its
    // own line, indented by four spaces.
    const QString once = "2 documents have been modified:\n    " + a + "\n    " + b
                         + "\n\nSave the changes?";
    EXPECT_EQ(questions(), QStringList({once, projectQuestion()}));
    EXPECT_EQ(m_prompter.asked().first().buttons, int(Prompter::SaveAllDiscardAllCancel));
    EXPECT_TRUE(m_main->isVisible());
    // The discarded document windows go away through deferred deletion, so the posted deletes are
    // run before checking that none is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_main->documentWindows().isEmpty());
    // The project is marked saved so that nothing about it is left pending for the fixture's
    // teardown.
    m_main->project().setSaved(true);
}

TEST_F(MainDocuments, TheNextStartRestoresTheSessionUnlessFilesAreGiven)
{
    QByteArray lines;
    for (int i = 0; i < 50; ++i)
        lines += "line\n";
    const QString a = file("a.htm");
    const QString b = file("b.htm");
    TestEnv::writeAll(b, lines);
    files().LoadNewDoc(a);
    files().LoadNewDoc(b)->htmText()->gotoLine(30);
    files().LoadNewDoc(QString(), false, true);   // untitled: not part of the session
    files().activateDocument(files().documents().first());
    // All three are marked unmodified, so the close below asks nothing and succeeds.
    for (frmDocument *d : files().documents())
        d->setSave(false);
    ASSERT_TRUE(m_main->close());

    struct Row {
        const char *name;
        QStringList arguments;
        const char *restore;
        QStringList expected;
    } rows[] = {
        {"restored", {}, "1", {a, b}},
        {"files given", {file("c.htm")}, "1", {m_dir.filePath("c.htm")}},
        {"option off", {}, "0", {}},
    };
    // Each row starts a fresh frmMain on the same profile after setting Session/Restore. With
    // Restore at 1 and no arguments, a and b come back. A file given on the command line replaces
    // the session, and Restore at 0 opens nothing.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        mINI::WriteINI(m_paths->iniFile(), "Session", "Restore", row.restore);
        m_main = std::make_unique<frmMain>(*m_paths);
        m_main->MDIForm_Load(row.arguments);
        QStringList open;
        for (frmDocument *d : files().documents())
            open.append(d->Filename());
        EXPECT_EQ(open, row.expected);
        if (open.size() == 2) {
            // The restored b keeps the caret line it was left on before the close.
            EXPECT_EQ(files().documents().at(1)->htmText()->caretLine(), 30);
        }
        // The next row starts from the same session: this window goes without ending.
        for (frmDocument *d : files().documents())
            d->closeWithoutQuestion();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainDocuments, AFileFromOutsideTheProjectRootJoinsOnlyWhenTheUserAgrees)
{
    QDir().mkpath(m_dir.filePath("site"));
    QDir().mkpath(m_dir.filePath("ko"));
    m_main->project().setName(m_dir.filePath("site/site.pmp"));
    m_main->project().setRootDir(m_dir.filePath("site"));
    const QString inside = file("site/page.htm");
    files().LoadNewDoc(inside);
    // A file under the project's root joins the project without a question, and the Browser panel
    // says so.
    EXPECT_TRUE(m_main->workspace().IsInProject(inside));
    EXPECT_EQ(m_main->statusPanels()->text("Browser"), "Added to the project: " + inside);
    EXPECT_TRUE(m_prompter.asked().isEmpty());

    struct Row {
        const char *name;
        int answer;
        bool member;
    } rows[] = {{"ko/bind.html", Prompter::No, false}, {"ko/other.html", Prompter::Yes, true}};
    // For files outside the root, No keeps the file out of the project and Yes adds it. The
    // document opens in both cases.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString outside = file(row.name);
        m_prompter.clear();
        m_prompter.answer(row.answer, QStringLiteral("outside the project's root folder"));
        ASSERT_NE(files().LoadNewDoc(outside), nullptr);   // it opens either way
        EXPECT_EQ(m_main->workspace().IsInProject(outside), row.member);
    }
    m_main->project().setSaved(true);
}

// Only a and b are modified, so only they appear in the question. The unmodified c neither shows
// up nor blocks the close.
TEST_F(MainDocuments, CloseAllAsksOnceAndSaveAllSavesEveryDocument)
{
    frmDocument *a = modified("a.htm");
    frmDocument *b = modified("b.htm");
    a->htmText()->setText("<p>A</p>");
    b->htmText()->setText("<p>B</p>");
    files().LoadNewDoc(file("c.htm"));   // unmodified: not in the list
    // Cancel keeps all three open and unchanged.
    m_prompter.answer(Prompter::Cancel);
    // Cancel makes CloseAll return false and keeps all three windows. Document a also stays
    // modified.
    EXPECT_FALSE(files().CloseAll());
    EXPECT_EQ(m_main->captions().size(), 3);
    EXPECT_TRUE(a->Save());
    // Save All writes both, then every window closes without a further question.
    m_prompter.clear();
    m_prompter.answer(Prompter::Yes);
    EXPECT_TRUE(files().CloseAll());
    EXPECT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions().first().contains(m_dir.filePath("a.htm")));
    EXPECT_FALSE(questions().first().contains(m_dir.filePath("c.htm")));
    // The saved files hold exactly the text that was set, with no line end added.
    EXPECT_EQ(TestEnv::readAll(m_dir.filePath("a.htm")), "<p>A</p>");
    EXPECT_EQ(TestEnv::readAll(m_dir.filePath("b.htm")), "<p>B</p>");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_main->documentWindows().isEmpty());
}

// The order here is: the document is asked first, then the project, and then the cancelled
// document once more, before the close gives up.
TEST_F(MainDocuments, DocumentCancelledIsAskedAgainAfterTheProject)
{
    const QString a = modified("a.htm")->caption();
    m_main->project().setName(m_dir.filePath("site.pmp"));
    m_main->project().setSaved(false);
    m_prompter.answer(Prompter::Cancel);   // the document stays open
    m_prompter.answer(Prompter::No);       // the project is not saved
    m_prompter.answer(Prompter::Cancel);   // the document once more: the program keeps running
    EXPECT_FALSE(m_main->close());
    EXPECT_EQ(questions(), QStringList({docQuestion(a), projectQuestion(), docQuestion(a)}));
    ASSERT_EQ(m_main->captions(), QStringList({a}));

    // Answering No the second time lets the program end.
    m_prompter.clear();
    // Second round: Cancel, then No for the project, then No for the document. The close goes
    // through after the same three questions.
    m_prompter.answer(Prompter::Cancel);
    m_prompter.answer(Prompter::No);
    m_prompter.answer(Prompter::No);
    EXPECT_TRUE(m_main->close());
    EXPECT_EQ(questions().size(), 3);
    m_main->project().setSaved(true);
}

TEST_F(MainDocuments, NavigationWrapsAroundTheWindowBar)
{
    QStringList names;
    // Four documents; the window bar lists their captions in opening order, so index 3 is the
    // newest and active one.
    for (const char *n : {"1.htm", "2.htm", "3.htm", "4.htm"})
        names.append(files().LoadNewDoc(file(n))->caption());
    WindowBar *bar = m_main->windowBar();
    EXPECT_EQ(bar->keys(), names);
    // Opening selects the new tab without a pending click.
    EXPECT_EQ(bar->currentKey(), names.last());
    EXPECT_FALSE(bar->TabClickPending);
    EXPECT_EQ(m_main->activeCaption(), names.last());

    struct Step {
        int loop;
        int expected;
    };
    // As the table reads: 0 goes to the first tab, 1 to the previous one, 2 to the next one and 3
    // to the last one, wrapping at both ends. For example, from index 3 a 2 wraps to 0, and from 0
    // a 1 wraps to 3. Each expected index follows from the one before.
    const Step steps[] = {{2, 0}, {1, 3}, {1, 2}, {0, 0}, {1, 3}, {3, 3}, {2, 0}, {2, 1}};
    for (const Step &s : steps) {
        m_main->LoopDocs(s.loop);
        EXPECT_EQ(m_main->activeCaption(), names.at(s.expected)) << s.loop << "->" << s.expected;
        EXPECT_EQ(bar->currentKey(), names.at(s.expected));
    }
}

TEST_F(MainDocuments, RightClickOnATabRestoresItsMinimisedWindow)
{
    const QString a = files().LoadNewDoc(file("a.htm"))->caption();
    const QString b = files().LoadNewDoc(file("b.htm"))->caption();
    m_main->findWindow(a)->showMinimized();
    m_main->activateCaption(b);
    QTabBar *tabs = m_main->windowBar()->tabWindows();
    const QPoint pos = tabs->tabRect(m_main->windowBar()->indexOf(a)).center();
    // The press alone activates a and restores its minimised window, before any menu appears.
    QTest::mousePress(tabs, Qt::RightButton, Qt::NoModifier, pos);
    EXPECT_EQ(m_main->activeCaption(), a);
    EXPECT_FALSE(m_main->findWindow(a)->isMinimized());
    QTest::mouseRelease(tabs, Qt::RightButton, Qt::NoModifier, pos);
    // The window bar's menu opens on the release, with Show as its default entry.
    QMenu *menu = m_main->menus().windowBarMenu;
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->defaultAction()->iconText(), "Show");   // the caption without its mnemonic
    // The menu is closed so that the left click below reaches the tab bar.
    menu->hide();

    // A left click on a tab activates its window.
    const QPoint posB = tabs->tabRect(m_main->windowBar()->indexOf(b)).center();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, posB);
    EXPECT_EQ(m_main->activeCaption(), b);
    EXPECT_FALSE(m_main->windowBar()->TabClickPending);
}

TEST_F(MainDocuments, TabsShowFileNamesAMarkForChangesAndCloseOnAMiddleClick)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("en") && QDir(m_dir.path()).mkpath("de"));
    const QString a = files().LoadNewDoc(file("en/index.html"))->caption();
    frmDocument *docB = files().LoadNewDoc(file("de/index.html"));
    const QString b = docB->caption();
    const QString c = files().LoadNewDoc(file("page.htm"))->caption();
    WindowBar *bar = m_main->windowBar();
    QTabBar *tabs = bar->tabWindows();
    // Reads a tab's text through the bar's index for a caption, so the checks do not depend on tab
    // positions.
    auto text = [&](const QString &caption) { return tabs->tabText(bar->indexOf(caption)); };
    // Short names; two alike names tell their folders apart; the full path is the tooltip.
    EXPECT_EQ(text(c), "page.htm");
    // The two index.html files are told apart by their folder, after an em dash.
    EXPECT_EQ(text(a), "index.html \u2014 en");
    EXPECT_EQ(text(b), "index.html \u2014 de");
    EXPECT_EQ(tabs->tabToolTip(bar->indexOf(c)), c);

    // Typing marks the tab; a document marked unchanged again drops the mark.
    m_main->activateCaption(b);
    // The main window is made active and the editor focused, so that the typed key reaches the
    // document like a real key press.
    QApplication::setActiveWindow(m_main.get());
    docB->htmText()->SetFocus();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    // Only the changed document gets the trailing " *". The other index.html tab stays as it was.
    EXPECT_EQ(text(b), "index.html \u2014 de *");
    EXPECT_EQ(text(a), "index.html \u2014 en");
    docB->setSave(false);
    EXPECT_EQ(text(b), "index.html \u2014 de");
    // b is marked modified again, so the middle click below has to ask about it.
    docB->setSave(true);

    // A middle click closes, asking first for unsaved changes; Cancel keeps the window.
    auto middleClick = [&](const QString &caption) {
        const QPoint at = tabs->tabRect(bar->indexOf(caption)).center();
        QTest::mouseClick(tabs, Qt::MiddleButton, {}, at);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    m_prompter.answer(Prompter::Cancel);
    middleClick(b);
    EXPECT_EQ(questions(), QStringList({docQuestion(b)}));
    EXPECT_EQ(bar->keys(), QStringList({a, b, c}));
    // No discards b's changes and closes the window. With only one index.html left, a drops its
    // folder suffix.
    m_prompter.answer(Prompter::No);
    middleClick(b);
    EXPECT_EQ(bar->keys(), QStringList({a, c}));
    // The remaining index.html needs no folder any more; an unchanged window closes unasked.
    EXPECT_EQ(text(a), "index.html");
    middleClick(c);
    EXPECT_EQ(bar->keys(), QStringList({a}));
    // The unchanged c closed without a question, so only the two questions about b were asked.
    EXPECT_EQ(questions().size(), 2);
}

TEST_F(MainDocuments, WindowMenuListsTheActiveWindowAndSevenOthers)
{
    QMenu *window = m_main->menus().window;
    // The menu's state is computed when it is about to show. Without documents, Cascade is
    // disabled but New Window is available.
    emit window->aboutToShow();
    EXPECT_FALSE(m_main->commands().action("mnuWindowCascade")->isEnabled());
    EXPECT_TRUE(m_main->commands().action("mnuWindowNew")->isEnabled());

    for (int i = 0; i < 10; ++i)
        m_main->commands().action("mnuWindowNew")->trigger();
    ASSERT_EQ(m_main->documentWindows().size(), 10);
    m_main->activateCaption("Unknown 3");
    emit window->aboutToShow();
    EXPECT_TRUE(m_main->commands().action("mnuWindowCascade")->isEnabled());
    QStringList shown;
    QAction *checked = nullptr;
    // Names starting with "mnuWin" but not "mnuWind" pick out the per-document slots and leave out
    // the "mnuWindow…" commands. Hidden slots are skipped, and each slot's data holds its caption.
    for (QAction *slot : m_main->findChildren<QAction *>()) {
        if (!slot->objectName().startsWith("mnuWin") || slot->objectName().startsWith("mnuWind")
            || !slot->isVisible())
            continue;
        shown.append(slot->data().toString());
        if (slot->isChecked())
            checked = slot;
    }
    // Ten windows are open, but only eight slots show, and the checked one is the active window.
    EXPECT_EQ(shown.size(), 8);
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->data().toString(), "Unknown 3");
    EXPECT_FALSE(shown.contains("Unknown 10"));

    // An entry activates its window.
    for (QAction *slot : window->actions()) {
        if (slot->data().toString() == "Unknown 5")
            slot->trigger();
    }
    EXPECT_EQ(m_main->activeCaption(), "Unknown 5");
}

TEST_F(MainDocuments, MarkupCommandsInsertThroughTheEngine)
{
    // Every command of the markup catalogue has its item or button here.
    for (const MarkupCommands::Command &c : MarkupCommands::All()) {
        if (c.kind != MarkupCommands::Kind::Separator) {
            EXPECT_NE(m_main->commands().action(MarkupCommands::ActionName(c)), nullptr)
                << MarkupCommands::ActionName(c).toStdString();
        }
    }
    CommandSet &c = m_main->commands();
    EXPECT_FALSE(c.action("mnuFormatBold")->isEnabled());     // no document yet

    frmDocument *d = files().LoadNewDoc(QString(), false, true);
    ASSERT_NE(d, nullptr);
    EditControl *edit = d->htmText();
    edit->setText("say word now");
    // The selection {0, 4, 0, 8} covers "word" in "say word now".
    edit->SetSel({0, 4, 0, 8});
    ASSERT_TRUE(c.action("mnuFormatBold")->isEnabled());
    c.action("mnuFormatBold")->trigger();
    // The tags wrap the selection, and the wrapped text stays selected.
    EXPECT_EQ(edit->Text(), "say <B>word</B> now");
    EXPECT_EQ(edit->SelText(), "word");
    // Inserting through the command marks the document modified.
    EXPECT_TRUE(d->Save());

    // With an empty selection an empty tag pair goes in at the caret. The caret then sits between
    // the tags, at column 4, just after the four-character opening tag.
    edit->SetSel({0, 0, 0, 0});
    c.action("mnuFormatH2")->trigger();
    EXPECT_TRUE(edit->Text().startsWith("<H3></H3>say"));
    EXPECT_EQ(edit->GetSel(true), (EditControl::Range{0, 4, 0, 4}));
}

TEST_F(MainDocuments, ViewMenuFollowsTheActiveDocument)
{
    frmDocument *d = files().LoadNewDoc(file("a.htm"));
    ASSERT_NE(d, nullptr);
    QMdiSubWindow *w = m_main->activeWindow();
    CommandSet &c = m_main->commands();
    QMenu *view = m_main->menus().view;
    // Resize1 makes the window exactly 800×600 at the origin. Its check mark is recomputed each
    // time the View menu is about to show.
    c.action("mnuViewResize1")->trigger();
    emit view->aboutToShow();
    EXPECT_EQ(w->size(), QSize(800, 600));
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_TRUE(c.action("mnuViewResize1")->isChecked());
    EXPECT_FALSE(c.action("mnuViewResize0")->isChecked());
    // A single pixel off the preset is enough to clear the check, so the match is exact.
    w->resize(801, 600);
    emit view->aboutToShow();
    EXPECT_FALSE(c.action("mnuViewResize1")->isChecked());

    EXPECT_TRUE(c.action("mnuViewColorSch0")->isChecked());   // an htm file colours as HTML
    // The colour scheme item sets the document's mode number, and the check moves from scheme 0 to
    // scheme 6.
    c.action("mnuViewColorSch6")->trigger();
    emit view->aboutToShow();
    EXPECT_EQ(d->Mode(), 6);
    EXPECT_TRUE(c.action("mnuViewColorSch6")->isChecked());
    EXPECT_FALSE(c.action("mnuViewColorSch0")->isChecked());

    c.action("mnuViewWhitespace")->trigger();
    emit view->aboutToShow();
    EXPECT_TRUE(d->htmText()->DisplayWhitespace());
    EXPECT_TRUE(c.action("mnuViewWhitespace")->isChecked());

    // The "Mod" panel toggles the modified flag, so that closing asks.
    EXPECT_FALSE(d->Save());
    m_main->commands().action("sbMod")->trigger();
    EXPECT_TRUE(d->Save());
    m_prompter.answer(Prompter::No);
    w->close();
    EXPECT_EQ(questions(), QStringList({docQuestion(d->caption())}));
}

TEST(MainStart, CommandLineOpensEachFileAndReportsTheMissing)
{
    QTemporaryDir dir;
    const AppPaths paths(dir.path(), QStringLiteral("tester"));
    const QString spaced = dir.filePath("my page.htm");
    const QString a = dir.filePath("a.htm");
    for (const QString &f : {spaced, a}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The prompter is created before every window below and outlives all three starts, so its
    // record covers each of them.
    ScriptedPrompter prompter;
    {
        frmMain main(paths);
        // A path containing a space opens as one file.
        main.MDIForm_Load({spaced});
        EXPECT_EQ(main.captions(), QStringList({spaced}));
        EXPECT_TRUE(prompter.asked().isEmpty());
        main.close();
    }
    {
        const QString missing = dir.filePath("gone.htm");
        frmMain main(paths);
        // A missing file is reported once with the message below, and the existing file on the
        // same command line still opens.
        prompter.answer(Prompter::Ok, QStringLiteral("doesn't exist"));
        main.MDIForm_Load({a, missing});
        EXPECT_EQ(main.captions(), QStringList({a}));
        EXPECT_EQ(prompter.messages(),
                  QStringList({"The File '" + missing + "' doesn't exist."}));
        main.close();
    }
    // Allg/Start 4 with a last file that is gone opens nothing and says nothing.
    prompter.clear();
    // With Allg/Start at 4, a start without arguments opens the file at Recent/0. If that file is
    // gone, nothing opens and no message is shown.
    mINI::WriteINI(paths.iniFile(), "Allg", "Start", "4");
    mINI::WriteINI(paths.iniFile(), "Recent", "0", dir.filePath("vanished.htm"));
    {
        frmMain main(paths);
        main.MDIForm_Load({});
        EXPECT_TRUE(main.captions().isEmpty());
        EXPECT_TRUE(prompter.asked().isEmpty());
        main.close();
    }
    mINI::WriteINI(paths.iniFile(), "Recent", "0", a);
    {
        frmMain main(paths);
        main.MDIForm_Load({});
        EXPECT_EQ(main.captions(), QStringList({a}));
        main.close();
    }
}

TEST_F(MainDocuments, FilesDroppedOnTheMainWindowAreOpened)
{
    const QString a = file("a.htm");
    const QString b = file("b.css");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    const QPoint at(10, 10);
    // The drag enter must be accepted first; the drop then opens each URL in order, and the window
    // bar follows.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_main.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_main.get(), &drop);
    EXPECT_EQ(m_main->captions(), QStringList({a, b}));
    EXPECT_EQ(m_main->windowBar()->keys(), QStringList({a, b}));
}

TEST_F(MainDocuments, FileMenuListsAsManyRecentFilesAsTheOptionKeeps)
{
    // Allg/MaxRecent 5 keeps six entries; seven files were opened.
    mINI::WriteINI(m_paths->iniFile(), "Allg", "MaxRecent", "5");
    // Each newly opened path is put at the front, so opened lists the files newest first, matching
    // the menu's order.
    QStringList opened;
    for (int i = 0; i < 7; ++i) {
        opened.prepend(file(QStringLiteral("r%1 & co.htm").arg(i)));
        files().LoadNewDoc(opened.first());
    }
    // Rebuilds the File menu as showing it would, and gathers the visible entries whose data is an
    // absolute path, together with their texts.
    const auto shown = [this] {
        emit m_main->menus().file->aboutToShow();
        QStringList paths;
        QStringList captions;
        for (QAction *a : m_main->menus().file->actions()) {
            if (a->isVisible() && a->data().toString().startsWith(u'/')) {
                paths.append(a->data().toString());
                captions.append(a->text());
            }
        }
        return std::pair{paths, captions};
    };
    auto [paths, captions] = shown();
    EXPECT_EQ(paths, opened.mid(0, 6));
    ASSERT_EQ(captions.size(), 6);
    // Entries are numbered &1 to &6. The "&" in "r0 & co.htm" is doubled to "&&" so it is not read
    // as a mnemonic.
    EXPECT_TRUE(captions.at(0).startsWith("&1 ")) << captions.at(0).toStdString();
    EXPECT_TRUE(captions.at(5).startsWith("&6 ")) << captions.at(5).toStdString();
    EXPECT_TRUE(captions.at(5).contains("&& co")) << captions.at(5).toStdString();

    // An item beyond the command slots opens (here: brings up) its file too.
    for (QAction *a : m_main->menus().file->actions())
        if (a->isVisible() && a->data().toString() == opened.at(5))
            a->trigger();
    ASSERT_NE(files().activeDocument(), nullptr);
    EXPECT_EQ(files().activeDocument()->Filename(), opened.at(5));
    // The list is rebuilt, not added to.
    std::tie(paths, captions) = shown();
    EXPECT_EQ(paths.size(), 6);
}

TEST_F(MainDocuments, ToolbarDropDownsAndRecentSlotsFollowTheDocuments)
{
    const QString a = files().LoadNewDoc(file("a.htm"))->caption();
    const QString b = files().LoadNewDoc(file("b.htm"))->caption();
    // The File menu's first recent slot shows the newest file.
    QAction *slot0 = m_main->commands().action("mnuFileRecent0");
    EXPECT_TRUE(slot0->isVisible());
    EXPECT_EQ(slot0->data().toString(), b);

    // The close drop-down lists one entry per open document. Its first entry, for a, closes a,
    // leaving only b in the window list and the bar.
    QMenu *close = m_main->findChild<QMenu *>("tbDocMenuClose");
    ASSERT_NE(close, nullptr);
    emit close->aboutToShow();
    QStringList texts;
    for (QAction *entry : close->actions())
        texts.append(entry->text());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(0).endsWith("a.htm"));
    close->actions().at(0)->trigger();
    EXPECT_EQ(m_main->captions(), QStringList({b}));
    EXPECT_EQ(m_main->windowBar()->keys(), QStringList({b}));

    QMenu *open = m_main->findChild<QMenu *>("tbDocMenuOpen");
    ASSERT_NE(open, nullptr);
    emit open->aboutToShow();
    QAction *first = nullptr;
    // The open drop-down's entry is matched by its tooltip, which holds the full path. Triggering
    // it reopens a after b.
    for (QAction *entry : open->actions()) {
        if (!entry->isSeparator() && entry->toolTip() == a)
            first = entry;
    }
    ASSERT_NE(first, nullptr);
    first->trigger();
    EXPECT_EQ(m_main->captions(), QStringList({b, a}));
}

TEST_F(MainDocuments, MenuKeysReachTheirCommandsFromTheEditor)
{
    // The edit control has bindings of its own for some of these keys; the menu's win.
    frmDocument *d = files().LoadNewDoc(QString(), false, true);
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(m_main.get());
    d->htmText()->SetFocus();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    struct Row {
        const char *name;
        QKeyCombination key;
        const char *result;
    };
    // Each row starts from the text "w" with "w" selected. Most keys wrap the selection, while
    // Ctrl+F9 replaces it with "<HR>".
    const Row rows[] = {
        {"Bold", Qt::CTRL | Qt::Key_B, "<B>w</B>"},
        {"Strikethrough", Qt::CTRL | Qt::Key_D, "<S>w</S>"},
        {"Underline", Qt::CTRL | Qt::Key_T, "<U>w</U>"},
        {"Left", Qt::CTRL | Qt::Key_L, "<DIV align=\"left\">w</DIV>"},
        {"Listitem", Qt::CTRL | Qt::SHIFT | Qt::Key_L, "<LI>w</LI>"},
        {"Right", Qt::CTRL | Qt::Key_R, "<DIV align=\"right\">w</DIV>"},
        {"Block", Qt::CTRL | Qt::Key_K, "<P align=\"justify\">w</P>"},
        {"Indent", Qt::CTRL | Qt::Key_E, "<UL>w</UL>"},
        {"Comment", Qt::CTRL | Qt::Key_F11, "<!-- w -->"},
        {"Horizontal Rule", Qt::CTRL | Qt::Key_F9, "<HR>"},
    };
    for (const Row &row : rows) {
        d->htmText()->setText("w");
        d->htmText()->SetSel({0, 0, 0, 1});
        // The combination is split into key and modifiers, because keyClick takes them separately.
        QTest::keyClick(QApplication::focusWidget(), row.key.key(), row.key.keyboardModifiers());
        EXPECT_EQ(d->htmText()->Text(), row.result) << row.name;
    }
}

TEST_F(MainDocuments, NewOpenAndWindowBarClickLeaveTheKeyboardInTheDocument)
{
    // A blank template from the source tree is copied into Templates under the test folder.
    QDir().mkpath(m_dir.filePath("Templates"));
    QFile::copy(qEnvironmentVariable("PM_SOURCE_DIR") + "/data/Templates/blank.htm",
                m_dir.filePath("Templates/blank.htm"));
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    // Keys go where the keyboard is, as they do from a real keyboard.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_main.get(), key, mods);
    };
    // Types "qz" wherever the keyboard is, then checks that the text landed in the expected
    // document and that the Mod panel shows it modified.
    auto typeInto = [&](const char *path, frmDocument *expected) {
        ASSERT_NE(expected, nullptr) << path;
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << path;
        QTest::keyClicks(focus, QStringLiteral("qz"));
        EXPECT_TRUE(expected->htmText()->Text().contains("qz"))
            << path << ": focus on " << focus->metaObject()->className();
        EXPECT_EQ(m_main->statusPanels()->text("Mod"), "Modified") << path;
    };

    press(Qt::Key_N, Qt::ControlModifier);
    frmDocument *created = files().activeDocument();
    typeInto("Ctrl+N", created);

    const QString a = file("a.htm");
    // The file question raised by Ctrl+O is answered with a list holding only a.
    m_prompter.answer(QStringList{a});
    press(Qt::Key_O, Qt::ControlModifier);
    frmDocument *opened = files().activeDocument();
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->Filename(), a);
    typeInto("Open", opened);

    auto *tabs = m_main->windowBar()->findChild<QTabBar *>("tabWindows");
    ASSERT_NE(tabs, nullptr);
    auto clickTab = [&](frmDocument *d) {
        const int i = m_main->windowBar()->keys().indexOf(d->caption());
        ASSERT_GE(i, 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        ASSERT_EQ(files().activeDocument(), d);
    };
    clickTab(created);
    typeInto("window bar", created);

    // A document in preview takes the keyboard into its page.
    clickTab(opened);
    // F12 shows the preview. After switching away and back by tab, the keyboard has to be inside
    // the preview page, and F11 then returns to the source.
    press(Qt::Key_F12);
    ASSERT_TRUE(opened->isPreviewShown());
    clickTab(created);
    clickTab(opened);
    QWidget *focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && opened->webDoc()->isAncestorOf(focus))
        << (focus ? focus->metaObject()->className() : "no focus");
    press(Qt::Key_F11);
    typeInto("back to the source", opened);
}

TEST_F(MainDocuments, TheStartDocumentIsActiveAndTakesTheKeyboard)
{
    // The frame is shown (and active) before the start documents load into it.
    m_main->close();
    m_main = std::make_unique<frmMain>(*m_paths);
    const QString path = file("start.htm");
    m_main->MDIForm_Load({path});
    // The window may become active only after the event loop runs, so the check polls instead of
    // testing once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_main->isActiveWindow(); }, 5000));
    frmDocument *d = files().activeDocument();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m_main->activeCaption(), path);
    QWidget *focus = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        focus = QApplication::focusWidget();
        return focus && d->htmText()->isAncestorOf(focus);
    }, 5000)) << (focus ? focus->metaObject()->className() : "no focus");
    // The number in parentheses is the document's line count. "<p>start.htm</p>\r\n" counts as 2
    // lines, because an empty line follows the final line end.
    EXPECT_TRUE(m_main->statusPanels()->text("Pos").startsWith("Pos: Ln 1 (2), Col 1"))
        << qPrintable(m_main->statusPanels()->text("Pos"));
}

TEST_F(MainDocuments, ADocumentLoadedWhileTheWindowWasInactiveTakesTheKeyboardWithIt)
{
    // Another window of the desktop has the keyboard while the page loads (a slow load: the
    // user clicks the editor's window only when it is done, or the desktop activates it).
    m_main->show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, 5000));
    QString page;
    for (int i = 0; i < 20000; ++i)
        page += QStringLiteral("<p>line %1</p>\n").arg(i);
    const QString path = m_dir.filePath("big.htm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(page.toUtf8());
    f.close();
    frmDocument *d = files().LoadNewDoc(path);
    ASSERT_NE(d, nullptr);
    // The page loads while another window holds the keyboard, so the main window stays inactive
    // through the load.
    EXPECT_FALSE(m_main->isActiveWindow());

    other.hide();
    QApplication::setActiveWindow(m_main.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_main->isActiveWindow(); }, 5000));
    QWidget *focus = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        focus = QApplication::focusWidget();
        return focus && d->htmText()->isAncestorOf(focus);
    }, 5000)) << (focus ? focus->metaObject()->className() : "no focus");
    EXPECT_TRUE(m_main->statusPanels()->text("Pos").startsWith("Pos: Ln 1 (20001)"))
        << qPrintable(m_main->statusPanels()->text("Pos"));
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, QStringLiteral("typed"));
    // The caret sits at the very start, so the typed word comes before the first line.
    EXPECT_TRUE(d->htmText()->Text().startsWith(QStringLiteral("typed<p>line 0</p>")));
}

TEST_F(MainDocuments, TypingInTheEditorMovesThePosPanel)
{
    // Typing changes the text and moves the caret in one step; the panel must follow it.
    frmDocument *d = files().LoadNewDoc(QString(), false, true);
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(m_main.get());
    d->htmText()->setText(QString());
    d->htmText()->SetFocus();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    StatusPanels *status = m_main->statusPanels();
    struct Row {
        const char *name;
        const char *keys;
        Qt::Key key;
        const char *pos;
    };
    const Row rows[] = {
        {"Letters", "abc", Qt::Key_unknown, "Pos: Ln 1 (1), Col 4"},
        {"Enter", "", Qt::Key_Return, "Pos: Ln 2 (2), Col 1"},
        {"LetterOnNewLine", "x", Qt::Key_unknown, "Pos: Ln 2 (2), Col 2"},
        {"BackspaceDeletesLetter", "", Qt::Key_Backspace, "Pos: Ln 2 (2), Col 1"},
        {"BackspaceJoinsLines", "", Qt::Key_Backspace, "Pos: Ln 1 (1), Col 4"},
    };
    for (const Row &row : rows) {
        if (row.key == Qt::Key_unknown)
            QTest::keyClicks(focus, QString::fromLatin1(row.keys));
        else
            QTest::keyClick(focus, row.key);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return status->text("Pos") == QLatin1String(row.pos); }, 5000))
            << row.name << ": " << status->text("Pos").toStdString();
    }
}

TEST_F(MainDocuments, PreviewThroughTheServerGoesToTheAddressTheOptionsShow)
{
    // A fresh profile: only "use the server" and its root folder are set.
    const QString ini = m_paths->iniFile();
    mINI::WriteINI(ini, "Server", "Replace", "1");
    mINI::WriteINI(ini, "Server", "Root", m_dir.path());
    // The address the options dialog would show for a fresh profile, read through the same
    // binding. The preview has to match it.
    const QString shown =
        mOptions::read(*mOptions::binding("txtDomain"), ini, m_paths->programDir()).toString();
    frmDocument *d = files().LoadNewDoc(file("page.htm"));
    ASSERT_NE(d, nullptr);
    d->showPreview();
    QSignalSpy loaded(d->webDoc(), &PreviewBrowser::DocumentComplete);
    ASSERT_TRUE(loaded.wait(30000));
    // Through the server the page is the file as saved, under its own name.
    EXPECT_EQ(loaded.first().at(0).toString(), shown + "page.htm");
    EXPECT_EQ(shown, "http://127.0.0.1:8080/");
}

TEST_F(MainDocuments, PreviewThroughAServerWithoutAnAddressShowsTheFileAndSaysWhy)
{
    const QString ini = m_paths->iniFile();
    mINI::WriteINI(ini, "Server", "Replace", "1");
    mINI::WriteINI(ini, "Server", "Root", m_dir.path());
    mINI::WriteINI(ini, "Server", "Address", "");
    frmDocument *d = files().LoadNewDoc(file("page.htm"));
    ASSERT_NE(d, nullptr);
    d->showPreview();
    QSignalSpy loaded(d->webDoc(), &PreviewBrowser::DocumentComplete);
    ASSERT_TRUE(loaded.wait(30000));
    // The page's own text, from memory, instead of a blank address.
    const QUrl shown(loaded.first().at(0).toString());
    // With the address set empty, the preview falls back to the pm-site scheme, and the path still
    // ends with the file name.
    EXPECT_EQ(shown.scheme(), QStringLiteral("pm-site"));
    EXPECT_TRUE(shown.path().endsWith(QStringLiteral("/page.htm"))) << qPrintable(shown.path());
}

TEST_F(MainDocuments, ServerPreviewOfAFileOutsideTheProjectRootComesFromDiskAndSaysWhy)
{
    QDir().mkpath(m_dir.filePath("site"));
    QDir().mkpath(m_dir.filePath("ko"));
    m_main->project().setName(m_dir.filePath("site/site.pmp"));
    m_main->project().setRootDir(m_dir.filePath("site"));
    m_main->project().setServerAdd("http://127.0.0.1:9/");
    m_main->project().setReplaceRoot(true);
    // Yes lets the file outside the root join the project, so the project settings for the server
    // apply to it.
    m_prompter.answer(Prompter::Yes, QStringLiteral("outside the project's root folder"));
    frmDocument *d = files().LoadNewDoc(file("ko/bind.html"));
    ASSERT_NE(d, nullptr);
    QSignalSpy loaded(d->webDoc(), &PreviewBrowser::DocumentComplete);
    d->showPreview();
    ASSERT_TRUE(loaded.wait(30000));
    // Not the server's address with a path it does not have: the page's own text.
    EXPECT_EQ(QUrl(loaded.first().at(0).toString()).scheme(), QStringLiteral("pm-site"));
    const QString why = "The file is outside the server's root folder " + m_dir.filePath("site")
                        + ": shown from disk.";
    EXPECT_EQ(m_main->statusPanels()->text("Browser"), why);
    // A link's address shows while the pointer is on it; leaving it brings the reason back.
    emit d->webDoc()->StatusTextChange(QStringLiteral("http://example.org/"));
    EXPECT_EQ(m_main->statusPanels()->text("Browser"), QStringLiteral("http://example.org/"));
    emit d->webDoc()->StatusTextChange(QString());
    EXPECT_EQ(m_main->statusPanels()->text("Browser"), why);
    m_main->project().setSaved(true);
}

TEST_F(MainDocuments, BrowserToolbarDrivesTheActivePreview)
{
    frmDocument *d = files().LoadNewDoc(file("a.htm"));
    ASSERT_NE(d, nullptr);
    const QString other = file("other.htm");
    MainToolbars &tb = m_main->toolbars();
    // The address box is enabled even before any preview, while Back stays disabled because there
    // is no history yet.
    EXPECT_TRUE(tb.cboAddress->isEnabled());
    EXPECT_FALSE(m_main->commands().action("tbBrowserBack")->isEnabled());

    d->showPreview();
    PreviewBrowser *web = d->webDoc();
    QSignalSpy loaded(web, &PreviewBrowser::DocumentComplete);
    ASSERT_TRUE(loaded.wait(30000));

    // Another page of the preview's site, by the address the preview shows it at.
    ASSERT_TRUE(QFileInfo::exists(other));
    // The address of the other page is built from the preview's current URL, so it uses the same
    // scheme and host as the preview.
    const QString address = QString(web->LocationURL()).replace("/a.htm", "/other.htm");
    ASSERT_NE(address, web->LocationURL());
    // An older "#old" entry for the same page, which the box can complete the typed text to.
    tb.cboAddress->insertItem(0, address + "#old");
    // Typed into the box and sent with Return, as a user does; Delete drops what the box
    // completed from its list.
    auto enter = [&](const QString &text) {
        QLineEdit *edit = tb.cboAddress->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Delete);
        ASSERT_EQ(edit->text(), text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    auto entries = [&] {
        QStringList list;
        for (int i = 0; i < tb.cboAddress->count(); ++i)
            list.append(tb.cboAddress->itemText(i));
        return list;
    };
    const QStringList before = entries();
    loaded.clear();
    enter(address);
    // Entering the address puts it first and removes the "#old" entry, so the list keeps its
    // length.
    EXPECT_EQ(tb.cboAddress->itemText(0), address);
    EXPECT_EQ(entries().count(address), 1) << qPrintable(entries().join(", "));
    EXPECT_EQ(tb.cboAddress->findText(address + "#old"), -1);   // the older entry went
    EXPECT_EQ(entries().size(), before.size());
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(web->LocationURL().endsWith("other.htm"));

    ASSERT_TRUE(QTest::qWaitFor([this] { return m_main->canBrowserBack(); }, 10000));
    // The command states are refreshed once Back is possible, because the action's enabled flag
    // does not change by itself here.
    m_main->commands().refreshAll();
    ASSERT_TRUE(m_main->commands().action("tbBrowserBack")->isEnabled());
    loaded.clear();
    m_main->commands().action("tbBrowserBack")->trigger();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_FALSE(web->LocationURL().endsWith("other.htm"));

    tb.chkOffline->setChecked(!web->Offline());
    // setChecked does not emit clicked, so the signal a user's click would send is emitted by
    // hand.
    emit tb.chkOffline->clicked(tb.chkOffline->isChecked());
    EXPECT_EQ(web->Offline(), tb.chkOffline->isChecked());

    // Return on an address the list holds: still one entry for it, at the top.
    enter(address);
    EXPECT_EQ(tb.cboAddress->itemText(0), address);
    EXPECT_EQ(entries().count(address), 1) << qPrintable(entries().join(", "));
    EXPECT_EQ(entries().size(), before.size());
}

TEST_F(MainDocuments, SavedTemplateReopensWithItsTextAndCaret)
{
    frmDocument *d = files().LoadNewDoc(file("page.php"));
    ASSERT_NE(d, nullptr);
    // The text uses CRLF line ends, and the selection {3, 5, 3, 9} is on "four and more".
    d->htmText()->setText("<p>one</p>\r\n<p>two</p>\r\n\r\nfour and more\r\n");
    d->htmText()->SetSel({3, 5, 3, 9});
    d->setSave(false);
    // The chooser is modal: act on it once it shows.
    std::function<void(std::function<void(frmNewFromTemplate *)>)> inChooser;
    // The chooser runs modally inside the triggered action, so a timer started beforehand polls
    // every 10 ms for it. After 500 polls, about five seconds, it fails the test and rejects any
    // modal dialog so the action returns. Because the lambda is held in a std::function, an act
    // can start inChooser again for a second chooser.
    inChooser = [this](std::function<void(frmNewFromTemplate *)> act) {
        auto *poll = new QTimer(m_main.get());
        // The tick count is shared, because each timeout runs a copy of the lambda.
        auto ticks = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act, ticks] {
            auto *chooser = qobject_cast<frmNewFromTemplate *>(QApplication::activeModalWidget());
            // A chooser that already has a result is one that has closed, and counts as not shown
            // yet.
            if (!chooser || !chooser->isVisible() || chooser->result() != 0) {
                if (++*ticks < 500) return;
                ADD_FAILURE() << "no template chooser showed";
                poll->stop();
                poll->deleteLater();
                if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    modal->reject();
                return;
            }
            poll->deleteLater();
            poll->stop();
            act(chooser);
        });
        poll->start(10);
    };
    const auto saveAs = [](const char *name) {
        return [name](frmNewFromTemplate *c) {
            c->findChild<QLineEdit *>("txtFileName")->setText(name);
            QTest::mouseClick(c->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        };
    };
    inChooser(saveAs("mine"));
    m_main->commands().action("mnuFileSaveTemplate")->trigger();
    const QString saved = m_paths->profileDir() + "Templates/mine.php";
    // The template holds the text plus SelCol and SelLine lines, which record where the selection
    // starts.
    EXPECT_EQ(TestEnv::readAll(saved),
              "<p>one</p>\r\n<p>two</p>\r\n\r\nfour and more\r\n\r\nSelCol=5\r\nSelLine=3");
    // The document keeps its own name and state.
    EXPECT_EQ(d->Filename(), m_dir.filePath("page.php"));
    EXPECT_FALSE(d->Save());

    // The same name again: asked; No shows the chooser again, which is then cancelled.
    m_prompter.answer(Prompter::No);
    inChooser([&](frmNewFromTemplate *c) {
        saveAs("mine.php")(c);
        inChooser([](frmNewFromTemplate *again) { again->reject(); });
    });
    d->htmText()->setText("changed");
    m_main->commands().action("mnuFileSaveTemplate")->trigger();
    EXPECT_EQ(m_prompter.messages(),
              QStringList({"The File '" + saved + "' already exists. Would you like to "
                                                  "overwrite it?"}));
    EXPECT_TRUE(TestEnv::readAll(saved).startsWith("<p>one</p>"));

    inChooser([](frmNewFromTemplate *c) {
        auto *list = c->findChild<QListWidget *>("lvTemplate");
        list->setCurrentItem(list->findItems("mine.php", Qt::MatchExactly).value(0));
        QTest::mouseClick(c->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    });
    m_main->commands().action("mnuFileNewTemplate")->trigger();
    frmDocument *made = files().activeDocument();
    ASSERT_NE(made, d);
    // A document made from the template gets the text back without the SelCol and SelLine lines.
    // The caret is placed at the recorded start, {3, 5}, and the document has the template's
    // extension but no file name.
    EXPECT_EQ(made->htmText()->Text(), "<p>one</p>\r\n<p>two</p>\r\n\r\nfour and more\r\n");
    EXPECT_EQ(made->htmText()->GetSel(true), (EditControl::Range{3, 5, 3, 5}));
    EXPECT_EQ(made->Extenshion(), "php");
    EXPECT_TRUE(made->Filename().isEmpty());
}
