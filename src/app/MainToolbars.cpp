// SPDX-License-Identifier: GPL-3.0-or-later
// The main toolbar tbDoc and the toolbar area picToolbar with its seven tabbed toolbars.
#include "app/MainToolbars.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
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
    buildArea(window, commands, paths);
}

QString MainToolbars::caption(const QString &key)
{
    return key;     // the tab captions are the keys
}

void MainToolbars::button(QToolBar *bar, CommandSet &c, const QString &action,
                          const QString &tip, const QString &theme, const QString &icon)
{
    QAction *a = c.has(action) ? c.action(action) : c.add(action, tip);
    a->setIcon(ToolbarIcons::standard(theme, icon));
    if (!tip.isEmpty())
        a->setToolTip(tip);
    bar->addAction(a);
}

void MainToolbars::buildDoc(CommandSet &c, const MainMenus &menus)
{
    tbDoc = new QToolBar(QStringLiteral("Main"));
    tbDoc->setObjectName(QStringLiteral("tbDoc"));
    tbDoc->setMovable(false);
    tbDoc->setFloatable(false);
    tbDoc->setIconSize(QSize(16, 16));
    tbDoc->toggleViewAction()->setVisible(false);
    tbDoc->setContextMenuPolicy(Qt::PreventContextMenu);

    auto withMenu = [&](const QString &key, const QString &action, const QString &tip,
                        const QString &theme, const QString &icon, QMenu *menu) {
        button(tbDoc, c, action, tip, theme, icon);
        if (!menu) {
            menu = new QMenu(tbDoc);
            connect(menu, &QMenu::aboutToShow, this,
                    [this, key, menu] { emit dropDownAboutToShow(key, menu); });
        }
        menu->setObjectName(QStringLiteral("tbDocMenu") + key);
        m_dropDowns.insert(key, menu);
        auto *tb = qobject_cast<QToolButton *>(tbDoc->widgetForAction(c.action(action)));
        tb->setMenu(menu);
        tb->setPopupMode(QToolButton::MenuButtonPopup);
        tb->setObjectName(QStringLiteral("tbDoc") + key);
    };
    auto plain = [&](const QString &key, const QString &action, const QString &tip,
                     const QString &theme, const QString &icon) {
        button(tbDoc, c, action, tip, theme, icon);
        tbDoc->widgetForAction(c.action(action))->setObjectName(QStringLiteral("tbDoc") + key);
    };
    withMenu("New", "mnuFileNewBlank", "New (Ctrl+N)", "document-new", "new", menus.fileNew);
    withMenu("Open", "mnuFileOpen", "Open (Ctrl+O)", "document-open", "open", nullptr);
    withMenu("Save", "mnuFileSave", "Save (Ctrl+S)", "document-save", "save", nullptr);
    plain("SaveAll", "mnuFileSaveAll", "Save all (Ctrl+J)", "", "save-all");
    withMenu("SaveAs", "mnuFileSaveAs", "Save as (Ctrl+U)", "document-save-as", "save-as",
             nullptr);
    tbDoc->addSeparator();
    withMenu("Close", "mnuFileClose", "", "window-close", "close", nullptr);
    plain("CloseAll", "mnuFileCloseAll", "Close all", "", "close-all");
    tbDoc->addSeparator();
    plain("Print", "tbDocPrint", "Print (Ctrl+P)", "document-print", "print");
    plain("Prop", "mnuFileProp", "Properties", "document-properties", "properties");
    tbDoc->addSeparator();
    plain("Cut", "mnuEditCut", "Cut (Ctrl+X)", "edit-cut", "cut");
    plain("Copy", "mnuEditCopy", "Copy (Ctrl+C)", "edit-copy", "copy");
    plain("Paste", "mnuEditPaste", "Paste (Ctrl+V)", "edit-paste", "paste");
    plain("Find", "mnuEditFind", "Find (Ctrl+F)", "edit-find", "find");
    tbDoc->addSeparator();
    plain("Undo", "mnuEditUndo", "Undo (Ctrl+Z)", "edit-undo", "undo");
    plain("Redo", "mnuEditRedo", "Redo", "edit-redo", "redo");
    tbDoc->addSeparator();
    QMenu *dt = new QMenu(tbDoc);
    c.addTo(dt, "tbDocDate", "Date");
    c.addTo(dt, "tbDocYear", "Year");
    c.addTo(dt, "tbDocTime", "Time");
    withMenu("DateTime", "tbDocDateTime", "Insert Date / Time", "", "date-time", dt);
    plain("InsertFile", "mnuInsertFilename", "Insert Filename", "", "insert-filename");
}

QToolBar *MainToolbars::newBar(const QString &key, const char *name)
{
    auto *bar = new QToolBar(key, m_stack);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    bar->setFloatable(false);
    m_bars.insert(key, bar);
    m_stack->addWidget(bar);
    return bar;
}

void MainToolbars::buildArea(QMainWindow *window, CommandSet &c, const AppPaths &paths)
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
    tabToolbar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabToolbar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { emit tabMenuRequested(tabToolbar->mapToGlobal(p)); });
    m_stack = new QStackedWidget(picToolbar);
    layout->addWidget(tabToolbar);
    layout->addWidget(m_stack);
    picToolbarHolder->addWidget(picToolbar);
    window->addToolBar(Qt::TopToolBarArea, picToolbarHolder);

    buildDefault(c, paths);
    buildText(c);
    buildOthers(c, paths);
    for (const QString &key : MainLayout::tabKeys()) {
        const int i = tabToolbar->addTab(caption(key));
        tabToolbar->setTabData(i, key);
    }
    connect(tabToolbar, &QTabBar::currentChanged, this, &MainToolbars::onTabChanged);
    onTabChanged(tabToolbar->currentIndex());
}

void MainToolbars::buildDefault(CommandSet &c, const AppPaths &paths)
{
    QToolBar *b = newBar("Default", "tbDefault");
    // The tag picker brings its lists, "Insert immediately" and the two paste buttons, which
    // show the main window's commands.
    c.add("tbDefaultPasteTag", "Insert Tag")->setIcon(ToolbarIcons::drawn("paste-tag"));
    c.add("tbDefaultPasteBrace", "Insert parenthesis")
        ->setIcon(ToolbarIcons::drawn("paste-brace"));
    tagPicker = new TagPickerWidget(paths.programDir() + "config/", paths.iniFile(), b);
    tagPicker->setPasteActions(c.action("tbDefaultPasteTag"), c.action("tbDefaultPasteBrace"));
    chkSofortTags = tagPicker->chkSofortTags();
    // The picker comes first: on a narrow window the rarer buttons go to the bar's overflow.
    tagPicker->cboTags(0)->setMinimumContentsLength(12);
    tagPicker->cboTags(1)->setMinimumContentsLength(6);
    b->addWidget(tagPicker);
    b->addSeparator();
    button(b, c, "mnuFormatBody", "Document Body", "", "body");
    button(b, c, "mnuInsertExtLink", "External Link", "", "link-external");
    button(b, c, "mnuInsertLocalLink", "Local Link", "", "link-local");
    button(b, c, "mnuInsertEmail", "Email Link", "", "email");
    button(b, c, "mnuInsertTarget", "Target", "", "target");
    button(b, c, "mnuInsertGotoTargert", "Goto Target", "", "goto-target");
    button(b, c, "mnuInsertPicture", "Picture", "", "picture");
    button(b, c, "mnuInsertHorRule", "Horizontal Rule", "", "rule");
    button(b, c, "mnuInsertComment", "Comment", "", "comment");
    button(b, c, "mnuInsertSpecChar", "Special Character", "", "special-char");
    button(b, c, "tbDefaultSpace", "Space", "", "nbsp");
    button(b, c, "tbDefaultDiv", "Div", "", "div");
    auto *divMenu = new QMenu(b);
    const QStringList divs{"<DIV class=\"\"></DIV>", "<DIV id=\"\"></DIV>",
                           "<DIV id=\"\" class=\"\"></DIV>", "<DIV align=\"left\"></DIV>",
                           "<DIV align=\"center\"></DIV>", "<DIV align=\"right\"></DIV>"};
    for (int i = 0; i < divs.size(); ++i)
        c.addTo(divMenu, QStringLiteral("tbDefaultDiv%1").arg(i), divs.at(i));
    auto *divButton = qobject_cast<QToolButton *>(b->widgetForAction(c.action("tbDefaultDiv")));
    divButton->setMenu(divMenu);
    divButton->setPopupMode(QToolButton::MenuButtonPopup);
    button(b, c, "mnuFormatBR", "Linebreak", "", "line-break");
}

void MainToolbars::buildText(CommandSet &c)
{
    QToolBar *b = newBar("Text", "tbText");
    button(b, c, "mnuFormatBold", "Bold", "", "bold");
    button(b, c, "mnuFormatItalic", "Italic", "", "italic");
    button(b, c, "mnuFormatUnderline", "Underline", "", "underline");
    button(b, c, "mnuFormatStrike", "Strikethrough", "", "strike");
    b->addSeparator();
    button(b, c, "mnuFormatLeft", "Left", "", "align-left");
    button(b, c, "mnuFormatCenter", "Center", "", "align-center");
    button(b, c, "mnuFormatRight", "Right", "", "align-right");
    button(b, c, "mnuFormatBlock", "Block", "", "justify");
    button(b, c, "mnuFormateinr", "Indent", "", "indent");
    b->addSeparator();
    button(b, c, "mnuFormatHigh", "Superscript", "", "superscript");
    button(b, c, "mnuFormatTief", "Subscript", "", "subscript");
    button(b, c, "mnuFormatP", "Paragraph", "", "paragraph");
    button(b, c, "mnuFormatPre", "Preformatted Text", "", "pre");
    b->addSeparator();
    for (int i = 0; i < 6; ++i)
        button(b, c, QStringLiteral("mnuFormatH%1").arg(i), QStringLiteral("H%1").arg(i + 1), "",
               QStringLiteral("h%1").arg(i + 1));
    b->addSeparator();
    button(b, c, "tbTextBig", "Big", "", "big");
    button(b, c, "tbTextSmall", "Small", "", "small");
    button(b, c, "mnuFormatFontOther", "Font", "", "font");
    button(b, c, "mnuFormatFontColor", "Fontcolor", "", "font-colour");
}

void MainToolbars::buildOthers(CommandSet &c, const AppPaths &paths)
{
    QToolBar *t = newBar("Table", "tbTab");
    button(t, c, "tbTabInsert", "Table", "", "table");
    button(t, c, "tbTabInsertRow", "Insert Row", "", "table-row");
    button(t, c, "tbTabHeader", "Header", "", "table-header");
    button(t, c, "tbTabGridcolor", "Gridcolor", "", "grid-colour");
    t->addSeparator();
    for (const char *name : {"spnTabCol", "spnTabRow"}) {
        auto *label = new QLabel(name[6] == 'C' ? QStringLiteral(" Columns: ")
                                                : QStringLiteral(" Rows: "), t);
        t->addWidget(label);
        auto *spin = new QSpinBox(t);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(2, 100);
        spin->setValue(2);
        t->addWidget(spin);
    }
    t->addSeparator();
    button(t, c, "tbTabWizard", "Tablewizard", "", "table-wizard");

    QToolBar *l = newBar("List", "tbList");
    const QStringList listIcons{"list-item", "", "list-bullet", "list-decimal",
                                "list-upper-alpha", "list-lower-alpha", "list-upper-roman",
                                "list-lower-roman", "", "list-definition"};
    for (int i = 0; i < listIcons.size(); ++i) {
        if (listIcons.at(i).isEmpty())
            l->addSeparator();
        else
            button(l, c, QStringLiteral("mnuInsertList%1").arg(i), QString(), "",
                   listIcons.at(i));
    }

    QToolBar *f = newBar("Form", "tbForm");
    struct FormKey { const char *key, *tip, *icon; };
    const FormKey forms[] = {
        {"Submit", "Submit Button", "form-submit"}, {"Reset", "Reset Button", "form-reset"},
        {"Button", "Button", "form-button"}, {"Textbox", "Textbox", "form-text"},
        {"Passbox", "Password Textbox", "form-password"},
        {"Browse", "Browseform", "form-browse"}, {"Editor", "Editor field", "form-textarea"},
        {"Option", "Option Button", "form-radio"}, {"Check", "CheckBox", "form-check"},
        {"List", "ListBox", "form-select"}};
    for (const FormKey &k : forms)
        button(f, c, QStringLiteral("tbForm") + QLatin1String(k.key), QLatin1String(k.tip), "",
               QLatin1String(k.icon));

    QToolBar *col = newBar("Color", "tbColor");
    colorBar = new ColorToolbarWidget(paths.iniFile(), paths.programDir(), col);
    const char *const colourIcons[][2] = {
        {"ChoosePal", "palette"}, {"ColPick", "colour-dialog"}, {"Screen", "screen-pick"}};
    for (const auto &k : colourIcons)
        colorBar->button(QLatin1String(k[0]))->setIcon(ToolbarIcons::drawn(QLatin1String(k[1])));
    col->addWidget(colorBar);

    QToolBar *br = newBar("Browser", "tbBrowser");
    button(br, c, "tbBrowserBack", "Back", "go-previous", "back");
    button(br, c, "tbBrowserForward", "Forward", "go-next", "forward");
    button(br, c, "tbBrowserStop", "Stop", "process-stop", "stop");
    button(br, c, "tbBrowserRefresh", "Refresh", "view-refresh", "refresh");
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
    const int i = static_cast<int>(tabKeys().indexOf(key));
    if (i < 0)
        return;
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
    picToolbarHolder->show();
    if (tabShown(key))
        return;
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
    if (tabToolbar->currentIndex() == index)
        onTabChanged(index);
    else
        tabToolbar->setCurrentIndex(index);
}

void MainToolbars::onTabChanged(int index)
{
    if (index < 0)
        return;
    QToolBar *bar = toolbar(tabToolbar->tabData(index).toString());
    if (!bar)
        return;
    bar->show();
    m_stack->setCurrentWidget(bar);
    emit tabSelected();
}
