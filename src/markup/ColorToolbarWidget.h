// SPDX-License-Identifier: GPL-3.0-or-later
// The "Color" toolbar: colour mixer, swatch and colour text, palette picture, colour dialog
// and the picker that reads a colour from the screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class QToolButton;

class ColorToolbarWidget : public QWidget {
    Q_OBJECT
public:
    // Loads the palette of Allg/ColorPal (default <programDir>config/pal.bmp); without one the
    // palette picture is hidden.
    ColorToolbarWidget(const QString &iniFile, const QString &programDir,
                       QWidget *parent = nullptr);
    ~ColorToolbarWidget() override;

    QSlider *hsColor(int index) const { return m_sliders[index]; }
    QLabel *Picture2() const { return m_swatch; }
    QLineEdit *txtColor() const { return m_txtColor; }
    QLabel *picColor() const { return m_picColor; }
    // "ChoosePal", "ColPick" or "Screen".
    QToolButton *button(const QString &key) const;
    // The tip that follows a dragged slider.
    QLabel *sliderTip() const { return m_tip; }

    // Whether an insertion may happen now (a document is open). Without a rule: always.
    void setCanInsert(std::function<bool()> rule) { m_canInsert = std::move(rule); }

    QColor color() const { return m_color; }
    QString colorText() const;
    // The sliders (and through them the swatch and the colour text) take a colour.
    void setColor(const QColor &color);
    // The swatch and the colour text take the sliders' colour.
    void SetColor();

    // Shows picture as the palette, as wide as it is; false when it cannot be loaded.
    bool LoadPalette(const QString &file);
    bool picking() const;

public slots:
    void ChoosePal();
    void ColPick();
    // Starts picking from the screen; the next mouse click ends it.
    void StartScreenPick();
    void StopScreenPick();

signals:
    // A colour text to insert with EinfuegenOne.
    void insertText(const QString &text);
    void colorChanged(const QString &colorText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void sliderScrolled(int slider, int value);
    void pickFromPalette(const QPoint &local, const QPoint &global);
    void tmrPick_Timer();
    void insert();

    QString m_iniFile;
    QString m_programDir;
    QSlider *m_sliders[3] = {nullptr, nullptr, nullptr};
    QLabel *m_swatch = nullptr;
    QLineEdit *m_txtColor = nullptr;
    QLabel *m_picColor = nullptr;
    QToolButton *m_choosePal = nullptr;
    QToolButton *m_colPick = nullptr;
    QToolButton *m_screen = nullptr;
    QTimer *m_tmrPick = nullptr;
    QLabel *m_tip = nullptr;
    QImage m_palette;
    QColor m_color = Qt::black;
    QPoint m_lastPos{-1, -1};
    std::function<bool()> m_canInsert;
};
