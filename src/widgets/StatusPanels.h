// SPDX-License-Identifier: GPL-3.0-or-later
// A status bar with fixed panels addressed by key or 1-based index, like the classic one.
#pragma once

#include <QList>
#include <QStatusBar>
#include <QString>

class QLabel;

class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    struct Panel {
        QString key;
        int widthPx = 0;      // 0: as wide as its text; -1: takes the free width
        QString text;
        int minWidthPx = 0;
    };

    explicit StatusPanels(QWidget *parent = nullptr);

    // Replaces the panels.
    void setPanels(const QList<Panel> &panels);
    int count() const { return static_cast<int>(m_labels.size()); }

    QString text(int index) const;                 // 1-based
    void setText(int index, const QString &text);
    int indexOf(const QString &key) const;         // 1-based; 0 when unknown
    QString text(const QString &key) const { return text(indexOf(key)); }
    void setText(const QString &key, const QString &t) { setText(indexOf(key), t); }
    // An indicator panel (CAPS, NUM ...) drawn active or dimmed.
    void setActive(int index, bool active);
    bool isActive(int index) const;
    QLabel *label(int index) const;
    int panelWidth(int index) const;

signals:
    // A mouse click on a panel (1-based index).
    void panelClicked(int index);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit(int index);

    QList<QLabel *> m_labels;
    QStringList m_keys;
    QList<int> m_growing;   // per panel: the least width of one as wide as its text, else -1
};
