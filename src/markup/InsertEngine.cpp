// SPDX-License-Identifier: GPL-3.0-or-later
// The text side of Einfuegen / EinfuegenOne: tag case, indentation and the range to select.
#include "markup/InsertEngine.h"

#include "base/AnsiText.h"

namespace InsertEngine {

// Example: "a\r\nb\r\nc" with indent 2 becomes "a\r\n  b\r\n  c" and returns 2. A lone "\n" or
// "\r" is no break here, and a negative indent adds no blanks.
int ApplyIndent(QString &text, int indent)
{
    const QLatin1String crlf("\r\n");
    qsizetype at = text.indexOf(crlf);
    if (at < 0)
        return 0;
    const QString blanks(std::max(indent, 0), u' ');
    QString out;
    out.reserve(text.size() + 16 * (blanks.size() + 1));
    qsizetype from = 0;
    int count = 0;
    while (at >= 0) {
        out.append(QStringView(text).mid(from, at + 2 - from));
        out.append(blanks);
        ++count;
        from = at + 2;
        at = text.indexOf(crlf, from);
    }
    out.append(QStringView(text).mid(from));
    text = out;
    return count;
}

// Example: "<DIV Class=X>" has its blank at index 4, so the first 6 characters are lowered, giving
// "<div class=X>".
bool ApplyTagCase(QString &text)
{
    if (!text.startsWith(u'<'))
        return false;
    const qsizetype blank = text.indexOf(u' ');
    // p is 1-based; the first p + 1 characters are the blank's index + 2.
    const qsizetype count = blank < 0 ? text.size() : blank + 2;
    text = text.left(count).toLower() + text.mid(count);
    return true;
}

Insertion Einfuegen(QString open, QString close, const QString &selText, const SelRange &sel,
                    int indent, bool tagLcase)
{
    // Only the line breaks of open move the selected text down; those of close come after it.
    const int lines = ApplyIndent(open, indent);
    ApplyIndent(close, indent);
    if (tagLcase && ApplyTagCase(open))
        close = close.toLower();

    SelRange r = sel;
    // A selection made backwards is swapped, so the range starts at its earlier end.
    if (r.startLine > r.endLine || (r.startLine == r.endLine && r.startCol > r.endCol))
        r = {sel.endLine, sel.endCol, sel.startLine, sel.startCol};
    // Example: a selection (3,5)-(3,9), open "<b>", a 4-character selText and no breaks give
    // (3,8)-(3,12).
    if (lines == 0)
        r.startCol += int(open.size());
    r.endCol = r.startCol + int(selText.size());
    r.startLine += lines;
    r.endLine = r.startLine;
    return {open + selText + close, r};
}

Insertion EinfuegenOne(QString text, const SelRange &sel, int indent, bool tagLcase)
{
    if (tagLcase)
        ApplyTagCase(text);
    const int lines = ApplyIndent(text, indent);

    SelRange r = sel;
    if (r.startLine > r.endLine || (r.startLine == r.endLine && r.startCol > r.endCol))
        r = {sel.endLine, sel.endCol, sel.startLine, sel.startCol};
    // Example: "<br>" at (2,4) with no breaks leaves the caret at (2,8).
    if (lines > 0)
        r.startLine += lines;
    else
        r.startCol += int(text.size());
    r.endLine = r.startLine;
    r.endCol = r.startCol;
    return {text, r};
}

int IndentOf(QStringView line)
{
    int n = 0;
    while (n < line.size() && line[n] == u' ')
        ++n;
    return n;
}

int CaretLineIndent(QStringView document, qsizetype caret)
{
    // The caret is clamped into the document. Only the blanks from the line's start count,
    // wherever the caret sits in that line.
    caret = std::clamp<qsizetype>(caret, 0, document.size());
    qsizetype start = caret;
    while (start > 0 && document[start - 1] != u'\n' && document[start - 1] != u'\r')
        --start;
    qsizetype end = start;
    while (end < document.size() && document[end] == u' ')
        ++end;
    return int(end - start);
}

PickerEntry SplitPickerEntry(const QString &entry)
{
    // Example: "<b>    </b>" has d = 3, so open is "<b>" and close is "</b>".
    const qsizetype d = entry.indexOf(QLatin1String("    "));
    if (d < 0)
        return {false, entry, {}};
    // The first d characters (1-based d) end with the run's first blank; trimming drops it.
    return {true, AnsiText::trimBlanks(entry.left(d + 1)), AnsiText::trimBlanks(entry.mid(d))};
}

} // namespace InsertEngine
