// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML5 parse errors of a document, with the byte offset where each one was found.
#pragma once

#include <QByteArray>

#include <vector>

namespace html5 {

struct ParseError {
    enum class Kind {
        InvalidUtf8,
        NullCharacter,
        NumericRefNoDigits,          // "&#" or "&#x" without digits
        NumericRefNoSemicolon,
        NumericRefInvalid,           // a code point that is forbidden or out of range
        NamedRefNoSemicolon,
        NamedRefInvalid,             // "&name;" that names no character
        TagStartsWithQuestion,       // "<?xml ...>" and similar
        EofInTag,
        InvalidTagStart,             // "<" followed by something that starts no tag
        EmptyEndTag,                 // "</>"
        EofInEndTag,
        InvalidEndTag,
        EofInScript,
        EofInAttribute,
        InvalidAttributeName,        // a quote, "<" or "=" in an attribute name
        BadUnquotedValue,            // a quote, "<", "=" or "`" in a value without quotes
        NoSpaceBetweenAttributes,
        DuplicateAttribute,
        StraySolidus,                // "/" inside a tag that is not "/>"
        BogusComment,                // "<!" that starts neither a comment nor a doctype
        EofInComment,
        BadComment,                  // "--!>", "---", "-- >" and the like
        EofInDoctype,
        BadDoctype,
        TreeConstruction,            // a token in a place the tree construction rules refuse
        SelfClosingNonVoid,          // "<div/>" on an element that is not void
    };
    // The token a tree construction error is about.
    enum class Token { None, Doctype, StartTag, EndTag, Comment, Whitespace, Character, Null, Eof };

    Kind kind = Kind::TreeConstruction;
    int offset = 0;         // byte offset of the error in the parsed text
    Token token = Token::None;
    QByteArray tag;         // the token's tag name; for DuplicateAttribute the attribute's name
    QByteArray text;        // the reference's text for the reference errors
    QByteArray current;     // the current element (top of the open elements) at a tree error
    bool initialMode = false;   // the tree error came before <html> (a missing doctype)
    bool inTable = false;       // ...came while the parser was in a table's modes
};

// The errors of a finished gumbo parse of text (size bytes), in the order the parser found
// them. output is the GumboOutput the parse returned.
std::vector<ParseError> parseErrorsOf(const void *output, const char *text, int size);

} // namespace html5
