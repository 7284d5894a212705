// SPDX-License-Identifier: GPL-3.0-or-later
// The text a live preview shows, its mapping, and the edits that can reach the page in place.
#pragma once

#include "livepreview/PageMap.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// Most typing changes the text of one element and leaves the tree alone: such an edit is
// given to the page as a new value of one text node instead of a reload, so the page keeps
// its scripts' state, its scroll position and its time. LivePage decides which edits those are
// and keeps the mapping right after them without parsing again: the parse of an earlier text
// plus, for each text node changed since, where it now lies in the text and what it holds.
//
// An edit goes in place when the bytes it removes and inserts lie inside one text node of
// the page, hold no '<' or NUL, leave the node non-empty, and the node is one whose new text
// the browser would put in the same place: not in a script, a template or an element whose
// text is raw or a form value, not moved there by the parser (foster parenting), and not
// turning blanks into text where the parser treats them apart (tables, head, html). Anything
// else reloads the page.
class LivePage {
public:
    // What the page does for an edit in place: the text node is found by its path of child
    // node indices from the document element or, when the page's scripts moved things, by its
    // element's locator and its index among the element's child nodes; it must still hold
    // oldData, and then holds newData.
    struct Patch {
        QVariantList path;
        QVariantMap locator;
        int child = 0;
        int childCount = 0;
        QString oldData;
        QString newData;
    };

    // The page shows text, reloaded whole: the mapping waits for its parse.
    void reload(const QByteArray &text);
    // A parse ended: it maps the page when it is of the text the page was last reloaded with.
    // Returns whether it does.
    bool mapped(std::shared_ptr<const PageMap> map);
    // True when the mapping is of the text shown (the parse of its last reload and the edits
    // in place since).
    bool isCurrent() const { return m_current; }

    // The edit in place from the text shown to next, or none when next needs a reload.
    std::optional<Patch> patchTo(const QByteArray &next) const;
    // The page got patchTo(next)'s patch: next is the text shown now.
    void patched(const QByteArray &next);

    // The text the page shows (as far as this side knows).
    const QByteArray &shown() const { return m_shown; }
    // The text the places below count in: the text shown when the mapping is current, else
    // the text of the last parse (empty before any).
    QByteArray placesText() const;
    // PageMap::locatorAt and placeOf, in the places of placesText().
    QVariantMap locatorAt(int offset) const;
    PageMap::Place placeOf(const QVariantMap &picked) const;
    // The number of text nodes changed in place since the last parse.
    int patchedNodes() const { return int(m_nodes.size()); }

private:
    // A text node changed in place: where it lies in the parsed text and in the text shown.
    struct Changed {
        int node = -1;
        int baseStart = 0, baseEnd = 0;
        int start = 0, end = 0;
        QByteArray data;   // its text now, UTF-8, references decoded
    };
    struct Found {
        int node = -1;
        int start = 0, end = 0;     // its extent in the text shown
        QByteArray data;
        int changed = -1;           // index in m_nodes, -1 when never changed
    };
    // The text node whose bytes in the text shown hold [from, to].
    std::optional<Found> textNodeAround(int from, int to) const;
    int toShown(int base) const;
    int toBase(int shown) const;

    std::shared_ptr<const PageMap> m_map;
    QByteArray m_shown;
    QByteArray m_reloaded;          // the text of the last reload
    bool m_current = false;
    std::vector<Changed> m_nodes;   // by place in the text
};
