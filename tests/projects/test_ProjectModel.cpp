// SPDX-License-Identifier: GPL-3.0-or-later
// The project model: membership by cleaned path, changed flag, clearing, save and adopt.
#include "projects/ProjectModel.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// SetUp writes four files, a.htm and A.htm among them, which are distinct on a case-sensitive file
// system; add refuses missing files, so the tests need these to exist.
class ProjectModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT failure in SetUp stops the test before its body runs.
        ASSERT_TRUE(dir.isValid());
        for (const char *name : {"a.htm", "A.htm", "b.htm", "c.css"})
            TestEnv::writeAll(dir.filePath(name), "x");
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    ProjectModel model;
};

TEST_F(ProjectModelTest, MembersAreCleanedPathsComparedExactly)
{
    EXPECT_TRUE(model.saved());
    EXPECT_TRUE(model.add(path("a.htm")));
    EXPECT_FALSE(model.saved());
    // add cleans the path, so "//./x/../a.htm" becomes a.htm, and then compares it exactly. It
    // returns false for a duplicate, a missing file or a folder; a successful add clears saved().
    EXPECT_FALSE(model.add(dir.path() + "//./x/../a.htm"));  // the same file spelled otherwise
    EXPECT_TRUE(model.isMember(dir.path() + "/./a.htm"));
    EXPECT_FALSE(model.isMember(path("A.htm")));            // another file on Linux
    EXPECT_TRUE(model.add(path("A.htm")));
    EXPECT_FALSE(model.add(path("missing.htm")));
    EXPECT_FALSE(model.add(dir.path()));                    // a folder is no member
    EXPECT_EQ(model.members(), (QStringList{path("a.htm"), path("A.htm")}));

    // remove clears saved() even when the path is no member and the call returns false.
    model.setSaved(true);
    EXPECT_FALSE(model.remove(path("b.htm")));
    EXPECT_FALSE(model.saved());
    EXPECT_TRUE(model.remove(dir.path() + "/x/../a.htm"));
    EXPECT_FALSE(model.isMember(path("a.htm")));
    EXPECT_EQ(model.members(), QStringList{path("A.htm")});
}

TEST_F(ProjectModelTest, SettersMarkChangedButTheLineBreak)
{
    // Setting the line break leaves saved() alone; lineDel 1 turns enableCRLF() off.
    model.setLineDel(1);
    EXPECT_TRUE(model.saved());
    EXPECT_FALSE(model.enableCRLF());
    model.setServerAdd("http://localhost/");
    EXPECT_FALSE(model.saved());
    EXPECT_EQ(model.serverAdd(), "http://localhost/");

    model.add(path("a.htm"));
    model.setName("/w/site.pmp");
    model.setRootDir(dir.path());
    model.setReplaceRoot(true);
    // clear() empties the members and settings and turns enableCRLF() back on, but keeps the
    // project name.
    model.clear();
    EXPECT_EQ(model.name(), "/w/site.pmp");
    EXPECT_TRUE(model.members().isEmpty());
    EXPECT_FALSE(model.isMember(path("a.htm")));
    EXPECT_EQ(model.rootDir(), "");
    EXPECT_EQ(model.serverAdd(), "");
    EXPECT_FALSE(model.replaceRoot());
    EXPECT_TRUE(model.enableCRLF());

    model.add(path("a.htm"));
    // Setting an empty name empties the members as well.
    model.setName("");
    EXPECT_TRUE(model.members().isEmpty());
}

TEST_F(ProjectModelTest, SavedProjectAdoptedBackNamesMissingFilesThenRemovesThemAtOnce)
{
    model.add(path("a.htm"));
    model.add(path("b.htm"));
    model.add(path("c.css"));
    model.setRootDir(dir.path());
    model.setIndexFile(path("a.htm"));
    model.setLineDel(1);
    SafeFile::Error error;
    ASSERT_TRUE(model.save(path("site.pmp"), &error));
    EXPECT_TRUE(model.saved());
    EXPECT_EQ(model.name(), path("site.pmp"));

    ASSERT_TRUE(QFile::remove(path("b.htm")));
    ASSERT_TRUE(QFile::remove(path("c.css")));
    const auto contents = ProjectFile::load(path("site.pmp"), &error);
    ASSERT_TRUE(contents);
    ProjectModel other;
    other.add(path("A.htm"));
    QList<qsizetype> steps;
    // adopt replaces the members with the file's, so A.htm goes, and reports progress after each
    // member as 1, 2, 3. It returns the paths that no longer exist without removing them, and
    // leaves the project saved under the file's name.
    const QStringList missing =
        other.adopt(path("site.pmp"), *contents, [&](qsizetype done) { steps.append(done); });
    EXPECT_EQ(steps, (QList<qsizetype>{1, 2, 3}));
    // Missing members stay until someone decides: the project is as saved.
    EXPECT_EQ(missing, (QStringList{path("b.htm"), path("c.css")}));
    EXPECT_EQ(other.members(), (QStringList{path("a.htm"), path("b.htm"), path("c.css")}));
    EXPECT_TRUE(other.saved());
    EXPECT_EQ(other.rootDir(), dir.path());
    EXPECT_EQ(other.indexFile(), path("a.htm"));
    EXPECT_EQ(other.lineDel(), 1);
    EXPECT_EQ(other.name(), path("site.pmp"));

    // Removing them keeps the order of the rest; paths that are no members change nothing.
    EXPECT_EQ(other.removeAll({path("x.htm")}), 0);
    EXPECT_TRUE(other.saved());
    EXPECT_EQ(other.removeAll(missing), 2);
    EXPECT_EQ(other.members(), QStringList{path("a.htm")});
    EXPECT_FALSE(other.isMember(path("c.css")));
    EXPECT_FALSE(other.saved());
}

// save refuses a project without members: it returns false, saved() stays false and the old file
// keeps its bytes.
TEST_F(ProjectModelTest, EmptyProjectIsNotWritten)
{
    TestEnv::writeAll(path("old.pmp"), "keep");
    SafeFile::Error error;
    model.setName(path("old.pmp"));
    model.setSaved(false);
    EXPECT_FALSE(model.save(path("old.pmp"), &error));
    EXPECT_FALSE(model.saved());
    EXPECT_EQ(TestEnv::readAll(path("old.pmp")), "keep");
}

} // namespace
