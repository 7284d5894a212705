// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's states and commands, the status bar clicks and the About box.
#include "app/ViewCommands.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainLayout.h"
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "app/OutputPane.h"
#include "app/WindowBar.h"
#include "app/frmAbout.h"
#include "app/MainContext.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "markup/TagPickerWidget.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>

// updateViewMenu runs whenever the View menu or its Toolbars submenu is about to open, so their
// checks and captions are always current. One handler is registered per tab key ("mnuViewTb" +
// key) and one per resize size index.
ViewCommands::ViewCommands(MainContext &main) : QObject(main.window()), m_main(main)
{
    CommandSet::Handlers &c = m_handlers;
    const MainMenus &m = main.menus();
    connect(m.view, &QMenu::aboutToShow, this, &ViewCommands::updateViewMenu);
    connect(m.viewToolbars, &QMenu::aboutToShow, this, &ViewCommands::updateViewMenu);
    c.insert("mnuViewTbMain", [this] { toggleToolbar("Main"); });
    for (const QString &key : MainLayout::tabKeys())
        c.insert("mnuViewTb" + key, [this, key] { toggleToolbar(key); });
    c.insert("mnuViewWinBar", [this] { toggleWindowBar(); });
    c.insert("mnuViewStatBar", [this] { toggleStatusBar(); });
    c.insert("mnuViewOutput", [this] { toggleOutput(); });
    c.insert("mnuViewOutputDel", [&main] { main.outputPane()->clearCurrent(); });
    for (int i = 0; i < MainMenus::resizeSizes().size(); ++i)
        c.insert(QStringLiteral("mnuViewResize%1").arg(i), [this, i] { resizeDocumentWindow(i); });
    // The pane's close button toggles only a visible pane, so a close request can never show it.
    connect(main.outputPane(), &OutputPane::closeRequested, this, [this] {
        if (m_main.outputPane()->isVisible())
            toggleOutput();
    });
}

void ViewCommands::updateViewMenu()
{
    CommandSet &c = m_main.commands();
    const QString ini = m_main.appPaths().iniFile();
    // Captions of the three browser items come from BrowserName 0 to 2. An empty name at index 0
    // gives "External Browser 1".
    for (int i = 0; i < 3; ++i) {
        QAction *a = c.action(QStringLiteral("mnuViewExt%1").arg(i));
        const QString name = Setting::text(ini, Key::BrowserName, i);
        a->setText(name.isEmpty() ? QStringLiteral("External Browser %1").arg(i + 1) : name);
    }
    const struct {
        const char *action;
        const SettingKey &name;
        const char *fallback;
    } programs[] = {
        {"mnuViewGrafProg", Key::GrafikName, "Graphicprogram"},
        {"mnuViewFTP", Key::FtpProgName, "FTP Program"}};
    for (const auto &p : programs) {
        QAction *a = c.action(p.action);
        const QString name = Setting::text(ini, p.name);
        a->setText(name.isEmpty() ? QString::fromLatin1(p.fallback) : name);
    }
    MainToolbars &tb = m_main.toolbars();
    c.action("mnuViewTbMain")->setChecked(!tb.tbDoc->isHidden());
    // A tab's toolbar is checked only while that tab is shown and its holder is visible.
    for (const QString &key : MainLayout::tabKeys())
        c.action("mnuViewTb" + key)
            ->setChecked(tb.tabShown(key) && !tb.picToolbarHolder->isHidden());
    c.action("mnuViewOutput")->setChecked(!m_main.outputPane()->isHidden());
    c.action("mnuViewWinBar")->setChecked(!m_main.windowBar()->isHidden());
    c.action("mnuViewStatBar")->setChecked(!m_main.statusPanels()->isHidden());
    // The sizes: the one equal to the active window's outer size is checked.
    QMdiSubWindow *w = m_main.activeWindow();
    // A size is checked only for a normal window whose outer size equals it exactly, so at most
    // one size is checked.
    for (int i = 0; i < MainMenus::resizeSizes().size(); ++i) {
        QAction *a = c.action(QStringLiteral("mnuViewResize%1").arg(i));
        a->setChecked(w && !w->isMaximized() && !w->isMinimized()
                      && w->size() == MainMenus::resizeSizes().at(i));
    }
    // The two submenus themselves open only with a document.
    m_main.menus().viewResize->menuAction()->setEnabled(w != nullptr);
    m_main.menus().viewColorSch->menuAction()->setEnabled(w != nullptr);
    // refresh runs after every caption and check is set, once per menu.
    c.refresh(m_main.menus().view);
    c.refresh(m_main.menus().viewResize);
    c.refresh(m_main.menus().viewColorSch);
}

void ViewCommands::toggleToolbar(const QString &key)
{
    MainToolbars &tb = m_main.toolbars();
    const MainLayout layout(m_main.appPaths().iniFile());
    // "Main" is the tbDoc bar. The saved value is read back from the bar after the flip, not from
    // the old state.
    if (key == QLatin1String("Main")) {
        tb.tbDoc->setVisible(tb.tbDoc->isHidden());
        layout.setBarVisible(key, !tb.tbDoc->isHidden());
        return;
    }
    // toggleTab returns the tab's new state, and that state is what gets written.
    layout.setBarVisible(key, tb.toggleTab(key));
}

void ViewCommands::toggleWindowBar()
{
    QWidget *bar = m_main.windowBar();
    bar->setVisible(bar->isHidden());
    // The stored value is the bar's state after the flip.
    MainLayout(m_main.appPaths().iniFile()).setBarVisible("WinBar", !bar->isHidden());
}

void ViewCommands::toggleStatusBar()
{
    QWidget *bar = m_main.statusPanels();
    bar->setVisible(bar->isHidden());
    // As with the window bar, the saved value is read back after the flip.
    MainLayout(m_main.appPaths().iniFile()).setBarVisible("StatBar", !bar->isHidden());
}

void ViewCommands::toggleOutput()
{
    OutputPane *pane = m_main.outputPane();
    if (pane->isHidden())
        pane->showPane();
    else
        pane->hidePane();
}

// A size index out of range gives an empty QSize. showNormal comes first so the geometry is
// applied to a restored window, not to a maximized or minimized one.
void ViewCommands::resizeDocumentWindow(int index)
{
    QMdiSubWindow *w = m_main.activeWindow();
    if (!w)
        return;
    const QSize size = MainMenus::resizeSizes().value(index);
    w->showNormal();
    w->setGeometry(QRect(QPoint(0, 0), size));
}

void ViewCommands::SetComboLines()
{
    m_main.toolbars().tagPicker->SetComboLines();
}

// Does nothing without an active window. Panels 0 and 1 have no command, and the Enc and EOL
// panels are found by name because their positions are not fixed.
void ViewCommands::statusPanelClicked(int index)
{
    // Panels 2 to 4 act on the active document; their commands belong to the documents.
    const char *names[] = {"", "", "sbPos", "sbRead", "sbMod"};
    if (!m_main.activeWindow())
        return;
    // The encoding and line-ending panels come after the classic ones.
    QString name;
    if (index >= 2 && index <= 4)
        name = QLatin1String(names[index]);
    else if (index == m_main.statusPanels()->indexOf(QStringLiteral("Enc")))
        name = QStringLiteral("sbEnc");
    else if (index == m_main.statusPanels()->indexOf(QStringLiteral("EOL")))
        name = QStringLiteral("sbEOL");
    if (name.isEmpty())
        return;
    if (QAction *a = m_main.commands().action(name)) {
        // The action's enabled state is refreshed before the check, so a command that is not
        // currently allowed is not triggered.
        m_main.commands().refreshAction(a);
        if (a->isEnabled())
            a->trigger();
    }
}

void ViewCommands::showAbout()
{
    // Modal; the box is destroyed when this function returns.
    frmAbout about(m_main.appPaths(), m_main.window());
    about.exec();
}
