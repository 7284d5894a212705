// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML5 parse of a page with source positions, copied out of gumbo's tree.
#include "html5/HtmlTree.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace html5 {
namespace {

// Turns gumbo's pointers into the parsed buffer into byte offsets; pieces the parser made up
// (implied tags, default values) point elsewhere and have no offset.
class Source {
public:
    explicit Source(QByteArrayView text) : m_begin(text.data()), m_size(text.size()) {}

    int offset(const GumboStringPiece &piece) const
    {
        if (!piece.data || piece.length == 0) return -1;
        const auto at = piece.data - m_begin;
        if (at < 0 || at + qsizetype(piece.length) > m_size) return -1;
        return int(at);
    }

private:
    const char *m_begin;
    qsizetype m_size;
};

// Memory for one parse: gumbo makes and drops a great many small blocks; here they are cut
// from a few large chunks, and all let go at once when the parse has been copied out. Blocks
// gumbo drops during the parse are not reused, so pages above kArenaLimit use malloc.
class ParseArena {
public:
    static constexpr qsizetype kArenaLimit = qsizetype(8) << 20;

    explicit ParseArena(qsizetype textSize)
        : m_chunkSize(std::size_t(64 * 1024) + 8 * std::size_t(textSize))
    {
    }

    static void *allocate(void *self, std::size_t size)
    {
        return static_cast<ParseArena *>(self)->take(size);
    }
    static void release(void *, void *) {}

private:
    void *take(std::size_t size)
    {
        size = (size + 15) & ~std::size_t(15);   // operator new's blocks are 16-aligned
        if (size > m_left) {
            const std::size_t chunk = std::max(m_chunkSize, size);
            m_chunks.push_back(std::make_unique_for_overwrite<char[]>(chunk));
            m_next = m_chunks.back().get();
            m_left = chunk;
            m_chunkSize *= 2;
        }
        void *block = m_next;
        m_next += size;
        m_left -= size;
        return block;
    }

    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_chunkSize;
    char *m_next = nullptr;
    std::size_t m_left = 0;
};

QByteArray tagName(const GumboElement &element)
{
    // Known names are gumbo's static strings: shared, not copied for every element.
    if (element.tag != GUMBO_TAG_UNKNOWN) {
        const char *name = gumbo_normalized_tagname(element.tag);
        return QByteArray::fromRawData(name, qsizetype(std::strlen(name)));
    }
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    return QByteArray(piece.data, qsizetype(piece.length)).toLower();
}

// Whether an end tag's text closes an element of this name.
bool endTagNames(GumboStringPiece endTag, const QByteArray &tag)
{
    gumbo_tag_from_original_text(&endTag);
    return QByteArrayView(endTag.data, qsizetype(endTag.length)).compare(tag, Qt::CaseInsensitive)
           == 0;
}

Namespace nameSpace(GumboNamespaceEnum ns)
{
    switch (ns) {
    case GUMBO_NAMESPACE_SVG: return Namespace::Svg;
    case GUMBO_NAMESPACE_MATHML: return Namespace::MathMl;
    default: return Namespace::Html;
    }
}

Attr copyAttr(const GumboAttribute &a, const Source &source)
{
    Attr attr;
    attr.name = QByteArray(a.name);
    attr.value = QByteArray(a.value);
    attr.nameStart = source.offset(a.original_name);
    // Without a value gumbo repeats the name as the value's text.
    const int valueAt = a.original_value.data == a.original_name.data
                            ? -1
                            : source.offset(a.original_value);
    if (valueAt >= 0) {
        int from = valueAt;
        int to = valueAt + int(a.original_value.length);
        const char first = a.original_value.data[0];
        if ((first == '"' || first == '\'') && to - from >= 1) {
            ++from;
            if (to - from >= 1 && a.original_value.data[a.original_value.length - 1] == first) --to;
        }
        attr.valueStart = from;
        attr.valueEnd = to;
    }
    return attr;
}

} // namespace

const Attr *Node::attr(QByteArrayView name) const
{
    for (const Attr &a : attrs)
        if (a.name == name) return &a;
    return nullptr;
}

Tree Tree::parse(QByteArrayView utf8)
{
    return parse(utf8, nullptr);
}

Tree Tree::parse(QByteArrayView utf8, std::vector<ParseError> *errors)
{
    Tree tree;
    const Source source(utf8);
    ParseArena arena(utf8.size());
    GumboOptions options = kGumboDefaultOptions;
    const bool inArena = utf8.size() <= ParseArena::kArenaLimit;
    if (inArena) {
        options.allocator = &ParseArena::allocate;
        options.deallocator = &ParseArena::release;
        options.userdata = &arena;
    }
    GumboOutput *output =
        gumbo_parse_with_options(&options, utf8.data(), std::size_t(utf8.size()));

    const GumboDocument &doc = output->document->v.document;
    tree.m_hasDoctype = doc.has_doctype;
    tree.m_doctypeName = QByteArray(doc.name);
    tree.m_publicId = QByteArray(doc.public_identifier);
    tree.m_systemId = QByteArray(doc.system_identifier);
    tree.m_quirks = doc.doc_type_quirks_mode == GUMBO_DOCTYPE_QUIRKS;

    // Depth first in document order, so a parent always comes before its children and the
    // node indices are the document order.
    struct Pending {
        const GumboNode *node;
        int parent;
    };
    // The nodes are counted first, so the list is allocated once and never moved.
    std::size_t count = 0;
    for (std::vector<const GumboNode *> todo{output->document}; !todo.empty();) {
        const GumboNode *node = todo.back();
        todo.pop_back();
        ++count;
        const GumboVector *kids = node->type == GUMBO_NODE_DOCUMENT ? &node->v.document.children
                                  : node->type == GUMBO_NODE_ELEMENT
                                          || node->type == GUMBO_NODE_TEMPLATE
                                      ? &node->v.element.children
                                      : nullptr;
        for (unsigned i = 0; kids && i < kids->length; ++i)
            todo.push_back(static_cast<const GumboNode *>(kids->data[i]));
    }
    tree.m_nodes.reserve(count);
    std::vector<Pending> stack{{output->document, -1}};
    while (!stack.empty()) {
        const Pending p = stack.back();
        stack.pop_back();
        const int index = int(tree.m_nodes.size());
        tree.m_nodes.emplace_back();
        Node &n = tree.m_nodes.back();
        n.parent = p.parent;
        n.parseFlags = unsigned(p.node->parse_flags);
        if (p.parent >= 0) tree.m_nodes[std::size_t(p.parent)].children.push_back(index);

        const GumboVector *children = nullptr;
        switch (p.node->type) {
        case GUMBO_NODE_DOCUMENT:
            n.kind = NodeKind::Document;
            children = &p.node->v.document.children;
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboElement &e = p.node->v.element;
            n.kind = NodeKind::Element;
            n.tag = tagName(e);
            n.ns = nameSpace(e.tag_namespace);
            if (const int at = source.offset(e.original_tag); at >= 0) {
                n.start = at;
                n.startEnd = at + int(e.original_tag.length);
            }
            // The end tag is the element's own when written; an element closed by another
            // tag (an implied <tbody> by </table>) has none of its own.
            if (const int at = source.offset(e.original_end_tag);
                at >= 0 && endTagNames(e.original_end_tag, n.tag)) {
                n.endTagStart = at;
                n.endTagEnd = at + int(e.original_end_tag.length);
            }
            n.attrs.reserve(e.attributes.length);
            for (unsigned i = 0; i < e.attributes.length; ++i)
                n.attrs.push_back(
                    copyAttr(*static_cast<const GumboAttribute *>(e.attributes.data[i]), source));
            children = &e.children;
            break;
        }
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_COMMENT:
        case GUMBO_NODE_CDATA: {
            const GumboText &t = p.node->v.text;
            n.kind = p.node->type == GUMBO_NODE_TEXT         ? NodeKind::Text
                     : p.node->type == GUMBO_NODE_WHITESPACE ? NodeKind::Whitespace
                     : p.node->type == GUMBO_NODE_COMMENT    ? NodeKind::Comment
                                                             : NodeKind::CData;
            n.text = QByteArray(t.text);
            if (const int at = source.offset(t.original_text); at >= 0) {
                n.start = at;
                n.startEnd = at + int(t.original_text.length);
            }
            break;
        }
        }
        n.end = n.endTagEnd >= 0 ? n.endTagEnd : n.startEnd;
        if (children) {
            n.children.reserve(children->length);
            for (unsigned i = children->length; i-- > 0;)
                stack.push_back({static_cast<const GumboNode *>(children->data[i]), index});
        }
    }
    if (errors)
        *errors = parseErrorsOf(output, utf8.data(), int(utf8.size()));
    if (!inArena)
        gumbo_destroy_output(&options, output);   // the arena's chunks go with it otherwise

    // Children come after their parents: one backward pass carries each extent up.
    for (std::size_t i = tree.m_nodes.size(); i-- > 1;) {
        const Node &n = tree.m_nodes[i];
        Node &parent = tree.m_nodes[std::size_t(n.parent)];
        parent.end = std::max(parent.end, n.end);
    }
    for (std::size_t i = 0; i < tree.m_nodes.size(); ++i) {
        const Node &n = tree.m_nodes[i];
        if (n.kind == NodeKind::Element && n.start >= 0) tree.m_written.push_back(int(i));
    }
    tree.m_order = tree.computeElementsInOrder();
    // Foster parenting moves content before its table: order by where the start tags stand.
    std::stable_sort(tree.m_written.begin(), tree.m_written.end(), [&tree](int a, int b) {
        return tree.m_nodes[std::size_t(a)].start < tree.m_nodes[std::size_t(b)].start;
    });
    return tree;
}

bool Tree::applyTextEdit(QByteArrayView before, int from, int removed, QByteArrayView inserted,
                         std::vector<ParseError> *errors)
{
    if (removed == 0 && inserted.isEmpty())
        return true;
    if (from < 0 || removed < 0 || from + removed > before.size())
        return false;
    // Characters that start markup or a reference, or that the parser rewrites (CR, NUL).
    const auto inert = [](QByteArrayView bytes) {
        for (const char ch : bytes) {
            if (ch == '<' || ch == '&' || ch == '\r' || ch == '\0')
                return false;
        }
        return true;
    };
    if (!inert(inserted))
        return false;
    // A quoted attribute value holding the edit: its bytes as written are its value, and no
    // quote of its kind is typed. The value's start stays; everything from the edit's end on
    // moves, the value's end and closing quote too.
    if (!inert(before.sliced(from, removed)))
        return false;
    for (Node &n : m_nodes) {
        if (n.kind != NodeKind::Element || n.start > from || n.startEnd < from + removed)
            continue;
        for (Attr &a : n.attrs) {
            if (a.valueStart < 1 || a.valueStart > from || from + removed > a.valueEnd
                || a.valueEnd >= before.size())
                continue;
            // Values the tree construction reads: an input's type (hidden ones stay in a
            // table), a font's colour, face and size (they end foreign content), an
            // annotation's encoding (it admits HTML).
            if (a.name == "type" || a.name == "color" || a.name == "face" || a.name == "size"
                || a.name == "encoding")
                return false;
            const char quote = before[a.valueStart - 1];
            const QByteArrayView written = before.sliced(a.valueStart, a.valueEnd - a.valueStart);
            if ((quote != '"' && quote != '\'') || before[a.valueEnd] != quote
                || inserted.contains(quote) || !inert(written)
                || written != QByteArrayView(a.value))
                return false;
            a.value.replace(from - a.valueStart, removed, inserted);
            const int valueStart = a.valueStart;
            moveOffsets(from + removed, int(inserted.size()) - removed, errors);
            a.valueStart = valueStart;
            return true;
        }
    }

    const auto text = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Node &n) {
        return n.kind == NodeKind::Text && n.start >= 0 && n.start <= from
               && from + removed <= n.startEnd;
    });
    if (text == m_nodes.end())
        return false;
    Node &node = *text;
    // The node's bytes must be its text as written: no references, no tags the parser passed
    // over inside it, nothing dropped (the first line break of a <pre>).
    const QByteArrayView written = before.sliced(node.start, node.startEnd - node.start);
    if (!inert(written) || written != QByteArrayView(node.text))
        return false;
    const Node &parent = m_nodes[std::size_t(node.parent)];
    if (from == node.start && parent.kind == NodeKind::Element
        && (parent.tag == "pre" || parent.tag == "listing" || parent.tag == "textarea"))
        return false;
    QByteArray changed = node.text;
    changed.replace(from - node.start, removed, inserted);
    const bool blank = std::all_of(changed.begin(), changed.end(), [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\f';
    });
    if (blank)
        return false;   // it would become white space, which the parser places otherwise

    // Offsets at or after the edit's end move (text typed at the node's end moves its end and
    // the next tag); text typed at the node's very start belongs to the node, so what ends
    // there (the start tag before it) stays.
    node.text = std::move(changed);
    moveOffsets(removed == 0 && from == node.start ? from + 1 : from + removed,
                int(inserted.size()) - removed, errors);
    return true;
}

void Tree::moveOffsets(int threshold, int delta, std::vector<ParseError> *errors)
{
    const auto move = [&](int &offset) {
        if (offset >= threshold)
            offset += delta;
    };
    for (Node &n : m_nodes) {
        move(n.start);
        move(n.startEnd);
        move(n.endTagStart);
        move(n.endTagEnd);
        move(n.end);
        for (Attr &a : n.attrs) {
            move(a.nameStart);
            move(a.valueStart);
            move(a.valueEnd);
        }
    }
    if (errors) {
        for (ParseError &error : *errors)
            move(error.offset);
    }
}

int Tree::elementAt(int offset) const
{
    // The innermost element holding offset is the written element with the latest start tag
    // before it, or the first of its ancestors whose extent still reaches past it.
    auto it = std::upper_bound(m_written.begin(), m_written.end(), offset, [this](int at, int i) {
        return at < m_nodes[std::size_t(i)].start;
    });
    if (it == m_written.begin()) return -1;
    for (int i = *std::prev(it); i > 0; i = m_nodes[std::size_t(i)].parent) {
        const Node &n = m_nodes[std::size_t(i)];
        if (n.kind == NodeKind::Element && n.start >= 0 && n.start <= offset && offset < n.end)
            return i;
    }
    return -1;
}

std::vector<int> Tree::computeElementsInOrder() const
{
    // Parents come before their children, so one forward pass knows whether a node lies in
    // a template's contents.
    std::vector<char> inTemplate(m_nodes.size(), 0);
    std::vector<int> order;
    for (std::size_t i = 1; i < m_nodes.size(); ++i) {
        const Node &n = m_nodes[i];
        const Node &parent = m_nodes[std::size_t(n.parent)];
        inTemplate[i] = inTemplate[std::size_t(n.parent)]
                        || (parent.kind == NodeKind::Element && parent.tag == "template"
                            && parent.ns == Namespace::Html);
        if (n.kind == NodeKind::Element && !inTemplate[i]) order.push_back(int(i));
    }
    return order;
}

} // namespace html5
