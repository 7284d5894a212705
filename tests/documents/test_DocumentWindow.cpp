// SPDX-License-Identifier: GPL-3.0-or-later
// The document window and the file commands driven like a user would, with scripted answers.
#include "TestDocumentHost.h"
#include "MountedTmpfs.h"

#include "base/mINI.h"
#include "documents/DocumentInsertion.h"
#include "documents/FileTypes.h"
#include "platform/EditControl.h"
#include "platform/PreviewBrowser.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"
#include "widgets/ctlRuler.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {

// The File menu's recent slots as the window fills them: the names, then empty slots up to
// the number the options keep (20 by default).
QStringList recentSlots(QStringList names)
{
    while (names.size() < 20) names.append(QString());
    // Pads the list to 20 entries. For example, {good, QString()} becomes good followed by 19
    // empty strings, which is how the window stores a single recent file.
    return names;
}

// Builds the exact close-question text. For a named file the caption passed in is its full path.
QString modifiedQuestion(const QString &caption)
{
    return QStringLiteral("The File '") + caption
           + QStringLiteral("' has been modified, would you like to save it?");
}

// Members are destroyed in reverse order: the host first, then the prompter, then the temporary
// folder. Documents still open at teardown are therefore closed before their files disappear.
class DocumentWindow : public ::testing::Test {
protected:
    // Writes the bytes into the test's temporary folder and returns the full path. Calling it
    // again with the same name overwrites the file, which the round-trip rows rely on.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        TestEnv::writeAll(path, bytes);
        return path;
    }
    // Closes through the MDI subwindow, the way a user's click does, so the close question runs.
    // It returns false when that question or a failed save keeps the window open.
    bool closeDoc(frmDocument *doc)
    {
        return qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
    }

    QTemporaryDir m_dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

TEST_F(DocumentWindow, CloseQuestionAnswers)
{
    const QString path = file(QStringLiteral("a.htm"), "<p>old</p>\r\n");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(host.workspace.DocCount(), 1);

    // Cancel keeps the window and the text.
    doc->htmText()->setText(QStringLiteral("<p>new</p>\r\n"));
    // The modified flag is set explicitly, so the close below is certain to ask the question.
    doc->setSave(true);
    prompter.answer(Prompter::Cancel);
    EXPECT_FALSE(closeDoc(doc));
    EXPECT_EQ(prompter.messages(), QStringList({modifiedQuestion(path)}));
    EXPECT_EQ(host.docs().size(), 1);

    // Yes writes the file, then the window goes.
    prompter.clear();
    prompter.answer(Prompter::Yes);
    // After Yes the host must look as it does with no document open: nothing in docs or the
    // workspace, documentOpen false, the position panel back to "Pos:", and an empty window bar.
    EXPECT_TRUE(closeDoc(doc));
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("<p>new</p>\r\n"));
    EXPECT_TRUE(host.docs().isEmpty());
    EXPECT_EQ(host.workspace.DocCount(), 0);
    EXPECT_FALSE(host.states.documentOpen);
    EXPECT_EQ(host.panels.value(QStringLiteral("Pos")), QStringLiteral("Pos:"));
    EXPECT_TRUE(host.windowBar.isEmpty());

    // No leaves the file alone and drops the caption from the project.
    doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(host.workspace.IsInProject(path));
    doc->htmText()->setText(QStringLiteral("<p>discarded</p>"));
    doc->setSave(true);
    prompter.clear();
    prompter.answer(Prompter::No);
    EXPECT_TRUE(closeDoc(doc));
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("<p>new</p>\r\n"));
    EXPECT_FALSE(host.workspace.IsInProject(path));

    // Unmodified: no question at all.
    doc = host.commands->LoadNewDoc(path);
    prompter.clear();
    EXPECT_TRUE(closeDoc(doc));
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST_F(DocumentWindow, YesOnANewDocumentRunsSaveAsAndCancellingItKeepsTheWindow)
{
    // An empty path with these flags creates an untitled document. The counter gives the first one
    // the caption "Unknown 1".
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->caption(), QStringLiteral("Unknown 1"));
    doc->htmText()->setText(QStringLiteral("<p>x</p>"));
    doc->setSave(true);

    prompter.answer(Prompter::Yes);
    // An empty QVariant is the scripted answer for a cancelled Save As dialog, the second prompt
    // after the close question. The window must then stay.
    prompter.answer(QVariant());   // Save As cancelled
    EXPECT_FALSE(closeDoc(doc));
    ASSERT_EQ(prompter.asked().size(), 2);
    EXPECT_EQ(prompter.asked()[1].kind, QStringLiteral("saveFile"));
    EXPECT_EQ(host.docs().size(), 1);

    const QString target = m_dir.filePath(QStringLiteral("named.htm"));
    prompter.clear();
    // With a file name given to Save As, the close succeeds, the text is on disk, and the new name
    // heads the recent list.
    prompter.answer(Prompter::Yes);
    prompter.answer(target);
    EXPECT_TRUE(closeDoc(doc));
    EXPECT_EQ(TestEnv::readAll(target), QByteArray("<p>x</p>"));
    EXPECT_EQ(host.recent.value(0), target);
}

TEST_F(DocumentWindow, SaveToAReadOnlyFileSystemShowsTheMessageAndKeepsEverything)
{
    // Needs a mounted tmpfs of 1 MB. The test is skipped when mounting is not possible, for
    // example without the needed rights.
    MountedTmpfs fs(QStringLiteral("size=1m"));
    if (!fs.error().isEmpty()) GTEST_SKIP() << "needs a tmpfs mount: " << fs.error().toStdString();
    const QString path = fs.path(QStringLiteral("page.htm"));
    TestEnv::writeAll(path, "<p>disk</p>");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    // The file system is switched to read-only only after loading, so opening works and the later
    // save fails.
    if (!fs.remountReadOnly()) GTEST_SKIP() << "remount read-only failed";
    doc->htmText()->setText(QStringLiteral("<p>edited</p>"));
    doc->setSave(true);

    prompter.answer(Prompter::Yes);        // the close question
    prompter.answer(Prompter::Ok, QStringLiteral("Can't create file"));
    EXPECT_FALSE(closeDoc(doc));           // the save failed: the window stays
    const QStringList messages = prompter.messages();
    ASSERT_EQ(messages.size(), 2);
    // The error message names the path, then an error number line and an error description line,
    // each indented by four spaces after CRLF. It is shown with the Critical icon.
    EXPECT_TRUE(messages[1].startsWith(
        QStringLiteral("Can't create file '") + path
        + QStringLiteral("' because of...\r\n\r\n    Errornumber: ")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("\r\n    Errordescription: ")));
    EXPECT_EQ(prompter.asked()[1].icon, int(Prompter::Critical));
    // A failed save must leave the document modified and the bytes on disk as they were.
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("<p>disk</p>"));
    doc->setSave(false);
}

TEST_F(DocumentWindow, FilesThatCannotBeOpenedGiveAMessageAndNoWindow)
{
    // The byte count is passed explicitly because the literal contains NUL bytes; without the
    // size, QByteArray would stop at the first NUL.
    const QString binary = file(QStringLiteral("pic.htm"), QByteArray("GIF89a\0\0", 8));
    const QString missing = m_dir.filePath(QStringLiteral("none.htm"));
    struct Row { const char *name; QString path; QString message; } rows[] = {
        {"binary", binary, QStringLiteral("Can't open file '") + binary},
        {"folder", m_dir.path(), QStringLiteral("Can't open file '") + m_dir.path()},
        {"missing", missing,
         QStringLiteral("The File '") + missing + QStringLiteral("' doesn't exist.")},
    };
    for (const Row &r : rows) {
        prompter.clear();
        // Each row scripts one Ok answer for its error message, keyed by the first ten characters
        // of the expected text.
        prompter.answer(Prompter::Ok, r.message.left(10));
        // Every row must give nullptr, one Critical message, and no trace of a window in docs, the
        // workspace or the window bar.
        EXPECT_EQ(host.commands->LoadNewDoc(r.path), nullptr) << r.name;
        ASSERT_EQ(prompter.messages().size(), 1) << r.name;
        EXPECT_TRUE(prompter.messages()[0].startsWith(r.message)) << r.name;
        EXPECT_EQ(prompter.asked()[0].icon, int(Prompter::Critical)) << r.name;
        EXPECT_TRUE(host.docs().isEmpty()) << r.name;
        EXPECT_EQ(host.workspace.DocCount(), 0) << r.name;
        EXPECT_TRUE(host.windowBar.isEmpty()) << r.name;
    }
}

TEST_F(DocumentWindow, OpeningAnOpenFileAgainActivatesItsWindow)
{
    const QString a = file(QStringLiteral("a.htm"), "a");
    const QString b = file(QStringLiteral("b.htm"), "b");
    frmDocument *docA = host.commands->LoadNewDoc(a);
    host.commands->LoadNewDoc(b);
    QMdiSubWindow *subA = qobject_cast<QMdiSubWindow *>(docA->parentWidget());
    subA->showMinimized();
    // Another spelling of the same file.
    EXPECT_EQ(host.commands->LoadNewDoc(m_dir.path() + QStringLiteral("/./a.htm")), nullptr);
    EXPECT_EQ(host.docs().size(), 2);
    EXPECT_EQ(host.commands->activeDocument(), docA);
    EXPECT_FALSE(subA->isMinimized());
}

TEST_F(DocumentWindow, OpenDialogsReadOnlyBoxMarksTheOpenedWindow)
{
    const QString a = file(QStringLiteral("a.htm"), "a");
    const QString b = file(QStringLiteral("b.htm"), "b");
    // readOnlyAnswer stands for the read-only box in the open dialog being ticked when the chosen
    // file list is returned.
    prompter.readOnlyAnswer = true;
    prompter.answer(QStringList{a});
    host.commands->FileOpen();
    ASSERT_EQ(host.docs().size(), 1);
    EXPECT_TRUE(host.commands->activeDocument()->ReadOnly());

    // Read-only refuses typing; taking the state back makes the text editable again.
    frmDocument *docA = host.commands->activeDocument();
    QWidget *editor = docA->htmText()->focusProxy();
    QTest::keyClicks(editor, QStringLiteral("xy"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Neither the typed "xy" nor Return reaches the text, and the document stays unmodified.
    EXPECT_EQ(docA->htmText()->Text(), QStringLiteral("a"));
    EXPECT_FALSE(docA->Save());
    docA->setReadOnly(false);
    QTest::keyClicks(editor, QStringLiteral("xy"));
    // The caret is still at the start of "a", so the typed "xy" gives "xya".
    EXPECT_EQ(docA->htmText()->Text(), QStringLiteral("xya"));
    docA->setSave(false);
    // The window is set read-only again so that the reopen at the end can be seen to clear that
    // state.
    docA->setReadOnly(true);

    prompter.readOnlyAnswer = false;
    prompter.answer(QStringList{b});
    host.commands->FileOpen();
    EXPECT_FALSE(host.commands->activeDocument()->ReadOnly());
    // Opening a again without the box activates its window and clears its state.
    prompter.answer(QStringList{a});
    host.commands->FileOpen();
    // Choosing a again opens no third window. It activates a's window, and because the box was not
    // ticked this time, read-only is cleared.
    EXPECT_EQ(host.docs().size(), 2);
    EXPECT_EQ(host.commands->activeDocument()->Filename(), a);
    EXPECT_FALSE(host.commands->activeDocument()->ReadOnly());
}

TEST_F(DocumentWindow, TemplatesPlaceTheCaretAndLeaveTheTrailerOut)
{
    // The last two lines are a trailer, SelCol=5 and SelLine=2. The true argument loads the file
    // as a template, so the trailer is stripped and read as the caret place.
    const QString tpl = file(QStringLiteral("t.htm"),
                             "line0\r\nline1\r\nline2 abcdef\r\nSelCol=5\r\nSelLine=2");
    frmDocument *doc = host.commands->LoadNewDoc(tpl, true);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->htmText()->Text(), QStringLiteral("line0\r\nline1\r\nline2 abcdef"));
    EXPECT_EQ(doc->htmText()->GetSel(true), (EditControl::Range{2, 5, 2, 5}));
    EXPECT_TRUE(doc->Filename().isEmpty());
    EXPECT_FALSE(doc->Save());
    EXPECT_EQ(doc->caption(), QStringLiteral("Unknown 1"));

    // The shipped default template.
    frmDocument *blank = host.commands->LoadNewDoc();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->caption(), QStringLiteral("Unknown 2"));
    EXPECT_EQ(blank->Extenshion(), QStringLiteral("htm"));
    EXPECT_EQ(blank->Mode(), 0);
    // A current HTML page in lower case, the caret on the empty line inside the body.
    const QString text = blank->htmText()->Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</html>\r\n")));
    // The pattern matches any tag whose name starts with an upper-case letter, so the default page
    // must be all lower case.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("</?[A-Z]"))));
    EXPECT_FALSE(text.contains(QStringLiteral("SelCol")));
    EXPECT_EQ(blank->htmText()->lineText(blank->htmText()->caretLine()), QString());
    EXPECT_EQ(blank->htmText()->lineText(blank->htmText()->caretLine() - 1),
              QStringLiteral("<body>"));
    EXPECT_EQ(blank->htmText()->lineText(blank->htmText()->caretLine() + 1),
              QStringLiteral("</body>"));

    // A missing default template: the message, and no window.
    mINI::WriteINI(host.iniFile(), QStringLiteral("Allg"), QStringLiteral("DefaultDoc"),
                   QStringLiteral("gone.htm"));
    prompter.answer(Prompter::Ok, QStringLiteral("The Default Template"));
    EXPECT_EQ(host.commands->LoadNewDoc(), nullptr);
    EXPECT_EQ(prompter.messages(), QStringList({QStringLiteral("The Default Template '")
        + host.appPaths().profileDir() + QStringLiteral("Templates/gone.htm' doesn't exist.")}));
    EXPECT_EQ(host.docs().size(), 2);
}

TEST_F(DocumentWindow, UnchangedFilesSaveToTheSameBytes)
{
    // Each row's bytes differ in encoding, byte order mark or line ends. Saving an untouched
    // document must write them back byte for byte.
    struct Row { const char *name; QByteArray bytes; } rows[] = {
        {"cp1252 LF", QByteArray("<p>Gr\xFC\xDF\x80</p>\n<p>x</p>\n")},
        {"utf8 BOM CRLF", QByteArray("\xEF\xBB\xBF<p>\xE2\x82\xAC</p>\r\n")},
        {"mixed ends", QByteArray("a\nb\r\nc")},
    };
    for (const Row &r : rows) {
        const QString path = file(QStringLiteral("rt.htm"), r.bytes);
        frmDocument *doc = host.commands->LoadNewDoc(path);
        ASSERT_NE(doc, nullptr) << r.name;
        host.commands->FileSave();
        EXPECT_EQ(TestEnv::readAll(path), r.bytes) << r.name;
        // The window is closed at the end of each row. Otherwise the next row's LoadNewDoc of the
        // same path would only activate the old window and return nullptr.
        EXPECT_TRUE(closeDoc(doc));
    }
}

TEST_F(DocumentWindow, ChangedOnDiskIsOfferedForReloadOnActivation)
{
    const QString a = file(QStringLiteral("a.htm"), "first");
    frmDocument *docA = host.commands->LoadNewDoc(a);
    // A second, untitled window takes the focus, so that activating docA later runs the
    // changed-on-disk check.
    host.commands->LoadNewDoc(QString(), false, true);
    TestEnv::writeAll(a, "changed by another program");

    // Yes reloads from disk: the editor shows the new text and the document is not modified.
    prompter.answer(Prompter::Yes);
    host.commands->activateDocument(docA);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].contains(
        QStringLiteral("has been changed by another program")));
    EXPECT_EQ(docA->htmText()->Text(), QStringLiteral("changed by another program"));
    EXPECT_FALSE(docA->Save());

    // Kept in memory: saving asks before overwriting the newer file.
    TestEnv::writeAll(a, "changed again");
    docA->htmText()->setText(QStringLiteral("mine"));
    prompter.clear();
    prompter.answer(Prompter::No);
    // The file changed on disk again, so saving over it asks first. No returns false and leaves
    // the newer bytes, while Yes overwrites them.
    EXPECT_FALSE(docA->SaveFile(a, false));
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("changed again"));
    prompter.answer(Prompter::Yes);
    EXPECT_TRUE(docA->SaveFile(a, false));
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("mine"));
}

TEST_F(DocumentWindow, PreviewOfANewDocumentShowsItsTextAndWritesNoFile)
{
    // The temporary folder is shared with other programs: only our own kind of names count.
    const QStringList ours{QStringLiteral("pm*.tmp"), QStringLiteral("pm*.htm")};
    // A snapshot of our own temporary name patterns. Comparing it after the preview shows that
    // previewing an untitled document created no temporary file.
    const QStringList tempBefore = QDir::temp().entryList(ours, QDir::Files);
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    doc->htmText()->setText(QStringLiteral("<p>preview</p>"));
    doc->setSave(true);
    doc->showPreview();
    EXPECT_TRUE(doc->hasBrowser());
    EXPECT_EQ(doc->tabDoc()->currentIndex(), 1);
    // The spy is made after showPreview and waits up to 30 seconds for the page to finish loading.
    QSignalSpy loaded(doc->webDoc(), &PreviewBrowser::DocumentComplete);
    ASSERT_TRUE(loaded.wait(30000));
    const QUrl url(doc->webDoc()->LocationURL());
    // An untitled document is served under the pm-site scheme with the fixed name
    // new-document.html, rather than from a file.
    EXPECT_EQ(url.scheme(), QStringLiteral("pm-site"));
    EXPECT_TRUE(url.path().endsWith(QStringLiteral("/new-document.html")));
    // The preview must not clear the modified flag, so No is scripted for the close question.
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(QDir::temp().entryList(ours, QDir::Files), tempBefore);
    prompter.answer(Prompter::No);
    EXPECT_TRUE(closeDoc(doc));
}

TEST_F(DocumentWindow, ALongPageTitleLeavesBothTabsInViewAtANormalSize)
{
    // The title is 51 characters of text plus 80 'x', 131 characters in all, which is longer than
    // the preview tab can show at these sizes.
    const QByteArray title = QByteArray("A rather long page title, as real pages have them: ")
                             + QByteArray(80, 'x');
    const QString path = file(QStringLiteral("long.htm"),
                              "<html><head><title>" + title + "</title></head><p>x</p></html>");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    qobject_cast<QMdiSubWindow *>(doc->parentWidget())->resize(640, 480);
    doc->showPreview();
    QTabBar *tabs = doc->tabDoc();
    // The preview tab's text is updated from the loaded page, so the test polls until the title
    // shows up. The tooltip keeps the full title.
    ASSERT_TRUE(QTest::qWaitFor(
        [tabs] { return tabs->tabText(1).contains(QStringLiteral("rather long")); }, 30000));
    EXPECT_EQ(tabs->tabToolTip(1), QString::fromLatin1(title));
    // At both window sizes, both tabs must lie within the bar. The source tab must stay wider than
    // its caption, and the preview tab keeps its prefix while the title after it is shortened.
    for (const QSize size : {QSize(640, 480), QSize(420, 300)}) {
        SCOPED_TRACE(size.width());
        qobject_cast<QMdiSubWindow *>(doc->parentWidget())->resize(size);
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)))
                << i << ": " << tabs->tabRect(i).x() << "+" << tabs->tabRect(i).width()
                << " in " << tabs->width();
        // The source tab keeps its whole caption; the title is what gets shortened.
        EXPECT_GT(tabs->tabRect(0).width(),
                  tabs->fontMetrics().horizontalAdvance(QStringLiteral("Source (F11)")));
        EXPECT_TRUE(tabs->tabText(1).startsWith(QStringLiteral("Preview (F12) - [A")));
    }
    doc->showSource();
    // Back in source view, the preview tab drops the page title.
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Preview (F12)"));
    EXPECT_TRUE(closeDoc(doc));
}

TEST_F(DocumentWindow, PreviewFollowsSaveAsAndWritesNothingBesideThePage)
{
    // The space in the name checks that the preview loads the page itself; QUrl::path() returns it
    // decoded as "page one.htm".
    const QString path = file(QStringLiteral("page one.htm"), "<p>1</p>");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    EXPECT_FALSE(doc->hasBrowser());
    doc->showPreview();
    QSignalSpy loaded(doc->webDoc(), &PreviewBrowser::DocumentComplete);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(QUrl(doc->webDoc()->LocationURL()).path().endsWith(QStringLiteral("/page one.htm")));
    // Only the page is in the folder, so the preview wrote no copy beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("page one.htm")}));

    const QString renamed = m_dir.filePath(QStringLiteral("two.htm"));
    prompter.answer(renamed);
    ASSERT_TRUE(host.commands->FileSaveAs());
    // After Save As the caption and the window bar show the new name, and the next preview follows
    // it to two.htm.
    EXPECT_EQ(doc->caption(), renamed);
    EXPECT_EQ(host.windowBar, QStringList({renamed}));
    doc->showPreview();
    ASSERT_TRUE(QTest::qWaitFor(
        [doc] { return QUrl(doc->webDoc()->LocationURL()).path().endsWith(QStringLiteral("/two.htm")); },
        30000));
    EXPECT_TRUE(closeDoc(doc));
    // The old file stays, and Save As adds a new one; nothing else appears beside them.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("page one.htm"), QStringLiteral("two.htm")}));
}

TEST_F(DocumentWindow, PreviewLeavesPlantedLinksAndTheUsersOwnFilesAlone)
{
    // The link target lives in a separate temporary folder. The planted link and the two own files
    // take names that a copy of page.htm beside it could use.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
    TestEnv::writeAll(victim, "secret");
    const QString path = file(QStringLiteral("page.htm"), "<p>page</p>");
    const QString planted = m_dir.filePath(QStringLiteral("~pm_page.htm"));
    ASSERT_TRUE(QFile::link(victim, planted));
    // Files of the user whose names a copy beside the page could take.
    const QString own = file(QStringLiteral("~pm_page-2.htm"), "own page");
    const QString ownTmp = file(QStringLiteral("~pm_page.tmp"), "own tmp");
    // Both listings use Files | System, so the before and after lists cover the same kinds of
    // entries.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::System);

    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    doc->showPreview();
    doc->showSource();
    doc->htmText()->setText(QStringLiteral("<p>edited</p>"));
    // The second preview comes after an edit, so it shows text that differs from the file on disk.
    doc->showPreview();

    // With the flag cleared, closing asks nothing. The empty message list at the end therefore
    // shows that the previews prompted for nothing either.
    doc->setSave(false);
    EXPECT_TRUE(closeDoc(doc));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System), before);
    EXPECT_EQ(TestEnv::readAll(victim), "secret");
    EXPECT_EQ(QFileInfo(planted).symLinkTarget(), victim);
    EXPECT_EQ(TestEnv::readAll(own), "own page");
    EXPECT_EQ(TestEnv::readAll(ownTmp), "own tmp");
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();
}

TEST_F(DocumentWindow, PreviewOfAFileInAReadOnlyFolderNeedsNoWriting)
{
    MountedTmpfs fs(QStringLiteral("size=1m"));
    if (!fs.error().isEmpty()) GTEST_SKIP() << "needs a tmpfs mount: " << fs.error().toStdString();
    const QString path = fs.path(QStringLiteral("page.htm"));
    TestEnv::writeAll(path, "<p>ro</p>");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    if (!fs.remountReadOnly()) GTEST_SKIP() << "remount read-only failed";
    doc->showPreview();
    QSignalSpy loaded(doc->webDoc(), &PreviewBrowser::DocumentComplete);
    ASSERT_TRUE(loaded.wait(30000));
    // The first emission's second argument must be true even though the folder cannot be written.
    EXPECT_TRUE(loaded.first().at(1).toBool());
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(closeDoc(doc));
}

TEST_F(DocumentWindow, SaveAsTextfilesStripsTagsAndBackupKeepsTheOldFile)
{
    // Backup=1 in the Allg section turns on the backup. The target and an older .bak already
    // exist, so both are overwritten.
    mINI::WriteINI(host.iniFile(), QStringLiteral("Allg"), QStringLiteral("Backup"),
                   QStringLiteral("1"));
    const QString target = file(QStringLiteral("out.txt"), "previous");
    TestEnv::writeAll(target + QStringLiteral(".bak"), "older backup");
    // A text document preselects the "Textfiles (*.txt)" entry.
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, QStringLiteral("txt"));
    doc->htmText()->setText(QStringLiteral("<B>bold</B> text"));
    doc->setSave(true);

    prompter.answer(target);
    ASSERT_TRUE(host.commands->FileSaveAs());
    // Saving as a text file strips the tags, so "<B>bold</B> text" becomes "bold text" on disk and
    // in the editor. The previous file's bytes replace the older backup.
    EXPECT_EQ(TestEnv::readAll(target), QByteArray("bold text"));
    EXPECT_EQ(doc->htmText()->Text(), QStringLiteral("bold text"));
    EXPECT_EQ(TestEnv::readAll(target + QStringLiteral(".bak")), QByteArray("previous"));
    EXPECT_FALSE(doc->Save());   // what the file holds is what the editor shows
}

TEST_F(DocumentWindow, NewTextfileSavedFromTheCloseQuestionTakesTheTxtExtensionAndCloses)
{
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, QStringLiteral("txt"));
    ASSERT_NE(doc, nullptr);
    // Typing marks the document modified, so closing asks the save question.
    QTest::keyClicks(doc->htmText()->focusProxy(), QStringLiteral("notes"));
    ASSERT_TRUE(doc->Save());
    const QString stem = m_dir.filePath(QStringLiteral("notes"));
    prompter.answer(Prompter::Yes);
    prompter.answer(stem);   // typed without an extension, "Textfiles (*.txt)" left chosen
    EXPECT_TRUE(closeDoc(doc));
    ASSERT_EQ(prompter.asked().size(), 2);
    // The prompt's filter index counts from zero, one less than the entry constant, and shows that
    // the text-file entry was preselected for a txt document.
    EXPECT_EQ(prompter.asked()[1].filterIndex, FileTypes::TextfilesEntry - 1);
    EXPECT_EQ(TestEnv::readAll(stem + QStringLiteral(".txt")), QByteArray("notes"));
    // The stem typed without an extension gets ".txt" from the chosen filter. No .htm file
    // appears, and the window closes.
    EXPECT_FALSE(QFile::exists(stem + QStringLiteral(".htm")));
    EXPECT_TRUE(host.docs().isEmpty());
    EXPECT_EQ(host.recent.value(0), stem + QStringLiteral(".txt"));
}

TEST_F(DocumentWindow, SaveAsTakesTheNameOfAFileWhoseWindowWasClosed)
{
    const QString a = file(QStringLiteral("a.htm"), "a");
    frmDocument *first = host.commands->LoadNewDoc(a);
    ASSERT_NE(first, nullptr);
    // Once its window is closed, a's name is free again, so Save As to it raises no clash message.
    ASSERT_TRUE(closeDoc(first));
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    doc->htmText()->setText(QStringLiteral("<p>new</p>"));
    prompter.answer(a);
    EXPECT_TRUE(host.commands->FileSaveAs());
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("<p>new</p>"));
    EXPECT_EQ(doc->caption(), a);

    // Saving a document under its own name is no clash with itself.
    prompter.clear();
    // Saving under the name the document already has must not count as a clash with itself.
    prompter.answer(a);
    EXPECT_TRUE(host.commands->FileSaveAs());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(DocumentWindow, SaveAsRefusesANameAlreadyOpened)
{
    const QString a = file(QStringLiteral("a.htm"), "a");
    host.commands->LoadNewDoc(a);
    host.commands->LoadNewDoc(QString(), false, true);
    // The first answer is the Save As name; the second acknowledges the refusal message.
    // FileSaveAs returns false, and a's bytes stay untouched.
    prompter.answer(a);
    prompter.answer(Prompter::Ok, QStringLiteral("already opened"));
    EXPECT_FALSE(host.commands->FileSaveAs());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith(
        QStringLiteral("A file with this name is already opened.\r\n")));
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("a"));
}

TEST_F(DocumentWindow, OpenDialogStartsWithPagesAndFailedFilesStayOutOfTheRecentList)
{
    const QString binary = file(QStringLiteral("pic.htm"), QByteArray("GIF89a\0\0", 8));
    const QString missing = m_dir.filePath(QStringLiteral("gone.htm"));
    const QString good = file(QStringLiteral("good.htm"), "<p>good</p>");
    const QString project = file(QStringLiteral("site.pmp"), "PMP02.1");
    // Four files are chosen at once. The two scripted Ok answers go, in order, to the messages for
    // the binary and the missing file.
    prompter.answer(QStringList{binary, missing, good, project});
    prompter.answer(Prompter::Ok, QStringLiteral("Can't open file"));
    prompter.answer(Prompter::Ok, QStringLiteral("doesn't exist"));
    host.commands->FileOpen();
    // With no recent file the dialog starts on "HTML Files", not on the projects.
    ASSERT_GE(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].kind, QStringLiteral("openFiles"));
    // With no recent file, the first prompt is the open dialog, starting on the HTML entry; the
    // index is again one less than the entry constant.
    EXPECT_EQ(prompter.asked()[0].filterIndex, FileTypes::HtmlEntry - 1);
    EXPECT_EQ(host.docs().size(), 1);
    // The project file goes to the main window's project loader; no project opened from it,
    // so it stays out of the list as well.
    EXPECT_EQ(host.loadedProjects, QStringList({project}));
    EXPECT_EQ(host.recent, recentSlots({good, QString()}));
    // All 20 Recent keys in the INI file are checked; each must be empty or the good file.
    for (int i = 0; i < 20; ++i) {
        const QString entry = mINI::GetINIString(host.iniFile(), QStringLiteral("Recent"),
                                                 QString::number(i), QString());
        EXPECT_TRUE(entry.isEmpty() || entry == good) << qPrintable(entry);
    }

    // Once it is the open project, choosing its file counts as opening it.
    host.workspace.project().setName(project);
    prompter.answer(QStringList{project});
    host.commands->FileOpen();
    // Once the project name matches the chosen file, it enters the recent list ahead of good.
    EXPECT_EQ(host.recent, recentSlots({project, good}));
}

TEST_F(DocumentWindow, OpenDropDownAndRecentList)
{
    const QString a = file(QStringLiteral("a.htm"), "a");
    const QString p = file(QStringLiteral("site.pmp"), "PMP02.1");
    QList<FileCommands::MenuEntry> menu = host.commands->openDropDown();
    // Before any file has been opened, the menu has three entries, and the last two are disabled.
    ASSERT_EQ(menu.size(), 3);
    EXPECT_FALSE(menu[1].enabled);
    EXPECT_FALSE(menu[2].enabled);

    host.commands->UpdateRecent(p);
    host.commands->LoadNewDoc(a);
    EXPECT_EQ(host.recent, recentSlots({a, p}));
    menu = host.commands->openDropDown();
    QStringList keys;
    for (const auto &e : menu) keys << (e.separator ? QStringLiteral("-") : e.key);
    // The project p comes in the first group, then a separator, then the file a, then the two
    // remove commands. The data fields carry p at index 0 and a at index 2.
    EXPECT_EQ(keys, QStringList({QStringLiteral("o1"), QStringLiteral("-"), QStringLiteral("o2"),
                                 QStringLiteral("-"), QStringLiteral("delne"),
                                 QStringLiteral("delrec")}));
    EXPECT_EQ(menu[0].data, p);
    EXPECT_EQ(menu[2].data, a);

    QFile::remove(a);
    prompter.answer(Prompter::Ok, QStringLiteral("doesn't exist"));
    // Choosing a recent file that was deleted gives the doesn't-exist message.
    host.commands->openDropDownChosen(menu[2]);
    EXPECT_EQ(prompter.messages(), QStringList({QStringLiteral("The File '") + a
                                                + QStringLiteral("' doesn't exist.")}));
    host.commands->openDropDownChosen(menu[4]);   // Remove not existing
    // The remove-missing entry empties a's slot without moving p, so slot 0 is empty and p stays
    // in slot 1.
    EXPECT_EQ(host.recent, recentSlots({QString(), p}));
}

TEST_F(DocumentWindow, IndentTitleStatusAndDroppedFiles)
{
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    EditControl *e = doc->htmText();
    e->setAutoIndentMode(EditControl::AutoIndentPrevLine);
    e->setText(QStringLiteral("<HTML><TITLE>Fish &amp;\r\n Chips</TITLE>\r\n    \r\n\t  x"));
    // The title comes back with the entity decoded and the CRLF plus leading space joined into one
    // space: "Fish & Chips".
    EXPECT_EQ(doc->DocTitle(), QStringLiteral("Fish & Chips"));
    QSignalSpy selChange(e, &EditControl::SelChange);
    e->SetSel({2, 1, 2, 1});
    // The checks wait for SelChange before reading Indent and the Pos panel, which update on that
    // signal.
    ASSERT_TRUE(selChange.wait(5000));
    EXPECT_EQ(doc->Indent(), 4);
    EXPECT_EQ(host.panels.value(QStringLiteral("Pos")), QStringLiteral("Pos: Ln 3 (4), Col 2"));
    e->SetSel({3, 0, 3, 0});
    ASSERT_TRUE(selChange.wait(5000));
    EXPECT_EQ(doc->Indent(), 0);

    // The insertion itself is the program's: at the caret, the document modified.
    doc->setSave(false);
    host.commands->insertion().EinfuegenOne(QStringLiteral("<HR>"));
    EXPECT_EQ(e->lineText(3), QStringLiteral("<HR>\t  x"));
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(host.panels.value(QStringLiteral("Mod")), QStringLiteral("Modified"));

    // Dropped files go in through the insert generators: a picture tag and a style sheet link.
    emit e->FilesDropped({QStringLiteral("/x/a.gif"), QStringLiteral("/x/b.css")});
    const QString text = e->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("<img"), Qt::CaseInsensitive)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("a.gif"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<link"), Qt::CaseInsensitive)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("b.css"))) << qPrintable(text);
    doc->setSave(false);
}

TEST_F(DocumentWindow, ReloadReplacesTheWindowWithoutTheSaveQuestion)
{
    const QString path = file(QStringLiteral("r.htm"), "on disk");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    doc->htmText()->setText(QStringLiteral("edited"));
    doc->setSave(true);

    prompter.answer(Prompter::No);
    host.commands->Reload();
    // No keeps the very same window object and its edited text.
    EXPECT_EQ(host.docs(), QList<frmDocument *>({doc}));

    prompter.answer(Prompter::Yes);
    host.commands->Reload();
    ASSERT_EQ(prompter.messages().size(), 2);
    EXPECT_EQ(prompter.messages()[1], QStringLiteral(
        "If you reload the Document made modifications will go lost.\r\n"
        "Would you like to load the File again?"));
    // Yes replaces the window, reloading from disk without the separate save question. Exactly one
    // document is left, with the disk text, and the window bar shows its path.
    ASSERT_EQ(host.docs().size(), 1);
    EXPECT_EQ(host.docs()[0]->htmText()->Text(), QStringLiteral("on disk"));
    EXPECT_EQ(host.windowBar, QStringList({path}));
}

TEST_F(DocumentWindow, SaveAllWritesNamedDocumentsAndAsksForNewOnes)
{
    const QString path = file(QStringLiteral("s.htm"), "old");
    frmDocument *named = host.commands->LoadNewDoc(path);
    named->htmText()->setText(QStringLiteral("new"));
    named->setSave(true);
    frmDocument *untitled = host.commands->LoadNewDoc(QString(), false, true);
    untitled->htmText()->setText(QStringLiteral("fresh"));
    const QString target = m_dir.filePath(QStringLiteral("fresh.htm"));
    prompter.answer(target);
    // The named document is written straight to its path. The untitled one takes the scripted Save
    // As answer, and afterwards both are unmodified.
    host.commands->FileSaveAll();
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("new"));
    EXPECT_EQ(TestEnv::readAll(target), QByteArray("fresh"));
    EXPECT_FALSE(named->Save());
    EXPECT_FALSE(untitled->Save());
    EXPECT_EQ(untitled->caption(), target);
}

TEST_F(DocumentWindow, ClosingWritesTheWindowPlace)
{
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    auto *sub = qobject_cast<QMdiSubWindow *>(doc->parentWidget());
    sub->showNormal();
    sub->setGeometry(30, 40, 500, 300);
    doc->ruler1()->setRulerMode(ctlRuler::Inch);
    // Twips per pixel is 1440 divided by the horizontal DPI. At 96 DPI that is 15, so a left of 30
    // px is stored as 450 and a height of 300 px as 4500.
    const double tpp = 1440.0 / doc->logicalDpiX();
    auto key = [&](const char *k) {
        return mINI::GetINIString(host.iniFile(), QStringLiteral("Windows"),
                                  QString::fromLatin1(k), QStringLiteral("none"));
    };
    EXPECT_TRUE(closeDoc(doc));
    EXPECT_EQ(key("DocLeft"), QString::number(qRound(30 * tpp)));
    EXPECT_EQ(key("DocHeight"), QString::number(qRound(300 * tpp)));
    EXPECT_EQ(key("DocWinState"), QStringLiteral("0"));
    // RulerMode is stored as "1" for the inch mode chosen above, and DocWinState "0" for a normal
    // window.
    EXPECT_EQ(mINI::GetINIString(host.iniFile(), QStringLiteral("Editor"),
                                 QStringLiteral("RulerMode"), QString()), QStringLiteral("1"));

    // A maximised window keeps the last normal place and stores its state; the next window
    // opens maximised.
    doc = host.commands->LoadNewDoc(QString(), false, true);
    qobject_cast<QMdiSubWindow *>(doc->parentWidget())->showMaximized();
    EXPECT_TRUE(closeDoc(doc));
    // The maximised close keeps the last normal left of 450 at 96 DPI, stores state "2", and the
    // next new window opens maximised.
    EXPECT_EQ(key("DocLeft"), QString::number(qRound(30 * tpp)));
    EXPECT_EQ(key("DocWinState"), QStringLiteral("2"));
    doc = host.commands->LoadNewDoc(QString(), false, true);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(doc->parentWidget())->isMaximized());
}

TEST_F(DocumentWindow, PrintsTheSourceToPdf)
{
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    doc->htmText()->setText(QStringLiteral("<P>printed</P>"));
    const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The source is printed into a PDF printer, and the output file must begin with the "%PDF"
    // signature.
    ASSERT_TRUE(host.commands->printTo(&printer));
    EXPECT_TRUE(TestEnv::readAll(pdf).startsWith("%PDF"));
    doc->setSave(false);
}

TEST_F(DocumentWindow, NewWindowsTakeTheEditorSettingsAndTheLineEndFlag)
{
    mINI::WriteINI(host.iniFile(), QStringLiteral("Editor"), QStringLiteral("TabWidth"),
                   QStringLiteral("7"));
    // Without a project new documents take LF, or what the user chose.
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    // TabWidth written to the INI file before the window opens is what the new editor uses.
    EXPECT_EQ(doc->htmText()->TabSize(), 7);
    EXPECT_EQ(doc->htmText()->lineBreak(), QStringLiteral("\n"));
    mINI::WriteINI(host.iniFile(), QStringLiteral("Editor"), QStringLiteral("NewLineEnding"),
                   QStringLiteral("CRLF"));
    EXPECT_EQ(host.commands->LoadNewDoc(QString(), false, true)->htmText()->lineBreak(),
              QStringLiteral("\r\n"));
    // An open project's choice goes first.
    host.workspace.project().setName(m_dir.filePath(QStringLiteral("site.pmp")));
    host.workspace.project().setLineDel(1);
    frmDocument *unix = host.commands->LoadNewDoc(QString(), false, true);
    EXPECT_FALSE(unix->htmText()->lineEndingCRLF());
    host.workspace.project().setLineDel(0);
    frmDocument *second = host.commands->LoadNewDoc(QString(), false, true);
    EXPECT_TRUE(second->htmText()->lineEndingCRLF());
    EXPECT_FALSE(unix->htmText()->lineEndingCRLF());   // open windows keep theirs
}

TEST_F(DocumentWindow, DateAndTimeTexts)
{
    mINI::WriteINI(host.iniFile(), QStringLiteral("Allg"), QStringLiteral("DateFormat"),
                   QStringLiteral("yyyy-mm-dd"));
    const QDateTime m(QDate(2024, 2, 9), QTime(7, 8, 9));
    // In this format, "mm" gives the month, not the minutes, and the time part is always shown
    // with seconds, as the expected texts show.
    EXPECT_EQ(host.commands->dateTimeText(FileCommands::DateAndTime, m),
              QStringLiteral("2024-02-09 07:08:09"));
    EXPECT_EQ(host.commands->dateTimeText(FileCommands::YearOnly, m), QStringLiteral("2024"));
    EXPECT_EQ(host.commands->dateTimeText(FileCommands::TimeOnly, m), QStringLiteral("07:08:09"));
}

TEST(Ruler, InchTicksAndModeSwitchClearsTheMark)
{
    ctlRuler ruler;
    ruler.resize(400, 18);
    ruler.setRulerMode(ctlRuler::Inch);
    // Ticks are made for a 3000-twip ruler at 1440 per inch. The tall kind-10 ticks with labels 1
    // and 2 sit at 1440 and 2880, a kind-5 tick at the half inch of 720, and kind-1 ticks every
    // 144.
    const QList<ctlRuler::Tick> ticks = ctlRuler::ticksFor(3000, 1440);
    // Finds the tick within 0.01 twips of a position, or returns a sentinel with position -1 that
    // no expectation matches.
    auto at = [&](double pos) {
        for (const auto &t : ticks) if (std::abs(t.position - pos) < 0.01) return t;
        return ctlRuler::Tick{-1, 0, 0};
    };
    EXPECT_EQ(at(1440), (ctlRuler::Tick{1440, 10, 1}));
    EXPECT_EQ(at(2880), (ctlRuler::Tick{2880, 10, 2}));
    EXPECT_EQ(at(720).kind, 5);
    EXPECT_EQ(at(144).kind, 1);
    EXPECT_EQ(at(288).kind, 1);
    // A group starts only while the ruler is longer than its first tick (3024 here).
    EXPECT_EQ(ticks.size(), 20);
    // The last tick at 2880 plus one step of 144 gives 3024. A 3000 ruler therefore has two groups
    // of ten ticks, while 3025 starts a third, making 30.
    EXPECT_EQ(ctlRuler::ticksFor(3025, 1440).size(), 30);

    const QImage plain = ruler.grab().toImage();
    // The mark is placed at pixel 100 by converting it to twips. Row 12 is compared at x 100 and
    // 150 to see where the mark is drawn and that moving it clears the old place.
    ruler.MouseMovoed(float(100 * ruler.twipsPerPixel()));
    const QImage marked = ruler.grab().toImage();
    EXPECT_NE(marked.pixel(100, 12), plain.pixel(100, 12));
    EXPECT_EQ(marked.pixel(150, 12), plain.pixel(150, 12));
    ruler.MouseMovoed(float(150 * ruler.twipsPerPixel()));
    const QImage moved = ruler.grab().toImage();
    EXPECT_EQ(moved.pixel(100, 12), plain.pixel(100, 12));
    EXPECT_NE(moved.pixel(150, 12), plain.pixel(150, 12));

    ruler.setRulerMode(ctlRuler::Centimeter);
    // Switching modes clears the mark, and the ruler then draws exactly like a fresh centimetre
    // ruler.
    EXPECT_LT(ruler.markPosition(), 0);
    ctlRuler fresh;
    fresh.resize(400, 18);
    fresh.setRulerMode(ctlRuler::Centimeter);
    EXPECT_EQ(ruler.grab().toImage(), fresh.grab().toImage());
    const QList<ctlRuler::Tick> cm = ruler.ticks();
    // In centimetre mode, the tenth and twentieth ticks are the labelled ones, 1 and 2, at 570 and
    // 1140 twips.
    EXPECT_EQ(cm[9], (ctlRuler::Tick{570, 10, 1}));
    EXPECT_EQ(cm[19], (ctlRuler::Tick{1140, 10, 2}));
}

} // namespace

TEST_F(DocumentWindow, TheWindowWritesItsStateThroughTheDocument)
{
    const QString path = file(QStringLiteral("m.htm"), "abc");
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_NE(doc, nullptr);
    // d is a reference to the document object behind the window. The checks below read it back
    // after editor actions to show that it follows them.
    const Document &d = doc->document();
    EXPECT_EQ(d.path(), path);
    EXPECT_EQ(d.mode(), FileTypes::ModeHTML);
    EXPECT_FALSE(d.isModified());
    EXPECT_EQ(host.workspace.documents(), (QList<Document *>{&doc->document()}));

    // Typing and undoing it: the document follows the editor both ways.
    EditControl *e = doc->htmText();
    e->SetSel({0, 3, 0, 3});
    // The caret is at column 3, the end of "abc", so typing "d" appends. Undo then clears both the
    // flag and the Mod panel.
    QTest::keyClicks(e->focusProxy(), QStringLiteral("d"));
    EXPECT_TRUE(d.isModified());
    EXPECT_EQ(host.panels.value(QStringLiteral("Mod")), QStringLiteral("Modified"));
    e->Undo();
    EXPECT_FALSE(d.isModified());
    EXPECT_EQ(host.panels.value(QStringLiteral("Mod")), QStringLiteral("Not modified"));

    // Read-only and the mode are the document's; the editor and the status bar show them.
    doc->setReadOnly(true);
    EXPECT_TRUE(d.isReadOnly());
    EXPECT_TRUE(e->isReadOnly());
    EXPECT_EQ(host.panels.value(QStringLiteral("R")), QStringLiteral("READ"));
    doc->setReadOnly(false);
    // Changing the extension to css switches the document's mode.
    doc->setExtenshion(QStringLiteral("css"));
    EXPECT_EQ(d.mode(), FileTypes::ModeCSS);

    // Save as: the new name is the document's path and the window's caption.
    e->SetSel({0, 0, 0, 0});
    // The "e" goes in at the start, so the saved bytes are "eabc". Save As then moves the project
    // entry from the old path to the new one.
    QTest::keyClicks(e->focusProxy(), QStringLiteral("e"));
    const QString other = m_dir.filePath(QStringLiteral("n.css"));
    prompter.answer(other);
    ASSERT_TRUE(host.commands->FileSaveAs());
    EXPECT_EQ(d.path(), other);
    EXPECT_EQ(doc->caption(), other);
    EXPECT_FALSE(d.isModified());
    EXPECT_EQ(TestEnv::readAll(other), QByteArray("eabc"));
    EXPECT_EQ(host.windowBar, QStringList({other}));
    EXPECT_TRUE(host.workspace.IsInProject(other));
    EXPECT_FALSE(host.workspace.IsInProject(path));

    EXPECT_TRUE(closeDoc(doc));
    // Closing the window removes its document from the workspace.
    EXPECT_TRUE(host.workspace.documents().isEmpty());
}
