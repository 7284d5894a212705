// SPDX-License-Identifier: GPL-3.0-or-later
// Find, replace and go to line: options, texts and decisions that are not the edit control's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace FindReplace {

// FindReplace/MatchCase and FindReplace/WholeWord, "1"/"0" (any non-zero number is on).
struct Options {
    bool matchCase = false;
    bool wholeWord = false;
    bool operator==(const Options &) const = default;
};
Options readOptions(const QString &iniFile);
void writeOptions(const QString &iniFile, const Options &options);

// The text a find dialog starts with: a selection within one line, else the last search.
QString initialFindText(const QString &selText, const QString &lastFindString);

// The question when "Find next" reaches the end.
QString noMoreMatchesQuestion();
// The message when the text is nowhere in the document.
QString notFoundMessage(const QString &findText);
QString replacedMessage(int count);

// Go to line: the 0-based line of a typed 1-based number, or nullopt (with *message) when it
// is not a number from 1 to lineCount.
std::optional<int> gotoLine(const QString &typed, int lineCount, QString *message = nullptr);
QString gotoLinePrompt(int lineCount);

// Where the find dialog (its frame, in screen coordinates) goes so that it leaves the line of
// the match free: where it is when it covers nothing of the line, else the nearer of the
// places just above and just below the line that lie in the free area of the screen; when
// neither does, the side with more room, kept inside the area. Only the height changes.
QPoint clearOfMatch(const QRect &dialog, const QRect &matchLine, const QRect &area);

} // namespace FindReplace
