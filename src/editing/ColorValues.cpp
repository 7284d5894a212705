// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values of style sheets: where they stand in a text, the colour they name, and the
// text that writes another colour in the same form.
#include "editing/ColorValues.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

#include <algorithm>
#include <array>
#include <cmath>

namespace ColorValues {

namespace {

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    // Expects a character that passed isHex; "| 0x20" folds an upper-case letter to lower case, so
    // 'B' (0x42) becomes 'b' and gives 11.
    return u <= u'9' ? u - u'0' : (u | 0x20) - u'a' + 10;
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" (CSS puts the alpha last, Qt first).
QColor fromHex(QStringView digits)
{
    // The alpha starts at 255, so the three- and six-digit forms come out opaque; only the four-
    // and eight-digit forms fill the fourth slot.
    std::array<int, 4> v{0, 0, 0, 255};
    const qsizetype n = digits.size();
    if (n == 3 || n == 4) {
        // Multiplying by 17 repeats the digit: "#f80" gives 15*17=255, 8*17=136 and 0.
        for (qsizetype i = 0; i < n; ++i)
            v[i] = hexDigit(digits[i]) * 17;
    } else if (n == 6 || n == 8) {
        for (qsizetype i = 0; i < n / 2; ++i)
            v[i] = hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]);
    } else {
        // Any other length, such as "#ff" or "#fffff", gives an invalid colour, which callers
        // drop.
        return {};
    }
    return QColor(v[0], v[1], v[2], v[3]);
}

// One component of rgb(): a number (0-255, or 0-1 for the alpha) or a percentage.
std::optional<double> component(QString text, bool alpha)
{
    text = text.trimmed();
    const bool percent = text.endsWith(u'%');
    if (percent)
        text.chop(1);
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double full = alpha ? 1.0 : 255.0;
    // A percentage is scaled to the component's full range, and any value is clamped to it: "50%"
    // as red gives 127.5 (rounded later to 128), as alpha 0.5; a red of 300 becomes 255.
    return std::clamp(percent ? v / 100.0 * full : v, 0.0, full);
}

// The parts of "rgb(...)": "1, 2, 3", "1 2 3", "1 2 3 / 50%" or "1, 2, 3, 0.5".
QStringList rgbParts(QStringView inside)
{
    QString s = inside.toString();
    // Slashes and commas become spaces, so all four written forms split into the same list of
    // parts.
    s.replace(u'/', u' ').replace(u',', u' ');
    return s.split(u' ', Qt::SkipEmptyParts);
}

QColor fromRgb(QStringView value)
{
    const qsizetype open = value.indexOf(u'(');
    if (open < 0 || !value.endsWith(u')'))
        return {};
    // The text between "(" and the final ")" that the check above required.
    const QStringList parts = rgbParts(value.mid(open + 1, value.size() - open - 2));
    // Three parts keep the alpha at 1; five parts, as in "rgb(1,2,3,4,5)", name no colour.
    if (parts.size() != 3 && parts.size() != 4)
        return {};
    std::array<double, 4> v{0, 0, 0, 1};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only the fourth part is read as an alpha: "rgb(0 0 0 / 50%)" gives 0.5, which becomes
        // 128 after the multiplication by 255 and rounding.
        const std::optional<double> c = component(parts[i], i == 3);
        if (!c)
            return {};
        v[i] = *c;
    }
    return QColor(int(std::lround(v[0])), int(std::lround(v[1])), int(std::lround(v[2])),
                  int(std::lround(v[3] * 255)));
}

// A named colour; "transparent" and "currentcolor" name no colour a swatch could show.
QColor fromName(QStringView name)
{
    // The letters-only test turns away words such as "red2" or "-webkit-x" before Qt is asked.
    if (name.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0
        || !std::all_of(name.begin(), name.end(), isAsciiLetter))
        return {};
    // Qt knows the SVG names, which CSS took over; CSS added one since.
    if (name.compare(QLatin1String("rebeccapurple"), Qt::CaseInsensitive) == 0)
        return QColor(0x66, 0x33, 0x99);
    // The name is lower-cased before lookup, so "Red" and "RED" both parse.
    return QColor::fromString(name.toString().toLower());
}

// Offsets into the HTML text, end exclusive, of a stretch that is read as a style sheet.
struct Region {
    qsizetype start;
    qsizetype end;
};

// Where a tag that starts at lt ends: after its ">" outside quoted values, or the text's end.
qsizetype tagEnd(QStringView t, qsizetype lt)
{
    // Null while outside a quoted value, so a ">" inside a quoted attribute value does not end the
    // tag.
    QChar quote;
    for (qsizetype j = lt + 1; j < t.size(); ++j) {
        const QChar c = t[j];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return j + 1;
        }
    }
    return t.size();
}

bool startsElement(QStringView t, qsizetype lt, QLatin1String name)
{
    const qsizetype after = lt + 1 + name.size();
    // The name must not be followed by a name character, so "<styles" or "<scripty" do not match;
    // callers pass the "/" of an end tag as lt.
    return t.mid(lt + 1, name.size()).compare(name, Qt::CaseInsensitive) == 0
           && (after >= t.size() || !isNameChar(t[after]));
}

} // namespace

QColor Parse(QStringView value)
{
    // Trimmed so that a value taken with surrounding spaces still parses.
    value = value.trimmed();
    if (value.startsWith(u'#')) {
        const QStringView digits = value.mid(1);
        // A non-hex character after "#" makes the whole value invalid, as in "#fffg"; fromHex then
        // checks the digit count.
        return std::all_of(digits.begin(), digits.end(), isHex) ? fromHex(digits) : QColor();
    }
    if (value.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive))
        return fromRgb(value);
    return fromName(value);
}

QList<Value> InCss(QStringView css, qsizetype from)
{
    QList<Value> out;
    const qsizetype n = css.size();
    // Set at ":" and cleared at ";", "{" and "}", so a "#add" selector or a property name before
    // its colon is never read as a colour.
    bool inValue = false;
    qsizetype i = 0;
    // Values before from are dropped, but the scan still starts at 0 so that the comment, string
    // and declaration state at from is right.
    auto add = [&](qsizetype start, qsizetype length, const QColor &color) {
        if (start >= from && color.isValid())
            out.append({start, length, color});
    };
    while (i < n) {
        const QChar c = css[i];
        if (c == u'/' && i + 1 < n && css[i + 1] == u'*') {
            const qsizetype end = css.indexOf(QLatin1String("*/"), i + 2);
            // A comment with no end hides the rest of the text.
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            const qsizetype end = css.indexOf(c, i + 1);
            // Quoted strings are skipped, so the "red" of content: "red" is no colour.
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == u':') {
            inValue = true;
        } else if (c == u';' || c == u'{' || c == u'}') {
            inValue = false;
        } else if (inValue && c == u'#') {
            qsizetype j = i + 1;
            while (j < n && isHex(css[j]))
                ++j;
            // The hex run must end at the text's end or before a non-name character, so "#abcx"
            // gives nothing but is still passed over.
            if (j == n || !isNameChar(css[j]))
                add(i, j - i, fromHex(css.mid(i + 1, j - i - 1)));
            i = std::max(j, i + 1);
            continue;
        } else if (inValue && isAsciiLetter(c)
                   && (i == 0 || !(isNameChar(css[i - 1]) || css[i - 1] == u'.'
                                   || css[i - 1] == u'#' || css[i - 1] == u'@'))) {
            // Reached only for a letter that does not continue an identifier, class, id or at-rule
            // name.
            qsizetype j = i;
            while (j < n && isNameChar(css[j]))
                ++j;
            const QStringView word = css.mid(i, j - i);
            if (j < n && css[j] == u'(') {
                const bool rgb = word.compare(QLatin1String("rgb"), Qt::CaseInsensitive) == 0
                                 || word.compare(QLatin1String("rgba"), Qt::CaseInsensitive) == 0;
                // An address holds no colours; other functions (gradients) may.
                if (rgb || word.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0) {
                    const qsizetype close = css.indexOf(u')', j);
                    // An rgb() or url() with no ")" ends the whole scan, so nothing after it is
                    // found.
                    if (close < 0)
                        break;
                    if (rgb)
                        add(i, close + 1 - i, fromRgb(css.mid(i, close + 1 - i)));
                    i = close + 1;
                    continue;
                }
                // Any other function is entered: the scan resumes inside its arguments, so the
                // colours in linear-gradient(red, #fff) are found.
                i = j + 1;
                continue;
            }
            // Every other word is tried as a named colour; keywords such as "solid" give an
            // invalid colour that add drops.
            add(i, j - i, fromName(word));
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

QList<Value> InHtml(QStringView html, qsizetype from)
{
    QList<Region> regions;
    static const QRegularExpression styleAttribute(
        QStringLiteral("\\sstyle\\s*=\\s*([\"'])"), QRegularExpression::CaseInsensitiveOption);
    const qsizetype n = html.size();
    qsizetype i = 0;
    // Stays true until the first comment or tag; only a leading "</style" then means the text
    // began inside a style element.
    bool first = true;
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0)
            break;
        if (html.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), lt + 4);
            i = end < 0 ? n : end + 3;
            first = false;
            continue;
        }
        const bool closing = lt + 1 < n && html[lt + 1] == u'/';
        // A "<" followed by neither a letter nor "/", as in "a < b", is running text.
        if (!(lt + 1 < n && (isAsciiLetter(html[lt + 1]) || closing))) {
            i = lt + 1;
            continue;
        }
        // A text that starts in a style element: style sheet up to its end tag.
        if (first && closing && startsElement(html, lt + 1, QLatin1String("style")))
            regions.append({0, lt});
        first = false;
        const qsizetype end = tagEnd(html, lt);
        if (closing) {
            i = end;
            continue;
        }
        // The contents of style and script elements are taken raw up to their matching end tag;
        // only style contents become a region.
        for (const char *raw : {"style", "script"}) {
            if (!startsElement(html, lt, QLatin1String(raw)))
                continue;
            qsizetype close = -1;
            for (qsizetype k = html.indexOf(u'<', end); k >= 0; k = html.indexOf(u'<', k + 1)) {
                if (k + 1 < n && html[k + 1] == u'/'
                    && startsElement(html, k + 1, QLatin1String(raw))) {
                    close = k;
                    break;
                }
            }
            if (qstrcmp(raw, "style") == 0)
                regions.append({end, close < 0 ? n : close});
            // The scan goes on at the end tag itself, which the next pass reads as a closing tag.
            i = close < 0 ? n : close;
            break;
        }
        // True only after a style or script element, so the style attributes of their own start
        // tags are not read.
        if (i > lt)
            continue;
        // The style attributes of the tag.
        const QStringView tag = html.mid(lt, end - lt);
        // The pattern needs whitespace before "style", so "data-style=" is not matched.
        for (QRegularExpressionMatchIterator it = styleAttribute.globalMatch(tag);
             it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype valueStart = m.capturedEnd(0);
            // The value ends at the next matching quote, or runs to the tag's end when there is
            // none.
            const qsizetype valueEnd = tag.indexOf(m.capturedView(1).front(), valueStart);
            regions.append({lt + valueStart, lt + (valueEnd < 0 ? tag.size() : valueEnd)});
        }
        i = end;
    }
    QList<Value> out;
    for (const Region &r : std::as_const(regions)) {
        if (r.end <= from)
            continue;
        const QStringView css = html.mid(r.start, r.end - r.start);
        // Each region is scanned from its own start with from made relative to it, and the offsets
        // are shifted back into the HTML text.
        for (Value v : InCss(css, std::max<qsizetype>(0, from - r.start))) {
            v.start += r.start;
            out.append(v);
        }
    }
    return out;
}

QString Written(QStringView old, const QColor &color)
{
    old = old.trimmed();
    const QColor before = Parse(old);
    if (old.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive)) {
        const qsizetype open = old.indexOf(u'(');
        // Keeps the name as written, with its case and its "rgba" or "rgb" spelling.
        const QStringView name = old.left(open < 0 ? 3 : open);
        const bool commas = old.contains(u',');
        const QStringView inside = open < 0 ? QStringView() : old.mid(open + 1).chopped(1);
        const QStringList parts = rgbParts(inside);
        const QString sep = commas ? QStringLiteral(", ") : QStringLiteral(" ");
        QString text = name.toString() + u'(' + QString::number(color.red()) + sep
                       + QString::number(color.green()) + sep + QString::number(color.blue());
        // The alpha stays as it was written.
        if (parts.size() == 4)
            text += (commas ? QStringLiteral(", ") : QStringLiteral(" / ")) + parts.last();
        return text + u')';
    }
    const bool hex = old.startsWith(u'#');
    // A single A-F digit in old makes the whole result upper case.
    const bool upper = hex && std::any_of(old.begin(), old.end(), [](QChar c) {
        return c >= u'A' && c <= u'F';
    });
    // Lower-case "#rrggbb" without the chosen colour's alpha; a named value is also written this
    // way.
    QString text = color.name(QColor::HexRgb);
    // The eight- and four-digit forms keep their alpha, as eight digits.
    if (hex && (old.size() == 9 || old.size() == 5) && before.isValid())
        text += QStringLiteral("%1").arg(before.alpha(), 2, 16, QLatin1Char('0'));
    return upper ? text.toUpper() : text;
}

} // namespace ColorValues
