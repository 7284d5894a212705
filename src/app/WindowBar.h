// SPDX-License-Identifier: GPL-3.0-or-later
// The window bar picWindows: navigation buttons tbNav and one tab per document (tabWindows).
#pragma once

#include <QSet>
#include <QStringList>
#include <QWidget>

class QTabBar;
class QToolBar;

class WindowBar : public QWidget {
    Q_OBJECT
public:
    explicit WindowBar(QWidget *parent = nullptr);

    // Tabs are keyed by the document's caption (its full path, shown as the tooltip).
    void add(const QString &caption);                     // appended and selected
    void rename(const QString &oldCaption, const QString &newCaption);
    void select(const QString &caption);                  // no window is activated
    void remove(const QString &caption);
    void clear();
    // Marks the tab of caption as holding unsaved changes (a "*" after its name) or not.
    void setModified(const QString &caption, bool modified);

    int count() const;
    int currentIndex() const;
    int indexOf(const QString &caption) const;
    QString key(int index) const;
    QStringList keys() const;
    QString currentKey() const { return key(currentIndex()); }

    // Set by a left mouse button pressed on a tab: the next selection then activates its
    // window; selections the program makes move no focus.
    bool TabClickPending = false;

    QTabBar *tabWindows() const { return m_tabs; }
    QToolBar *tbNav() const { return m_nav; }

signals:
    // The user chose the window of caption (restore it when minimised, then activate it).
    void activateRequested(const QString &caption);
    // A right click on a tab, released: the tab's window is active, show mnuTW at pos.
    void tabMenuRequested(const QPoint &globalPos);
    // tbNav: 0 first, 1 previous, 2 next, 3 last; a right click asks for the Window menu.
    void navigate(int loop);
    void navMenuRequested(const QPoint &globalPos);
    // A middle click on a tab: close its window (which asks when it holds unsaved changes).
    void closeRequested(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCurrentChanged(int index);
    int tabAt(const QPoint &pos) const;
    // Sets every tab's text from its caption: the file name, with the folder's name after it
    // where two tabs would read alike, and the modified mark.
    void refreshTexts();

    QToolBar *m_nav;
    QTabBar *m_tabs;
    bool m_rightPressed = false;
    int m_middlePressed = -1;
    QSet<QString> m_modified;
};
