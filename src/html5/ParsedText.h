// SPDX-License-Identifier: GPL-3.0-or-later
// The parse of a text that changes a little at a time (a page being typed), kept between runs.
#pragma once

#include "html5/HtmlTree.h"
#include "html5/ParseError.h"

#include <QByteArray>

#include <vector>

namespace html5 {

// Holds one text, its tree and its parse errors. update() brings them to a new version of the
// text: an edit inside the character data of one text node is carried into the kept tree; an
// edit inside one element of <body> parses that element again, when that gives what a whole
// parse gives; any other change parses the new text afresh. Not shared between threads while
// updated.
class ParsedText {
public:
    void update(const QByteArray &utf8);

    const QByteArray &text() const { return m_text; }
    const Tree &tree() const { return m_tree; }
    const std::vector<ParseError> &errors() const { return m_errors; }
    // What the last update did: kept the tree, parsed one element of <body> again, or
    // parsed the whole text.
    enum class Update { Kept, Element, Whole };
    Update lastUpdate() const { return m_update; }

private:
    QByteArray m_text;
    Tree m_tree;
    std::vector<ParseError> m_errors;
    bool m_parsed = false;
    Update m_update = Update::Whole;
};

} // namespace html5
