// SPDX-License-Identifier: GPL-3.0-or-later
// The document body dialog on an HTML5 page: its colours, background and margins as style rules.
#include "elements/BodyStyle.h"

#include "base/mDateien.h"
#include "elements/ElementText.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace BodyStyle {

namespace {

using BodyTag::Field;
using BodyTag::Fields;

// Ties a selector and one of its properties to the dialog field it holds.
struct Prop {
    const char *selector;
    const char *property;
    Field field;
};
// In the order a new rule lists them.
const Prop kProps[] = {
    {"body", "background-image", Field::Background},
    {"body", "background-color", Field::BgColor},
    {"body", "color", Field::Text},
    {"body", "margin-top", Field::TopMargin},
    {"body", "margin-left", Field::LeftMargin},
    {"a:link", "color", Field::Link},
    {"a:visited", "color", Field::VLink},
    {"a:active", "color", Field::ALink},
};
// The selectors the dialog owns, in the order Rewrite edits them and appends new rules.
const char *const kSelectors[] = {"body", "a:link", "a:visited", "a:active"};

// Characters that would continue a tag name, so "<style" is not matched inside a longer name such
// as "<style-x".
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':';
}

// A rule of a style sheet: [start, end) from its selector to its "}", the declarations
// between its braces.
struct Rule {
    qsizetype start = 0;
    qsizetype selectorEnd = 0;
    qsizetype open = 0;     // the "{"
    qsizetype close = 0;    // the "}"
};

// The rule whose whole selector is `selector` (any case): "html, body { }" or
// "body.dark { }" belong to other elements as well and are left alone.
std::optional<Rule> findRule(QStringView css, QLatin1String selector)
{
    // Takes the first match whose previous non-blank character is the start of the text, "}", ";"
    // or "/" (as at the end of a comment), and whose next non-blank character is "{". So "html
    // body {" and "body.dark {" are skipped. The rule ends at the first "}" after its "{".
    for (qsizetype at = css.indexOf(selector, 0, Qt::CaseInsensitive); at >= 0;
         at = css.indexOf(selector, at + 1, Qt::CaseInsensitive)) {
        qsizetype b = at - 1;
        while (b >= 0 && css[b].isSpace())
            --b;
        if (b >= 0 && css[b] != u'}' && css[b] != u';' && css[b] != u'/')
            continue;
        qsizetype a = at + selector.size();
        while (a < css.size() && css[a].isSpace())
            ++a;
        if (a >= css.size() || css[a] != u'{')
            continue;
        const qsizetype close = css.indexOf(u'}', a);
        // A matching selector without a closing brace ends the search rather than trying later
        // matches.
        if (close < 0)
            return std::nullopt;
        return Rule{at, at + selector.size(), a, close};
    }
    return std::nullopt;
}

// The declarations of a rule as written, split at ";" outside brackets and quotes.
QStringList declarations(QStringView body)
{
    QStringList out;
    QChar quote;
    int depth = 0;
    qsizetype from = 0;
    // One step past the end reads a made-up ";", so the last declaration is flushed even without a
    // trailing semicolon. Quotes and bracket depth keep "url(a;b.png)" or 'x;y' in one piece.
    for (qsizetype i = 0; i <= body.size(); ++i) {
        const QChar c = i < body.size() ? body[i] : QChar(u';');
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        } else if (c == u';' && (depth == 0 || i == body.size())) {
            const QString d = body.mid(from, i - from).trimmed().toString();
            if (!d.isEmpty())
                out << d;
            from = i + 1;
        }
    }
    return out;
}

QString propertyOf(const QString &declaration)
{
    return declaration.section(u':', 0, 0).trimmed().toLower();
}

QString valueOf(const QString &declaration)
{
    return declaration.section(u':', 1).trimmed();
}

// The first style element of the head that holds one of the dialog's rules.
struct StyleElement {
    qsizetype start = -1;       // its "<"
    qsizetype cssStart = 0;
    qsizetype cssEnd = 0;       // the "<" of its end tag
    qsizetype end = 0;          // after its end tag
    bool found() const { return start >= 0; }
};

// Looks only before "</head>", or through the whole text without one. It returns the first style
// element whose CSS has a rule for any selector in kSelectors. A style element with no ">" or no
// end tag stops the search.
StyleElement findStyle(QStringView doc)
{
    const qsizetype headEnd = ElementText::FindCaseless(doc, u"</head>");
    const qsizetype limit = headEnd < 0 ? doc.size() : headEnd;
    for (qsizetype at = ElementText::FindCaseless(doc, u"<style"); at >= 0 && at < limit;
         at = ElementText::FindCaseless(doc, u"<style", at + 6)) {
        // 6 is the length of "<style".
        if (at + 6 < doc.size() && isNameChar(doc[at + 6]))
            continue;
        const qsizetype gt = doc.indexOf(u'>', at);
        const qsizetype close = gt < 0 ? -1 : ElementText::FindCaseless(doc, u"</style", gt);
        if (close < 0)
            break;
        const qsizetype closeGt = doc.indexOf(u'>', close);
        const QStringView css = doc.mid(gt + 1, close - gt - 1);
        for (const char *selector : kSelectors) {
            if (findRule(css, QLatin1String(selector)))
                return {at, gt + 1, close, closeGt < 0 ? doc.size() : closeGt + 1};
        }
    }
    return {};
}

// [start, end) widened to its whole line when nothing but blanks shares the line with it.
std::pair<qsizetype, qsizetype> wholeLine(QStringView text, qsizetype start, qsizetype end)
{
    qsizetype s = start;
    while (s > 0 && (text[s - 1] == u' ' || text[s - 1] == u'\t'))
        --s;
    qsizetype e = end;
    while (e < text.size() && (text[e] == u' ' || text[e] == u'\t'))
        ++e;
    if ((s == 0 || text[s - 1] == u'\n') && (e == text.size() || text[e] == u'\r'
                                             || text[e] == u'\n')) {
        if (e < text.size() && text[e] == u'\r')
            ++e;
        if (e < text.size() && text[e] == u'\n')
            ++e;
        return {s, e};
    }
    return {start, end};
}

// The blanks a line starts with.
QString indentOf(QStringView text, qsizetype lineStart)
{
    qsizetype e = lineStart;
    while (e < text.size() && (text[e] == u' ' || text[e] == u'\t'))
        ++e;
    return text.mid(lineStart, e - lineStart).toString();
}

// An empty value stays empty, which drops the property. A background picture becomes url("...")
// through File2URL relative to docFile, and a plain integer margin gets px: "10" becomes "10px",
// "2em" stays.
QString writtenValue(const Fields &f, Field field, const QString &docFile)
{
    const QString &v = f.values[field];
    if (v.isEmpty())
        return v;
    if (field == Field::Background)
        return QStringLiteral("url(\"") + mDateien::File2URL(v, docFile, true)
               + QStringLiteral("\")");
    if (field == Field::TopMargin || field == Field::LeftMargin) {
        bool number = false;
        v.toInt(&number);
        return number ? v + QStringLiteral("px") : v;
    }
    return v;
}

// The inverse of writtenValue. url("a.png") becomes a.png and then a file path through URL2File,
// and the raw text is kept when that conversion gives nothing. "10px" becomes "10", while "1.5px"
// stays whole because 1.5 is not an integer. Colours go through BodyTag::NormalizeColor.
QString readValue(Field field, QString v, const QString &docDir)
{
    if (field == Field::Background) {
        if (v.startsWith(QLatin1String("url("), Qt::CaseInsensitive) && v.endsWith(u')'))
            v = v.mid(4, v.size() - 5).trimmed();
        if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        const QString path = v.isEmpty() ? QString() : mDateien::URL2File(v, docDir);
        return path.isEmpty() ? v : path;
    }
    if (field == Field::TopMargin || field == Field::LeftMargin) {
        if (v.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
            bool number = false;
            v.left(v.size() - 2).trimmed().toInt(&number);
            if (number)
                return v.left(v.size() - 2).trimmed();
        }
        return v;
    }
    return BodyTag::NormalizeColor(v);
}

} // namespace

bool Html5Page(QStringView document)
{
    // Only the first 1024 characters are examined; a byte order mark and leading blanks are
    // skipped.
    QStringView t = document.left(1024);
    if (t.startsWith(u'\xFEFF'))
        t = t.mid(1);
    t = t.trimmed();
    if (!t.startsWith(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive))
        return false;
    const qsizetype end = t.indexOf(u'>');
    // The doctype's text after "<!DOCTYPE" up to ">" must be exactly "html" in any case:
    // "<!doctype html>" is true, a doctype with a public identifier is false.
    return end > 0
           && t.mid(9, end - 9).trimmed().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

Fields Parse(QStringView document, const QString &docDir)
{
    const BodyTag::Location body = BodyTag::Find(document);
    // Values start from the body tag's attributes; matching style rules then override them.
    Fields f = body.found() ? BodyTag::Parse(document.mid(body.start, body.end - body.start),
                                             docDir)
                            : Fields{};
    const StyleElement style = findStyle(document);
    if (!style.found())
        return f;
    const QStringView css = document.mid(style.cssStart, style.cssEnd - style.cssStart);
    for (const Prop &p : kProps) {
        const std::optional<Rule> rule = findRule(css, QLatin1String(p.selector));
        if (!rule)
            continue;
        const QStringView decls = css.mid(rule->open + 1, rule->close - rule->open - 1);
        for (const QString &d : declarations(decls)) {
            if (propertyOf(d) == QLatin1String(p.property))
                f.values[p.field] = readValue(p.field, valueOf(d), docDir);
        }
    }
    return f;
}

QString Rewrite(QStringView document, const Fields &old, const Fields &now,
                const QString &docFile, bool tagLcase)
{
    QString doc = document.toString();
    // Unchanged fields return the document exactly as it was, without touching the body tag or the
    // style element.
    if (now == old)
        return doc;
    // CRLF is used for new lines as soon as the document contains a single CRLF.
    const QString nl = doc.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n")
                                                           : QStringLiteral("\n");
    // The body tag loses its presentational attributes, all of them: the rules hold them now.
    const BodyTag::Location body = BodyTag::Find(doc);
    if (body.found()) {
        const QString tag = doc.mid(body.start, body.end - body.start);
        // Rewriting the tag from its parsed fields to empty fields removes every attribute that
        // BodyTag knows.
        doc.replace(body.start, tag.size(),
                    BodyTag::Rewrite(tag, BodyTag::Parse(tag, QString()), Fields{}, docFile));
    }

    // Searched after the body tag is rewritten, so the offsets refer to the current text.
    const StyleElement style = findStyle(doc);
    QString css = style.found() ? doc.mid(style.cssStart, style.cssEnd - style.cssStart)
                                : QString();
    QStringList added;      // rules the style element does not have yet
    for (const char *selector : kSelectors) {
        QStringList wanted;     // "property: value" of this selector, in field order
        QStringList owned;      // the properties the dialog sets on this selector
        for (const Prop &p : kProps) {
            if (qstrcmp(p.selector, selector) != 0)
                continue;
            owned << QLatin1String(p.property);
            const QString v = writtenValue(now, p.field, docFile);
            // An empty entry keeps wanted aligned by index with owned.
            wanted << (v.isEmpty() ? QString()
                                   : QLatin1String(p.property) + QStringLiteral(": ") + v);
        }
        const std::optional<Rule> rule = findRule(css, QLatin1String(selector));
        // Without a rule, the non-empty values make a new one, such as "a:link { color: #FF0000
        // }", to be placed later.
        if (!rule) {
            wanted.removeAll(QString());
            if (!wanted.isEmpty())
                added << QLatin1String(selector) + QStringLiteral(" { ")
                             + wanted.join(QStringLiteral("; ")) + QStringLiteral(" }");
            continue;
        }
        // The rule keeps its other declarations in their places; the dialog's take the place
        // of their first mention.
        QStringList decls;
        for (const QString &d : declarations(
                 QStringView(css).mid(rule->open + 1, rule->close - rule->open - 1))) {
            // Declarations the dialog does not own stay as written. An owned property is replaced
            // by its new value at its first mention, and later mentions, or any mention whose
            // value is now empty, are dropped.
            const qsizetype k = owned.indexOf(propertyOf(d));
            if (k < 0) {
                decls << d;
            } else if (!wanted[k].isEmpty()) {
                decls << wanted[k];
                wanted[k].clear();
            }
        }
        // Owned values the rule did not mention yet are appended after the kept declarations.
        wanted.removeAll(QString());
        decls << wanted;
        if (decls.isEmpty()) {
            // A rule left with no declarations is removed, together with its line when it stood
            // alone.
            const auto [from, to] = wholeLine(css, rule->start, rule->close + 1);
            css.remove(from, to - from);
        } else {
            // The rule is rewritten on one line, keeping its selector as written, case included.
            css.replace(rule->start, rule->close + 1 - rule->start,
                        css.mid(rule->start, rule->selectorEnd - rule->start)
                            + QStringLiteral(" { ") + decls.join(QStringLiteral("; "))
                            + QStringLiteral(" }"));
        }
    }

    if (style.found()) {
        if (!added.isEmpty()) {
            // After the last rule, indented as the element's first rule is.
            qsizetype end = css.size();
            // New rules go after the last non-blank character, before any trailing whitespace of
            // the element.
            while (end > 0 && css[end - 1].isSpace())
                --end;
            // The indent is taken from the line after the first newline of the CSS: for
            // "\n\t\tbody {" it is "\t\t". A tab is used when that indent is empty.
            const qsizetype firstLine = css.indexOf(u'\n');
            QString indent = firstLine < 0 ? QString() : indentOf(css, firstLine + 1);
            if (indent.isEmpty())
                indent = QStringLiteral("\t");
            QString rules;
            for (const QString &r : std::as_const(added))
                rules += nl + indent + r;
            css.insert(end, rules);
        }
        // An element left with only blanks is removed, with its line when it stood alone.
        if (css.trimmed().isEmpty()) {
            const auto [from, to] = wholeLine(doc, style.start, style.end);
            doc.remove(from, to - from);
        } else {
            doc.replace(style.cssStart, style.cssEnd - style.cssStart, css);
        }
        return doc;
    }
    if (added.isEmpty())
        return doc;
    // A new style element on lines of its own before "</head>" (or before the body tag).
    const QString name = tagLcase ? QStringLiteral("style") : QStringLiteral("STYLE");
    // Inserts before "</head>", else at the body tag; a negative start is clamped to 0.
    qsizetype at = ElementText::FindCaseless(doc, u"</head>");
    if (at < 0)
        at = std::max<qsizetype>(0, BodyTag::Find(doc).start);
    const qsizetype lineStart = doc.lastIndexOf(u'\n', at - 1) + 1;
    // When only blanks precede the insertion point, the block goes before that line, one tab
    // deeper than its indent. For "  </head>" each block line starts with "  \t". Otherwise the
    // block goes at the point itself, after a newline.
    const bool ownLine = QStringView(doc).mid(lineStart, at - lineStart).trimmed().isEmpty();
    const QString base = ownLine ? indentOf(doc, lineStart) : QString();
    const QString inner = base + u'\t';
    QString block = inner + u'<' + name + u'>' + nl;
    for (const QString &r : std::as_const(added))
        block += inner + r + nl;
    block += inner + QStringLiteral("</") + name + u'>' + nl;
    if (ownLine)
        doc.insert(lineStart, block);
    else
        doc.insert(at, nl + block);
    return doc;
}

} // namespace BodyStyle
