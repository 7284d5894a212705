// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/Footnotes.h"

namespace {

// Two nested anchors share one number: the outer one is named name<N>, and the inner one links to
// #href<N> and shows N. For N = 3 in upper case: <A name="fn3"><A href="#fnref3">3</A></A>.
QString anchors(const char *name, const char *href, int number, bool tagLcase)
{
    const QString a = tagLcase ? QStringLiteral("a") : QStringLiteral("A");
    const QString n = QString::number(number);
    return u'<' + a + QStringLiteral(" name=\"") + QLatin1String(name) + n +
           QStringLiteral("\"><") + a + QStringLiteral(" href=\"#") + QLatin1String(href) + n +
           QStringLiteral("\">") + n + QStringLiteral("</") + a + QStringLiteral("></") + a +
           u'>';
}

} // namespace

namespace Footnotes {

QStringList StyleCaptions()
{
    return {QStringLiteral("Superscript"), QStringLiteral("Subscript"),
            QStringLiteral("In brackets  [ ]")};
}

Style StyleOf(int index, bool tagLcase)
{
    switch (index) {
    case 1:
        return tagLcase ? Style{"<sub>", "</sub>"} : Style{"<SUB>", "</SUB>"};
    case 2:
        return {QStringLiteral("[ "), QStringLiteral(" ]")};
    // Index 0 and any unknown index give superscript.
    default:
        return tagLcase ? Style{"<sup>", "</sup>"} : Style{"<SUP>", "</SUP>"};
    }
}

QString NormalizedNumber(const QString &typed)
{
    bool ok = false;
    const int n = typed.toInt(&ok);
    // Non-numeric, zero and negative input all give "1". A valid number is rewritten without
    // padding, so "007" gives "7".
    return ok && n > 0 ? QString::number(n) : QStringLiteral("1");
}

QString Reference(int number, const Style &style, bool tagLcase)
{
    return style.open + anchors("fn", "fnref", number, tagLcase) + style.close;
}

QString Footnote(int number, const Style &style, bool tagLcase, const QString &text)
{
    // Uses the same anchors as Reference with name and target swapped, so the mark and the
    // footnote link to each other.
    return style.open + anchors("fnref", "fn", number, tagLcase) + style.close + u' ' + text;
}

} // namespace Footnotes
