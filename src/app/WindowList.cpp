// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the window bar and the Window menu list, on captions alone.
#include "app/WindowList.h"

#include "base/mDateien.h"

QString WindowList::tabText(const QString &caption)
{
    return mDateien::ShortFileName(caption, TextLength);
}

// Example: "/a/b/page.htm" gives "page.htm". A caption with no slash, or one that ends in a slash,
// is returned whole.
QString WindowList::tabName(const QString &caption)
{
    const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
    return (slash < 0 || slash == caption.size() - 1) ? caption : caption.mid(slash + 1);
}

// Example: "/a/b/page.htm" gives "page.htm — b". With no slash, or only a leading one, the name
// alone is returned. For "x/y" the second search finds nothing (-1), so the folder runs from index
// 0 and gives "y — x".
QString WindowList::tabNameWithFolder(const QString &caption)
{
    const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return tabName(caption);
    const qsizetype before = caption.lastIndexOf(QLatin1Char('/'), slash - 1);
    return tabName(caption) + QStringLiteral(" \u2014 ")
           + caption.mid(before + 1, slash - before - 1);
}

int WindowList::loopTarget(int loop, int selected, int count)
{
    if (count <= 0)
        return -1;
    switch (loop) {
    case First:
        return 0;
    case Last:
        return count - 1;
    case Previous:
        // Previous from the first tab, from none (-1) or from an index out of range goes to the
        // last tab. Next from the last tab or from an index out of range goes to the first.
        return (selected <= 0 || selected >= count) ? count - 1 : selected - 1;
    case Next:
        return (selected < 0 || selected >= count - 1) ? 0 : selected + 1;
    default:
        return -1;
    }
}

QList<WindowList::MenuEntry> WindowList::menuEntries(const QString &active,
                                                     const QStringList &windows)
{
    QList<MenuEntry> entries;
    if (active.isEmpty())
        return entries;
    entries.append({tabText(active), active, true});
    bool activeSkipped = false;
    for (const QString &caption : windows) {
        // Stops at MoreMenuSlots + 1 entries, the active window and seven others, one entry per
        // slot that WindowCommands creates.
        if (entries.size() > MoreMenuSlots)
            break;
        // Only the active window itself is left out; two windows never share a caption.
        if (!activeSkipped && caption == active) {
            activeSkipped = true;
            continue;
        }
        entries.append({tabText(caption), caption, false});
    }
    return entries;
}
