// SPDX-License-Identifier: GPL-3.0-or-later
// The main toolbar tbDoc and the toolbar area picToolbar with its seven tabbed toolbars.
#include "app/MainToolbars.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/CommandTable.h"
#include "app/MainLayout.h"
#include "app/MainMenus.h"
#include "markup/ColorToolbarWidget.h"
#include "markup/TagPickerWidget.h"
#include "widgets/ToolbarIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

MainToolbars::MainToolbars(QMainWindow *window, CommandSet &commands, const MainMenus &menus,
                           const AppPaths &paths)
    : QObject(window)
{
    buildDoc(commands, menus);
    window->addToolBar(Qt::TopToolBarArea, tbDoc);
    window->addToolBarBreak(Qt::TopToolBarArea);
    buildArea(window, commands, menus, paths);
}

QString MainToolbars::caption(const QString &key)
{
    return key;     // the tab captions are the keys
}

// Scans the whole table on each call and keeps only rows whose place equals the bar's objectName,
// so the name must be set first (newBar and buildDoc set it). Separators and buttons keep their
// table order.
void MainToolbars::addButtons(QToolBar *bar, CommandSet &c, const MainMenus &menus)
{
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        if (s.place != bar->objectName())
            continue;
        if (s.kind == CommandTable::Kind::Separator) {
            bar->addSeparator();
            continue;
        }
        // Menu and Command rows are skipped here because MainMenus places them.
        if (s.kind != CommandTable::Kind::Button)
            continue;
        QAction *a = c.action(s.name);
        a->setIcon(ToolbarIcons::standard(s.theme, s.glyph));
        if (!s.tip.isEmpty())
            a->setToolTip(s.tip);
        bar->addAction(a);
        // Returns the tool button that addAction just created for the action.
        QWidget *w = bar->widgetForAction(a);
        if (!s.widget.isEmpty())
            w->setObjectName(s.widget);
        if (s.dropDown.isEmpty())
            continue;
        // tbDoc's drop-downs go by the button's key ("Save" of tbDocSave).
        const QString key = s.widget.mid(bar->objectName().size());
        QMenu *menu = menus.menu(s.dropDown);
        // When the table names no menu, an empty one is created. Each time it opens, it emits
        // dropDownAboutToShow with its key so a receiver can fill it.
        if (!menu) {
            menu = new QMenu(bar);
            connect(menu, &QMenu::aboutToShow, this,
                    [this, key, menu] { emit dropDownAboutToShow(key, menu); });
        }
        // Only menus with a key are renamed (for example tbDocMenuSave) and registered, so
        // dropDown() returns nullptr for the rest. A table menu found above is renamed too.
        if (!key.isEmpty()) {
            menu->setObjectName(bar->objectName() + QStringLiteral("Menu") + key);
            m_dropDowns.insert(key, menu);
        }
        auto *tb = qobject_cast<QToolButton *>(w);
        tb->setMenu(menu);
        // With MenuButtonPopup, the button's main part triggers the action and its arrow opens the
        // menu.
        tb->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void MainToolbars::buildDoc(CommandSet &c, const MainMenus &menus)
{
    // Created without a parent; addToolBar in the constructor then places it in the window.
    tbDoc = new QToolBar(QStringLiteral("Main"));
    tbDoc->setObjectName(QStringLiteral("tbDoc"));
    tbDoc->setMovable(false);
    tbDoc->setFloatable(false);
    tbDoc->setIconSize(QSize(16, 16));
    // With its toggle action hidden and its context menu blocked, the window offers no menu item
    // for hiding this bar.
    tbDoc->toggleViewAction()->setVisible(false);
    tbDoc->setContextMenuPolicy(Qt::PreventContextMenu);

    addButtons(tbDoc, c, menus);
}

QToolBar *MainToolbars::newBar(const QString &key, const char *name)
{
    // Each bar is a page of the stack and is found by its tab key in m_bars. onTabChanged and
    // toolbar() use these keys.
    auto *bar = new QToolBar(key, m_stack);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    bar->setFloatable(false);
    m_bars.insert(key, bar);
    m_stack->addWidget(bar);
    return bar;
}

void MainToolbars::buildArea(QMainWindow *window, CommandSet &c, const MainMenus &menus,
                             const AppPaths &paths)
{
    picToolbarHolder = new QToolBar(QStringLiteral("Toolbars"), window);
    picToolbarHolder->setObjectName(QStringLiteral("picToolbarHolder"));
    picToolbarHolder->setMovable(false);
    picToolbarHolder->setFloatable(false);
    picToolbarHolder->toggleViewAction()->setVisible(false);
    picToolbarHolder->setContextMenuPolicy(Qt::PreventContextMenu);
    picToolbar = new QWidget(picToolbarHolder);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    auto *layout = new QVBoxLayout(picToolbar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabToolbar = new QTabBar(picToolbar);
    tabToolbar->setObjectName(QStringLiteral("tabToolbar"));
    tabToolbar->setDrawBase(true);
    tabToolbar->setExpanding(false);
    // A right click reports a global position, mapped from the tab strip's own coordinates.
    tabToolbar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabToolbar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { emit tabMenuRequested(tabToolbar->mapToGlobal(p)); });
    m_stack = new QStackedWidget(picToolbar);
    layout->addWidget(tabToolbar);
    layout->addWidget(m_stack);
    picToolbarHolder->addWidget(picToolbar);
    window->addToolBar(Qt::TopToolBarArea, picToolbarHolder);

    // The bars must exist before the tabs, because onTabChanged looks up each tab's bar by its
    // key.
    buildDefault(c, menus, paths);
    buildOthers(c, menus, paths);
    for (const QString &key : MainLayout::tabKeys()) {
        const int i = tabToolbar->addTab(caption(key));
        tabToolbar->setTabData(i, key);
    }
    // Connected only after the tabs exist, so the signals from adding the first tab are not
    // handled. The direct call then shows the first bar once.
    connect(tabToolbar, &QTabBar::currentChanged, this, &MainToolbars::onTabChanged);
    onTabChanged(tabToolbar->currentIndex());
}

void MainToolbars::buildDefault(CommandSet &c, const MainMenus &menus, const AppPaths &paths)
{
    QToolBar *b = newBar("Default", "tbDefault");
    // The tag picker brings its lists, "Insert immediately" and the two paste buttons, which
    // show the main window's commands.
    c.action("tbDefaultPasteTag")->setIcon(ToolbarIcons::drawn("paste-tag"));
    c.action("tbDefaultPasteBrace")->setIcon(ToolbarIcons::drawn("paste-brace"));
    tagPicker = new TagPickerWidget(paths.programDir() + "config/", paths.iniFile(), b);
    tagPicker->setPasteActions(c.action("tbDefaultPasteTag"), c.action("tbDefaultPasteBrace"));
    chkSofortTags = tagPicker->chkSofortTags();
    // The picker comes first: on a narrow window the rarer buttons go to the bar's overflow.
    tagPicker->cboTags(0)->setMinimumContentsLength(12);
    tagPicker->cboTags(1)->setMinimumContentsLength(6);
    b->addWidget(tagPicker);
    b->addSeparator();
    addButtons(b, c, menus);
}

void MainToolbars::buildOthers(CommandSet &c, const MainMenus &menus, const AppPaths &paths)
{
    // Each bar's command buttons, then its own controls.
    addButtons(newBar("Text", "tbText"), c, menus);
    QToolBar *t = newBar("Table", "tbTab");
    addButtons(t, c, menus);
    t->addSeparator();
    // The label is chosen by name[6]: in "spnTabCol" that character is 'C', giving " Columns: ",
    // and in "spnTabRow" it is 'R', giving " Rows: ".
    for (const char *name : {"spnTabCol", "spnTabRow"}) {
        auto *label = new QLabel(name[6] == 'C' ? QStringLiteral(" Columns: ")
                                                : QStringLiteral(" Rows: "), t);
        t->addWidget(label);
        auto *spin = new QSpinBox(t);
        spin->setObjectName(QLatin1String(name));
        // Both spin boxes start at 2 and accept 2 to 100.
        spin->setRange(2, 100);
        spin->setValue(2);
        t->addWidget(spin);
    }

    addButtons(newBar("List", "tbList"), c, menus);
    addButtons(newBar("Form", "tbForm"), c, menus);

    QToolBar *col = newBar("Color", "tbColor");
    colorBar = new ColorToolbarWidget(paths.iniFile(), paths.programDir(), col);
    // Pairs of a colour bar button key and the name of its drawn icon.
    const char *const colourIcons[][2] = {
        {"ChoosePal", "palette"}, {"ColPick", "colour-dialog"}, {"Screen", "screen-pick"}};
    for (const auto &k : colourIcons)
        colorBar->button(QLatin1String(k[0]))->setIcon(ToolbarIcons::drawn(QLatin1String(k[1])));
    col->addWidget(colorBar);

    addButtons(newBar("HTML5", "tbHTML5"), c, menus);

    QToolBar *br = newBar("Browser", "tbBrowser");
    addButtons(br, c, menus);
    cboAddress = new QComboBox(br);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);
    // The address goes to the top of the list by the browser toolbar's own rule, once.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cboAddress->setEnabled(false);
    br->addWidget(cboAddress);
    chkOffline = new QCheckBox(QStringLiteral("Off&line"), br);
    chkOffline->setObjectName(QStringLiteral("chkOffline"));
    chkOffline->setEnabled(false);
    br->addWidget(chkOffline);
}

// Read from the tab data rather than the captions. The order is the strip's current order, so a
// tab that was shown again appears last.
QStringList MainToolbars::tabKeys() const
{
    QStringList keys;
    for (int i = 0; i < tabToolbar->count(); ++i)
        keys.append(tabToolbar->tabData(i).toString());
    return keys;
}

bool MainToolbars::tabShown(const QString &key) const
{
    return tabKeys().contains(key);
}

void MainToolbars::hideTab(const QString &key)
{
    // indexOf gives -1 for a tab that is not shown, and then nothing changes.
    const int i = static_cast<int>(tabKeys().indexOf(key));
    if (i < 0)
        return;
    // Removing a tab can move the current index and emit currentChanged. The selectTab(0) call
    // below still makes sure the first remaining tab's bar is shown.
    tabToolbar->removeTab(i);
    if (QToolBar *bar = toolbar(key))
        bar->hide();
    if (tabToolbar->count() == 0)
        picToolbarHolder->hide();
    else
        selectTab(0);
}

void MainToolbars::showTab(const QString &key)
{
    // The area is shown even when the tab is already present.
    picToolbarHolder->show();
    if (tabShown(key))
        return;
    // The tab is appended at the end rather than at its place in tabKeys(). For example, hiding
    // Text and showing it again puts Text last.
    const int i = tabToolbar->addTab(caption(key));
    tabToolbar->setTabData(i, key);
    selectTab(i);
}

bool MainToolbars::toggleTab(const QString &key)
{
    if (tabShown(key))
        hideTab(key);
    else
        showTab(key);
    return tabShown(key);
}

void MainToolbars::selectTab(int index)
{
    // setCurrentIndex with the current index emits nothing, so onTabChanged is called directly to
    // show the bar and emit tabSelected.
    if (tabToolbar->currentIndex() == index)
        onTabChanged(index);
    else
        tabToolbar->setCurrentIndex(index);
}

void MainToolbars::onTabChanged(int index)
{
    // The index is -1 when the strip has no tabs.
    if (index < 0)
        return;
    QToolBar *bar = toolbar(tabToolbar->tabData(index).toString());
    if (!bar)
        return;
    // The bar is shown again here because hideTab hid it.
    bar->show();
    m_stack->setCurrentWidget(bar);
    emit tabSelected();
}
