// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML5 parse of a page with source positions, copied out of gumbo's tree.
#include "html5/HtmlTree.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <iterator>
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

// Memory for parses: gumbo makes and drops a great many small blocks; here they are cut from
// a few large chunks, and all let go at once when the parse has been copied out. Blocks gumbo
// drops during the parse are not reused, so pages above kArenaLimit use malloc. Each thread
// keeps its chunks for its next parse (up to kKept bytes): a fresh chunk costs the kernel a
// page fault for every 4 KB gumbo writes into it.
class ParseArena {
public:
    static constexpr qsizetype kArenaLimit = qsizetype(8) << 20;
    static constexpr std::size_t kKept = std::size_t(16) << 20;

    // The calling thread's arena, emptied for a parse of a text of textSize bytes.
    static ParseArena &forParse(qsizetype textSize)
    {
        thread_local ParseArena arena;
        arena.reset(std::size_t(64 * 1024) + 8 * std::size_t(textSize));
        return arena;
    }

    static void *allocate(void *self, std::size_t size)
    {
        return static_cast<ParseArena *>(self)->take(size);
    }
    static void release(void *, void *) {}

    // Gives back what the last parse took beyond what a thread keeps.
    void trim()
    {
        std::size_t kept = 0;
        std::size_t i = 0;
        while (i < m_chunks.size() && kept + m_chunks[i].size <= kKept)
            kept += m_chunks[i++].size;
        m_chunks.resize(i);
    }

private:
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };

    void reset(std::size_t firstChunk)
    {
        m_firstChunk = firstChunk;
        m_current = 0;
        m_next = m_chunks.empty() ? nullptr : m_chunks.front().bytes.get();
        m_left = m_chunks.empty() ? 0 : m_chunks.front().size;
    }

    void *take(std::size_t size)
    {
        size = (size + 15) & ~std::size_t(15);   // operator new's blocks are 16-aligned
        while (size > m_left) {
            // The kept chunks first, in order; a new one doubles the last.
            if (m_next && m_current + 1 < m_chunks.size()) {
                ++m_current;
            } else {
                const std::size_t last = m_chunks.empty() ? 0 : m_chunks.back().size;
                const std::size_t chunk = std::max({m_firstChunk, 2 * last, size});
                m_chunks.push_back({std::make_unique_for_overwrite<char[]>(chunk), chunk});
                m_current = m_chunks.size() - 1;
            }
            m_next = m_chunks[m_current].bytes.get();
            m_left = m_chunks[m_current].size;
        }
        void *block = m_next;
        m_next += size;
        m_left -= size;
        return block;
    }

    std::vector<Chunk> m_chunks;
    std::size_t m_firstChunk = 0;
    std::size_t m_current = 0;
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

// A name or text shared with every tree when it is one of the common ones (no copy, no
// reference count: static data), else a copy.
QByteArray shared(const char *text, std::initializer_list<const char *> common)
{
    for (const char *known : common) {
        if (std::strcmp(text, known) == 0)
            return QByteArray::fromRawData(known, qsizetype(std::strlen(known)));
    }
    return QByteArray(text);
}

Attr copyAttr(const GumboAttribute &a, const Source &source)
{
    Attr attr;
    attr.name = shared(a.name, {"class", "href", "id", "title", "alt", "src", "rel", "type",
                                "name", "content", "style", "lang"});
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

namespace {

// gumbo's options for a parse of size bytes, its blocks from the thread's arena when the
// page is small enough; destroy() lets the output go.
class GumboParse {
public:
    explicit GumboParse(qsizetype size)
        : m_options(kGumboDefaultOptions), m_inArena(size <= ParseArena::kArenaLimit)
    {
        if (m_inArena) {
            m_arena = &ParseArena::forParse(size);
            m_options.allocator = &ParseArena::allocate;
            m_options.deallocator = &ParseArena::release;
            m_options.userdata = m_arena;
        }
    }
    ~GumboParse()
    {
        if (m_arena)
            m_arena->trim();   // the blocks are the arena's, taken back by its next parse
        else if (m_output)
            gumbo_destroy_output(&m_options, m_output);
    }
    GumboParse(const GumboParse &) = delete;
    GumboParse &operator=(const GumboParse &) = delete;

    GumboOptions &options() { return m_options; }
    GumboOutput *run(const char *text, qsizetype size)
    {
        m_output = gumbo_parse_with_options(&m_options, text, std::size_t(size));
        return m_output;
    }

private:
    GumboOptions m_options;
    bool m_inArena;
    ParseArena *m_arena = nullptr;
    GumboOutput *m_output = nullptr;
};

} // namespace

void Tree::appendSubtree(const void *gumboRoot, int parent, QByteArrayView text)
{
    const Source source(text);
    const auto *root = static_cast<const GumboNode *>(gumboRoot);
    const int first = int(m_nodes.size());
    // Depth first in document order, so a parent always comes before its children and the
    // node indices are the document order.
    struct Pending {
        const GumboNode *node;
        int parent;
    };
    // The nodes are counted first, so the list is allocated once and never moved.
    std::size_t count = 0;
    for (std::vector<const GumboNode *> todo{root}; !todo.empty();) {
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
    m_nodes.reserve(m_nodes.size() + count);
    std::vector<Pending> stack{{root, parent}};
    while (!stack.empty()) {
        const Pending p = stack.back();
        stack.pop_back();
        const int index = int(m_nodes.size());
        m_nodes.emplace_back();
        Node &n = m_nodes.back();
        n.parent = p.parent;
        n.parseFlags = unsigned(p.node->parse_flags);
        // The subtree's root is linked to its parent by the caller.
        if (p.parent >= first) m_nodes[std::size_t(p.parent)].children.push_back(index);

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
            n.text = p.node->type == GUMBO_NODE_WHITESPACE ? shared(t.text, {"\n", " "})
                                                           : QByteArray(t.text);
            if (const int at = source.offset(t.original_text); at >= 0) {
                n.start = at;
                n.startEnd = at + int(t.original_text.length);
            }
            break;
        }
        }
        if (children) {
            n.children.reserve(children->length);
            for (unsigned i = children->length; i-- > 0;)
                stack.push_back({static_cast<const GumboNode *>(children->data[i]), index});
        }
    }
}

void Tree::finish()
{
    // Children come after their parents: one backward pass carries each extent up.
    for (Node &n : m_nodes)
        n.end = n.endTagEnd >= 0 ? n.endTagEnd : n.startEnd;
    for (std::size_t i = m_nodes.size(); i-- > 1;) {
        const Node &n = m_nodes[i];
        Node &parent = m_nodes[std::size_t(n.parent)];
        parent.end = std::max(parent.end, n.end);
    }
    m_written.clear();
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const Node &n = m_nodes[i];
        if (n.kind == NodeKind::Element && n.start >= 0) m_written.push_back(int(i));
    }
    m_order = computeElementsInOrder();
    // Foster parenting moves content before its table: order by where the start tags stand.
    std::stable_sort(m_written.begin(), m_written.end(), [this](int a, int b) {
        return m_nodes[std::size_t(a)].start < m_nodes[std::size_t(b)].start;
    });
}

Tree Tree::parse(QByteArrayView utf8, std::vector<ParseError> *errors)
{
    Tree tree;
    GumboParse parse(utf8.size());
    const GumboOutput *output = parse.run(utf8.data(), utf8.size());

    const GumboDocument &doc = output->document->v.document;
    tree.m_hasDoctype = doc.has_doctype;
    tree.m_doctypeName = QByteArray(doc.name);
    tree.m_publicId = QByteArray(doc.public_identifier);
    tree.m_systemId = QByteArray(doc.system_identifier);
    tree.m_quirks = doc.doc_type_quirks_mode == GUMBO_DOCTYPE_QUIRKS;
    tree.appendSubtree(output->document, -1, utf8);
    if (errors)
        *errors = parseErrorsOf(output, utf8.data(), int(utf8.size()));
    tree.finish();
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

namespace {

// An element whose parse leaves state behind for what follows it: a formatting element not
// closed by its own end tag stays in the list the parser reopens them from, and the parser's
// clones and moves come from that list.
bool leavesState(const Node &n)
{
    if (n.kind != NodeKind::Element)
        return false;
    if (n.parseFlags
        & (GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED
           | GUMBO_INSERTION_ADOPTION_AGENCY_MOVED))
        return true;
    if (n.endTagStart >= 0 || n.ns != Namespace::Html)
        return false;
    // The formatting elements, and the elements whose marker in the formatting list only
    // their own end tag takes away.
    static const char *const kLasting[] = {"a",     "b",      "big",     "code",  "em",
                                           "font",  "i",      "nobr",    "s",     "small",
                                           "strike", "strong", "tt",     "u",     "applet",
                                           "marquee", "object"};
    return std::any_of(std::begin(kLasting), std::end(kLasting),
                       [&n](const char *tag) { return n.tag == tag; });
}

// Whether text holds a tag the body's contents cannot parse alone: <html> and <body> (their
// attributes go to the page's own elements), their end tags, <frameset>, and the tags that
// read or set the open form (the parser's form pointer: a form's end tag leaves no mark in
// the tree, so whether one is open where the text starts is not known).
bool reachesOutside(QByteArrayView text)
{
    static const char *const kTags[] = {"html",     "/html", "body",  "/body",
                                        "frameset", "form",  "/form", "isindex"};
    const char *data = text.data();
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        const void *lt = std::memchr(data + at, '<', std::size_t(size - at));
        if (!lt)
            break;
        at = static_cast<const char *>(lt) - data;
        for (const char *tag : kTags) {
            const qsizetype length = qsizetype(std::strlen(tag));
            if (at + 1 + length > size
                || QByteArrayView(data + at + 1, length).compare(QByteArrayView(tag, length),
                                                                  Qt::CaseInsensitive)
                       != 0)
                continue;
            const char after = at + 1 + length < size ? data[at + 1 + length] : '>';
            if (!std::isalnum(static_cast<unsigned char>(after)) && after != '-')
                return true;
        }
    }
    return false;
}

bool sameError(const ParseError &a, const ParseError &b)
{
    return a.kind == b.kind && a.offset == b.offset && a.token == b.token && a.tag == b.tag
           && a.text == b.text && a.current == b.current && a.initialMode == b.initialMode
           && a.inTable == b.inTable;
}

} // namespace

bool Tree::applyElementEdit(QByteArrayView before, QByteArrayView after, int from, int removed,
                            std::vector<ParseError> *errors)
{
    const int delta = int(after.size() - before.size());
    if (m_quirks || m_nodes.empty() || from < 0 || removed < 0 || from + removed > before.size()
        || removed + delta < 0 || after.size() > ParseArena::kArenaLimit)
        return false;
    // The element of <body> that holds the edit in its contents.
    const auto childTagged = [this](int parent, const char *tag) {
        for (const int child : m_nodes[std::size_t(parent)].children) {
            const Node &n = m_nodes[std::size_t(child)];
            if (n.kind == NodeKind::Element && n.ns == Namespace::Html && n.tag == tag)
                return child;
        }
        return -1;
    };
    const int html = childTagged(0, "html");
    const int body = html < 0 ? -1 : childTagged(html, "body");
    if (body < 0)
        return false;
    int element = -1;
    for (const int child : m_nodes[std::size_t(body)].children) {
        const Node &n = m_nodes[std::size_t(child)];
        if (n.kind == NodeKind::Element && n.start >= 0 && n.startEnd <= from
            && n.endTagStart >= from + removed) {
            element = child;
            break;
        }
    }
    if (element < 0)
        return false;
    const Node &old = m_nodes[std::size_t(element)];
    if (old.ns != Namespace::Html || old.parseFlags != 0 || old.endTagEnd < 0
        || old.tag == "template" || old.tag == "plaintext")
        return false;
    // Its subtree: the nodes after it whose parents lie in it (nodes are in document order).
    int subtreeEnd = element + 1;
    while (subtreeEnd < int(m_nodes.size()) && m_nodes[std::size_t(subtreeEnd)].parent >= element)
        ++subtreeEnd;
    // Foreign content (SVG, MathML) parses otherwise in a fragment: where tags leave it.
    const auto foreign = [](const Node &n) {
        return n.kind == NodeKind::Element && n.ns != Namespace::Html;
    };
    for (int i = 0; i < subtreeEnd; ++i) {
        const Node &n = m_nodes[std::size_t(i)];
        if (leavesState(n) || (i >= element && foreign(n)))
            return false;
    }
    for (const Node &n : m_nodes) {
        if (n.kind == NodeKind::Element && n.tag == "frameset")
            return false;
    }
    const int start = old.start;
    const int oldEnd = old.endTagEnd;
    const int newEnd = oldEnd + delta;
    if (newEnd > after.size() || newEnd <= start)
        return false;
    if (oldEnd > before.size())
        return false;
    const QByteArrayView source = after.sliced(start, newEnd - start);
    if (reachesOutside(source) || reachesOutside(before.sliced(start, oldEnd - start)))
        return false;

    // The old errors: those before the element, in it and after it, in that order.
    std::size_t firstInside = 0, firstAfter = 0;
    if (errors) {
        const std::vector<ParseError> &list = *errors;
        while (firstInside < list.size() && list[firstInside].offset < start)
            ++firstInside;
        firstAfter = firstInside;
        while (firstAfter < list.size() && list[firstAfter].offset < oldEnd)
            ++firstAfter;
        for (std::size_t i = firstInside; i < list.size(); ++i) {
            if (list[i].offset < (i < firstAfter ? start : oldEnd))
                return false;
            if (list[i].kind == ParseError::Kind::TreeConstruction && list[i].tag == "frameset")
                return false;
        }
    }

    GumboParse parse(source.size());
    parse.options().fragment_context = GUMBO_TAG_BODY;
    parse.options().fragment_namespace = GUMBO_NAMESPACE_HTML;
    const GumboOutput *output = parse.run(source.data(), source.size());
    const GumboVector &top = output->root->v.element.children;
    if (top.length != 1)
        return false;
    Tree fragment;
    fragment.appendSubtree(top.data[0], -1, after);
    const Node &made = fragment.m_nodes.front();
    if (made.kind != NodeKind::Element || made.ns != Namespace::Html || made.tag != old.tag
        || made.start != start || made.startEnd != old.startEnd || made.endTagEnd != newEnd
        || made.parseFlags != 0)
        return false;
    for (const Node &n : fragment.m_nodes) {
        if (leavesState(n) || foreign(n))
            return false;
    }
    std::vector<ParseError> madeErrors;
    if (errors) {
        madeErrors = parseErrorsOf(output, after.data(), int(after.size()));
        // The start tag is the same token as before: the same errors, or the context made
        // a difference.
        std::size_t oldTag = firstInside, newTag = 0;
        for (; newTag < madeErrors.size() && madeErrors[newTag].offset < old.startEnd; ++newTag) {
            if (oldTag >= firstAfter || !sameError(madeErrors[newTag], (*errors)[oldTag++]))
                return false;
        }
        if (oldTag < firstAfter && (*errors)[oldTag].offset < old.startEnd)
            return false;
        for (const ParseError &error : madeErrors) {
            if (error.offset < start || error.offset >= newEnd)
                return false;
        }
    }

    // The old subtree out, the new one in its place; later nodes move by the difference in
    // count and later offsets by delta.
    const int oldCount = subtreeEnd - element;
    const int newCount = int(fragment.m_nodes.size());
    const int shift = newCount - oldCount;
    std::vector<Node> nodes;
    nodes.reserve(m_nodes.size() + std::size_t(std::max(0, shift)));
    const auto moveOld = [&](Node &&n) {
        nodes.push_back(std::move(n));
        Node &moved = nodes.back();
        if (moved.parent >= subtreeEnd)
            moved.parent += shift;
        for (int &child : moved.children) {
            if (child >= subtreeEnd)
                child += shift;
        }
    };
    for (int i = 0; i < element; ++i)
        moveOld(std::move(m_nodes[std::size_t(i)]));
    for (Node &n : fragment.m_nodes) {
        n.parent = n.parent < 0 ? body : n.parent + element;
        for (int &child : n.children)
            child += element;
        nodes.push_back(std::move(n));
    }
    for (std::size_t i = std::size_t(subtreeEnd); i < m_nodes.size(); ++i)
        moveOld(std::move(m_nodes[i]));
    m_nodes = std::move(nodes);
    const auto move = [&](int &offset) {
        if (offset >= oldEnd)
            offset += delta;
    };
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (i == std::size_t(element))
            i += std::size_t(newCount);   // the new nodes have their offsets already
        if (i >= m_nodes.size())
            break;
        Node &n = m_nodes[i];
        move(n.start);
        move(n.startEnd);
        move(n.endTagStart);
        move(n.endTagEnd);
        for (Attr &a : n.attrs) {
            move(a.nameStart);
            move(a.valueStart);
            move(a.valueEnd);
        }
    }
    finish();

    if (errors) {
        std::vector<ParseError> merged;
        merged.reserve(errors->size() - (firstAfter - firstInside) + madeErrors.size());
        std::move(errors->begin(), errors->begin() + std::ptrdiff_t(firstInside),
                  std::back_inserter(merged));
        std::move(madeErrors.begin(), madeErrors.end(), std::back_inserter(merged));
        for (auto it = errors->begin() + std::ptrdiff_t(firstAfter); it != errors->end(); ++it) {
            merged.push_back(std::move(*it));
            move(merged.back().offset);
        }
        *errors = std::move(merged);
    }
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
