// SPDX-License-Identifier: GPL-3.0-or-later
// Obsolete elements and attributes, each with what replaces it. Under an HTML5 doctype an
// obsolete element is an error and an attribute a warning; under an HTML 4 or XHTML 1 doctype
// both are information (the page was written for those rules).
#include "check/CheckContext.h"

#include <QHash>

namespace pagecheck {

namespace {

// The advice shared by the rows whose replacement is styling.
const char *const kCss = "Use CSS instead.";

const QHash<QByteArray, const char *> &obsoleteElements()
{
    // Built on first use and kept from then on. Keys are lowercase tag names, compared exactly
    // with node.tag.
    static const QHash<QByteArray, const char *> table{
        {"acronym", "Use the “abbr” element instead."},
        {"applet", "Use the “embed” or “object” element instead."},
        {"basefont", kCss},
        {"bgsound", "Use the “audio” element instead."},
        {"big", kCss},
        {"blink", kCss},
        {"center", kCss},
        {"dir", "Use the “ul” element instead."},
        {"font", kCss},
        {"frame", "Use the “iframe” element and CSS instead, or server-side includes."},
        {"frameset", "Use the “iframe” element and CSS instead, or server-side includes."},
        {"noframes", "Use the “iframe” element and CSS instead, or server-side includes."},
        {"isindex", "Use a “form” with an “input” element instead."},
        {"keygen", "Key pairs are made by the Web Cryptography API now."},
        {"listing", "Use the “pre” element instead, with its text escaped."},
        {"marquee", "Use CSS animations instead."},
        {"multicol", kCss},
        {"nextid", "Use identifiers made by the server (GUIDs) instead."},
        {"nobr", kCss},
        {"noembed", "Use the “object” element with fallback content instead."},
        {"plaintext", "Use the “text/plain” MIME type instead."},
        {"spacer", kCss},
        {"strike", "Use the “del” or “s” element instead."},
        {"tt", "Use the “code”, “kbd”, “samp” or “var” element, or CSS, instead."},
        {"xmp", "Use the “pre” or “code” element instead, with its text escaped."},
    };
    return table;
}

// One row: an attribute, the elements it is obsolete on, and the advice shown.
struct ObsoleteAttribute {
    const char *attribute;
    QSet<QByteArray> elements;   // empty: on every element
    const char *instead;
};

// The rows by attribute name, so each attribute of a page costs one look-up.
using AttributeRows = QHash<QByteArray, std::vector<ObsoleteAttribute>>;

const AttributeRows &obsoleteAttributes()
{
    // Rows are only reached through byName below. An attribute may have several rows; "name" has
    // one for img and one for a, each with its own advice.
    static const std::vector<ObsoleteAttribute> rows{
        {"align",
         {"caption", "col", "colgroup", "div", "h1", "h2", "h3", "h4", "h5", "h6", "hr",
          "iframe", "img", "input", "legend", "object", "p", "table", "tbody", "td", "tfoot",
          "th", "thead", "tr", "embed"},
         kCss},
        {"bgcolor", {"body", "table", "td", "th", "tr"}, kCss},
        {"background", {"body", "table", "td", "th", "tr", "thead", "tbody", "tfoot"}, kCss},
        {"text", {"body"}, kCss},
        {"link", {"body"}, kCss},
        {"vlink", {"body"}, kCss},
        {"alink", {"body"}, kCss},
        {"marginheight", {"body", "iframe"}, kCss},
        {"marginwidth", {"body", "iframe"}, kCss},
        {"leftmargin", {"body"}, kCss},
        {"topmargin", {"body"}, kCss},
        {"border", {"img", "object", "table"}, kCss},
        {"hspace", {"img", "object", "embed"}, kCss},
        {"vspace", {"img", "object", "embed"}, kCss},
        {"longdesc", {"img", "iframe"}, "Use a regular “a” element to link to the description."},
        {"lowsrc", {"img"}, "Use a progressive JPEG instead."},
        {"name", {"img"}, "Use the “id” attribute instead."},
        {"name", {"a"}, "Consider putting an “id” attribute on the nearest container instead."},
        {"cellpadding", {"table"}, kCss},
        {"cellspacing", {"table"}, kCss},
        {"frame", {"table"}, kCss},
        {"rules", {"table"}, kCss},
        {"summary", {"table"}, "Describe the table in a “caption” or near it instead."},
        {"width", {"table", "td", "th", "col", "colgroup", "hr", "pre"}, kCss},
        {"height", {"table", "td", "th", "tr"}, kCss},
        {"valign", {"td", "th", "tr", "thead", "tbody", "tfoot", "col", "colgroup"}, kCss},
        {"char", {"td", "th", "tr", "thead", "tbody", "tfoot", "col", "colgroup"}, kCss},
        {"charoff", {"td", "th", "tr", "thead", "tbody", "tfoot", "col", "colgroup"}, kCss},
        {"nowrap", {"td", "th"}, kCss},
        {"abbr", {"td"}, "Use text that starts with the abbreviation instead, or “th”."},
        {"axis", {"td", "th"}, "Use the “scope” attribute on the relevant “th”."},
        {"scope", {"td"}, "Use the “th” element for header cells."},
        {"clear", {"br"}, kCss},
        {"noshade", {"hr"}, kCss},
        {"size", {"hr"}, kCss},
        {"color", {"hr"}, kCss},
        {"compact", {"ul", "ol", "dl", "dir", "menu"}, kCss},
        {"type", {"li", "ul"}, kCss},
        {"language", {"script"}, "Use the “type” attribute instead, or leave it out."},
        {"charset", {"a", "link", "script"},
         "Use an HTTP Content-Type header on the linked resource instead."},
        {"rev", {"a", "link"}, "Use the “rel” attribute instead, with the opposite term."},
        {"coords", {"a"}, "Use “area” instead of “a” for image maps."},
        {"shape", {"a"}, "Use “area” instead of “a” for image maps."},
        {"methods", {"a", "link"}, "Use the HTTP OPTIONS feature instead."},
        {"urn", {"a", "link"}, "Specify the preferred persistent identifier in “href”."},
        {"frameborder", {"iframe"}, kCss},
        {"scrolling", {"iframe"}, kCss},
        {"allowtransparency", {"iframe"}, kCss},
        {"archive", {"object"}, "Use the “data” and “type” attributes instead."},
        {"classid", {"object"}, "Use the “data” and “type” attributes instead."},
        {"code", {"object"}, "Use the “data” and “type” attributes instead."},
        {"codebase", {"object"}, "Use the “data” and “type” attributes instead."},
        {"codetype", {"object"}, "Use the “data” and “type” attributes instead."},
        {"declare", {"object"}, "Repeat the “object” element instead."},
        {"standby", {"object"}, "Optimise the resource to load quickly instead."},
        {"version", {"html"}, "Leave it out."},
        {"profile", {"head"}, "Leave it out."},
        {"scheme", {"meta"}, "Use one scheme per field, or make the scheme part of the value."},
        {"datapagesize", {"table"}, "Leave it out."},
        {"datasrc", {}, "Use script and a mechanism such as XMLHttpRequest instead."},
        {"datafld", {}, "Use script and a mechanism such as XMLHttpRequest instead."},
        {"dataformatas", {}, "Use script and a mechanism such as XMLHttpRequest instead."},
    };
    // Built once from rows. Pushing in row order keeps each name's rows in table order, which
    // decides which row wins.
    static const AttributeRows byName = [] {
        AttributeRows map;
        for (const ObsoleteAttribute &row : rows)
            map[QByteArray(row.attribute)].push_back(row);
        return map;
    }();
    return byName;
}

} // namespace

void checkObsolete(CheckContext &c)
{
    const QString elementRule = QStringLiteral("obsolete-element");
    const QString attributeRule = QStringLiteral("obsolete-attribute");
    // Both switches are read once, and with both off the walk over the tree is skipped.
    const bool elementsOn = c.on(elementRule), attributesOn = c.on(attributeRule);
    if (!elementsOn && !attributesOn)
        return;
    // legacyDoctype is set by CheckContext for a doctype with a public identifier.
    const Severity elementSeverity = c.legacyDoctype ? Severity::Info : Severity::Error;
    const Severity attributeSeverity = c.legacyDoctype ? Severity::Info : Severity::Warning;
    const auto &elements = obsoleteElements();
    const auto &attributes = obsoleteAttributes();
    // Visits every node of the tree. Elements the parser added without a start tag are skipped,
    // since they have no text to mark.
    for (const html5::Node &node : c.tree.nodes()) {
        if (node.kind != html5::NodeKind::Element || node.ns != html5::Namespace::Html
            || node.start < 0)
            continue;
        if (elementsOn) {
            if (const auto it = elements.constFind(node.tag); it != elements.constEnd()) {
                // Marks "<" and the tag name, e.g. seven bytes for "<center".
                c.add(elementRule, elementSeverity, node.start, int(node.tag.size()) + 1,
                      QStringLiteral("The %1 element is obsolete. %2")
                          .arg(quoted(node.tag), QString::fromUtf8(it.value())));
            }
        }
        // An element without attributes needs no look-ups.
        if (!attributesOn || node.attrs.empty())
            continue;
        for (const html5::Attr &attr : node.attrs) {
            // One hash look-up per attribute, on its exact stored name.
            const auto found = attributes.constFind(attr.name);
            if (found == attributes.constEnd())
                continue;
            for (const ObsoleteAttribute &row : *found) {
                // An empty element set matches every element (datasrc is obsolete anywhere);
                // otherwise the tag must be listed.
                if (!row.elements.isEmpty() && !row.elements.contains(node.tag))
                    continue;
                // Marks the attribute name itself, or the element's start when the name's position
                // is not known.
                c.add(attributeRule, attributeSeverity,
                      attr.nameStart >= 0 ? attr.nameStart : node.start, int(attr.name.size()),
                      QStringLiteral("The %1 attribute on the %2 element is obsolete. %3")
                          .arg(quoted(attr.name), quoted(node.tag),
                               QString::fromUtf8(row.instead)));
                // At most one finding per attribute, from the first matching row. So name on img
                // gets the "id" advice, and name on a gets the container advice.
                break;
            }
        }
    }
}

} // namespace pagecheck
