// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/ScriptElement.h"

#include "elements/ElementText.h"

namespace {

QString attr(const char *name, const QString &value)
{
    // The value's double quotes are written as &quot;.
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + ElementText::AttrValue(value) +
           u'"';
}

} // namespace

namespace ScriptElement {

QStringList Languages()
{
    return {QStringLiteral("JavaScript"), QStringLiteral("JavaScript1.1"),
            QStringLiteral("JavaScript1.2"), QStringLiteral("JScript"),
            QStringLiteral("LiveScript"), QStringLiteral("PHP"), QStringLiteral("tcl"),
            QStringLiteral("VBScript")};
}

QStringList Types()
{
    return {QStringLiteral("text/javascript"), QStringLiteral("text/jscript"),
            QStringLiteral("text/vbscript"), QStringLiteral("text/livescript"),
            QStringLiteral("text/php"), QStringLiteral("text/tcl")};
}

WrapTexts Build(const ScriptFields &f, bool lcFiles)
{
    const QString crlf = ElementText::kCrLf;
    QString open = QStringLiteral("<SCRIPT");
    if (!f.language.isEmpty())
        open += attr("language", f.language);
    if (!f.sourceLink.isEmpty()) {
        const QString src = attr("src", f.sourceLink);
        // With lcFiles, the whole src attribute is lower-cased, both its name and the file link.
        open += lcFiles ? src.toLower() : src;
    }
    if (!f.type.isEmpty())
        open += attr("type", f.type);
    // The tag name is always upper case here. The script follows an opening HTML comment, and an
    // empty script is replaced by a bare CR LF.
    open += u'>' + crlf + QStringLiteral("<!--") + crlf + (f.script.isEmpty() ? crlf : f.script);
    // The closing part starts with its own CR LF, so the script's last line needs no line break.
    // With an empty script and the two parts joined directly, two empty lines stand between <!--
    // and //-->.
    return {open, crlf + QStringLiteral("//-->") + crlf + QStringLiteral("</SCRIPT>")};
}

} // namespace ScriptElement
