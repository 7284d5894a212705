// SPDX-License-Identifier: GPL-3.0-or-later
// The state behind EditControl, shared by its source files and its view.
#pragma once

#include "platform/EditIndicators.h"

#include "platform/EditControl.h"
#include "platform/EditView.h"

#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QsciLexer;
class QSplitter;

struct EditControl::Private {
    EditControl *q = nullptr;
    EditView *view = nullptr;              // the view the user works in
    EditView *primary = nullptr;           // the first view, always there
    EditView *bottom = nullptr;            // panes opened with the split boxes
    EditView *right = nullptr;
    QSplitter *topBottom = nullptr;
    QSplitter *leftRight = nullptr;
    QString language;

    bool forcedModified = false;           // setModified(true) without a change
    bool lastModified = false;
    QString eol = QStringLiteral("\r\n");   // the line break new lines get
    bool whitespace = false;
    int highlightedLine = -1;

    QString findText, replaceText;
    bool matchCase = false, wholeWord = false, regExp = false;

    QFont font;
    int autoIndentMode = AutoIndentPrevLine;
    int tabSize = 2;
    bool expandTabs = true;
    bool preserveCase = false;
    bool lineNumbering = false;
    int lineNumberStyle = LineNumbersDecimal;
    int lineNumberStart = 1;
    bool leftMargin = true;
    bool lineToolTips = false;
    bool dragDrop = true;
    bool columnSel = true;
    bool hSplitter = false, vSplitter = false;
    bool smoothScroll = false;
    int undoLimit = -1;
    bool selBounds = false;
    bool hScroll = true, vScroll = true;
    bool colorSyntax = true;
    std::array<std::optional<QColor>, ColorItemCount> colors;
    std::array<std::optional<int>, FontStyleItemCount> fontStyles;

    bool recording = false;
    Macro recorded;
    bool replaying = false;
    int programSteps = 0;                  // MacroStepScopes open
    // Recording takes what happens now: not a replay, not inside a program step.
    bool recordsNow() const { return recording && !replaying && programSteps == 0; }
    // Sends one stored control message when its arguments fit the text; false skips it.
    bool replayMessage(const MacroStep &step);

    // The find bar's highlights: an indicator of their own and the matches' byte ranges.
    static constexpr int MatchIndicator = EditIndicators::FindMatch;
    std::vector<std::pair<long, long>> matchMarks;

    // Markers.
    static constexpr int BookmarkMarker = 1;
    static constexpr int HighlightMarker = 2;
    // Problem marks: one margin symbol and one underline indicator per severity (error,
    // warning, information); the indicator's value is the mark's index in problems + 1.
    static constexpr int ProblemMarker[3] = {5, 4, 3};
    static constexpr int ProblemMarkerMask = (1 << 5) | (1 << 4) | (1 << 3);
    static constexpr int ProblemIndicator[3] = {8, 9, 10};
    QList<ProblemMark> problems;
    void setupProblemMarks(EditView *v);
    QString problemTip(long from, long to) const;   // the messages of marks in [from, to)

    mutable bool indexAllocated = false;   // UTF-16 line index, made on first need
    // The column of the position asked for last, valid while no change comes before it:
    // asking near it again (the caret while typing) counts only the distance moved.
    mutable long knownColumnPos = -1;
    mutable long knownColumn = 0;
    void textChangedAt(long pos);          // forgets the known column a change moved

    // QScintilla tells accessibility of every insertion and deletion with its offset from the
    // start of the text, which it counts each time: in a large page that count, not the key,
    // is what typing costs. Above this size a typed key runs with the views hearing of its
    // change only as it begins (typeQuietly), and the control reports the change after it.
    static constexpr long QuietTypingBytes = 256 * 1024;
    bool changeBegun = false;              // set when a change begins, before it is made
    void typeQuietly(const std::function<void()> &type);

    long send(unsigned int msg, unsigned long w = 0, long l = 0) const;
    void ensureIndex() const;
    void replaceAll(const char *utf8, qsizetype length);
    // Byte positions <-> QString offsets and line/column.
    long posFromLineCol(int line, int col) const;
    void lineColFromPos(long pos, int *line, int *col) const;
    long posFromOffset(long offset) const;
    long offsetFromPos(long pos) const;

    QList<EditView *> views() const;
    void setupView(EditView *v);           // per-view settings and signals
    void openPane(QSplitter *splitter, EditView **pane);
    void enableSplitter(QSplitter *splitter, EditView **pane, bool on);

    void applyLexer();                     // language + colour switch + styles
    void applyLexer(EditView *v);
    void applyStyles();                    // fonts, colours and font styles on the lexers
    void applyStyles(EditView *v);
    void applyMargins();
    void applyMargins(EditView *v);
    QString numberMarginText() const;     // the widest line number, as the margin is sized for
    void fitNumberMargin();                // widens or narrows it when the text grows or shrinks
    int numberMarginChars = 0;             // length of the text the margin was last sized for
    void updateLineNumberText();           // custom numbering, visible lines only
    void updateLineNumberText(EditView *v);
    void updateModified();
    void runHandCommand(int command);
    bool findInRange(long from, long to, long *start, long *end) const;
    void recordCommand(int command, qint64 flags, const QString &text);
    void afterRecordStopped();
    static bool isReplayable(int message);
    static QString preserveCaseOf(const QString &found, const QString &replacement);
};

// Token classes the colour and font-style items address.
enum class TokenClass { Text, Number, Keyword, Operator, ScopeKeyword, Comment, String,
                        TagText, TagEntity, TagElementName, TagAttributeName };
