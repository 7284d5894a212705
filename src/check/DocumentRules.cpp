// SPDX-License-Identifier: GPL-3.0-or-later
// Document rules (language, title, encoding declaration, viewport) and content rules (ids,
// text alternatives, link text, labels, headings).
#include "check/CheckContext.h"

#include <QHash>

namespace pagecheck {

namespace {

// True for empty text too, since the loop then never runs. Only the five ASCII whitespace bytes
// count as blank, so any other byte makes the text non-blank.
bool isBlank(const QByteArray &text)
{
    for (const char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r' && ch != '\f')
            return false;
    }
    return true;
}

// Checks the namespace as well as the tag, so an element named "label" inside SVG or MathML does
// not match.
bool isHtml(const html5::Node &node, const char *tag)
{
    return node.kind == html5::NodeKind::Element && node.ns == html5::Namespace::Html
           && node.tag == tag;
}

// An attribute that is present but empty or only whitespace counts as having no value, so
// aria-label=" " gives false.
bool hasValue(const html5::Node &node, QByteArrayView name)
{
    const html5::Attr *attr = node.attr(name);
    return attr && !isBlank(attr->value);
}

// The canonical name of an encoding label, as far as pages use them; "" when unknown.
QByteArray encodingName(QByteArray label)
{
    // Trimming and lowercasing first lets " UTF-8 " and "utf8" both map to "utf-8". Labels outside
    // the three groups come back trimmed and lowercased, so they are compared as written.
    label = label.trimmed().toLower();
    if (label == "utf-8" || label == "utf8" || label == "unicode-1-1-utf-8")
        return "utf-8";
    if (label == "windows-1252" || label == "iso-8859-1" || label == "latin1"
        || label == "us-ascii" || label == "ascii" || label == "cp1252" || label == "l1"
        || label == "iso8859-1" || label == "x-cp1252")
        return "windows-1252";
    if (label == "utf-16" || label == "utf-16le")
        return "utf-16le";
    return label;
}

// "text/html; charset=utf-8" -> "utf-8"
QByteArray charsetOfContentType(const QByteArray &content)
{
    // The search runs on a lowercased copy, so "Charset" and "CHARSET" match. Lowercasing keeps
    // each byte where it was, so the index is valid in the original text.
    const qsizetype at = content.toLower().indexOf("charset");
    if (at < 0)
        return {};
    // Skips the seven letters of "charset", then any spaces and equals signs. For "text/html;
    // charset=utf-8" the match is at 11, so i starts at 18 and moves past "=" to 19; the value
    // then runs to the end, giving "utf-8".
    qsizetype i = at + 7;
    while (i < content.size() && (content[i] == ' ' || content[i] == '='))
        ++i;
    qsizetype end = i;
    // The value ends at a semicolon, a space, a quote or the end of the text.
    while (end < content.size() && content[end] != ';' && content[end] != ' '
           && content[end] != '"' && content[end] != '\'')
        ++end;
    return content.mid(i, end - i);
}

class DocumentRules {
public:
    // Holds the context by reference, so the context must outlive this object; every finding goes
    // into it through add().
    explicit DocumentRules(CheckContext &context) : c(context) {}

    void run()
    {
        // Element indexes found in one pass over the elements in document order; -1 means none was
        // seen.
        int html = -1, head = -1, title = -1, viewport = -1;
        std::vector<std::pair<int, QByteArray>> charsets;   // element, declared label
        for (const int index : c.tree.elementsInOrder()) {
            const html5::Node &node = c.tree.node(index);
            if (node.ns != html5::Namespace::Html)
                continue;
            // Only the first html, head and title count; later ones are ignored by these rules.
            if (node.tag == "html" && html < 0) {
                html = index;
            } else if (node.tag == "head" && head < 0) {
                head = index;
            } else if (node.tag == "title" && title < 0 && !insideSvg(index)) {
                title = index;
            } else if (node.tag == "meta") {
                // A meta with charset is taken as a declaration even when it also has http-equiv
                // or name. An http-equiv content-type meta without content is recorded with an
                // empty label, so it still counts as a further declaration.
                if (const html5::Attr *charset = node.attr("charset")) {
                    charsets.emplace_back(index, charset->value);
                } else if (const html5::Attr *equiv = node.attr("http-equiv");
                           equiv && equiv->value.toLower() == "content-type") {
                    const html5::Attr *content = node.attr("content");
                    charsets.emplace_back(index, content ? charsetOfContentType(content->value)
                                                         : QByteArray());
                } else if (const html5::Attr *name = node.attr("name");
                           name && name->value.toLower() == "viewport") {
                    // The viewport check only needs to know that one exists.
                    viewport = index;
                }
            }
        }
        // These checks run after the scan because each needs the first element of its kind or the
        // full list of declarations.
        language(html);
        titleRule(head, title);
        charsetRule(charsets);
        // The viewport note is left out under an HTML 4 or XHTML 1 doctype, and when there is no
        // head to point into. Length 0 marks a position, not a span.
        if (viewport < 0 && !c.legacyDoctype && head >= 0) {
            c.add(QStringLiteral("viewport"), headEnd(head), 0,
                  QStringLiteral("No viewport: add <meta name=\"viewport\" "
                                 "content=\"width=device-width, initial-scale=1\"> so the "
                                 "page fits small screens."));
        }
    }

private:
    bool insideSvg(int index) const
    {
        return c.tree.node(index).ns != html5::Namespace::Html;
    }

    // Where a missing child of head is reported: head's end tag, or where head ends.
    int headEnd(int head) const
    {
        // Prefers the start of "</head>", then the element's end, then the nearest place placeOf
        // finds when neither is known.
        const html5::Node &node = c.tree.node(head);
        if (node.endTagStart >= 0)
            return node.endTagStart;
        if (node.end >= 0)
            return node.end;
        return c.placeOf(head);
    }

    void language(int html)
    {
        if (html < 0)
            return;
        const html5::Node &node = c.tree.node(html);
        // Either attribute is enough, even when its value is empty.
        if (node.attr("lang") || node.attr("xml:lang"))
            return;
        // With an html start tag in the text, the finding covers its first five bytes, "<html".
        // For an html element the parser supplied, start is negative and the finding is a
        // zero-length mark at placeOf.
        c.add(QStringLiteral("html-lang"), c.placeOf(html), node.start >= 0 ? 5 : 0,
              QStringLiteral("Consider adding a “lang” attribute to the “html” start tag to "
                             "declare the language of this document (<html lang=\"en\">)."));
    }

    void titleRule(int head, int title)
    {
        // With no title and no head, nothing is reported, since there is no head to point into.
        if (title < 0) {
            if (head >= 0) {
                c.add(QStringLiteral("title"), headEnd(head), 0,
                      QStringLiteral("Element “head” is missing a required instance of child "
                                     "element “title”."));
            }
            return;
        }
        // Takes the text of the title and all its descendants, whitespace included, so a title of
        // only spaces counts as empty.
        if (!isBlank(c.textOf(title)))
            return;
        const html5::Node &node = c.tree.node(title);
        // Eight bytes is the length of "</title>"; the start tag is used when the end tag is not
        // in the text.
        c.add(QStringLiteral("title"), node.endTagStart >= 0 ? node.endTagStart : node.start, 8,
              QStringLiteral("Element “title” must not be empty."));
    }

    void charsetRule(const std::vector<std::pair<int, QByteArray>> &charsets)
    {
        const QString rule = QStringLiteral("charset");
        // Every declaration after the first is reported at its own place, so three meta charsets
        // give two findings.
        for (size_t i = 1; i < charsets.size(); ++i) {
            c.add(rule, c.placeOf(charsets[i].first), 5,
                  QStringLiteral("More than one character encoding declaration: a page "
                                 "declares its encoding once."));
        }
        // There is nothing to compare when the page has no declaration or the caller gave no file
        // encoding.
        if (charsets.empty() || c.page.encoding.isEmpty())
            return;
        // Both sides go through encodingName, so meta charset="ISO-8859-1" in a file read as
        // windows-1252 gives "windows-1252" twice and no finding. An empty label, from a content
        // value without a charset, is not compared.
        const QByteArray declared = encodingName(charsets.front().second);
        const QByteArray actual = encodingName(c.page.encoding.toLatin1());
        if (declared.isEmpty() || declared == actual)
            return;
        // Only the first declaration is compared. The message quotes it as written but shows the
        // file's encoding in its mapped form.
        c.add(rule, c.placeOf(charsets.front().first), 5,
              QStringLiteral("The encoding declaration %1 disagrees with the file's encoding "
                             "(%2).")
                  .arg(quoted(charsets.front().second), quoted(actual)));
    }

    CheckContext &c;
};

class ContentRules {
public:
    explicit ContentRules(CheckContext &context) : c(context) {}

    void run()
    {
        const std::vector<int> &elements = c.tree.elementsInOrder();
        // Maps each id value to the first element that has it; later elements with the same id are
        // the duplicates.
        QHash<QByteArray, int> ids;
        QSet<QByteArray> labelled;   // ids named by <label for>
        // A first pass over all elements, so a label that comes after its control still counts.
        for (const int index : elements) {
            const html5::Node &node = c.tree.node(index);
            if (isHtml(node, "label")) {
                if (const html5::Attr *target = node.attr("for"))
                    labelled.insert(target->value);
            }
        }
        // The level of the last heading seen, 0 before the first; passed by pointer so heading()
        // can update it.
        int lastHeading = 0;
        for (const int index : elements) {
            const html5::Node &node = c.tree.node(index);
            // Ids are checked on every element, SVG and MathML included, because this comes before
            // the namespace filter. An empty id is ignored. Values are compared byte for byte, so
            // "Top" and "top" differ.
            if (const html5::Attr *id = node.attr("id"); id && !id->value.isEmpty()) {
                if (ids.contains(id->value)) {
                    // Marks "<" and the tag name, e.g. five bytes for "<span". An element without
                    // a start tag is pointed at through placeOf.
                    c.add(QStringLiteral("duplicate-id"), node.start >= 0 ? node.start : c.placeOf(index),
                          int(node.tag.size()) + 1,
                          QStringLiteral("Duplicate ID %1: an id names one element of the "
                                         "page.")
                              .arg(quoted(id->value)));
                } else {
                    ids.insert(id->value, index);
                }
            }
            // The rules below apply to HTML elements only.
            if (node.ns != html5::Namespace::Html)
                continue;
            // Tags are compared exactly. Headings are recognised as two bytes, "h" then a digit
            // from 1 to 6, so "h7" and "hr" are not headings.
            if (node.tag == "img")
                image(index, node);
            else if (node.tag == "a")
                link(index, node);
            else if (node.tag == "input" || node.tag == "select" || node.tag == "textarea")
                control(index, node, labelled);
            else if (node.tag.size() == 2 && node.tag[0] == 'h' && node.tag[1] >= '1'
                     && node.tag[1] <= '6')
                heading(index, node, &lastHeading);
        }
    }

private:
    void image(int index, const html5::Node &node)
    {
        // Any alt counts, alt="" included, which marks a decorative image.
        if (node.attr("alt"))
            return;
        // Four bytes: "<img".
        c.add(QStringLiteral("img-alt"), c.placeOf(index), 4,
              QStringLiteral("An “img” element must have an “alt” attribute: describe the "
                             "picture, or write alt=\"\" when it only decorates."));
    }

    // True when the element says something to a screen reader: text, a picture with a text
    // alternative, or a label of its own.
    bool hasAccessibleName(int index, const html5::Node &node) const
    {
        // A non-blank aria-label, aria-labelledby or title attribute names the element outright.
        if (hasValue(node, "aria-label") || hasValue(node, "aria-labelledby")
            || hasValue(node, "title"))
            return true;
        // Text anywhere below the element counts, as long as it is not only whitespace.
        if (!isBlank(c.textOf(index)))
            return true;
        // A depth-first walk over the descendants with an explicit stack; the first match ends it.
        // For example, <a href="/"><img alt="Home"></a> is named by its image.
        std::vector<int> pending(node.children.begin(), node.children.end());
        while (!pending.empty()) {
            const html5::Node &child = c.tree.node(pending.back());
            pending.pop_back();
            if (child.kind != html5::NodeKind::Element)
                continue;
            // These tag tests do not look at the namespace, and an svg descendant counts without
            // any text of its own.
            if ((child.tag == "img" || child.tag == "area" || child.tag == "input")
                && hasValue(child, "alt"))
                return true;
            if (child.tag == "svg" || hasValue(child, "aria-label"))
                return true;
            pending.insert(pending.end(), child.children.begin(), child.children.end());
        }
        return false;
    }

    void link(int index, const html5::Node &node)
    {
        // An "a" without href is not checked.
        if (!node.attr("href") || hasAccessibleName(index, node))
            return;
        // Two bytes: "<a".
        c.add(QStringLiteral("link-text"), c.placeOf(index), 2,
              QStringLiteral("Link without text: a screen reader has nothing to read for it. "
                             "Give it text, or a picture with an “alt” text."));
    }

    void control(int index, const html5::Node &node, const QSet<QByteArray> &labelled)
    {
        if (node.tag == "input") {
            const html5::Attr *type = node.attr("type");
            // A missing type is taken as "text". The value is lowercased, so type="Submit" is
            // skipped as well.
            const QByteArray kind = type ? type->value.toLower() : QByteArray("text");
            if (kind == "hidden" || kind == "submit" || kind == "reset" || kind == "button"
                || kind == "image")
                return;
        }
        // Any of these attributes with a non-blank value is accepted in place of a label.
        if (hasValue(node, "aria-label") || hasValue(node, "aria-labelledby")
            || hasValue(node, "title"))
            return;
        // The id must match a label's for value byte for byte.
        if (const html5::Attr *id = node.attr("id"); id && labelled.contains(id->value))
            return;
        // Walks up the ancestors until index 0, which is not tested. An HTML label at any depth
        // above the control is enough.
        for (int up = node.parent; up > 0; up = c.tree.node(up).parent) {
            if (isHtml(c.tree.node(up), "label"))
                return;
        }
        // The length is "<" plus the tag, e.g. 9 for "<textarea".
        c.add(QStringLiteral("form-label"), c.placeOf(index), int(node.tag.size()) + 1,
              QStringLiteral("Form control %1 without a label: wrap it in <label> or give it "
                             "an id that a <label for> names.")
                  .arg(quoted(node.tag)));
    }

    void heading(int index, const html5::Node &node, int *last)
    {
        // The digit after "h", which run() has already limited to 1 to 6.
        const int level = node.tag[1] - '0';
        // Uses the same test as links, so a heading holding only an image with alt text is not
        // empty.
        if (!hasAccessibleName(index, node)) {
            c.add(QStringLiteral("heading-empty"), c.placeOf(index), 3,
                  QStringLiteral("Empty heading."));
        }
        // Only a step down of more than one level is reported. The first heading may be any level,
        // and going back up is allowed. After h2, an h4 is reported with "h3" suggested, but h3
        // after h6 is fine. The level is stored even after a finding, so h2, h4, h5 reports only
        // the h4.
        if (*last > 0 && level > *last + 1) {
            c.add(QStringLiteral("heading-order"), c.placeOf(index), 3,
                  QStringLiteral("Heading %1 skips a level after “h%2”: use “h%3”, or style "
                                 "the heading with CSS.")
                      .arg(quoted(node.tag))
                      .arg(*last)
                      .arg(*last + 1));
        }
        *last = level;
    }

    CheckContext &c;
};

} // namespace

// Runs the document rules on the context; checkPage calls this after the parser errors.
void checkDocument(CheckContext &context)
{
    DocumentRules(context).run();
}

// Builds a fresh rule object on each call, so no state carries over between pages.
void checkContent(CheckContext &context)
{
    ContentRules(context).run();
}

} // namespace pagecheck
