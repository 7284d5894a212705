// SPDX-License-Identifier: GPL-3.0-or-later
// LivePage: which edits reach the page as a text node's new value, and the mapping after them.
#include "livepreview/LivePage.h"

#include "livepreview/TextPlace.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>

namespace {

bool tagIn(const QByteArray &tag, std::initializer_list<const char *> tags)
{
    return std::any_of(tags.begin(), tags.end(), [&tag](const char *t) { return tag == t; });
}

// Elements whose text the browser keeps apart from the tree: running code, raw text the
// parser does not treat as text, a form field's value, a template's inert contents.
bool isOffLimits(const html5::Node &e)
{
    return tagIn(e.tag, {"script", "textarea", "noscript", "noembed", "noframes", "iframe", "xmp",
                         "plaintext", "template"});
}

// Elements where the parser puts blanks and other text in different places (text in a table
// moves before it, text in head or html starts the body), so a blank node must stay blank
// and a text node text.
bool separatesBlanks(const html5::Node &e)
{
    return e.ns == html5::Namespace::Html
           && tagIn(e.tag, {"html", "head", "table", "tbody", "thead", "tfoot", "tr", "colgroup",
                            "frameset", "select"});
}

bool isBlank(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    });
}

// The text a node's source gives in the page: line ends as line feeds and, outside raw text,
// character references decoded by the same parser that made the tree.
QByteArray nodeText(const QByteArray &source, bool raw)
{
    QByteArray text = source;
    if (text.contains('\r')) {
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
    }
    if (raw || !text.contains('&'))
        return text;
    // Without a '<' the source is all text: the body holds it as one node.
    const html5::Tree tree = html5::Tree::parse(QByteArray("<body>") + source);
    for (const html5::Node &n : tree.nodes()) {
        if (n.kind == html5::NodeKind::Text || n.kind == html5::NodeKind::Whitespace)
            return n.text;
    }
    return {};
}

// The lengths of the common beginning and the common end of two texts (not overlapping).
void commonEnds(const QByteArray &a, const QByteArray &b, qsizetype *head, qsizetype *tail)
{
    const qsizetype most = std::min(a.size(), b.size());
    const char *x = a.constData();
    const char *y = b.constData();
    // Whole blocks first: memcmp is many times faster than a byte loop over megabytes.
    constexpr qsizetype kBlock = 4096;
    qsizetype h = 0;
    while (h + kBlock <= most && std::memcmp(x + h, y + h, kBlock) == 0)
        h += kBlock;
    while (h < most && x[h] == y[h])
        ++h;
    const char *xe = x + a.size();
    const char *ye = y + b.size();
    qsizetype t = 0;
    while (t + kBlock <= most - h && std::memcmp(xe - t - kBlock, ye - t - kBlock, kBlock) == 0)
        t += kBlock;
    while (t < most - h && xe[-t - 1] == ye[-t - 1])
        ++t;
    *head = h;
    *tail = t;
}

} // namespace

void LivePage::reload(const QByteArray &text)
{
    m_shown = text;
    m_reloaded = text;
    m_current = false;
    m_nodes.clear();
}

bool LivePage::mapped(std::shared_ptr<const PageMap> map)
{
    if (!map)
        return false;
    const bool ofShown = !m_current
                         && (map->text().isSharedWith(m_reloaded) || map->text() == m_reloaded);
    // A parse of an older text still maps better than none until the right one comes.
    if (ofShown || !m_current) {
        m_map = std::move(map);
        m_current = ofShown;
        if (ofShown)
            m_nodes.clear();
    }
    return m_current;
}

int LivePage::toShown(int base) const
{
    int delta = 0;
    for (const Changed &c : m_nodes) {
        if (base >= c.baseEnd)
            delta += (c.end - c.start) - (c.baseEnd - c.baseStart);
        else if (base > c.baseStart)
            return c.start + std::min(base - c.baseStart, c.end - c.start);
        else
            break;
    }
    return base + delta;
}

int LivePage::toBase(int shown) const
{
    int delta = 0;
    for (const Changed &c : m_nodes) {
        if (shown >= c.end)
            delta += (c.end - c.start) - (c.baseEnd - c.baseStart);
        else if (shown > c.start)
            return c.baseStart + std::min(shown - c.start, c.baseEnd - c.baseStart);
        else
            break;
    }
    return shown - delta;
}

std::optional<LivePage::Found> LivePage::textNodeAround(int from, int to) const
{
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Changed &c = m_nodes[i];
        if (c.start <= from && to <= c.end)
            return Found{c.node, c.start, c.end, c.data, int(i)};
        if (from <= c.end && to >= c.start)
            return std::nullopt;   // across a changed node's edge
    }
    const html5::Tree &tree = m_map->tree();
    const int a = toBase(from);
    const int b = toBase(to);
    // An insertion at a node's end stands where the next tag starts: the element before it
    // holds the node then.
    for (const int at : {a, a - 1}) {
        const int e = at >= 0 ? tree.elementAt(at) : -1;
        if (e < 0)
            continue;
        for (const int child : tree.node(e).children) {
            const html5::Node &t = tree.node(child);
            if ((t.kind == html5::NodeKind::Text || t.kind == html5::NodeKind::Whitespace)
                && t.start >= 0 && t.start <= a && b <= t.startEnd)
                return Found{child, toShown(t.start), toShown(t.start) + (t.startEnd - t.start),
                             t.text, -1};
        }
    }
    return std::nullopt;
}

std::optional<LivePage::Patch> LivePage::patchTo(const QByteArray &next) const
{
    if (!m_current || !m_map)
        return std::nullopt;
    const qsizetype oldSize = m_shown.size();
    const qsizetype newSize = next.size();
    // The changed part: what lies between the common beginning and the common end.
    qsizetype head = 0, tail = 0;
    commonEnds(m_shown, next, &head, &tail);
    if (head == oldSize && head == newSize)
        return std::nullopt;
    const QByteArrayView removed = QByteArrayView(m_shown).sliced(head, oldSize - tail - head);
    const QByteArrayView inserted = QByteArrayView(next).sliced(head, newSize - tail - head);
    for (const QByteArrayView part : {removed, inserted}) {
        if (part.contains('<') || part.contains('\0'))
            return std::nullopt;
    }
    const std::optional<Found> found = textNodeAround(int(head), int(oldSize - tail));
    if (!found)
        return std::nullopt;

    const html5::Tree &tree = m_map->tree();
    const html5::Node &node = tree.node(found->node);
    const int parentIndex = node.parent;
    const html5::Node &parent = tree.node(parentIndex);
    if (parent.kind != html5::NodeKind::Element || isOffLimits(parent)
        || (node.parseFlags & GUMBO_INSERTION_FOSTER_PARENTED))
        return std::nullopt;
    const QVariantMap locator = m_map->locatorOf(parentIndex);
    if (locator.isEmpty())
        return std::nullopt;   // inside a template's contents
    const int newEnd = found->end + int(inserted.size() - removed.size());
    const QByteArray source = next.mid(found->start, newEnd - found->start);
    if (source.contains('<') || source.contains('\0'))
        return std::nullopt;
    // A line break right after <pre> or <listing> is not part of its text.
    if (parent.ns == html5::Namespace::Html && tagIn(parent.tag, {"pre", "listing"})
        && toShown(parent.startEnd) == found->start && source.startsWith('\n'))
        return std::nullopt;
    const bool raw = parent.ns == html5::Namespace::Html && parent.tag == "style";
    const QByteArray data = nodeText(source, raw);
    // An empty node would leave the page; the browser splits long ones: both reload.
    if (data.isEmpty() || data.size() > 65536)
        return std::nullopt;
    if (isBlank(data) != isBlank(found->data) && separatesBlanks(parent))
        return std::nullopt;

    Patch patch;
    patch.locator = locator;
    for (int n = found->node; n > 0 && tree.node(n).parent > 0; n = tree.node(n).parent) {
        const std::vector<int> &siblings = tree.node(tree.node(n).parent).children;
        const auto at = std::find(siblings.begin(), siblings.end(), n);
        patch.path.prepend(int(at - siblings.begin()));
    }
    // The document's child is the html element, where the page's path starts.
    const std::vector<int> &siblings = parent.children;
    patch.child = int(std::find(siblings.begin(), siblings.end(), found->node) - siblings.begin());
    patch.childCount = int(siblings.size());
    patch.oldData = QString::fromUtf8(found->data);
    patch.newData = QString::fromUtf8(data);
    return patch;
}

void LivePage::patched(const QByteArray &next)
{
    // The same reading of the edit as patchTo's, now kept.
    const qsizetype oldSize = m_shown.size();
    const qsizetype newSize = next.size();
    qsizetype head = 0, tail = 0;
    commonEnds(m_shown, next, &head, &tail);
    const std::optional<Found> found = textNodeAround(int(head), int(oldSize - tail));
    if (!found) {
        reload(next);
        return;
    }
    const int change = int(newSize - oldSize);
    const int newEnd = found->end + change;
    const html5::Node &node = m_map->tree().node(found->node);
    const bool raw = m_map->tree().node(node.parent).tag == "style";
    const QByteArray data = nodeText(next.mid(found->start, newEnd - found->start), raw);
    if (found->changed >= 0) {
        Changed &c = m_nodes[size_t(found->changed)];
        c.end = newEnd;
        c.data = data;
    } else {
        Changed c{found->node, node.start, node.startEnd, found->start, newEnd, data};
        const auto at = std::upper_bound(m_nodes.begin(), m_nodes.end(), c.baseStart,
                                         [](int start, const Changed &x) {
                                             return start < x.baseStart;
                                         });
        m_nodes.insert(at, c);
    }
    // The nodes after it moved with the edit.
    for (Changed &c : m_nodes) {
        if (c.start > found->start) {
            c.start += change;
            c.end += change;
        }
    }
    m_shown = next;
}

QByteArray LivePage::placesText() const
{
    if (m_current)
        return m_shown;
    return m_map ? m_map->text() : QByteArray();
}

QVariantMap LivePage::locatorAt(int offset) const
{
    if (!m_map)
        return {};
    return m_map->locatorAt(m_current ? toBase(offset) : offset);
}

PageMap::Place LivePage::placeOf(const QVariantMap &picked) const
{
    if (!m_map)
        return {};
    PageMap::Place place = m_map->placeOf(picked);
    if (!m_current || place.start < 0 || m_nodes.empty())
        return place;
    const auto changed = std::find_if(m_nodes.begin(), m_nodes.end(), [&place](const Changed &c) {
        return c.node == place.textNode;
    });
    if (changed != m_nodes.end()) {
        // On a text changed in place: its text now decides, as the parse's would.
        const QByteArrayView source = QByteArrayView(m_shown).sliced(
            changed->start, changed->end - changed->start);
        if (source == changed->data) {
            place.start = place.end =
                changed->start + TextPlace::bytesForUnits(source, place.units);
            place.onText = true;
            place.tagStart = toShown(place.tagStart);
            place.tagEnd = toShown(place.tagEnd);
            return place;
        }
        place.onText = false;
        place.start = place.tagStart;
        place.end = place.tagEnd;
    }
    place.start = toShown(place.start);
    place.end = toShown(place.end);
    place.tagStart = toShown(place.tagStart);
    place.tagEnd = toShown(place.tagEnd);
    return place;
}
