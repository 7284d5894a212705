// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of real document windows: written after typing, gone on save or close,
// restored after a run that ended without closing its documents.
#include "TestDocumentHost.h"
#include "MountedTmpfs.h"

#include "documents/DocumentJournal.h"
#include "documents/JournalKeeper.h"
#include "documents/JournalStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Each test gets three things: a temporary folder for fixture files, a prompter whose answers are
// queued beforehand and whose messages are recorded, and a document host whose profile folder
// holds the journal tree.
class JournalWindow : public ::testing::Test {
public:
    QString profile() const { return host.appPaths().profileDir(); }
    // Searches the whole journal tree recursively, so this run's files and the files of any
    // left-over run folder are counted together.
    QStringList journals() const
    {
        QStringList files;
        QDirIterator it(profile() + "journal", {"*.pmj"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }
    // The one journal file there is, once it holds text.
    JournalStore::Entry waitForJournal(const QByteArray &text)
    {
        JournalStore::Entry entry;
        // Polls until exactly one journal exists, reads whole and holds the expected text. An
        // earlier write of the same journal with shorter text does not end the wait.
        const auto holds = [&] {
            const QStringList files = journals();
            return files.size() == 1 && JournalStore::read(files.first(), &entry)
                   && entry.text == text;
        };
        // The wait allows the keeper's write delay plus three seconds. On timeout, the entry
        // returned is whatever the last attempt read.
        EXPECT_TRUE(QTest::qWaitFor(holds, JournalKeeper::kDelayMs + 3000)) << text.constData();
        return entry;
    }
    QString fixtureFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        TestEnv::writeAll(path, bytes);
        return path;
    }
    // Sends key clicks to the edit control's focus proxy instead of setting the text, so the
    // document's change handling runs as it does for real typing.
    static void type(frmDocument *doc, const QString &text)
    {
        doc->htmText()->SetFocus();
        QTest::keyClicks(doc->htmText()->focusProxy(), text);
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

} // namespace

// No journal exists until an edit is made. The journal stores the text converted from the file's
// encoding, with that encoding recorded beside it. The journal disappears once the document
// matches its file again, whether by saving or by undoing.
TEST_F(JournalWindow, TypingIsJournalledAndSavingRemovesIt)
{
    DocumentJournal journal(*host.commands, profile());
    const QByteArray original = "caf\xe9\r\n";   // Windows-1252
    const QString path = fixtureFile("old page.htm", original);
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(journals().isEmpty());
    // Typing at the caret's start position puts x in front of the loaded text, which is why every
    // awaited text begins with x.
    type(doc, "x");
    const JournalStore::Entry entry = waitForJournal("xcaf\xc3\xa9\r\n");
    EXPECT_EQ(entry.path, path);
    EXPECT_EQ(entry.encoding, Document::Encoding::Windows1252);
    // Journalling never touches the user's file.
    EXPECT_EQ(TestEnv::readAll(path), original);

    host.commands->FileSave();
    // Save() returning false is taken here as "no unsaved changes remain" after FileSave.
    EXPECT_FALSE(doc->Save());
    EXPECT_TRUE(journals().isEmpty());
    // The file is written back in its own encoding, not in the form the journal uses.
    EXPECT_EQ(TestEnv::readAll(path), "xcaf\xe9\r\n");

    // Undoing back to the saved text needs no journal either.
    type(doc, "y");
    waitForJournal("xycaf\xc3\xa9\r\n");
    // The undo brings the text back to the saved file's content, and that alone must remove the
    // journal written for "y".
    doc->htmText()->Undo();
    EXPECT_FALSE(doc->Save());
    EXPECT_TRUE(journals().isEmpty());
}

// A modified new document is closed with the answer No to the close question, and its journal must
// go. The text is large, so this covers a journal written off the main thread.
TEST_F(JournalWindow, DiscardingAtTheCloseQuestionRemovesTheJournal)
{
    DocumentJournal journal(*host.commands, profile());
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, "htm");
    // Big enough to be written on a worker thread.
    const QByteArray big = QByteArray(JournalKeeper::kAsyncBytes + 10, 'a');
    doc->htmText()->setTextUtf8(big);
    type(doc, "z");
    waitForJournal("z" + big);
    prompter.answer(Prompter::No);
    doc->parentWidget()->close();
    // close() only schedules deletion of the window. Sending the DeferredDelete events carries it
    // out, so host.docs() and the journal folder reflect the closed document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(host.docs().isEmpty());
    EXPECT_TRUE(journals().isEmpty());
}

// Five journals sit in a folder no store holds. One answer is queued per journal, four of them
// Yes, so four documents come back. Questions are asked in file-name order.
TEST_F(JournalWindow, RestoresEachJournalledDocumentAsItWas)
{
    // What a killed run left: journals of a UTF-8 page, a Windows-1252 page, two new
    // documents and a page whose file is gone since, in a folder nobody holds.
    const QString utf8 = fixtureFile("u.htm", "<p>old</p>");
    const QString ansi = fixtureFile("a.htm", "alt \xe9");
    const QString gone = dir.filePath("gone/page.htm");
    // No DocumentJournal in this test opens this folder before restoreOrphans runs, so it is
    // treated as a dead run's folder.
    const QString dead = profile() + "journal/999-1/";
    QDir().mkpath(dead);
    const QByteArray utf8Text = "<p>neu \xe2\x86\x92 \xc3\xa4</p>\n";
    const QByteArray ansiText = "neu \xc3\xa9 \xc2\xa9\r\n";
    const JournalStore::Entry entries[] = {
        {utf8, Document::Encoding::Utf8, utf8Text, {}},
        {ansi, Document::Encoding::Windows1252, ansiText, {}},
        {"", Document::Encoding::Utf8, "discarded draft", {}},
        {"", Document::Encoding::Utf8, "kept draft", {}},
        {gone, Document::Encoding::Utf8, "orphaned page", {}},
    };
    int n = 0;
    for (const JournalStore::Entry &entry : entries)
        ASSERT_TRUE(JournalStore::write(dead + QString::number(++n) + ".pmj", entry, nullptr));

    DocumentJournal journal(*host.commands, profile());
    // Answers are consumed in order. The third journal, the discarded draft, gets No, so its
    // document is not opened.
    for (const Prompter::Answer a : {Prompter::Yes, Prompter::Yes, Prompter::No, Prompter::Yes,
                                     Prompter::Yes})
        prompter.answer(a);
    EXPECT_EQ(journal.restoreOrphans(), 4);
    const QStringList asked = prompter.messages();
    ASSERT_EQ(asked.size(), 5);
    EXPECT_TRUE(asked[0].contains("'" + utf8 + "'")) << qPrintable(asked[0]);
    EXPECT_TRUE(asked[2].contains("a new document")) << qPrintable(asked[2]);
    EXPECT_TRUE(asked[4].contains("no longer exists")) << qPrintable(asked[4]);
    // The dead folder is removed even though one journal was declined, so a declined journal is
    // not kept anywhere.
    EXPECT_FALSE(QFileInfo::exists(dead));

    ASSERT_EQ(host.docs().size(), 4);
    frmDocument *u = host.commands->findDocument(utf8);
    frmDocument *a = host.commands->findDocument(ansi);
    ASSERT_TRUE(u && a);
    // Every restored document reports unsaved changes, so closing one would still raise the save
    // question.
    for (frmDocument *doc : host.docs())
        EXPECT_TRUE(doc->Save()) << qPrintable(doc->caption());
    EXPECT_EQ(u->Filename(), utf8);
    EXPECT_EQ(u->htmText()->textUtf8(), utf8Text);
    EXPECT_EQ(a->document().encoding(), Document::Encoding::Windows1252);
    // New documents, and the page whose file went, come back untitled with their text.
    QStringList untitled;
    for (frmDocument *doc : host.docs())
        if (doc->Filename().isEmpty())
            untitled << QString::fromUtf8(doc->htmText()->textUtf8());
    // The page whose file is gone comes back untitled and follows the kept draft, matching the
    // journal order.
    EXPECT_EQ(untitled, QStringList({"kept draft", "orphaned page"}));
    // The files stay as they were until the user saves; the text is safe in this run's
    // journal at once.
    EXPECT_EQ(TestEnv::readAll(utf8), "<p>old</p>");
    // Each of the four restored documents already has a journal of this run, before any typing.
    EXPECT_EQ(journals().size(), 4);

    host.commands->activateDocument(u);
    host.commands->FileSave();
    host.commands->activateDocument(a);
    host.commands->FileSave();
    EXPECT_EQ(TestEnv::readAll(utf8), utf8Text);
    // The Windows-1252 page is saved in that encoding again, not in the journal's form of the
    // text.
    EXPECT_EQ(TestEnv::readAll(ansi), "neu \xe9 \xa9\r\n");
    // Saving the two titled pages removes their journals, which leaves the two untitled documents'
    // journals.
    EXPECT_EQ(journals().size(), 2);
}

// A journal whose text equals its file, once the file is read in the journal's encoding, is
// dropped without a question. Only the page changed after its save is asked about.
TEST_F(JournalWindow, AJournalWhoseFileHoldsItsTextAlreadyIsNotOffered)
{
    // A run ended between saving its pages and removing their journals: the files hold the
    // journalled text (read in their encodings), except one page changed after its save.
    const QString utf8 = fixtureFile("u.htm", "<p>saved \xe2\x86\x92</p>\n");
    const QString ansi = fixtureFile("a.htm", "caf\xe9\r\n");
    const QString changed = fixtureFile("c.htm", "<p>saved</p>\n");
    const QString dead = profile() + "journal/999-1/";
    QDir().mkpath(dead);
    const JournalStore::Entry entries[] = {
        {utf8, Document::Encoding::Utf8, "<p>saved \xe2\x86\x92</p>\n", {}},
        {ansi, Document::Encoding::Windows1252, "caf\xc3\xa9\r\n", {}},
        {changed, Document::Encoding::Utf8, "<p>saved</p>\n<p>more</p>\n", {}},
    };
    int n = 0;
    for (const JournalStore::Entry &entry : entries)
        ASSERT_TRUE(JournalStore::write(dead + QString::number(++n) + ".pmj", entry, nullptr));

    DocumentJournal journal(*host.commands, profile());
    // The single No answers the question about the changed page. Its journal is then dropped as
    // well, so nothing opens and the dead folder goes.
    prompter.answer(Prompter::No);
    EXPECT_EQ(journal.restoreOrphans(), 0);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().contains("'" + changed + "'"));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(host.docs().isEmpty());
}

// Whole and salvaged journals are all offered, the salvaged ones with a damaged warning. The
// journal with no readable text is moved aside into journal-damaged, and nothing is deleted
// unseen.
TEST_F(JournalWindow, DamagedJournalsAreOfferedOrMovedAsideNeverDeleted)
{
    // Five journals of a killed run: one whole, two with a wrong header but their text, one
    // cut short, one with nothing to read.
    const QString dead = profile() + "journal/777-1/";
    QDir().mkpath(dead);
    const auto journal = [](const QByteArray &encoding, const QByteArray &length,
                            const QByteArray &text) {
        // The path line is empty, so every offered journal comes back as a new document.
        return "PMJOURNAL 1\npath \nencoding " + encoding + "\nlength " + length + "\n\n" + text;
    };
    TestEnv::writeAll(dead + "1.pmj", journal("utf-8", "5", "whole"));
    // The header says 99 but the text has 20 bytes. read refuses the journal, while salvage keeps
    // all 20 bytes.
    TestEnv::writeAll(dead + "2.pmj", journal("utf-8", "99", "intact, wrong length"));
    TestEnv::writeAll(dead + "3.pmj", journal("ebcdic", "17", "unknown encoding"));
    TestEnv::writeAll(dead + "4.pmj", journal("utf-8", "100", "cut sh"));
    TestEnv::writeAll(dead + "5.pmj", "PMJOURNAL 1\npath /x.htm\nenco");

    DocumentJournal store(*host.commands, profile());
    // Five answers are queued, one for each of the five expected messages.
    for (int i = 0; i < 5; ++i) prompter.answer(Prompter::Yes);
    EXPECT_EQ(store.restoreOrphans(), 4);
    const QStringList asked = prompter.messages();
    ASSERT_EQ(asked.size(), 5);
    const QString aside = QDir(profile()).filePath("journal-damaged/");
    EXPECT_TRUE(asked[0].contains(aside)) << qPrintable(asked[0]);
    // The first message names the folder the unreadable journal was moved to. The next four follow
    // journal order, so only the whole journal's question lacks the damaged warning.
    EXPECT_FALSE(asked[1].contains("damaged"));
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(asked[i].contains("damaged")) << qPrintable(asked[i]);
    QStringList texts;
    for (frmDocument *doc : host.docs()) texts << QString::fromUtf8(doc->htmText()->textUtf8());
    EXPECT_EQ(texts, QStringList({"whole", "intact, wrong length", "unknown encoding", "cut sh"}));
    // The unreadable fifth journal keeps its exact bytes under its run-prefixed name.
    EXPECT_EQ(TestEnv::readAll(aside + "777-1-5.pmj"), "PMJOURNAL 1\npath /x.htm\nenco");
    EXPECT_FALSE(QFileInfo::exists(dead));
}

// The journal folder lies on a tmpfs that is remounted read-only after the document opens. The
// first failed write must tell the user once, by message and in the Browser panel, and later
// failures must stay silent.
TEST_F(JournalWindow, AJournalThatCannotBeWrittenIsToldOnce)
{
    // A 1 MB tmpfs. The test is skipped when the mount cannot be made.
    MountedTmpfs fs(QStringLiteral("size=1m"));
    if (!fs.error().isEmpty()) GTEST_SKIP() << "needs a tmpfs mount: " << fs.error().toStdString();
    DocumentJournal journal(*host.commands, fs.dir());
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, "htm");
    ASSERT_TRUE(doc);
    // The remount comes after the DocumentJournal and the document exist, so the failure comes
    // from the journal write that typing triggers.
    if (!fs.remountReadOnly()) GTEST_SKIP() << "remount read-only failed";
    type(doc, "lost?");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompter.messages().isEmpty(); },
                                JournalKeeper::kDelayMs + 5000));
    EXPECT_TRUE(prompter.messages().first().contains("not being kept"))
        << qPrintable(prompter.messages().first());
    EXPECT_EQ(host.panels.value("Browser"), "Unsaved changes are not being kept.");
    // Later failures say nothing more.
    type(doc, " again");
    ASSERT_TRUE(doc->findChild<JournalKeeper *>());
    // writeNow reports the failure to its caller. Processing events afterwards gives any further
    // notice a chance to appear, and the message count must stay at one.
    EXPECT_FALSE(doc->findChild<JournalKeeper *>()->writeNow());
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.messages().size(), 1);
}

// A second host with its own DocumentJournal on the same profile sees the first run's folder as
// held. It restores nothing, asks nothing and leaves the single journal in place.
TEST_F(JournalWindow, AnotherRunningWindowsJournalsAreLeftAlone)
{
    DocumentJournal first(*host.commands, profile());
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, "htm");
    type(doc, "mine");
    waitForJournal("mine");
    // A second window of the same user (--new-instance) starts meanwhile.
    TestDocumentHost other;
    DocumentJournal second(*other.commands, profile());
    EXPECT_EQ(second.restoreOrphans(), 0);
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_EQ(journals().size(), 1);
}
