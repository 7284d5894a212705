// SPDX-License-Identifier: GPL-3.0-or-later
// The link, targets, frames, applet, script and footnotes forms driven offscreen: their
// buttons, what they hand back, the settings they remember.
#include "base/mINI.h"
#include "elements/frmExternLink.h"
#include "elements/frmFootNotes.h"
#include "elements/frmFrames.h"
#include "elements/frmJApplet.h"
#include "elements/frmScripts.h"
#include "elements/frmTargets.h"
#include "markup/PrintQString.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Looks up a descendant by object name and type. A missing widget is recorded as a non-fatal
// failure that names it, but null is still returned, so callers that dereference the result depend
// on the name existing in the form.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Each test gets its own temporary directory for the settings file and any files it writes. The
// ScriptedPrompter takes queued replies through answer() and reports what the dialogs asked
// through asked(), messages() and lastOpen.
class LinkDialogs : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // The settings file lives inside the temporary directory, so whatever a dialog remembers is
    // gone when the test ends.
    QString ini() const { return dir.filePath("pmop.ini"); }
    // Parent folders are created first, so names with a subpath such as "bm/bookmarks.html" can be
    // written. A failed open is recorded, but the path is returned anyway.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString file = dir.filePath(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }
};

TEST_F(LinkDialogs, ExternLinkFieldsStyleHelpAndCancel)
{
    QList<int> help;
    // The arguments are the selected text, the page being edited, a start directory and a help
    // callback. The callback only collects the context numbers it is given.
    frmExternLink dialog("sel", "/site/a.htm", dir.path(), [&](int c) { help << c; });
    dialog.show();
    // Waiting for activation makes the focus check below meaningful; an inactive window has no
    // focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The address goes on after the protocol's prefix.
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(&dialog, "txtURL"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "txtURL")->text(), "https://");
    EXPECT_EQ(child<QLineEdit>(&dialog, "txtURL")->selectedText(), "");
    EXPECT_EQ(child<QLineEdit>(&dialog, "txtDesc")->text(), "sel");
    child<QComboBox>(&dialog, "cboService")->setCurrentIndex(4);
    EXPECT_EQ(child<QLineEdit>(&dialog, "txtURL")->text(), "mailto:");
    QTest::keyClicks(child<QLineEdit>(&dialog, "txtURL"), "me@example.org");
    child<QLineEdit>(&dialog, "txtName")->setText("n");
    child<QComboBox>(&dialog, "cboTarget")->setEditText("_top");

    // Style 1 disables the name, status bar, title and target boxes. Switching back to style 0
    // enables them again.
    child<QRadioButton>(&dialog, "optStyle1")->setChecked(true);
    for (const char *name : {"txtName", "txtStatbar", "txtLinkTitle"})
        EXPECT_FALSE(child<QWidget>(&dialog, name)->isEnabled()) << name;
    EXPECT_FALSE(child<QWidget>(&dialog, "cboTarget")->isEnabled());
    child<QRadioButton>(&dialog, "optStyle0")->setChecked(true);
    EXPECT_TRUE(child<QWidget>(&dialog, "txtName")->isEnabled());

    child<QPushButton>(&dialog, "cmdHelp")->click();
    EXPECT_EQ(help, QList<int>({59}));
    // Insert accepts the dialog. After that, fields() still reports what the boxes held.
    child<QPushButton>(&dialog, "cmdInsert")->click();
    EXPECT_FALSE(dialog.Cancel());
    const ExternLinkFields f = dialog.fields();
    EXPECT_EQ(f.url, "mailto:me@example.org");
    EXPECT_EQ(f.name, "n");
    EXPECT_EQ(f.target, "_top");
    EXPECT_EQ(f.displayed, "sel");
    EXPECT_FALSE(f.button);

    // exec() blocks, so the Escape key is queued with a zero timer; it fires inside exec's own
    // event loop. An empty help callback is allowed here.
    frmExternLink cancelled("", "", dir.path(), {});
    QTimer::singleShot(0, &cancelled, [&] { QTest::keyClick(&cancelled, Qt::Key_Escape); });
    cancelled.exec();
    EXPECT_TRUE(cancelled.Cancel());
}

TEST_F(LinkDialogs, ExternLinkTakesShortcutsAndBookmarks)
{
    // The shortcut file uses CRLF lines and has a 300-character tail. This shows that a long
    // address is taken whole and that the displayed name is the file name without ".url".
    const QString url = write("Debian Home.url", "[InternetShortcut]\r\nURL=https://debian.org/"
                                                 + QByteArray(300, 'x') + "\r\n");
    frmExternLink dialog("", dir.filePath("site/a.htm"), dir.path(), {});
    // The queued path answers the open prompt. The asserts below check that exactly one prompt was
    // made and that it started in the directory given to the constructor.
    prompter.answer(QStringList{url});
    child<QPushButton>(&dialog, "cmdIE")->click();
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.lastOpen.directory, dir.path());
    EXPECT_EQ(dialog.fields().url, "https://debian.org/" + QString(300, 'x'));
    EXPECT_EQ(dialog.fields().displayed, "Debian Home");

    // The second bookmark has only a fragment.
    const QString bookmarks = write("bm/bookmarks.html",
                                    "<DL><DT><A HREF=\"https://a.org/\">A site</A>\n"
                                    "<DT><A HREF=\"#mid\">Middle</A></DL>");
    prompter.answer(QStringList{bookmarks});
    child<QPushButton>(&dialog, "cmdNS")->click();
    auto *list = child<QListWidget>(&dialog, "lstNSBookmark");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(child<QLabel>(&dialog, "lblFileName")->text(), bookmarks);
    list->setCurrentRow(1);
    // The fragment-only href is made relative to the edited page. The page is dir/site/a.htm and
    // the bookmarks are in dir/bm, so the result is "../bm/bookmarks.html#mid".
    EXPECT_EQ(dialog.fields().url, "../bm/bookmarks.html#mid");
    EXPECT_EQ(dialog.fields().displayed, "Middle");
    list->setCurrentRow(0);
    EXPECT_EQ(dialog.fields().url, "https://a.org/");
    EXPECT_EQ(dialog.fields().displayed, "A site");

    // The selected text stays the displayed name.
    frmExternLink keeps("mine", dir.filePath("a.htm"), dir.path(), {});
    keeps.loadBookmarks(bookmarks);
    child<QListWidget>(&keeps, "lstNSBookmark")->setCurrentRow(0);
    EXPECT_EQ(keeps.fields().displayed, "mine");
}

TEST_F(LinkDialogs, TargetsListsProposesInsertsAndRemembersSorting)
{
    // The page holds targets "b" and "a" in that order, one lower-case and one upper-case, plus
    // references "#b" and "x.htm#a".
    QString page = "<a href=\"#b\">1</a><a name=\"b\"></a><a href=\"x.htm#a\">2</a>"
                   "<A NAME=\"a\"></A>";
    frmTargets::Document doc;
    // The lambda captures page by reference, so text appended later is seen when the window
    // refreshes. The convert function upper-cases what is inserted, not what is shown.
    doc.utf8 = [&] { return page.toUtf8(); };
    doc.convert = [](const QString &t) { return t.toUpper(); };
    QList<int> help;
    // With TargetsSort preset to 1, only the sorted list is visible. Its first row is "a", while
    // the unsorted list keeps page order with "b" first.
    mINI::WriteINI(ini(), "Settings", "TargetsSort", "1");
    auto *w = new frmTargets(doc, ini(), [&](int c) { help << c; });
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QListView *targets = child<QListView>(w, "lstTargets");
    QListView *sortedTargets = child<QListView>(w, "lstTargetsS");
    EXPECT_FALSE(targets->isVisible());
    EXPECT_TRUE(sortedTargets->isVisible());
    EXPECT_EQ(sortedTargets->model()->index(0, 0).data().toString(), "a");
    EXPECT_EQ(targets->model()->index(0, 0).data().toString(), "b");
    QListView *refs = child<QListView>(w, "lstReference");
    EXPECT_TRUE(refs->isVisible());
    ASSERT_EQ(refs->model()->rowCount(), 2);

    // Picking "b" proposes a reference to it. Picking the reference "x.htm#a" proposes a target
    // named "a".
    sortedTargets->setCurrentIndex(sortedTargets->model()->index(1, 0));
    EXPECT_EQ(child<QLineEdit>(w, "txtNewRef")->text(), "<A href=\"#b\">");
    refs->setCurrentIndex(refs->model()->index(1, 0));
    EXPECT_EQ(child<QLineEdit>(w, "txtNewTarget")->text(), "<A name=\"a\">");

    // insertRequested carries the opening tag and the closing tag. Both have passed through
    // doc.convert, hence "<A HREF=\"#B\">".
    QSignalSpy inserted(w, &frmTargets::insertRequested);
    child<QPushButton>(w, "cmdInsertR")->click();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][0].toString(), "<A HREF=\"#B\">");
    EXPECT_EQ(inserted[0][1].toString(), "</A>");
    // An empty target box sends nothing, so the count stays at one.
    child<QLineEdit>(w, "txtNewTarget")->clear();
    child<QPushButton>(w, "cmdInsertT")->click();
    EXPECT_EQ(inserted.size(), 1);

    // Refresh reads doc.utf8 again and picks up the added "c".
    page += "<a name=\"c\">";
    child<QPushButton>(w, "cmdRefresh")->click();
    EXPECT_EQ(targets->model()->rowCount(), 3);
    child<QPushButton>(w, "cmdHelp")->click();
    EXPECT_EQ(help, QList<int>({61}));

    // On close, chkSort1 is stored as RefSort and chkSort2 as TargetsSort. WA_DeleteOnClose then
    // deletes the window, so w is not used afterwards.
    child<QCheckBox>(w, "chkSort1")->setChecked(true);
    child<QCheckBox>(w, "chkSort2")->setChecked(false);
    child<QPushButton>(w, "cmdClose")->click();
    EXPECT_EQ(mINI::GetINIString(ini(), "Settings", "RefSort", ""), "1");
    EXPECT_EQ(mINI::GetINIString(ini(), "Settings", "TargetsSort", ""), "0");
}

// The window lists every target and reference of a large page (its speed against rg is in
// bench/links_vs_peers.sh).
TEST_F(LinkDialogs, TargetsOfALargePageAreAllListed)
{
    // There are 120,000 lines, each with one target and one matching reference. The reserve covers
    // about 50 bytes per line, so the buffer does not regrow.
    QByteArray page;
    page.reserve(6'000'000);
    for (int i = 0; i < 120'000; ++i)
        page += QStringLiteral("<a name=\"t%1\"></a><a href=\"#t%1\">x</a>\n").arg(i).toUtf8();
    frmTargets::Document doc;
    doc.utf8 = [&] { return page; };
    frmTargets w(doc, ini(), {});
    w.show();
    // Gives work queued by show() a chance to run before the rows are counted.
    QApplication::processEvents();
    EXPECT_EQ(child<QListView>(&w, "lstTargets")->model()->rowCount(), 120'000);
    EXPECT_EQ(child<QListView>(&w, "lstReference")->model()->rowCount(), 120'000);
}

TEST_F(LinkDialogs, FramesOkWaitsForALayout)
{
    frmFrames dialog;
    auto *ok = child<QPushButton>(&dialog, "cmdOK");
    auto *list = child<QListWidget>(&dialog, "lsvFrames");
    // OK stays disabled until one of the nine layouts is chosen. Rows are 0-based and layouts
    // 1-based, so row 4 gives layout 5.
    ASSERT_EQ(list->count(), 9);
    EXPECT_FALSE(ok->isEnabled());
    list->setCurrentRow(4);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.chosenLayout(), 5);
    ok->click();
    EXPECT_FALSE(dialog.Cancel());

    frmFrames twice;
    QListWidget *l = child<QListWidget>(&twice, "lsvFrames");
    twice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twice));
    // Laying out and scrolling first makes visualItemRect valid for the last item. Without it, the
    // click could land outside the viewport.
    l->doItemsLayout();
    l->scrollToItem(l->item(8));
    const QRect r = l->visualItemRect(l->item(8));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    // A double-click on an item accepts at once with that layout, so row 8 gives 9.
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(twice.Cancel());
    EXPECT_EQ(twice.chosenLayout(), 9);
}

TEST_F(LinkDialogs, AppletNeedsACodeFile)
{
    frmJApplet dialog(dir.filePath("site/page.htm"));
    auto *ok = child<QPushButton>(&dialog, "cmdOK");
    // A code file of only spaces counts as empty. The Ok reply answers the warning, and the dialog
    // stays cancelled.
    child<QLineEdit>(&dialog, "txtFile0")->setText("  ");
    prompter.answer(Prompter::Ok, QStringLiteral("Enter a Codefile."));
    ok->click();
    EXPECT_EQ(prompter.messages(), QStringList({"Enter a Codefile."}));
    EXPECT_TRUE(dialog.Cancel());

    // The browsed class file lies under the page's folder "site". It is split into the bare file
    // name and a codebase relative to the page.
    prompter.answer(QStringList{dir.filePath("site/classes/Hello.class")});
    child<QToolButton>(&dialog, "cmdBrowse")->click();
    EXPECT_EQ(dialog.fields().code, "Hello.class");
    EXPECT_EQ(dialog.fields().codebase, "classes/");
    // The letter is refused, so "1x0%" becomes "10%".
    QTest::keyClicks(child<QLineEdit>(&dialog, "txtWidth"), "1x0%");
    EXPECT_EQ(dialog.fields().width, "10%");
    ok->click();
    EXPECT_FALSE(dialog.Cancel());
}

TEST_F(LinkDialogs, ScriptTextKeepsTabsAndLines)
{
    frmScripts dialog(dir.filePath("page.htm"));
    dialog.show();
    auto *script = child<QPlainTextEdit>(&dialog, "txtScript");
    script->setFocus();
    QTest::keyClicks(script, "a");
    // Tab goes into the text instead of moving the focus, and Return is reported as CRLF by
    // script(). Until OK is pressed, Cancel() is true.
    QTest::keyClick(script, Qt::Key_Tab);
    QTest::keyClick(script, Qt::Key_Return);
    QTest::keyClicks(script, "b");
    EXPECT_TRUE(dialog.Cancel());
    EXPECT_EQ(dialog.script(), "a\t\r\nb");
    EXPECT_EQ(dialog.language(), "JavaScript");
    child<QPushButton>(&dialog, "cmdOK")->click();
    EXPECT_FALSE(dialog.Cancel());
}

TEST_F(LinkDialogs, FootnotesInsertNumberAndRemember)
{
    // The stored FooterOpt value 2 preselects option index 2 when the window opens.
    mINI::WriteINI(ini(), "Settings", "FooterOpt", "2");
    QStringList inserted;
    int ends = 0, backs = 0;
    frmFootNotes::Document doc;
    // Each document callback records its call and returns true.
    doc.insertOne = [&](const QString &t) { inserted << t; return true; };
    doc.goToEnd = [&] { ++ends; return true; };
    doc.goBack = [&] { ++backs; return true; };
    auto *w = new frmFootNotes(doc, ini());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    EXPECT_EQ(child<QComboBox>(w, "cboOpt")->currentIndex(), 2);
    auto *number = child<QLineEdit>(w, "txtFNumber");
    number->selectAll();
    // Replacing the number with "0" gives "1", so the lowest number the box accepts is 1.
    QTest::keyClicks(number, "0");
    EXPECT_EQ(number->text(), "1");
    number->selectAll();
    // The text box and the scroll bar stay in step: typing 12 moves the bar, and stepping the bar
    // later gives "13".
    QTest::keyClicks(number, "12");
    EXPECT_EQ(child<QScrollBar>(w, "vsNumber")->value(), 12);
    // Reference inserts the marker at the cursor, and Footnote inserts the note with its text. The
    // two anchors point at each other through fn12 and fnref12.
    child<QPushButton>(w, "cmdReference")->click();
    child<QPlainTextEdit>(w, "txtText")->setPlainText("Note.");
    child<QPushButton>(w, "cmdFootnote")->click();
    EXPECT_EQ(inserted, QStringList({"[ <A name=\"fn12\"><A href=\"#fnref12\">12</A></A> ]",
                                     "[ <A name=\"fnref12\"><A href=\"#fn12\">12</A></A> ] Note."}));
    child<QScrollBar>(w, "vsNumber")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(number->text(), "13");

    auto *textEnd = child<QPushButton>(w, "cmdTextend");
    // The button alternates between jumping to the text end and going back, and its caption
    // changes with it. Each callback runs once per press.
    textEnd->click();
    EXPECT_EQ(textEnd->text(), "&Back");
    textEnd->click();
    EXPECT_EQ(textEnd->text(), "&Textend");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(backs, 1);

    child<QComboBox>(w, "cboOpt")->setCurrentIndex(1);
    // Closing stores the chosen option and the window position under "Windows".
    child<QPushButton>(w, "cmdClose")->click();
    EXPECT_EQ(mINI::GetINIString(ini(), "Settings", "FooterOpt", ""), "1");
    EXPECT_FALSE(mINI::GetINIString(ini(), "Windows", "FootNotesLeft", "").isEmpty());
}

} // namespace
