// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/TargetLists.h"

#include "elements/ElementText.h"
#include "markup/ParseLinks.h"

namespace TargetLists {

// Runs the link parser twice over the same text, once for anchor names and once for HREF. found is
// cleared between the runs, so the second list holds only its own hits. Every name is kept, but
// only addresses containing "#" count as references.
Lists Collect(QByteArrayView utf8)
{
    Lists lists;
    QList<mHTML::FoundLink> found;
    mHTML::ParseLinksUtf8(found, utf8, QStringLiteral("<A NAME"));
    lists.targets.reserve(found.size());
    for (const mHTML::FoundLink &link : std::as_const(found))
        lists.targets.append(link.address);
    found.clear();
    mHTML::ParseLinksUtf8(found, utf8, QStringLiteral("HREF"));
    for (const mHTML::FoundLink &link : std::as_const(found)) {
        if (link.address.contains(u'#'))
            lists.references.append(link.address);
    }
    return lists;
}

// The target is passed through AttrValue, and "href" is lower case under both settings.
QString ProposeReference(const QString &target, bool tagLcase)
{
    return (tagLcase ? QStringLiteral("<a") : QStringLiteral("<A")) +
           QStringLiteral(" href=\"#") + ElementText::AttrValue(target) + QStringLiteral("\">");
}

// Only the first "#" splits: "page.htm#a#b" names "a#b", and "intro" with no "#" names "intro".
QString ProposeTarget(const QString &reference, bool tagLcase)
{
    const qsizetype hash = reference.indexOf(u'#');
    const QString name = hash < 0 ? reference : reference.mid(hash + 1);
    return (tagLcase ? QStringLiteral("<a") : QStringLiteral("<A")) +
           QStringLiteral(" name=\"") + ElementText::AttrValue(name) + QStringLiteral("\">");
}

} // namespace TargetLists
