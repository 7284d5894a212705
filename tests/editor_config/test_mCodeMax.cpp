// SPDX-License-Identifier: GPL-3.0-or-later
// Editor settings on the real edit control: loading, saving, the settings dialog, key
// bindings and macros across a restart.
#include "base/AppPaths.h"
#include "base/mError.h"
#include "base/mINI.h"
#include "editor_config/EditorFiles.h"
#include "editor_config/StartingKeys.h"
#include "editor_config/mCodeMax.h"
#include "platform/EditControl.h"
#include "platform/EditSettingsDialog.h"

#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mCodeMax;

namespace {

// Fixture giving each test a fresh temporary profile. Members are built in declaration order, so
// the temporary folder exists before paths uses it, and paths exists before ini asks it for the
// settings file.
struct CodeMaxFixture : ::testing::Test {
    // Removed with everything written into it when the fixture is destroyed, so tests never see
    // each other's files.
    QTemporaryDir dir;
    AppPaths paths{dir.path(), QStringLiteral("tester")};
    // Settings file the tests write with mINI before loading and read back after saving.
    QString ini = paths.iniFile();

    void SetUp() override
    {
        // Creates the config folder under the temporary root so that tests which put a
        // program-side hotkeys.dat there can write it.
        QDir(dir.path()).mkpath("config");
        // Ending the session before the test as well as after it means bindings, macros,
        // registered commands or an error handler left over from an earlier test cannot change the
        // result.
        endSession();
    }
    void TearDown() override { endSession(); }
    // Each test is a session of its own and leaves the controls as it found them.
    static void endSession()
    {
        // Ends the once-per-session loading, so the next LoadEditSettings reads the files again.
        UnregisterCommands();
        EditControl::setKeyBindings(EditControl::defaultKeyBindings());
        // Clears every macro slot, 0 through MacroSlots - 1.
        for (int slot = 0; slot < EditControl::MacroSlots; ++slot) EditControl::setMacro(slot, {});
        // Removes any handler a test installed, so errors go to the normal handling again.
        mError::setHandler(nullptr);
    }

    void writeTable(const QString &file, const QList<KeyBinding> &bindings)
    {
        // Encodes the bindings and writes them to the file. A failing ASSERT here returns only
        // from this helper, not from the calling test.
        ASSERT_TRUE(writeHotkeys(file, encodeKeyTable(bindings)));
    }
    // True only if the current static binding list holds this exact key, modifier set and command.
    // With the default modifiers, bound(2001, Qt::Key_F5) means plain F5 with no modifier.
    static bool bound(int command, Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        return EditControl::KeyBindings().contains(
            EditControl::KeyBinding{QKeyCombination(mods, key), command});
    }
};

// Plain F5 bound to command 2001, one of the commands 2000 to 2003 that the shipped-table test
// accepts without a registered name.
const KeyBinding F5ToSpace{QKeyCombination(Qt::Key_F5), 2001};
const KeyBinding F6ToBR{QKeyCombination(Qt::Key_F6), 2000};

} // namespace

// Key bindings and macros load once per session.
TEST_F(CodeMaxFixture, FirstLoadReadsKeyBindingsAndMacrosOnce)
{
    // The profile gets one key binding, and slot 2 gets a single macro step that carries the text
    // "abc".
    writeTable(paths.profileFile("hotkeys.dat"), {F5ToSpace});
    MacroSlotBytes macros;
    macros[2] = encodeMacro({{2170, 0, 0, "abc"}});
    ASSERT_TRUE(writeMacros(paths.profileFile("macros.dat"), macros));
    EditControl first;
    LoadEditSettings(&first, false, paths);
    // The profile table replaces the defaults rather than adding to them, so exactly one binding
    // remains.
    EXPECT_TRUE(bound(2001, Qt::Key_F5));
    EXPECT_EQ(EditControl::KeyBindings().size(), 1);
    ASSERT_EQ(EditControl::macro(2).size(), 1);
    EXPECT_EQ(EditControl::macro(2)[0].text, "abc");

    // The profile file changes, but the second control is loaded in the same session. The old F5
    // binding shows that the files were not read again.
    writeTable(paths.profileFile("hotkeys.dat"), {F6ToBR});
    EditControl second;
    LoadEditSettings(&second, false, paths);
    EXPECT_TRUE(bound(2001, Qt::Key_F5));

    // The main window ends the session when it closes; the next one reads the files again.
    UnregisterCommands();
    // After the session ended, the new table is read. F6 is bound and the F5 binding is gone.
    EditControl third;
    LoadEditSettings(&third, false, paths);
    EXPECT_TRUE(bound(2000, Qt::Key_F6));
    EXPECT_FALSE(bound(2001, Qt::Key_F5));
}

TEST_F(CodeMaxFixture, FreshProfileGivesDefaultsAndTheControlsOwnColours)
{
    // The control's own colours for HTML are taken before loading. Tab size, tab expansion and
    // line numbering are set away from their defaults, so the checks below prove that loading an
    // empty profile writes the defaults back.
    EditControl ec;
    ec.setLanguage("HTML");
    const QColor keyword = ec.GetColor(EditControl::ColForeKeyw);
    const int commentStyle = ec.GetFontStyle(EditControl::FntStyleComment);
    ec.setTabSize(8);
    ec.setExpandTabs(false);
    ec.setLineNumbering(false);
    LoadEditSettings(&ec, false, paths);
    // Defaults when no value is stored: Courier New at 10 points, tab size 2, expanded tabs,
    // numbering from 1 and syntax colouring on.
    EXPECT_EQ(ec.Font().family(), "Courier New");
    EXPECT_EQ(ec.Font().pointSizeF(), 10.0);
    EXPECT_EQ(ec.TabSize(), 2);
    EXPECT_TRUE(ec.ExpandTabs());
    EXPECT_TRUE(ec.LineNumbering());
    EXPECT_EQ(ec.LineNumberStart(), 1);
    EXPECT_TRUE(ec.ColorSyntax());
    // No colour or font style is stored, so the control keeps what setLanguage gave it.
    EXPECT_EQ(ec.GetColor(EditControl::ColForeKeyw), keyword);
    EXPECT_EQ(ec.GetFontStyle(EditControl::FntStyleComment), commentStyle);
}

TEST_F(CodeMaxFixture, StoredFontTabWidthAndColoursReachTheControl)
{
    // FontSize is read as a fractional point size, so 12.5 arrives unrounded.
    mINI::WriteINI(ini, "Editor", "FontName", "DejaVu Sans Mono");
    mINI::WriteINI(ini, "Editor", "FontSize", "12.5");
    mINI::WriteINI(ini, "Editor", "TabWidth", "4");
    // Colours are stored as integers with red in the lowest byte: 255 is (255, 0, 0), and 0 is
    // black.
    mINI::WriteINI(ini, "Editor", "ColForeKeyw", "255");            // red
    mINI::WriteINI(ini, "Editor", "ColBackText", "");               // empty: unchanged
    mINI::WriteINI(ini, "Editor", "ColForeComment", "0");           // black
    mINI::WriteINI(ini, "Editor", "FntStyleKeyw", "1");             // bold
    EditControl ec;
    ec.setLanguage("C/C++");
    // The background is taken after setLanguage, so the check below compares against the
    // language's own colour, which the empty stored value must leave alone.
    const QColor back = ec.GetColor(EditControl::ColBackText);
    LoadEditSettings(&ec, false, paths);
    EXPECT_EQ(ec.Font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(ec.Font().pointSizeF(), 12.5);
    EXPECT_EQ(ec.TabSize(), 4);
    EXPECT_EQ(ec.GetColor(EditControl::ColForeKeyw), QColor(255, 0, 0));
    EXPECT_EQ(ec.GetColor(EditControl::ColForeComment), QColor(0, 0, 0));
    EXPECT_EQ(ec.GetColor(EditControl::ColBackText), back);
    // Stored font style 1 arrives as StyleBold.
    EXPECT_EQ(ec.GetFontStyle(EditControl::FntStyleKeyw), int(EditControl::StyleBold));
}

TEST_F(CodeMaxFixture, BadValueGoesToTheErrorDialogStepByStep)
{
    // Two values cannot be read as numbers. The other two are valid and must still be applied
    // after the errors.
    mINI::WriteINI(ini, "Editor", "TabWidth", "wide");
    mINI::WriteINI(ini, "Editor", "ExpandTab", "0");
    mINI::WriteINI(ini, "Editor", "UndoLimit", "lots");
    mINI::WriteINI(ini, "Editor", "Highlight", "0");
    QStringList reported;
    int answer = mError::Continue;
    // Records each reported error as "number module/procedure" and answers with whatever answer
    // holds at that moment. This lets the same handler first continue and later leave.
    mError::setHandler([&](const mError::ErrInfo &e, const QString &module, const QString &proc) {
        reported << QString::number(e.number) + ' ' + module + '/' + proc;
        return answer;
    });
    EditControl ec;
    // A tab size that differs from the default shows whether the bad TabWidth step changed
    // anything.
    ec.setTabSize(7);
    LoadEditSettings(&ec, false, paths);
    EXPECT_EQ(reported, (QStringList{"13 mCodeMax/LoadEditSettings",
                                     "13 mCodeMax/LoadEditSettings"}));
    // With Continue, the step holding the bad value is skipped whole, and the procedure goes on
    // with the steps after it.
    EXPECT_EQ(ec.TabSize(), 7);          // the bad step was skipped
    EXPECT_FALSE(ec.ExpandTabs());       // the next ones ran
    EXPECT_FALSE(ec.ColorSyntax());

    // Leaving at the first error stops the procedure there.
    reported.clear();
    // Leave at the first error, which is the bad TabWidth. ExpandTab=0 comes after it, so the new
    // control keeps tab expansion on.
    answer = mError::Leave;
    EditControl other;
    LoadEditSettings(&other, false, paths);
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(other.ExpandTabs());
}

TEST_F(CodeMaxFixture, SettingsDialogChangesSurviveARestart)
{
    EditControl ec;
    // The control's PropsChange signal saves the settings. The dialog itself only changes the
    // control, and this connection is what writes the ini.
    QObject::connect(&ec, &EditControl::PropsChange, [&] { SaveEditSettings(&ec, paths); });
    bool dialogSeen = false;
    // A zero-delay timer fires inside the event loop of the modal dialog, once the dialog is the
    // active modal widget. Without it the dialog would wait for a user.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<EditSettingsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogSeen = true;
        dialog->tabSizeBox()->setValue(6);
        dialog->accept();
    });
    // Returns only after the dialog is closed. The accept applies tab size 6, and PropsChange then
    // saves it.
    mnuViewEditOptions_Click(&ec, paths);
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(ec.TabSize(), 6);
    // TabWidth is written as "6", which shows that the save ran through the signal.
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "TabWidth", ""), "6");

    // A colour and the font set on the control are written whole, and a new control (as
    // after a restart) gets them all back.
    QFont f = ec.Font();
    f.setFamily("DejaVu Serif");
    f.setPointSizeF(14);
    ec.setFont(f);
    ec.SetColor(EditControl::ColForeString, QColor(0x12, 0x34, 0x56));
    // Bindings are static, so a single binding set here is what SaveEditSettings writes to the
    // hotkeys file.
    EditControl::setKeyBindings({{QKeyCombination(Qt::Key_F9), 2003}});
    SaveEditSettings(&ec, paths);
    // QColor(0x12, 0x34, 0x56) is stored as 0x563412: red 0x12 in the lowest byte and blue 0x56 in
    // the highest.
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "ColForeString", ""),
              QString::number(0x563412));
    // A whole point size is written without a fraction, as "14".
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "FontSize", ""), "14");
    EditControl later;
    LoadEditSettings(&later, false, paths);
    EXPECT_EQ(later.TabSize(), 6);
    EXPECT_EQ(later.Font().family(), "DejaVu Serif");
    EXPECT_EQ(later.GetColor(EditControl::ColForeString), QColor(0x12, 0x34, 0x56));
    // Apart from the single values checked above, every setting the new control loaded equals the
    // one that was saved.
    EXPECT_EQ(settingsOf(&later), settingsOf(&ec));

    // Resetting to the defaults before LoadHotKeys makes the single F9 binding proof that it came
    // back from the saved file.
    EditControl::setKeyBindings(EditControl::defaultKeyBindings());
    LoadHotKeys(paths);
    EXPECT_EQ(EditControl::KeyBindings().size(), 1);
    EXPECT_TRUE(bound(2003, Qt::Key_F9));
}

TEST_F(CodeMaxFixture, HotkeysFromProfileElseProgramFolder)
{
    const QString profile = paths.profileFile("hotkeys.dat");
    const QString config = paths.configFile("hotkeys.dat");
    // Only the program-side file exists at first, so its F5 binding is used.
    writeTable(config, {F5ToSpace});
    LoadHotKeys(paths);
    EXPECT_TRUE(bound(2001, Qt::Key_F5));
    QStringList names;
    // LoadHotKeys also registers the program's own commands with the control,
    // InsertNonbrakingSpace among them.
    for (const auto &c : EditControl::registeredCommands()) names << c.name;
    EXPECT_TRUE(names.contains("InsertNonbrakingSpace"));

    // A profile table, once present, takes the place of the program's table entirely: F5 is no
    // longer bound.
    writeTable(profile, {F6ToBR});
    LoadHotKeys(paths);
    EXPECT_TRUE(bound(2000, Qt::Key_F6));
    EXPECT_FALSE(bound(2001, Qt::Key_F5));

    // A profile file that is not applied still keeps the program's file unread.
    struct Row {
        const char *name;
        QByteArray bytes;
    };
    // Each row is a profile file that exists but is not applied. The bindings must stay at the
    // defaults, and the program-side F5 table must not be used instead.
    const Row unused[] = {
        {"bound 0", QByteArray::fromHex("00000000") + "x"},
        {"bound past the file", QByteArray::fromHex("ff000000") + "xyz"},
        {"table of another form", encodeHotkeysFile("not a key table")},
    };
    for (const Row &r : unused) {
        EditControl::setKeyBindings(EditControl::defaultKeyBindings());
        TestEnv::writeAll(profile, r.bytes);
        LoadHotKeys(paths);
        EXPECT_EQ(EditControl::KeyBindings(), EditControl::defaultKeyBindings()) << r.name;
    }
}

TEST_F(CodeMaxFixture, RecordedMacrosSurviveANormalEnd)
{
    // Three steps: a text step, a command with no text, and CmdUpperCase with a count of 1.
    const EditControl::Macro macro = {{2170, 0, 0, "<BR>"}, {2300, 0, 0, {}},
                                      {EditControl::CmdUpperCase, 1, 0, {}}};
    EditControl::setMacro(0, macro);
    // Slot 9 gets only the first step, so it is the last, shorter record in the file.
    EditControl::setMacro(9, macro.mid(0, 1));
    // Saving is done with no commands registered, as at a normal end of the session.
    UnregisterCommands();
    SaveMacros(paths);
    for (int slot = 0; slot < EditControl::MacroSlots; ++slot) EditControl::setMacro(slot, {});
    LoadMacros(paths);
    EXPECT_EQ(EditControl::macro(0), macro);
    EXPECT_EQ(EditControl::macro(9), macro.mid(0, 1));
    EXPECT_TRUE(EditControl::macro(5).isEmpty());
    // Loading macros registers none of the program commands numbered 2000 and up.
    for (const auto &c : EditControl::registeredCommands()) EXPECT_LT(c.number, 2000);

    // A file cut in its last record keeps the other slots.
    QByteArray bytes = TestEnv::readAll(paths.profileFile("macros.dat"));
    // Dropping one byte damages only the last record, slot 9. Slot 0 still loads, and slot 9 stays
    // empty.
    bytes.chop(1);
    TestEnv::writeAll(paths.profileFile("macros.dat"), bytes);
    EditControl::setMacro(0, {});
    EditControl::setMacro(9, {});
    LoadMacros(paths);
    EXPECT_EQ(EditControl::macro(0), macro);
    EXPECT_TRUE(EditControl::macro(9).isEmpty());
}

// A stored macros.dat (the macro of the report, typing with find next and an insertion, and
// positions with a program transform) reads step by step and writes back byte for byte.
TEST_F(CodeMaxFixture, StoredMacrosFileReadsAndWritesBackByteForByte)
{
    // The stored fixture must exist and hold data. Otherwise the byte comparison at the end would
    // prove nothing.
    const QByteArray stored = TestEnv::readAll(TestEnv::fixture("editor_config/macros.dat"));
    ASSERT_FALSE(stored.isEmpty());
    TestEnv::writeAll(paths.profileFile("macros.dat"), stored);
    LoadMacros(paths);
    using S = EditControl::MacroStep;
    // A step of command 1 carries the name of a menu action as its text.
    EXPECT_EQ(EditControl::macro(0), (EditControl::Macro{S{2315, 0, 0, {}},
                                                        S{1, 0, 0, "mnuFormatBold"},
                                                        S{2300, 0, 0, {}}, S{2331, 0, 0, {}}}));
    EXPECT_EQ(EditControl::macro(1),
              (EditControl::Macro{S{2170, 0, 0, QStringLiteral("caf\u00e9 ")},
                                  S{EditControl::CmdFindNext, 1, 0, "x"},
                                  S{2, 1, 3, "<I></I>"}}));
    // A step with a negative count is read back as it stands.
    EXPECT_EQ(EditControl::macro(9), (EditControl::Macro{S{2003, -1, 0, "<BR>"},
                                                        S{2025, 4, 0, {}},
                                                        S{1, 0, 0, "mnuEditSC2HTM"}}));
    for (int slot = 2; slot < 9; ++slot) EXPECT_TRUE(EditControl::macro(slot).isEmpty());
    // Removing the file makes SaveMacros write it from the loaded slots alone. Equal bytes prove
    // that reading and writing agree.
    QFile::remove(paths.profileFile("macros.dat"));
    SaveMacros(paths);
    EXPECT_EQ(TestEnv::readAll(paths.profileFile("macros.dat")), stored);
}

// A macros.dat that did not load completely is written again only when a macro changed.
TEST_F(CodeMaxFixture, PartlyReadMacrosFileIsKeptUntilAMacroChanges)
{
    const QString file = paths.profileFile("macros.dat");
    const EditControl::Macro macro = {{2170, 0, 0, "<BR>"}, {2300, 0, 0, {}}};
    // Every slot holds the same two steps, so a record is only partly read when its bytes are cut.
    for (int slot = 0; slot < EditControl::MacroSlots; ++slot) EditControl::setMacro(slot, macro);
    SaveMacros(paths);
    QByteArray damaged = TestEnv::readAll(file);
    // Three bytes cut from the end damage the last record only.
    damaged.chop(3);
    struct Row {
        const char *name;
        QByteArray bytes;
    };
    const Row rows[] = {{"cut last record", damaged}, {"empty file", {}},
                        {"foreign bytes", "not a macros file"}};
    // For each row, loading and then saving with no macro changed leaves the file byte for byte as
    // it was. This holds for a cut file, an empty file and foreign bytes alike.
    for (const Row &r : rows) {
        TestEnv::writeAll(file, r.bytes);
        for (int slot = 0; slot < EditControl::MacroSlots; ++slot) EditControl::setMacro(slot, {});
        LoadMacros(paths);
        SaveMacros(paths);
        EXPECT_EQ(TestEnv::readAll(file), r.bytes) << r.name;
    }

    // After recording, the file holds what the slots hold now.
    TestEnv::writeAll(file, damaged);
    // The cut file still gives slot 8 its macro.
    LoadMacros(paths);
    EXPECT_EQ(EditControl::macro(8), macro);
    // Changing one slot makes the next save write the whole file, so both the kept slot 8 and the
    // new slot 9 are there afterwards.
    EditControl::setMacro(9, {{2300, 0, 0, {}}, {2300, 0, 0, {}}});
    SaveMacros(paths);
    for (int slot = 0; slot < EditControl::MacroSlots; ++slot) EditControl::setMacro(slot, {});
    LoadMacros(paths);
    EXPECT_EQ(EditControl::macro(8), macro);
    EXPECT_EQ(EditControl::macro(9).size(), 2);
    EXPECT_NE(TestEnv::readAll(file), damaged);

    // A whole file is written at exit as before, changed or not.
    QFile::remove(file);
    // A missing file does not count as partly read, so the save at exit writes it.
    LoadMacros(paths);
    SaveMacros(paths);
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(CodeMaxFixture, ShippedHotkeysAreTheStartingTable)
{
    // The shipped table is read from the source tree named by PM_SOURCE_DIR.
    const QString shipped = qEnvironmentVariable("PM_SOURCE_DIR") + "/data/config/hotkeys.dat";
    const auto table = readHotkeys(shipped);
    ASSERT_TRUE(table.has_value());
    const auto bindings = decodeKeyTable(*table);
    ASSERT_TRUE(bindings.has_value());
    // The shipped file decodes to exactly the built-in starting bindings.
    EXPECT_EQ(*bindings, startingKeyBindings());
    for (const KeyBinding &b : *bindings) {
        // Commands 2000 to 2003 count as known without a name. Every other command must have a
        // name in the control.
        const bool known = (b.command >= 2000 && b.command <= 2003)
                           || !EditControl::commandName(b.command).isEmpty();
        EXPECT_TRUE(known) << b.command;
    }
    EXPECT_TRUE(bindings->contains(KeyBinding{QKeyCombination(Qt::Key_F1), 2003}));
    // "Linebreak" (Ctrl+Enter) and "No Linebreak" (Shift+Enter) as the Format menu says,
    // on both Enter keys.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Ctrl and Shift with either Enter key are bound to commands 2000 and 2002. Shift+Enter
        // must not be left as CmdNewLine.
        EXPECT_TRUE(bindings->contains(KeyBinding{Qt::ControlModifier | key, 2000})) << key;
        EXPECT_TRUE(bindings->contains(KeyBinding{Qt::ShiftModifier | key, 2002})) << key;
        EXPECT_FALSE(
            bindings->contains(KeyBinding{Qt::ShiftModifier | key, EditControl::CmdNewLine}));
    }
}
