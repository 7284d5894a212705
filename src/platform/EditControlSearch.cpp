// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: finding and replacing with the search settings.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"

#include <algorithm>

using Sci = QsciScintillaBase;

// --- search ---

QString EditControl::FindText() const { return d->findText; }
// These settings are only stored here. findInRange reads them on each search, so a change takes
// effect at the next find.
void EditControl::setFindText(const QString &text) { d->findText = text; }
QString EditControl::ReplaceText() const { return d->replaceText; }
void EditControl::setReplaceText(const QString &text) { d->replaceText = text; }
bool EditControl::SearchCaseSensitive() const { return d->matchCase; }
void EditControl::setSearchCaseSensitive(bool on) { d->matchCase = on; }
bool EditControl::SearchWholeWord() const { return d->wholeWord; }
void EditControl::setSearchWholeWord(bool on) { d->wholeWord = on; }
bool EditControl::SearchRegExp() const { return d->regExp; }
void EditControl::setSearchRegExp(bool on) { d->regExp = on; }

// Searches findText between the byte positions from and to with Scintilla's target. If from is
// greater than to, Scintilla searches backwards. The match's byte range comes back through start
// and end. An empty findText never matches. Each call leaves the search flags and the target set
// to the match, and the regular-expression replace in replaceNext and replaceAll depends on that.
bool EditControl::Private::findInRange(long from, long to, long *start, long *end) const
{
    if (findText.isEmpty())
        return false;
    int flags = 0;
    if (matchCase)
        flags |= Sci::SCFIND_MATCHCASE;
    if (wholeWord)
        flags |= Sci::SCFIND_WHOLEWORD;
    if (regExp)
        flags |= Sci::SCFIND_REGEXP | Sci::SCFIND_CXX11REGEX;
    // The text is held as UTF-8 and positions are bytes, so the needle is passed as UTF-8 bytes
    // with its byte length.
    const QByteArray needle = findText.toUtf8();
    send(Sci::SCI_SETSEARCHFLAGS, flags);
    send(Sci::SCI_SETTARGETRANGE, from, to);
    const long found = view->SendScintilla(Sci::SCI_SEARCHINTARGET, needle.size(),
                                           needle.constData());
    if (found < 0)
        return false;
    *start = send(Sci::SCI_GETTARGETSTART);
    *end = send(Sci::SCI_GETTARGETEND);
    return true;
}

// Searches forwards from the selection's end to the end of the text, or backwards from its start
// to 0. It does not wrap. When nothing is found it emits CmdFailure and keeps the selection.
bool EditControl::findNext(bool backwards)
{
    const long selStart = d->send(Sci::SCI_GETSELECTIONSTART);
    const long selEnd = d->send(Sci::SCI_GETSELECTIONEND);
    long start = 0, end = 0;
    bool found = backwards ? d->findInRange(selStart, 0, &start, &end)
                           : d->findInRange(selEnd, d->send(Sci::SCI_GETLENGTH), &start, &end);
    // An empty match (a regular expression) at the caret would never move on.
    if (found && start == end) {
        // For example, a pattern "^" with the caret at 0 matches [0,0]; the search runs again from
        // the next character.
        if (!backwards && start == selEnd)
            found = d->findInRange(d->send(Sci::SCI_POSITIONAFTER, selEnd),
                                   d->send(Sci::SCI_GETLENGTH), &start, &end);
        else if (backwards && start == selStart)
            found = selStart > 0
                && d->findInRange(d->send(Sci::SCI_POSITIONBEFORE, selStart), 0, &start, &end);
    }
    if (!found) {
        emit CmdFailure(backwards ? CmdFindPrev : CmdFindNext, FailureNotFound);
        return false;
    }
    // The line is unfolded and scrolled into view by the visibility policy before the match is
    // selected.
    d->send(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, d->send(Sci::SCI_LINEFROMPOSITION, start));
    d->send(Sci::SCI_SETSEL, start, end);
    return true;
}

// Carries the found text's casing onto the replacement. "FOO" gives an upper-case replacement and
// "foo" a lower-case one. Otherwise only a leading capital carries over: "Foo" or "FooBar" with
// "bar" gives "Bar". Text without letters, such as "123", equals both its upper and lower forms,
// so the replacement stays as it is.
QString EditControl::Private::preserveCaseOf(const QString &found, const QString &replacement)
{
    if (found.isEmpty())
        return replacement;
    if (found == found.toUpper() && found != found.toLower())
        return replacement.toUpper();
    if (found == found.toLower() && found != found.toUpper())
        return replacement.toLower();
    if (found.at(0).isUpper() && !replacement.isEmpty())
        return replacement.at(0).toUpper() + replacement.mid(1);
    return replacement;
}

// Replaces only when the selection is exactly one match, found by searching inside the selection,
// so an arbitrary selection is never overwritten. It then moves on to the next match in either
// case. SCI_REPLACETARGETRE fills in groups from the last search, and the findInRange just above
// is that search.
bool EditControl::replaceNext()
{
    const long selStart = d->send(Sci::SCI_GETSELECTIONSTART);
    const long selEnd = d->send(Sci::SCI_GETSELECTIONEND);
    long start = 0, end = 0;
    if (selEnd > selStart && d->findInRange(selStart, selEnd, &start, &end)
        && start == selStart && end == selEnd) {
        const QString found = SelText();
        QByteArray with = (d->preserveCase ? Private::preserveCaseOf(found, d->replaceText)
                                           : d->replaceText).toUtf8();
        const unsigned int msg = d->regExp ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
        d->send(Sci::SCI_SETTARGETRANGE, start, end);
        d->view->SendScintilla(msg, with.size(), with.constData());
        // The caret collapses after the replacement, so findNext starts beyond it and cannot match
        // inside the new text.
        d->send(Sci::SCI_SETSEL, d->send(Sci::SCI_GETTARGETEND),
                d->send(Sci::SCI_GETTARGETEND));
    }
    return findNext(false);
}

// Replaces from the start to the end of the text as one undo action and returns the count. Each
// search starts at the end of the last replacement, so replacement text that contains the pattern
// is not matched again. The length is read again on each pass because every replacement changes
// it.
int EditControl::replaceAll()
{
    int count = 0;
    long from = 0;
    long start = 0, end = 0;
    const unsigned int msg = d->regExp ? Sci::SCI_REPLACETARGETRE : Sci::SCI_REPLACETARGET;
    d->send(Sci::SCI_BEGINUNDOACTION);
    while (d->findInRange(from, d->send(Sci::SCI_GETLENGTH), &start, &end)) {
        // The matched text is only read when preserveCase needs it.
        const QString found = d->preserveCase ? d->view->text(int(start), int(end)) : QString();
        const QByteArray with = (d->preserveCase ? Private::preserveCaseOf(found, d->replaceText)
                                                 : d->replaceText).toUtf8();
        d->send(Sci::SCI_SETTARGETRANGE, start, end);
        d->view->SendScintilla(msg, with.size(), with.constData());
        ++count;
        from = d->send(Sci::SCI_GETTARGETEND);
        // An empty match would be found again at the same place. At the end of the text the loop
        // stops; otherwise it skips one character.
        if (end == start) {
            // An empty match must not repeat.
            if (from >= d->send(Sci::SCI_GETLENGTH))
                break;
            from = d->send(Sci::SCI_POSITIONAFTER, from);
        }
    }
    d->send(Sci::SCI_ENDUNDOACTION);
    return count;
}

// --- all matches ---

int EditControl::markAllMatches(const Range *within, int limit)
{
    // Drops the previous marks, then collects up to limit matches inside within, or in the whole
    // text, in text order. markedMatchAtSelection's lower_bound depends on that ascending order.
    // Empty matches are stored but not drawn. Returns how many were stored.
    clearMatchMarks();
    const long length = d->send(Sci::SCI_GETLENGTH);
    long from = within ? d->posFromLineCol(within->startLine, within->startCol) : 0;
    const long to = within ? d->posFromLineCol(within->endLine, within->endCol) : length;
    long start = 0, end = 0;
    d->send(Sci::SCI_SETINDICATORCURRENT, Private::MatchIndicator);
    d->send(Sci::SCI_INDICSETSTYLE, Private::MatchIndicator, Sci::INDIC_ROUNDBOX);
    d->send(Sci::SCI_INDICSETFORE, Private::MatchIndicator, 0x00A5FF);   // orange (BGR)
    d->send(Sci::SCI_INDICSETALPHA, Private::MatchIndicator, 90);
    d->send(Sci::SCI_INDICSETUNDER, Private::MatchIndicator, 1);
    while (from <= to && int(d->matchMarks.size()) < limit
           && d->findInRange(from, to, &start, &end)) {
        d->matchMarks.emplace_back(start, end);
        if (end > start)
            d->send(Sci::SCI_INDICATORFILLRANGE, start, end - start);
        // An empty match (a regular expression) must not repeat.
        from = end > start ? end : d->send(Sci::SCI_POSITIONAFTER, end);
        // from stays at or before end only when POSITIONAFTER cannot move, which happens at the
        // end of the text.
        if (end == start && from <= end)
            break;
    }
    return int(d->matchMarks.size());
}

void EditControl::clearMatchMarks()
{
    d->matchMarks.clear();
    d->send(Sci::SCI_SETINDICATORCURRENT, Private::MatchIndicator);
    d->send(Sci::SCI_INDICATORCLEARRANGE, 0, d->send(Sci::SCI_GETLENGTH));
}

// Returns the 1-based index of the mark equal to the selection, or 0. Pairs compare by start and
// then by end.
int EditControl::markedMatchAtSelection() const
{
    const std::pair<long, long> sel{d->send(Sci::SCI_GETSELECTIONSTART),
                                    d->send(Sci::SCI_GETSELECTIONEND)};
    const auto it = std::lower_bound(d->matchMarks.begin(), d->matchMarks.end(), sel);
    return it != d->matchMarks.end() && *it == sel ? int(it - d->matchMarks.begin()) + 1 : 0;
}

// Steps to the next or previous stored match and wraps around at the ends. Example forwards: with
// the caret at 5 and a mark [5,8], that mark is picked. If the selection is the empty mark [5,5]
// itself, that mark is skipped, so an empty match does not repeat.
bool EditControl::selectMarkedMatch(bool backwards)
{
    const auto &marks = d->matchMarks;
    if (marks.empty())
        return false;
    const long selStart = d->send(Sci::SCI_GETSELECTIONSTART);
    const long selEnd = d->send(Sci::SCI_GETSELECTIONEND);
    std::pair<long, long> next;
    if (!backwards) {
        const auto it = std::find_if(marks.begin(), marks.end(), [&](const auto &m) {
            return m.first >= selEnd && (m.first > selStart || m.second > selEnd);
        });
        next = it != marks.end() ? *it : marks.front();
    } else {
        const auto it = std::find_if(marks.rbegin(), marks.rend(),
                                     [&](const auto &m) { return m.first < selStart; });
        next = it != marks.rend() ? *it : marks.back();
    }
    d->send(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, d->send(Sci::SCI_LINEFROMPOSITION, next.first));
    d->send(Sci::SCI_SETSEL, next.first, next.second);
    return true;
}
