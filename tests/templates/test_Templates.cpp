// SPDX-License-Identifier: GPL-3.0-or-later
// The template format and the folders of templates and scripts.
#include "templates/TemplateStore.h"
#include "templates/TemplateText.h"

#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// name becomes the test's name. contents is the file as read, and the other fields are what parse
// must give.
struct TemplateRow {
    const char *name;
    const char *contents;
    const char *text;
    bool hasCaret;
    int line;
    int column;
};

class TemplateParse : public ::testing::TestWithParam<TemplateRow> {};

TEST_P(TemplateParse, TextAndCaret)
{
    const TemplateRow &r = GetParam();
    // Each row's contents are parsed and compared with the row's expected fields.
    const TemplateText t = TemplateText::parse(QString::fromUtf8(r.contents));
    EXPECT_EQ(t.text, QString::fromUtf8(r.text));
    EXPECT_EQ(t.hasCaret, r.hasCaret);
    EXPECT_EQ(t.line, r.line);
    EXPECT_EQ(t.column, r.column);
}

INSTANTIATE_TEST_SUITE_P(Rows, TemplateParse, ::testing::Values(
    TemplateRow{"Trailer", "<p>\r\n\r\nx\r\nSelCol=5\r\nSelLine=2", "<p>\r\n\r\nx", true, 2, 5},
    TemplateRow{"KeysInAnyCaseOneBreakAfter", "a\r\n\r\nselcol=3\r\nSELLINE=1\r\n", "a\r\n",
                true, 1, 3},
    TemplateRow{"UnixLineEnds", "a\nSelCol=1\nSelLine=1\n", "a", true, 1, 1},
    TemplateRow{"OnlyTrailer", "SelCol=0\r\nSelLine=0", "", true, 0, 0},
    // Anything that is not the two whole lines at the end is text.
    TemplateRow{"SelColInsideTheText", "var mySelCol=1;\r\nb\r\n", "var mySelCol=1;\r\nb\r\n",
                false, 0, 0},
    TemplateRow{"LinesAfterTrailer", "a\r\nSelCol=3\r\nSelLine=0\r\nb\r\n",
                "a\r\nSelCol=3\r\nSelLine=0\r\nb\r\n", false, 0, 0},
    TemplateRow{"TrailerWithinALine", "x SelCol=3\r\nSelLine=0", "x SelCol=3\r\nSelLine=0",
                false, 0, 0},
    TemplateRow{"MissingSelLine", "a\r\nSelCol=4", "a\r\nSelCol=4", false, 0, 0},
    TemplateRow{"SelLineWithoutNumber", "a\r\nSelCol=4\r\nSelLine=x",
                "a\r\nSelCol=4\r\nSelLine=x", false, 0, 0},
    TemplateRow{"SignedNumber", "a\r\nSelCol=-4\r\nSelLine=1", "a\r\nSelCol=-4\r\nSelLine=1",
                false, 0, 0},
    TemplateRow{"TooLongNumber", "a\r\nSelCol=99999999999\r\nSelLine=1",
                "a\r\nSelCol=99999999999\r\nSelLine=1", false, 0, 0},
    TemplateRow{"NoTrailerTakenWhole", "a\nb", "a\nb", false, 0, 0},
    TemplateRow{"Empty", "", "", false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Saving appends the trailer to the document's text; reading gives that text back exactly,
// with no line added, whatever the text ends with.
TEST(TemplateText, RoundTripAddsNothing)
{
    // These include texts that end in breaks and one that already looks like a trailer. That pair
    // stays text because the appended trailer follows it.
    const char *texts[] = {"", "x", "x\r\n", "x\r\n\r\n", "a\nb\n", "SelCol=1\r\nSelLine=2\r\n",
                           "<p>\r\nSelCol=1"};
    for (const char *text : texts) {
        const QString t = QString::fromUtf8(text);
        QString saved = t;
        // Each round parses the text that came back from the last one, so any break added or lost
        // per save would grow with the rounds.
        for (int round = 0; round < 3; ++round) {
            const TemplateText back = TemplateText::parse(saved + TemplateText::trailer(7, 3));
            EXPECT_EQ(back.text, t) << text << " round " << round;
            EXPECT_TRUE(back.hasCaret);
            EXPECT_EQ(back.line, 7);
            EXPECT_EQ(back.column, 3);
            saved = back.text;
        }
    }
}

TEST(TemplateText, PreviewStopsAtCursorposOnly)
{
    // Lone \n breaks become \r\n and a final \r\n is added. The SelCol/SelLine lines stay as text.
    EXPECT_EQ(TemplateText::previewText(QStringLiteral("a\nb\r\nSelCol=1\r\nSelLine=2")),
              QStringLiteral("a\r\nb\r\nSelCol=1\r\nSelLine=2\r\n"));
    // The first line containing CURSORPOS ends the preview, and that line is left out.
    EXPECT_EQ(TemplateText::previewText(QStringLiteral("a\r\nx CURSORPOS y\r\nb")),
              QStringLiteral("a\r\n"));
}

class Folders : public ::testing::Test {
protected:
    // The shipped folder holds two templates, a hidden file and a subfolder. The user folder is
    // not created, so store setup must cope with it missing.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        shipped = root.filePath(QStringLiteral("prog/Templates/"));
        user = root.filePath(QStringLiteral("profile/Templates/"));
        QDir().mkpath(shipped);
        TestEnv::writeAll(shipped + "blank.htm", "blank");
        TestEnv::writeAll(shipped + "page.htm", "page");
        TestEnv::writeAll(shipped + ".hidden", "h");
        QDir().mkpath(shipped + "sub");
    }
    QStringList names(const TemplateStore &s) const
    {
        QStringList out;
        // The "*" marks entries taken from the shipped folder, so each expected list shows where
        // every entry comes from. In these cases entries come out sorted by name.
        for (const auto &e : s.list()) out << e.name + (e.shipped ? "*" : "");
        return out;
    }
    QTemporaryDir root;
    QString shipped;
    QString user;
};

TEST_F(Folders, FirstUseSeedsTheUserFolderOnce)
{
    TemplateStore store(shipped, user);
    // Before seeding, only the shipped files are listed, and the hidden file and subfolder are
    // not.
    EXPECT_EQ(names(store), QStringList({"blank.htm*", "page.htm*"}));
    ASSERT_TRUE(store.seed());
    EXPECT_EQ(names(store), QStringList({"blank.htm", "page.htm"}));
    EXPECT_EQ(TestEnv::readAll(user + "page.htm"), "page");
    EXPECT_FALSE(QFileInfo::exists(user + ".hidden"));

    // A template shipped later shows beside the user's; a deleted copy is not seeded again.
    ASSERT_EQ(store.remove("page.htm", "blank.htm"), TemplateStore::Result::Done);
    TestEnv::writeAll(shipped + "new.htm", "new");
    // A second seed copies nothing. new.htm stays shipped-only and the deleted page.htm is not
    // copied back.
    ASSERT_TRUE(store.seed());
    EXPECT_EQ(names(store), QStringList({"blank.htm", "new.htm*", "page.htm*"}));
    // pathOf resolves a name to the folder its listed entry comes from.
    EXPECT_EQ(store.pathOf("new.htm"), shipped + "new.htm");
    EXPECT_EQ(store.pathOf("blank.htm"), user + "blank.htm");
    // Shipped files are not the user's to change.
    EXPECT_EQ(store.remove("new.htm", "blank.htm"), TemplateStore::Result::ReadOnly);
    EXPECT_EQ(store.rename("new.htm", "x.htm", "blank.htm"), TemplateStore::Result::ReadOnly);
    EXPECT_TRUE(QFileInfo::exists(shipped + "new.htm"));
}

TEST_F(Folders, SeededCopiesAreWritableWhenTheShippedFilesAreNot)
{
    // The shipped file loses owner write permission, yet its seeded copy must still take a save.
    QFile::setPermissions(shipped + "page.htm", QFile::ReadOwner | QFile::ReadOther);
    TemplateStore store(shipped, user);
    ASSERT_TRUE(store.seed());
    EXPECT_EQ(store.save("page.htm", "mine"), TemplateStore::Result::Done) << qPrintable(store.error());
    EXPECT_EQ(TestEnv::readAll(user + "page.htm"), "mine");
    EXPECT_EQ(TestEnv::readAll(shipped + "page.htm"), "page");
}

TEST_F(Folders, NamesThatLeaveTheFolderAreRefused)
{
    TemplateStore store(shipped, user);
    ASSERT_TRUE(store.seed());
    TestEnv::writeAll(root.filePath("outside.htm"), "outside");
    // These are empty and dot-only names, names with separators, an embedded NUL and absolute
    // paths.
    const QString bad[] = {"", ".", "..", "/", "../outside.htm", "a/b", "../../outside.htm",
                           QStringLiteral("a") + QChar(0) + "b", "/etc/passwd"};
    // Every operation must refuse each name as BadName, and pathOf must give an empty path.
    for (const QString &name : bad) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(TemplateStore::validName(name));
        EXPECT_EQ(store.pathOf(name), QString());
        EXPECT_EQ(store.rename("page.htm", name, "blank.htm"), TemplateStore::Result::BadName);
        EXPECT_EQ(store.rename(name, "x.htm", "blank.htm"), TemplateStore::Result::BadName);
        EXPECT_EQ(store.remove(name, "blank.htm"), TemplateStore::Result::BadName);
        EXPECT_EQ(store.save(name, "x"), TemplateStore::Result::BadName);
    }
    EXPECT_EQ(TestEnv::readAll(root.filePath("outside.htm")), "outside");
    EXPECT_EQ(names(store), QStringList({"blank.htm", "page.htm"}));
    // Leading dots followed by other characters, and spaces, are accepted.
    EXPECT_TRUE(TemplateStore::validName("..x"));
    EXPECT_TRUE(TemplateStore::validName("a b.htm"));
}

TEST_F(Folders, RenameAndDeleteRules)
{
    TemplateStore store(shipped, user);
    ASSERT_TRUE(store.seed());
    TestEnv::writeAll(user + "other.htm", "other");
    using R = TemplateStore::Result;
    // The rows run in order against one store, so the successful rename to renamed.htm comes last.
    // The default is matched ignoring case. A rename onto the default in another case gives
    // Exists, not IsDefault, and a rename to its own name is Done.
    struct Row { const char *from; const char *to; R result; } rows[] = {
        {"BLANK.HTM", "x.htm", R::IsDefault},      // the default, whatever the case
        {"page.htm", "other.htm", R::Exists},      // onto another template
        {"page.htm", "Blank.htm", R::Exists},      // onto the default in another case
        {"gone.htm", "x.htm", R::Missing},
        {"page.htm", "page.htm", R::Done},
        {"page.htm", "renamed.htm", R::Done},
    };
    for (const Row &r : rows)
        EXPECT_EQ(store.rename(r.from, r.to, "blank.htm"), r.result) << r.from << " " << r.to;
    // The refused renames left the other template's contents alone.
    EXPECT_EQ(TestEnv::readAll(user + "other.htm"), "other");
    EXPECT_EQ(TestEnv::readAll(user + "renamed.htm"), "page");
    // A shipped "page.htm" shows again once the user's copy has another name.
    EXPECT_EQ(names(store), QStringList({"blank.htm", "other.htm", "page.htm*", "renamed.htm"}));

    // Removing the default is refused whatever the case of the name.
    EXPECT_EQ(store.remove("Blank.htm", "blank.htm"), R::IsDefault);
    EXPECT_EQ(store.remove("other.htm", "blank.htm"), R::Done);
    EXPECT_FALSE(QFileInfo::exists(user + "other.htm"));
    // Script folders have no default.
    EXPECT_EQ(store.remove("blank.htm", QString()), R::Done);
}

TEST(TemplateStore, SaveNameKeepsADotAndElseAddsTheType)
{
    // Any dot keeps the name as typed. Otherwise the type is appended, or "htm" when the type is
    // empty.
    EXPECT_EQ(TemplateStore::saveName("my.page", "php"), "my.page");
    EXPECT_EQ(TemplateStore::saveName("mine", "php"), "mine.php");
    EXPECT_EQ(TemplateStore::saveName("mine", ""), "mine.htm");
}

TEST(TemplateStore, SaveCreatesTheUserFolderAndReplacesAnOlderFile)
{
    // Neither folder exists beforehand, so the first save must create the user folder.
    QTemporaryDir root;
    TemplateStore store(root.filePath("prog/Templates"), root.filePath("profile/Templates"));
    ASSERT_EQ(store.save("a.htm", "one"), TemplateStore::Result::Done);
    ASSERT_EQ(store.save("a.htm", "two"), TemplateStore::Result::Done);
    EXPECT_EQ(TestEnv::readAll(store.userDir() + "a.htm"), "two");
    // Hidden files are listed too, so no leftover file, hidden or not, may remain beside the saved
    // one.
    EXPECT_EQ(QDir(store.userDir()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.htm"}));
}

} // namespace
