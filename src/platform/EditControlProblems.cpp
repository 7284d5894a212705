// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: the page checker's findings as margin symbols, wavy underlines and tool tips.
#include "platform/EditControlPrivate.h"

#include <algorithm>

using Sci = QsciScintillaBase;

namespace {

// One colour per severity, in the same order as ProblemMarker and ProblemIndicator: error,
// warning, information.
const QColor kSeverityColour[3] = {QColor(0xd0, 0x20, 0x20), QColor(0xe0, 0x90, 0x00),
                                   QColor(0x30, 0x70, 0xd0)};

} // namespace

// Gives one view a circle margin symbol and a squiggle underline for each severity. The symbol's
// outline is its fill colour made darker by QColor::darker(130).
void EditControl::Private::setupProblemMarks(EditView *v)
{
    for (int s = 0; s < 3; ++s) {
        v->markerDefine(QsciScintilla::Circle, ProblemMarker[s]);
        v->setMarkerForegroundColor(kSeverityColour[s].darker(130), ProblemMarker[s]);
        v->setMarkerBackgroundColor(kSeverityColour[s], ProblemMarker[s]);
        v->indicatorDefine(QsciScintilla::SquiggleIndicator, ProblemIndicator[s]);
        v->setIndicatorForegroundColor(kSeverityColour[s], ProblemIndicator[s]);
        // Under the text, so the squiggle never hides a character.
        v->SendScintilla(Sci::SCI_INDICSETUNDER, ProblemIndicator[s], 1L);
    }
}

// Replaces all problem marks at once. It clears the three underline indicators over the whole text
// and deletes the three marker kinds, then stores marks and draws them in list order. Each
// underline carries the value i + 1, which lets problemTip map it back to marks[i]; the value 0
// stays free to mean no mark.
void EditControl::setProblemMarks(const QList<ProblemMark> &marks)
{
    // Clearing walks every line's markers: a large page that is not checked as you type would
    // pay for it after every pause, with nothing to clear.
    if (marks.isEmpty() && d->problems.isEmpty())
        return;
    const long length = d->send(Sci::SCI_GETLENGTH);
    for (int s = 0; s < 3; ++s) {
        d->send(Sci::SCI_SETINDICATORCURRENT, Private::ProblemIndicator[s]);
        d->send(Sci::SCI_INDICATORCLEARRANGE, 0, length);
        d->send(Sci::SCI_MARKERDELETEALL, Private::ProblemMarker[s]);
    }
    d->problems = marks;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const ProblemMark &mark = marks[i];
        // An out-of-range severity takes the nearest one: -1 counts as an error, 7 as information.
        // The offset is clamped into [0, length], so a stale mark lands at the text's end rather
        // than past it.
        const int s = std::clamp(mark.severity, 0, 2);
        long start = std::clamp(long(mark.offset), 0L, length);
        long end = start + mark.length;
        // With no length, the underline runs to the end of the word at start. For example, offset
        // 4 in "int value;" gives end 9, just after "value".
        if (mark.length <= 0)
            end = d->send(Sci::SCI_WORDENDPOSITION, start, 1L);
        if (end <= start) {
            // A mark at the very end, or on a line break: the character before or at it.
            end = d->send(Sci::SCI_POSITIONAFTER, start);
            if (end <= start && start > 0) {
                end = start;
                start = d->send(Sci::SCI_POSITIONBEFORE, start);
            }
        }
        // offset + length may reach past the text when the page changed since it was checked.
        end = std::min(end, length);
        // The margin symbol is added even when the mark has no range left to underline.
        d->send(Sci::SCI_MARKERADD, d->send(Sci::SCI_LINEFROMPOSITION, start),
                Private::ProblemMarker[s]);
        if (end <= start)
            continue;
        d->send(Sci::SCI_SETINDICATORCURRENT, Private::ProblemIndicator[s]);
        d->send(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(i + 1));
        d->send(Sci::SCI_INDICATORFILLRANGE, start, end - start);
    }
}

int EditControl::problemMarkCount() const
{
    return int(d->problems.size());
}

// Walks each severity's indicator from from to to inclusive, one run at a time. INDICATOREND jumps
// to the end of the current run, so a long underline is read once. It collects each mark value
// once and ignores values outside 1..problems.size(). Sorting puts the messages in the order of
// the problems list, joined by line breaks.
QString EditControl::Private::problemTip(long from, long to) const
{
    QList<int> found;
    for (const int indicator : ProblemIndicator) {
        for (long pos = from; pos <= to;) {
            const long value = send(Sci::SCI_INDICATORVALUEAT, indicator, pos);
            if (value > 0 && value <= problems.size() && !found.contains(int(value)))
                found.append(int(value));
            const long next = send(Sci::SCI_INDICATOREND, indicator, pos);
            // At the end of the text INDICATOREND returns pos itself; this stops the walk there.
            if (next <= pos)
                break;
            pos = next;
        }
    }
    std::sort(found.begin(), found.end());
    QStringList messages;
    for (const int value : found)
        messages.append(problems[value - 1].message);
    return messages.join(u'\n');
}

QString EditControl::problemTipAt(int offset) const
{
    return d->problemTip(offset, offset);
}

QString EditControl::problemTipOnLine(int line) const
{
    if (line < 0 || line >= LineCount())
        return {};
    const long start = d->send(Sci::SCI_POSITIONFROMLINE, line);
    const long end = d->send(Sci::SCI_GETLINEENDPOSITION, line);
    // end - 1 leaves the line break out. On an empty line that falls before start, and max keeps
    // the single position start.
    return d->problemTip(start, std::max(start, end - 1));
}

// Gathers every underlined run of the three severities and sorts them by start. Forwards, it picks
// the first run starting after the selection's lower end; backwards, the last run starting before
// it. When none qualifies it wraps to the other end. Example: runs start at 10 and 40 and the
// selection begins at 10: forwards picks 40, and backwards also wraps to 40. With no runs it
// returns false and leaves the selection alone.
bool EditControl::gotoProblem(bool backwards)
{
    // The runs of the underline indicators, in text order.
    QList<QPair<long, long>> runs;
    const long length = d->send(Sci::SCI_GETLENGTH);
    for (const int indicator : Private::ProblemIndicator) {
        for (long pos = 0; pos < length;) {
            const long end = d->send(Sci::SCI_INDICATOREND, indicator, pos);
            // Runs of value 0 are the gaps between underlines; INDICATOREND returns them too.
            if (d->send(Sci::SCI_INDICATORVALUEAT, indicator, pos) > 0)
                runs.append({pos, end});
            if (end <= pos)
                break;
            pos = end;
        }
    }
    if (runs.isEmpty())
        return false;
    std::sort(runs.begin(), runs.end());
    const long caret = d->send(Sci::SCI_GETCURRENTPOS);
    const long anchor = std::min(caret, d->send(Sci::SCI_GETANCHOR));
    QPair<long, long> target;
    if (backwards) {
        target = runs.last();
        for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
            if (it->first < anchor) {
                target = *it;
                break;
            }
        }
    } else {
        target = runs.first();
        for (const auto &run : runs) {
            if (run.first > anchor) {
                target = run;
                break;
            }
        }
    }
    // Anchor at the run's end and caret at its start. The selection's lower end is then the run's
    // start, so the next forward call moves past this run.
    d->send(Sci::SCI_SETSEL, target.second, target.first);
    d->send(Sci::SCI_SCROLLCARET);
    return true;
}
