// SPDX-License-Identifier: GPL-3.0-or-later
// The project options dialog: fields shown from the project, OK writes them, Cancel does not,
// the browse buttons and the index file that is not a member.
#include "app/frmProjOptions.h"
#include "projects/ProjectModel.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ProjOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Files are added out of order, so a sorted list in the dialog proves that the dialog
        // sorts them.
        for (const char *name : {"index.htm", "b.htm", "a.htm"}) {
            TestEnv::writeAll(dir.filePath(name), "x");
            project.add(dir.filePath(name));
        }
        project.setRootDir(dir.path());
        project.setServerAdd("http://localhost/");
        project.setIndexFile(dir.filePath("index.htm"));
        // Marked saved, so the tests can see whether the dialog marks the project unsaved.
        project.setSaved(true);
    }
    // Looks a child up by object name. EXPECT is used because ASSERT cannot be used in a function
    // that returns a value.
    template <typename T> T *field(frmProjOptions &dlg, const char *name)
    {
        T *w = dlg.findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTemporaryDir dir;
    ProjectModel project;
    ScriptedPrompter prompter;
};

TEST_F(ProjOptions, ShowsTheSettingsAndOkWritesEveryField)
{
    int helpContext = 0;
    // The help function receives the dialog's help context; 71 is checked after Help is clicked.
    frmProjOptions dlg(project, [&](int c) { helpContext = c; });
    EXPECT_EQ(dlg.windowTitle(), "Projectoptions");
    ASSERT_EQ(dlg.tabs()->count(), 3);
    EXPECT_EQ(dlg.tabs()->tabText(1), "HTTP Server");
    EXPECT_EQ(field<QLineEdit>(dlg, "txtRootDir")->text(), dir.path());
    EXPECT_EQ(field<QLineEdit>(dlg, "txtServerAdd")->text(), "http://localhost/");
    auto *index = field<QComboBox>(dlg, "cboIndexFile");
    ASSERT_EQ(index->count(), 3);
    EXPECT_EQ(index->itemText(0), dir.filePath("a.htm"));  // sorted
    EXPECT_EQ(index->currentText(), dir.filePath("index.htm"));
    bool countShown = false;
    // Some label must show the number of project files.
    for (QLabel *label : dlg.findChildren<QLabel *>())
        countShown = countShown || label->text() == "3 Files";
    EXPECT_TRUE(countShown);

    field<QLineEdit>(dlg, "txtImageDir")->setText("/w/img");
    field<QLineEdit>(dlg, "txtCSSDir")->setText("/w/css");
    field<QLineEdit>(dlg, "txtJSDir")->setText("/w/js");
    index->setCurrentText(dir.filePath("b.htm"));
    field<QCheckBox>(dlg, "chkReplaceRoot")->setChecked(true);
    field<QComboBox>(dlg, "cboLineDel")->setCurrentIndex(1);
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (b->text() == "&Help")
            b->click();
    EXPECT_EQ(helpContext, 71);
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (b->text() == "OK")
            b->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(project.imageDir(), "/w/img");
    EXPECT_EQ(project.cssDir(), "/w/css");
    EXPECT_EQ(project.jsDir(), "/w/js");
    EXPECT_EQ(project.indexFile(), dir.filePath("b.htm"));
    EXPECT_TRUE(project.replaceRoot());
    EXPECT_EQ(project.lineDel(), 1);
    // OK writes the fields and marks the project unsaved.
    EXPECT_FALSE(project.saved());
}

TEST_F(ProjOptions, CancelChangesNothing)
{
    // An empty help function is enough when Help is never clicked.
    frmProjOptions dlg(project, {});
    field<QLineEdit>(dlg, "txtRootDir")->setText("/elsewhere");
    field<QComboBox>(dlg, "cboLineDel")->setCurrentIndex(1);
    for (QPushButton *b : dlg.findChildren<QPushButton *>())
        if (b->text() == "Cancel")
            b->click();
    EXPECT_EQ(project.rootDir(), dir.path());
    EXPECT_EQ(project.lineDel(), 0);
    // Cancel leaves even the saved flag untouched.
    EXPECT_TRUE(project.saved());
}

TEST_F(ProjOptions, BrowseButtonsFillTheFields)
{
    frmProjOptions dlg(project, {});
    auto *browseImages = field<QToolButton>(dlg, "cmdBrowseImageDir");
    auto *browseIndex = field<QToolButton>(dlg, "cmdBrowseIndexFile");
    ASSERT_TRUE(browseImages && browseIndex);
    EXPECT_EQ(browseIndex->toolTip(), "Browse");
    // The pictures folder starts at the root folder while it is empty.
    prompter.answer(QStringLiteral("/w/pictures"));
    browseImages->click();
    EXPECT_EQ(field<QLineEdit>(dlg, "txtImageDir")->text(), "/w/pictures");
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked().at(0).text, "Picturesdirectory:");

    // An index file outside the project is taken only after Yes.
    prompter.clear();
    // The first answer fills the file dialog, and No answers the question about a file outside the
    // project. The combo then keeps index.htm.
    prompter.answer(QStringList{"/w/other.htm"});
    prompter.answer(int(Prompter::No));
    browseIndex->click();
    EXPECT_EQ(field<QComboBox>(dlg, "cboIndexFile")->currentText(), dir.filePath("index.htm"));
    prompter.answer(QStringList{"/w/other.htm"});
    prompter.answer(int(Prompter::Yes));
    browseIndex->click();
    EXPECT_EQ(field<QComboBox>(dlg, "cboIndexFile")->currentText(), "/w/other.htm");
    // One question for each browse to a file outside the project.
    EXPECT_EQ(prompter.messages().size(), 2);
    // A member needs no question.
    prompter.clear();
    // A project member is taken without a question.
    prompter.answer(QStringList{dir.filePath("a.htm")});
    browseIndex->click();
    EXPECT_EQ(field<QComboBox>(dlg, "cboIndexFile")->currentText(), dir.filePath("a.htm"));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

} // namespace
