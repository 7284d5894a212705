// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/ExternLink.h"

#include "elements/ElementText.h"
#include "base/mDateien.h"

using ElementText::AttrValue;

namespace {

// One entry of the protocol list: the caption the dialog shows and the text its address starts
// with.
struct Service {
    const char *caption;
    const char *prefix;
};

// The secure web comes first: the dialog starts with it, as today's addresses do.
constexpr Service kServices[] = {
    {"World Wide Web (https://)", "https://"},
    {"World Wide Web (http://)", "http://"}, {"FTP Server (ftp://)", "ftp://"},
    {"Gopher Server (gopher://)", "gopher://"}, {"Email (mailto:)", "mailto:"},
    {"Newsgroup (news:)", "news:"}, {"Newsserver (nntp://)", "nntp://"},
    {"Telnet Session (telnet://)", "telnet://"},
    {"Wais Index Server (wais://)", "wais://"},
};

// Works like ElementText::Attr, but takes the attribute name as Latin-1 text.
QString attr(const char *name, const QString &value)
{
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + AttrValue(value) + u'"';
}

} // namespace

namespace ExternLink {

QStringList Services()
{
    QStringList out;
    for (const Service &s : kServices)
        out << QString::fromLatin1(s.caption);
    return out;
}

QString ServicePrefix(int index)
{
    // An index outside the table, such as -1 or 9, gives an empty prefix instead of reading past
    // the array.
    if (index < 0 || index >= int(std::size(kServices)))
        return {};
    return QString::fromLatin1(kServices[index].prefix);
}

WrapTexts Build(const ExternLinkFields &f, const EntityTable *entities)
{
    const QString displayed = ElementText::Converted(f.displayed, entities);
    // The button style writes only the displayed text and the address, so name, title, target and
    // status text have no effect.
    if (f.button) {
        return {QStringLiteral("<FORM><INPUT type=\"button\"") + attr("value", displayed) +
                    QStringLiteral(" onClick=\"window.location.href='") +
                    ElementText::ScriptStringValue(f.url) + QStringLiteral("'\">"),
                QStringLiteral("</FORM>")};
    }
    // The address goes in unconverted, while name, title and status text pass through the entity
    // table. Each optional attribute is written only when its value is non-empty.
    QString open = QStringLiteral("<A") + attr("href", f.url);
    const QString name = ElementText::Converted(f.name, entities);
    const QString title = ElementText::Converted(f.title, entities);
    const QString status = ElementText::Converted(f.statusbar, entities);
    if (!name.isEmpty())
        open += attr("name", name);
    if (!title.isEmpty())
        open += attr("title", title);
    if (!f.target.isEmpty())
        open += attr("target", f.target);
    // The status text is shown while the mouse is over the link and cleared when it leaves. Both
    // handlers return true.
    if (!status.isEmpty()) {
        open += QStringLiteral(" onMouseOver=\"window.status='") +
                ElementText::ScriptStringValue(status) +
                QStringLiteral("'; return true;\" onMouseOut=\"window.status=''; return true;\"");
    }
    return {open + u'>' + displayed, QStringLiteral("</A>")};
}

QString BookmarkAddress(const QString &address, const QString &bookmarkFile,
                        const QString &docFile)
{
    // Only a place inside the bookmark file is rewritten: "#top" becomes the link to the bookmark
    // file followed by "#top". Any other address is returned unchanged.
    if (!address.startsWith(u'#'))
        return address;
    return mDateien::File2URL(bookmarkFile, docFile, true) + address;
}

} // namespace ExternLink
