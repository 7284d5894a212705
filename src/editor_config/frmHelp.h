// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: shows our HTML help pages at an anchor.
#pragma once

#include <QWidget>

class QTextBrowser;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    // The one help window, created on first use; nullptr until then.
    static frmHelp *instance();
    // Shows file (a local HTML page) at anchor ("" for the top) and raises the window.
    static frmHelp *showPage(const QString &file, const QString &anchor);

    QString file() const;
    QString anchor() const;
    QTextBrowser *browser() const { return m_browser; }

private:
    explicit frmHelp(QWidget *parent = nullptr);
    void placeOnScreen();
    QTextBrowser *m_browser;
};
