// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the parse errors gumbo keeps in its output. gumbo installs no header for them, so the
// layout of its error record (stable since 0.9) is declared here, as far as it is read.
#include "html5/ParseError.h"

#include <gumbo.h>

#include <cstdint>

namespace html5 {

namespace {

// gumbo's GumboErrorType, in its order.
enum GumboErrorCode {
    // The values must keep gumbo's order: record->type is compared with them as plain numbers, and
    // any shift would map every later error to the wrong kind.
    ErrUtf8Invalid,
    ErrUtf8Truncated,
    ErrUtf8Null,
    ErrNumericNoDigits,
    ErrNumericNoSemicolon,
    ErrNumericInvalid,
    ErrNamedNoSemicolon,
    ErrNamedInvalid,
    ErrTagStartsWithQuestion,
    ErrTagEof,
    ErrTagInvalid,
    ErrCloseTagEmpty,
    ErrCloseTagEof,
    ErrCloseTagInvalid,
    ErrScriptEof,
    ErrAttrNameEof,
    ErrAttrNameInvalid,
    ErrAttrDoubleQuoteEof,
    ErrAttrSingleQuoteEof,
    ErrAttrUnquotedEof,
    ErrAttrUnquotedRightBracket,
    ErrAttrUnquotedEquals,
    ErrAttrAfterEof,
    ErrAttrAfterInvalid,
    ErrDuplicateAttr,
    ErrSolidusEof,
    ErrSolidusInvalid,
    ErrDashesOrDoctype,
    ErrCommentEof,
    ErrCommentInvalid,
    ErrCommentBangAfterDoubleDash,
    ErrCommentDashAfterDoubleDash,
    ErrCommentSpaceAfterDoubleDash,
    ErrCommentEndBangEof,
    ErrDoctypeEof,
    ErrDoctypeInvalid,
    ErrDoctypeSpace,
    ErrDoctypeRightBracket,
    ErrDoctypeSpaceOrRightBracket,
    ErrDoctypeEnd,
    ErrParser,
    ErrUnacknowledgedSelfClosingTag,
};

// This and the two records below are read through casts of gumbo's data. Field order and types
// must match its layout exactly, or every field after a mismatch reads garbage.
struct GumboDuplicateAttrRecord {
    const char *name;
    unsigned int originalIndex;
    unsigned int newIndex;
};

struct GumboParserRecord {
    int inputType;       // GumboTokenType
    GumboTag inputTag;
    int parserState;     // GumboInsertionMode
    GumboVector tagStack;
};

// Which member of v holds data depends on type. parseErrorsOf reads duplicateAttr, text or parser
// only for the kinds that carry them.
struct GumboErrorRecord {
    int type;            // GumboErrorCode
    GumboSourcePosition position;
    const char *originalText;
    union {
        uint64_t codepoint;
        GumboStringPiece text;
        GumboDuplicateAttrRecord duplicateAttr;
        GumboParserRecord parser;
    } v;
};

// gumbo's insertion modes in table, table text, caption, column group, table body, row
// and cell, and select in table.
bool isTableMode(int mode)
{
    return (mode >= 8 && mode <= 14) || mode == 16;
}

// Several gumbo codes fold into one kind, such as the six EOF-inside-attribute cases. ErrParser
// and any code not listed fall to TreeConstruction.
ParseError::Kind kindOf(int type)
{
    using K = ParseError::Kind;
    switch (type) {
    case ErrUtf8Invalid:
    case ErrUtf8Truncated:
        return K::InvalidUtf8;
    case ErrUtf8Null:
        return K::NullCharacter;
    case ErrNumericNoDigits:
        return K::NumericRefNoDigits;
    case ErrNumericNoSemicolon:
        return K::NumericRefNoSemicolon;
    case ErrNumericInvalid:
        return K::NumericRefInvalid;
    case ErrNamedNoSemicolon:
        return K::NamedRefNoSemicolon;
    case ErrNamedInvalid:
        return K::NamedRefInvalid;
    case ErrTagStartsWithQuestion:
        return K::TagStartsWithQuestion;
    case ErrTagEof:
        return K::EofInTag;
    case ErrTagInvalid:
        return K::InvalidTagStart;
    case ErrCloseTagEmpty:
        return K::EmptyEndTag;
    case ErrCloseTagEof:
        return K::EofInEndTag;
    case ErrCloseTagInvalid:
        return K::InvalidEndTag;
    case ErrScriptEof:
        return K::EofInScript;
    case ErrAttrNameEof:
    case ErrAttrDoubleQuoteEof:
    case ErrAttrSingleQuoteEof:
    case ErrAttrUnquotedEof:
    case ErrAttrAfterEof:
    case ErrSolidusEof:
        return K::EofInAttribute;
    case ErrAttrNameInvalid:
        return K::InvalidAttributeName;
    case ErrAttrUnquotedRightBracket:
    case ErrAttrUnquotedEquals:
        return K::BadUnquotedValue;
    case ErrAttrAfterInvalid:
        return K::NoSpaceBetweenAttributes;
    case ErrDuplicateAttr:
        return K::DuplicateAttribute;
    case ErrSolidusInvalid:
        return K::StraySolidus;
    case ErrDashesOrDoctype:
        return K::BogusComment;
    case ErrCommentEof:
    case ErrCommentEndBangEof:
        return K::EofInComment;
    case ErrCommentInvalid:
    case ErrCommentBangAfterDoubleDash:
    case ErrCommentDashAfterDoubleDash:
    case ErrCommentSpaceAfterDoubleDash:
        return K::BadComment;
    case ErrDoctypeEof:
        return K::EofInDoctype;
    case ErrDoctypeInvalid:
    case ErrDoctypeSpace:
    case ErrDoctypeRightBracket:
    case ErrDoctypeSpaceOrRightBracket:
    case ErrDoctypeEnd:
        return K::BadDoctype;
    case ErrUnacknowledgedSelfClosingTag:
        return K::SelfClosingNonVoid;
    default:
        return K::TreeConstruction;
    }
}

// The name of the tag that starts at p ("<name" or "</name"), lower case.
QByteArray tagNameAt(const char *p, const char *end)
{
    // The leading "<" and "/" are both optional, so a pointer already past them works too. For
    // "</DIV >" the name read is "DIV", returned as "div".
    if (p < end && *p == '<')
        ++p;
    if (p < end && *p == '/')
        ++p;
    const char *start = p;
    while (p < end && *p != '>' && *p != '/' && *p != ' ' && *p != '\t' && *p != '\n'
           && *p != '\r' && *p != '\f')
        ++p;
    return QByteArray(start, p - start).toLower();
}

QByteArray tagName(GumboTag tag, const char *p, const char *end)
{
    // Tags gumbo knows take its normalized name. Unknown tags, such as custom elements, are read
    // from the source text at p instead.
    if (tag != GUMBO_TAG_UNKNOWN && tag < GUMBO_TAG_LAST)
        return QByteArray(gumbo_normalized_tagname(tag));
    return tagNameAt(p, end);
}

} // namespace

std::vector<ParseError> parseErrorsOf(const void *output, const char *text, int size)
{
    std::vector<ParseError> errors;
    const auto *out = static_cast<const GumboOutput *>(output);
    // A null output gives an empty list rather than a failure.
    if (!out)
        return errors;
    const char *end = text + size;
    errors.reserve(out->errors.length);
    for (unsigned i = 0; i < out->errors.length; ++i) {
        const auto *record = static_cast<const GumboErrorRecord *>(out->errors.data[i]);
        ParseError error;
        error.kind = kindOf(record->type);
        const char *at = record->originalText;
        // An originalText outside [text, end], including null, is placed at size, the end of the
        // text, so every offset stays in range.
        error.offset = (at >= text && at <= end) ? int(at - text) : size;
        switch (error.kind) {
        case ParseError::Kind::DuplicateAttribute:
            if (record->v.duplicateAttr.name)
                error.tag = QByteArray(record->v.duplicateAttr.name).toLower();
            break;
        case ParseError::Kind::NamedRefNoSemicolon:
        case ParseError::Kind::NamedRefInvalid:
            // References of 256 bytes or more, or with no data, leave text empty instead of
            // copying an unbounded piece.
            if (record->v.text.data && record->v.text.length < 256)
                error.text = QByteArray(record->v.text.data, int(record->v.text.length));
            break;
        case ParseError::Kind::TreeConstruction:
        case ParseError::Kind::SelfClosingNonVoid: {
            const GumboParserRecord &parser = record->v.parser;
            // Token reserves 0 for None, so gumbo's token types 0 to 7 shift up by one. Any other
            // value becomes None.
            error.token = parser.inputType >= 0 && parser.inputType <= 7
                ? ParseError::Token(parser.inputType + 1)
                : ParseError::Token::None;
            if (error.token == ParseError::Token::StartTag
                || error.token == ParseError::Token::EndTag)
                error.tag = tagName(parser.inputTag, at && at < end ? at : end, end);
            if (parser.tagStack.length > 0) {
                // gumbo stores each open element's tag as a pointer-sized integer. The last entry
                // is the current element, and tags outside gumbo's table leave current empty.
                const auto top = GumboTag(reinterpret_cast<intptr_t>(
                    parser.tagStack.data[parser.tagStack.length - 1]));
                if (top < GUMBO_TAG_LAST)
                    error.current = QByteArray(gumbo_normalized_tagname(top));
            }
            // parserState 0 is the first insertion mode, so the error came before any <html>.
            error.initialMode = parser.parserState == 0;
            error.inTable = isTableMode(parser.parserState);
            break;
        }
        default:
            break;
        }
        // Errors keep the order gumbo recorded them in, which is the order the header promises.
        errors.push_back(std::move(error));
    }
    return errors;
}

} // namespace html5
