// SPDX-License-Identifier: GPL-3.0-or-later
// A small floating tip beside the mouse pointer that closes itself a second after its last text.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

class QTimer;

class frmToolTip : public QWidget {
    Q_OBJECT
public:
    explicit frmToolTip(QWidget *parent = nullptr);

    // Sets the text, sizes the window to it and places it: right edge 200 twips left of the
    // pointer, top at the pointer's height. The timeout counts from here.
    void setTText(const QString &text);
    void setTText(const QString &text, const QPoint &pointer);
    QString TText() const { return m_text; }
    // Shows the window without activating it.
    void ShowTT();
    void HideTT();
    // The window has been shown (and not closed since).
    bool Disp() const { return m_disp; }

    static constexpr int TimerInterval = 100;   // tmrTT, ms
    static constexpr int Timeout = 1000;        // ms after the last text change

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void place(const QPoint &pointer);
    void onTimer();
    int twips(int t) const;

    QString m_text;
    bool m_disp = false;
    QElapsedTimer m_changed;
    QTimer *m_timer;
};
