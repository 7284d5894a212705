// SPDX-License-Identifier: GPL-3.0-or-later
// The main toolbar tbDoc and the toolbar area picToolbar with its seven tabbed toolbars.
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

class AppPaths;
class ColorToolbarWidget;
class CommandSet;
class TagPickerWidget;
class MainMenus;
class QCheckBox;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QWidget;

class MainToolbars : public QObject {
    Q_OBJECT
public:
    MainToolbars(QMainWindow *window, CommandSet &commands, const MainMenus &menus,
                 const AppPaths &paths);

    QToolBar *tbDoc = nullptr;
    QToolBar *picToolbarHolder = nullptr;   // the window's toolbar row that holds picToolbar
    QWidget *picToolbar = nullptr;
    QTabBar *tabToolbar = nullptr;
    TagPickerWidget *tagPicker = nullptr;      // cboTags, chkSofortTags, PasteTag/PasteBrace
    ColorToolbarWidget *colorBar = nullptr;    // the Color toolbar's controls
    QCheckBox *chkSofortTags = nullptr;
    QComboBox *cboAddress = nullptr;
    QCheckBox *chkOffline = nullptr;

    // Drop-down menus of tbDoc by key: "New", "Open", "Save", "SaveAs", "Close", "DateTime".
    QMenu *dropDown(const QString &key) const { return m_dropDowns.value(key); }

    // The toolbar of a tab key (Default, Text, Table, List, Form, Color, Browser).
    QToolBar *toolbar(const QString &key) const { return m_bars.value(key); }
    static QString caption(const QString &key);

    // Tabs present, in their order.
    QStringList tabKeys() const;
    bool tabShown(const QString &key) const;
    // Removes the tab and hides its toolbar; the first remaining tab is selected, and the
    // whole area is hidden when no tab is left.
    void hideTab(const QString &key);
    // Shows the area and appends the tab, selected.
    void showTab(const QString &key);
    // Hides or shows; returns the new visibility.
    bool toggleTab(const QString &key);
    void selectTab(int index);

signals:
    // A tab was selected: the active document takes the focus.
    void tabSelected();
    // A right click on the tab strip.
    void tabMenuRequested(const QPoint &globalPos);
    // A drop-down menu is about to open and should be filled.
    void dropDownAboutToShow(const QString &key, QMenu *menu);

private:
    void buildDoc(CommandSet &c, const MainMenus &menus);
    void buildArea(QMainWindow *window, CommandSet &c, const MainMenus &menus,
                   const AppPaths &paths);
    void buildDefault(CommandSet &c, const MainMenus &menus, const AppPaths &paths);
    void buildOthers(CommandSet &c, const MainMenus &menus, const AppPaths &paths);
    QToolBar *newBar(const QString &key, const char *name);
    // The command table's buttons and separators of bar (by its objectName), with their
    // drop-down menus.
    void addButtons(QToolBar *bar, CommandSet &c, const MainMenus &menus);
    void onTabChanged(int index);

    QHash<QString, QToolBar *> m_bars;
    QHash<QString, QMenu *> m_dropDowns;
    QStackedWidget *m_stack = nullptr;
};
