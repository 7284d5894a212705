// SPDX-License-Identifier: GPL-3.0-or-later
// The Window menu, its list of windows, the window bar's navigation and the Windows dialog.
#include "app/WindowCommands.h"

#include "app/CommandSet.h"
#include "app/MainMenus.h"
#include "app/WindowBar.h"
#include "app/WindowList.h"
#include "app/MainContext.h"
#include "app/frmWindows.h"
#include "platform/Hourglass.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

// Parented to the main window, so Qt deletes it with that window. The constructor fills m_handlers
// with one lambda per command name, connects the Window menu and the window bar's signals, and
// creates the list slots of the Window menu.
WindowCommands::WindowCommands(MainContext &main) : QObject(main.window()), m_main(main)
{
    CommandSet::Handlers &c = m_handlers;
    QMdiArea *mdi = main.mdiArea();
    c.insert("mnuWindowCascade", [mdi] { mdi->cascadeSubWindows(); });
    // The next window takes the keyboard, so typing goes on there.
    const auto focusActive = [mdi] {
        // When no subwindow is active after the switch, for example when none is open, nothing
        // receives the focus.
        if (QMdiSubWindow *w = mdi->activeSubWindow())
            w->widget()->setFocus(Qt::TabFocusReason);
    };
    // activateNextSubWindow only changes which subwindow is active; focusActive then gives the
    // keyboard to that window's widget.
    c.insert("mnuWindowNext", [mdi, focusActive] {
        mdi->activateNextSubWindow();
        focusActive();
    });
    c.insert("mnuWindowPrevious", [mdi, focusActive] {
        mdi->activatePreviousSubWindow();
        focusActive();
    });
    c.insert("mnuWindowTileH", [this] { tile(Qt::Horizontal); });
    c.insert("mnuWindowTileV", [this] { tile(Qt::Vertical); });
    c.insert("mnuWindowArrange", [this] { arrangeIcons(); });
    c.insert("mnuWindowMaxAll", [this] { maximizeAll(); });
    c.insert("mnuWindowMinAll", [this] { minimizeAll(); });
    c.insert("mnuWindowWindows", [this] { showWindowsDialog(); });
    c.insert("mnuTWShow", [] {});
    // The mnuTW commands act on main.activeWindow(), which is the clicked tab's window when the
    // tab menu opens; with no active window they do nothing.
    c.insert("mnuTWMin", [&main] {
        if (QMdiSubWindow *w = main.activeWindow())
            w->showMinimized();
    });
    c.insert("mnuTWMax", [&main] {
        if (QMdiSubWindow *w = main.activeWindow())
            w->showMaximized();
    });
    // close() sends a close event, so the window may still ask about unsaved changes or stay open.
    c.insert("mnuTWClose", [&main] {
        if (QMdiSubWindow *w = main.activeWindow())
            w->close();
    });

    const MainMenus &menus = main.menus();
    // commands().refresh runs over the Window menu each time it is about to show, so its items
    // match the windows at that moment.
    connect(menus.window, &QMenu::aboutToShow, this, [this] {
        m_main.commands().refresh(m_main.menus().window);
    });
    WindowBar *bar = main.windowBar();
    connect(bar, &WindowBar::navigate, this, &WindowCommands::LoopDocs);
    connect(bar, &WindowBar::navMenuRequested, this,
            [this](const QPoint &p) { m_main.menus().window->popup(p); });
    // processEvents handles pending events right after the activation, before the bar's signal
    // handler returns.
    connect(bar, &WindowBar::activateRequested, this, [this](const QString &caption) {
        m_main.activateCaption(caption);
        QCoreApplication::processEvents();
    });
    // The bar menu is refreshed before the popup, so its commands' states match the window that is
    // now active.
    connect(bar, &WindowBar::tabMenuRequested, this, [this](const QPoint &p) {
        m_main.commands().refresh(m_main.menus().windowBarMenu);
        m_main.menus().windowBarMenu->popup(p);
    });
    // The loop is inclusive, which gives MoreMenuSlots + 1 slots, 8 with MoreMenuSlots at 7. That
    // is one for the active window and seven for the others, the most menuEntries ever returns.
    for (int i = 0; i <= WindowList::MoreMenuSlots; ++i) {
        auto *slot = new QAction(menus.window);
        slot->setObjectName(QStringLiteral("mnuWin%1").arg(i));
        slot->setCheckable(true);
        slot->setVisible(false);
        // Each slot is inserted just before windowListEnd, so the slots stay together in order
        // mnuWin0, mnuWin1 and so on.
        menus.window->insertAction(menus.windowListEnd, slot);
        // The slot's data holds the full caption that ListWindows stored; triggering the slot
        // activates that window.
        connect(slot, &QAction::triggered, this, [this, slot] {
            m_main.activateCaption(slot->data().toString());
        });
        m_slots.append(slot);
    }
}

// Slots past the last entry are hidden and their text and data emptied, so a shorter list leaves
// no old caption behind. Without an active window menuEntries is empty, so every slot hides.
void WindowCommands::ListWindows()
{
    const QList<WindowList::MenuEntry> entries =
        WindowList::menuEntries(m_main.activeCaption(), m_main.captions());
    for (int i = 0; i < m_slots.size(); ++i) {
        QAction *slot = m_slots.at(i);
        const bool used = i < entries.size();
        slot->setVisible(used);
        slot->setText(used ? entries.at(i).text : QString());
        slot->setData(used ? entries.at(i).tag : QString());
        slot->setChecked(used && entries.at(i).checked);
    }
}

// Example: with 4 tabs and tab 3 selected, Next (2) wraps to 0, and Previous from tab 0 goes to 3.
// A target of -1, for no tabs or an unknown loop, does nothing.
void WindowCommands::LoopDocs(int loop)
{
    WindowBar *bar = m_main.windowBar();
    const int target = WindowList::loopTarget(loop, bar->currentIndex(), bar->count());
    if (target < 0)
        return;
    m_main.activateCaption(bar->key(target));
    QCoreApplication::processEvents();
}

// Minimised windows are left out and keep their place; the others split the viewport evenly.
// Example: a viewport 800×600 with three windows, Horizontal, gives each a height of 200 at y 0,
// 200 and 400. Integer division can leave up to n-1 pixels unused.
void WindowCommands::tile(Qt::Orientation orientation)
{
    // Windows side by side (vertical tiling) or one above the other (horizontal).
    QMdiArea *mdi = m_main.mdiArea();
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : m_main.documentWindows()) {
        if (!w->isMinimized())
            windows.append(w);
    }
    if (windows.isEmpty())
        return;
    const QRect area = mdi->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *w = windows.at(i);
        // showNormal first takes the window out of the maximised state, so that the geometry set
        // next applies.
        if (w->isMaximized())
            w->showNormal();
        if (orientation == Qt::Horizontal) {
            const int h = area.height() / n;
            w->setGeometry(0, i * h, area.width(), h);
        } else {
            const int wd = area.width() / n;
            w->setGeometry(i * wd, 0, wd, area.height());
        }
    }
}

// x grows by each minimised window's width, so the windows line up left to right in
// documentWindows order. area.bottom()+1 equals the viewport height, so each window's lower edge
// meets the bottom edge.
void WindowCommands::arrangeIcons()
{
    // Minimised windows in a row along the bottom edge of the document area.
    const QRect area = m_main.mdiArea()->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow *w : m_main.documentWindows()) {
        if (!w->isMinimized())
            continue;
        w->move(x, area.bottom() + 1 - w->height());
        x += w->width();
    }
}

// Each document window in turn, whatever its current state.
void WindowCommands::minimizeAll()
{
    for (QMdiSubWindow *w : m_main.documentWindows())
        w->showMinimized();
}

void WindowCommands::maximizeAll()
{
    for (QMdiSubWindow *w : m_main.documentWindows())
        w->showMaximized();
}

// The save command works on the active window, so this window is activated first. refreshAction
// updates the command's enabled state for it; when the command is disabled, this window is skipped
// without a message.
void WindowCommands::saveWindow(const QString &caption)
{
    m_main.activateCaption(caption);
    if (QAction *save = m_main.commands().action("mnuTWSave")) {
        m_main.commands().refreshAction(save);
        if (save->isEnabled())
            save->trigger();
    }
}

// Only the dialog's construction runs under the hourglass; exec runs with the normal cursor. The
// choice is copied and the dialog destroyed before any chosen action runs.
void WindowCommands::showWindowsDialog()
{
    std::unique_ptr<frmWindows> dialog;
    {
        Hourglass busy;
        dialog = std::make_unique<frmWindows>(m_main.captions(), m_main.window());
    }
    connect(dialog.get(), &frmWindows::helpRequested, this,
            [this](int context) { m_main.showHelpContext(context); });
    dialog->exec();
    const frmWindows::Result result = dialog->choice();
    dialog.reset();
    switch (result.action) {
    case frmWindows::Activate:
        // Pending events are processed before the first chosen caption is activated; an empty
        // choice activates nothing.
        QCoreApplication::processEvents();
        if (!result.captions.isEmpty())
            m_main.activateCaption(result.captions.first());
        break;
    case frmWindows::Save:
        for (const QString &caption : result.captions)
            saveWindow(caption);
        break;
    case frmWindows::CloseWindows:
        // findWindow can find no window for a caption, and such captions are skipped; the same
        // holds for Minimize.
        for (const QString &caption : result.captions) {
            if (QMdiSubWindow *w = m_main.findWindow(caption))
                w->close();
        }
        break;
    case frmWindows::Minimize:
        for (const QString &caption : result.captions) {
            if (QMdiSubWindow *w = m_main.findWindow(caption))
                w->showMinimized();
        }
        break;
    case frmWindows::None:
        break;
    }
}
