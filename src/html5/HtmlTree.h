// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML5 parse of a page as the browser builds it, with each node's place in the source.
#pragma once

#include "html5/ParseError.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace html5 {

enum class NodeKind { Document, Element, Text, Whitespace, Comment, CData };
enum class Namespace { Html, Svg, MathMl };

struct Attr {
    QByteArray name;     // as the parser stores it (lower case for HTML)
    QByteArray value;    // character references decoded
    int nameStart = -1;  // byte offset of the name in the parsed text
    int valueStart = -1; // the value's bytes without quotes: [valueStart, valueEnd)
    int valueEnd = -1;   // -1/-1 when the attribute has no value
};

struct Node {
    NodeKind kind = NodeKind::Document;
    int parent = -1;           // index in Tree::nodes(); -1 for the document
    std::vector<int> children; // document order; a <template>'s contents are its children
    QByteArray tag;            // Element: lower-case name ("tbody", "my-widget")
    Namespace ns = Namespace::Html;
    unsigned parseFlags = 0;   // gumbo's GumboParseFlags (implied, foster parented, ...)
    // Element: the start tag's bytes [start, startEnd) and the end tag's [endTagStart, endTagEnd);
    // -1 where the parser implied the tag (an implied <tbody>, an auto-closed <p>).
    // Text, Whitespace, Comment, CData: [start, startEnd) are the node's bytes in the source.
    int start = -1, startEnd = -1, endTagStart = -1, endTagEnd = -1;
    // The end of the node's extent in the source: endTagEnd when written, else the furthest
    // end of its descendants or of its start tag; -1 when nothing of it is in the source.
    int end = -1;
    QByteArray text; // Text/Whitespace/Comment/CData: character references decoded
    std::vector<Attr> attrs; // Element attributes in source order

    const Attr *attr(QByteArrayView name) const; // nullptr when absent
};

class Tree {
public:
    // Parses a whole document given as UTF-8 (the edit control's bytes); offsets are byte
    // offsets into it. Never fails: any input gives the tree a browser would build.
    static Tree parse(QByteArrayView utf8);
    // The same, and the parse errors found on the way (in errors, replacing its contents).
    static Tree parse(QByteArrayView utf8, std::vector<ParseError> *errors);

    const std::vector<Node> &nodes() const { return m_nodes; }
    const Node &node(int index) const { return m_nodes.at(std::size_t(index)); } // 0: document

    bool hasDoctype() const { return m_hasDoctype; }
    QByteArray doctypeName() const { return m_doctypeName; }
    QByteArray publicId() const { return m_publicId; }
    QByteArray systemId() const { return m_systemId; }
    bool quirks() const { return m_quirks; }

    // Takes in an edit of the parsed text that replaces the bytes [from, from + removed) with
    // inserted, when the edit stays inside the character data of one text node or inside one
    // quoted attribute value, and cannot change how the page parses: no markup, reference,
    // CR or closing quote characters come or go, and a text keeps some text that is not white
    // space. The node's text and
    // every later offset (of nodes, attributes and errors) are moved; true then. Otherwise
    // false, and nothing is changed: the new text needs a parse of its own. before is the
    // text this tree was parsed from (or last edited into).
    bool applyTextEdit(QByteArrayView before, int from, int removed, QByteArrayView inserted,
                       std::vector<ParseError> *errors);

    // Takes in an edit that replaces the bytes [from, from + removed) of before (the text this
    // tree was parsed from) and gives after, when it stays inside the contents of one HTML
    // element standing in <body> with start and end tags of its own. The element's new source
    // is parsed alone, in the context of <body>, and its nodes and errors take the place of
    // its old ones; later offsets move. Done only where that gives the tree and errors
    // a parse of the whole text gives: the element still ends at its own end tag and stands
    // alone, and neither what comes before it nor its contents leave state behind that the
    // parse of the rest reads (formatting elements or a form left open, quirks mode, tags
    // that reach <html> or <body>). Otherwise false, and nothing is changed.
    bool applyElementEdit(QByteArrayView before, QByteArrayView after, int from, int removed,
                          std::vector<ParseError> *errors);

    // The innermost element with a start tag in the source whose extent [start, end) holds
    // offset, else -1. Implied elements (an implied <tbody>) are passed over for their nearest
    // written ancestor.
    int elementAt(int offset) const;

    // Elements in document order as document.getElementsByTagName('*') lists them: the
    // contents of <template> elements are left out.
    const std::vector<int> &elementsInOrder() const { return m_order; }

private:
    // Copies gumbo's subtree at gumboRoot (a GumboNode) to the end of the node list, its root
    // as a child of parent (which the caller links to it); offsets into text.
    void appendSubtree(const void *gumboRoot, int parent, QByteArrayView text);
    // The extents, the written elements and the element order, from the nodes.
    void finish();
    std::vector<int> computeElementsInOrder() const;
    // Moves every offset at or after threshold by delta (nodes, attributes, errors).
    void moveOffsets(int threshold, int delta, std::vector<ParseError> *errors);

    std::vector<Node> m_nodes;
    std::vector<int> m_order;   // elementsInOrder()
    std::vector<int> m_written; // elements with a start tag in the source, by start offset
    bool m_hasDoctype = false;
    bool m_quirks = false;
    QByteArray m_doctypeName, m_publicId, m_systemId;
};

} // namespace html5
