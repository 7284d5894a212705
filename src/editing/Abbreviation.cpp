// SPDX-License-Identifier: GPL-3.0-or-later
// Expands markup abbreviations (ul>li*3, div.card#main, p{text}, lorem10, !) into HTML.
#include "editing/Abbreviation.h"

#include "editing/TagPairs.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace Abbreviation {

namespace {

// An empty-string value is written as name="" and gives a caret stop between the quotes.
struct Attr {
    QString name;
    std::optional<QString> value;   // none: a boolean attribute written alone
};

// A parsed term: an element, a text, a lorem text or a group of terms.
struct Node {
    // Empty when the term has no name, as in {text} or .x; the builder then treats it as a text or
    // gives it an implicit name.
    QString name;
    QList<Attr> attrs;
    // The text between braces, up to the first '}'.
    std::optional<QString> text;
    // Comes from *N, between 1 and 1000; a group repeats as a whole.
    int repeat = 1;
    bool group = false;
    std::vector<Node> children;
};

// An element or text after repetition, numbering and implicit names.
struct Out {
    QString name;                   // empty: a text node
    QList<Attr> attrs;
    QString text;
    std::vector<Out> children;
};

const QSet<QString> &knownElements()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char *n :
             {"a", "abbr", "address", "area", "article", "aside", "audio", "b", "base", "bdi",
              "bdo", "blockquote", "body", "br", "button", "canvas", "caption", "cite", "code",
              "col", "colgroup", "data", "datalist", "dd", "del", "details", "dfn", "dialog",
              "div", "dl", "dt", "em", "embed", "fieldset", "figcaption", "figure", "footer",
              "form", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "hr",
              "html", "i", "iframe", "img", "input", "ins", "kbd", "label", "legend", "li",
              "link", "main", "map", "mark", "menu", "meta", "meter", "nav", "noscript",
              "object", "ol", "optgroup", "option", "output", "p", "param", "picture", "pre",
              "progress", "q", "rp", "rt", "ruby", "s", "samp", "script", "search", "section",
              "select", "slot", "small", "source", "span", "strong", "style", "sub", "summary",
              "sup", "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead",
              "time", "title", "tr", "track", "u", "ul", "var", "video", "wbr"})
            s.insert(QLatin1String(n));
        return s;
    }();
    return names;
}

// Elements kept on the line of their neighbours.
bool isInline(const QString &name)
{
    static const QSet<QString> inl = [] {
        QSet<QString> s;
        for (const char *n : {"a", "abbr", "b", "bdi", "bdo", "br", "button", "cite", "code",
                              "data", "del", "dfn", "em", "i", "img", "input", "ins", "kbd",
                              "label", "mark", "meter", "output", "progress", "q", "s", "samp",
                              "small", "span", "strong", "sub", "sup", "textarea", "time", "u",
                              "var", "wbr"})
            s.insert(QLatin1String(n));
        return s;
    }();
    // An empty name, which is a text node, counts as inline; the lookup ignores case.
    return name.isEmpty() || inl.contains(name.toLower());
}

bool isBooleanAttribute(const QString &name)
{
    static const QSet<QString> flags{"async", "autofocus", "autoplay", "checked", "controls",
                                     "defer", "disabled", "hidden", "loop", "multiple", "muted",
                                     "novalidate", "open", "readonly", "required", "reversed",
                                     "selected", "playsinline"};
    // In [...] a name without '=' is written bare only when it is listed here; any other gets an
    // empty value and a caret stop.
    return flags.contains(name.toLower());
}

// The abbreviation a snippet stands for.
const QHash<QString, QString> &snippets()
{
    // Each value is itself an abbreviation, parsed again by Builder::one when a term's lower-cased
    // name matches a key.
    static const QHash<QString, QString> s{
        {"!", "{<!DOCTYPE html>}+html[lang=en]>(head>meta[charset=utf-8]"
              "+meta[name=viewport content=\"width=device-width, initial-scale=1\"]+title)"
              "+body"},
        {"link:css", "link[rel=stylesheet href=style.css]"},
        {"link:icon", "link[rel=icon href=favicon.ico]"},
        {"script:src", "script[src]"},
        {"script:module", "script[type=module src]"},
        {"meta:utf", "meta[charset=utf-8]"},
        {"meta:vp", "meta[name=viewport content=\"width=device-width, initial-scale=1\"]"},
        {"img:lazy", "img[src alt loading=lazy decoding=async]"},
        {"a:mail", "a[href=mailto:]"},
        {"btn", "button[type=button]"},
        {"button:submit", "button[type=submit]"},
    };
    return s;
}

// The attributes an element gets when the abbreviation names none of its own.
QList<Attr> defaultAttrs(const QString &name, const QString &parent)
{
    // The defaults come first in every element, and Builder::one merges the given attributes over
    // them: a[href=x title=y] writes href="x" before title="y", and the given href replaces the
    // empty one in place.
    const QString n = name.toLower();
    auto empty = [](const char *a) { return Attr{QLatin1String(a), QString()}; };
    if (n == u"a") return {empty("href")};
    if (n == u"img") return {empty("src"), empty("alt")};
    if (n == u"link") return {{"rel", QStringLiteral("stylesheet")}, empty("href")};
    if (n == u"input") return {{"type", QStringLiteral("text")}, empty("name")};
    if (n == u"form") return {empty("action")};
    if (n == u"label") return {empty("for")};
    if (n == u"iframe") return {empty("src")};
    // A source inside picture takes srcset, elsewhere src.
    if (n == u"source") return {empty(parent.toLower() == u"picture" ? "srcset" : "src")};
    if (n == u"track") return {empty("src")};
    if (n == u"time") return {empty("datetime")};
    if (n == u"meter" || n == u"data") return {empty("value")};
    if (n == u"progress") return {empty("value"), {"max", QStringLiteral("100")}};
    if (n == u"abbr") return {empty("title")};
    if (n == u"object") return {empty("data")};
    if (n == u"area") return {empty("href"), empty("alt")};
    if (n == u"base") return {empty("href")};
    return {};
}

QString implicitName(const QString &parent)
{
    // Names a nameless term after its parent: ul>.x gives an li, span>.x a span, and .x at the top
    // level a div.
    const QString p = parent.toLower();
    if (p == u"ul" || p == u"ol" || p == u"menu") return QStringLiteral("li");
    if (p == u"table" || p == u"tbody" || p == u"thead" || p == u"tfoot")
        return QStringLiteral("tr");
    if (p == u"tr") return QStringLiteral("td");
    if (p == u"select" || p == u"optgroup" || p == u"datalist") return QStringLiteral("option");
    if (p == u"dl") return QStringLiteral("dt");
    if (p == u"picture" || p == u"audio" || p == u"video") return QStringLiteral("source");
    // The empty check matters because isInline counts an empty name as inline; without it,
    // top-level terms would become span.
    if (!p.isEmpty() && isInline(p)) return QStringLiteral("span");
    return QStringLiteral("div");
}

// A made-up Latin filler of n words, in sentences; the same text every time.
QString lorem(int n)
{
    static const char *const words[] = {
        "lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed",
        "do", "eiusmod", "tempor", "incididunt", "ut", "labore", "et", "dolore", "magna",
        "aliqua", "enim", "ad", "minim", "veniam", "quis", "nostrud", "exercitation",
        "ullamco", "laboris", "nisi", "aliquip", "ex", "ea", "commodo", "consequat", "duis",
        "aute", "irure", "in", "reprehenderit", "voluptate", "velit", "esse", "cillum",
        "fugiat", "nulla", "pariatur", "excepteur", "sint", "occaecat", "cupidatat", "non",
        "proident", "sunt", "culpa", "qui", "officia", "deserunt", "mollit", "anim", "id",
        "est", "laborum"};
    constexpr int count = int(std::size(words));
    QString out;
    int inSentence = 0;
    for (int i = 0; i < n; ++i) {
        QString w = QLatin1String(words[i % count]);
        if (inSentence == 0)
            w[0] = w[0].toUpper();
        if (i > 0)
            out += u' ';
        out += w;
        // The sentence limit is worked out afresh at each word from its place in the whole text;
        // lorem(5) gives "Lorem ipsum dolor sit, amet.", with the comma after the fourth word.
        ++inSentence;
        // Sentences of 8 to 12 words, the last one ends the text.
        if (i == n - 1 || inSentence == 8 + (i / 8) % 5) {
            out += u'.';
            inSentence = 0;
        } else if (inSentence == 4) {
            out += u',';
        }
    }
    return out;
}

class Parser {
public:
    explicit Parser(QStringView s) : m_s(s) {}

    // The whole abbreviation as a list of top-level terms.
    std::optional<std::vector<Node>> parse()
    {
        // Any failure makes parse return nothing rather than a partial tree.
        std::vector<Node> top;
        // All input must be used: in "a)b", sequence stops at the stray ')', so the parse fails.
        if (!sequence(top) || m_i != m_s.size())
            return std::nullopt;
        return top;
    }

    // True once >, ^, + or a *N repeat was read; Expand uses it to tell a lone word from an
    // abbreviation.
    bool sawOperator() const { return m_operator; }

private:
    QChar peek() const { return m_i < m_s.size() ? m_s[m_i] : QChar(); }
    bool atEnd() const { return m_i >= m_s.size(); }

    static bool isNameChar(QChar c)
    {
        // ':' lets snippet names like link:css through, '$' numbered names such as h$, '!' the
        // page snippet, and '@' numbering such as $@3.
        return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'!' || c == u'$'
               || c == u'@' || c == u'_';
    }
    // The characters of an id or class.
    static bool isWordChar(QChar c)
    {
        // An id or class runs until whitespace, an operator or a marker, so div.a.b reads two
        // classes.
        return !c.isNull() && !c.isSpace() && !QStringView(u".#[{*>+^()").contains(c);
    }

    bool sequence(std::vector<Node> &out)
    {
        // levels is the stack of lists new terms go into: '>' pushes the last term's children,
        // each '^' pops one level but never the top one, and '+' stays; in ul>li+li^p both li go
        // into ul and p follows ul.
        std::vector<std::vector<Node> *> levels{&out};
        while (true) {
            Node n;
            if (!term(n))
                return false;
            levels.back()->push_back(std::move(n));
            if (atEnd() || peek() == u')')
                return true;
            // The character after a term must be an operator, so "ul li" fails at the space, and a
            // trailing operator as in ul> fails because the next term is empty.
            const QChar op = m_s[m_i++];
            m_operator = true;
            if (op == u'>') {
                Node &last = levels.back()->back();
                // A group or a bare text term cannot take children.
                if (last.group || (last.text && last.name.isEmpty()))
                    return false;
                levels.push_back(&last.children);
            } else if (op == u'^') {
                int up = 1;
                while (peek() == u'^') {
                    ++up;
                    ++m_i;
                }
                while (up-- > 0 && levels.size() > 1)
                    levels.pop_back();
            } else if (op != u'+') {
                return false;
            }
        }
    }

    bool term(Node &n)
    {
        // A group repeats as a whole: (a+b)*2 yields a, b, a, b.
        if (peek() == u'(') {
            ++m_i;
            n.group = true;
            // sequence stops at ')' without taking it; the group takes it here and fails if the
            // input ended instead.
            if (!sequence(n.children) || peek() != u')')
                return false;
            ++m_i;
            return repeat(n);
        }
        // A term is an optional name followed by any mix of #id, .class, [attributes] and {text};
        // a '*' ends it.
        const qsizetype start = m_i;
        while (isNameChar(peek()))
            ++m_i;
        n.name = m_s.mid(start, m_i - start).toString();
        bool any = !n.name.isEmpty();
        while (!atEnd()) {
            const QChar c = peek();
            if (c == u'#' || c == u'.') {
                ++m_i;
                const qsizetype w = m_i;
                while (isWordChar(peek()))
                    ++m_i;
                if (m_i == w)
                    return false;
                const QString word = m_s.mid(w, m_i - w).toString();
                addAttr(n, c == u'#' ? QStringLiteral("id") : QStringLiteral("class"), word);
            } else if (c == u'[') {
                ++m_i;
                if (!attributes(n))
                    return false;
            } else if (c == u'{') {
                // The text runs to the first '}', so it cannot itself contain one.
                const qsizetype close = m_s.indexOf(u'}', m_i);
                if (close < 0)
                    return false;
                n.text = m_s.mid(m_i + 1, close - m_i - 1).toString();
                m_i = close + 1;
            } else if (c == u'*') {
                // A repeat needs something before it, so *3 alone fails.
                return any && repeat(n);
            } else {
                break;
            }
            any = true;
        }
        // A term with nothing read, as between the operators of a++b, fails the parse.
        return any;
    }

    bool repeat(Node &n)
    {
        if (peek() != u'*')
            return true;
        ++m_i;
        const qsizetype start = m_i;
        while (peek().isDigit())
            ++m_i;
        bool ok = false;
        const int count = m_s.mid(start, m_i - start).toInt(&ok);
        // The count must be digits from 1 to 1000: li*, li*0 and li*1001 all fail.
        if (!ok || count < 1 || count > 1000)
            return false;
        n.repeat = count;
        // A repeat counts as an operator, so li*3 alone is not judged a lone word.
        m_operator = true;
        return true;
    }

    static void addAttr(Node &n, const QString &name, const QString &value)
    {
        for (Attr &a : n.attrs) {
            // Only class values are joined: div.a.b gives class="a b", while any other repeated
            // name is appended again.
            if (a.name == name && name == u"class") {
                a.value = *a.value + u' ' + value;
                return;
            }
        }
        n.attrs.append({name, value});
    }

    bool attributes(Node &n)
    {
        while (true) {
            while (peek().isSpace())
                ++m_i;
            if (atEnd())
                return false;
            if (peek() == u']') {
                ++m_i;
                return true;
            }
            const qsizetype start = m_i;
            while (!atEnd() && !peek().isSpace() && peek() != u'=' && peek() != u']')
                ++m_i;
            const QString name = m_s.mid(start, m_i - start).toString();
            if (name.isEmpty())
                return false;
            if (peek() != u'=') {
                // A name without '=' is added directly: [type=module src] gives type="module" and
                // src="", while [defer] gives a bare defer.
                n.attrs.append({name, isBooleanAttribute(name) ? std::nullopt
                                                               : std::optional(QString())});
                continue;
            }
            ++m_i;
            QString value;
            // A quoted value runs to the matching quote and may hold spaces and ']'; an unquoted
            // one stops at whitespace or ']'.
            if (peek() == u'"' || peek() == u'\'') {
                const QChar q = peek();
                const qsizetype close = m_s.indexOf(q, m_i + 1);
                if (close < 0)
                    return false;
                value = m_s.mid(m_i + 1, close - m_i - 1).toString();
                m_i = close + 1;
            } else {
                const qsizetype v = m_i;
                while (!atEnd() && !peek().isSpace() && peek() != u']')
                    ++m_i;
                value = m_s.mid(v, m_i - v).toString();
            }
            addAttr(n, name, value);
        }
    }

    QStringView m_s;
    qsizetype m_i = 0;
    bool m_operator = false;
};

// "$" runs numbered: "$$" pads to two digits, "$@-" counts down, "$@3" starts at 3.
QString number(const QString &s, int index, int count)
{
    if (!s.contains(u'$'))
        return s;
    QString out;
    for (qsizetype i = 0; i < s.size();) {
        if (s[i] != u'$') {
            out += s[i++];
            continue;
        }
        int width = 0;
        while (i < s.size() && s[i] == u'$') {
            ++width;
            ++i;
        }
        bool down = false;
        int base = 1;
        if (i < s.size() && s[i] == u'@') {
            ++i;
            if (i < s.size() && s[i] == u'-') {
                down = true;
                ++i;
            }
            const qsizetype d = i;
            while (i < s.size() && s[i].isDigit())
                ++i;
            if (i > d)
                base = s.mid(d, i - d).toInt();
        }
        // Each run of '$' becomes base+index, or base+count-1-index when counting down, padded
        // with zeros to the run's length: at index 0 of 3, item$$@- gives item03, and $@3 at index
        // 2 gives 5.
        const int value = down ? base + count - 1 - index : base + index;
        out += QString::number(value).rightJustified(width, u'0');
    }
    return out;
}

// Turns parsed terms into elements and texts: snippets, repetition, numbering, names.
class Builder {
public:
    // Each repetition gets its own index and count, and a term without *N inherits its parent's,
    // so in ul>li*3>a{$} each a shows its li's number, 1 to 3.
    bool build(const std::vector<Node> &nodes, const QString &parent, int index, int count,
               std::vector<Out> &out, int depth = 0)
    {
        // Nesting of groups, snippets and children is bounded at 50 levels, so deeper input fails
        // instead of recursing further.
        if (depth > 50)
            return false;
        for (const Node &n : nodes) {
            for (int i = 0; i < n.repeat; ++i) {
                const int idx = n.repeat > 1 ? i : index;
                const int cnt = n.repeat > 1 ? n.repeat : count;
                if (n.group) {
                    if (!build(n.children, parent, idx, cnt, out, depth + 1))
                        return false;
                    continue;
                }
                if (!one(n, parent, idx, cnt, out, depth))
                    return false;
            }
        }
        return true;
    }

private:
    bool one(const Node &n, const QString &parent, int idx, int cnt, std::vector<Out> &out,
             int depth)
    {
        const QString lowerName = n.name.toLower();
        // A snippet's text is parsed and built in place of the term, and the term's attributes,
        // text and children move onto the snippet's last top-level term: link:css[href=a.css]
        // replaces the snippet's href, and btn{OK} fills the button.
        if (const auto s = snippets().constFind(lowerName); s != snippets().cend()) {
            std::optional<std::vector<Node>> expanded = Parser(*s).parse();
            if (!expanded)
                return false;
            // The snippet's last element takes the abbreviation's own parts.
            Node &last = expanded->back();
            // For ! the last top-level term is html, so anything after !> lands inside html, after
            // body.
            for (const Attr &a : n.attrs)
                setAttr(last.attrs, a);
            if (n.text)
                last.text = n.text;
            for (const Node &c : n.children)
                last.children.push_back(c);
            return build(*expanded, parent, idx, cnt, out, depth + 1);
        }
        // input:email becomes input with type="email" unless a type was given, since setAttr here
        // does not replace; a name attribute is added if missing, and the recursive call merges
        // both over input's defaults.
        if (lowerName.startsWith(u"input:") && lowerName.size() > 6) {
            Node input = n;
            input.name = n.name.left(5);
            setAttr(input.attrs, {QStringLiteral("type"), lowerName.mid(6)}, false);
            if (!std::any_of(input.attrs.begin(), input.attrs.end(),
                             [](const Attr &a) { return a.name == u"name"; }))
                input.attrs.append({QStringLiteral("name"), QString()});
            return one(input, parent, idx, cnt, out, depth);
        }
        // lorem alone gives 30 words and lorem10 gives 10; a non-numeric suffix, a count outside 1
        // to 10000 or any attribute fails.
        if (lowerName == u"lorem" || (lowerName.startsWith(u"lorem") && n.name.size() > 5)) {
            bool ok = true;
            const int words = n.name.size() > 5 ? n.name.mid(5).toInt(&ok) : 30;
            if (!ok || words < 1 || words > 10000 || !n.attrs.isEmpty())
                return false;
            out.push_back(Out{{}, {}, lorem(words), {}});
            return true;
        }
        Out e;
        // A term that is only {text} becomes a text node, numbered like everything else.
        if (n.name.isEmpty() && n.attrs.isEmpty() && n.text && n.children.empty()) {
            e.text = number(*n.text, idx, cnt);       // a text alone
            out.push_back(std::move(e));
            return true;
        }
        // A nameless term gets its parent's implicit name, and '$' in a name is numbered, so h$*3
        // gives h1, h2 and h3.
        e.name = n.name.isEmpty() ? implicitName(parent) : n.name;
        if (e.name.contains(u'$'))
            e.name = number(e.name, idx, cnt);
        e.attrs = defaultAttrs(e.name, parent);
        // The given attributes are numbered and merged over the defaults; a bare one stays without
        // a value.
        for (const Attr &a : n.attrs)
            setAttr(e.attrs, {a.name, a.value ? std::optional(number(*a.value, idx, cnt))
                                              : std::nullopt});
        if (n.text)
            e.text = number(*n.text, idx, cnt);
        // The children see this element's name as their parent, with the same index and count.
        if (!build(n.children, e.name, idx, cnt, e.children, depth + 1))
            return false;
        out.push_back(std::move(e));
        return true;
    }

    // Sets an attribute, keeping the place of one the element has already.
    static void setAttr(QList<Attr> &attrs, const Attr &a, bool replace = true)
    {
        for (Attr &have : attrs) {
            // Names match ignoring case; with replace false the existing value is kept, which is
            // how a typed type wins over input:xxx.
            if (have.name.compare(a.name, Qt::CaseInsensitive) == 0) {
                if (replace)
                    have.value = a.value;
                return;
            }
        }
        attrs.append(a);
    }
};

// Writes the elements with the indentation and tag case of the options.
class Writer {
public:
    // Collects the text and the caret stops, which are positions in that text of empty attribute
    // values and empty element contents; result returns both together.
    explicit Writer(const Options &o) : m_o(o) {}

    void nodes(const std::vector<Out> &list, int depth)
    {
        // If any item in a list is not inline, every item after the first starts a new line at
        // depth: p+p gives two lines, b+i one run.
        const bool lines = std::any_of(list.begin(), list.end(),
                                       [](const Out &n) { return !isInline(n.name); });
        for (size_t i = 0; i < list.size(); ++i) {
            if (lines && i > 0)
                newline(depth);
            node(list[i], depth);
        }
    }

    Expansion result() { return {m_text, m_stops}; }

private:
    QString tagName(const QString &name) const
    {
        // Only tag names follow lowerCase; attribute names are written as given.
        return m_o.lowerCase ? name.toLower() : name.toUpper();
    }

    void newline(int depth)
    {
        m_text += m_o.newline + m_o.baseIndent;
        for (int i = 0; i < depth; ++i)
            m_text += m_o.indentUnit;
    }

    void node(const Out &n, int depth)
    {
        if (n.name.isEmpty()) {
            // The text is written as given, which is how the page snippet's {<!DOCTYPE html>}
            // comes out as markup.
            m_text += n.text;
            return;
        }
        m_text += u'<' + tagName(n.name);
        for (const Attr &a : n.attrs) {
            m_text += u' ' + a.name;
            if (!a.value)
                continue;
            m_text += QStringLiteral("=\"");
            // The stop falls between the quotes of an empty value; double quotes in values become
            // &quot;.
            if (a.value->isEmpty())
                m_stops.append(m_text.size());
            m_text += QString(*a.value).replace(u'"', QStringLiteral("&quot;")) + u'"';
        }
        m_text += u'>';
        // Elements that TagPairs::IsVoid reports get no content, closing tag or stop.
        if (TagPairs::IsVoid(n.name))
            return;
        std::vector<Out> content = n.children;
        if (!n.text.isEmpty())
            content.insert(content.begin(), Out{{}, {}, n.text, {}});
        if (content.empty()) {
            // An empty element gets a stop between its tags.
            m_stops.append(m_text.size());
        } else if (std::all_of(content.begin(), content.end(),
                               [](const Out &c) { return isInline(c.name); })) {
            // Content that is all inline stays on the tag's line, as in <p>Hi</p>; otherwise it is
            // indented one level and the closing tag goes on its own line.
            nodes(content, depth);
        } else {
            // A page's head and body stay at the left edge, as pages are usually written.
            const int inner = n.name.compare(u"html", Qt::CaseInsensitive) == 0 ? depth
                                                                                : depth + 1;
            newline(inner);
            nodes(content, inner);
            newline(depth);
        }
        m_text += QStringLiteral("</") + tagName(n.name) + u'>';
    }

    const Options &m_o;
    QString m_text;
    QList<qsizetype> m_stops;
};

} // namespace

// Returns where in lineBefore the abbreviation before the caret starts, or -1 if there is none.
qsizetype Start(QStringView lineBefore)
{
    // With the caret inside a tag there is no abbreviation.
    if (const qsizetype lt = lineBefore.lastIndexOf(u'<');
        lt >= 0 && lineBefore.indexOf(u'>', lt) < 0)
        return -1;
    qsizetype i = lineBefore.size();
    while (i > 0) {
        const QChar c = lineBefore[i - 1];
        // Braces and brackets are skipped whole, so spaces inside {text} or [attributes] do not
        // end the run: for "  p{Hello world}" the start is 2, and a closing mark with no opening
        // one gives -1.
        if (c == u'}' || c == u']') {
            const qsizetype open = lineBefore.lastIndexOf(c == u'}' ? u'{' : u'[', i - 2);
            if (open < 0)
                return -1;
            i = open;
            continue;
        }
        if (c.isSpace())
            break;
        --i;
    }
    QStringView run = lineBefore.mid(i);
    // After a tag on the same line ("<p>ul>li") the abbreviation starts behind the tag.
    const qsizetype lt = run.lastIndexOf(u'<');
    if (lt >= 0) {
        // The first check made sure a '>' follows the last '<', so indexOf finds it: for <p>ul>li
        // the start moves to 3.
        i += run.indexOf(u'>', lt) + 1;
        run = lineBefore.mid(i);
    }
    // An empty run, as when the caret follows a space or a tag, gives -1.
    return run.isEmpty() ? -1 : i;
}

std::optional<Expansion> Expand(QStringView abbreviation, const Options &options)
{
    if (abbreviation.isEmpty() || abbreviation.size() > 2000)
        return std::nullopt;
    Parser parser(abbreviation);
    const std::optional<std::vector<Node>> nodes = parser.parse();
    if (!nodes)
        return std::nullopt;
    // A word alone must name something: an element, a snippet, lorem or a custom element.
    if (!parser.sawOperator() && nodes->size() == 1) {
        const Node &n = nodes->front();
        const QString name = n.name.toLower();
        const bool known = knownElements().contains(name) || snippets().contains(name)
                           || name.startsWith(u"lorem") || name.startsWith(u"input:")
                           || (name.contains(u'-') && name[0].isLetter());
        // A lone word like hello gives nothing, so ordinary words are left as they are, while
        // hello.x, my-widget or {text} still expand.
        if (n.attrs.isEmpty() && !n.text && !known)
            return std::nullopt;
    }
    std::vector<Out> out;
    // Building starts with no parent, so nameless top-level terms become div, and at index 0 of 1,
    // so a '$' outside any repeat gives 1.
    if (!Builder().build(*nodes, {}, 0, 1, out))
        return std::nullopt;
    Writer w(options);
    w.nodes(out, 0);
    return w.result();
}

} // namespace Abbreviation
