// SPDX-License-Identifier: GPL-3.0-or-later
// The preview pane of the picture open dialog: the selected picture, scaled to the pane while
// "Stretch" is checked, or the start of any other file as text.
#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;

class PicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget *parent = nullptr);

    // Shows path when it is an existing file; folders and missing files leave the pane as is.
    void showFile(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    QLabel *m_view;
    QCheckBox *m_stretch;
    QImage m_image;
};
