// SPDX-License-Identifier: GPL-3.0-or-later
// Elements of the previewed page between their places in the source and in the browser's tree.
#pragma once

#include "html5/HtmlTree.h"

#include <QByteArray>
#include <QHash>
#include <QVariantMap>

#include <vector>

// The parse of the text the preview shows, with what the browser's side needs to name an
// element: its place among all elements (document.getElementsByTagName('*')), its tag, its
// place among the elements of that tag, their count, and its id when unique. The HTML5 parse
// builds the tree a browser builds (implied tbody, auto-closed p, foster-parented table
// content, misnested formatting), so these agree with the page as long as its scripts have
// not changed it.
class PageMap {
public:
    explicit PageMap(QByteArray utf8);

    const QByteArray &text() const { return m_text; }
    const html5::Tree &tree() const { return m_tree; }

    // The locator of the innermost element around a byte offset: "index", "tag", "ordinal",
    // "tagCount", "count" and "id" (empty when the offset is in no element).
    QVariantMap locatorAt(int offset) const;
    // The same for an element of the tree; empty for one the browser does not list (inside a
    // template's contents).
    QVariantMap locatorOf(int element) const;

    // Where a picked element (the browser's answer, see PreviewBrowser::ElementPicked) is in
    // the source: the bytes to select, and whether it is the element picked (exact) or the
    // nearest ancestor that still matches because the page's scripts changed the tree.
    struct Place {
        int start = -1;          // -1: nothing matches
        int end = -1;
        bool exact = false;
        bool onText = false;     // start == end: a text position
        // On text: the text node (its index in the tree) and the position in it in UTF-16
        // units, also when the source has references and the place is the start tag.
        int textNode = -1;
        int units = 0;
        int tagStart = -1;       // the start tag of the element the place is in
        int tagEnd = -1;
    };
    Place placeOf(const QVariantMap &picked) const;

private:
    // The element a chain entry names, validated against the parse; -1 when none matches.
    int elementFor(const QVariantMap &entry, int domCount, bool *exact) const;
    // The element that holds the source of an element the parser implied, or itself.
    int written(int node) const;

    QByteArray m_text;
    html5::Tree m_tree;
    std::vector<int> m_order;                 // elements in document order (node indices)
    std::vector<int> m_orderOf;               // node index -> place in m_order, -1 if none
    std::vector<int> m_ordinal;               // node index -> place among its tag
    QHash<QByteArray, int> m_tagCount;
    QHash<QByteArray, std::vector<int>> m_byTag;
    QHash<QByteArray, int> m_idNode;          // unique ids -> node; -1 for ids used twice
};
