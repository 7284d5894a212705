// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end tags of an HTML text: which tag is at a place, its partner, open elements.
#include "editing/TagPairs.h"

#include <QList>

#include <algorithm>

namespace TagPairs {

namespace {

// How far back the typing rules look: a start tag or a comment opener further away is
// treated as absent, so one key never reads a whole large page.
constexpr qsizetype kLookBack = 64 * 1024;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':' || c == u'_'
           || c == u'.';
}

bool isRawTextElement(QStringView name)
{
    for (const char *raw : {"script", "style", "textarea", "title"}) {
        if (name.compare(QLatin1String(raw), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Where the tag whose name ends at `from` ends: one past its ">" outside quoted values, or
// -1 when the text ends first (openQuote tells whether it ended inside a value).
qsizetype tagEnd(QStringView t, qsizetype from, bool *openQuote = nullptr)
{
    QChar quote;
    QChar lastSignificant;
    for (qsizetype j = from; j < t.size(); ++j) {
        const QChar c = t[j];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        // A quote opens a value only after "=", as a browser reads it.
        if ((c == u'"' || c == u'\'') && lastSignificant == u'=') {
            quote = c;
            continue;
        }
        if (c == u'>')
            return j + 1;
        if (!c.isSpace())
            lastSignificant = c;
    }
    if (openQuote)
        *openQuote = !quote.isNull();
    return -1;
}

// Walks the tags of a text from left to right.
class Scanner {
public:
    explicit Scanner(QStringView text, qsizetype from = 0) : m_t(text), m_i(from) {}

    std::optional<Tag> next()
    {
        const qsizetype size = m_t.size();
        while (m_i < size) {
            m_i = m_t.indexOf(u'<', m_i);
            if (m_i < 0) {
                m_i = size;
                break;
            }
            if (m_t.mid(m_i, 4) == QLatin1String("<!--")) {
                const qsizetype close = m_t.indexOf(QLatin1String("-->"), m_i + 4);
                m_i = close < 0 ? size : close + 3;
                continue;
            }
            if (m_i + 1 < size && (m_t[m_i + 1] == u'!' || m_t[m_i + 1] == u'?')) {
                const qsizetype close = m_t.indexOf(u'>', m_i + 2);
                m_i = close < 0 ? size : close + 1;
                continue;
            }
            const bool closing = m_i + 1 < size && m_t[m_i + 1] == u'/';
            const qsizetype nameStart = m_i + (closing ? 2 : 1);
            if (nameStart >= size || !isAsciiLetter(m_t[nameStart])) {
                ++m_i;
                continue;
            }
            qsizetype nameEnd = nameStart;
            while (nameEnd < size && isNameChar(m_t[nameEnd]))
                ++nameEnd;
            const qsizetype end = tagEnd(m_t, nameEnd);
            Tag tag;
            tag.start = m_i;
            tag.end = end < 0 ? size : end;
            tag.name = m_t.mid(nameStart, nameEnd - nameStart).toString();
            tag.closing = closing;
            tag.selfClosing =
                !closing && (IsVoid(tag.name) || (end > nameEnd + 1 && m_t[end - 2] == u'/'));
            m_i = tag.end;
            // The text of a raw-text element holds no tags: the next one is its end tag.
            if (!closing && !tag.selfClosing && isRawTextElement(tag.name)) {
                const qsizetype close =
                    m_t.indexOf(QString(QStringLiteral("</") + tag.name), m_i,
                                Qt::CaseInsensitive);
                m_i = close < 0 ? size : close;
            }
            return tag;
        }
        return std::nullopt;
    }

private:
    QStringView m_t;
    qsizetype m_i;
};

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The start tags open at pos, outermost first.
QList<Tag> openStack(QStringView text, qsizetype pos)
{
    QList<Tag> stack;
    Scanner s(text);
    while (const std::optional<Tag> tag = s.next()) {
        if (tag->end > pos)
            break;
        if (tag->selfClosing)
            continue;
        if (!tag->closing) {
            stack.append(*tag);
            continue;
        }
        for (qsizetype k = stack.size() - 1; k >= 0; --k) {
            if (sameName(stack[k].name, tag->name)) {
                stack.resize(k);
                break;
            }
        }
    }
    return stack;
}

// The end tag of the start tag open, counting nested elements of its name.
std::optional<Tag> endTagOf(QStringView text, const Tag &open)
{
    Scanner s(text, open.end);
    int depth = 0;
    while (const std::optional<Tag> tag = s.next()) {
        if (!sameName(tag->name, open.name) || tag->selfClosing)
            continue;
        if (!tag->closing)
            ++depth;
        else if (depth-- == 0)
            return tag;
    }
    return std::nullopt;
}

} // namespace

bool IsVoid(QStringView name)
{
    static const char *const voids[] = {"area", "base", "br", "col", "embed", "hr", "img",
                                        "input", "link", "meta", "param", "source", "track",
                                        "wbr", "basefont", "frame", "isindex", "keygen"};
    return std::any_of(std::begin(voids), std::end(voids), [name](const char *v) {
        return name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0;
    });
}

bool Html5Doctype(QStringView pageStart)
{
    const qsizetype at = pageStart.indexOf(QLatin1String("<!DOCTYPE"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const qsizetype end = pageStart.indexOf(u'>', at);
    const QStringView decl = pageStart.mid(at + 9, end < 0 ? -1 : end - at - 9).trimmed();
    return decl.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> StartTagToClose(QStringView before)
{
    const qsizetype from = std::max<qsizetype>(0, before.size() - kLookBack);
    const qsizetype lt = before.lastIndexOf(u'<');
    if (lt < from || lt + 1 >= before.size() || !isAsciiLetter(before[lt + 1]))
        return std::nullopt;
    qsizetype nameEnd = lt + 1;
    while (nameEnd < before.size() && isNameChar(before[nameEnd]))
        ++nameEnd;
    // Only a name followed by nothing or blanks and attributes: "<p>" was closed already,
    // "<p/" closes itself.
    if (nameEnd < before.size() && !before[nameEnd].isSpace() && before[nameEnd] != u'/')
        return std::nullopt;
    bool openQuote = false;
    if (tagEnd(before, nameEnd, &openQuote) >= 0 || openQuote)
        return std::nullopt;
    const QString name = before.mid(lt + 1, nameEnd - lt - 1).toString();
    if (IsVoid(name) || before.trimmed().endsWith(u'/'))
        return std::nullopt;
    return name;
}

bool InRawText(QStringView before)
{
    const QStringView window = before.mid(std::max<qsizetype>(0, before.size() - kLookBack));
    if (window.lastIndexOf(QLatin1String("<!--")) > window.lastIndexOf(QLatin1String("-->")))
        return true;
    for (const char *element : {"script", "style"}) {
        const QString open = QStringLiteral("<") + QLatin1String(element);
        const QString close = QStringLiteral("</") + QLatin1String(element);
        const qsizetype o = window.lastIndexOf(open, -1, Qt::CaseInsensitive);
        if (o >= 0 && o > window.lastIndexOf(close, -1, Qt::CaseInsensitive)) {
            // Inside the start tag itself the typing is still markup.
            if (window.indexOf(u'>', o) >= 0)
                return true;
        }
    }
    return false;
}

std::optional<QString> OpenElementAt(QStringView text, qsizetype pos)
{
    const QList<Tag> stack = openStack(text, pos);
    if (stack.isEmpty())
        return std::nullopt;
    return stack.last().name;
}

std::optional<Tag> TagAt(QStringView text, qsizetype pos)
{
    // The tag holding pos starts at the last "<" at or before it; the scanner confirms it is
    // a tag (and not a "<" of text).
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype lt = text.lastIndexOf(u'<', std::min(pos, text.size() - 1));
    if (lt < 0)
        return std::nullopt;
    Scanner probe(text, lt);
    const std::optional<Tag> tag = probe.next();
    if (!tag || tag->start != lt || pos > tag->end)
        return std::nullopt;
    return tag;
}

std::optional<Tag> MatchingTag(QStringView text, const Tag &tag)
{
    if (tag.selfClosing)
        return std::nullopt;
    if (!tag.closing)
        return endTagOf(text, tag);
    // The start tag an end tag closes: the nearest open one of its name.
    const QList<Tag> stack = openStack(text, tag.start);
    for (qsizetype k = stack.size() - 1; k >= 0; --k) {
        if (sameName(stack[k].name, tag.name))
            return stack[k];
    }
    return std::nullopt;
}

std::optional<Element> ElementAt(QStringView text, qsizetype pos)
{
    if (const std::optional<Tag> tag = TagAt(text, pos)) {
        if (tag->closing) {
            if (const std::optional<Tag> open = MatchingTag(text, *tag))
                return Element{*open, *tag};
        } else {
            return Element{*tag, MatchingTag(text, *tag)};
        }
    }
    QList<Tag> stack = openStack(text, pos);
    while (!stack.isEmpty()) {
        const Tag open = stack.takeLast();
        if (const std::optional<Tag> close = endTagOf(text, open))
            return Element{open, close};
    }
    return std::nullopt;
}

} // namespace TagPairs
