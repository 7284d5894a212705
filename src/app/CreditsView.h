// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's credits: centred lines that scroll upwards and start again from the bottom.
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class CreditsView : public QWidget {
    Q_OBJECT
public:
    explicit CreditsView(QWidget *parent = nullptr);

    // The lines of file (UTF-8, or Windows-1252 when not valid UTF-8); none when missing.
    void loadFile(const QString &file);
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return m_lines; }

    // Top of the first line relative to the top of the view, in pixels.
    double offset() const { return m_offset; }
    double step() const;                       // 10 twips in pixels
    int textHeight() const;
    bool isScrolling() const { return m_timer.isActive(); }
    static constexpr int IntervalMs = 40;

    // One step of the timer: up by 10 twips; past the top the text starts at the bottom.
    void tick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QStringList m_lines;
    double m_offset = 0;
    bool m_started = false;
    QTimer m_timer;
};
