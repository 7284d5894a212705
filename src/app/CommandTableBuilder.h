// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the rows of the command table: the place the next rows go into and one call a row.
#pragma once

#include "app/CommandTable.h"
#include "base/CommandNames.h"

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
    // Each row's name is a CommandName (a literal the compiler checks) or, in the second
    // overload, a QString made at run time (numbered items).
    // A menu in the menu bar; the next rows go into it.
    void menu(CommandName name, const char *caption)
    {
        add(spec(Kind::Menu, name, {}, caption));
        place = name;
    }
    // A submenu of the current menu; the next rows go into it.
    void submenu(CommandName name, const char *caption)
    {
        add(spec(Kind::Menu, name, place, caption));
        place = name;
    }
    // A context or drop-down menu; the next rows go into it.
    void popup(CommandName name)
    {
        Spec &s = add(spec(Kind::Menu, name));
        s.popup = true;
        place = name;
    }
    Spec &cmd(CommandName name, const QString &caption, const QString &key = {},
              RuleRef rule = {})
    {
        return command(name, caption, key, rule);
    }
    template <RuntimeCommandName S>
    Spec &cmd(S &&name, const QString &caption, const QString &key = {}, RuleRef rule = {})
    {
        return command(name, caption, key, rule);
    }
    Spec &check(CommandName name, const QString &caption, RuleRef rule = {})
    {
        return checkable(name, caption, rule);
    }
    template <RuntimeCommandName S>
    Spec &check(S &&name, const QString &caption, RuleRef rule = {})
    {
        return checkable(name, caption, rule);
    }
    // An item whose key the edit control handles itself: the caption only shows it.
    Spec &shown(CommandName name, const QString &caption, const QString &shownKey, RuleRef rule)
    {
        Spec &s = command(name, caption, {}, rule);
        s.shownKey = shownKey;
        return s;
    }
    Spec &separator(const QString &name = {})
    {
        return add(spec(Kind::Separator, name, place));
    }
    // A button on the current bar showing command.
    Spec &button(CommandName command, const QString &glyph, const QString &tip = {},
                 const QString &theme = {})
    {
        return barButton(command, glyph, tip, theme);
    }
    template <RuntimeCommandName S>
    Spec &button(S &&command, const QString &glyph, const QString &tip = {},
                 const QString &theme = {})
    {
        return barButton(command, glyph, tip, theme);
    }
    void markup(const QString &path);
    void markupItems(const QString &id);
    // The catalogue's commands not placed so far, without a menu (toolbar-only commands).
    void markupRest();

private:
    Spec &command(const QString &name, const QString &caption, const QString &key, RuleRef rule)
    {
        Spec s = spec(Kind::Command, name, place, caption, key);
        s.rule = rule.rule();
        return add(s);
    }
    Spec &checkable(const QString &name, const QString &caption, RuleRef rule)
    {
        Spec &s = command(name, caption, {}, rule);
        s.checkable = true;
        return s;
    }
    Spec &barButton(const QString &command, const QString &glyph, const QString &tip,
                    const QString &theme)
    {
        Spec s = spec(Kind::Button, command, place);
        s.glyph = glyph;
        s.tip = tip;
        s.theme = theme;
        return add(s);
    }
};


// Every row in order (CommandTableRows.cpp).
QList<Spec> buildRows();

} // namespace CommandTable
