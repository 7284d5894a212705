// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command table: every command, menu, context menu and toolbar button.
#include "app/CommandTable.h"

#include "app/CommandTableBuilder.h"
#include "markup/MarkupCommands.h"

#include <QHash>
#include <QSet>

namespace CommandTable {

namespace {

using MK = MarkupCommands::Kind;

// The rule of a markup command: the element dialogs and the text commands need a document;
// the style sheet program needs its setting.
CommandRule markupRule(const MarkupCommands::Command &c)
{
    return c.kind == MK::Program ? CommandRule::StyleSheetTool : CommandRule::Document;
}

Spec markupSpec(const MarkupCommands::Command &c, const QString &place)
{
    Spec s = spec(Kind::Command, MarkupCommands::ActionName(c), place,
                  c.caption.isEmpty() ? c.tooltip : c.caption, c.shortcut);
    s.shownKey = c.shownKey;
    s.rule = markupRule(c);
    return s;
}

// The submenus of the markup menus by their catalogue path.
const QHash<QString, QString> &markupSubmenus()
{
    static const QHash<QString, QString> names{
        {"Format/Header", "mnuFormatH"},
        {"Format/Textstyle", "mnuFormatTextart"},
        {"Format/Fontsize", "mnuFormatFontSizeHead"},
        {"Format/Font", "mnuFormatFontNameHead"},
        {"Insert/List", "mnuInsertListHead"},
        {"Insert/Events", "mnuInsertEventHead"},
        {"Insert/HTML5", "mnuInsertHTML5Head"}};
    return names;
}

// The catalogue's items of menu path, in its order, into the current menu; a submenu path
// becomes a submenu where its first item is.
} // namespace

void RowBuilder::markup(const QString &path)
{
    const QString menuName = place;
    QSet<QString> done;
    for (const MarkupCommands::Command &c : MarkupCommands::All()) {
        if (c.menu == path) {
            if (c.kind == MK::Separator)
                separator();
            else
                add(markupSpec(c, place));
        } else if (c.menu.startsWith(path + u'/') && !done.contains(c.menu)) {
            done.insert(c.menu);
            const QString name = markupSubmenus().value(c.menu);
            add(spec(Kind::Menu, name, place, c.menu.section(u'/', -1)));
            place = name;
            for (const MarkupCommands::Command *item : MarkupCommands::MenuItems(c.menu)) {
                if (item->kind == MK::Separator)
                    separator();
                else
                    add(markupSpec(*item, place));
            }
            place = menuName;
        }
    }
}

// The catalogue's drop-down items of id into the current menu: its numbered items when it
// has them (the unnumbered one is the button), else the single one.
void RowBuilder::markupItems(const QString &id)
{
    const bool numbered = MarkupCommands::Find(id, 0) != nullptr;
    for (const MarkupCommands::Command &c : MarkupCommands::All()) {
        if (c.id == id && c.kind != MK::Separator && (c.index >= 0) == numbered)
            add(markupSpec(c, place));
    }
}


Spec spec(Kind kind, const QString &name, const QString &place, const QString &caption,
          const QString &key)
{
    Spec s;
    s.kind = kind;
    s.name = name;
    s.place = place;
    s.caption = caption;
    s.key = key;
    return s;
}



const QList<Spec> &rows()
{
    static const QList<Spec> table = [] {
        QList<Spec> rows = buildRows();
        // A button without its own tip shows the catalogue's.
        for (Spec &s : rows) {
            if (s.kind != Kind::Button || !s.tip.isEmpty())
                continue;
            if (const MarkupCommands::Command *c = MarkupCommands::FindAction(s.name))
                s.tip = c->tooltip;
        }
        return rows;
    }();
    return table;
}

void RowBuilder::markupRest()
{
    QSet<QString> placed;
    for (const Spec &s : std::as_const(rows))
        placed.insert(s.name);
    for (const MarkupCommands::Command &c : MarkupCommands::All()) {
        if (c.kind != MK::Separator && !placed.contains(MarkupCommands::ActionName(c)))
            add(markupSpec(c, {}));
    }
}

const Spec *find(const QString &name)
{
    static const QHash<QString, const Spec *> index = [] {
        QHash<QString, const Spec *> h;
        for (const Spec &s : rows()) {
            if (s.kind == Kind::Command || s.kind == Kind::Menu)
                h.insert(s.name, &s);
        }
        return h;
    }();
    return index.value(name, nullptr);
}

QStringList commandNames()
{
    QStringList names;
    for (const Spec &s : rows()) {
        if (s.kind == Kind::Command)
            names.append(s.name);
    }
    return names;
}

} // namespace CommandTable
