// SPDX-License-Identifier: GPL-3.0-or-later
// A stretch of readable text as words are found in it, mapped back to the page's bytes.
#include "spell/TextRun.h"

#include <QChar>

#include <cctype>

#include <algorithm>

namespace spell {

namespace {

// The code point at text[i] and its length in bytes; a broken sequence reads as one U+FFFD.
char32_t codePointAt(QByteArrayView text, qsizetype i, int *length)
{
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        *length = 1;
        return b;
    }
    int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (n == 0 || i + n > text.size()) {
        *length = 1;
        return 0xFFFD;
    }
    char32_t cp = b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            *length = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    *length = n;
    return cp;
}

bool isLetter(char32_t c)
{
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return QChar::isLetter(c) || QChar::isMark(c);
}

bool isDigit(char32_t c) { return c < 0x80 ? c >= '0' && c <= '9' : QChar::isNumber(c); }

bool isSpace(char32_t c)
{
    if (c < 0x80) return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    return QChar::isSpace(c);
}

// Characters inside a word that a reader does not see: soft hyphen, zero-width space and
// joiners, word joiner.
bool isInvisible(char32_t c)
{
    return c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060;
}

bool isApostrophe(char32_t c) { return c == '\'' || c == 0x2019; }
bool isHyphen(char32_t c) { return c == '-' || c == 0x2010; }

// A token (text between spaces) that names something rather than saying it: an address,
// an e-mail address, a host, a file or a path.
bool isName(QByteArrayView token)
{
    if (token.contains("://") || token.startsWith("www.") || token.startsWith("mailto:"))
        return true;
    const qsizetype at = token.indexOf('@');
    if (at > 0 && at + 1 < token.size()) return true;
    if (token.contains('/') || token.contains('\\') || token.contains('_')) return true;
    // A dot between two letters: "example.com", "index.html".
    for (qsizetype i = 1; i + 1 < token.size(); ++i)
        if (token[i] == '.' && QChar::isLetter(static_cast<unsigned char>(token[i - 1]))
            && QChar::isLetter(static_cast<unsigned char>(token[i + 1])))
            return true;
    return false;
}

} // namespace

void TextRun::clear()
{
    m_text.clear();
    m_pieces.clear();
}

void TextRun::addPiece(int length, int source, int sourceLength, bool literal)
{
    if (length <= 0) return;
    const int text = int(m_text.size()) - length;
    if (literal && !m_pieces.empty()) {
        Piece &last = m_pieces.back();
        if (last.literal && last.text + last.length == text
            && last.source + last.sourceLength == source) {
            last.length += length;
            last.sourceLength += length;
            return;
        }
    }
    m_pieces.push_back({text, length, source, sourceLength, literal});
}

void TextRun::appendLiteral(QByteArrayView bytes, int source)
{
    m_text.append(bytes.data(), bytes.size());
    addPiece(int(bytes.size()), source, int(bytes.size()), true);
}

void TextRun::appendBreak()
{
    if (m_text.isEmpty() || m_text.endsWith('\n')) return;
    const int at = m_pieces.empty() ? 0 : m_pieces.back().source + m_pieces.back().sourceLength;
    m_text.append('\n');
    addPiece(1, at, 0, false);
}

namespace {

// The length of a character reference's syntax at raw[i] ('&'), 0 when there is none.
qsizetype referenceLength(QByteArrayView raw, qsizetype i)
{
    qsizetype j = i + 1;
    const auto alnum = [](char c) {
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    };
    if (j < raw.size() && raw[j] == '#') {
        ++j;
        const bool hex = j < raw.size() && (raw[j] == 'x' || raw[j] == 'X');
        if (hex) ++j;
        const qsizetype digits = j;
        while (j < raw.size() && (hex ? std::isxdigit(static_cast<unsigned char>(raw[j]))
                                      : std::isdigit(static_cast<unsigned char>(raw[j]))))
            ++j;
        if (j == digits) return 0;
    } else {
        const qsizetype name = j;
        while (j < raw.size() && alnum(raw[j])) ++j;
        if (j == name) return 0;
    }
    if (j < raw.size() && raw[j] == ';') ++j;
    return j - i;
}

// The bytes of the first n code points of text.
qsizetype codePointBytes(QByteArrayView text, int n)
{
    qsizetype i = 0;
    for (int k = 0; k < n && i < text.size(); ++k) {
        int length = 1;
        codePointAt(text, i, &length);
        i += length;
    }
    return i;
}

} // namespace

void TextRun::appendDecoded(QByteArrayView decoded, QByteArrayView raw, int source)
{
    qsizetype i = 0, j = 0;
    const auto put = [&](qsizetype textLength, qsizetype rawLength, bool literal) {
        m_text.append(decoded.data() + j, textLength);
        addPiece(int(textLength), source + int(i), int(rawLength), literal);
        i += rawLength;
        j += textLength;
    };
    while (j < decoded.size()) {
        if (i >= raw.size()) {
            put(decoded.size() - j, 0, false);
            break;
        }
        const char c = raw[i];
        if (c == '&') {
            if (const qsizetype ref = referenceLength(raw, i)) {
                // How many code points the reference became: the raw bytes after it must
                // follow them in the decoded text (up to the next reference or line break).
                qsizetype next = i + ref;
                qsizetype stop = next;
                while (stop < raw.size() && raw[stop] != '&' && raw[stop] != '\r'
                       && stop - next < 32)
                    ++stop;
                const QByteArrayView after = raw.sliced(next, stop - next);
                bool matched = false;
                for (int n = 1; n <= 2 && !matched; ++n) {
                    const qsizetype bytes = codePointBytes(decoded.sliced(j), n);
                    const QByteArrayView rest = decoded.sliced(j + bytes);
                    const bool ok = stop == raw.size() ? rest == after : rest.startsWith(after);
                    if (ok) {
                        put(bytes, ref, false);
                        matched = true;
                    }
                }
                if (matched) continue;
            }
        }
        if (c == '\r' && decoded[j] == '\n') {
            put(1, i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1, false);
            continue;
        }
        // Bytes that read as themselves; '&' and CR begin a new step.
        qsizetype n = 0;
        while (j + n < decoded.size() && i + n < raw.size() && decoded[j + n] == raw[i + n]
               && (n == 0 || (raw[i + n] != '&' && raw[i + n] != '\r')))
            ++n;
        // Keep code points whole: a mismatch inside one gives it back.
        while (n > 0 && j + n < decoded.size()
               && (static_cast<unsigned char>(decoded[j + n]) & 0xC0) == 0x80)
            --n;
        if (n > 0) {
            put(n, n, true);
            continue;
        }
        // The parser changed a character (a NUL became U+FFFD): one for one.
        int dl = 1, rl = 1;
        codePointAt(decoded, j, &dl);
        codePointAt(raw, i, &rl);
        put(dl, rl, false);
    }
}

const TextRun::Piece &TextRun::pieceAt(int textPos) const
{
    auto it = std::upper_bound(m_pieces.begin(), m_pieces.end(), textPos,
                               [](int pos, const Piece &p) { return pos < p.text; });
    return *std::prev(it);
}

int TextRun::sourceStart(int start) const
{
    const Piece &p = pieceAt(start);
    return p.literal ? p.source + (start - p.text) : p.source;
}

int TextRun::sourceEnd(int end) const
{
    const Piece &p = pieceAt(end - 1);
    return p.literal ? p.source + (end - p.text) : p.source + p.sourceLength;
}

void forEachWord(QByteArrayView text, const std::function<void(const RunWord &)> &found)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        int length = 1;
        char32_t c = codePointAt(text, i, &length);
        if (isSpace(c)) {
            i += length;
            continue;
        }
        // One token: up to the next space.
        const qsizetype tokenStart = i;
        qsizetype tokenEnd = i;
        while (tokenEnd < size) {
            c = codePointAt(text, tokenEnd, &length);
            if (isSpace(c)) break;
            tokenEnd += length;
        }
        const QByteArrayView token = text.sliced(tokenStart, tokenEnd - tokenStart);
        i = tokenEnd;
        if (isName(token)) continue;
        // The words of the token: letters, joined by an apostrophe or a hyphen that has a
        // letter on both sides; a digit anywhere makes the word a code, not a word.
        qsizetype k = tokenStart;
        while (k < tokenEnd) {
            c = codePointAt(text, k, &length);
            if (!isLetter(c) && !isDigit(c)) {
                k += length;
                continue;
            }
            RunWord word;
            word.start = int(k);
            bool digits = false;
            qsizetype end = k;
            while (end < tokenEnd) {
                c = codePointAt(text, end, &length);
                if (isLetter(c) || isDigit(c)) {
                    digits = digits || isDigit(c);
                    word.word.append(text.data() + end, length);
                    end += length;
                    continue;
                }
                if (isInvisible(c)) {
                    end += length;
                    continue;
                }
                if ((isApostrophe(c) || isHyphen(c)) && end + length < tokenEnd) {
                    int nextLength = 1;
                    const char32_t next = codePointAt(text, end + length, &nextLength);
                    if (isLetter(next)) {
                        word.word.append(text.data() + end, length);
                        end += length;
                        continue;
                    }
                }
                break;
            }
            // Trailing invisibles belong to no word.
            qsizetype wordEnd = end;
            while (wordEnd > k) {
                qsizetype back = wordEnd - 1;
                while (back > k && (static_cast<unsigned char>(text[back]) & 0xC0) == 0x80)
                    --back;
                int l = 1;
                if (!isInvisible(codePointAt(text, back, &l))) break;
                wordEnd = back;
            }
            word.end = int(wordEnd);
            k = end;
            if (!digits) found(word);
        }
    }
}

std::vector<RunWord> hyphenParts(QByteArrayView text, const RunWord &word)
{
    std::vector<RunWord> parts;
    RunWord part;
    part.start = word.start;
    qsizetype i = word.start;
    while (i <= word.end) {
        int length = 1;
        const char32_t c = i < word.end ? codePointAt(text, i, &length) : U'-';
        if (isHyphen(c)) {
            part.end = int(i);
            if (!part.word.isEmpty()) parts.push_back(part);
            part = RunWord{};
            part.start = int(i + length);
        } else if (!isInvisible(c)) {
            part.word.append(text.data() + i, length);
        }
        i += length;
    }
    return parts;
}

} // namespace spell
