// SPDX-License-Identifier: GPL-3.0-or-later
// The meta tag dialog's lines, the value it offers for a name, and the text it inserts.
#include "elements/MetaTags.h"

#include "elements/ElementText.h"


namespace MetaTags {

QString Line(bool httpEquiv, const QString &name, const QString &value, bool tagLcase)
{
    return u'<' + (tagLcase ? QStringLiteral("meta") : QStringLiteral("META"))
           + (httpEquiv ? QStringLiteral(" http-equiv=\"") : QStringLiteral(" name=\""))
           + ElementText::AttrValue(name) + QStringLiteral("\" content=\"")
           + ElementText::AttrValue(value) + QStringLiteral("\">");
}

QString InsertText(const QStringList &sortedLines)
{
    QString text = ElementText::kCrLf;
    for (const QString &line : sortedLines)
        text += line + ElementText::kCrLf;
    return text;
}

Offer OfferFor(const QString &name, const Context &c)
{
    using S = Offer::Source;
    auto text = [](const QString &value) { return Offer{S::Text, value, {}}; };
    auto fixed = [](const QStringList &entries) {
        return Offer{S::Fixed, entries.first(), entries};
    };
    const QString n = name.toLower();
    if (n == u"content-language")
        return Offer{S::Languages, QStringLiteral("en"), {}};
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
    return text(QString());
}

} // namespace MetaTags
