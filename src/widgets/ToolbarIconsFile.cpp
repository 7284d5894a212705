// SPDX-License-Identifier: GPL-3.0-or-later
// Our pictures for the file and edit commands, the browser, the window bar and the colours.
#include "widgets/IconSketch.h"
#include "widgets/ToolbarIconTable.h"

#include <QPainterPath>

namespace {

using S = IconSketch;

void newDoc(S &s)
{
    s.page({2.5, 1.5, 10, 13}, s.paper);
    s.rows(4.5, 8.5, {5, 7.5}, s.grey);
    // A sheet with two text rows and a plus badge at the lower right. closeDoc draws the same
    // sheet with a cross instead.
    s.badgePlus({11.5, 11.5});
}

void open(S &s)
{
    s.folder({1.5, 3.5, 12.5, 10});
}

void save(S &s)
{
    s.floppy({2.5, 2.5, 11, 11});
}

void saveAll(S &s)
{
    s.floppy({1, 1, 9, 9});
    // Two disks offset by 5 units on each axis; the second is drawn over the first.
    s.floppy({6, 6, 9, 9});
}

void saveAs(S &s)
{
    s.floppy({1.5, 1.5, 10, 10});
    // A pencil writing the new name.
    s.line(14.8, 6.2, 9.2, 11.8, s.ink, 3.6);
    // The orange line lies on the wider ink line and is 0.7 units narrower on each side, leaving a
    // dark outline. The triangle is the tip.
    s.line(14.4, 6.6, 9.6, 11.4, s.orange, 2.2);
    s.polygon({{9.2, 11.8}, {8.2, 14.8}, {11.2, 13.8}}, s.ink);
}

void closeDoc(S &s)
{
    s.page({2.5, 1.5, 10, 13}, s.paper);
    s.rows(4.5, 8.5, {5, 7.5}, s.grey);
    s.badgeCross({11.5, 11.5});
}

void closeAll(S &s)
{
    s.page({1.5, 0.5, 8, 11}, s.paper);
    // Two overlapping sheets, 3 units apart on each axis, for several documents.
    s.page({4.5, 3.5, 8, 11}, s.paper);
    s.badgeCross({11.5, 11.5});
}

void print(S &s)
{
    s.rect({4.5, 1.5, 7, 5}, s.paper, s.ink);
    s.rect({1.5, 6.5, 13, 6}, S::faint(s.grey, 0.6), s.ink, 1);
    // Drawn back to front: the sheet going in, the body, then the sheet coming out over the body.
    s.rect({4.5, 10.5, 7, 4}, s.paper, s.ink);
    s.rows(6, 10, {12}, s.ink);
    s.ellipse({12.2, 8.5}, 0.9, 0.9, s.green);
}

void properties(S &s)
{
    s.page({1.5, 0.5, 9, 12}, s.paper);
    // A blue disc with a paper bar and dot drawn over it forms an "i" sign at the sheet's lower
    // right.
    s.ellipse({10.5, 10.5}, 5, 5, s.blue);
    s.rect({9.8, 9.6, 1.6, 4}, s.paper);
    s.ellipse({10.6, 7.8}, 1, 1, s.paper);
}

void cut(S &s)
{
    s.line(5.5, 1.5, 10.2, 10.2, s.ink, 1.5);
    s.line(10.5, 1.5, 5.8, 10.2, s.ink, 1.5);
    s.ellipse({4.5, 12.3}, 2.3, 2.3, {}, s.red, 1.5);
    s.ellipse({11.5, 12.3}, 2.3, 2.3, {}, s.red, 1.5);
}

void copy(S &s)
{
    s.page({1.5, 1.5, 8, 10}, s.paper);
    s.page({6.5, 4.5, 8, 10}, s.paper);
    s.rows(8.5, 12.5, {9, 11.5}, s.grey);
}

void paste(S &s)
{
    s.rect({2.5, 2.5, 11, 12}, S::faint(s.orange, 0.8), s.ink, 1);
    s.rect({4.5, 5.5, 7, 7.5}, s.paper, s.ink);
    s.rect({5.5, 1.5, 5, 2.5}, s.grey, s.ink, 0.8);
    s.rows(6, 10, {7.5, 9.5}, s.grey);
}

void find(S &s)
{
    s.line(9.6, 9.6, 14.5, 14.5, s.ink, 2.6);
    s.ellipse({6.5, 6.5}, 4.7, 4.7, S::faint(s.blue, 0.3), s.ink, 1.5);
}

// Shared by undo and redo. Redo draws it through mirrored(), as forward, next and last do with
// back, previous and first, so each pair stays symmetric.
void undoArrow(S &s)
{
    QPainterPath path;
    path.moveTo(13, 13.5);
    path.cubicTo(13.5, 7.5, 10, 6, 5.5, 6);
    s.stroke(path, s.blue, 2.2);
    // The arrowhead's tip, at x 1.2, points left. The curve ends at x 5.5, inside the head.
    s.polygon({{1.2, 6}, {6.2, 1.8}, {6.2, 10.2}}, s.blue);
}

void undo(S &s)
{
    undoArrow(s);
}

void redo(S &s)
{
    s.mirrored([&s] { undoArrow(s); });
}

void dateTime(S &s)
{
    s.rect({1.5, 2.5, 13, 12}, s.paper, s.ink);
    s.rect({1.5, 2.5, 13, 3.5}, s.red, s.ink);
    s.line(5, 1, 5, 4, s.ink, 1.5);
    s.line(11, 1, 11, 4, s.ink, 1.5);
    for (qreal y : {8.0, 11.0})
        for (qreal x : {3.5, 6.5, 9.5})
            s.rect({x, y, 2, 2}, s.grey);
    // Drawn over the last grid square (x 9.5, y 11) in blue, to mark one day.
    s.rect({9.5, 11, 2, 2}, s.blue);
}

void insertFilename(S &s)
{
    s.page({1.5, 0.5, 8, 10.5}, s.paper);
    s.arrow({3.5, 13.5}, {11.5, 13.5}, s.green, 1.8);
    // The text cursor where the file's name goes.
    s.line(14, 9.5, 14, 15.5, s.ink, 1.2);
    s.line(12.8, 9.5, 15.2, 9.5, s.ink, 1);
    s.line(12.8, 15.5, 15.2, 15.5, s.ink, 1);
}

void back(S &s)
{
    s.arrow({14, 8}, {1.5, 8}, s.blue, 3);
}

void forward(S &s)
{
    s.mirrored([&s] { back(s); });
}

void stop(S &s)
{
    // An octagon whose corners are cut 3.7 units in from the 1.5..14.5 square.
    s.polygon({{5.2, 1.5}, {10.8, 1.5}, {14.5, 5.2}, {14.5, 10.8}, {10.8, 14.5},
               {5.2, 14.5}, {1.5, 10.8}, {1.5, 5.2}},
              s.red, s.ink);
    // Paper-coloured strokes over the red leave a light cross.
    s.line(5.5, 5.5, 10.5, 10.5, s.paper, 2);
    s.line(5.5, 10.5, 10.5, 5.5, s.paper, 2);
}

void refresh(S &s)
{
    QPainterPath path;
    path.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 80);
    // The arc starts at 80 degrees and sweeps 290, ending at 10. That leaves a 70-degree gap at
    // the upper right, where the arrowhead sits.
    path.arcTo(QRectF(2.5, 2.5, 11, 11), 80, 290);
    s.stroke(path, s.green, 2.2);
    s.polygon({{8.4, 0.2}, {12.6, 2.6}, {8.4, 5.6}}, s.green);
}

void first(S &s)
{
    s.rect({2, 3, 2, 10}, s.ink);
    s.polygon({{5, 8}, {13.5, 2.5}, {13.5, 13.5}}, s.blue, s.ink);
}

void previous(S &s)
{
    s.polygon({{3, 8}, {12.5, 2.5}, {12.5, 13.5}}, s.blue, s.ink);
}

void next(S &s)
{
    s.mirrored([&s] { previous(s); });
}

void last(S &s)
{
    s.mirrored([&s] { first(s); });
}

void closePane(S &s)
{
    s.line(3.5, 3.5, 12.5, 12.5, s.ink, 2);
    s.line(3.5, 12.5, 12.5, 3.5, s.ink, 2);
}

void palette(S &s)
{
    QPainterPath board;
    board.addEllipse(QRectF(1, 2.5, 14, 11));
    QPainterPath hole;
    hole.addEllipse(QPointF(10.5, 10.2), 1.5, 1.3);
    // Subtracting the hole leaves it unpainted, so whatever is behind the icon shows through the
    // thumb hole.
    s.fill(board.subtracted(hole), S::faint(s.orange, 0.45), s.ink);
    s.ellipse({4.5, 6.5}, 1.5, 1.5, s.red);
    s.ellipse({8, 5}, 1.5, 1.5, s.yellow);
    s.ellipse({11.7, 6.2}, 1.5, 1.5, s.blue);
    s.ellipse({5, 10.3}, 1.5, 1.5, s.green);
}

void colourDialog(S &s)
{
    // Three overlapping circles in red, green and blue, each at 0.8 of its colour.
    s.ellipse({8, 5.5}, 4, 4, S::faint(s.red, 0.8), s.ink);
    s.ellipse({5.5, 10}, 4, 4, S::faint(s.green, 0.8), s.ink);
    s.ellipse({10.5, 10}, 4, 4, S::faint(s.blue, 0.8), s.ink);
}

void screenPick(S &s)
{
    // A pipette: bulb at the top right, tube down to the left.
    s.line(11.5, 4.5, 3, 13, s.ink, 3.2);
    // The paper line over the wider ink line leaves a hollow tube with a dark rim. The blue
    // segment colours its lower end.
    s.line(11.5, 4.5, 3, 13, s.paper, 1.4);
    s.line(4.6, 11.4, 2.4, 13.6, s.blue, 1.6);
    s.line(9.6, 3.4, 12.6, 6.4, s.ink, 2.2);
    s.ellipse({13, 3}, 2.3, 2.3, s.ink);
}

// The source beside its page: lines of text on the left, a picture and a heading on the right.
void livePreview(S &s)
{
    s.rect({0.5, 1.5, 15, 13}, s.paper, s.ink);
    // This line divides the two halves at x 8.
    s.line(8, 2, 8, 14, s.ink);
    s.rows(2, 6.5, {4.5, 7, 9.5, 12}, s.ink);
    s.rect({9.5, 3.5, 5, 2}, s.blue);
    s.rect({9.5, 7, 5, 5.5}, S::faint(s.green, 0.8));
}

} // namespace

QList<ToolbarIconTable::Entry> ToolbarIconTable::fileIcons()
{
    // A key repeated in markupIcons or html5Icons would replace the picture given here, since
    // ToolbarIcons merges the lists into one hash in that order.
    return {
        {"new", newDoc}, {"open", open}, {"save", save}, {"save-all", saveAll},
        {"save-as", saveAs}, {"close", closeDoc}, {"close-all", closeAll}, {"print", print},
        {"properties", properties}, {"cut", cut}, {"copy", copy}, {"paste", paste},
        {"find", find}, {"undo", undo}, {"redo", redo}, {"date-time", dateTime},
        {"insert-filename", insertFilename}, {"back", back}, {"forward", forward},
        {"stop", stop}, {"refresh", refresh}, {"first", first}, {"previous", previous},
        {"next", next}, {"last", last}, {"close-pane", closePane}, {"palette", palette},
        {"colour-dialog", colourDialog}, {"screen-pick", screenPick},
        {"live-preview", livePreview},
    };
}
