// SPDX-License-Identifier: GPL-3.0-or-later
// The line endings of a text: which kind it uses, and converting all of them to one kind.
#include "encodings/LineEnds.h"

#include <cstring>

namespace LineEnds {

// For example "a\r\nb\rc\n" gives one CRLF, one lone CR and one lone LF.
Counts count(QByteArrayView text)
{
    Counts c;
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        // memchr for each kind of break keeps a long text's scan at memory speed.
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', end - p));
        // The CR search stops at the next LF so that the earliest break is taken first. A CR just
        // before that LF makes a CRLF.
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', (lf ? lf : end) - p));
        if (cr) {
            // A CR as the very last byte counts as a lone CR.
            if (cr + 1 < end && cr[1] == '\n') {
                ++c.crlf;
                p = cr + 2;
            } else {
                ++c.cr;
                p = cr + 1;
            }
        } else if (lf) {
            ++c.lf;
            p = lf + 1;
        } else {
            break;
        }
    }
    return c;
}

Kind kindOf(const Counts &c)
{
    // This counts how many different kinds occur, not how many breaks.
    const int kinds = (c.lf > 0) + (c.crlf > 0) + (c.cr > 0);
    if (kinds == 0) return Kind::None;
    if (kinds > 1) return Kind::Mixed;
    return c.lf ? Kind::LF : c.crlf ? Kind::CRLF : Kind::CR;
}

Kind mostUsed(const Counts &c)
{
    // Ties go to LF, then CRLF. For example lf 3 and crlf 3 give LF, and crlf 2 with cr 2 gives
    // CRLF.
    if (c.crlf > c.lf && c.crlf >= c.cr) return Kind::CRLF;
    if (c.cr > c.lf && c.cr > c.crlf) return Kind::CR;
    return Kind::LF;
}

QString displayName(Kind kind)
{
    switch (kind) {
    case Kind::LF: return QStringLiteral("LF");
    case Kind::CRLF: return QStringLiteral("CR LF");
    case Kind::CR: return QStringLiteral("CR");
    case Kind::Mixed: return QStringLiteral("Mixed");
    case Kind::None: break;
    }
    return {};
}

QByteArrayView breakOf(Kind kind)
{
    // None and Mixed give LF.
    if (kind == Kind::CRLF) return "\r\n";
    if (kind == Kind::CR) return "\r";
    return "\n";
}

QByteArray convert(QByteArrayView text, Kind kind)
{
    const QByteArrayView eol = breakOf(kind);
    QByteArray out;
    // The extra 1/32 leaves room for LF or CR growing into CRLF.
    out.reserve(text.size() + text.size() / 32);
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        out.append(text.sliced(run, i - run));
        out.append(eol);
        // A CRLF is consumed as one break, so converting to CRLF never doubles it. For example
        // "a\r\nb" to LF gives "a\nb".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        run = i + 1;
    }
    // This appends whatever follows the last break.
    out.append(text.sliced(run));
    return out;
}

} // namespace LineEnds
