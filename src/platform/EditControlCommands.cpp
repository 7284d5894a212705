// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: the numbered commands.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"
#include "platform/EditSettingsDialog.h"

#include <QHash>
#include <QSet>

using Sci = QsciScintillaBase;

namespace {

// Commands that are one message of the control; the rest are done by hand.
const QHash<int, unsigned int> &messageTable()
{
    // Built once on first call. Each entry turns a command number into the control message
    // ExecuteCmd sends with no arguments. isReplayable also scans the values, so adding a pair
    // here also lets that message replay from a macro. Commands missing from the table, such as
    // Indent or the case changes, go to runHandCommand.
    static const QHash<int, unsigned int> table = {
        {EditControl::CmdCopy, Sci::SCI_COPY},
        {EditControl::CmdCut, Sci::SCI_CUT},
        {EditControl::CmdPaste, Sci::SCI_PASTE},
        {EditControl::CmdUndo, Sci::SCI_UNDO},
        {EditControl::CmdRedo, Sci::SCI_REDO},
        {EditControl::CmdCharLeft, Sci::SCI_CHARLEFT},
        {EditControl::CmdCharLeftExtend, Sci::SCI_CHARLEFTEXTEND},
        {EditControl::CmdCharRight, Sci::SCI_CHARRIGHT},
        {EditControl::CmdCharRightExtend, Sci::SCI_CHARRIGHTEXTEND},
        {EditControl::CmdLineDown, Sci::SCI_LINEDOWN},
        {EditControl::CmdSelectAll, Sci::SCI_SELECTALL},
        {EditControl::CmdLineDownExtend, Sci::SCI_LINEDOWNEXTEND},
        {EditControl::CmdLineUp, Sci::SCI_LINEUP},
        {EditControl::CmdLineUpExtend, Sci::SCI_LINEUPEXTEND},
        {EditControl::CmdWordLeft, Sci::SCI_WORDLEFT},
        {EditControl::CmdWordLeftExtend, Sci::SCI_WORDLEFTEXTEND},
        {EditControl::CmdWordRight, Sci::SCI_WORDRIGHT},
        {EditControl::CmdWordRightExtend, Sci::SCI_WORDRIGHTEXTEND},
        {EditControl::CmdHome, Sci::SCI_VCHOME},
        {EditControl::CmdHomeExtend, Sci::SCI_VCHOMEEXTEND},
        {EditControl::CmdLineEnd, Sci::SCI_LINEEND},
        {EditControl::CmdLineEndExtend, Sci::SCI_LINEENDEXTEND},
        {EditControl::CmdPageUp, Sci::SCI_PAGEUP},
        {EditControl::CmdPageUpExtend, Sci::SCI_PAGEUPEXTEND},
        {EditControl::CmdPageDown, Sci::SCI_PAGEDOWN},
        {EditControl::CmdPageDownExtend, Sci::SCI_PAGEDOWNEXTEND},
        {EditControl::CmdDocumentStart, Sci::SCI_DOCUMENTSTART},
        {EditControl::CmdDocumentStartExtend, Sci::SCI_DOCUMENTSTARTEXTEND},
        {EditControl::CmdDocumentEndExtend, Sci::SCI_DOCUMENTENDEXTEND},
        {EditControl::CmdScrollLineUp, Sci::SCI_LINESCROLLUP},
        {EditControl::CmdScrollLineDown, Sci::SCI_LINESCROLLDOWN},
        {EditControl::CmdDeleteBack, Sci::SCI_DELETEBACK},
        {EditControl::CmdDeleteWordLeft, Sci::SCI_DELWORDLEFT},
        {EditControl::CmdDeleteWordRight, Sci::SCI_DELWORDRIGHT},
        {EditControl::CmdDeleteLine, Sci::SCI_LINEDELETE},
        {EditControl::CmdNewLine, Sci::SCI_NEWLINE},
        {EditControl::CmdTab, Sci::SCI_TAB},
        {EditControl::CmdCutLine, Sci::SCI_LINECUT},
        {EditControl::CmdDuplicateLine, Sci::SCI_LINEDUPLICATE},
        {EditControl::CmdTransposeLines, Sci::SCI_LINETRANSPOSE},
        {EditControl::CmdCopyLine, Sci::SCI_LINECOPY},
        {EditControl::CmdDeleteLineLeft, Sci::SCI_DELLINELEFT},
        {EditControl::CmdDeleteLineRight, Sci::SCI_DELLINERIGHT},
        {EditControl::CmdDeleteBackNotLine, Sci::SCI_DELETEBACKNOTLINE},
        {EditControl::CmdZoomIn, Sci::SCI_ZOOMIN},
        {EditControl::CmdZoomOut, Sci::SCI_ZOOMOUT},
        {EditControl::CmdParaDown, Sci::SCI_PARADOWN},
        {EditControl::CmdParaUp, Sci::SCI_PARAUP},
        {EditControl::CmdColumnCharLeftExtend, Sci::SCI_CHARLEFTRECTEXTEND},
        {EditControl::CmdColumnCharRightExtend, Sci::SCI_CHARRIGHTRECTEXTEND},
        {EditControl::CmdDocumentEnd, Sci::SCI_DOCUMENTEND},
        {EditControl::CmdColumnLineUpExtend, Sci::SCI_LINEUPRECTEXTEND},
        {EditControl::CmdColumnLineDownExtend, Sci::SCI_LINEDOWNRECTEXTEND},
        {EditControl::CmdCancel, Sci::SCI_CANCEL},
        {EditControl::CmdDelete, Sci::SCI_CLEAR},
        {EditControl::CmdHomeAbsolute, Sci::SCI_HOME},
        {EditControl::CmdHomeAbsoluteExtend, Sci::SCI_HOMEEXTEND},
        {EditControl::CmdScrollToCaret, Sci::SCI_SCROLLCARET},
        {EditControl::CmdDuplicateSelection, Sci::SCI_SELECTIONDUPLICATE},
        {EditControl::CmdMoveLinesUp, Sci::SCI_MOVESELECTEDLINESUP},
        {EditControl::CmdMoveLinesDown, Sci::SCI_MOVESELECTEDLINESDOWN},
        {EditControl::CmdWordPartLeft, Sci::SCI_WORDPARTLEFT},
        {EditControl::CmdWordPartRight, Sci::SCI_WORDPARTRIGHT},
        {EditControl::CmdWordLeftEnd, Sci::SCI_WORDLEFTEND},
        {EditControl::CmdWordRightEnd, Sci::SCI_WORDRIGHTEND},
    };
    // A reference to the one static table, so callers never build their own.
    return table;
}

// Entry i names command CmdFirst + i, so the order must follow the numbering exactly. SelectAll,
// asserted below as 137, sits at index 12, twelve places after UpperCase at 125. The compiler
// checks only the count, so a swapped pair would give two commands each other's names.
const char *const commandNames[] = {
    "UpperCase", "Copy", "Outdent", "Cut", "Paste", "Undo", "Redo", "CharLeft",
    "CharLeftExtend", "CharRight", "CharRightExtend", "LineDown", "SelectAll", "LineDownExtend",
    "LineUp", "LineUpExtend", "WordLeft", "WordLeftExtend", "WordRight", "WordRightExtend",
    "Home", "HomeExtend", "LowerCase", "LineEnd", "LineEndExtend", "PageUp", "PageUpExtend",
    "PageDown", "PageDownExtend", "DocumentStart", "DocumentStartExtend", "DocumentEndExtend",
    "ScrollLineUp", "ScrollLineDown", "DeleteBack", "DeleteWordLeft", "DeleteWordRight",
    "DeleteLine", "Indent", "NewLine", "Tab", "ToggleOvertype", "CutLine", "GotoLine",
    "Replace", "DuplicateLine", "TransposeLines", "CopyLine", "DeleteLineLeft",
    "DeleteLineRight", "DeleteBackNotLine", "FindNext", "FindPrev", "Find", "ZoomIn", "ZoomOut",
    "ZoomReset",
    "ParaDown", "ParaUp", "SelectLine", "SelectWord", "MatchBrace", "SelectToBrace",
    "ToggleCase", "ColumnCharLeftExtend", "ColumnCharRightExtend", "DocumentEnd",
    "ColumnLineUpExtend", "ColumnLineDownExtend", "Cancel", "Delete", "HomeAbsolute",
    "HomeAbsoluteExtend", "ScrollToCaret", "DuplicateSelection", "MoveLinesUp",
    "MoveLinesDown", "WordPartLeft", "WordPartRight", "BookmarkToggle", "BookmarkPrev",
    "BookmarkNext", "BookmarkClearAll", "BookmarkFirst", "BookmarkLast", "ToggleWhitespace",
    "WordLeftEnd", "WordRightEnd", "RecordMacro", "PlayMacro1", "PlayMacro2", "PlayMacro3",
    "PlayMacro4", "PlayMacro5", "PlayMacro6", "PlayMacro7", "PlayMacro8", "PlayMacro9",
    "PlayMacro10", "Properties"};
// The numbers other code and stored files rely on.
static_assert(EditControl::CmdUpperCase == 125 && EditControl::CmdOutdent == 127
              && EditControl::CmdSelectAll == 137 && EditControl::CmdLowerCase == 147
              && EditControl::CmdIndent == 163 && EditControl::CmdGotoLine == 168
              && EditControl::CmdReplaceDialog == 169 && EditControl::CmdFindNext == 176
              && EditControl::CmdFindDialog == 178 && EditControl::CmdDocumentEnd == 191
              && EditControl::CmdDelete == 195 && EditControl::CmdBookmarkToggle == 204
              && EditControl::CmdBookmarkLast == 209 && EditControl::CmdRecordMacro == 213
              && EditControl::CmdPlayMacro1 == 214 && EditControl::CmdPlayMacro10 == 223
              && EditControl::CmdProperties == 224);
// Adding a command number without a name, or a name without a number, stops the build here.
static_assert(std::size(commandNames) == EditControl::CmdLast - EditControl::CmdFirst + 1);

// These are the four rectangular-extend commands, which ExecuteCmd swaps for their plain forms
// when column selection is off.
bool isColumnCommand(int command)
{
    return command == EditControl::CmdColumnCharLeftExtend
        || command == EditControl::CmdColumnCharRightExtend
        || command == EditControl::CmdColumnLineUpExtend
        || command == EditControl::CmdColumnLineDownExtend;
}

} // namespace

// Macros come from a file: only messages that move, select or edit are replayed, never one
// that reads into or writes through a pointer.
bool EditControl::Private::isReplayable(int message)
{
    // These messages are allowed on top of every value of messageTable, as the loop below checks.
    // The ones that carry text, a position, a line or a mode are checked again in replayMessage
    // before they are sent.
    static const QSet<int> extra = {
        Sci::SCI_REPLACESEL, Sci::SCI_ADDTEXT, Sci::SCI_INSERTTEXT, Sci::SCI_APPENDTEXT,
        Sci::SCI_CLEARALL, Sci::SCI_GOTOLINE, Sci::SCI_GOTOPOS, Sci::SCI_SEARCHANCHOR,
        Sci::SCI_SEARCHNEXT, Sci::SCI_SEARCHPREV, Sci::SCI_SETSELECTIONMODE, Sci::SCI_BACKTAB,
        Sci::SCI_FORMFEED, Sci::SCI_EDITTOGGLEOVERTYPE, Sci::SCI_DELWORDRIGHTEND,
        Sci::SCI_LINEREVERSE, Sci::SCI_UPPERCASE, Sci::SCI_LOWERCASE, Sci::SCI_VCHOMEWRAP,
        Sci::SCI_HOMEWRAP, Sci::SCI_LINEENDWRAP, Sci::SCI_HOMEDISPLAY, Sci::SCI_LINEENDDISPLAY,
        Sci::SCI_COPYALLOWLINE, Sci::SCI_VERTICALCENTRECARET, Sci::SCI_SCROLLTOSTART,
        Sci::SCI_SCROLLTOEND, Sci::SCI_STUTTEREDPAGEUP, Sci::SCI_STUTTEREDPAGEDOWN};
    if (extra.contains(message))
        return true;
    // The table is keyed by command number, not by message, so finding a message means walking all
    // its values.
    for (const unsigned int m : messageTable())
        if (int(m) == message)
            return true;
    return false;
}

// Built-in numbers are answered from commandNames, and any other number is looked up among the
// registered commands. A registered number inside the built-in range is never reached, and an
// unknown number gives an empty string.
QString EditControl::commandName(int command)
{
    if (command >= CmdFirst && command <= CmdLast)
        return QString::fromLatin1(commandNames[command - CmdFirst]);
    for (const RegisteredCommand &c : registeredCommands())
        if (c.number == command)
            return c.name;
    return QString();
}

// Returns false only for a number that is neither built in nor registered. A registered command is
// not run here: RegisteredCmd is emitted for whoever registered it. A built-in number returns true
// even when its step changes nothing, such as a case change with no selection.
bool EditControl::ExecuteCmd(int command)
{
    if (command < CmdFirst || command > CmdLast) {
        for (const RegisteredCommand &c : registeredCommands()) {
            if (c.number == command) {
                emit RegisteredCmd(command);
                return true;
            }
        }
        return false;
    }
    // Example: with the default keys, Alt+Shift+Left gives CmdColumnCharLeftExtend. With columnSel
    // false it becomes CmdCharLeftExtend, and the table then sends SCI_CHARLEFTEXTEND instead of
    // SCI_CHARLEFTRECTEXTEND.
    if (!d->columnSel && isColumnCommand(command)) {
        // Without column selection these extend the ordinary way.
        static const QHash<int, int> plain = {
            {CmdColumnCharLeftExtend, CmdCharLeftExtend},
            {CmdColumnCharRightExtend, CmdCharRightExtend},
            {CmdColumnLineUpExtend, CmdLineUpExtend},
            {CmdColumnLineDownExtend, CmdLineDownExtend}};
        // value() would give 0 for a missing key, but isColumnCommand has just matched one of
        // exactly these four.
        command = plain.value(command);
    }
    const auto it = messageTable().constFind(command);
    if (it != messageTable().constEnd()) {
        d->send(*it);
        return true;
    }
    // Commands with no single control message are built from several steps here.
    d->runHandCommand(command);
    return true;
}

// Several cases store one macro step through recordCommand after their work. Zoom reset, bookmark,
// whitespace, dialog, property and macro commands store none.
void EditControl::Private::runHandCommand(int command)
{
    // Our own steps are recorded as one command, not as the messages they send.
    const bool pauseRecording = recording && command != CmdRecordMacro;
    // CmdRecordMacro is left out because it starts or ends the recording itself. For every other
    // command, the control's recording stops before the messages below are sent.
    if (pauseRecording)
        send(Sci::SCI_STOPRECORD);
    // The guard restarts recording on every exit from the switch. It tests recording again so that
    // a command which ended the recording meanwhile does not restart it.
    const auto resume = qScopeGuard([&] {
        if (pauseRecording && recording)
            send(Sci::SCI_STARTRECORD);
    });
    switch (command) {
    case CmdIndent:
    case CmdOutdent: {
        const Range r = q->GetSel(true);
        int last = r.endLine;
        if (last > r.startLine && r.endCol == 0)
            --last;     // a selection ending at a line start leaves that line alone
        // A tab size of zero or less would divide by zero below, so one column is used instead.
        const int step = tabSize > 0 ? tabSize : 1;
        // All the line changes form one undo step, so a single undo restores every line.
        send(Sci::SCI_BEGINUNDOACTION);
        for (int line = r.startLine; line <= last; ++line) {
            // With several lines, empty ones are not indented, so they gain no trailing blanks. A
            // lone empty line is still indented, and outdent skips no line.
            if (command == CmdIndent && q->lineLength(line) == 0 && last > r.startLine)
                continue;
            const int indent = int(send(Sci::SCI_GETLINEINDENTATION, line));
            // Indent moves to the next multiple of step and outdent to the previous one. With step
            // 4, indent turns 6 into 8 and 8 into 12. Outdent turns 6 into 4, 8 into 4, and 0 into
            // 0, since (0 - 1) / 4 truncates to 0.
            const int next = command == CmdIndent ? (indent / step + 1) * step
                                                  : std::max(0, (indent - 1) / step * step);
            send(Sci::SCI_SETLINEINDENTATION, line, next);
        }
        send(Sci::SCI_ENDUNDOACTION);
        // A bare caret stays where the indentation change left it; any other selection is widened
        // to whole lines. The end is the end of the last changed line, or, when the original end
        // sat at a line start, that same line start.
        if (r.startLine != last || r.startCol != r.endCol) {
            const long start = send(Sci::SCI_POSITIONFROMLINE, r.startLine);
            const long end = last == r.endLine ? send(Sci::SCI_GETLINEENDPOSITION, last)
                                               : send(Sci::SCI_POSITIONFROMLINE, r.endLine);
            send(Sci::SCI_SETSEL, start, end);
        }
        // The step is stored after the edit, with no flags or text, and replay runs this same case
        // again.
        recordCommand(command, 0, QString());
        break;
    }
    case CmdToggleOvertype:
        q->setOvertype(!q->Overtype());
        recordCommand(command, 0, QString());
        break;
    case CmdGotoLine:
    case CmdFindDialog:
    case CmdReplaceDialog:
        // The owner of the control handles dialogs through DialogCommand. Nothing is recorded,
        // since a macro never replays these.
        emit q->DialogCommand(command);
        break;
    case CmdFindNext:
    case CmdFindPrev:
        // Bit 1 is match case, 2 is whole word and 4 is regular expression. playMacro unpacks the
        // same bits into the find state before running the command again. The step is stored
        // before searching, with the current findText.
        recordCommand(command, (matchCase ? 1 : 0) | (wholeWord ? 2 : 0) | (regExp ? 4 : 0),
                      findText);
        q->findNext(command == CmdFindPrev);
        break;
    case CmdZoomReset:
        // Zoom 0 is the unscaled size, however far ZoomIn or ZoomOut went.
        send(Sci::SCI_SETZOOM, 0);
        break;
    case CmdSelectLine:
        q->SelectLine(q->caretLine(), true);
        recordCommand(command, 0, QString());
        break;
    case CmdSelectWord: {
        const long pos = send(Sci::SCI_GETCURRENTPOS);
        // The 1 limits both ends to word characters. On a blank both ends equal the caret, so the
        // selection stays empty.
        send(Sci::SCI_SETSEL, send(Sci::SCI_WORDSTARTPOSITION, pos, 1),
             send(Sci::SCI_WORDENDPOSITION, pos, 1));
        recordCommand(command, 0, QString());
        break;
    }
    case CmdMatchBrace:
        view->moveToMatchingBrace();
        recordCommand(command, 0, QString());
        break;
    case CmdSelectToBrace:
        view->selectToMatchingBrace();
        recordCommand(command, 0, QString());
        break;
    case CmdUpperCase:
    case CmdLowerCase:
    case CmdToggleCase: {
        // By hand: the control's own case change knows ASCII letters only.
        const QString sel = q->SelText();
        // With nothing selected there is no change and no macro step.
        if (sel.isEmpty())
            break;
        QString changed;
        if (command == CmdUpperCase) {
            changed = sel.toUpper();
        } else if (command == CmdLowerCase) {
            changed = sel.toLower();
        } else {
            changed = sel;
            // Each UTF-16 unit is flipped on its own: upper case goes through toLower, and
            // anything else through toUpper.
            for (QChar &c : changed)
                c = c.isUpper() ? c.toLower() : c.toUpper();
        }
        // Anchor and caret are read before the replacement so the selection can be rebuilt in its
        // old direction.
        const long anchor = send(Sci::SCI_GETANCHOR);
        const long caret = send(Sci::SCI_GETCURRENTPOS);
        const long start = std::min(anchor, caret);
        q->setSelText(changed);
        // Full Unicode case mapping can change the length, as when toUpper turns a sharp s into
        // two letters. So the end is read from the caret after the replacement, not worked out
        // from the old length.
        const long end = send(Sci::SCI_GETCURRENTPOS);
        // Example: anchor 10 and caret 4 select six characters backwards. After the replacement,
        // SETSEL(end, 4) puts the anchor back at the far end and the caret at 4, where it was.
        if (anchor <= caret)
            send(Sci::SCI_SETSEL, start, end);
        else
            send(Sci::SCI_SETSEL, end, start);
        recordCommand(command, 0, QString());
        break;
    }
    case CmdBookmarkToggle:
        q->toggleBookmark(q->caretLine());
        break;
    case CmdBookmarkNext:
    case CmdBookmarkPrev:
    case CmdBookmarkFirst:
    case CmdBookmarkLast: {
        // The mask selects the bookmark marker's bit. MARKERNEXT and MARKERPREVIOUS return the
        // nearest line, counting the given one, that carries it, or -1 if none does.
        const long mask = 1 << BookmarkMarker;
        const int lines = q->LineCount();
        const int caret = q->caretLine();
        long line = -1;
        if (command == CmdBookmarkNext) {
            line = send(Sci::SCI_MARKERNEXT, caret + 1, mask);
            if (line < 0)
                line = send(Sci::SCI_MARKERNEXT, 0, mask);      // wraps to the first
        } else if (command == CmdBookmarkPrev) {
            line = caret > 0 ? send(Sci::SCI_MARKERPREVIOUS, caret - 1, mask) : -1;
            if (line < 0)
                line = send(Sci::SCI_MARKERPREVIOUS, lines - 1, mask);
        } else if (command == CmdBookmarkFirst) {
            line = send(Sci::SCI_MARKERNEXT, 0, mask);
        } else {
            line = send(Sci::SCI_MARKERPREVIOUS, lines - 1, mask);
        }
        // With no bookmarks every search gives -1 and the caret stays put.
        if (line >= 0)
            q->gotoLine(int(line));
        break;
    }
    case CmdBookmarkClearAll:
        q->clearBookmarks();
        break;
    case CmdToggleWhitespace:
        q->setDisplayWhitespace(!whitespace);
        break;
    case CmdRecordMacro:
        // Stopping goes through afterRecordStopped, which also asks where to store the macro.
        if (recording)
            afterRecordStopped();
        else
            q->startRecording();
        break;
    case CmdProperties: {
        EditSettingsDialog dialog(q);
        // Settings change only when the dialog is accepted. PropsChange is emitted after apply, so
        // listeners see the new values.
        if (dialog.exec() == QDialog::Accepted) {
            dialog.apply();
            emit q->PropsChange();
        }
        break;
    }
    default:
        // PlayMacro1 to PlayMacro10 read slots 0 to 9. An empty slot is reported through
        // CmdFailure instead of being played.
        if (command >= CmdPlayMacro1 && command <= CmdPlayMacro10) {
            const Macro m = EditControl::macro(command - CmdPlayMacro1);
            if (m.isEmpty())
                emit q->CmdFailure(command, FailureNoMacro);
            else
                q->playMacro(m);
        }
        break;
    }
}
