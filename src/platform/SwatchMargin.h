// SPDX-License-Identifier: GPL-3.0-or-later
// Colour swatches in a margin of an edit control, beside the text they stand for.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

class EditControl;
class EditView;
class SwatchStrip;

// A margin between the fold margin and the text of every pane, painted with one small square
// per swatch on the swatch's line (up to three a line, side by side). A click on a square
// reports its swatch. The owner says which swatches there are, for the lines on screen only;
// viewChanged tells it when other lines come into view.
class SwatchMargin : public QObject {
    Q_OBJECT
public:
    struct Swatch {
        int line = 0;
        int from = 0;       // the value's columns on its line, [from, to)
        int to = 0;
        QColor color;
        bool operator==(const Swatch &) const = default;
    };
    static constexpr int MaxPerLine = 3;

    // Lives as long as the control.
    explicit SwatchMargin(EditControl *control);

    // Shows these swatches (an empty list and shown false hides the margin).
    void setSwatches(const QList<Swatch> &swatches, bool shown);
    // The first and last line that some pane shows.
    std::pair<int, int> visibleLines() const;

signals:
    void clicked(const SwatchMargin::Swatch &swatch);
    // The panes scrolled, were resized or zoomed, or a pane was opened.
    void viewChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SwatchStrip;
    void attachViews();
    void layoutStrip(EditView *view);

    QPointer<EditControl> m_control;
    QList<QPointer<SwatchStrip>> m_strips;
    QList<Swatch> m_swatches;
    bool m_shown = false;
    int m_cells = 1;        // swatches a line the margin has room for; grows, never shrinks
};
