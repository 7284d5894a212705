// SPDX-License-Identifier: GPL-3.0-or-later
// The Format and Insert menus: their order and separators over the markup command catalogue.
#include "app/MarkupMenus.h"

#include "app/CommandSet.h"
#include "markup/MarkupCommands.h"

#include <QMenu>
#include <QMenuBar>

namespace {
using MarkupCommands::Command;

// Names of every action added through add(), in menu order. build() empties the list first, so
// building again does not double it.
QStringList g_documentCommands;

// Looks up a catalogue command by its id. The id must exist in the catalogue, which the assertion
// checks in debug builds.
const Command &command(const char *id)
{
    const Command *found = MarkupCommands::Find(QString::fromLatin1(id));
    Q_ASSERT(found);
    return *found;
}

// Captions and keys come from the catalogue so menu, toolbar and shortcuts cannot drift apart.
QAction *add(CommandSet &c, QMenu *menu, const Command &command, const QString &suffix = {})
{
    // The action name is recorded before the action is added, so each item made here, submenu
    // items included, counts as a document command.
    const QString name = MarkupCommands::ActionName(command);
    g_documentCommands.append(name);
    return c.addTo(menu, name, command.caption + suffix,
                   QKeySequence(command.shortcut, QKeySequence::PortableText));
}

QAction *cmd(CommandSet &c, QMenu *menu, const char *id, const QString &suffix = {})
{
    return add(c, menu, command(id), suffix);
}

// A submenu with the catalogue's items of path ("Format/Font"), titled by its last part. A
// separator sets the single items after the numbered ones apart.
QMenu *submenu(CommandSet &c, QMenu *parent, const QString &name, const QString &path)
{
    // The title is the path's last part: "Format/Header" gives "Header".
    QMenu *menu = parent->addMenu(path.section(u'/', -1));
    menu->setObjectName(name);
    // The menu and its action both get the name, so a lookup by name finds either one.
    menu->menuAction()->setObjectName(name);
    // This is true while the previous item was a numbered one (index zero or more). A separator
    // item leaves it unchanged.
    bool numbered = false;
    for (const Command *item : MarkupCommands::MenuItems(path)) {
        if (item->kind == MarkupCommands::Kind::Separator) {
            menu->addSeparator();
            continue;
        }
        // A single separator goes between the numbered run and the unnumbered items after it. For
        // indices 0, 1, -1, -1 it goes before the third item only, because numbered turns false
        // there.
        if (numbered && item->index < 0)
            menu->addSeparator();
        numbered = item->index >= 0;
        add(c, menu, *item);
    }
    return menu;
}
} // namespace

// The list is filled by build(). It is empty before build() has run.
const QStringList &MarkupMenus::documentCommands()
{
    return g_documentCommands;
}

QMenu *MarkupMenus::formatMenu(QMenuBar *bar)
{
    // findChild searches the bar's descendants by object name and gives null when build() has not
    // added the menu.
    return bar->findChild<QMenu *>(QStringLiteral("mnuFormat"));
}

QMenu *MarkupMenus::insertMenu(QMenuBar *bar)
{
    return bar->findChild<QMenu *>(QStringLiteral("mnuInsert"));
}

void MarkupMenus::build(QMenuBar *bar, CommandSet &c)
{
    // Starting over keeps the list to the actions of this build.
    g_documentCommands.clear();
    QMenu *f = bar->addMenu(QStringLiteral("F&ormat"));
    f->setObjectName(QStringLiteral("mnuFormat"));
    cmd(c, f, "mnuFormatBody");
    // The style sheet tool runs without a document.
    c.addTo(f, "mnuFormatExtSA", command("mnuFormatExtSA").caption);
    // The Header and Textstyle submenus take their items and separators from the catalogue paths.
    f->addSeparator();
    submenu(c, f, "mnuFormatH", "Format/Header");
    submenu(c, f, "mnuFormatTextart", "Format/Textstyle");
    f->addSeparator();
    cmd(c, f, "mnuFormatP");
    // The edit control handles these keys itself; the menu only shows them.
    cmd(c, f, "mnuFormatBR", "\tCtrl+Enter");
    cmd(c, f, "mnuFormatNOBR", "\tShift+Enter");
    cmd(c, f, "mnuFormatPre");
    f->addSeparator();
    submenu(c, f, "mnuFormatFontSizeHead", "Format/Fontsize");
    submenu(c, f, "mnuFormatFontNameHead", "Format/Font");
    cmd(c, f, "mnuFormatFontColor");
    f->addSeparator();
    for (const char *id : {"mnuFormatBold", "mnuFormatItalic", "mnuFormatUnderline",
                           "mnuFormatStrike"})
        cmd(c, f, id);
    f->addSeparator();
    for (const char *id : {"mnuFormatLeft", "mnuFormatCenter", "mnuFormatRight",
                           "mnuFormatBlock", "mnuFormateinr"})
        cmd(c, f, id);
    f->addSeparator();
    for (const char *id : {"mnuFormatHigh", "mnuFormatTief", "mnuFormatBlink",
                           "mnuFormatMarquee"})
        cmd(c, f, id);

    QMenu *in = bar->addMenu(QStringLiteral("&Insert"));
    in->setObjectName(QStringLiteral("mnuInsert"));
    for (const char *id : {"mnuInsertExtLink", "mnuInsertLocalLink", "mnuInsertOwnHP",
                           "mnuInsertEmail", "mnuInsertOwnEmail"})
        cmd(c, in, id);
    in->addSeparator();
    for (const char *id : {"mnuInsertTarget", "mnuInsertGotoTargert", "mnuInsertAllTargets"})
        cmd(c, in, id);
    in->addSeparator();
    for (const char *id : {"mnuInsertFootnotes", "mnuInsertPicture", "mnuInsertFrame",
                           "mnuInsertHorRule", "mnuInsertComment", "mnuInsertSpecChar",
                           "mnuInsertFilename"})
        cmd(c, in, id);
    in->addSeparator();
    // The submenu's own name is recorded as well as its items, which add() records inside
    // submenu(). The Format submenus' own names are not recorded.
    g_documentCommands.append(QStringLiteral("mnuInsertListHead"));
    submenu(c, in, "mnuInsertListHead", "Insert/List");
    for (const char *id : {"mnuInsertMeta", "mnuInsertStyle", "mnuInsertScriptHead",
                           "mnuInsertDefScritpL"})
        cmd(c, in, id);
    g_documentCommands.append(QStringLiteral("mnuInsertEventHead"));
    submenu(c, in, "mnuInsertEventHead", "Insert/Events");
    cmd(c, in, "mnuInsertApplet");
}
