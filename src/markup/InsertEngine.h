// SPDX-License-Identifier: GPL-3.0-or-later
// The text side of Einfuegen / EinfuegenOne: tag case, indentation and the range to select.
//
// Every markup command ends in one of the two operations. They are pure here, so the rules
// are tested without an editor; the main window's applier does the rest. It takes the active
// document's Indent and frmMain::TagLcase before the document is touched, switches the
// document to its "Source" tab, reads the normalised selection (and, for Einfuegen, its
// text), computes the insertion here and assigns it to the selection in one go, so that it is
// one undo step. Those parts run under the error convention (mError::runSteps, module
// "frmMain"); marking the document changed, selecting the new range, focusing the edit
// control and refreshing the display then run ignoring errors (mError::runIgnoring).
#pragma once

#include <QString>
#include <QStringView>

namespace InsertEngine {

// A selection of the edit control: lines and columns count characters from 0.
struct SelRange {
    int startLine = 0;
    int startCol = 0;
    int endLine = 0;
    int endCol = 0;
    bool operator==(const SelRange &) const = default;
};

// What replaces the selection and what is selected afterwards.
struct Insertion {
    QString text;
    SelRange select;
};

// Every CR LF followed by `indent` blanks, left to right, inserted blanks not searched again.
// Returns the number of CR LF pairs (L).
int ApplyIndent(QString &text, int indent);
// With a text that begins with "<": its first p + 1 characters lowered, p being the 1-based
// position of the first blank (the whole text without one). Returns whether it applied.
bool ApplyTagCase(QString &text);

// Wraps selText: indentation (open, then close), then tag case (the close text lowered
// whole when the open text qualifies). The new range: L lines further down; on the same line
// after the open text when L = 0, else at the old start column; one line long, as long as
// selText.
Insertion Einfuegen(QString open, QString close, const QString &selText, const SelRange &sel,
                    int indent, bool tagLcase);
// Replaces the selection: tag case first, then indentation. The caret ends after the text,
// or L lines down at the old start column.
Insertion EinfuegenOne(QString text, const SelRange &sel, int indent, bool tagLcase);

// The leading blanks of a line (the document's Indent).
int IndentOf(QStringView line);
// The leading blanks of the line holding `caret` in `document`; looks at that line only.
int CaretLineIndent(QStringView document, qsizetype caret);

// A picker or snippet entry: "open<4 blanks>close" splits at the first run of four blanks,
// both parts trimmed of blanks; any other entry is one text.
struct PickerEntry {
    bool wrap = false;
    QString open;    // the whole entry when !wrap
    QString close;
};
PickerEntry SplitPickerEntry(const QString &entry);

} // namespace InsertEngine
