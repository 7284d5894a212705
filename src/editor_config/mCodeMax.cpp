// SPDX-License-Identifier: GPL-3.0-or-later
// Applies the editor settings to edit controls; key bindings and macros of all controls.
#include "editor_config/mCodeMax.h"

#include "base/AppPaths.h"
#include "base/mError.h"
#include "base/SettingsGroup.h"
#include "editor_config/ColorNumber.h"
#include "editor_config/EditorFiles.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"

#include <QFont>

namespace mCodeMax {

namespace {

// Module name that step() passes to mError::runSteps with each procedure name.
const QString kModule = QStringLiteral("mCodeMax");
// The macro slots as loaded from a macros.dat that did not load completely: while they stay
// so, the file keeps what could not be read.
std::optional<MacroSlotBytes> g_partialMacros;

// Holds one entry per slot from 0 to MacroSlots - 1, each as currentMacroBytes encodes it (an
// empty array for an empty slot). LoadMacros keeps such a snapshot and SaveMacros compares against
// one.
MacroSlotBytes currentMacroSlots()
{
    MacroSlotBytes out;
    for (int slot = 0; slot < MacroSlots; ++slot) out[slot] = currentMacroBytes(slot);
    return out;
}

// Key bindings and macros are read once per session: LoadHotKeys registers our commands
// first, and the main window unregisters them when it closes.
bool filesLoaded()
{
    // Uses the number of the first entry of RegisteredCommands as a marker. LoadHotKeys registers
    // every entry and UnregisterCommands removes every entry, so this is true from the first load
    // of the session until shutdown unregisters them.
    const int ours = RegisteredCommands[0].number;
    for (const EditControl::RegisteredCommand &c : EditControl::registeredCommands())
        if (c.number == ours) return true;
    return false;
}

QString hotkeysFile(const AppPaths &paths)
{
    // Both data files live in the user's profile, not beside the program.
    return paths.profileFile(QStringLiteral("hotkeys.dat"));
}

QString macrosFile(const AppPaths &paths)
{
    return paths.profileFile(QStringLiteral("macros.dat"));
}

// Runs one step under the error convention; false when the user left the procedure.
bool step(const QString &procedure, const mError::Step &s)
{
    // The step runs as a one-element list under the module's error handling. Any outcome other
    // than Completed counts as the user leaving, and callers stop their loops on false.
    return mError::runSteps(kModule, procedure, {s}) == mError::Outcome::Completed;
}

} // namespace

// Index selects exactly one key: 0 and 1 are the font family and size, 2 to 20 are control flags
// and numbers, and any other index does nothing. LoadEditSettings calls it once per key right
// after reading that key.
void applyBehaviour(EditControl *ec, int index, const EditorSettings &s)
{
    switch (index) {
    case 0: {
        // Starts from the control's current font so that setting the family keeps the size set by
        // key 1, and the other way round.
        QFont f = ec->Font();
        f.setFamily(s.fontName);
        ec->setFont(f);
        break;
    }
    case 1: {
        QFont f = ec->Font();
        // A size of 0 or less keeps the control's current size; a stored 10 becomes a point size
        // of 10.0.
        if (s.fontSize > 0) f.setPointSizeF(double(s.fontSize));
        ec->setFont(f);
        break;
    }
    case 2: ec->setAutoIndentMode(s.autoIndent); break;
    case 3: ec->setTabSize(s.tabWidth); break;
    case 4: ec->setExpandTabs(s.expandTab); break;
    case 5: ec->setReplacePreserveCase(s.repPresCase); break;
    case 6: ec->setLineNumbering(s.lineNumb); break;
    case 7: ec->setLineNumberStyle(s.lineNumbStyle); break;
    case 8: ec->setLineNumberStart(s.lineNumbStart); break;
    case 9: ec->setDisplayLeftMargin(s.leftMargin); break;
    case 10: ec->setLineToolTips(s.lineToolTips); break;
    case 11: ec->setEnableDragDrop(s.enDragNDrop); break;
    case 12: ec->setEnableColumnSel(s.enColSel); break;
    case 13: ec->setEnableHSplitter(s.hSplitter); break;
    case 14: ec->setEnableVSplitter(s.vSplitter); break;
    case 15: ec->setSmoothScrolling(s.smoothScroll); break;
    case 16: ec->setUndoLimit(s.undoLimit); break;
    case 17: ec->setSelBounds(s.selBounds); break;
    case 18: ec->setHScrollVisible(s.hScrollVisible); break;
    case 19: ec->setVScrollVisible(s.vScrollVisible); break;
    case 20: ec->setColorSyntax(s.highlight); break;
    default: break;
    }
}

// lookKey turns the index into either a font-style item or a colour item. An unset value in s
// leaves the control's current style or colour unchanged.
void applyLook(EditControl *ec, int index, const EditorSettings &s)
{
    const LookKey k = lookKey(index);
    if (k.isFontStyle) {
        if (s.fontStyles[k.item]) ec->SetFontStyle(k.item, *s.fontStyles[k.item]);
    } else if (s.colors[k.item]) {
        ec->SetColor(k.item, ColorNumber::toColor(*s.colors[k.item]));
    }
}

// Reads back every field that applyBehaviour and applyLook set. The colour and font-style loops
// fill every item, so a save writes a value for each look key.
EditorSettings settingsOf(const EditControl *ec)
{
    EditorSettings s;
    const QFont f = ec->Font();
    s.fontName = f.family();
    s.fontSize = float(f.pointSizeF());
    s.autoIndent = ec->AutoIndentMode();
    s.tabWidth = ec->TabSize();
    s.expandTab = ec->ExpandTabs();
    s.repPresCase = ec->ReplacePreserveCase();
    s.lineNumb = ec->LineNumbering();
    s.lineNumbStyle = ec->LineNumberStyle();
    s.lineNumbStart = ec->LineNumberStart();
    s.leftMargin = ec->DisplayLeftMargin();
    s.lineToolTips = ec->LineToolTips();
    s.enDragNDrop = ec->EnableDragDrop();
    s.enColSel = ec->EnableColumnSel();
    s.hSplitter = ec->EnableHSplitter();
    s.vSplitter = ec->EnableVSplitter();
    s.smoothScroll = ec->SmoothScrolling();
    s.undoLimit = ec->UndoLimit();
    s.selBounds = ec->SelBounds();
    s.hScrollVisible = ec->HScrollVisible();
    s.vScrollVisible = ec->VScrollVisible();
    s.highlight = ec->ColorSyntax();
    for (int i = 0; i < ColorItemCount; ++i) s.colors[i] = ColorNumber::fromColor(ec->GetColor(i));
    for (int i = 0; i < FontStyleItemCount; ++i) s.fontStyles[i] = ec->GetFontStyle(i);
    return s;
}

void LoadEditSettings(EditControl *editControl, bool showDialog, const AppPaths &paths)
{
    const QString proc = QStringLiteral("LoadEditSettings");
    const QString ini = paths.iniFile();
    {
        // The busy cursor lives only in this block, so it is gone before the settings dialog opens
        // below.
        Hourglass busy;
        EditorSettings s;
        bool going = true;
        // Each key is its own step, so one bad key is reported on its own. Once the user leaves a
        // step, going is false and both loops, the file loading and the dialog are skipped.
        for (int i = 0; going && i < BehaviourKeyCount; ++i) {
            going = step(proc, [&] {
                readBehaviour(ini, i, s);
                applyBehaviour(editControl, i, s);
            });
        }
        for (int i = 0; going && i < LookKeyCount; ++i) {
            going = step(proc, [&] {
                readLook(ini, i, s);
                applyLook(editControl, i, s);
            });
        }
        if (!going) return;
        // Only the first load of a session reads hotkeys.dat and macros.dat; later calls for other
        // controls just apply the ini keys.
        if (!filesLoaded()) {
            LoadHotKeys(paths);
            LoadMacros(paths);
        }
    }
    if (showDialog) editControl->ExecuteCmd(EditControl::CmdProperties);
}

// Saves a snapshot of the control taken once through settingsOf, so every key comes from the same
// state. hotkeys.dat is written only when every ini key step completed.
void SaveEditSettings(EditControl *editControl, const AppPaths &paths)
{
    const QString proc = QStringLiteral("SaveEditSettings");
    const QString ini = paths.iniFile();
    Hourglass busy;
    const EditorSettings s = settingsOf(editControl);
    // Every key goes into one group: the file is written once, after the last key.
    SettingsGroup group(ini);
    bool going = true;
    for (int i = 0; going && i < BehaviourKeyCount; ++i)
        going = step(proc, [&] { writeBehaviour(group, i, s); });
    for (int i = 0; going && i < LookKeyCount; ++i)
        going = step(proc, [&] { writeLook(group, i, s); });
    // Commits even when the user left a step, so the keys written before that point still reach
    // the file.
    group.commit();
    if (!going) return;
    // A failed write is raised as error 75 inside the step, so it gets the same handling as the
    // ini keys; the step's result is not used further.
    step(proc, [&] {
        if (!writeHotkeys(hotkeysFile(paths), encodeKeyTable(EditControl::KeyBindings())))
            throw mError::PmError(75, QStringLiteral("Path/File access error"));
    });
}

QByteArray currentMacroBytes(int slot)
{
    const EditControl::Macro macro = EditControl::macro(slot);
    // An empty macro is stored as an empty byte array rather than in its encoded form.
    return macro.isEmpty() ? QByteArray() : encodeMacro(macro);
}

bool setMacroBytes(int slot, const QByteArray &bytes)
{
    // Bytes that decodeMacro cannot read return false and leave the slot as it was.
    const auto steps = decodeMacro(bytes);
    if (!steps) return false;
    EditControl::setMacro(slot, *steps);
    return true;
}

void LoadHotKeys(const AppPaths &paths)
{
    // The commands are registered before any file is read, so they exist even when no binding file
    // loads; filesLoaded also relies on them.
    for (const RegisteredCommand &c : RegisteredCommands)
        EditControl::registerCommand(c.number, QLatin1String(c.name),
                                     QLatin1String(c.description));
    const QString source = hotkeysSource(hotkeysFile(paths),
                                         paths.configFile(QStringLiteral("hotkeys.dat")));
    // An empty source means neither file is usable, and the control keeps its current bindings.
    if (source.isEmpty()) return;
    const auto table = readHotkeys(source);
    // A table that cannot be read, that hotkeysApply rejects, or that cannot be decoded leaves the
    // bindings unchanged.
    if (!table || !hotkeysApply(*table)) return;
    if (const auto bindings = decodeKeyTable(*table)) EditControl::setKeyBindings(*bindings);
}

void LoadMacros(const AppPaths &paths)
{
    const MacrosFile stored = readMacros(macrosFile(paths));
    bool complete = stored.complete;
    // A slot that macroApply accepts but whose bytes do not decode also marks the load as
    // incomplete.
    for (int slot = 0; slot < MacroSlots; ++slot) {
        if (macroApply(stored.macros[slot]) && !setMacroBytes(slot, stored.macros[slot]))
            complete = false;
    }
    // Cleared first so that the snapshot of an earlier incomplete load does not outlive a complete
    // one.
    g_partialMacros.reset();
    if (!complete) g_partialMacros = currentMacroSlots();
}

void SaveMacros(const AppPaths &paths)
{
    const MacroSlotBytes out = currentMacroSlots();
    // The write is skipped only while every slot still equals the snapshot of an incomplete load.
    // A change to any one slot rewrites the whole file from the current slots.
    if (g_partialMacros && *g_partialMacros == out) return;
    writeMacros(macrosFile(paths), out);
}

void UnregisterCommands()
{
    // After this, filesLoaded returns false again, so the next LoadEditSettings reads the files
    // again.
    for (const RegisteredCommand &c : RegisteredCommands) EditControl::unregisterCommand(c.number);
}

void mnuViewEditOptions_Click(EditControl *active, const AppPaths &paths)
{
    // Without an active control nothing happens.
    if (active) LoadEditSettings(active, true, paths);
}

} // namespace mCodeMax
