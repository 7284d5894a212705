// SPDX-License-Identifier: GPL-3.0-or-later
// Indicators of the edit control (marks over byte ranges of its text) and byte positions.
#pragma once

#include <QPoint>

#include <utility>
#include <vector>

class EditControl;

// Offsets count bytes of EditControl::textView(). Marks belong to the text, so every pane
// of a split control shows them, and they move with edits before and inside them.
namespace EditIndicators {

// Each indicator has a number and a look of its own: spelling is a red wavy underline, the
// tag at the caret and its partner are boxed, find matches are filled. The page checker's
// problems take 8 to 10 (EditControl::Private).
enum Indicator { Spelling = 20, MatchingTag = 21, FindMatch = 22 };

// Replaces the indicator's marks in the bytes [from, to) (to -1: the end) by ranges, each
// (byte offset, length), cut to [from, to).
void setRanges(EditControl &control, int indicator, int from, int to,
               const std::vector<std::pair<int, int>> &ranges);
// The marked range [*start, *end) around a byte offset; false when it is not marked.
bool rangeAt(const EditControl &control, int indicator, int offset, int *start, int *end);
// The byte offset of the character under a point in the control's coordinates; -1 away from
// any text.
int offsetAt(const EditControl &control, const QPoint &point);
int caretOffset(const EditControl &control);
// The length of the text in bytes, without making the text one block (textView() does).
int textLength(const EditControl &control);
// Selects the bytes [start, end) (the caret at end) and scrolls them into view.
void select(EditControl &control, int start, int end);

} // namespace EditIndicators
