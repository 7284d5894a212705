// SPDX-License-Identifier: GPL-3.0-or-later
// PageMap: the tables that name the parsed elements as the browser's tree has them.
#include "livepreview/PageMap.h"

#include "livepreview/TextPlace.h"

// Each listed element gets its place in document order and its place among elements of the same
// tag, which the locator sends so the browser side can find the same element again.
PageMap::PageMap(QByteArray utf8) : m_text(std::move(utf8)), m_tree(html5::Tree::parse(m_text))
{
    m_order = m_tree.elementsInOrder();
    const std::vector<html5::Node> &nodes = m_tree.nodes();
    m_orderOf.assign(nodes.size(), -1);
    m_ordinal.assign(nodes.size(), -1);
    for (size_t k = 0; k < m_order.size(); ++k) {
        const int n = m_order[k];
        const html5::Node &e = nodes[size_t(n)];
        m_orderOf[size_t(n)] = int(k);
        std::vector<int> &same = m_byTag[e.tag];
        m_ordinal[size_t(n)] = int(same.size());
        same.push_back(n);
        // An empty id names nothing and is skipped.
        if (const html5::Attr *id = e.attr("id"); id && !id->value.isEmpty()) {
            const auto it = m_idNode.constFind(id->value);
            // The first element with an id stores its node. Any later element with the same id
            // stores -1, and -1 stays there, so only ids used once still name a node.
            m_idNode.insert(id->value, it == m_idNode.cend() ? n : -1);
        }
    }
}

QVariantMap PageMap::locatorAt(int offset) const
{
    // Node 0 and negative results give an empty locator.
    int n = m_tree.elementAt(offset);
    // Inside a template's contents: the browser shows the template element alone.
    while (n > 0 && m_orderOf[size_t(n)] < 0)
        n = m_tree.node(n).parent;
    return n > 0 ? locatorOf(n) : QVariantMap();
}

QVariantMap PageMap::locatorOf(int n) const
{
    if (n <= 0 || size_t(n) >= m_orderOf.size() || m_orderOf[size_t(n)] < 0)
        return {};
    const html5::Node &e = m_tree.node(n);
    QVariantMap locator;
    // For example, the third of five p elements, at place 12 among 40 elements, gives index 12,
    // tag "p", ordinal 2, tagCount 5 and count 40.
    locator.insert(QStringLiteral("index"), m_orderOf[size_t(n)]);
    locator.insert(QStringLiteral("tag"), QString::fromUtf8(e.tag));
    locator.insert(QStringLiteral("ordinal"), m_ordinal[size_t(n)]);
    locator.insert(QStringLiteral("tagCount"), int(m_byTag.value(e.tag).size()));
    locator.insert(QStringLiteral("count"), int(m_order.size()));
    const html5::Attr *id = e.attr("id");
    // The id is sent only when m_idNode maps it back to this very node, so a duplicated id is left
    // out.
    if (id && m_idNode.value(id->value, -1) == n)
        locator.insert(QStringLiteral("id"), QString::fromUtf8(id->value));
    return locator;
}

int PageMap::elementFor(const QVariantMap &entry, int domCount, bool *exact) const
{
    const QByteArray tag = entry.value(QStringLiteral("tag")).toString().toUtf8();
    const int index = entry.value(QStringLiteral("index")).toInt();
    // The same number of elements, and the one at this place has the tag: the page's tree is
    // the parsed one.
    if (domCount == int(m_order.size()) && index >= 0 && index < domCount
        && m_tree.node(m_order[size_t(index)]).tag == tag) {
        *exact = true;
        return m_order[size_t(index)];
    }
    // Its scripts changed the page: an id the source gives one element still names it, and
    // so does its place among the elements of its tag while their number is unchanged.
    const QByteArray id = entry.value(QStringLiteral("id")).toString().toUtf8();
    if (!id.isEmpty()) {
        const int n = m_idNode.value(id, -1);
        // The tag is checked as well, so an id that a script moved to an element of another tag is
        // not matched.
        if (n > 0 && m_tree.node(n).tag == tag) {
            *exact = true;
            return n;
        }
    }
    const auto same = m_byTag.constFind(tag);
    const int ordinal = entry.value(QStringLiteral("ordinal")).toInt();
    // The ordinal counts only while the page still has exactly as many elements of this tag as the
    // parse.
    if (same != m_byTag.cend()
        && int(same->size()) == entry.value(QStringLiteral("tagCount")).toInt() && ordinal >= 0
        && ordinal < int(same->size())) {
        *exact = true;
        return (*same)[size_t(ordinal)];
    }
    *exact = false;
    return -1;
}

int PageMap::written(int node) const
{
    // An element the parser implied has start < 0, so the loop climbs to the nearest ancestor with
    // source bytes.
    while (node > 0 && m_tree.node(node).start < 0)
        node = m_tree.node(node).parent;
    return node > 0 ? node : -1;
}

PageMap::Place PageMap::placeOf(const QVariantMap &picked) const
{
    const QVariantList chain = picked.value(QStringLiteral("chain")).toList();
    const int count = picked.value(QStringLiteral("count")).toInt();
    // The chain is tried in order, and the first entry that matches an element decides the place.
    // A later entry counts only when the earlier ones failed.
    for (qsizetype i = 0; i < chain.size(); ++i) {
        bool exact = false;
        const int n = elementFor(chain.at(i).toMap(), count, &exact);
        if (n < 0)
            continue;
        Place place;
        // Only a match on the first chain entry is the element picked. A later entry is just an
        // ancestor.
        place.exact = exact && i == 0;
        const html5::Node &e = m_tree.node(n);
        const int w = written(n);
        if (w >= 0) {
            place.tagStart = m_tree.node(w).start;
            place.tagEnd = m_tree.node(w).startEnd;
        }
        // On text whose source has no character references, the same text position.
        const int child = picked.value(QStringLiteral("text"), -1).toInt();
        // A text position is tried only for the first entry, and only when its child index is in
        // range.
        if (i == 0 && child >= 0 && size_t(child) < e.children.size()) {
            const int tn = e.children[size_t(child)];
            const html5::Node &t = m_tree.node(tn);
            if ((t.kind == html5::NodeKind::Text || t.kind == html5::NodeKind::Whitespace)
                && t.start >= 0) {
                place.textNode = tn;
                place.units = picked.value(QStringLiteral("offset")).toInt();
                // Equal byte length and equal bytes mean the source holds no references, so UTF-16
                // units map directly to bytes. For "héllo", 2 units give 3 bytes.
                if (t.startEnd - t.start == t.text.size()
                    && QByteArrayView(m_text).sliced(t.start, t.startEnd - t.start) == t.text) {
                    place.start = place.end =
                        t.start + TextPlace::bytesForUnits(t.text, place.units);
                    place.onText = true;
                    return place;
                }
            }
        }
        // An element with no written ancestor has no bytes to select, so the next chain entry is
        // tried.
        if (w < 0)
            continue;
        place.start = place.tagStart;
        place.end = place.tagEnd;
        return place;
    }
    return {};
}
