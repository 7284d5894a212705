// SPDX-License-Identifier: GPL-3.0-or-later
// The Format and Insert menus with their commands' captions and keys.
#include "app/MarkupMenus.h"

#include "app/CommandSet.h"

#include <QMenu>
#include <QMenuBar>

namespace {
QStringList g_documentCommands;

QAction *cmd(CommandSet &c, QMenu *menu, const QString &name, const QString &caption,
             const QKeySequence &key = QKeySequence())
{
    g_documentCommands.append(name);
    return c.addTo(menu, name, caption, key);
}

QMenu *submenu(QMenu *parent, const QString &name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}
} // namespace

const QStringList &MarkupMenus::textStyles()
{
    static const QStringList s{"Address", "Emphatic", "Blockqoute", "Sample", "Code",
                               "Definition", "Big", "Strong", "Keyboard", "Small", "Comment",
                               "Listing", "Typing", "Textfile", "Variable", "Cite"};
    return s;
}

const QStringList &MarkupMenus::fontSizes()
{
    static const QStringList s{"+4", "+3", "+2", "+1", "-1", "-2",
                               "1", "2", "3", "4", "5", "6", "7"};
    return s;
}

const QStringList &MarkupMenus::fontNames()
{
    static const QStringList s{"arial", "arial, tahoma", "tahoma, arial",
                               "courier new, courier, mono", "times new roman, times, serif",
                               "arial, helvetica, sans-serief, veranda", "monospace"};
    return s;
}

const QStringList &MarkupMenus::events()
{
    static const QStringList s{"onLoad", "onUnload", "onClick", "onDBLClick", "onMouseDown",
                               "onMouseUp", "onMouseOver", "onMouseMove", "onMouseOut",
                               "onFocus", "onBlur", "onKeyDown", "onKeyPress", "onKeyUp",
                               "onSubmit", "onReset", "onSelect", "onChange"};
    return s;
}

const QStringList &MarkupMenus::listItems()
{
    static const QStringList s{"Listitem <LI>", "", "Bullet List <UL>",
                               "Numeric List (1, 2, 3)", "Alphabetic List (A, B, C)",
                               "Alphabetic List (a, b, c)", "Romeric List (I, II, III)",
                               "Romeric List (i, ii, iii)", "", "Definition List <DL>"};
    return s;
}

const QStringList &MarkupMenus::documentCommands()
{
    return g_documentCommands;
}

QMenu *MarkupMenus::formatMenu(QMenuBar *bar)
{
    return bar->findChild<QMenu *>(QStringLiteral("mnuFormat"));
}

QMenu *MarkupMenus::insertMenu(QMenuBar *bar)
{
    return bar->findChild<QMenu *>(QStringLiteral("mnuInsert"));
}

void MarkupMenus::build(QMenuBar *bar, CommandSet &c)
{
    g_documentCommands.clear();
    QMenu *f = bar->addMenu(QStringLiteral("F&ormat"));
    f->setObjectName(QStringLiteral("mnuFormat"));
    cmd(c, f, "mnuFormatBody", "Document &Body...");
    c.addTo(f, "mnuFormatExtSA", "Ext. Style Sheets Wizard");
    f->addSeparator();
    QMenu *h = submenu(f, "mnuFormatH", "Header");
    for (int i = 0; i < 6; ++i)
        cmd(c, h, QStringLiteral("mnuFormatH%1").arg(i), QStringLiteral("&%1. Order").arg(i + 1));
    QMenu *ta = submenu(f, "mnuFormatTextart", "Textstyle");
    for (int i = 0; i < textStyles().size(); ++i)
        cmd(c, ta, QStringLiteral("mnuFormatTextart%1").arg(i), textStyles().at(i));
    f->addSeparator();
    cmd(c, f, "mnuFormatP", "Paragraph");
    // The edit control handles these keys itself; the menu only shows them.
    cmd(c, f, "mnuFormatBR", "Linebreak\tCtrl+Enter");
    cmd(c, f, "mnuFormatNOBR", "No Linebreak\tShift+Enter");
    cmd(c, f, "mnuFormatPre", "Preformatted Text");
    f->addSeparator();
    QMenu *fs = submenu(f, "mnuFormatFontSizeHead", "Fontsize");
    for (int i = 0; i < fontSizes().size(); ++i)
        cmd(c, fs, QStringLiteral("mnuFormatFontSize%1").arg(i), fontSizes().at(i));
    fs->addSeparator();
    cmd(c, fs, "mnuFormatBaseFontSize", "Base Fontsize...");
    QMenu *fn = submenu(f, "mnuFormatFontNameHead", "Font");
    for (int i = 0; i < fontNames().size(); ++i)
        cmd(c, fn, QStringLiteral("mnuFormatFontName%1").arg(i), fontNames().at(i));
    fn->addSeparator();
    cmd(c, fn, "mnuFormatFontOther", "Other Font...");
    cmd(c, fn, "mnuFormatBaseFont", "Base Font...");
    cmd(c, f, "mnuFormatFontColor", "Fontcolor");
    f->addSeparator();
    cmd(c, f, "mnuFormatBold", "Bold", QKeySequence(Qt::CTRL | Qt::Key_B));
    cmd(c, f, "mnuFormatItalic", "Italic", QKeySequence(Qt::CTRL | Qt::Key_I));
    cmd(c, f, "mnuFormatUnderline", "Underline", QKeySequence(Qt::CTRL | Qt::Key_T));
    cmd(c, f, "mnuFormatStrike", "Strikethrough", QKeySequence(Qt::CTRL | Qt::Key_D));
    f->addSeparator();
    cmd(c, f, "mnuFormatLeft", "Left", QKeySequence(Qt::CTRL | Qt::Key_L));
    cmd(c, f, "mnuFormatCenter", "Center", QKeySequence(Qt::CTRL | Qt::Key_Q));
    cmd(c, f, "mnuFormatRight", "Right", QKeySequence(Qt::CTRL | Qt::Key_R));
    cmd(c, f, "mnuFormatBlock", "Block", QKeySequence(Qt::CTRL | Qt::Key_K));
    cmd(c, f, "mnuFormateinr", "Indent", QKeySequence(Qt::CTRL | Qt::Key_E));
    f->addSeparator();
    cmd(c, f, "mnuFormatHigh", "Superscript");
    cmd(c, f, "mnuFormatTief", "Subscript");
    cmd(c, f, "mnuFormatBlink", "Blink (NS)");
    cmd(c, f, "mnuFormatMarquee", "Marquee (IE)");

    QMenu *in = bar->addMenu(QStringLiteral("&Insert"));
    in->setObjectName(QStringLiteral("mnuInsert"));
    cmd(c, in, "mnuInsertExtLink", "External Link...", QKeySequence(Qt::CTRL | Qt::Key_F3));
    cmd(c, in, "mnuInsertLocalLink", "Locale Link...", QKeySequence(Qt::CTRL | Qt::Key_F4));
    cmd(c, in, "mnuInsertOwnHP", "Own Homepage", QKeySequence(Qt::SHIFT | Qt::Key_F4));
    cmd(c, in, "mnuInsertEmail", "Email Link", QKeySequence(Qt::CTRL | Qt::Key_F5));
    cmd(c, in, "mnuInsertOwnEmail", "Own Emal address", QKeySequence(Qt::SHIFT | Qt::Key_F5));
    in->addSeparator();
    cmd(c, in, "mnuInsertTarget", "Target", QKeySequence(Qt::CTRL | Qt::Key_F6));
    cmd(c, in, "mnuInsertGotoTargert", "Goto Target", QKeySequence(Qt::SHIFT | Qt::Key_F6));
    cmd(c, in, "mnuInsertAllTargets", "All Targets...");
    in->addSeparator();
    cmd(c, in, "mnuInsertFootnotes", "Footnotes...");
    cmd(c, in, "mnuInsertPicture", "Picture...", QKeySequence(Qt::CTRL | Qt::Key_F8));
    cmd(c, in, "mnuInsertFrame", "Frame...");
    cmd(c, in, "mnuInsertHorRule", "Horizontale Rule", QKeySequence(Qt::CTRL | Qt::Key_F9));
    cmd(c, in, "mnuInsertComment", "Comment", QKeySequence(Qt::CTRL | Qt::Key_F11));
    cmd(c, in, "mnuInsertSpecChar", "Special Character...");
    cmd(c, in, "mnuInsertFilename", "Filename...");
    in->addSeparator();
    QMenu *list = submenu(in, "mnuInsertListHead", "List");
    g_documentCommands.append(QStringLiteral("mnuInsertListHead"));
    for (int i = 0; i < listItems().size(); ++i) {
        if (listItems().at(i).isEmpty())
            list->addSeparator();
        else
            cmd(c, list, QStringLiteral("mnuInsertList%1").arg(i), listItems().at(i),
                i == 0 ? QKeySequence(Qt::CTRL | Qt::Key_W) : QKeySequence());
    }
    cmd(c, in, "mnuInsertMeta", "Metatags...");
    cmd(c, in, "mnuInsertStyle", "Style Sheet...");
    cmd(c, in, "mnuInsertScriptHead", "Script...");
    cmd(c, in, "mnuInsertDefScritpL", "Define Scriptlanguage...");
    QMenu *ev = submenu(in, "mnuInsertEventHead", "Events");
    g_documentCommands.append(QStringLiteral("mnuInsertEventHead"));
    for (int i = 0; i < events().size(); ++i)
        cmd(c, ev, QStringLiteral("mnuInsertEvent%1").arg(i), events().at(i));
    cmd(c, in, "mnuInsertApplet", "Java Applet...");
}
