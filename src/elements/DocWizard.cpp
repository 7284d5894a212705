// SPDX-License-Identifier: GPL-3.0-or-later
// The document wizard's fields, the page it builds and its remembered answers (wizard.ini).
#include "elements/DocWizard.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingText.h"
#include "base/mINI.h"
#include "elements/ElementText.h"
#include "base/mDateien.h"

namespace DocWizard {

namespace {

const QString q = QStringLiteral("\"");

// Gives a tab, then for example <META name="keywords" content="...">; only the content goes
// through AttrValue, while tag, kind and name are inserted as given.
QString meta(const QString &tag, const char *kind, const QString &name, const QString &value)
{
    return QStringLiteral("\t<") + tag + u' ' + QLatin1String(kind) + u'=' + q + name + q
           + QStringLiteral(" content=") + q + ElementText::AttrValue(value) + q + u'>';
}

} // namespace

QString Build(const Fields &f, const Context &c)
{
    // Element names are written in upper case unless tagLcase is set.
    auto name = [&c](const char *upper) {
        const QString n = QLatin1String(upper);
        return c.tagLcase ? n.toLower() : n;
    };
    const QString html = name("HTML"), head = name("HEAD"), title = name("TITLE"),
                  metaTag = name("META"), link = name("LINK"), body = name("BODY");
    QStringList lines;
    // The stored doctype is the first line, as it stands.
    lines << f.docType << u'<' + html + u'>' << u'<' + head + u'>';
    lines << QStringLiteral("\t<") + title + u'>' + f.title + QStringLiteral("</") + title + u'>';
    // The http-equiv metas follow in this fixed order, each only when its field has a value.
    const std::pair<const char *, const QString *> equiv[] = {
        {"content-language", &f.language}, {"copyright", &f.copyright},
        {"reply-to", &f.email}, {"creation-date", &f.creationDate},
        {"expires", &f.expiresDate}, {"content-type", &f.type}};
    for (const auto &[n, value] : equiv) {
        if (!value->isEmpty())
            lines << meta(metaTag, "http-equiv", QLatin1String(n), *value);
    }
    // Author and generator are always written, even with an empty user name.
    lines << meta(metaTag, "name", QStringLiteral("author"), c.userName);
    lines << meta(metaTag, "name", QStringLiteral("generator"),
                  QStringLiteral("Pennimore V.") + c.version + QStringLiteral(" [de]"));
    if (!f.keywords.isEmpty())
        lines << meta(metaTag, "name", QStringLiteral("keywords"), f.keywords);
    if (!f.description.isEmpty())
        lines << meta(metaTag, "name", QStringLiteral("description"), f.description);
    // One robots meta carries both flags: "noindex,nofollow", "noindex" or "nofollow".
    if (f.noIndex || f.noFollow) {
        const QString robots = f.noIndex && f.noFollow ? QStringLiteral("noindex,nofollow")
                               : f.noIndex             ? QStringLiteral("noindex")
                                                       : QStringLiteral("nofollow");
        lines << meta(metaTag, "name", QStringLiteral("robots"), robots);
    }
    if (!f.revisit.isEmpty())
        lines << meta(metaTag, "name", QStringLiteral("revisit-after"), f.revisit);
    if (!f.css.isEmpty()) {
        // The stylesheet link is made relative to the new page's file name.
        lines << QStringLiteral("\t<") + link + QStringLiteral(" rel=\"stylesheet\" href=") + q
                     + ElementText::AttrValue(mDateien::File2URL(f.css, f.fileName, true)) + q
                     + QStringLiteral(" type=\"text/css\">");
    }
    // An HTML5 page has no colour attributes: its colours and background go into a style
    // element.
    const bool html5 =
        f.docType.trimmed().compare(QLatin1String("<!DOCTYPE html>"), Qt::CaseInsensitive) == 0;
    // The doctype is trimmed and compared without regard to case, so "<!doctype html>" counts, and
    // any doctype with a public identifier takes the attribute path below.
    if (html5) {
        QStringList bodyRule;
        // The body rule's declarations come in the order background-image, background-color,
        // color, joined by "; " with none trailing: body { background-color: #FFFFFF; color:
        // #000000 }.
        if (!f.backPic.isEmpty())
            bodyRule << QStringLiteral("background-image: url(\"")
                            + mDateien::File2URL(f.backPic, f.fileName, true)
                            + QStringLiteral("\")");
        if (!f.colors[Background].isEmpty())
            bodyRule << QStringLiteral("background-color: ") + f.colors[Background];
        if (!f.colors[Text].isEmpty())
            bodyRule << QStringLiteral("color: ") + f.colors[Text];
        QStringList rules;
        if (!bodyRule.isEmpty())
            rules << QStringLiteral("body { ") + bodyRule.join(QStringLiteral("; "))
                         + QStringLiteral(" }");
        const std::pair<Color, const char *> links[] = {
            {Link, "a:link"}, {VisitedLink, "a:visited"}, {ActiveLink, "a:active"}};
        // Each link colour gets its own rule after the body rule.
        for (const auto &[color, selector] : links) {
            if (!f.colors[color].isEmpty())
                rules << QLatin1String(selector) + QStringLiteral(" { color: ") + f.colors[color]
                             + QStringLiteral(" }");
        }
        // A style element is written only when some rule exists, at the end of the head, with each
        // rule on its own tab-indented line.
        if (!rules.isEmpty()) {
            const QString style = name("STYLE");
            lines << QStringLiteral("\t<") + style + u'>';
            for (const QString &rule : std::as_const(rules))
                lines << QStringLiteral("\t") + rule;
            lines << QStringLiteral("\t</") + style + u'>';
        }
        lines << QStringLiteral("</") + head + u'>';
        // The three empty strings give blank lines between the body's opening and closing tags.
        lines << u'<' + body + u'>' << QString() << QString() << QString();
        lines << QStringLiteral("</") + body + u'>' << QStringLiteral("</") + html + u'>';
        // The lines are joined with kCrLf, so no line break follows the closing html tag.
        return lines.join(ElementText::kCrLf);
    }
    lines << QStringLiteral("</") + head + u'>';
    // Without HTML5 the background and colours become body attributes, the background first.
    QString bodyTag = u'<' + body;
    if (!f.backPic.isEmpty())
        bodyTag += ElementText::Attr(QStringLiteral("background"),
                                     mDateien::File2URL(f.backPic, f.fileName, true));
    const char *colorNames[ColorCount] = {"bgcolor", "text", "link", "vlink", "alink"};
    // Colour i takes the attribute name at place i of colorNames.
    for (int i = 0; i < ColorCount; ++i) {
        if (!f.colors[i].isEmpty())
            bodyTag += ElementText::Attr(QLatin1String(colorNames[i]), f.colors[i]);
    }
    lines << bodyTag + u'>' << QString() << QString() << QString();
    lines << QStringLiteral("</") + body + u'>' << QStringLiteral("</") + html + u'>';
    return lines.join(ElementText::kCrLf);
}

namespace {

struct Key {
    const char *section;
    const char *key;
};
// LoadSettings and SaveSettings share these keys, so both use the same ones, in colour index
// order.
const Key kColorKeys[ColorCount] = {{"Body", "BackCol"}, {"Body", "TextCol"},
                                    {"Body", "LinkCol"}, {"Body", "VLinkCol"},
                                    {"Body", "ALinkCol"}};

} // namespace

Fields LoadSettings(const QString &wizardIni, const QString &mainIni, int year,
                    const Lists &lists)
{
    // A stored empty value counts as missing, so a field saved empty comes back as its default on
    // the next load.
    auto get = [&wizardIni](const char *section, const char *key, const QString &def) {
        const QString v = mINI::GetINIString(wizardIni, QLatin1String(section),
                                             QLatin1String(key), QString());
        return v.isEmpty() ? def : v;
    };
    Fields f;
    f.title = get("Main", "Title", kDefaultTitle);
    // QList::value gives an empty doctype when the list has no entry at kDefaultTypeIndex.
    f.docType = get("Main", "DocType", lists.docTypes.value(kDefaultTypeIndex));
    f.css = get("Main", "CSS", QString());
    f.backPic = get("Body", "BackPic", QString());
    for (int i = 0; i < ColorCount; ++i)
        f.colors[i] = get(kColorKeys[i].section, kColorKeys[i].key, QString());
    f.keywords = get("MetaTag", "KeyWords", QString());
    f.description = get("MetaTag", "Description", QString());
    const QString userName = Setting::text(mainIni, ::Key::PersName);
    f.copyright = get("MetaTag", "Copyright",
                      userName + QStringLiteral(" - ") + QString::number(year));
    f.email = get("MetaTag", "Email", Setting::text(mainIni, ::Key::PersEmail));
    f.revisit = get("MetaTag", "Revisit", kDefaultRevisit);
    // A value toTruth cannot read counts as off.
    f.noIndex = SettingText::toTruth(get("MetaTag", "NoIndex", QStringLiteral("0"))).value_or(false);
    f.noFollow = SettingText::toTruth(get("MetaTag", "NoFollow", QStringLiteral("0"))).value_or(false);
    f.language = get("MetaTag", "Language", kDefaultLanguage);
    // The language can be empty here only when kDefaultLanguage is; the first listed language is
    // taken then.
    if (f.language.isEmpty())
        f.language = lists.languages.value(0);
    f.type = get("MetaTag", "Type", lists.contentTypes.value(0));
    return f;
}

void SaveSettings(const QString &wizardIni, const Fields &f)
{
    // One read and one atomic write of the file for all the values.
    QList<mINI::Entry> entries;
    // The entries are gathered and handed to WriteINIGroup in one call; empty values are written
    // too.
    auto put = [&entries](const char *section, const char *key, const QString &value) {
        entries.append({QLatin1String(section), QLatin1String(key), value});
    };
    // Flags are stored as "1" or "0", which LoadSettings reads back through toTruth.
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    put("Main", "Title", f.title);
    put("Main", "DocType", f.docType);
    put("Main", "CSS", f.css);
    put("Body", "BackPic", f.backPic);
    for (int i = 0; i < ColorCount; ++i)
        put(kColorKeys[i].section, kColorKeys[i].key, f.colors[i]);
    put("MetaTag", "KeyWords", f.keywords);
    put("MetaTag", "Description", f.description);
    put("MetaTag", "Copyright", f.copyright);
    put("MetaTag", "Email", f.email);
    put("MetaTag", "Revisit", f.revisit);
    put("MetaTag", "NoIndex", flag(f.noIndex));
    put("MetaTag", "NoFollow", flag(f.noFollow));
    put("MetaTag", "Language", f.language);
    put("MetaTag", "Type", f.type);
    mINI::WriteINIGroup(wizardIni, entries);
}

} // namespace DocWizard
