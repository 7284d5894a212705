// SPDX-License-Identifier: GPL-3.0-or-later
// Colour swatches beside the colour values of style sheets, style elements and style
// attributes; a click on one changes its value through the colour dialog.
#pragma once

#include <QObject>
#include <QPointer>

class EditControl;
class QTimer;
class SwatchMargin;

// Attached once to a document's edit control. In CSS documents, and in HTML documents in
// style elements and style attributes, every colour value on the lines on screen gets a
// swatch in the margin; only those lines (and a bounded stretch above them) are read, so a
// large page scrolls and types as fast as a small one. A click opens the colour dialog on
// the value's colour and writes the chosen colour in the value's own form, one undo step.
class ColorSwatches : public QObject {
    Q_OBJECT
public:
    static ColorSwatches *attach(EditControl *editor);

private:
    explicit ColorSwatches(EditControl *editor);
    void refresh();
    void choose(int line, int from, int to);

    QPointer<EditControl> m_editor;
    SwatchMargin *m_margin = nullptr;
    QTimer *m_timer = nullptr;
    bool m_shown = false;   // the margin is there
};
