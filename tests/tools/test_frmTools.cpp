// SPDX-License-Identifier: GPL-3.0-or-later
// "Configure Tools": the list, its buttons and the fields stored into each tool.
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"
#include "markup/PrintQString.h"
#include "tools/frmTools.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every tool built here gets the same key "x", so a test that later expects distinct keys relies
// on the form giving each tool a key of its own.
ToolDef named(const QString &name, const QString &command)
{
    ToolDef t;
    t.key = QStringLiteral("x");
    t.Name = name;
    t.Command = command;
    return t;
}

// Names are read back from tools() in list order, so the comparisons check the stored order after
// each move, not just the visible rows.
QStringList names(const frmTools &f)
{
    QStringList l;
    for (const ToolDef &t : f.tools()) l << t.Name;
    return l;
}

} // namespace

TEST(frmTools, FieldsFollowTheSelectionAndAreStored)
{
    ScriptedPrompter prompter;
    frmTools f({named(QStringLiteral("One"), QStringLiteral("wc -l %1")),
                named(QStringLiteral("Two"), QStringLiteral("tidy %1"))});
    f.show();
    // Showing the form selects the first row and fills the fields from that tool.
    ASSERT_EQ(f.lvTools->currentRow(), 0);
    EXPECT_EQ(f.txtCommand->text(), QStringLiteral("wc -l %1"));

    // Check boxes and options are stored at once; texts when they lose the focus.
    f.chkRedirect->click();
    // A click toggles the box, and the stored DosFormat is expected to be false afterwards.
    f.chkDos->click();
    // The id of the button in the group is the value stored as Save, so button 2 gives Save == 2.
    f.optSave->button(2)->click();
    f.txtCommand->setText(QStringLiteral("wc -w %1"));
    // Return ends the edit, so the command is stored without moving the focus elsewhere.
    QTest::keyClick(f.txtCommand, Qt::Key_Return);
    f.cboOutputrules->setEditText(QStringLiteral(":%l:"));
    QTest::keyClick(f.cboOutputrules->lineEdit(), Qt::Key_Return);
    // setCurrentIndex alone does not emit activated, which fires only on user choice, so the
    // signal is emitted by hand to make the form store Window == 4.
    f.cboWindow->setCurrentIndex(4);
    emit f.cboWindow->activated(4);

    // Changing rows reloads every field from the selected tool, so the ticked Redirect box does
    // not carry over to the second tool and comes back when the first is selected again.
    f.lvTools->setCurrentRow(1);
    EXPECT_EQ(f.txtCommand->text(), QStringLiteral("tidy %1"));
    EXPECT_FALSE(f.chkRedirect->isChecked());
    f.lvTools->setCurrentRow(0);
    EXPECT_TRUE(f.chkRedirect->isChecked());

    // The Redirect box is stored as Console, and the output rules combo is stored as CFilter.
    const ToolDef one = f.tools().at(0);
    EXPECT_EQ(one.Command, QStringLiteral("wc -w %1"));
    EXPECT_EQ(one.CFilter, QStringLiteral(":%l:"));
    EXPECT_TRUE(one.Console);
    EXPECT_FALSE(one.DosFormat);
    EXPECT_EQ(one.Save, 2);
    EXPECT_EQ(one.Window, 4);
    EXPECT_EQ(f.tools().at(1).Command, QStringLiteral("tidy %1"));
    EXPECT_FALSE(f.tools().at(1).Console);
}

TEST(frmTools, NewRemoveAndMove)
{
    ScriptedPrompter prompter;
    frmTools f({named(QStringLiteral("A"), QStringLiteral("a")),
                named(QStringLiteral("B"), QStringLiteral("b"))});
    f.show();
    // New appends a tool at the end, selects it, and gives it the defaults checked below.
    f.actNew->trigger();
    ASSERT_EQ(f.lvTools->count(), 3);
    EXPECT_EQ(f.lvTools->currentRow(), 2);
    const ToolDef fresh = f.tools().at(2);
    EXPECT_EQ(fresh.Name, QStringLiteral("New Tool"));
    EXPECT_EQ(fresh.Dir, QStringLiteral("${Document}"));
    EXPECT_EQ(fresh.Window, 1);
    EXPECT_TRUE(fresh.DosFormat);
    EXPECT_FALSE(fresh.Console || fresh.Wait || fresh.Backup || fresh.PromptSave);
    EXPECT_EQ(fresh.Save, 0);
    // Every tool keeps a key of its own.
    QStringList keys;
    for (const ToolDef &t : f.tools()) keys << t.key;
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 3);

    // Up moves the selected tool and the selection follows it, so a second Up moves the same tool
    // again.
    f.actUp->trigger();
    EXPECT_EQ(names(f), QStringList({"A", "New Tool", "B"}));
    f.actUp->trigger();
    f.actUp->trigger();     // already first
    EXPECT_EQ(names(f), QStringList({"New Tool", "A", "B"}));
    f.lvTools->setCurrentRow(1);
    // B in row 1 moves down past A, and the selection stays on B at the last row.
    f.actDown->trigger();
    f.actDown->trigger();   // already last
    EXPECT_EQ(names(f), QStringList({"New Tool", "B", "A"}));
    // The command moved with the name, so the whole tool changes place, not just its label.
    EXPECT_EQ(f.tools().at(2).Command, QStringLiteral("a"));

    // Remove drops the selected tool, which is B after the moves, and asks no question, since no
    // message is recorded.
    f.actRemove->trigger();
    EXPECT_EQ(names(f), QStringList({"New Tool", "B"}));
    // With no row selected, the fields are disabled and cleared, and Remove is disabled.
    f.lvTools->setCurrentRow(-1);
    f.lvTools->clearSelection();
    EXPECT_FALSE(f.txtCommand->isEnabled());
    EXPECT_FALSE(f.actRemove->isEnabled());
    EXPECT_TRUE(f.txtDir->text().isEmpty());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST(frmTools, AtMost255Tools)
{
    ScriptedPrompter prompter;
    QList<ToolDef> many;
    for (int i = 0; i < 254; ++i) many << named(QString::number(i), QStringLiteral("x"));
    frmTools f(many);
    // 254 tools plus one new one reaches the limit of 255 without any message.
    f.actNew->trigger();
    EXPECT_EQ(f.lvTools->count(), 255);
    EXPECT_TRUE(prompter.messages().isEmpty());
    // The answer is set up before the second New, which is the one expected to be refused with a
    // message.
    prompter.answer(Prompter::Ok, QStringLiteral("must not exceed 255"));
    f.actNew->trigger();
    // The refused New leaves the count at 255.
    EXPECT_EQ(f.lvTools->count(), 255);
    EXPECT_EQ(prompter.messages(),
              QStringList({QStringLiteral("The count of tools must not exceed 255.")}));
}

TEST(frmTools, OkWritesTheFileAndCancelDoesNot)
{
    ScriptedPrompter prompter;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("tooldef.ini"));
    ASSERT_TRUE(ToolFile::SaveTools(ini, {named(QStringLiteral("A"), QStringLiteral("a"))}));
    // The bytes are kept so the Cancel case can be compared with the file byte for byte.
    const QByteArray before = TestEnv::readAll(ini);

    // mnuToolsCustom_Click runs the dialog modally and does not return until it closes, so the
    // edits are queued with a zero timer to run inside its event loop, where the dialog is the
    // active modal widget.
    auto close = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto *f = qobject_cast<frmTools *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->actNew->trigger();
            // The label edit ends and the command is typed before the dialog closes.
            f->lvTools->closePersistentEditor(f->lvTools->currentItem());
            f->txtCommand->setText(QStringLiteral("new %1"));
            ok ? f->accept() : f->reject();
        });
    };
    close(false);
    // Reject returns false and leaves the file unchanged.
    EXPECT_FALSE(frmTools::mnuToolsCustom_Click(ini, nullptr));
    EXPECT_EQ(TestEnv::readAll(ini), before);

    close(true);
    // Accept returns true and writes both the old tool and the new one, in list order.
    EXPECT_TRUE(frmTools::mnuToolsCustom_Click(ini, nullptr));
    const QList<ToolDef> tools = ToolFile::LoadTools(ini);
    ASSERT_EQ(tools.size(), 2);
    EXPECT_EQ(tools.at(1).Name, QStringLiteral("New Tool"));
    EXPECT_EQ(tools.at(1).Command, QStringLiteral("new %1"));
}
