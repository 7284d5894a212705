// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's project: the Project menu, .pmp files through the document loader, an
// unreadable file that changes nothing, missing members, the questions before losing changes.
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Starts the window and writes three small pages, a.htm, b.htm and c.htm, into the temporary
// folder before each test.
class MainProject : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
        for (const char *name : {"a.htm", "b.htm", "c.htm"})
            TestEnv::writeAll(path(name), "<p>x</p>\n");
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Refreshes the action first, since its enabled state depends on the current project.
    bool enabled(const QString &name)
    {
        QAction *a = m_main->commands().action(name);
        m_main->commands().refreshAction(a);
        return a->isEnabled();
    }
    void run(const QString &name) { m_main->commands().action(name)->trigger(); }
    // Opens the three pages, which makes them members, and saves the project as site.pmp.
    void savedProject()
    {
        for (const char *name : {"a.htm", "b.htm", "c.htm"})
            ASSERT_NE(files().LoadNewDoc(path(name)), nullptr);
        // The scripted answer to the file dialog that the first save opens.
        m_prompter.answer(path("site.pmp"));
        run("mnuProjectSave");  // no name yet: acts as "Save as..."
    }
};

TEST_F(MainProject, ThreePagesSavedAndLoadedBackThroughTheLoader)
{
    // With no project, Save and Close are both disabled.
    EXPECT_FALSE(enabled("mnuProjectSave"));
    EXPECT_FALSE(enabled("mnuProjectClose"));
    savedProject();
    ASSERT_EQ(m_prompter.asked().size(), 1);
    EXPECT_EQ(m_prompter.asked().at(0).text, "Save Project as");
    // A saved project is 2095 bytes plus, for each member, 2 bytes and its UTF-8 path; three
    // 20-byte paths would give 2095 + 3 × 22 = 2161.
    EXPECT_EQ(QFile(path("site.pmp")).size(), 2095 + 3 * (2 + path("a.htm").toUtf8().size()));
    EXPECT_TRUE(m_main->project().saved());
    EXPECT_EQ(m_main->project().name(), path("site.pmp"));

    // Closing the project closes the documents and forgets it.
    run("mnuProjectClose");
    EXPECT_TRUE(m_main->documentWindows().isEmpty());
    EXPECT_EQ(m_main->project().name(), "");
    EXPECT_FALSE(m_main->workspace().HasProjectFiles());

    // A .pmp through the document loader opens no document window and returns null, yet loads the
    // project with its three members in order.
    EXPECT_EQ(files().LoadNewDoc(path("site.pmp")), nullptr);
    EXPECT_EQ(m_main->project().name(), path("site.pmp"));
    EXPECT_EQ(m_main->project().members(),
              (QStringList{path("a.htm"), path("b.htm"), path("c.htm")}));
    EXPECT_TRUE(m_main->project().saved());
    EXPECT_TRUE(enabled("mnuProjectSave"));
}

TEST_F(MainProject, UnreadableFileChangesNothingAndMissingMembersAreDropped)
{
    savedProject();
    // The first 1000 bytes of the saved file, shorter than its 2095-byte fixed part.
    TestEnv::writeAll(path("broken.pmp"), TestEnv::readAll(path("site.pmp")).left(1000));
    m_prompter.clear();
    m_prompter.answer(Prompter::Ok, QStringLiteral("Fileformat is not supported"));
    EXPECT_EQ(files().LoadNewDoc(path("broken.pmp")), nullptr);
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"This Fileformat is not supported.\nCan't load this File"});
    // A failed load keeps the current project, its members and the open windows as they were.
    EXPECT_EQ(m_main->project().name(), path("site.pmp"));
    EXPECT_EQ(m_main->project().members().size(), 3);
    EXPECT_EQ(m_main->documentWindows().size(), 3);

    ASSERT_TRUE(QFile::remove(path("b.htm")));
    m_prompter.clear();
    m_prompter.answer(Prompter::Ok, QStringLiteral("removed from your project"));
    // Reloading a project whose member b.htm is gone reports it, drops it and marks the project
    // changed.
    files().LoadNewDoc(path("site.pmp"));
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"The File '" + path("b.htm") + "' doesn't exist.\n"
                          "This file will be removed from your project."});
    EXPECT_EQ(m_main->project().members(), (QStringList{path("a.htm"), path("c.htm")}));
    EXPECT_FALSE(m_main->project().saved());
    // Closing the window asks about the changed project.
    m_prompter.answer(Prompter::No, QStringLiteral("is modified"));
}

TEST_F(MainProject, ChangedProjectAsksBeforeClosingOrLoadingAnother)
{
    savedProject();
    TestEnv::writeAll(path("d.htm"), "d");
    m_prompter.clear();
    // The add dialog returns two files: d.htm is new, while a.htm is already a member and brings
    // one message.
    m_prompter.answer(QStringList{path("d.htm"), path("a.htm")});
    m_prompter.answer(Prompter::Ok, QStringLiteral("already a member"));
    run("mnuProjectAddFile");
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"The File '" + path("a.htm") + "' is already a member of the project."});
    EXPECT_TRUE(m_main->workspace().IsInProject(path("d.htm")));
    EXPECT_FALSE(m_main->project().saved());

    const QString question =
        "The File '" + path("site.pmp") + "' is modified, would you like to save it?";
    m_prompter.clear();
    // Cancel at the save question keeps the project open with all four members.
    m_prompter.answer(int(Prompter::Cancel));
    run("mnuProjectClose");
    EXPECT_EQ(m_prompter.messages(), QStringList{question});
    EXPECT_EQ(m_main->project().name(), path("site.pmp"));
    EXPECT_EQ(m_main->project().members().size(), 4);

    // Yes saves the four members before the project goes.
    m_prompter.clear();
    // Yes saves before closing; loading the file again shows four members, so the save wrote
    // d.htm.
    m_prompter.answer(int(Prompter::Yes));
    run("mnuProjectClose");
    EXPECT_EQ(m_main->project().name(), "");
    files().LoadNewDoc(path("site.pmp"));
    EXPECT_EQ(m_main->project().members().size(), 4);
}

} // namespace

TEST_F(MainProject, NewProjectThenAddFolderAddsTheFilteredTreeWithOneSummary)
{
    TestEnv::writeAll(path("site/index.html"), "<p>i</p>");
    TestEnv::writeAll(path("site/css/main.css"), "p{}");
    TestEnv::writeAll(path("site/css/deep/x.htm"), "<p>x</p>");
    TestEnv::writeAll(path("site/notes.txt"), "not a web file");
    // The name is given without ".pmp"; the project adds the extension and takes the folder, with
    // a trailing slash, as its root.
    m_prompter.answer(path("site/site"));   // the name without ".pmp"
    ASSERT_TRUE(enabled("mnuProjectNew"));
    run("mnuProjectNew");
    EXPECT_EQ(m_main->project().name(), path("site/site.pmp"));
    EXPECT_EQ(m_main->project().rootDir(), path("site/"));

    // Loading a page makes it a member, so index.html is counted among those already in the
    // project.
    ASSERT_NE(files().LoadNewDoc(path("site/index.html")), nullptr);   // a member already
    m_prompter.clear();
    m_prompter.answer(path("site"));
    // The filter mixes "; " and ";" as separators; notes.txt matches none of its patterns and is
    // left out.
    m_prompter.answer(QStringLiteral("*.html; *.htm;*.css"));
    m_prompter.answer(Prompter::Ok, QStringLiteral("2 file(s)"));
    ASSERT_TRUE(enabled("mnuProjectAddFolder"));
    run("mnuProjectAddFolder");
    // Two files added, main.css and css/deep/x.htm from a nested folder, and one already a member,
    // all in one summary message.
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"2 file(s) of '" + path("site") + "' added to the project.\n"
                          "1 were members already."});
    QStringList members = m_main->project().members();
    members.sort();
    EXPECT_EQ(members, (QStringList{path("site/css/deep/x.htm"), path("site/css/main.css"),
                                    path("site/index.html")}));
    // Marks the project saved, since a changed project makes closing the window ask about it, as
    // the earlier test shows.
    m_main->project().setSaved(true);
}
