// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Helpfiles": list editing, the 255-entry limit, writing, context help.
#include "base/AppPaths.h"
#include "base/mMain.h"
#include "editor_config/HelpFiles.h"
#include "editor_config/frmFileType.h"

#include "support/ScriptedPrompter.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using mHelpFiles::HelpEntry;

namespace {

// Each test gets its own temporary folder, an AppPaths rooted there, a ScriptedPrompter that feeds
// queued answers to the dialog's prompts and records what was asked, and the profile path of
// helpfiles.ini. Members initialise in declaration order, so dir exists before paths, and paths
// before ini.
struct FileTypeFixture : ::testing::Test {
    QTemporaryDir dir;
    AppPaths paths{dir.path(), QStringLiteral("tester")};
    ScriptedPrompter prompter;
    QString ini = paths.profileFile("helpfiles.ini");

    void SetUp() override
    {
        // Only records the context help file; ContextHelpIsOnWhileOpen shows it stays inactive
        // until a dialog opens.
        mMain::SetContextHelpFile(dir.filePath("help/pmctx.html"));
        // Each entry is name, item key, file, file type index and default flag. CSS ref is the one
        // not marked as default.
        mHelpFiles::writeHelpFiles(ini, {{"HTML ref", "Item1", "/h/html.chm", 0, true},
                                         {"CSS ref", "Item2", "/h/css.html", 3, false},
                                         {"SQL ref", "Item3", "/h/sql.hlp", 11, true}});
    }
    // A missing widget is recorded as a failure naming it, and the null pointer is still returned
    // to the caller.
    template<typename W>
    W *field(const QWidget &dialog, const char *name)
    {
        W *w = dialog.findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace

// The first row is selected on opening, and its entry fills the fields. The file type combo is
// enabled only while the default box is checked, and with no row selected the fields are disabled.
TEST_F(FileTypeFixture, ShowsTheSelectedEntryAndEnablesByIt)
{
    frmFileType dialog(paths);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.list();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "CSS ref");
    auto *file = field<QLineEdit>(dialog, "txtCommand");
    auto *def = field<QCheckBox>(dialog, "chkDefHelp");
    auto *type = field<QComboBox>(dialog, "cboFileType");
    EXPECT_EQ(type->count(), 13);
    EXPECT_EQ(file->text(), "/h/html.chm");
    EXPECT_TRUE(def->isChecked());
    EXPECT_TRUE(type->isEnabled());

    list->setCurrentRow(1);
    EXPECT_EQ(file->text(), "/h/css.html");
    EXPECT_EQ(type->currentIndex(), 3);
    EXPECT_FALSE(type->isEnabled());   // not the default help: no file type to choose
    QTest::mouseClick(def, Qt::LeftButton);
    EXPECT_TRUE(type->isEnabled());

    list->setCurrentItem(nullptr);
    EXPECT_FALSE(file->isEnabled());
    EXPECT_FALSE(def->isEnabled());
}

// Trace: [HTML, CSS, SQL]; up on row 2 gives [HTML, SQL, CSS]; remove row 0 gives [SQL, CSS]; new
// gives [SQL, CSS, New Help]; moving row 2 to 0 gives [JS, SQL, CSS]. The inner scope destroys the
// dialog before the file is read.
TEST_F(FileTypeFixture, EditsReorderAndRemovalAreWrittenOnOk)
{
    {
        frmFileType dialog(paths);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = dialog.list();
        list->setCurrentRow(2);
        dialog.cmdUp();                   // SQL ref before CSS ref
        list->setCurrentRow(0);
        dialog.cmdRemove();               // HTML ref gone
        dialog.cmdNew();
        ASSERT_EQ(list->count(), 3);
        QListWidgetItem *added = list->currentItem();
        EXPECT_EQ(added->text(), "New Help");
        added->setText("JS ref");         // what finishing the label edit does
        auto *file = field<QLineEdit>(dialog, "txtCommand");
        prompter.answer(QStringList{"/h/js.html"});
        QTest::mouseClick(field<QPushButton>(dialog, "cmdBrowse"), Qt::LeftButton);
        EXPECT_EQ(file->text(), "/h/js.html");
        QTest::mouseClick(field<QCheckBox>(dialog, "chkDefHelp"), Qt::LeftButton);
        auto *type = field<QComboBox>(dialog, "cboFileType");
        type->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it as a pick would.
        emit type->activated(5);
        // Dragging the new entry to the top is a move in the list's model.
        list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0);
        QTest::mouseClick(field<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        EXPECT_FALSE(dialog.Cancel);
    }
    const QList<HelpEntry> back = mHelpFiles::readHelpFiles(ini);
    ASSERT_EQ(back.size(), 3);
    // The new entry is written with the key "Item1", so item keys follow the final position rather
    // than the entry.
    EXPECT_EQ(back[0], (HelpEntry{"JS ref", "Item1", "/h/js.html", 5, true}));
    EXPECT_EQ(back[1].name, "SQL ref");
    EXPECT_EQ(back[2].name, "CSS ref");
    EXPECT_EQ(mHelpFiles::FindDefHelp(ini, 5), "/h/js.html");
    // No default entry of type 0 is left, because HTML ref, the only one, was removed.
    EXPECT_EQ(mHelpFiles::FindDefHelp(ini, 0), "");
}

TEST_F(FileTypeFixture, CancelLeavesTheFile)
{
    // Captures the file's bytes before the dialog opens, inside a lambda so the result can be
    // const.
    const QByteArray before = [&] {
        QFile f(ini);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    frmFileType dialog(paths);
    dialog.cmdRemove();
    QTest::mouseClick(field<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Cancel);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The dialog opens already at the limit, and the refused New shows one message and adds nothing.
// After one Remove leaves 254, New is allowed again and brings the count back to 255 without a
// message.
TEST_F(FileTypeFixture, NewIsRefusedAt255Entries)
{
    QList<HelpEntry> many;
    for (int i = 1; i <= 255; ++i)
        many.append({QString::number(i), "Item" + QString::number(i), "/f", 0, false});
    mHelpFiles::writeHelpFiles(ini, many);
    frmFileType dialog(paths);
    ASSERT_EQ(dialog.list()->count(), 255);
    prompter.answer(Prompter::Ok, QStringLiteral("must not exceed 255"));
    dialog.cmdNew();
    EXPECT_EQ(dialog.list()->count(), 255);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages()[0], "The count of Helpfiles must not exceed 255.");
    dialog.cmdRemove();
    dialog.cmdNew();
    EXPECT_EQ(dialog.list()->count(), 255);
    EXPECT_EQ(prompter.messages().size(), 1);
}

// The constructor switches context help to the file set in SetUp, and the destructor switches it
// off again.
TEST_F(FileTypeFixture, ContextHelpIsOnWhileOpen)
{
    EXPECT_EQ(mMain::HelpFile(), "");
    {
        frmFileType dialog(paths);
        EXPECT_EQ(mMain::HelpFile(), dir.filePath("help/pmctx.html"));
    }
    EXPECT_EQ(mMain::HelpFile(), "");
}
