// SPDX-License-Identifier: GPL-3.0-or-later
// Which encoding a file's bytes are in, found the way web browsers find it.
#include "encodings/EncodingSniffer.h"

#include "encodings/EncodingLabels.h"

#include <cctype>
#include <optional>
#include <utility>

namespace EncodingSniffer {

namespace {

// These are the five HTML space characters; vertical tab does not count.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Only ASCII letters are lowered, so bytes above 127 stay as they are whatever the locale is.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// word must already be lower case. A word that would run past the end of text never matches.
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at + word.size() > text.size()) return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i]) return false;
    return true;
}

struct Attribute {
    QByteArray name;        // lower case
    QByteArray value;       // lower case
    // valueAt is the value's offset in the scanned bytes, so a caller can find the label there and
    // replace it.
    qsizetype valueAt = 0;  // where the value starts in the text
};

// One attribute of a tag, read from at; false at the tag's end ('>' or the end of bytes).
bool nextAttribute(QByteArrayView t, qsizetype &at, Attribute *a)
{
    while (at < t.size() && (isSpace(t[at]) || t[at] == '/')) ++at;
    // A '>' or the end of the bytes ends the tag. Slashes count as blanks, so "<meta/charset=x>"
    // still yields charset.
    if (at >= t.size() || t[at] == '>') return false;
    a->name.clear();
    a->value.clear();
    while (at < t.size() && !isSpace(t[at]) && t[at] != '/' && t[at] != '>' && t[at] != '=')
        a->name.append(lower(t[at++]));
    while (at < t.size() && isSpace(t[at])) ++at;
    // An attribute without '=' comes back with an empty value.
    if (at >= t.size() || t[at] != '=') return true;
    ++at;
    while (at < t.size() && isSpace(t[at])) ++at;
    if (at < t.size() && (t[at] == '"' || t[at] == '\'')) {
        const char quote = t[at++];
        // A quoted value runs to the matching quote or to the end; the closing quote is passed
        // over. For `charset="UTF-8">`, the value is "utf-8" and valueAt points at the U.
        a->valueAt = at;
        while (at < t.size() && t[at] != quote) a->value.append(lower(t[at++]));
        if (at < t.size()) ++at;
    } else {
        a->valueAt = at;
        while (at < t.size() && !isSpace(t[at]) && t[at] != '>') a->value.append(lower(t[at++]));
    }
    return true;
}

// Where the label after "charset=" in a Content-Type value is: its start and length, or
// a negative start when there is none.
std::pair<qsizetype, qsizetype> charsetLabelIn(QByteArrayView value)
{
    // The lowered copy has the same length as value, so positions found here also index the
    // original.
    const QByteArray low = value.toByteArray().toLower();
    // A "charset" not followed by '=' is passed over and the search goes on. With "text/html;
    // charset=UTF-8", start is 19 and length is 5.
    for (qsizetype at = 0; (at = low.indexOf("charset", at)) >= 0; at += 7) {
        qsizetype i = at + 7;
        while (i < low.size() && isSpace(low[i])) ++i;
        if (i >= low.size() || low[i] != '=') continue;
        ++i;
        while (i < low.size() && isSpace(low[i])) ++i;
        qsizetype start = i;
        qsizetype end;
        if (i < low.size() && (low[i] == '"' || low[i] == '\'')) {
            start = i + 1;
            end = low.indexOf(low[i], start);
            // An opening quote with no closing quote gives no label at all.
            if (end < 0) return {-1, 0};
        } else {
            end = start;
            while (end < low.size() && !isSpace(low[end]) && low[end] != ';') ++end;
        }
        return {start, end - start};
    }
    return {-1, 0};
}

// A declared label made a name; UTF-16 from an ASCII declaration means UTF-8.
QByteArray declared(QByteArrayView label)
{
    // A label read from ASCII bytes cannot have been written in UTF-16, so both UTF-16 names
    // become "utf-8".
    QByteArray name = EncodingLabels::nameOf(label);
    if (name == "utf-16le" || name == "utf-16be") name = "utf-8";
    return name;
}

} // namespace

QByteArray contentTypeCharset(QByteArrayView value)
{
    const auto [start, length] = charsetLabelIn(value);
    // The label is sliced from the original value at the position found in the lowered copy, and
    // nameOf ignores case.
    return start < 0 ? QByteArray() : EncodingLabels::nameOf(value.sliced(start, length));
}

Declaration xmlDeclaration(QByteArrayView head)
{
    // Only a declaration at the very first byte counts, and "<?xml" must be in lower case.
    if (!head.startsWith("<?xml")) return {};
    const qsizetype end = head.indexOf("?>");
    if (end < 0) return {};
    const QByteArrayView decl = head.first(end);
    qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    at += 8;
    while (at < decl.size() && isSpace(decl[at])) ++at;
    if (at >= decl.size() || decl[at] != '=') return {};
    ++at;
    while (at < decl.size() && isSpace(decl[at])) ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return {};
    const qsizetype close = decl.indexOf(decl[at], at + 1);
    if (close < 0) return {};
    const QByteArrayView label = decl.sliced(at + 1, close - at - 1);
    // The label's offset and length are returned along with the name, so the declaration can be
    // found in head.
    return {EncodingLabels::nameOf(label), at + 1, label.size()};
}

Declaration metaDeclaration(QByteArrayView head)
{
    qsizetype at = 0;
    Attribute a;
    while ((at = head.indexOf('<', at)) >= 0) {
        // Everything up to "-->" is skipped. An unclosed comment ends the search with no
        // declaration.
        if (head.sliced(at).startsWith("<!--")) {
            // A comment may hold a tag that does not count.
            const qsizetype end = head.indexOf("-->", at + 4);
            if (end < 0) return {};
            at = end + 3;
            continue;
        }
        if (startsWithNoCase(head, at, "<meta")
            && (at + 5 >= head.size() || isSpace(head[at + 5]) || head[at + 5] == '/')) {
            at += 5;
            std::optional<Attribute> charset;
            std::optional<Attribute> content;
            bool contentType = false;
            while (nextAttribute(head, at, &a)) {
                // The first charset and the first content attribute win, while the last http-equiv
                // decides contentType.
                if (a.name == "charset" && !charset) charset = a;
                else if (a.name == "content" && !content) content = a;
                else if (a.name == "http-equiv") contentType = a.value == "content-type";
            }
            Declaration found;
            // A charset attribute beats http-equiv content. The label's position is the content
            // value's start plus its offset inside the value.
            if (charset) {
                found = {declared(charset->value), charset->valueAt, charset->value.size()};
            } else if (contentType && content) {
                const auto [start, length] = charsetLabelIn(content->value);
                if (start >= 0)
                    found = {declared(QByteArrayView(content->value).sliced(start, length)),
                             content->valueAt + start, length};
            }
            // A meta tag without a usable label does not stop the search; later meta tags are
            // still read.
            if (!found.name.isEmpty()) return found;
            continue;
        }
        // Any other tag is passed over whole, so "<meta" inside its attributes doesn't count.
        ++at;
        // A '<' that is followed by neither a letter nor '/' is passed over one byte at a time.
        if (at < head.size() && (std::isalpha(uchar(head[at])) || head[at] == '/')) {
            while (at < head.size() && !isSpace(head[at]) && head[at] != '>') ++at;
            while (nextAttribute(head, at, &a)) {
            }
        }
    }
    return {};
}

QByteArray metaCharset(QByteArrayView head) { return metaDeclaration(head).name; }

QByteArray xmlEncoding(QByteArrayView head) { return xmlDeclaration(head).name; }

Declaration declarationOf(QByteArrayView head)
{
    const Declaration xml = xmlDeclaration(head);
    // An XML declaration at the start of head is preferred over any meta tag.
    return xml.name.isEmpty() ? metaDeclaration(head) : xml;
}

Result sniff(QByteArrayView bytes, QByteArrayView contentType, QByteArrayView fallback)
{
    // The byte order marks come first and are the only results whose flag is true.
    if (bytes.startsWith("\xEF\xBB\xBF")) return {{"utf-8", true}, Source::Bom};
    if (bytes.startsWith("\xFF\xFE")) return {{"utf-16le", true}, Source::Bom};
    if (bytes.startsWith("\xFE\xFF")) return {{"utf-16be", true}, Source::Bom};
    const QByteArray transport = contentTypeCharset(contentType);
    // A usable charset from the transport's Content-Type beats anything written inside the file.
    if (!transport.isEmpty()) return {{transport, false}, Source::Transport};
    // Declarations are looked for only in the first HeadSize bytes; the UTF-8 check below reads
    // all the bytes.
    const QByteArrayView head = bytes.first(qMin(bytes.size(), HeadSize));
    QByteArray name = xmlEncoding(head);
    // The XML path maps UTF-16 to UTF-8 here, as declared() does for meta tags.
    if (name == "utf-16le" || name == "utf-16be") name = "utf-8";
    if (!name.isEmpty()) return {{name, false}, Source::XmlDeclaration};
    name = metaCharset(head);
    if (!name.isEmpty()) return {{name, false}, Source::Meta};
    // Pure ASCII bytes are valid UTF-8, so an ASCII file with no declaration is reported as
    // "utf-8".
    if (bytes.isValidUtf8()) return {{"utf-8", false}, Source::Utf8};
    QByteArray chosen = EncodingLabels::nameOf(fallback);
    // A fallback that is empty or that nameOf() cannot read leads to "windows-1252".
    if (chosen.isEmpty()) chosen = "windows-1252";
    return {{chosen, false}, Source::Fallback};
}

} // namespace EncodingSniffer
