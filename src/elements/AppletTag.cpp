// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/AppletTag.h"

#include "elements/ElementText.h"

namespace {

// Makes name="value" with the value escaped and a trailing blank, so Build can join attributes
// directly and trim only the last blank.
QString attr(const char *name, const QString &value)
{
    return QLatin1String(name) + QStringLiteral("=\"") + ElementText::AttrValue(value) +
           QStringLiteral("\" ");
}

} // namespace

namespace AppletTag {

QString Build(const AppletFields &f, bool lcFiles)
{
    // The lambda lowercases the whole attribute text, name included; only code and codebase pass
    // through it.
    auto file = [lcFiles](const QString &text) { return lcFiles ? text.toLower() : text; };
    QString tag = QStringLiteral("<APPLET ") + file(attr("code", f.code));
    if (!f.codebase.isEmpty())
        tag += file(attr("codebase", f.codebase));
    if (!f.name.isEmpty())
        tag += attr("name", f.name);
    if (!f.alt.isEmpty())
        tag += attr("alt", f.alt);
    // Width and height are written even when empty, for example as width="" height="".
    tag += attr("width", f.width) + attr("height", f.height);
    if (!f.vspace.isEmpty())
        tag += attr("vspace", f.vspace);
    if (!f.hspace.isEmpty())
        tag += attr("hspace", f.hspace);
    if (!f.align.isEmpty())
        tag += attr("align", f.align);
    // Trims the trailing blank of the last attribute, giving for example <APPLET code="a.class"
    // width="10" height="20">.
    return tag.trimmed() + u'>';
}

QString CodebaseOf(const QString &link)
{
    // "classes/A.class" gives "classes/", and "A.class" gives "".
    const qsizetype slash = link.lastIndexOf(u'/');
    return slash < 0 ? QString() : link.left(slash + 1);
}

} // namespace AppletTag
