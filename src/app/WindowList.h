// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the window bar and the Window menu list, on captions alone.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class WindowList {
public:
    // LoopDocs arguments, as the navigation buttons pass them.
    enum Loop { First = 0, Previous = 1, Next = 2, Last = 3 };

    // The text of a Window menu entry: the caption shortened to 30.
    static QString tabText(const QString &caption);
    // The text of a window-bar tab: the file name of the caption's path (an untitled
    // document's caption as it is); with the folder's name after it for two alike names.
    static QString tabName(const QString &caption);
    static QString tabNameWithFolder(const QString &caption);

    // The tab to activate for loop, given the selected tab (-1: none) and the tab count;
    // previous and next wrap around. -1 when there is no tab.
    static int loopTarget(int loop, int selected, int count);

    struct MenuEntry {
        QString text;    // shortened caption
        QString tag;     // full caption
        bool checked = false;
    };
    // Slots of the Window menu list: the active window checked, then up to seven others in
    // the order given (the windows' stacking order). Empty without an active window.
    static QList<MenuEntry> menuEntries(const QString &active, const QStringList &windows);

    static constexpr int TextLength = 30;
    static constexpr int MoreMenuSlots = 7;
};
