// SPDX-License-Identifier: GPL-3.0-or-later
// Parse errors and the doctype: the parser's errors turned into findings a person reads, and
// elements left open where their end tag may not be left out.
#include "check/CheckContext.h"

#include <gumbo.h>

#include <QHash>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <vector>

namespace pagecheck {

namespace {

using Kind = html5::ParseError::Kind;
using Token = html5::ParseError::Token;

const QString kParse = QStringLiteral("parse-error");
const QString kCharRef = QStringLiteral("char-ref");
const QString kDoctype = QStringLiteral("doctype");

// Elements whose end tag may be left out, and the void elements, which have none.
bool endTagOptional(const QByteArray &tag)
{
    static const QSet<QByteArray> optional{
        "html", "head", "body", "p", "li", "dt", "dd", "option", "optgroup", "rb", "rt", "rtc",
        "rp", "tr", "td", "th", "thead", "tbody", "tfoot", "colgroup", "caption",
        // void
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
        "source", "track", "wbr", "basefont", "bgsound", "frame", "keygen", "image", "isindex"};
    return optional.contains(tag);
}

bool isHeading(const QByteArray &tag)
{
    return tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6';
}

// The elements the parser reopens or splits when they are misnested.
bool isFormatting(const QByteArray &tag)
{
    static const QSet<QByteArray> formatting{"a", "b", "big", "code", "em", "font", "i",
                                             "nobr", "s", "small", "strike", "strong", "tt",
                                             "u"};
    return formatting.contains(tag);
}

QString referenceMessage(const html5::ParseError &error)
{
    switch (error.kind) {
    case Kind::NumericRefNoDigits:
        return QStringLiteral("“&#” did not start a character reference: no digits follow. "
                              "(Write “&amp;” for a plain “&”.)");
    case Kind::NumericRefNoSemicolon:
        return QStringLiteral("Character reference was not terminated by a semicolon.");
    case Kind::NumericRefInvalid:
        return QStringLiteral("Character reference expands to a code point that is not "
                              "allowed (zero, a surrogate, a control or beyond U+10FFFF).");
    case Kind::NamedRefNoSemicolon:
        return QStringLiteral("Named character reference %1 was not terminated by a "
                              "semicolon. (Or write “&amp;” for a plain “&”.)")
            .arg(quoted(error.text.isEmpty() ? QByteArray("&") : error.text));
    default:
        return QStringLiteral("“&” did not start a character reference. (Write “&amp;” for a "
                              "plain “&”.)");
    }
}

QString syntaxMessage(Kind kind)
{
    switch (kind) {
    case Kind::InvalidUtf8:
        return QStringLiteral("Malformed byte sequence: the text is not valid UTF-8.");
    case Kind::NullCharacter:
        return QStringLiteral("The text holds a NUL character (U+0000).");
    case Kind::TagStartsWithQuestion:
        return QStringLiteral("Saw “<?”: XML processing instructions are not supported in "
                              "HTML.");
    case Kind::EofInTag:
    case Kind::EofInEndTag:
    case Kind::EofInAttribute:
        return QStringLiteral("End of file inside a tag: a “>” or a quote is missing.");
    case Kind::InvalidTagStart:
        return QStringLiteral("Bad character after “<”: an unescaped “<”? Write it as "
                              "“&lt;”.");
    case Kind::EmptyEndTag:
        return QStringLiteral("Saw “</>”: an unescaped “<” or a mistyped end tag.");
    case Kind::InvalidEndTag:
        return QStringLiteral("Garbage after “</”: an unescaped “<” or a mistyped end tag.");
    case Kind::EofInScript:
        return QStringLiteral("End of file inside a script: its “</script>” is missing.");
    case Kind::InvalidAttributeName:
        return QStringLiteral("Saw a quote, “<” or “=” in an attribute name: a matching "
                              "quote is probably missing earlier.");
    case Kind::BadUnquotedValue:
        return QStringLiteral("A quote, “<”, “=” or “`” in an attribute value without "
                              "quotes: put the value in quotes.");
    case Kind::NoSpaceBetweenAttributes:
        return QStringLiteral("No space between attributes.");
    case Kind::StraySolidus:
        return QStringLiteral("A slash was not immediately followed by “>”.");
    case Kind::BogusComment:
        return QStringLiteral("Bogus comment: “<!” starts neither a comment (“<!--”) nor a "
                              "doctype.");
    case Kind::EofInComment:
        return QStringLiteral("End of file inside a comment: its “-->” is missing.");
    case Kind::BadComment:
        return QStringLiteral("Malformed comment: “--” inside a comment, or a comment "
                              "ending in “--!>”.");
    case Kind::SelfClosingNonVoid:
        return QStringLiteral("Self-closing syntax (“/>”) used on a non-void HTML element: "
                              "the slash is ignored and the element stays open.");
    default:
        return QStringLiteral("Syntax error.");
    }
}

// Elements by an offset of theirs (a start or an end tag): filled in document order, then
// sorted once; where two share an offset (an element and the parser's clones of it) the one
// added last answers. A sorted list: cheaper to fill than a hash for the tens of thousands of
// elements of a large page.
class OffsetIndex {
public:
    void add(int offset, int element) { m_entries.emplace_back(offset, element); }
    void finish()
    {
        // Elements are added by index: among equal offsets the larger index came last.
        std::sort(m_entries.begin(), m_entries.end());
    }
    int value(int offset, int absent = -1) const
    {
        const auto it = std::upper_bound(
            m_entries.begin(), m_entries.end(), offset,
            [](int at, const std::pair<int, int> &entry) { return at < entry.first; });
        return it != m_entries.begin() && std::prev(it)->first == offset ? std::prev(it)->second
                                                                         : absent;
    }
    bool contains(int offset) const { return value(offset) >= 0; }

private:
    std::vector<std::pair<int, int>> m_entries;
};

class ParseRules {
public:
    explicit ParseRules(CheckContext &context) : c(context)
    {
        const auto &nodes = c.tree.nodes();
        for (int i = 0; i < int(nodes.size()); ++i) {
            const html5::Node &node = nodes[i];
            if (node.kind != html5::NodeKind::Element)
                continue;
            if (node.start >= 0) {
                m_byStart.add(node.start, i);
                if (m_firstElement < 0 || node.start < m_firstElement)
                    m_firstElement = node.start;
            }
            if (node.parseFlags
                & (GUMBO_INSERTION_ADOPTION_AGENCY_CLONED
                   | GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT))
                m_reopened.insert(node.tag);
            if (node.endTagStart >= 0)
                m_byEndTag.add(node.endTagStart, i);
        }
        m_byStart.finish();
        m_byEndTag.finish();
    }

    void run()
    {
        bool sawEof = false;
        for (const html5::ParseError &error : c.errors) {
            switch (error.kind) {
            case Kind::NumericRefNoDigits:
            case Kind::NumericRefNoSemicolon:
            case Kind::NumericRefInvalid:
            case Kind::NamedRefNoSemicolon:
                c.add(kCharRef, error.offset, 1, referenceMessage(error));
                break;
            case Kind::NamedRefInvalid:
                // "&name;" naming no character stays text as written; browsers show it and
                // validators let it pass, so it is no finding either.
                break;
            case Kind::DuplicateAttribute:
                c.add(QStringLiteral("duplicate-attribute"), error.offset, error.tag.size(),
                      QStringLiteral("Duplicate attribute %1: only the first one counts.")
                          .arg(quoted(error.tag)));
                break;
            case Kind::BadDoctype:
            case Kind::EofInDoctype:
                c.add(kDoctype, error.offset, 1,
                      QStringLiteral("Malformed doctype. Expected “<!DOCTYPE html>”."));
                break;
            case Kind::TreeConstruction:
                if (error.token == Token::Eof)
                    sawEof = true;
                else
                    treeError(error);
                break;
            default:
                c.add(kParse, error.offset, 1, syntaxMessage(error.kind));
                break;
            }
        }
        fosteredText();
        silentStrayEndTags();
        const bool unclosed = unclosedElements();
        if (sawEof && unclosed) {
            c.add(kParse, int(c.page.utf8.size()), 0,
                  QStringLiteral("End of file seen and there were open elements."));
        }
        doctype();
    }

private:
    void treeError(const html5::ParseError &error)
    {
        if (error.initialMode)
            return;   // before any doctype: the doctype rule reports it
        const int length = int(error.tag.size()) + 2;
        switch (error.token) {
        case Token::StartTag:
            startTagError(error, length);
            break;
        case Token::EndTag:
            endTagError(error, length);
            break;
        case Token::Doctype:
            // An old doctype at the start is the doctype rule's finding; only a doctype
            // after the page has begun is stray.
            if (m_firstElement >= 0 && error.offset > m_firstElement)
                c.add(kParse, error.offset, 9,
                      QStringLiteral("Stray doctype: a doctype belongs at the very start of "
                                     "the page."));
            break;
        case Token::Character:
            c.add(kParse, error.offset, 1,
                  error.inTable
                      ? QStringLiteral("Text not allowed in element %1 in this context: "
                                       "text in a table belongs in a cell.")
                            .arg(quoted(error.current.isEmpty() ? QByteArray("table")
                                                                : error.current))
                      : QStringLiteral("Text after the end of the page's body."));
            break;
        case Token::Null:
            c.add(kParse, error.offset, 1, syntaxMessage(Kind::NullCharacter));
            break;
        default:
            break;
        }
    }

    void startTagError(const html5::ParseError &error, int length)
    {
        const int element = m_byStart.value(error.offset, -1);
        if (element < 0) {
            c.add(kParse, error.offset, length,
                  QStringLiteral("Stray start tag %1: it is not allowed here and is ignored.")
                      .arg(quoted(error.tag)));
            return;
        }
        const html5::Node &node = c.tree.node(element);
        if (node.parseFlags & GUMBO_INSERTION_FOSTER_PARENTED) {
            c.add(kParse, error.offset, length,
                  QStringLiteral("Start tag %1 seen in “table”: it belongs in a cell, "
                                 "and browsers move it in front of the table.")
                      .arg(quoted(error.tag)));
        } else if (error.tag == error.current) {
            c.add(kParse, error.offset, length,
                  QStringLiteral("A %1 start tag seen but an element of the same type was "
                                 "already open.")
                      .arg(quoted(error.tag)));
        } else if (error.tag.size() == 2 && error.tag[0] == 'h' && error.current.size() == 2
                   && error.current[0] == 'h') {
            c.add(kParse, error.offset, length,
                  QStringLiteral("Heading cannot be a child of another heading."));
        } else {
            c.add(kParse, error.offset, length,
                  QStringLiteral("Start tag %1 seen where it is not allowed.")
                      .arg(quoted(error.tag)));
        }
    }

    void endTagError(const html5::ParseError &error, int length)
    {
        const int element = m_byEndTag.value(error.offset, -1);
        const bool headings = isHeading(error.tag) && isHeading(error.current);
        if ((element >= 0 && c.tree.node(element).start >= 0) || headings) {
            c.add(kParse, error.offset, length + 1,
                  QStringLiteral("End tag %1 seen, but there were open elements.")
                      .arg(quoted(error.tag)));
        } else if (error.tag == "p") {
            c.add(kParse, error.offset, length + 1,
                  QStringLiteral("No “p” element in scope but a “p” end tag seen."));
        } else if (error.tag == "br") {
            c.add(kParse, error.offset, length + 1,
                  QStringLiteral("End tag “br”: write “<br>”."));
        } else {
            c.add(kParse, error.offset, length + 1,
                  QStringLiteral("Stray end tag %1: no such element is open.")
                      .arg(quoted(error.tag)));
        }
    }

    // Elements written with a start tag, left open where the end tag may not be omitted.
    bool unclosedElements()
    {
        constexpr unsigned notWritten = GUMBO_INSERTION_CONVERTED_FROM_END_TAG
            | GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT
            | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED | GUMBO_INSERTION_BY_PARSER
            | GUMBO_INSERTION_IMPLIED;
        const QByteArray &text = c.page.utf8;
        bool any = false;
        for (const html5::Node &node : c.tree.nodes()) {
            if (node.kind != html5::NodeKind::Element || node.start < 0 || node.endTagStart >= 0
                || (node.parseFlags & notWritten) || endTagOptional(node.tag))
                continue;
            // Foreign elements may close themselves ("<path/>").
            if (node.ns != html5::Namespace::Html && node.startEnd >= 2
                && text[node.startEnd - 2] == '/')
                continue;
            // A misnested formatting element ("<b><i></b></i>") or a link inside a link
            // is closed by the parser at the faulty tag, which has its own finding.
            if (isFormatting(node.tag)
                && (m_reopened.contains(node.tag)
                    || (node.end >= 0 && m_byStart.contains(node.end)
                        && c.tree.node(m_byStart.value(node.end)).tag == node.tag)))
                continue;
            // A heading closed by the end tag of another level: that end tag is the finding.
            // A form's end tag closes it without the parser keeping that tag on it.
            if (isHeading(node.tag) || node.tag == "form")
                continue;
            any = true;
            c.add(kParse, node.start, int(node.tag.size()) + 1,
                  QStringLiteral("Unclosed element %1.").arg(quoted(node.tag)));
        }
        return any;
    }

    // End tags the parser drops without recording an error ("</em>" with no em open): an end
    // tag in the source that closes no element, has no parse error of its own and stands
    // where the tokenizer reads markup (not in a start tag, comment or raw text element).
    void silentStrayEndTags()
    {
        const QByteArray &text = c.page.utf8;
        QSet<int> reported;
        for (const html5::ParseError &error : c.errors)
            reported.insert(error.offset);
        // Comments and CDATA sections, by start: an end tag inside one is text.
        std::vector<std::pair<int, int>> quiet;
        // Elements without an end tag of their own, per name, by where they begin: a later
        // "</name>" may have closed one of them without the parser keeping it ("</form>").
        QHash<QByteArray, std::vector<int>> unended;
        for (const html5::Node &node : c.tree.nodes()) {
            if ((node.kind == html5::NodeKind::Comment || node.kind == html5::NodeKind::CData)
                && node.start >= 0)
                quiet.emplace_back(node.start, node.startEnd);
            else if (node.kind == html5::NodeKind::Element && node.endTagStart < 0)
                unended[node.tag].push_back(node.start);
        }
        std::sort(quiet.begin(), quiet.end());
        for (auto &starts : unended)
            std::sort(starts.begin(), starts.end(), std::greater<int>());

        const char *data = text.constData();
        const qsizetype size = text.size();
        for (qsizetype at = 0; at + 2 < size; ++at) {
            const void *lt = std::memchr(data + at, '<', std::size_t(size - at - 2));
            if (!lt)
                break;
            at = static_cast<const char *>(lt) - data;
            if (data[at + 1] != '/' || !std::isalpha(static_cast<unsigned char>(data[at + 2])))
                continue;
            const int offset = int(at);
            if (m_byEndTag.contains(offset) || reported.contains(offset) || inQuiet(quiet, offset))
                continue;
            if (const int element = c.tree.elementAt(offset); element >= 0) {
                const html5::Node &node = c.tree.node(element);
                if (offset < node.startEnd || holdsRawText(node))
                    continue;
            }
            qsizetype end = at + 2;
            while (end < size && !std::strchr("\t\n\f\r />", data[end]))
                ++end;
            const QByteArray tag = text.mid(at + 2, end - at - 2).toLower();
            // The latest element of that name begun before it, not yet matched by such a tag.
            auto found = unended.find(tag);
            if (found != unended.end()) {
                std::vector<int> &starts = *found;
                const auto before = std::find_if(starts.begin(), starts.end(),
                                                 [offset](int start) { return start < offset; });
                if (before != starts.end()) {
                    starts.erase(before);
                    continue;
                }
            }
            c.add(kParse, offset, int(tag.size()) + 3,
                  QStringLiteral("Stray end tag %1: no such element is open.").arg(quoted(tag)));
        }
    }

    static bool inQuiet(const std::vector<std::pair<int, int>> &quiet, int offset)
    {
        const auto it =
            std::upper_bound(quiet.begin(), quiet.end(), std::pair<int, int>(offset, INT_MAX));
        return it != quiet.begin() && offset < std::prev(it)->second;
    }

    // Elements whose contents the tokenizer reads as text up to their own end tag.
    static bool holdsRawText(const html5::Node &node)
    {
        static const QSet<QByteArray> raw{"script", "style", "textarea", "title", "xmp",
                                          "iframe", "noembed", "noframes", "noscript",
                                          "plaintext"};
        return node.ns == html5::Namespace::Html && raw.contains(node.tag);
    }

    // Text a table cannot hold, which browsers move in front of the table. The parser marks
    // no error for it, and not always the node: text is fostered when, in the source, it
    // stands directly in a table, its row group or its row.
    void fosteredText()
    {
        static const QSet<QByteArray> tableParts{"table", "tbody", "thead", "tfoot", "tr"};
        const QByteArray &text = c.page.utf8;
        for (const html5::Node &node : c.tree.nodes()) {
            if (node.kind != html5::NodeKind::Text || node.start < 0)
                continue;
            bool fostered = node.parseFlags & GUMBO_INSERTION_FOSTER_PARENTED;
            if (!fostered) {
                const int holder = c.tree.elementAt(node.start);
                fostered = holder >= 0 && c.tree.node(holder).ns == html5::Namespace::Html
                           && tableParts.contains(c.tree.node(holder).tag);
            }
            if (fostered) {
                int at = node.start;
                while (at < node.startEnd && std::strchr(" \t\n\r\f", text[at]) && text[at])
                    ++at;
                c.add(kParse, at < node.startEnd ? at : node.start, 1,
                      QStringLiteral("Text not allowed in element “table” in this context: "
                                     "text in a table belongs in a cell."));
            }
        }
    }

    void doctype()
    {
        const html5::Tree &tree = c.tree;
        if (!tree.hasDoctype()) {
            int at = -1;
            for (const html5::ParseError &error : c.errors) {
                if (error.kind == Kind::TreeConstruction && error.initialMode) {
                    at = error.offset;
                    break;
                }
            }
            if (at >= 0) {
                c.add(kDoctype, at, 1,
                      QStringLiteral("Start tag or text seen without seeing a doctype first. "
                                     "Expected “<!DOCTYPE html>”."));
            }
            return;
        }
        const QByteArray publicId = tree.publicId().toLower();
        const QByteArray systemId = tree.systemId();
        if (tree.doctypeName().toLower() == "html" && publicId.isEmpty()
            && (systemId.isEmpty() || systemId == "about:legacy-compat"))
            return;
        const int at = std::max(0, int(c.page.utf8.toLower().indexOf("<!doctype")));
        QString kind = QStringLiteral("Obsolete doctype");
        if (tree.quirks()) {
            kind = QStringLiteral("Quirky doctype");
        } else if (publicId.startsWith("-//w3c//dtd xhtml 1.0 transitional//")
                   || publicId.startsWith("-//w3c//dtd xhtml 1.0 frameset//")
                   || (!systemId.isEmpty()
                       && (publicId.startsWith("-//w3c//dtd html 4.01 transitional//")
                           || publicId.startsWith("-//w3c//dtd html 4.01 frameset//")))) {
            kind = QStringLiteral("Almost standards mode doctype");
        }
        c.add(kDoctype, at, 9, kind + QStringLiteral(". Expected “<!DOCTYPE html>”."));
    }

    CheckContext &c;
    OffsetIndex m_byStart;
    OffsetIndex m_byEndTag;
    int m_firstElement = -1;          // where the first written element starts
    QSet<QByteArray> m_reopened;      // formatting elements the parser cloned or reopened
};

} // namespace

void checkParseErrors(CheckContext &context)
{
    ParseRules(context).run();
}

} // namespace pagecheck
