// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of our toolbars: the desktop theme's for standard commands, our own for the rest.
#include "widgets/ToolbarIcons.h"

#include "widgets/ToolbarIconEngine.h"
#include "widgets/ToolbarIconTable.h"

#include <QHash>

namespace {

const QHash<QString, ToolbarIconTable::Draw> &table()
{
    // The hash is built once, on first use. QHash::insert replaces, so a key repeated in a later
    // list keeps the later picture.
    static const QHash<QString, ToolbarIconTable::Draw> all = [] {
        QHash<QString, ToolbarIconTable::Draw> h;
        for (const auto &list : {ToolbarIconTable::fileIcons(), ToolbarIconTable::markupIcons(),
                                 ToolbarIconTable::html5Icons()})
            for (const ToolbarIconTable::Entry &e : list)
                h.insert(QString::fromLatin1(e.key), e.draw);
        return h;
    }();
    return all;
}

} // namespace

QIcon ToolbarIcons::standard(const QString &themeName, const QString &key)
{
    // With a theme name, the desktop theme is tried first and our picture is the fallback. Without
    // one, only ours is used.
    return themeName.isEmpty() ? drawn(key) : QIcon::fromTheme(themeName, drawn(key));
}

QIcon ToolbarIcons::drawn(const QString &key)
{
    const ToolbarIconTable::Draw draw = table().value(key);
    // An unknown key makes value() return a null function pointer, and so a null icon.
    return draw ? QIcon(new ToolbarIconEngine(key, draw)) : QIcon();
}

QStringList ToolbarIcons::keys()
{
    QStringList k = table().keys();
    // The keys are sorted because the hash has no stable order.
    k.sort();
    return k;
}
