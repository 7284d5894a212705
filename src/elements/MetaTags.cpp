// SPDX-License-Identifier: GPL-3.0-or-later
// The meta tag dialog's lines, the value it offers for a name, and the text it inserts.
#include "elements/MetaTags.h"

#include "elements/BodyTag.h"
#include "elements/ElementText.h"


namespace MetaTags {

QString Line(bool httpEquiv, const QString &name, const QString &value, bool tagLcase)
{
    // Only the tag name follows tagLcase; the attribute names are always lower case. Double quotes
    // in name and value are written as &quot;.
    return u'<' + (tagLcase ? QStringLiteral("meta") : QStringLiteral("META"))
           + (httpEquiv ? QStringLiteral(" http-equiv=\"") : QStringLiteral(" name=\""))
           + ElementText::AttrValue(name) + QStringLiteral("\" content=\"")
           + ElementText::AttrValue(value) + QStringLiteral("\">");
}

namespace {

// What makes two meta tags the same: "name:author" or "http-equiv:expires", lower case;
// empty for a tag with neither.
QString metaKey(QStringView tag)
{
    // The first name or http-equiv attribute decides the key, with its value trimmed and
    // lower-cased, so <META NAME=" Author "> gives "name:author".
    for (const BodyTag::Attribute &a : BodyTag::Attributes(tag)) {
        const QString name = a.name.toLower();
        if (name == u"name" || name == u"http-equiv")
            return name + u':' + a.value.trimmed().toLower();
    }
    return QString();
}

} // namespace

Insertion HeadInsertion(QStringView document, const QStringList &sortedLines)
{
    const qsizetype headEnd = ElementText::FindCaseless(document, u"</head>");
    // The meta tags the head holds already.
    QStringList seen;
    // Without a closing head tag, the whole document is searched for meta tags already present.
    const QStringView head = headEnd < 0 ? document : document.left(headEnd);
    for (qsizetype at = ElementText::FindCaseless(head, u"<meta"); at >= 0;
         at = ElementText::FindCaseless(head, u"<meta", at + 5)) {
        const qsizetype close = head.indexOf(u'>', at);
        // An unclosed tag at the end is read to the end of the searched text.
        const QString key = metaKey(head.mid(at, close < 0 ? -1 : close - at));
        if (!key.isEmpty())
            seen << key;
    }
    QStringList lines;
    for (const QString &line : sortedLines) {
        if (line.trimmed().isEmpty())
            continue;
        const QString key = metaKey(line);
        // Lines without a key are never dropped as duplicates. Each kept line adds its key, so a
        // later line with the same name in the list is dropped too.
        if (!key.isEmpty() && seen.contains(key))
            continue;
        seen << key;
        lines << line;
    }
    // With nothing to insert, the position is still the head's end, or 0 when there is no head.
    if (lines.isEmpty())
        return {headEnd < 0 ? 0 : headEnd, QString()};
    const QString &nl = ElementText::kCrLf;
    // Without a head, the tags go at the very start, each followed by CR LF.
    if (headEnd < 0)
        return {0, lines.join(nl) + nl};
    const qsizetype lineStart = document.lastIndexOf(u'\n', headEnd - 1) + 1;
    // When only blanks stand before the closing head tag on its line, the text goes just before
    // the line break that ends the line above. For "</TITLE>\r\n  </HEAD>" it goes in at the CR
    // and starts with its own CR LF.
    if (lineStart > 0 && document.mid(lineStart, headEnd - lineStart).trimmed().isEmpty()) {
        const qsizetype lineEnd =
            lineStart >= 2 && document[lineStart - 2] == u'\r' ? lineStart - 2 : lineStart - 1;
        return {lineEnd, nl + lines.join(nl)};
    }
    // Otherwise, for example "<HEAD><TITLE>x</TITLE></HEAD>" on one line, the tags go right before
    // the closing head tag, with a CR LF before and after them.
    return {headEnd, nl + lines.join(nl) + nl};
}

Offer OfferFor(const QString &name, const Context &c)
{
    using S = Offer::Source;
    auto text = [](const QString &value) { return Offer{S::Text, value, {}}; };
    auto fixed = [](const QStringList &entries) {
        // A fixed list preselects its first entry.
        return Offer{S::Fixed, entries.first(), entries};
    };
    const QString n = name.toLower();
    // The name is lower-cased first, so "Robots" and "ROBOTS" get the same offer.
    if (n == u"content-language")
        return Offer{S::Languages, QStringLiteral("en"), {}};
    // The content type offer presets no value.
    if (n == u"content-type")
        return Offer{S::ContentTypes, QString(), {}};
    if (n == u"content-style-type")
        return text(QStringLiteral("text/css"));
    if (n == u"content-script-type")
        return text(QStringLiteral("text/javascript"));
    if (n == u"generator")
        return text(QStringLiteral("Pennimore V.") + c.version + QStringLiteral(" [en]"));
    if (n == u"reply-to")
        return text(c.email);
    if (n == u"revisit-after")
        return text(QStringLiteral("30 days"));
    if (n == u"author")
        return text(c.userName);
    if (n == u"copyright")
        return text(c.userName + QStringLiteral(" - ") + QString::number(c.year));
    if (n == u"distribution")
        return fixed({"global", "domestic", "local", "private"});
    if (n == u"pragma" || n == u"cache-control")
        return text(QStringLiteral("no-cache"));
    if (n == u"expires")
        return text(QStringLiteral("now"));
    if (n == u"rating")
        return text(QStringLiteral("general"));
    if (n == u"refresh")
        return text(QStringLiteral("5; URL=") + c.homepage);
    if (n == u"recource-type" || n == u"resource-type")
        return fixed({"document", "catalog", "bibliography", "news release"});
    if (n == u"robots")
        return fixed({"all", "noindex", "index", "nofollow", "follow", "noindex,nofollow",
                      "index,follow", "none"});
    if (n == u"viewport")
        return text(QStringLiteral("width=device-width, initial-scale=1"));
    // Any other name gives an empty text value.
    return text(QString());
}

} // namespace MetaTags
