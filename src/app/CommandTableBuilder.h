// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the rows of the command table: the place the next rows go into and one call a row.
#pragma once

#include "app/CommandTable.h"

namespace CommandTable {

// A row of kind with its name, place, caption and key; the other fields empty.
Spec spec(Kind kind, const QString &name, const QString &place = {}, const QString &caption = {},
          const QString &key = {});

struct RowBuilder {
    QList<Spec> rows;
    QString place;   // the menu or bar the next rows go into

    Spec &add(Spec s)
    {
        rows.append(std::move(s));
        return rows.last();
    }
    // A menu in the menu bar; the next rows go into it.
    void menu(const char *name, const char *caption)
    {
        add(spec(Kind::Menu, name, {}, caption));
        place = QLatin1String(name);
    }
    // A submenu of the current menu; the next rows go into it.
    void submenu(const char *name, const char *caption)
    {
        add(spec(Kind::Menu, name, place, caption));
        place = QLatin1String(name);
    }
    // A context or drop-down menu; the next rows go into it.
    void popup(const char *name)
    {
        Spec &s = add(spec(Kind::Menu, name));
        s.popup = true;
        place = QLatin1String(name);
    }
    Spec &cmd(const QString &name, const QString &caption, const QString &key = {},
              const QString &rule = {})
    {
        Spec s = spec(Kind::Command, name, place, caption, key);
        s.rule = rule;
        return add(s);
    }
    Spec &check(const QString &name, const QString &caption, const QString &rule = {})
    {
        Spec &s = cmd(name, caption, {}, rule);
        s.checkable = true;
        return s;
    }
    // An item whose key the edit control handles itself: the caption only shows it.
    Spec &shown(const QString &name, const QString &caption, const QString &shownKey,
                const QString &rule)
    {
        Spec &s = cmd(name, caption, {}, rule);
        s.shownKey = shownKey;
        return s;
    }
    Spec &separator(const QString &name = {})
    {
        return add(spec(Kind::Separator, name, place));
    }
    // A button on the current bar showing command.
    Spec &button(const QString &command, const QString &glyph, const QString &tip = {},
                 const QString &theme = {})
    {
        Spec s = spec(Kind::Button, command, place);
        s.glyph = glyph;
        s.tip = tip;
        s.theme = theme;
        return add(s);
    }
    void markup(const QString &path);
    void markupItems(const QString &id);
    // The catalogue's commands not placed so far, without a menu (toolbar-only commands).
    void markupRest();
};


// Every row in order (CommandTableRows.cpp).
QList<Spec> buildRows();

} // namespace CommandTable
