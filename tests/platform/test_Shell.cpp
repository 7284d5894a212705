// SPDX-License-Identifier: GPL-3.0-or-later
// Shell operations: opening files and addresses, the trash, the property sheet, run and wait.
#include "platform/FilePropertiesDialog.h"
#include "platform/Shell.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop for the four schemes in kSchemes, so that ShellOpen's addresses are
// recorded here and no real program is started. The handler is in place only while a catcher
// lives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by the method name "open", so open has to be a slot. That
    // name lookup needs Q_OBJECT and the moc file included at the end of this file.
    UrlCatcher()
    {
        for (const char *s : kSchemes) QDesktopServices::setUrlHandler(s, this, "open");
    }
    // Removes the handlers again so that later tests reach the real desktop for these schemes.
    ~UrlCatcher() override
    {
        for (const char *s : kSchemes) QDesktopServices::unsetUrlHandler(s);
    }
    // The addresses in the order they were opened, which the test checks by index.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    // An address with a scheme outside this list would not be caught and would go to the real
    // desktop.
    static constexpr const char *kSchemes[] = {"file", "http", "https", "mailto"};
};

TEST(ShellOpen, HandsPathsAndAddressesToTheDesktop)
{
    UrlCatcher catcher;
    QTemporaryDir dir;
    // The file is never written, and its name has a space that must survive the conversion to a
    // file: address.
    const QString file = dir.filePath("my page.htm");
    EXPECT_TRUE(mDateien::ShellOpen(nullptr, file));
    EXPECT_TRUE(mDateien::ShellOpen(nullptr, "https://example.org/a?b=c"));
    EXPECT_TRUE(mDateien::ShellOpen(nullptr, "www.example.org"));
    EXPECT_TRUE(mDateien::ShellOpen(nullptr, "mailto:ann@example.org"));
    EXPECT_FALSE(mDateien::ShellOpen(nullptr, ""));
    ASSERT_EQ(catcher.urls.size(), 4);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(file));
    EXPECT_EQ(catcher.urls[1], QUrl("https://example.org/a?b=c"));
    EXPECT_EQ(catcher.urls[2], QUrl("http://www.example.org"));
    EXPECT_EQ(catcher.urls[3], QUrl("mailto:ann@example.org"));
}

TEST(RecycleFile, MovesFileToTrash)
{
    QTemporaryDir dir;
    // The temporary folder's name is unique, so the file can be looked up in the trash by its own
    // name.
    const QString name = QFileInfo(dir.path()).fileName() + ".htm";  // unique
    const QString file = dir.filePath(name);
    TestEnv::writeAll(file, "<P>old</P>");
    EXPECT_TRUE(mDateien::RecycleFile(file));
    EXPECT_FALSE(QFile::exists(file));
    const QString trash =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/";
    EXPECT_EQ(TestEnv::readAll(trash + "files/" + name), "<P>old</P>");
    EXPECT_TRUE(QFile::exists(trash + "info/" + name + ".trashinfo"));
    // Removes the test's entries from the user's real trash.
    QFile::remove(trash + "files/" + name);
    QFile::remove(trash + "info/" + name + ".trashinfo");
    // The file is already in the trash, so a second call on the same path fails.
    EXPECT_FALSE(mDateien::RecycleFile(file));
    EXPECT_FALSE(mDateien::RecycleFile(""));
}

TEST(FileProperties, ShowsPathTypeSizeAndPermissions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("page.htm");
    TestEnv::writeAll(file, QByteArray(1536, 'x'));
    // Owner reads and writes, the group reads, others get nothing, which the sheet shows as
    // "rw-r-----".
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    EXPECT_FALSE(mDateien::FileProperties(nullptr, dir.filePath("none.htm")));
    ASSERT_TRUE(mDateien::FileProperties(nullptr, file));
    FilePropertiesDialog *sheet = nullptr;
    // FileProperties returns only a bool, so the test looks for the sheet among the visible
    // top-level windows; the call returned while the sheet was still open.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<FilePropertiesDialog *>(w); d && d->isVisible()) sheet = d;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->value("Name"), "page.htm");
    EXPECT_EQ(sheet->value("Location"), dir.path());
    EXPECT_TRUE(sheet->value("Type").contains("text/html")) << sheet->value("Type").toStdString();
    EXPECT_TRUE(sheet->value("Size").contains("1,536 bytes"))
        << sheet->value("Size").toStdString();
    EXPECT_EQ(sheet->value("Permissions"), "rw-r-----");
    sheet->close();

    // A folder is typed "Folder" and gets an empty size.
    FilePropertiesDialog folder(dir.path());
    EXPECT_EQ(folder.value("Type"), "Folder");
    EXPECT_EQ(folder.value("Size"), "");
}

TEST(RunAndWait, RunsWithoutShellAndWaitsForTheEnd)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    // The quoted arguments stay whole, and "$HOME;rm" reaches the helper literally. The output
    // expects the helper to write one argument per line.
    const QString cmd = QStringLiteral("\"%1\" \"%2\" \"a b\" $HOME;rm")
                            .arg(QStringLiteral(PM_SHELL_HELPER), out);
    EXPECT_TRUE(mDateien::RunAndWait(cmd));
    // The helper had finished: its file is complete, and nothing was expanded by a shell.
    EXPECT_EQ(TestEnv::readAll(out), "a b\n$HOME;rm\n");
    // A missing program and a blank command both report failure.
    EXPECT_FALSE(mDateien::RunAndWait(dir.filePath("no-such-program")));
    EXPECT_FALSE(mDateien::RunAndWait("   "));
}

} // namespace

#include "test_Shell.moc"
