// SPDX-License-Identifier: GPL-3.0-or-later
// The link collector: one pass over the text with a small tag tokenizer.
#include "markup/ParseLinks.h"

#include "markup/AnsiText.h"
#include "markup/FindChar.h"
#include "markup/mHTML.h"

#include <QFile>
#include <QStringMatcher>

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

inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f';
}

inline char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// name (as written in the page) equals the upper-cased attribute, ASCII letters in any case.
bool sameName(const QChar *b, const QChar *e, const QString &upperName)
{
    if (e - b != upperName.size())
        return false;
    const QChar *u = upperName.constData();
    for (; b != e; ++b, ++u) {
        if (upper(b->unicode()) != u->unicode())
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

// The links of one attribute, with the caption of the last one still open.
struct Collected {
    QString upperName;
    QList<FoundLink> links;
    qsizetype captionFrom = -1;   // the last link's caption starts here and is not closed
    bool inThisTag = false;       // the attribute was taken in the tag being read

    void close(const QString &text, qsizetype at)
    {
        if (captionFrom < 0)
            return;
        FoundLink &last = links.last();
        last.caption = cleanCaption(QStringView(text).mid(captionFrom, at - captionFrom),
                                    last.address);
        captionFrom = -1;
    }
};

// Value after "=" (blanks skipped before): quoted in " or ', or bare up to a blank or ">".
// Returns the position after the value; nullptr when a quote is never closed.
const QChar *readValue(const QChar *p, const QChar *e, QStringView *value)
{
    if (p < e && (*p == u'"' || *p == u'\'')) {
        const QChar *close = FindChar::find(p + 1, e, p->unicode());
        if (close == e)
            return nullptr;
        *value = QStringView(p + 1, close);
        return close + 1;
    }
    const QChar *b = p;
    while (p < e && !isBlank(*p) && *p != u'>')
        ++p;
    *value = QStringView(b, p);
    return p;
}

QString trimmedAddress(QStringView value)
{
    return AnsiText::trimBlanks(value.toString());
}

// Attributes inside tags, all wanted names at once.
void collectAttributes(const QString &text, QList<Collected> &wanted, LycosFilter &lycos)
{
    const QChar *const b = text.constData();
    const QChar *const e = b + text.size();
    const QChar *p = b;
    while (true) {
        p = FindChar::find(p, e, u'<');
        if (p == e)
            break;
        const QChar *tagStart = p;
        if (p + 1 < e && p[1] == u'/') {
            for (Collected &c : wanted)
                c.close(text, tagStart - b);
            p = FindChar::find(p + 2, e, u'>');
            continue;
        }
        // The tag's name, then attributes up to the ">" that is not inside a value.
        ++p;
        while (p < e && !isBlank(*p) && *p != u'>' && *p != u'<')
            ++p;
        const QChar *tagEnd = nullptr;   // after the ">"; stays null for an unclosed tag
        bool unclosedQuote = false;
        while (p < e) {
            while (p < e && (isBlank(*p) || *p == u'/'))
                ++p;
            if (p == e || *p == u'<')
                break;
            if (*p == u'>') {
                tagEnd = p + 1;
                break;
            }
            const QChar *nameStart = p;
            while (p < e && !isBlank(*p) && *p != u'=' && *p != u'>' && *p != u'/'
                   && *p != u'<')
                ++p;
            const QChar *nameEnd = p;
            const QChar *q = p;
            while (q < e && isBlank(*q))
                ++q;
            if (q == e || *q != u'=') {
                if (nameStart == nameEnd)
                    ++p;   // a lone character no rule above takes
                continue;
            }
            ++q;
            while (q < e && isBlank(*q))
                ++q;
            QStringView value;
            p = readValue(q, e, &value);
            if (!p) {
                unclosedQuote = true;
                break;
            }
            for (Collected &c : wanted) {
                if (c.inThisTag || !sameName(nameStart, nameEnd, c.upperName))
                    continue;
                const QString address = trimmedAddress(value);
                if (!lycos.keep(address))
                    continue;
                c.close(text, tagStart - b);
                c.links.append({QString(), address, URLType(address), nameStart - b});
                c.inThisTag = true;
            }
        }
        const QChar *captionFrom = tagEnd ? tagEnd : (unclosedQuote ? e : p);
        for (Collected &c : wanted) {
            if (c.inThisTag)
                c.captionFrom = captionFrom - b;
            c.inThisTag = false;
        }
        if (unclosedQuote || !tagEnd) {
            if (unclosedQuote)
                break;
            continue;   // p is at the "<" of the next tag or at the end
        }
        p = tagEnd;
    }
    for (Collected &c : wanted)
        c.close(text, text.size());
}

// A marker such as "<A NAME": found as a substring (any case) wherever it stands.
void collectMarker(const QString &text, const QString &marker, QList<FoundLink> &links,
                   LycosFilter &lycos)
{
    const QStringMatcher matcher(marker, Qt::CaseInsensitive);
    const QChar *const b = text.constData();
    const QChar *const e = b + text.size();
    qsizetype at = matcher.indexIn(text, 0);
    qsizetype nextClose = -2;   // the next "</" at or after the caption start, once looked up
    while (at >= 0) {
        const QChar *p = b + at + marker.size();
        const QChar *q = p;
        while (q < e && isBlank(*q))
            ++q;
        QStringView value;
        if (q < e && *q == u'=') {
            ++q;
            while (q < e && isBlank(*q))
                ++q;
            p = readValue(q, e, &value);
        } else {
            // The next double-quoted text, wherever it is.
            const QChar *open = FindChar::find(p, e, u'"');
            const QChar *close = open == e ? e : FindChar::find(open + 1, e, u'"');
            p = close == e ? nullptr : close + 1;
            if (p)
                value = QStringView(open + 1, close);
        }
        if (!p)
            break;
        const QChar *gt = FindChar::find(p, e, u'>');
        const qsizetype captionFrom = gt == e ? text.size() : gt + 1 - b;
        const qsizetype next = matcher.indexIn(text, captionFrom);
        if (nextClose != -1 && nextClose < captionFrom) {
            nextClose = text.indexOf(QLatin1StringView("</"), captionFrom);
        }
        qsizetype captionTo = nextClose < 0 ? text.size() : nextClose;
        if (next >= 0 && next < captionTo)
            captionTo = next;
        const QString address = trimmedAddress(value);
        if (lycos.keep(address)) {
            const QStringView raw = QStringView(text).mid(captionFrom, captionTo - captionFrom);
            links.append({cleanCaption(raw, address), address, URLType(address), at});
        }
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
    QString fileText;
    if (!file.isEmpty()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return;
        fileText = AnsiText::decode(f.readAll());
    }
    const QString &source = file.isEmpty() ? text : fileText;
    if (source.isEmpty())
        return;
    LycosFilter lycos(ask);
    if (attribute.startsWith(u'<')) {
        collectMarker(source, attribute, links, lycos);
        return;
    }
    QList<Collected> wanted;
    if (attribute.isEmpty()) {
        wanted.append({QStringLiteral("HREF"), {}});
        wanted.append({QStringLiteral("SRC"), {}});
    } else {
        wanted.append({attribute.toUpper(), {}});
    }
    collectAttributes(source, wanted, lycos);
    for (const Collected &c : wanted)
        links.append(c.links);
}

} // namespace mHTML
