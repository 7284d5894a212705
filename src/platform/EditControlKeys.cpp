// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: the key table, macros and registered commands shared by all controls.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"
#include "platform/Prompter.h"

#include <QScopeGuard>

using Sci = QsciScintillaBase;

namespace {

// This state is shared by every EditControl: one key table, MacroSlots stored macros and the
// registered commands. A change to any of it reaches every control at once.
struct Shared {
    QList<EditControl::KeyBinding> keys = EditControl::defaultKeyBindings();
    std::array<EditControl::Macro, EditControl::MacroSlots> macros;
    QList<EditControl::RegisteredCommand> registered;
};

Shared &shared()
{
    // Built on first use, with keys filled from defaultKeyBindings.
    static Shared s;
    return s;
}

// These messages take s.text as their argument, so replayMessage sends them through sendText as
// UTF-8 rather than as a number.
bool isTextMessage(int message)
{
    return message == Sci::SCI_REPLACESEL || message == Sci::SCI_INSERTTEXT
        || message == Sci::SCI_APPENDTEXT || message == Sci::SCI_ADDTEXT
        || message == Sci::SCI_SEARCHNEXT || message == Sci::SCI_SEARCHPREV;
}

} // namespace

// Each row is modifiers, key, command. A command may have several keys, as Backspace and
// Shift+Backspace both delete back. Shift+Tab maps to CmdOutdent, which boundCommand reaches by
// turning Backtab into Shift+Tab.
QList<EditControl::KeyBinding> EditControl::defaultKeyBindings()
{
    using K = Qt::Key;
    const auto C = Qt::ControlModifier;
    const auto S = Qt::ShiftModifier;
    const auto A = Qt::AltModifier;
    const auto N = Qt::NoModifier;
    const QList<std::tuple<Qt::KeyboardModifiers, K, int>> table = {
        {N, K::Key_Left, CmdCharLeft}, {S, K::Key_Left, CmdCharLeftExtend},
        {N, K::Key_Right, CmdCharRight}, {S, K::Key_Right, CmdCharRightExtend},
        {N, K::Key_Up, CmdLineUp}, {S, K::Key_Up, CmdLineUpExtend},
        {N, K::Key_Down, CmdLineDown}, {S, K::Key_Down, CmdLineDownExtend},
        {C, K::Key_Left, CmdWordLeft}, {C | S, K::Key_Left, CmdWordLeftExtend},
        {C, K::Key_Right, CmdWordRight}, {C | S, K::Key_Right, CmdWordRightExtend},
        {N, K::Key_Home, CmdHome}, {S, K::Key_Home, CmdHomeExtend},
        {N, K::Key_End, CmdLineEnd}, {S, K::Key_End, CmdLineEndExtend},
        {N, K::Key_PageUp, CmdPageUp}, {S, K::Key_PageUp, CmdPageUpExtend},
        {N, K::Key_PageDown, CmdPageDown}, {S, K::Key_PageDown, CmdPageDownExtend},
        {C, K::Key_Home, CmdDocumentStart}, {C | S, K::Key_Home, CmdDocumentStartExtend},
        {C, K::Key_End, CmdDocumentEnd}, {C | S, K::Key_End, CmdDocumentEndExtend},
        {C, K::Key_Up, CmdScrollLineUp}, {C, K::Key_Down, CmdScrollLineDown},
        {A | S, K::Key_Left, CmdColumnCharLeftExtend},
        {A | S, K::Key_Right, CmdColumnCharRightExtend},
        {A | S, K::Key_Up, CmdColumnLineUpExtend},
        {A | S, K::Key_Down, CmdColumnLineDownExtend},
        {A, K::Key_Up, CmdMoveLinesUp}, {A, K::Key_Down, CmdMoveLinesDown},
        {C, K::Key_Slash, CmdWordPartLeft}, {C, K::Key_Backslash, CmdWordPartRight},
        {N, K::Key_Backspace, CmdDeleteBack}, {S, K::Key_Backspace, CmdDeleteBack},
        {C, K::Key_Backspace, CmdDeleteWordLeft}, {C, K::Key_Delete, CmdDeleteWordRight},
        {C | S, K::Key_Backspace, CmdDeleteLineLeft},
        {C | S, K::Key_Delete, CmdDeleteLineRight},
        {C | S, K::Key_L, CmdDeleteLine}, {C, K::Key_L, CmdCutLine},
        {C, K::Key_D, CmdDuplicateLine}, {C, K::Key_T, CmdTransposeLines},
        {C | S, K::Key_T, CmdCopyLine},
        {N, K::Key_Return, CmdNewLine}, {S, K::Key_Return, CmdNewLine},
        {N, K::Key_Enter, CmdNewLine}, {S, K::Key_Enter, CmdNewLine},
        {N, K::Key_Tab, CmdTab}, {S, K::Key_Tab, CmdOutdent},
        {N, K::Key_Insert, CmdToggleOvertype}, {N, K::Key_Delete, CmdDelete},
        {N, K::Key_Escape, CmdCancel},
        {C, K::Key_Z, CmdUndo}, {A, K::Key_Backspace, CmdUndo},
        {C, K::Key_Y, CmdRedo}, {C | S, K::Key_Z, CmdRedo},
        {C, K::Key_X, CmdCut}, {S, K::Key_Delete, CmdCut},
        {C, K::Key_C, CmdCopy}, {C, K::Key_Insert, CmdCopy},
        {C, K::Key_V, CmdPaste}, {S, K::Key_Insert, CmdPaste},
        {C, K::Key_A, CmdSelectAll},
        {C, K::Key_U, CmdLowerCase}, {C | S, K::Key_U, CmdUpperCase},
        {C, K::Key_Plus, CmdZoomIn}, {C, K::Key_Minus, CmdZoomOut}, {C, K::Key_0, CmdZoomReset},
        {C, K::Key_BracketRight, CmdParaDown}, {C, K::Key_BracketLeft, CmdParaUp},
        {C, K::Key_E, CmdMatchBrace}, {C | S, K::Key_E, CmdSelectToBrace},
        {C, K::Key_F, CmdFindDialog}, {C, K::Key_H, CmdReplaceDialog},
        {N, K::Key_F3, CmdFindNext}, {S, K::Key_F3, CmdFindPrev},
        {C, K::Key_G, CmdGotoLine},
        {C, K::Key_F2, CmdBookmarkToggle}, {N, K::Key_F2, CmdBookmarkNext},
        {S, K::Key_F2, CmdBookmarkPrev}, {C | S, K::Key_F2, CmdBookmarkClearAll},
        {C | S, K::Key_R, CmdRecordMacro}, {C | S, K::Key_P, CmdPlayMacro1},
        {A, K::Key_Return, CmdProperties},
    };
    QList<KeyBinding> out;
    out.reserve(table.size());
    // Each row becomes one KeyBinding in table order, which is the order boundCommand searches.
    for (const auto &[mods, key, cmd] : table)
        out.append({QKeyCombination(mods, key), cmd});
    return out;
}

QList<EditControl::KeyBinding> EditControl::KeyBindings()
{
    // Returns a copy; changes go through setKeyBindings.
    return shared().keys;
}

void EditControl::setKeyBindings(const QList<KeyBinding> &bindings)
{
    // Replaces the whole list for every control with no duplicate check, so of two bindings for
    // one key the earlier wins.
    shared().keys = bindings;
}

int EditControl::boundCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped so keypad keys match bindings made without it, such as keypad
    // Enter against Key_Enter.
    Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    // Qt reports Shift+Tab as Key_Backtab; turning it back lets the Shift with Tab binding match.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        mods |= Qt::ShiftModifier;
    }
    const QKeyCombination combo(mods, Qt::Key(key));
    for (const KeyBinding &b : shared().keys)
        if (b.key == combo)
            return b.command;
    // 0 means the key is unbound.
    return 0;
}

EditControl::Macro EditControl::macro(int slot)
{
    // Slots outside 0 to MacroSlots - 1 read as an empty macro, and setMacro ignores them.
    return slot >= 0 && slot < MacroSlots ? shared().macros[slot] : Macro();
}

void EditControl::setMacro(int slot, const Macro &macro)
{
    if (slot >= 0 && slot < MacroSlots)
        shared().macros[slot] = macro;
}

void EditControl::registerCommand(int number, const QString &name, const QString &description)
{
    // Removing first keeps one entry per number, so a re-registered command moves to the end with
    // its new name.
    unregisterCommand(number);
    shared().registered.append({number, name, description});
}

void EditControl::unregisterCommand(int number)
{
    shared().registered.removeIf([number](const RegisteredCommand &c) {
        return c.number == number;
    });
}

QList<EditControl::RegisteredCommand> EditControl::registeredCommands()
{
    return shared().registered;
}

// --- recording ---

bool EditControl::isRecording() const
{
    return d->recording;
}

void EditControl::startRecording()
{
    // Steps from an earlier recording are dropped here, not when recording stops, so stopRecording
    // can hand them out.
    d->recorded.clear();
    d->recording = true;
    // From here the control reports each message it records, on top of the steps added through
    // recordCommand.
    d->send(Sci::SCI_STARTRECORD);
    emit RecordingChange(true);
}

EditControl::Macro EditControl::stopRecording()
{
    // When not recording, no message or signal is sent, and recorded is still handed out.
    const bool was = d->recording;
    if (was)
        d->send(Sci::SCI_STOPRECORD);
    d->recording = false;
    if (was)
        emit RecordingChange(false);
    // std::exchange hands the steps to the caller and leaves recorded empty, so a second call
    // returns an empty macro.
    return std::exchange(d->recorded, Macro());
}

void EditControl::Private::recordCommand(int command, qint64 flags, const QString &text)
{
    // The flags go in the field that playMacro reads as wParam. For find commands, bits 1, 2 and 4
    // stand for case, whole word and regular expression.
    if (recordsNow())
        recorded.append({command, flags, 0, text});
}

void EditControl::Private::afterRecordStopped()
{
    const Macro m = q->stopRecording();
    // An empty recording is dropped without asking.
    if (m.isEmpty())
        return;
    const std::optional<QString> answer = Prompter::instance().text(
        EditControl::tr("Record Macro"), EditControl::tr("Store the macro as number (1 - 10):"),
        QStringLiteral("1"));
    bool ok = false;
    // Example: an answer of " 3 " stores the macro at index 2. Cancel, text that is not a number,
    // or a number outside 1 to MacroSlots drops the macro.
    const int slot = answer ? answer->trimmed().toInt(&ok) : 0;
    if (ok && slot >= 1 && slot <= MacroSlots)
        setMacro(slot - 1, m);
}

// If recording, this stores a step supplied by other code. It counts itself in programSteps for as
// long as it lives, and the destructor takes the count back.
EditControl::MacroStepScope::MacroStepScope(EditControl *control, const MacroStep &step)
    : m_control(control)
{
    if (control->d->recordsNow())
        control->d->recorded.append(step);
    ++control->d->programSteps;
}

EditControl::MacroStepScope::~MacroStepScope()
{
    if (m_control)
        --m_control->d->programSteps;
}

namespace {

// Our own commands a macro may hold: those the control records. Dialogs, recording and
// playing are never replayed, nor undo and redo: inside the replay's undo step they would
// reach back into the edits before it.
bool isReplayableCommand(int command)
{
    using E = EditControl;
    // Registered numbers and any others outside the built-in range are never replayed through
    // here.
    if (command < E::CmdFirst || command > E::CmdLast)
        return false;
    switch (command) {
    case E::CmdGotoLine: case E::CmdReplaceDialog: case E::CmdFindDialog:
    case E::CmdProperties: case E::CmdRecordMacro: case E::CmdUndo: case E::CmdRedo:
        return false;
    default:
        // The ten play commands are refused too, so a macro cannot start another macro.
        return command < E::CmdPlayMacro1 || command > E::CmdPlayMacro10;
    }
}

} // namespace

// Returns false when a step is skipped. Each position, line, flag or mode is checked against the
// present document before sending.
bool EditControl::Private::replayMessage(const MacroStep &s)
{
    // Undo and redo are refused even though messageTable lists them, for the reason given at
    // isReplayableCommand.
    if (!isReplayable(s.message) || s.message == Sci::SCI_UNDO || s.message == Sci::SCI_REDO)
        return false;
    const long length = send(Sci::SCI_GETLENGTH);
    // A position inside the text that does not split a character.
    auto fits = [&](qint64 pos) {
        if (pos < 0 || pos > length)
            return false;
        // Example: in a 10-byte text, 11 fails the range test. A position inside a multi-byte
        // UTF-8 character steps back to that character's start, then forward to its end, and lands
        // elsewhere, so it fails too.
        return pos == 0 || pos == length
            || send(Sci::SCI_POSITIONAFTER, send(Sci::SCI_POSITIONBEFORE, long(pos))) == pos;
    };
    const unsigned int msg = unsigned(s.message);
    if (isTextMessage(s.message)) {
        const QByteArray text = s.text.toUtf8();
        switch (msg) {
        case Sci::SCI_INSERTTEXT:
            // -1 inserts at the caret.
            if (s.wParam != -1 && !fits(s.wParam))
                return false;
            view->sendText(msg, (unsigned long)s.wParam, text);
            return true;
        case Sci::SCI_SEARCHNEXT:
        case Sci::SCI_SEARCHPREV: {
            const qint64 known = Sci::SCFIND_MATCHCASE | Sci::SCFIND_WHOLEWORD
                | Sci::SCFIND_WORDSTART | Sci::SCFIND_REGEXP | Sci::SCFIND_POSIX;
            // Negative flags, any bit outside the five search options, or an empty pattern reject
            // the step.
            if (s.wParam < 0 || (s.wParam & ~known) || text.isEmpty())
                return false;
            view->sendText(msg, (unsigned long)s.wParam, text);
            return true;
        }
        case Sci::SCI_REPLACESEL:
            view->sendText(msg, 0, text);
            return true;
        default:    // ADDTEXT and APPENDTEXT take the length of the text they are given
            view->sendText(msg, (unsigned long)text.size(), text);
            return true;
        }
    }
    switch (msg) {
    case Sci::SCI_GOTOLINE:
        // Lines run from 0 to the line count minus 1.
        if (s.wParam < 0 || s.wParam >= send(Sci::SCI_GETLINECOUNT))
            return false;
        send(msg, (unsigned long)s.wParam);
        return true;
    case Sci::SCI_GOTOPOS:
        if (!fits(s.wParam))
            return false;
        send(msg, (unsigned long)s.wParam);
        return true;
    case Sci::SCI_SETSELECTIONMODE:
        // Only modes from stream through thin are accepted.
        if (s.wParam < Sci::SC_SEL_STREAM || s.wParam > Sci::SC_SEL_THIN)
            return false;
        send(msg, (unsigned long)s.wParam);
        return true;
    default:    // the key commands take no arguments
        send(msg);
        return true;
    }
}

void EditControl::playMacro(const Macro &macro)
{
    // replaying stays true for the whole run. The guard closes the single undo step and clears the
    // flag on every exit.
    d->replaying = true;
    d->send(Sci::SCI_BEGINUNDOACTION);
    const auto done = qScopeGuard([this] {
        d->send(Sci::SCI_ENDUNDOACTION);
        d->replaying = false;
    });
    for (const MacroStep &s : macro) {
        // Steps are split by number. Program steps go to ProgramStep, numbers below 2000 are this
        // control's commands, and the rest are Scintilla messages, which are numbered from 2000
        // up.
        if (isProgramStep(s.message)) {
            emit ProgramStep(s);
        } else if (s.message < 2000) {
            if (!isReplayableCommand(s.message))
                continue;
            if (s.message == CmdFindNext || s.message == CmdFindPrev) {
                // Find steps carry their own pattern and options, which replace the control's find
                // state before the command runs.
                d->findText = s.text;
                d->matchCase = s.wParam & 1;
                d->wholeWord = s.wParam & 2;
                d->regExp = s.wParam & 4;
            }
            // The step runs through ExecuteCmd exactly as a key press would.
            ExecuteCmd(s.message);
        } else {
            d->replayMessage(s);
        }
    }
}
