// SPDX-License-Identifier: GPL-3.0-or-later
// The link collector: one pass over the text with a small tag tokenizer.
#include "markup/ParseLinks.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"
#include "markup/FindChar.h"
#include "markup/mHTML.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace mHTML {

namespace {

struct Prefix {
    QLatin1StringView start;
    QLatin1StringView kind;
};

// Tested in this order on the start of the address.
constexpr Prefix kPrefixes[] = {
    {QLatin1StringView("http://"), QLatin1StringView("www")},
    {QLatin1StringView("https://"), QLatin1StringView("www")},
    {QLatin1StringView("telnet:"), QLatin1StringView("telnet")},
    {QLatin1StringView("gopher:"), QLatin1StringView("gopher")},
    {QLatin1StringView("mailto:"), QLatin1StringView("mailto")},
    {QLatin1StringView("file://"), QLatin1StringView("file")},
    {QLatin1StringView("ftp://"), QLatin1StringView("ftp")},
    {QLatin1StringView("news:"), QLatin1StringView("news")},
    {QLatin1StringView("javascript:"), QLatin1StringView("www")},
    {QLatin1StringView("data:"), QLatin1StringView("www")},
    {QLatin1StringView("tel:"), QLatin1StringView("www")},
};

inline bool isBlank(char16_t u)
{
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f';
}
inline bool isBlank(QChar c) { return isBlank(c.unicode()); }

inline char16_t code(QChar c) { return c.unicode(); }
inline char16_t code(char c) { return static_cast<unsigned char>(c); }

inline char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// The first c in [b, e), or e.
inline const QChar *findUnit(const QChar *b, const QChar *e, char16_t c)
{
    return FindChar::find(b, e, c);
}
inline const char *findUnit(const char *b, const char *e, char16_t c)
{
    const void *at = std::memchr(b, int(c), size_t(e - b));
    return at ? static_cast<const char *>(at) : e;
}

// name (as written in the page) equals the upper-cased attribute, ASCII letters in any case.
template <typename C>
bool sameName(const C *b, const C *e, const QString &upperName)
{
    if (e - b != upperName.size())
        return false;
    const QChar *u = upperName.constData();
    for (; b != e; ++b, ++u) {
        if (upper(code(*b)) != u->unicode())
            return false;
    }
    return true;
}

// CleanUpCaption, trim, StripHTML, trim; the address when nothing is left. A caption of plain
// text (the common case) takes one copy.
QString cleanCaption(QStringView raw, const QString &address)
{
    bool plain = true;
    for (QChar c : raw) {
        const char16_t u = c.unicode();
        if (u == u'<' || u == u'>' || u == u'\r' || u == u'\n') {
            plain = false;
            break;
        }
    }
    QString caption;
    if (plain) {
        qsizetype b = 0;
        qsizetype e = raw.size();
        while (b < e && raw[b] == u' ') ++b;
        while (e > b && raw[e - 1] == u' ') --e;
        caption = raw.mid(b, e - b).toString();
    } else {
        caption = AnsiText::trimBlanks(
            StripHTML(AnsiText::trimBlanks(CleanUpCaption(raw.toString()))));
    }
    return caption.isEmpty() ? address : caption;
}

// The answer to the search-engine question, asked at most once per call.
class LycosFilter {
public:
    explicit LycosFilter(const AskLycos &ask) : m_ask(ask) {}
    bool keep(const QString &address)
    {
        if (!m_ask || m_answer == Answer::No)
            return true;
        if (!address.contains(QLatin1StringView("lycos"), Qt::CaseInsensitive))
            return true;
        if (m_answer == Answer::NotAsked)
            m_answer = m_ask() ? Answer::Yes : Answer::No;
        return m_answer != Answer::Yes;
    }

private:
    enum class Answer { NotAsked, Yes, No };
    const AskLycos &m_ask;
    Answer m_answer = Answer::NotAsked;
};

// A text to tokenize: QChar units of a QString, or the bytes of a file with their codec.
template <typename C>
struct Units {
    const C *b;
    const C *e;
    bool utf8 = true;   // bytes only: UTF-8, else Windows-1252

    QString decode(const C *from, const C *to) const
    {
        if constexpr (std::is_same_v<C, QChar>) {
            return QString(from, to - from);
        } else {
            const QByteArrayView bytes(from, to - from);
            return utf8 ? QString::fromUtf8(bytes) : AnsiText::fromWindows1252(bytes);
        }
    }
    QString caption(const C *from, const C *to, const QString &address) const
    {
        if constexpr (std::is_same_v<C, QChar>)
            return cleanCaption(QStringView(from, to), address);
        else
            return cleanCaption(decode(from, to), address);
    }
};

// The links of one attribute, with the caption of the last one still open.
struct Collected {
    QString upperName;
    QList<FoundLink> links;
    qsizetype captionFrom = -1;   // the last link's caption starts here and is not closed
    bool inThisTag = false;       // the attribute was taken in the tag being read

    template <typename C>
    void close(const Units<C> &text, qsizetype at)
    {
        if (captionFrom < 0)
            return;
        FoundLink &last = links.last();
        last.caption = text.caption(text.b + captionFrom, text.b + at, last.address);
        captionFrom = -1;
    }
};

// Value after "=" (blanks skipped before): quoted in " or ', or bare up to a blank or ">".
// Returns the position after the value; nullptr when a quote is never closed.
template <typename C>
const C *readValue(const C *p, const C *e, const C **from, const C **to)
{
    if (p < e && (code(*p) == u'"' || code(*p) == u'\'')) {
        const C *close = findUnit(p + 1, e, code(*p));
        if (close == e)
            return nullptr;
        *from = p + 1;
        *to = close;
        return close + 1;
    }
    const C *b = p;
    while (p < e && !isBlank(code(*p)) && code(*p) != u'>')
        ++p;
    *from = b;
    *to = p;
    return p;
}

// Attributes inside tags, all wanted names at once.
template <typename C>
void collectAttributes(const Units<C> &text, QList<Collected> &wanted, LycosFilter &lycos)
{
    const C *const b = text.b;
    const C *const e = text.e;
    const C *p = b;
    while (true) {
        p = findUnit(p, e, u'<');
        if (p == e)
            break;
        const C *tagStart = p;
        if (p + 1 < e && code(p[1]) == u'/') {
            for (Collected &c : wanted)
                c.close(text, tagStart - b);
            p = findUnit(p + 2, e, u'>');
            continue;
        }
        // The tag's name, then attributes up to the ">" that is not inside a value.
        ++p;
        while (p < e && !isBlank(code(*p)) && code(*p) != u'>' && code(*p) != u'<')
            ++p;
        const C *tagEnd = nullptr;   // after the ">"; stays null for an unclosed tag
        bool unclosedQuote = false;
        while (p < e) {
            while (p < e && (isBlank(code(*p)) || code(*p) == u'/'))
                ++p;
            if (p == e || code(*p) == u'<')
                break;
            if (code(*p) == u'>') {
                tagEnd = p + 1;
                break;
            }
            const C *nameStart = p;
            while (p < e && !isBlank(code(*p)) && code(*p) != u'=' && code(*p) != u'>'
                   && code(*p) != u'/' && code(*p) != u'<')
                ++p;
            const C *nameEnd = p;
            const C *q = p;
            while (q < e && isBlank(code(*q)))
                ++q;
            if (q == e || code(*q) != u'=') {
                if (nameStart == nameEnd)
                    ++p;   // a lone character no rule above takes
                continue;
            }
            ++q;
            while (q < e && isBlank(code(*q)))
                ++q;
            const C *valueFrom = nullptr;
            const C *valueTo = nullptr;
            p = readValue(q, e, &valueFrom, &valueTo);
            if (!p) {
                unclosedQuote = true;
                break;
            }
            for (Collected &c : wanted) {
                if (c.inThisTag || !sameName(nameStart, nameEnd, c.upperName))
                    continue;
                const QString address = AnsiText::trimBlanks(text.decode(valueFrom, valueTo));
                if (!lycos.keep(address))
                    continue;
                c.close(text, tagStart - b);
                c.links.append({QString(), address, URLType(address), nameStart - b});
                c.inThisTag = true;
            }
        }
        const C *captionFrom = tagEnd ? tagEnd : (unclosedQuote ? e : p);
        for (Collected &c : wanted) {
            if (c.inThisTag)
                c.captionFrom = captionFrom - b;
            c.inThisTag = false;
        }
        if (unclosedQuote)
            break;
        if (!tagEnd)
            continue;   // p is at the "<" of the next tag or at the end
        p = tagEnd;
    }
    for (Collected &c : wanted)
        c.close(text, e - b);
}

// True when the bytes are UTF-8 (ASCII runs are skipped eight bytes at a time).
bool isUtf8(QByteArrayView bytes)
{
    const char *p = bytes.data();
    const char *const e = p + bytes.size();
    while (p < e) {
        if (e - p >= 8) {
            quint64 chunk;
            std::memcpy(&chunk, p, 8);
            if ((chunk & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) { more = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { more = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { more = 3; cp = c & 0x07; }
        else return false;
        if (e - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            const unsigned char t = static_cast<unsigned char>(p[i]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)))
            || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        p += more + 1;
    }
    return true;
}

// The first marker (upper-cased; ASCII letters match in any case) at or after p, or e. The
// marker starts with "<", so only the places of that character are compared.
template <typename C>
const C *findMarker(const C *p, const C *e, const QString &upperMarker)
{
    const qsizetype n = upperMarker.size();
    while (true) {
        p = findUnit(p, e, upperMarker.front().unicode());
        if (e - p < n)
            return e;
        if (sameName(p, p + n, upperMarker))
            return p;
        ++p;
    }
}

// The next "</" at or after p, or e.
template <typename C>
const C *findCloseTag(const C *p, const C *e)
{
    while (true) {
        p = findUnit(p, e, u'<');
        if (p == e || (p + 1 < e && code(p[1]) == u'/'))
            return p;
        ++p;
    }
}

// A marker such as "<A NAME": found as a substring (any case) wherever it stands.
template <typename C>
void collectMarker(const Units<C> &text, const QString &marker, QList<FoundLink> &links,
                   LycosFilter &lycos)
{
    const QString upperMarker = marker.toUpper();
    const C *const b = text.b;
    const C *const e = text.e;
    const C *at = findMarker(b, e, upperMarker);
    const C *nextClose = nullptr;   // the next "</" at or after the caption start, once looked up
    while (at != e) {
        const C *p = at + upperMarker.size();
        const C *q = p;
        while (q < e && isBlank(code(*q)))
            ++q;
        const C *from = nullptr;
        const C *to = nullptr;
        if (q < e && code(*q) == u'=') {
            ++q;
            while (q < e && isBlank(code(*q)))
                ++q;
            p = readValue(q, e, &from, &to);
        } else {
            // The next double-quoted text, wherever it is.
            const C *open = findUnit(p, e, u'"');
            const C *close = open == e ? e : findUnit(open + 1, e, u'"');
            p = close == e ? nullptr : close + 1;
            from = open + 1;
            to = close;
        }
        if (!p)
            break;
        const C *gt = findUnit(p, e, u'>');
        const C *captionFrom = gt == e ? e : gt + 1;
        const C *next = findMarker(captionFrom, e, upperMarker);
        if (nextClose != e && (!nextClose || nextClose < captionFrom))
            nextClose = findCloseTag(captionFrom, e);
        const C *captionTo = std::min(nextClose, next);
        const QString address = AnsiText::trimBlanks(text.decode(from, to));
        if (lycos.keep(address))
            links.append({text.caption(captionFrom, captionTo, address), address,
                          URLType(address), at - b});
        at = next;
    }
}

} // namespace

QString URLType(const QString &address)
{
    for (const Prefix &prefix : kPrefixes) {
        if (address.startsWith(prefix.start, Qt::CaseInsensitive))
            return prefix.kind;
    }
    return QStringLiteral("file");
}

bool IsRemoteType(const QString &kind)
{
    static const QStringList remote = {"www", "telnet", "gopher", "mailto", "ftp", "news"};
    return remote.contains(kind);
}

void ParseLinks(QList<FoundLink> &links, const QString &file, const QString &text,
                const QString &attribute, const AskLycos &ask)
{
    LycosFilter lycos(ask);
    QList<Collected> wanted;
    if (attribute.isEmpty()) {
        wanted.append({QStringLiteral("HREF"), {}});
        wanted.append({QStringLiteral("SRC"), {}});
    } else {
        wanted.append({attribute.toUpper(), {}});
    }
    const bool marker = attribute.startsWith(u'<');

    if (!file.isEmpty()) {
        // Any file may be named (a bookmark file the user picked): regular files only, within
        // the size bound, so a pipe or a device neither hangs nor floods memory. The bytes are
        // tokenized as they are: the structure of a page is ASCII in UTF-8 and Windows-1252
        // alike, so only the values and captions are decoded.
        QByteArray readBytes;
        SafeFile::Error error;
        if (!SafeFile::read(file, &readBytes, &error))
            return;
        QByteArrayView bytes = readBytes;
        if (bytes.isEmpty())
            return;
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        const Units<char> units{bytes.data(), bytes.data() + bytes.size(), isUtf8(bytes)};
        if (marker) {
            collectMarker(units, attribute, links, lycos);
            return;
        }
        collectAttributes(units, wanted, lycos);
    } else {
        if (text.isEmpty())
            return;
        const Units<QChar> units{text.constData(), text.constData() + text.size()};
        if (marker) {
            collectMarker(units, attribute, links, lycos);
            return;
        }
        collectAttributes(units, wanted, lycos);
    }
    for (const Collected &c : wanted)
        links.append(c.links);
}

void ParseLinksUtf8(QList<FoundLink> &links, QByteArrayView utf8, const QString &attribute,
                    const AskLycos &ask)
{
    if (utf8.isEmpty())
        return;
    LycosFilter lycos(ask);
    const Units<char> units{utf8.data(), utf8.data() + utf8.size(), true};
    if (attribute.startsWith(u'<')) {
        collectMarker(units, attribute, links, lycos);
        return;
    }
    QList<Collected> wanted;
    if (attribute.isEmpty()) {
        wanted.append({QStringLiteral("HREF"), {}});
        wanted.append({QStringLiteral("SRC"), {}});
    } else {
        wanted.append({attribute.toUpper(), {}});
    }
    collectAttributes(units, wanted, lycos);
    for (const Collected &c : wanted)
        links.append(c.links);
}

} // namespace mHTML
