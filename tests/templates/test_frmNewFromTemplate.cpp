// SPDX-License-Identifier: GPL-3.0-or-later
// The template chooser, driven through its controls.
#include "templates/frmNewFromTemplate.h"

#include "base/mINI.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The shipped folder holds a default blank.htm with a caret trailer and a plain a.htm. The user
// folder and ini file start absent. The prompter is installed for the whole test, so each message
// the chooser shows must be scripted.
class Chooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        shipped = root.filePath("prog/Templates/");
        user = root.filePath("profile/Templates/");
        ini = root.filePath("pmop.ini");
        QDir().mkpath(shipped);
        TestEnv::writeAll(shipped + "blank.htm", "<p>\r\nSelCol=0\r\nSelLine=0");
        TestEnv::writeAll(shipped + "a.htm", "a");
    }
    // The list is found by its object name.
    QListWidget *list(frmNewFromTemplate &f) { return f.findChild<QListWidget *>("lvTemplate"); }
    void select(frmNewFromTemplate &f, const QString &name)
    {
        // Exactly one item with that exact text must exist.
        const auto found = list(f)->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        list(f)->setCurrentItem(found.first());
        list(f)->setFocus();
    }
    // Starts renaming the current item; false when no label editor opens.
    bool startRename(frmNewFromTemplate &f)
    {
        // The label editor opens as a QLineEdit inside the list's viewport, so a visible one there
        // means renaming started.
        QTest::keyClick(list(f), Qt::Key_F2);
        for (QLineEdit *e : list(f)->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible()) return true;
        return false;
    }
    void renameTo(frmNewFromTemplate &f, const QString &name)
    {
        QTest::keyClick(list(f), Qt::Key_F2);
        QLineEdit *editor = nullptr;
        for (QLineEdit *e : list(f)->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr) << list(f)->findChildren<QLineEdit *>().size();
        // Selecting all first makes the typed name replace the old label instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the label queued, and the chooser renames after that.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    QTemporaryDir root;
    QString shipped, user, ini;
    ScriptedPrompter prompter;
};

TEST_F(Chooser, AnEmptyFolderIsNamedAndNothingCanBePicked)
{
    // Scripted before construction, because the constructor shows this message itself. The message
    // names the user folder, not the shipped one.
    prompter.answer(Prompter::Ok, QStringLiteral("doesn't exist or it is empty"));
    frmNewFromTemplate f(TemplateStore(root.filePath("none/"), root.filePath("alsonone/")),
                         frmNewFromTemplate::Mode::New, ini);
    EXPECT_EQ(prompter.messages(),
              QStringList({"The Folder '" + root.filePath("alsonone/")
                           + "' doesn't exist or it is empty."}));
    // With no templates, OK stays disabled.
    EXPECT_FALSE(f.findChild<QPushButton *>("cmdOK")->isEnabled());
    f.show();
    // Rejecting leaves Cancel() true and no file name.
    f.reject();
    EXPECT_TRUE(f.Cancel());
    EXPECT_EQ(f.Filename(), QString());
}

TEST_F(Chooser, TheDefaultStaysAndRenamesNeverOverwrite)
{
    // Constructing the chooser seeds the user folder, as first use does.
    frmNewFromTemplate f(TemplateStore(shipped, user), frmNewFromTemplate::Mode::New, ini);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // First use: the user's copies.
    EXPECT_EQ(TestEnv::readAll(user + "a.htm"), "a");
    EXPECT_EQ(list(f)->currentItem()->text(), "blank.htm");
    // The default starts as the current item and is drawn in red.
    EXPECT_EQ(list(f)->currentItem()->foreground().color(), QColor(Qt::red));

    // Two answers for the two refusals, Delete and F2. The refused rename opens no editor.
    prompter.answer(Prompter::Ok, QStringLiteral("can not be deleted"));
    prompter.answer(Prompter::Ok, QStringLiteral("can not be renamed"));
    QTest::keyClick(list(f), Qt::Key_Delete);
    EXPECT_FALSE(startRename(f));
    EXPECT_EQ(prompter.messages(),
              QStringList({"This is the current Default Template and can not be deleted.",
                           "This is the current Default Template and can not be renamed."}));
    EXPECT_TRUE(QFileInfo::exists(user + "blank.htm"));
    // Clearing empties messages() for the next part. It fails if either answer went unused.
    prompter.clear();

    select(f, "a.htm");
    prompter.answer(Prompter::Ok, QStringLiteral("is used by another Template"));
    // An upper-case name clashes with the default too.
    renameTo(f, "BLANK.htm");
    EXPECT_EQ(prompter.messages(), QStringList({"The name 'BLANK.htm' is used by another "
                                                "Template, the Default Template."}));
    prompter.answer(Prompter::Ok, QStringLiteral("is no valid file name"));
    renameTo(f, "../a.htm");
    // The refused "../a.htm" moved nothing, neither out of the folder nor within it.
    EXPECT_TRUE(QFileInfo::exists(user + "a.htm"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("profile/a.htm")));
    prompter.clear();

    // Nothing is scripted, so a valid rename must ask no question at all.
    renameTo(f, "b.htm");
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(TestEnv::readAll(user + "b.htm"), "a");
    // The shipped a.htm shows again, read-only.
    ASSERT_EQ(list(f)->count(), 3);
    select(f, "a.htm");
    prompter.answer(Prompter::Ok, QStringLiteral("comes with the program"));
    QTest::keyClick(list(f), Qt::Key_Delete);
    EXPECT_EQ(prompter.messages().last(),
              "This file comes with the program and can not be deleted.");

    select(f, "b.htm");
    // Yes confirms the delete question that follows. No expected text is given.
    prompter.answer(Prompter::Yes);
    QTest::keyClick(list(f), Qt::Key_Delete);
    EXPECT_EQ(prompter.messages().last(), "Do you want to delete this Template?");
    EXPECT_FALSE(QFileInfo::exists(user + "b.htm"));

    // OK takes the current item. Here that is the user's copy of the default.
    QTest::mouseClick(f.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(f.Cancel());
    EXPECT_EQ(f.Filename(), user + "blank.htm");
}

TEST_F(Chooser, SaveModeTakesTheTypedNameAndKeepsTheSize)
{
    frmNewFromTemplate f(TemplateStore(shipped, user), frmNewFromTemplate::Mode::Save, ini);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto *name = f.findChild<QLineEdit *>("txtFileName");
    ASSERT_TRUE(name->isVisible());
    // In save mode the name box starts with the current item's name and follows each selection.
    EXPECT_EQ(name->text(), "blank.htm");
    select(f, "a.htm");
    EXPECT_EQ(name->text(), "a.htm");
    name->setText("mine");
    f.resize(f.width() + 100, f.height());
    const int width = f.width();
    QTest::mouseClick(f.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(f.Cancel());
    EXPECT_EQ(f.typedName(), "mine");
    // NewWidth is stored at 1440 units per inch, so it is scaled back to pixels with the
    // horizontal DPI. For example, 9000 at 96 DPI gives 9000 * 96 / 1440 = 600 pixels.
    const int stored = mINI::GetINIString(ini, "Windows", "NewWidth", "0").toInt();
    EXPECT_EQ(qRound(stored * f.logicalDpiX() / 1440.0), width);

    // The next window opens as wide.
    frmNewFromTemplate again(TemplateStore(shipped, user), frmNewFromTemplate::Mode::Script, ini);
    EXPECT_EQ(again.width(), width);
    // isVisibleTo is used because this window was never shown. In script mode the name box stays
    // hidden.
    EXPECT_FALSE(again.findChild<QLineEdit *>("txtFileName")->isVisibleTo(&again));
}

} // namespace
