// SPDX-License-Identifier: GPL-3.0-or-later
// The small page preview of the body and table dialogs: a background colour, a background
// picture tiled from the top left corner, and sample texts in their colours.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class QLabel;

class BodyPreview : public QWidget {
    Q_OBJECT
public:
    explicit BodyPreview(const QStringList &samples, QWidget *parent = nullptr);

    // A colour text ("#RRGGBB"); "" shows the window background.
    void setBackColor(const QString &color);
    // Sample i in a colour text; "" shows it in black.
    void setSampleColor(int index, const QString &color);
    // A picture file tiled over the preview; "" shows none, a file whose size cannot be read
    // shows "No Preview" / "possible.".
    void setPicture(const QString &path);

    bool showsNotice() const { return m_notice; }
    bool showsPicture() const { return !m_picture.isNull(); }
    QColor backColor() const { return m_back; }
    QLabel *sample(int index) const { return m_samples.value(index); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_back;
    QImage m_picture;
    bool m_notice = false;
    QList<QLabel *> m_samples;
};
