// SPDX-License-Identifier: GPL-3.0-or-later
// Small text rules of document windows: title, indentation, inserted date and time, backups.
#include "documents/DocText.h"

namespace DocText {

// Searches case-insensitively from the end of the opening tag, so a "</title>" before "<title>" is
// ignored; 7 is the length of "<title>". Only CR LF pairs are removed, and a lone CR or LF stays
// unless trimmed() strips it at either end.
QString RawTitle(const QString &html)
{
    const qsizetype open = html.indexOf(u"<title>", 0, Qt::CaseInsensitive);
    if (open < 0) return {};
    const qsizetype start = open + 7;
    const qsizetype close = html.indexOf(u"</title>", start, Qt::CaseInsensitive);
    if (close < 0) return {};
    QString title = html.mid(start, close - start);
    title.remove(QStringLiteral("\r\n"));
    return title.trimmed();
}

// Counts only ' ' characters; an empty line gives 0.
int Indent(const QString &line)
{
    int n = 0;
    while (n < line.size() && line[n] == u' ') ++n;
    return n;
}

// Reads the pattern as runs of one letter, ignoring case, and a run of two or more pads to two
// digits. afterHour carries whether the previous run was an hour, or a ':' or ' ' right after one,
// so at 9:05 "hh:mm" gives "09:05" while "dd.mm" gives day and month.
QString FormatDateTime(const QString &pattern, const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c) ++run;
        bool hour = false;
        switch (c.unicode()) {
        case u'd':
            out += run >= 2 ? two(d.day()) : QString::number(d.day());
            break;
        case u'y':
            // Three or more y give the full year padded to four digits; one or two give its last
            // two digits.
            if (run >= 3) out += QString::number(d.year()).rightJustified(4, u'0');
            else out += two(d.year() % 100);
            break;
        case u'm':
            if (afterHour) out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
            else out += run >= 2 ? two(d.month()) : QString::number(d.month());
            break;
        case u'h':
            out += run >= 2 ? two(t.hour()) : QString::number(t.hour());
            hour = true;
            break;
        case u'n':
            out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
            break;
        case u's':
            out += run >= 2 ? two(t.second()) : QString::number(t.second());
            break;
        default:
            out += pattern.mid(i, run);
            // A separator between hour and minutes keeps "mm" meaning minutes.
            if (afterHour && (c == u':' || c == u' ')) hour = true;
            break;
        }
        afterHour = hour;
        i += run;
    }
    return out;
}

} // namespace DocText
