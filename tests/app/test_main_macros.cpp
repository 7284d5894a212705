// SPDX-License-Identifier: GPL-3.0-or-later
// Macros in the main window: recorded with real keys, played on other lines, the status bar
// while recording, steps from a damaged macros.dat, and macros.dat across a session.
#include "app/MacroSteps.h"
#include "base/mINI.h"
#include "editor_config/EditorFiles.h"
#include "editor_config/KeyTable.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"
#include "widgets/StatusPanels.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainMacros : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        mINI::WriteINI(ini(), "Editor", "TagLCase", "0");
    }
    void TearDown() override
    {
        for (int slot = 0; slot < EditControl::MacroSlots; ++slot)
            EditControl::setMacro(slot, {});
        MainWindowTest::TearDown();
    }
    frmDocument *newDocument(const QString &text)
    {
        frmDocument *d = files().LoadNewDoc(QString(), false, true);
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        QApplication::setActiveWindow(m_main.get());
        d->htmText()->setText(text);
        d->htmText()->SetSel({0, 0, 0, 0});
        d->htmText()->SetFocus();
        return d;
    }
    // A key as the user presses it, into whatever has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, mods);
    }
    QLabel *macroPanel() const
    {
        StatusPanels *bar = m_main->statusPanels();
        return bar->label(bar->indexOf(QStringLiteral("Macro")));
    }
    bool recordingShown() const
    {
        QLabel *panel = macroPanel();
        return panel && !panel->isHidden() && panel->text() == QLatin1String("Recording Macro");
    }
};

QList<mCodeMax::MacroStep> typing(const char *text)
{
    return {{2170, 0, 0, QString::fromUtf8(text)}};   // the control's "replace selection"
}

} // namespace

// macros.dat is read once per session, with the first document.
TEST_F(MainMacros, PartlyDamagedMacrosFileKeepsItsWholeRecordsAndOutlivesTheSession)
{
    mCodeMax::MacroSlotBytes stored;
    stored[0] = mCodeMax::encodeMacro(typing("zero"));
    stored[1] = mCodeMax::encodeMacro(typing("one"));
    stored[2] = mCodeMax::encodeMacro(typing("two"));
    QByteArray bytes = mCodeMax::encodeMacrosFile(stored);
    // Slot 1 loses two bytes from the middle of its record.
    const qsizetype slot1 = 14 + stored[0].size();
    bytes.remove(slot1 + 20, 2);
    const QString file = m_paths->profileFile(QStringLiteral("macros.dat"));
    TestEnv::writeAll(file, bytes);

    start();
    frmDocument *d = newDocument(QString());
    ASSERT_NE(d, nullptr);
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);     // play macro 1
    d->htmText()->ExecuteCmd(EditControl::CmdPlayMacro2);
    d->htmText()->ExecuteCmd(EditControl::CmdPlayMacro3);
    EXPECT_EQ(d->htmText()->Text(), QStringLiteral("zerotwo"));

    d->setSave(false);
    m_main->close();
    m_main.reset();
    EXPECT_EQ(TestEnv::readAll(file), bytes);
}

// The keys of the report: Shift+End, Ctrl+B, Down, Home, recorded on the first line and
// played on the next ones, bold each line's own text.
TEST_F(MainMacros, RecordedKeysReplayWhatTheyDidOnTheNextLine)
{
    start();
    frmDocument *d = newDocument(QStringLiteral("first line\nsecond line\nthird line\nend"));
    ASSERT_NE(d, nullptr);
    EditControl *e = d->htmText();
    EXPECT_FALSE(recordingShown());
    m_prompter.answer(QStringLiteral("1"));

    press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(e->isRecording());
    EXPECT_TRUE(recordingShown());
    press(Qt::Key_End, Qt::ShiftModifier);
    press(Qt::Key_B, Qt::ControlModifier);
    press(Qt::Key_Down);
    press(Qt::Key_Home);
    press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(e->isRecording());
    EXPECT_FALSE(recordingShown());
    EXPECT_EQ(e->Text(), QStringLiteral("<B>first line</B>\nsecond line\nthird line\nend"));

    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(e->Text(),
              QStringLiteral("<B>first line</B>\n<B>second line</B>\nthird line\nend"));
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(e->Text(), QStringLiteral(
                             "<B>first line</B>\n<B>second line</B>\n<B>third line</B>\nend"));
    // One replay is one undo step.
    e->Undo();
    EXPECT_EQ(e->Text(),
              QStringLiteral("<B>first line</B>\n<B>second line</B>\nthird line\nend"));
    EXPECT_TRUE(d->Save());
}

// The panel belongs to the document that records: it goes with another active document and
// comes back with the recording one.
TEST_F(MainMacros, RecordingPanelFollowsTheActiveDocument)
{
    start();
    frmDocument *first = newDocument(QStringLiteral("a"));
    ASSERT_NE(first, nullptr);
    press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(recordingShown());
    frmDocument *second = newDocument(QStringLiteral("b"));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(recordingShown());
    m_main->fileCommands()->activateDocument(first);
    EXPECT_TRUE(recordingShown());
    first->htmText()->stopRecording();
    EXPECT_FALSE(recordingShown());
}

// Program steps as a damaged or foreign macros.dat may hold them: only markup commands and
// transforms run, an insertion only with lengths that fit its text; the rest is skipped.
TEST_F(MainMacros, ProgramStepsFromAFileRunOnlyWhenTheyFit)
{
    start();
    frmDocument *d = newDocument(QString());
    ASSERT_NE(d, nullptr);
    EditControl *e = d->htmText();
    using S = EditControl::MacroStep;
    const int command = MacroSteps::Command, insert = MacroSteps::Insert;
    struct Row {
        const char *name;
        S step;
        const char *result;     // from "<p>one</p>" with "one" selected
    };
    const Row rows[] = {
        {"markup command", {command, 0, 0, "mnuFormatBold"}, "<p><B>one</B></p>"},
        {"transform, asked nothing", {command, 0, 0, "mnuEditStripTags"}, "one"},
        {"insertion that wraps", {insert, 1, 3, "<I></I>"}, "<p><I>one</I></p>"},
        {"insertion that replaces", {insert, 0, 4, "<BR>"}, "<p><BR></p>"},
        {"command of the frame", {command, 0, 0, "mnuFileExit"}, "<p>one</p>"},
        {"command that asks", {command, 0, 0, "mnuFormatFontOther"}, "<p>one</p>"},
        {"unknown name", {command, 0, 0, "no such command"}, "<p>one</p>"},
        {"open text longer than the step", {insert, 1, 99, "<I></I>"}, "<p>one</p>"},
        {"negative length", {insert, 1, -1, "<I></I>"}, "<p>one</p>"},
        {"neither wrap nor replace", {insert, 7, 3, "<I></I>"}, "<p>one</p>"},
        {"program step of no kind", {99, 0, 0, "x"}, "<p>one</p>"},
    };
    for (const Row &r : rows) {
        e->setText(QStringLiteral("<p>one</p>"));
        e->SetSel({0, 3, 0, 6});
        m_prompter.clear();
        EditControl::setMacro(4, {r.step});
        e->ExecuteCmd(EditControl::CmdPlayMacro5);
        EXPECT_EQ(e->Text(), QString::fromUtf8(r.result)) << r.name;
        EXPECT_TRUE(m_prompter.asked().isEmpty()) << r.name;
    }
    EXPECT_EQ(m_main->fileCommands()->documents().size(), 1);
}
