// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: default layout, bars and their settings, menus, closing states.
#include "support/ScriptedPrompter.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainLayout.h"
#include "app/MainToolbars.h"
#include "app/OutputPane.h"
#include "app/WindowBar.h"
#include "app/frmMain.h"
#include "base/mINI.h"
#include "base/Twips.h"
#include "editor_config/frmHelp.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QShortcut>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh temporary folder as the program's root, so the settings file starts empty
// unless a test writes keys before start().
class MainFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<AppPaths>(m_dir.path(), QStringLiteral("tester"));
    }
    QString ini() const { return m_paths->iniFile(); }
    // Writes one key to the settings file; used before start() so the window reads it while
    // loading.
    void write(const char *section, const char *key, const char *value)
    {
        mINI::WriteINI(ini(), section, key, value);
    }
    // Returns ownership to the test. The test ends a window by closing it and letting it go out of
    // scope, and can then start another on the same settings.
    std::unique_ptr<frmMain> start()
    {
        auto main = std::make_unique<frmMain>(*m_paths);
        main->MDIForm_Load({});
        return main;
    }
    QString key(const char *section, const char *k) const
    {
        return mINI::GetINIString(ini(), section, k, "<none>");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AppPaths> m_paths;
    ScriptedPrompter m_prompter;
};

// Top-level menu captions as shown, mnemonic ampersands included.
QStringList menuCaptions(QMenuBar *bar)
{
    QStringList list;
    for (QAction *a : bar->actions())
        list.append(a->text());
    return list;
}

} // namespace

TEST_F(MainFrame, StartWithoutSettingsShowsTheDefaultLayout)
{
    auto main = start();
    // Logical horizontal DPI, used to turn twips into pixels below.
    const double dx = main->logicalDpiX();
    // Most of the screen, centred.
    const QRect area = main->screen()->availableGeometry();
    // 80 percent of the available screen in each direction, centred in it.
    const QRect wanted = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, area.size() * 0.8,
                                             area);
    // (A small test screen may be narrower than the bars need: the window is not.)
    EXPECT_EQ(main->geometry().topLeft(), wanted.topLeft());
    EXPECT_EQ(main->geometry().height(), wanted.height());
    EXPECT_GE(main->width(), wanted.width());
    EXPECT_FALSE(main->isMaximized());
    MainToolbars &tb = main->toolbars();
    EXPECT_TRUE(tb.tbDoc->isVisible());
    EXPECT_TRUE(tb.picToolbar->isVisible());
    // Without settings, all eight tab bars are shown, in this order.
    EXPECT_EQ(tb.tabKeys(), QStringList({"Default", "Text", "Table", "List", "Form", "Color",
                                         "Browser", "HTML5"}));
    EXPECT_TRUE(main->windowBar()->isVisible());
    EXPECT_TRUE(main->statusPanels()->isVisible());
    EXPECT_FALSE(main->outputPane()->isVisible());
    EXPECT_TRUE(main->documentWindows().isEmpty());
    // Starting without settings asks the user nothing.
    EXPECT_TRUE(m_prompter.asked().isEmpty());
    EXPECT_EQ(menuCaptions(main->menuBar()),
              QStringList({"&File", "&Edit", "F&ormat", "&Insert", "&Macros", "&Project",
                           "&View", "E&xtras", "&Tools", "&Window", "&Help"}));
    // Nine panels, the keyed ones where the program puts its texts, the one that shows
    // only while a macro is being recorded, then the document's encoding and line endings.
    StatusPanels *sb = main->statusPanels();
    // Panel numbers run from 1: the last, EOL, is number 12 of 12, and number 10 is the macro
    // panel, hidden until recording starts.
    ASSERT_EQ(sb->count(), 12);
    EXPECT_EQ(sb->indexOf("Macro"), 10);
    EXPECT_EQ(sb->indexOf("Enc"), 11);
    EXPECT_EQ(sb->indexOf("EOL"), 12);
    EXPECT_TRUE(sb->label(10)->isHidden());
    EXPECT_EQ(sb->indexOf("Browser"), 1);
    EXPECT_EQ(sb->indexOf("Mod"), 4);
    EXPECT_EQ(sb->indexOf("ModTime"), 9);
    EXPECT_EQ(sb->text(2), "Pos:");
    EXPECT_EQ(sb->text(5), "CAPS");
    // The modification panel is at least 1200 twips wide and never narrower than the text "Not
    // modified".
    EXPECT_GE(sb->panelWidth(4), Twips::toPixels(1200, dx));
    EXPECT_GE(sb->panelWidth(4), sb->fontMetrics().horizontalAdvance("Not modified"));
    // Buttons that need a document are off without one.
    for (const char *name : {"mnuFileSaveAll", "mnuFileClose", "tbDocPrint", "mnuEditCut"})
        EXPECT_FALSE(main->commands().action(name)->isEnabled()) << name;
}

TEST_F(MainFrame, SavedBarSettingsAreRestored)
{
    // A stored "0" hides the main bar, the Text and Color tabs, the window bar and the status bar.
    for (const char *k : {"Main", "Text", "Color", "WinBar", "StatBar"})
        write("ToolBar", k, "0");
    // SofortTags set to "1" starts its check box checked.
    write("Settings", "SofortTags", "1");
    auto main = start();
    MainToolbars &tb = main->toolbars();
    EXPECT_FALSE(tb.tbDoc->isVisible());
    // Color's key is only written, never read at start.
    EXPECT_EQ(tb.tabKeys(), QStringList({"Default", "Table", "List", "Form", "Color",
                                         "Browser", "HTML5"}));
    EXPECT_FALSE(main->windowBar()->isVisible());
    EXPECT_FALSE(main->statusPanels()->isVisible());
    EXPECT_TRUE(tb.chkSofortTags->isChecked());
}

TEST_F(MainFrame, ToolbarTabsHideAndShowAndWriteTheirKeys)
{
    auto main = start();
    CommandSet &c = main->commands();
    MainToolbars &tb = main->toolbars();
    // Hiding the first two tabs removes their keys from the strip.
    c.action("mnuViewTbDefault")->trigger();
    c.action("mnuViewTbText")->trigger();
    EXPECT_EQ(tb.tabKeys(),
              QStringList({"Table", "List", "Form", "Color", "Browser", "HTML5"}));
    // The strip selects index 0, which is now the Table bar, and shows it.
    EXPECT_EQ(tb.tabToolbar->currentIndex(), 0);
    EXPECT_TRUE(tb.toolbar("Table")->isVisible());
    // A hidden tab writes "0" to its key at once.
    EXPECT_EQ(key("ToolBar", "Text"), "0");

    // Showing Text again appends it at the end rather than at its old place, selects it and writes
    // "-1".
    c.action("mnuViewTbText")->trigger();
    EXPECT_EQ(tb.tabKeys().last(), "Text");
    EXPECT_EQ(tb.tabToolbar->currentIndex(), tb.tabToolbar->count() - 1);
    EXPECT_TRUE(tb.toolbar("Text")->isVisible());
    EXPECT_EQ(key("ToolBar", "Text"), "-1");

    // Hides every tab left; tabKeys() is read once, when the loop starts. With no tab left, the
    // whole picture bar disappears.
    for (const QString &k : tb.tabKeys())
        c.action("mnuViewTb" + k)->trigger();
    EXPECT_FALSE(tb.picToolbar->isVisible());
    // Showing one tab brings the bar back with that tab alone.
    c.action("mnuViewTbForm")->trigger();
    EXPECT_TRUE(tb.picToolbar->isVisible());
    EXPECT_EQ(tb.tabKeys(), QStringList({"Form"}));

    c.action("mnuViewTbMain")->trigger();
    EXPECT_FALSE(tb.tbDoc->isVisible());
    EXPECT_EQ(key("ToolBar", "Main"), "0");
    c.action("mnuViewWinBar")->trigger();
    c.action("mnuViewStatBar")->trigger();
    EXPECT_FALSE(main->windowBar()->isVisible());
    EXPECT_EQ(key("ToolBar", "WinBar"), "0");
    EXPECT_EQ(key("ToolBar", "StatBar"), "0");
    // Emitting aboutToShow directly runs the menu's refresh, which sets each check mark from what
    // is visible.
    main->findChild<QMenu *>("mnuView")->aboutToShow();
    EXPECT_FALSE(c.action("mnuViewStatBar")->isChecked());
    EXPECT_TRUE(c.action("mnuViewTbForm")->isChecked());
    EXPECT_FALSE(c.action("mnuViewTbText")->isChecked());
}

TEST_F(MainFrame, ClosingWritesThePlacementByWindowState)
{
    {
        // Each scope starts a window and closes it, so its settings are written before the next
        // start reads them.
        auto main = start();
        // Moves the left edge to 1500 twips, converted to pixels, so the stored value can be
        // checked in twips.
        main->move(Twips::toPixels(1500, main->logicalDpiX()), main->y());
        main->close();
    }
    // Stored in twips: the pixel position is converted back to 1500.
    EXPECT_EQ(key("Windows", "MainLeft"), "1500");
    // 0 is the normal window state.
    EXPECT_EQ(key("Windows", "MainWinState"), "0");
    // Closing also writes the output pane's height, even though the pane was never shown.
    EXPECT_NE(key("Settings", "OutputHeight"), "<none>");
    // The check box was off, which is written as "0".
    EXPECT_EQ(key("Settings", "SofortTags"), "0");

    {
        auto main = start();
        // Maximized is state 2; the left edge of the last normal placement is not overwritten.
        main->showMaximized();
        main->close();
    }
    EXPECT_EQ(key("Windows", "MainWinState"), "2");
    EXPECT_EQ(key("Windows", "MainLeft"), "1500");     // the last normal position stays

    // Resets the state to normal, then snapshots the file's bytes.
    mINI::WriteINI(ini(), "Windows", "MainWinState", "0");
    const QByteArray before = [&] {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        // Moved to 0,0 and then minimized: closing from here must store neither that position nor
        // the minimized state.
        auto main = start();
        main->move(0, 0);
        main->showMinimized();
        main->close();
    }
    EXPECT_EQ(key("Windows", "MainWinState"), "0");
    EXPECT_EQ(key("Windows", "MainLeft"), "1500");
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is the same byte for byte, so a minimized close writes nothing that changes it.
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(MainFrame, ExitClosesTheHelpWindowAndEveryOtherWindowOfOurs)
{
    auto main = start();
    main->commands().action("mnuHelpContents")->trigger();
    // The QPointer becomes null once the help window is deleted, which is checked at the end.
    QPointer<frmHelp> help = frmHelp::instance();
    ASSERT_FALSE(help.isNull());
    ASSERT_TRUE(help->isVisible());

    main->commands().action("mnuFileExit")->trigger();
    EXPECT_FALSE(main->isVisible());
    // With no window of ours left on screen the program ends (Qt quits on the last one).
    QStringList visible;
    // Names every top-level window still visible, by class and title, for the failure message.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible.append(QString::fromLatin1(w->metaObject()->className()) + " "
                           + w->windowTitle());
    }
    EXPECT_TRUE(visible.isEmpty()) << qPrintable(visible.join(", "));
    // Runs pending deleteLater requests now, so the help window's deletion is visible within this
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

TEST_F(MainFrame, MenuItemsCarryTheirCaptionsAndKeys)
{
    auto main = start();
    CommandSet &c = main->commands();
    struct Row {
        const char *name, *caption;
        QKeySequence key;
    };
    // A caption with "\t" shows a key as text only, and that action's shortcut stays empty.
    const Row rows[] = {
        {"mnuFileNewBlank", "Default Document", QKeySequence("Ctrl+N")},
        {"mnuFileOpen", "File...", QKeySequence("Ctrl+O")},
        {"mnuFileSaveAs", "Save as...", QKeySequence("Ctrl+U")},
        {"mnuFileSaveAll", "Save all", QKeySequence("Ctrl+J")},
        {"mnuFileClose", "Close", QKeySequence("Ctrl+W")},
        {"mnuWindowNext", "&Next Window", QKeySequence("Ctrl+Tab")},
        {"tbTabWizard", "&Table Wizard...", QKeySequence("Ctrl+Shift+T")},
        {"mnuEditRedo", "Redo\tShift+Ctrl+Z", QKeySequence()},     // the editor's own key
        {"mnuEditIndent", "Indent\tTab", QKeySequence()},
        {"mnuEditBookmarkClear", "Clear all", QKeySequence("Shift+Del")},
        {"mnuFormatBR", "Linebreak\tCtrl+Enter", QKeySequence()},
        {"mnuFormatUnderline", "Underline", QKeySequence("Ctrl+T")},
        {"mnuInsertOwnEmail", "Own Email address", QKeySequence("Shift+F5")},
        {"mnuInsertList0", "Listitem <LI>", QKeySequence("Ctrl+Shift+L")},
        {"mnuViewResize0", "640x480", QKeySequence("F4")},
        {"mnuViewResize5", "1600x1200", QKeySequence("F9")},
        {"mnuViewEditor", "Editor", QKeySequence("F11")},
        {"mnuViewPreview", "Preview", QKeySequence("F12")},
        {"mnuWindowTileH", "Tile Horizontally", QKeySequence()},
        {"mnuHelpHomepage", "Tovik's H&omepage", QKeySequence()},
    };
    // Each command must exist with exactly this caption and this primary shortcut.
    for (const Row &row : rows) {
        QAction *a = c.action(row.name);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(a->text(), row.caption) << row.name;
        EXPECT_EQ(a->shortcut(), row.key) << row.name;
    }
    // The table wizard is in the Insert menu, not on its toolbar only.
    auto *insert = main->findChild<QMenu *>("mnuInsert");
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->actions().contains(c.action("tbTabWizard")));
    // Save As answers to the key other editors use as well.
    EXPECT_EQ(c.action("mnuFileSaveAs")->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+U"), QKeySequence("Ctrl+Shift+S")}));
    // The main toolbar shares the menu's commands, with its own tips.
    auto *save = main->findChild<QToolButton *>("tbDocSave");
    ASSERT_NE(save, nullptr);
    // The button uses the menu's own action, so enabling and triggering are shared.
    EXPECT_EQ(save->defaultAction(), c.action("mnuFileSave"));
    // The button's tip combines the command's name and its key.
    EXPECT_EQ(save->toolTip(), "Save (Ctrl+S)");
    // The Save button also carries a drop-down menu.
    EXPECT_NE(save->menu(), nullptr);
}

TEST_F(MainFrame, EveryCommandHasOneOwnerAndEveryMenuItsItems)
{
    auto main = start();
    // problems() lists the faults found when the commands were installed; the main window must
    // have none.
    const QStringList problems = main->commands().problems();
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    // The menus show the table's items with its separators; a context menu shares a submenu.
    QStringList format;
    // Separators are written as "-", so the expected list shows where they fall.
    for (QAction *a : main->findChild<QMenu *>("mnuFormat")->actions())
        format.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(format.mid(0, 8), QStringList({"Document &Body...", "Ext. Style Sheets Wizard", "-",
                                             "Header", "Textstyle", "-", "Paragraph",
                                             "Linebreak\tCtrl+Enter"}));
    QMenu *docBookmarks = main->findChild<QMenu *>("mnuDocBookmark");
    ASSERT_NE(docBookmarks, nullptr);
    // The document's bookmark menu holds the very same actions as the Edit menu's bookmark
    // submenu.
    EXPECT_EQ(docBookmarks->actions(),
              main->findChild<QMenu *>("mnuEditBookmark")->actions());
    // Drop-downs: the Div button's items, the date and time items.
    auto *div = qobject_cast<QToolButton *>(
        main->toolbars().toolbar("Default")->widgetForAction(main->commands().action("tbDefaultDiv")));
    ASSERT_NE(div, nullptr);
    ASSERT_NE(div->menu(), nullptr);
    EXPECT_EQ(div->menu()->actions().size(), 6);
    // The DateTime drop-down holds three items.
    EXPECT_EQ(main->toolbars().dropDown("DateTime")->actions().size(), 3);
    // The element dialogs follow the document rule like the text commands.
    main->commands().refreshAll();
    EXPECT_FALSE(main->commands().action("mnuInsertFrame")->isEnabled());
    // An empty new document gives one document window; after another refresh, Frame is on just
    // like Bold.
    main->commands().action("mnuFileNewEmpty")->trigger();
    ASSERT_EQ(main->documentWindows().size(), 1);
    main->commands().refreshAll();
    EXPECT_TRUE(main->commands().action("mnuFormatBold")->isEnabled());
    EXPECT_TRUE(main->commands().action("mnuInsertFrame")->isEnabled());
}

TEST(CommandSet, InstallNamesEveryFault)
{
    // A bare widget as parent is enough to build a command set outside the main window.
    QWidget window;
    CommandSet c(&window);
    // Group A handles Save and a misspelled name; group B handles Save again.
    c.install({{"A", {{"mnuFileSave", [] {}}, {"mnuFileSaev", [] {}}}},
               {"B", {{"mnuFileSave", [] {}}}}});
    const QStringList problems = c.problems();
    EXPECT_TRUE(problems.contains("mnuFileSaev: unknown command, handled by A")) << qPrintable(problems.join('\n'));
    EXPECT_TRUE(problems.contains("mnuFileSave: owned twice, by A and B"));
    // Open is a known command that no group handles.
    EXPECT_TRUE(problems.contains("mnuFileOpen: no handler"));
    EXPECT_FALSE(problems.contains("mnuFileSave: no handler"));
    // The first owner keeps the command; it follows its rule, here with nothing open.
    EXPECT_FALSE(c.action("mnuFileSave")->isEnabled());
    // The states function decides each command's enabled state; here it reports that saving is
    // possible.
    c.setStates([] {
        CommandStates s;
        s.save = true;
        return s;
    });
    c.refreshAll();
    EXPECT_TRUE(c.action("mnuFileSave")->isEnabled());
    // Open stays off whatever the states say, because nothing handles it.
    EXPECT_FALSE(c.action("mnuFileOpen")->isEnabled()) << "no handler";
}

TEST_F(MainFrame, ExternalProgramItemsTakeTheirNamesOrStayDisabled)
{
    // A name stored for the first external browser slot becomes that item's caption.
    write("Browser", "Name_0", "Firefox");
    auto main = start();
    main->findChild<QMenu *>("mnuView")->aboutToShow();
    CommandSet &c = main->commands();
    EXPECT_EQ(c.action("mnuViewExt0")->text(), "Firefox");
    // The second slot has no name, so it gets a numbered default caption and stays disabled.
    EXPECT_EQ(c.action("mnuViewExt1")->text(), "External Browser 2");
    EXPECT_FALSE(c.action("mnuViewExt1")->isEnabled());
    // The graphics program item keeps its default caption.
    EXPECT_EQ(c.action("mnuViewGrafProg")->text(), "Graphicprogram");
    // Without a document the document items and their submenus are off.
    for (const char *name : {"mnuViewResizeHead", "mnuViewColorSchHead", "mnuViewPreview",
                             "mnuViewWhitespace", "mnuViewEditOptions"}) {
        // When the name belongs to a submenu, the submenu's menu action is checked; otherwise the
        // command itself is.
        QAction *a = main->findChild<QMenu *>(name) ? main->findChild<QMenu *>(name)->menuAction()
                                                   : c.action(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isEnabled()) << name;
    }
    EXPECT_FALSE(c.action("mnuViewGrafProg")->isEnabled());
}

TEST_F(MainFrame, OutputPaneTakesAndKeepsItsHeight)
{
    // 3000 twips, converted with the vertical DPI when the pane opens.
    write("Settings", "OutputHeight", "3000");
    {
        auto main = start();
        CommandSet &c = main->commands();
        c.action("mnuViewOutput")->trigger();
        EXPECT_TRUE(main->outputPane()->isVisible());
        EXPECT_EQ(main->outputPane()->height(),
                  Twips::toPixels(3000, main->logicalDpiY()));
        // Some text, so that Delete has something to clear.
        main->outputPane()->txtOut()->setPlainText("cc -c x.c");
        main->findChild<QMenu *>("mnuView")->aboutToShow();
        EXPECT_TRUE(c.action("mnuViewOutput")->isChecked());
        // Delete is on while the output box holds text.
        ASSERT_TRUE(c.action("mnuViewOutputDel")->isEnabled());
        c.action("mnuViewOutputDel")->trigger();
        EXPECT_TRUE(main->outputPane()->txtOut()->toPlainText().isEmpty());
        c.action("mnuViewOutput")->trigger();
        EXPECT_FALSE(main->outputPane()->isVisible());
        main->close();
    }
    // Closing wrote the height back unchanged: 3000 twips, as it was read.
    EXPECT_EQ(key("Settings", "OutputHeight"), "3000");
}

TEST_F(MainFrame, NoKeyIsBoundTwiceInOneContext)
{
    // An ambiguous key fires neither command. A widget's own shortcut is live wherever the
    // main window's commands are, so it counts against them too.
    auto main = start();
    // Maps each key, as text, to the name of the action that first claimed it.
    QHash<QString, QString> owner;
    // Every action under the main window and each of its shortcuts; a second claim on the same key
    // is reported with both owners.
    for (QAction *a : main->findChildren<QAction *>()) {
        for (const QKeySequence &sequence : a->shortcuts()) {
            const QString key = sequence.toString();
            EXPECT_FALSE(owner.contains(key))
                << key.toStdString() << ": " << owner.value(key).toStdString() << " and "
                << a->objectName().toStdString();
            owner.insert(key, a->objectName());
        }
    }
    // Keys that came with later commands reach those commands.
    const struct {
        const char *key;
        CommandName command;
    } keys[] = {{"Ctrl+F", "mnuEditFindBar"},        {"Ctrl+W", "mnuFileClose"},
                {"Ctrl+Shift+S", "mnuFileSaveAs"},   {"F8", "mnuExtrasNextProblem"},
                {"Shift+F8", "mnuExtrasPrevProblem"}, {"Shift+F7", "mnuExtrasSpelling"},
                {"Ctrl+Tab", "mnuWindowNext"},       {"Ctrl+F12", "mnuViewLivePreview"},
                {"Ctrl+Shift+W", "mnuFormatWrapTag"}};
    // Each listed key must belong to exactly the named command.
    for (const auto &k : keys)
        EXPECT_EQ(owner.value(QString::fromLatin1(k.key)), k.command.toString()) << k.key;
    // A widget shortcut may not reuse any action's key.
    for (QShortcut *s : main->findChildren<QShortcut *>()) {
        const QString key = s->key().toString();
        EXPECT_FALSE(owner.contains(key))
            << key.toStdString() << ": " << owner.value(key).toStdString() << " and a shortcut of "
            << s->parent()->objectName().toStdString();
    }
}

TEST_F(MainFrame, EveryToolbarButtonShowsAPictureOfItsOwn)
{
    // Without a desktop icon theme every button shows one of our pictures, none a second
    // time on the same bar, and no button is left with a caption in place of a picture.
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    auto main = start();
    // The main bar and the window bar's navigation bar; the tab bars are added below.
    QList<QToolBar *> bars{main->toolbars().tbDoc,
                           main->windowBar()->findChild<QToolBar *>(QStringLiteral("tbNav"))};
    for (const QString &k : MainLayout::tabKeys())
        bars.append(main->toolbars().toolbar(k));
    for (QToolBar *bar : bars) {
        ASSERT_NE(bar, nullptr);
        SCOPED_TRACE(bar->objectName().toStdString());
        // seen is reset for each bar, so a picture counts as repeated only within one bar.
        QSet<QByteArray> seen;
        int buttons = 0;
        for (QToolButton *b : bar->findChildren<QToolButton *>()) {
            // Qt's own button for overflowing items carries no picture of ours and is skipped.
            if (b->objectName() == QLatin1String("qt_toolbar_ext_button"))
                continue;
            ++buttons;
            const QString what = b->toolTip() + " " + b->objectName();
            ASSERT_FALSE(b->icon().isNull()) << qPrintable(what);
            EXPECT_FALSE(b->icon().name().isEmpty()) << qPrintable(what);
            // Icon only: no caption may show beside or in place of the picture.
            EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << qPrintable(what);
            // Rendered at 16 by 16 and converted to one pixel format, so equal pictures give equal
            // bytes.
            const QImage image = b->icon().pixmap(16, 16).toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            const QByteArray bits(reinterpret_cast<const char *>(image.constBits()),
                                  image.sizeInBytes());
            // Two buttons on one bar showing the same pixels fail here.
            EXPECT_FALSE(seen.contains(bits)) << qPrintable(what);
            seen.insert(bits);
        }
        // Every bar must hold at least one button of its own.
        EXPECT_GT(buttons, 0);
    }
}
