// SPDX-License-Identifier: GPL-3.0-or-later
// Our pictures for the markup commands of the Default, Text, Table, List and Form toolbars.
#include "widgets/IconSketch.h"
#include "widgets/ToolbarIconTable.h"

#include <QPainterPath>

namespace {

using S = IconSketch;

// --- Default toolbar -------------------------------------------------------------------

void downArrow(S &s, qreal x)
{
    // A green arrow down from y 1 to 12.5 at column x, shared by both paste pictures.
    s.arrow({x, 1}, {x, 12.5}, s.green, 1.8);
}

void pasteTag(S &s)
{
    // Angle brackets at the left and right edges, with the arrow between them.
    s.polyline({{5.5, 3}, {1.5, 8}, {5.5, 13}}, s.blue, 1.8);
    s.polyline({{10.5, 3}, {14.5, 8}, {10.5, 13}}, s.blue, 1.8);
    downArrow(s, 8);
}

void pasteBrace(S &s)
{
    s.glyph({0.5, 1.5, 5, 13}, QStringLiteral("{"), s.blue, false);
    s.glyph({10.5, 1.5, 5, 13}, QStringLiteral("}"), s.blue, false);
    downArrow(s, 8);
}

void body(S &s)
{
    // A sheet with four lines of text, the third in blue.
    s.page({2.5, 1.5, 11, 13}, S::faint(s.yellow, 0.55));
    s.rows(4.5, 9.5, {5}, s.ink);
    s.rows(4.5, 11.5, {7.5}, s.ink);
    s.rows(4.5, 10.5, {10}, s.blue);
    s.rows(4.5, 11.5, {12.5}, s.ink);
}

void linkExternal(S &s)
{
    s.ellipse({8, 8}, 6.5, 6.5, S::faint(s.blue, 0.25), s.blue, 1.2);
    // The globe: an outline, a narrow ellipse as meridian, the equator and two parallels.
    s.ellipse({8, 8}, 2.8, 6.5, {}, s.blue, 1.1);
    s.line(1.5, 8, 14.5, 8, s.blue, 1.1);
    s.line(2.8, 4.5, 13.2, 4.5, s.blue, 1);
    s.line(2.8, 11.5, 13.2, 11.5, s.blue, 1);
}

void chainLink(S &s, QPointF centre)
{
    QPainterPath link;
    // The link is built around the origin so it can be turned. Because translate comes before
    // rotate, each point is first rotated by -45 degrees and then moved to centre. The long side
    // then runs from lower left to upper right.
    link.addRoundedRect(QRectF(-4.2, -2.2, 8.4, 4.4), 2.2, 2.2);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(-45);
    s.stroke(t.map(link), s.ink, 1.7);
}

void linkLocal(S &s)
{
    // The centres are 4.8 apart on each axis, about 6.8 along the diagonal. Each link is 8.4 long,
    // so the two overlap by about 1.6 and look interlocked.
    chainLink(s, {5.6, 10.4});
    chainLink(s, {10.4, 5.6});
}

void email(S &s)
{
    s.rect({1.5, 3.5, 13, 9}, s.paper, s.ink);
    // The flap: a V from the top corners down to the middle.
    s.polyline({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}, s.ink);
}

void target(S &s)
{
    s.bullseye({8, 8}, 6.8);
}

void gotoTarget(S &s)
{
    // A smaller target at the lower right, with the arrow ending inside it at (9.2, 9.2).
    s.bullseye({10.5, 10.5}, 5);
    s.arrow({1.2, 1.2}, {9.2, 9.2}, s.blue, 1.8);
}

void picture(S &s)
{
    s.rect({1.5, 2.5, 13, 11}, S::faint(s.blue, 0.3), s.ink);
    s.ellipse({5, 6}, 1.7, 1.7, s.yellow);
    // Drawn after the sun, so the hills pass in front of it.
    s.polygon({{2, 13}, {6.5, 8}, {9, 10.5}, {11, 8.5}, {14, 13}}, s.green);
}

void rule(S &s)
{
    s.rows(2, 14, {2, 4.5}, s.grey);
    // A heavy rule across the middle, between two pairs of grey text rows.
    s.line(1, 8, 15, 8, s.ink, 2);
    s.rows(2, 14, {11, 13.5}, s.grey);
}

void comment(S &s)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 2.5, 2.5);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(4, 10), QPointF(4, 14.5), QPointF(8.5, 10)}));
    tail.closeSubpath();
    // Uniting the bubble and the tail gives one outline with no seam between them.
    s.fill(bubble.united(tail), S::faint(s.yellow, 0.9), s.ink);
    for (qreal x : {5.0, 8.0, 11.0})
        s.ellipse({x, 6.3}, 1, 1, s.ink);
}

void specialChar(S &s)
{
    // U+03A9, the capital Greek omega.
    s.glyph({2, 1.5, 12, 13}, QString(QChar(0x03A9)), s.ink);
}

void nbsp(S &s)
{
    // A bracket open at the top.
    s.polyline({{2, 7.5}, {2, 12}, {14, 12}, {14, 7.5}}, s.ink, 1.8);
}

void div(S &s)
{
    QPainterPath box;
    box.addRect(QRectF(1.5, 2.5, 13, 11));
    s.fill(box, S::faint(s.blue, 0.12));
    // A dashed frame: the block that holds whatever goes inside.
    for (qreal x = 1.5; x < 14.5; x += 3) {
        // Dashes are 1.6 long every 3 units, cut at the frame's end. Along x they start at 1.5,
        // 4.5 ... 13.5, so the last one runs only from 13.5 to 14.5.
        const qreal end = qMin(x + 1.6, 14.5);
        s.line(x, 2.5, end, 2.5, s.ink);
        s.line(x, 13.5, end, 13.5, s.ink);
    }
    // Downwards the dashes start at 2.5, 5.5, 8.5 and 11.5. The last one stops at 13.1, short of
    // the corner.
    for (qreal y = 2.5; y < 13.5; y += 3) {
        const qreal end = qMin(y + 1.6, 13.5);
        s.line(1.5, y, 1.5, end, s.ink);
        s.line(14.5, y, 14.5, end, s.ink);
    }
    s.rows(4, 12, {5.5, 8}, s.blue);
    s.rows(4, 9, {10.5}, s.blue);
}

void lineBreak(S &s)
{
    s.polyline({{13.5, 2.5}, {13.5, 9.5}, {6, 9.5}}, s.ink, 1.8);
    // A bent line ending in an arrowhead that points left.
    s.polygon({{1.5, 9.5}, {6.5, 5.5}, {6.5, 13.5}}, s.ink);
}

// --- Text toolbar ------------------------------------------------------------------------

void bold(S &s) { s.glyph({3, 1.5, 10, 13}, QStringLiteral("B"), s.ink); }

void italic(S &s)
{
    s.glyph({3, 1.5, 10, 13}, QStringLiteral("I"), s.ink, true, true, true);
}

void underline(S &s)
{
    s.glyph({3, 1, 10, 10.5}, QStringLiteral("U"), s.ink);
    // The underline sits below the glyph's box, which ends at y 11.5.
    s.line(2, 14, 14, 14, s.blue, 1.6);
}

void strike(S &s)
{
    s.glyph({3, 1.5, 10, 13}, QStringLiteral("S"), s.ink);
    s.line(1.5, 8, 14.5, 8, s.red, 1.6);
}

void alignRows(S &s, qreal (*from)(qreal), std::initializer_list<qreal> lengths)
{
    // Five lengths give rows at y 2.5, 5.5, 8.5, 11.5 and 14.5. from() turns a length into its
    // start x.
    qreal y = 2;
    for (qreal length : lengths) {
        s.line(from(length), y + 0.5, from(length) + length, y + 0.5, s.ink, 1.2);
        y += 3;
    }
}

// Captureless lambdas convert to the function pointer that alignRows takes.
void alignLeft(S &s) { alignRows(s, [](qreal) { return 1.5; }, {13, 9, 13, 7, 11}); }
// Centred: 8 - 13/2 = 1.5, so a length of 13 gives the row 1.5..14.5 and a length of 9 gives
// 3.5..12.5.
void alignCenter(S &s) { alignRows(s, [](qreal l) { return 8 - l / 2; }, {13, 9, 13, 7, 11}); }
// Each right-aligned row ends at 14.5.
void alignRight(S &s) { alignRows(s, [](qreal l) { return 14.5 - l; }, {13, 9, 13, 7, 11}); }
// Full rows of 13 and a shorter last row of 8.
void justify(S &s) { alignRows(s, [](qreal) { return 1.5; }, {13, 13, 13, 13, 8}); }

void indent(S &s)
{
    s.rows(1.5, 14.5, {1.5, 13.5}, s.ink);
    s.rows(7, 14.5, {5.5, 9.5}, s.ink);
    // The top and bottom rows are full width. The middle two start at x 7, after the blue pointer.
    s.polygon({{1.5, 5}, {5.5, 8}, {1.5, 11}}, s.blue);
}

void superscript(S &s)
{
    s.glyph({1.5, 5.5, 8.5, 9}, QStringLiteral("x"), s.ink);
    // The digit sits in a smaller box raised to the top right. subscript() lowers it to y 8.5.
    s.glyph({10.5, 1, 4.5, 6.5}, QStringLiteral("2"), s.blue);
}

void subscript(S &s)
{
    s.glyph({1.5, 1.5, 8.5, 9}, QStringLiteral("x"), s.ink);
    s.glyph({10.5, 8.5, 4.5, 6.5}, QStringLiteral("2"), s.blue);
}

// U+00B6, the pilcrow.
void paragraph(S &s) { s.glyph({3, 1.5, 10, 13}, QString(QChar(0x00B6)), s.ink); }

void pre(S &s)
{
    s.rect({1.5, 1.5, 13, 13}, s.paper, s.ink);
    // The rows alternate between x 3.5 and x 6, like indented code.
    s.rows(3.5, 9.5, {3.5}, s.blue);
    s.rows(6, 12.5, {6}, s.blue);
    s.rows(6, 11, {8.5}, s.blue);
    s.rows(3.5, 7.5, {11}, s.blue);
}

void heading(S &s, const char *digit)
{
    s.glyph({0.5, 2, 9, 11}, QStringLiteral("H"), s.ink);
    // The digit arrives as a C string, so one function serves h1 to h6.
    s.glyph({10.5, 6, 5, 7}, QLatin1String(digit), s.blue);
}

void h1(S &s) { heading(s, "1"); }
void h2(S &s) { heading(s, "2"); }
void h3(S &s) { heading(s, "3"); }
void h4(S &s) { heading(s, "4"); }
void h5(S &s) { heading(s, "5"); }
void h6(S &s) { heading(s, "6"); }

void big(S &s)
{
    s.glyph({0.5, 2.5, 10, 12}, QStringLiteral("A"), s.ink);
    // An upward triangle beside a capital. small() pairs a lower-case letter with a downward
    // triangle.
    s.polygon({{10.5, 7}, {13, 2}, {15.5, 7}}, s.blue);
}

void small(S &s)
{
    s.glyph({1.5, 6.5, 7, 7.5}, QStringLiteral("a"), s.ink);
    s.polygon({{10.5, 9}, {13, 14}, {15.5, 9}}, s.blue);
}

void font(S &s)
{
    s.glyph({0.5, 1.5, 9, 12}, QStringLiteral("A"), s.ink, false, false, true);
    s.glyph({9.5, 5.5, 6, 8}, QStringLiteral("a"), s.ink, false, false, false);
}

void fontColour(S &s)
{
    s.glyph({3, 1, 10, 10}, QStringLiteral("A"), s.ink);
    // A red bar under the letter.
    s.rect({1.5, 12, 13, 3}, s.red);
}

// --- Table, List and Form toolbars ------------------------------------------------------

void table(S &s)
{
    s.rect({1.5, 2.5, 13, 11}, s.paper, s.ink);
    // The header band is blue. The two vertical lines split the body into three columns.
    s.rect({1.5, 2.5, 13, 3.5}, s.blue, s.ink);
    s.line(1.5, 9.5, 14.5, 9.5, s.ink);
    s.line(6, 6, 6, 13.5, s.ink);
    s.line(10.5, 6, 10.5, 13.5, s.ink);
}

void tableRow(S &s)
{
    s.rect({1.5, 5.5, 13, 5}, s.paper, s.ink);
    s.line(6, 5.5, 6, 10.5, s.ink);
    s.line(10.5, 5.5, 10.5, 10.5, s.ink);
    // The plus badge shows a row being added.
    s.badgePlus({12.5, 12.5});
}

void tableHeader(S &s)
{
    s.rect({1.5, 2.5, 13, 11}, s.paper, s.ink);
    s.rect({1.5, 2.5, 13, 4.5}, s.blue, s.ink);
    // The header's letter is drawn in paper colour on the blue band.
    s.glyph({5, 2.5, 6, 4.5}, QStringLiteral("H"), s.paper);
    s.line(1.5, 10, 14.5, 10, s.ink);
}

void gridColour(S &s)
{
    s.rect({1.5, 1.5, 6.5, 6.5}, s.red, s.ink);
    s.rect({8, 1.5, 6.5, 6.5}, s.green, s.ink);
    s.rect({1.5, 8, 6.5, 6.5}, s.blue, s.ink);
    s.rect({8, 8, 6.5, 6.5}, s.yellow, s.ink);
}

void tableWizard(S &s)
{
    // The table picture, with a wand over its lower right corner.
    table(s);
    s.line(9, 14.5, 14.5, 9, s.orange, 2.0);
    s.ellipse({14.5, 9}, 1.2, 1.2, s.yellow);
}

void listItem(S &s)
{
    s.rows(6, 14.5, {3.5, 12}, s.grey);
    s.ellipse({3, 8.2}, 1.6, 1.6, s.blue);
    // The middle row is in ink and its neighbours in grey: one item among others.
    s.line(6, 8.2, 14.5, 8.2, s.ink, 1.4);
}

void listBullet(S &s)
{
    for (qreal y : {3.5, 8.0, 12.5}) {
        s.ellipse({3, y}, 1.5, 1.5, s.blue);
        s.line(6, y, 14.5, y, s.ink, 1.2);
    }
}

void ordered(S &s, const char *one, const char *two)
{
    // Two markers and two lines; the five list kinds differ only in their markers.
    s.glyph({0.5, 1.5, 5.5, 6}, QLatin1String(one), s.blue);
    s.glyph({0.5, 9, 5.5, 6}, QLatin1String(two), s.blue);
    s.line(7.5, 4.5, 15, 4.5, s.ink, 1.2);
    s.line(7.5, 12, 15, 12, s.ink, 1.2);
}

void listDecimal(S &s) { ordered(s, "1", "2"); }
void listUpperAlpha(S &s) { ordered(s, "A", "B"); }
void listLowerAlpha(S &s) { ordered(s, "a", "b"); }
void listUpperRoman(S &s) { ordered(s, "I", "II"); }
void listLowerRoman(S &s) { ordered(s, "i", "ii"); }

void listDefinition(S &s)
{
    // Terms in thick ink at the left, each followed by an indented blue definition.
    s.line(1.5, 3, 9, 3, s.ink, 2);
    s.line(5, 6.5, 14.5, 6.5, s.blue, 1.2);
    s.line(1.5, 10, 9, 10, s.ink, 2);
    s.line(5, 13.5, 14.5, 13.5, s.blue, 1.2);
}

void formSubmit(S &s)
{
    s.button({1.5, 3.5, 13, 9});
    s.polyline({{5, 8}, {7.3, 10.3}, {11.5, 5.5}}, s.green, 1.8);
}

void formReset(S &s)
{
    s.button({1.5, 3.5, 13, 9});
    QPainterPath path;
    path.arcMoveTo(QRectF(5.2, 5.2, 5.6, 5.6), 120);
    // The arc starts at 120 degrees and sweeps 270, leaving a 90-degree gap. The triangle is its
    // arrowhead.
    path.arcTo(QRectF(5.2, 5.2, 5.6, 5.6), 120, 270);
    s.stroke(path, s.red, 1.4);
    s.polygon({{4.6, 4.9}, {7.8, 5.3}, {5.4, 8}}, s.red);
}

void formButton(S &s)
{
    s.button({1.5, 3.5, 13, 9});
    s.line(5, 8, 11, 8, s.ink, 1.4);
}

void formText(S &s)
{
    s.field({1.5, 4.5, 13, 7});
    // An I-beam text cursor near the field's left edge.
    s.line(4.5, 6, 4.5, 10, s.ink, 1.1);
    s.line(3.5, 6, 5.5, 6, s.ink, 0.9);
    s.line(3.5, 10, 5.5, 10, s.ink, 0.9);
}

void formPassword(S &s)
{
    s.field({1.5, 4.5, 13, 7});
    // Three dots for masked characters.
    for (qreal x : {4.8, 8.0, 11.2})
        s.ellipse({x, 8}, 1.2, 1.2, s.ink);
}

void formBrowse(S &s)
{
    s.field({0.5, 5.5, 8.5, 6});
    s.folder({10, 4.5, 5.5, 7});
}

void formTextarea(S &s)
{
    s.field({1.5, 1.5, 13, 13});
    s.rows(3.5, 9.5, {4, 6.5, 9}, s.ink);
    // A scroll bar on the right, with its thumb near the top.
    s.rect({11.5, 1.5, 3, 13}, S::faint(s.grey, 0.4), s.ink);
    s.rect({12, 3, 2, 4}, s.grey);
}

void formRadio(S &s)
{
    s.ellipse({8, 8}, 6, 6, s.paper, s.ink);
    s.ellipse({8, 8}, 2.8, 2.8, s.blue);
}

void formCheck(S &s)
{
    s.rect({2.5, 2.5, 11, 11}, s.paper, s.ink);
    s.polyline({{4.5, 8}, {7, 10.5}, {11.5, 5}}, s.green, 2);
}

void formSelect(S &s)
{
    s.field({1.5, 1.5, 13, 13});
    // The chosen option in blue, with a paper-coloured line of text on it.
    s.rect({2, 6.5, 12, 3}, s.blue);
    s.rows(3.5, 10.5, {3.5, 11.5}, s.ink);
    s.line(3.5, 8, 10.5, 8, s.paper);
}

} // namespace

QList<ToolbarIconTable::Entry> ToolbarIconTable::markupIcons()
{
    // These keys share one hash with the other lists, so a repeated key would replace one picture
    // with the other.
    return {
        {"paste-tag", pasteTag}, {"paste-brace", pasteBrace}, {"body", body},
        {"link-external", linkExternal}, {"link-local", linkLocal}, {"email", email},
        {"target", target}, {"goto-target", gotoTarget}, {"picture", picture},
        {"rule", rule}, {"comment", comment}, {"special-char", specialChar}, {"nbsp", nbsp},
        {"div", div}, {"line-break", lineBreak},
        {"bold", bold}, {"italic", italic}, {"underline", underline}, {"strike", strike},
        {"align-left", alignLeft}, {"align-center", alignCenter}, {"align-right", alignRight},
        {"justify", justify}, {"indent", indent}, {"superscript", superscript},
        {"subscript", subscript}, {"paragraph", paragraph}, {"pre", pre},
        {"h1", h1}, {"h2", h2}, {"h3", h3}, {"h4", h4}, {"h5", h5}, {"h6", h6},
        {"big", big}, {"small", small}, {"font", font}, {"font-colour", fontColour},
        {"table", table}, {"table-row", tableRow}, {"table-header", tableHeader},
        {"grid-colour", gridColour}, {"table-wizard", tableWizard},
        {"list-item", listItem}, {"list-bullet", listBullet}, {"list-decimal", listDecimal},
        {"list-upper-alpha", listUpperAlpha}, {"list-lower-alpha", listLowerAlpha},
        {"list-upper-roman", listUpperRoman}, {"list-lower-roman", listLowerRoman},
        {"list-definition", listDefinition},
        {"form-submit", formSubmit}, {"form-reset", formReset}, {"form-button", formButton},
        {"form-text", formText}, {"form-password", formPassword}, {"form-browse", formBrowse},
        {"form-textarea", formTextarea}, {"form-radio", formRadio}, {"form-check", formCheck},
        {"form-select", formSelect},
    };
}
