// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening through the document window: full disks, backups, encodings, special files
// and file names the way the file system holds them.
#include "TestDocumentHost.h"
#include "MountedTmpfs.h"

#include "base/SafeFile.h"
#include "base/mINI.h"
#include "documents/RecentFiles.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DocumentSaving : public ::testing::Test {
protected:
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        TestEnv::writeAll(path, bytes);
        return path;
    }
    frmDocument *openEdited(const QString &path, const QString &text)
    {
        frmDocument *doc = host.commands->LoadNewDoc(path);
        if (!doc) return nullptr;
        doc->htmText()->setText(text);
        doc->setSave(true);
        return doc;
    }
    void setBackup(bool on)
    {
        mINI::WriteINI(host.iniFile(), QStringLiteral("Allg"), QStringLiteral("Backup"),
                       on ? QStringLiteral("1") : QStringLiteral("0"));
    }

    QTemporaryDir m_dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

// Ctrl+S on a small page on a full disk: the message says why, the page keeps every byte and
// the document stays modified.
TEST_F(DocumentSaving, FullDiskSaveSaysSoAndKeepsTheDocumentModified)
{
    MountedTmpfs fs(QStringLiteral("size=256k"));
    if (!fs.error().isEmpty()) GTEST_SKIP() << "needs a tmpfs mount: " << fs.error().toStdString();
    const QString path = fs.path(QStringLiteral("page.htm"));
    TestEnv::writeAll(path, "<p>disk</p>");
    frmDocument *doc = openEdited(path, QStringLiteral("<p>edited, still small</p>"));
    ASSERT_NE(doc, nullptr);
    // Take every free block.
    const int fd = ::open(QFile::encodeName(fs.path(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
    ::close(fd);

    prompter.clear();
    prompter.answer(Prompter::Ok, QStringLiteral("Can't create file"));
    host.commands->FileSave();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].startsWith(QStringLiteral("Can't create file '") + path
                                                  + QStringLiteral("' because of...")));
    EXPECT_TRUE(prompter.messages()[0].contains(QStringLiteral("Errornumber: 28")));
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(TestEnv::readAll(path), QByteArray("<p>disk</p>"));
    doc->setSave(false);
}

// "Backup file (*.bak)": Save and Save all keep the file as it was before under name.bak, with
// the file's mode; the file itself keeps its mode.
TEST_F(DocumentSaving, BackupOptionWritesTheBakOnSaveAndSaveAll)
{
    setBackup(true);
    const QString a = file(QStringLiteral("a.htm"), "a before");
    const QString b = file(QStringLiteral("b.htm"), "b before");
    TestEnv::writeAll(a + QStringLiteral(".bak"), "an older backup");
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0600), 0);

    frmDocument *docA = openEdited(a, QStringLiteral("a after"));
    host.commands->FileSave();
    EXPECT_EQ(TestEnv::readAll(a), QByteArray("a after"));
    EXPECT_EQ(TestEnv::readAll(a + QStringLiteral(".bak")), QByteArray("a before"));
    EXPECT_EQ(SafeFile::info(a + QStringLiteral(".bak")).permissions, 0600);
    EXPECT_EQ(SafeFile::info(a).permissions, 0600);

    docA->htmText()->setText(QStringLiteral("a third"));
    openEdited(b, QStringLiteral("b after"));
    host.commands->FileSaveAll();
    EXPECT_EQ(TestEnv::readAll(a + QStringLiteral(".bak")), QByteArray("a after"));
    EXPECT_EQ(TestEnv::readAll(b + QStringLiteral(".bak")), QByteArray("b before"));
    EXPECT_EQ(TestEnv::readAll(b), QByteArray("b after"));

    // Off: no backup is made.
    setBackup(false);
    QFile::remove(b + QStringLiteral(".bak"));
    host.commands->FileSaveAll();
    EXPECT_FALSE(QFile::exists(b + QStringLiteral(".bak")));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(u'\n').toStdString();
}

// A Windows-1252 file: a page writes references, another file asks before it becomes UTF-8.
TEST_F(DocumentSaving, Windows1252PagesKeepTheirEncoding)
{
    const QByteArray old("<meta charset=\"windows-1252\"><p>caf\xE9</p>");
    const QString arrow = QStringLiteral("<meta charset=\"windows-1252\"><p>caf\u00E9 \u2192</p>");
    const QString page = file(QStringLiteral("page.htm"), old);
    const QString xml = file(QStringLiteral("data.xml"), "<a>caf\xE9</a>");
    const QString text = file(QStringLiteral("notes.txt"), "caf\xE9");

    openEdited(page, arrow);
    openEdited(xml, QStringLiteral("<a>caf\u00E9 \u4E2D</a>"));
    host.commands->FileSaveAll();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(TestEnv::readAll(page),
              QByteArray("<meta charset=\"windows-1252\"><p>caf\xE9 &#8594;</p>"));
    EXPECT_EQ(TestEnv::readAll(xml), QByteArray("<a>caf\xE9 &#20013;</a>"));

    // A text file: No leaves it unsaved and modified, Yes writes UTF-8.
    frmDocument *doc = openEdited(text, QStringLiteral("caf\u00E9 \u2192"));
    prompter.answer(Prompter::No);
    host.commands->FileSave();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages()[0].contains(QStringLiteral("Windows-1252")));
    EXPECT_TRUE(prompter.messages()[0].contains(QStringLiteral("UTF-8")));
    EXPECT_EQ(TestEnv::readAll(text), QByteArray("caf\xE9"));
    EXPECT_TRUE(doc->Save());
    prompter.clear();
    prompter.answer(Prompter::Yes);
    host.commands->FileSave();
    EXPECT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(TestEnv::readAll(text), QByteArray("caf\xC3\xA9 \xE2\x86\x92"));
    EXPECT_FALSE(doc->Save());
}

// Devices, pipes and huge files are refused with a message before anything is read, from the
// command line and Open (LoadNewDoc) as from the recent list.
TEST_F(DocumentSaving, SpecialFilesAreRefusedBeforeReading)
{
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.htm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = file(QStringLiteral("big.htm"), "");
    ASSERT_EQ(::truncate(QFile::encodeName(big).constData(), qint64(2) << 30), 0);
    struct Row {
        const char *name;
        QString path;
        QString says;
    } rows[] = {
        {"pipe", fifo, QStringLiteral("not a regular file")},
        {"device", QStringLiteral("/dev/zero"), QStringLiteral("not a regular file")},
        {"2 GiB", big, QStringLiteral("files above 1 GiB are not opened")},
    };
    for (const Row &r : rows) {
        for (bool recent : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (recent ? " from the recent list" : ""));
            prompter.clear();
            prompter.answer(Prompter::Ok, QStringLiteral("Can't open file"));
            // Reading the pipe or the device would hang into the test's time-out.
            if (recent) host.commands->openRecent(r.path);
            else EXPECT_EQ(host.commands->LoadNewDoc(r.path), nullptr);
            ASSERT_EQ(prompter.messages().size(), 1);
            EXPECT_TRUE(prompter.messages()[0].startsWith(QStringLiteral("Can't open file '")));
            EXPECT_TRUE(prompter.messages()[0].contains(r.says));
            EXPECT_TRUE(host.docs().isEmpty());
        }
    }
}

// A name whose bytes are not UTF-8 opens and saves to the same file, and so does a name with a
// line break; the recent list gives both back exactly and keeps plain names readable.
TEST_F(DocumentSaving, NamesAsTheFileSystemHoldsThem)
{
    const QByteArray folder = QFile::encodeName(m_dir.path());
    const QByteArray rawLatin1 = folder + "/caf\xE9.htm";
    const QByteArray rawNewline = folder + "/two\nlines.htm";
    for (const QByteArray &raw : {rawLatin1, rawNewline}) {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "old", 3), 3);
        ::close(fd);
    }
    const QString plain = file(QStringLiteral("plain page.htm"), "plain");
    host.commands->LoadNewDoc(plain);
    for (const QByteArray &raw : {rawLatin1, rawNewline}) {
        SCOPED_TRACE(raw.toHex().toStdString());
        const QString name = SafeFile::decodeName(raw);
        frmDocument *doc = openEdited(name, QStringLiteral("new"));
        ASSERT_NE(doc, nullptr) << prompter.messages().join(u'\n').toStdString();
        host.commands->FileSave();
        EXPECT_FALSE(doc->Save());
        QByteArray bytes;
        SafeFile::Error error;
        ASSERT_TRUE(SafeFile::read(name, &bytes, &error));
        EXPECT_EQ(bytes, QByteArray("new"));
        EXPECT_EQ(RecentFiles::Read(host.iniFile()).value(0), name);
        EXPECT_EQ(SafeFile::encodeName(RecentFiles::Read(host.iniFile()).value(0)), raw);
    }
    EXPECT_EQ(RecentFiles::Read(host.iniFile()).mid(0, 3),
              QStringList({SafeFile::decodeName(rawNewline), SafeFile::decodeName(rawLatin1),
                           plain}));
    // The settings file stays one key per line, plain names as they are.
    const QByteArray ini = TestEnv::readAll(host.iniFile());
    EXPECT_TRUE(ini.contains("2=" + QFile::encodeName(plain) + "\r\n")
                || ini.contains("2=" + QFile::encodeName(plain) + "\n"));
    EXPECT_TRUE(ini.contains("/two%0Alines.htm"));
    EXPECT_TRUE(ini.contains("/caf%E9.htm"));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(u'\n').toStdString();
}

} // namespace
