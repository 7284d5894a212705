// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: every menu and item, each item a named command.
#include "app/MainMenus.h"

#include "app/CommandSet.h"
#include "app/MarkupMenus.h"
#include "editor_config/EditorSettings.h"

#include <QMenu>
#include <QMenuBar>
#include <QSize>

namespace {
QMenu *menu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
}

QMenu *submenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *m = parent->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

QKeySequence key(QKeyCombination k)
{
    return QKeySequence(k);
}
} // namespace

const QList<QSize> &MainMenus::resizeSizes()
{
    static const QList<QSize> sizes{{640, 480}, {800, 600}, {1024, 768},
                                    {1152, 864}, {1280, 1024}, {1600, 1200}};
    return sizes;
}

MainMenus::MainMenus(QMenuBar *bar, CommandSet &commands) : m_bar(bar)
{
    buildFile(commands);
    buildEdit(commands);
    MarkupMenus::build(bar, commands);
    buildMacrosProject(commands);
    buildView(commands);
    buildRest(commands);
    buildDocumentMenu(commands);
}

void MainMenus::buildFile(CommandSet &c)
{
    file = menu(m_bar, "mnuFileHead", "&File");
    fileNew = submenu(file, "mnuFileNew", "&New");
    c.addTo(fileNew, "mnuFileNewBlank", "Default Document", key(Qt::CTRL | Qt::Key_N));
    c.addTo(fileNew, "mnuFileNewTemplate", "New from Template...");
    c.addTo(fileNew, "mnuFileNewEmpty", "New empty Document");
    c.addTo(fileNew, "mnuFileNewText", "Textfile");
    c.addTo(fileNew, "mnuFileNewWizard", "HTML Wizard...");
    QMenu *open = submenu(file, "mnuFileOpenHead", "Open");
    c.addTo(open, "mnuFileOpen", "File...", key(Qt::CTRL | Qt::Key_O));
    c.addTo(open, "mnuFileOpenURL", "URL...");
    c.addTo(file, "mnuFileReload", "Reload Document");
    file->addSeparator();
    c.addTo(file, "mnuFileClose", "Close");
    c.addTo(file, "mnuFileCloseAll", "Close all");
    file->addSeparator();
    c.addTo(file, "mnuFileSave", "Save", key(Qt::CTRL | Qt::Key_S));
    c.addTo(file, "mnuFileSaveAs", "Save as...", key(Qt::CTRL | Qt::Key_U));
    c.addTo(file, "mnuFileSaveAll", "Save all", key(Qt::CTRL | Qt::Key_J));
    c.addTo(file, "mnuFileSaveTemplate", "Save as Template...");
    file->addSeparator();
    c.addTo(file, "mnuFilePrint", "Print...", key(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    c.addTo(file, "mnuFileProp", "Properties...");
    c.addTo(file, "mnuFileDocInfo", "Documentinfo...");
    file->addSeparator();
    for (int i = 0; i < 4; ++i) {
        QAction *slot = c.addTo(file, QStringLiteral("mnuFileRecent%1").arg(i), QString());
        slot->setVisible(false);
        recentSlots.append(slot);
    }
    recentSeparator = file->addSeparator();
    recentSeparator->setVisible(false);
    c.addTo(file, "mnuFileExit", "E&xit");
}

void MainMenus::buildEdit(CommandSet &c)
{
    edit = menu(m_bar, "mnuEdit", "&Edit");
    // The edit control handles these keys itself; the captions only show them.
    c.addTo(edit, "mnuEditUndo", "Undo\tCtrl+Z");
    c.addTo(edit, "mnuEditRedo", "Redo\tShift+Ctrl+Z");
    edit->addSeparator();
    c.addTo(edit, "mnuEditSelectAll", "Select all\tCtrl+A");
    edit->addSeparator();
    c.addTo(edit, "mnuEditCut", "Cut\tCtrl+X");
    c.addTo(edit, "mnuEditCopy", "Copy\tCtrl+C");
    c.addTo(edit, "mnuEditPaste", "Paste\tCtrl+V");
    edit->addSeparator();
    c.addTo(edit, "mnuEditDelete", "Delete\tDel");
    edit->addSeparator();
    c.addTo(edit, "mnuEditIndent", "Indent\tTab");
    c.addTo(edit, "mnuEditOutdent", "Outdent\tShift+Tab");
    edit->addSeparator();
    c.addTo(edit, "mnuEditReplaceTabs", "Replace Tabs with Space");
    edit->addSeparator();
    c.addTo(edit, "mnuEditInsertFile", "Insert from File...");
    edit->addSeparator();
    c.addTo(edit, "mnuEditUCase", "Selection upper case");
    c.addTo(edit, "mnuEditLCase", "Selection lower case");
    edit->addSeparator();
    c.addTo(edit, "mnuEditStripTags", "Remove all Tags");
    c.addTo(edit, "mnuEditSC2HTM", "Special Char to HTML");
    c.addTo(edit, "mnuEditHTM2SC", "HTML to Special Char");
    edit->addSeparator();
    c.addTo(edit, "mnuEditGoto", "Goto Line...", key(Qt::CTRL | Qt::Key_G));
    c.addTo(edit, "mnuEditFind", "Find...", key(Qt::CTRL | Qt::Key_F));
    c.addTo(edit, "mnuEditFindNext", "Find next", key(Qt::Key_F3));
    c.addTo(edit, "mnuEditReplace", "Replace...", key(Qt::CTRL | Qt::Key_H));
    edit->addSeparator();
    QMenu *bm = submenu(edit, "mnuEditBookmark", "Bookmarks");
    editBookmarks = bm;
    c.addTo(bm, "mnuEditBookmarkToggle", "Toggle", key(Qt::CTRL | Qt::Key_F2));
    c.addTo(bm, "mnuEditBookmarkClear", "Clear all", key(Qt::SHIFT | Qt::Key_Delete));
    c.addTo(bm, "mnuEditBookmarkFirst", "First", key(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
    c.addTo(bm, "mnuEditBookmarkPrev", "Previous", key(Qt::SHIFT | Qt::Key_F2));
    c.addTo(bm, "mnuEditBookmarkNext", "Next", key(Qt::Key_F2));
    c.addTo(bm, "mnuEditBookmarkLast", "Last", key(Qt::SHIFT | Qt::Key_F3));
}

void MainMenus::buildMacrosProject(CommandSet &c)
{
    macros = menu(m_bar, "mnuMacro", "&Macros");
    for (int i = 0; i < 10; ++i)
        c.addTo(macros, QStringLiteral("mnuMacroPlay%1").arg(i),
                QStringLiteral("Play Macro %1").arg(i + 1));
    macros->addSeparator();
    c.addTo(macros, "mnuMacroRecord", "Record Macro");

    project = menu(m_bar, "mnuProject", "&Project");
    c.addTo(project, "mnuProjectOpen", "Open...");
    c.addTo(project, "mnuProjectIndex", "Load Indexfile");
    c.addTo(project, "mnuProjectClose", "Close");
    project->addSeparator();
    c.addTo(project, "mnuProjectSave", "Save");
    c.addTo(project, "mnuProjectSaveAs", "Save as...");
    project->addSeparator();
    c.addTo(project, "mnuProjectAddFile", "Add File...");
    project->addSeparator();
    c.addTo(project, "mnuProjectOptions", "Projectoptions...");
}

void MainMenus::buildView(CommandSet &c)
{
    view = menu(m_bar, "mnuView", "&View");
    viewToolbars = submenu(view, "mnuViewToolbars", "Toolbars");
    c.addTo(viewToolbars, "mnuViewTbMain", "Main")->setCheckable(true);
    viewToolbars->addSeparator();
    const QStringList captions{"Default", "&Text", "Table", "List", "Form", "Color", "&Browser"};
    const QStringList keys{"Default", "Text", "Table", "List", "Form", "Color", "Browser"};
    for (int i = 0; i < keys.size(); ++i)
        c.addTo(viewToolbars, "mnuViewTb" + keys.at(i), captions.at(i))->setCheckable(true);
    c.addTo(view, "mnuViewExplorer", "Explorer")->setCheckable(true);
    view->addSeparator();
    c.addTo(view, "mnuViewOutput", "Outputwindow")->setCheckable(true);
    c.addTo(view, "mnuViewOutputDel", "Clear Output");
    view->addSeparator();
    c.addTo(view, "mnuViewWinBar", "Windowbar")->setCheckable(true);
    c.addTo(view, "mnuViewStatBar", "Statusbar")->setCheckable(true);
    c.addTo(view, "mnuViewClipboard", "Clipboard")->setCheckable(true);
    view->addSeparator();
    viewResize = submenu(view, "mnuViewResizeHead", "Resize Documentwindow");
    for (int i = 0; i < resizeSizes().size(); ++i) {
        const QSize s = resizeSizes().at(i);
        c.addTo(viewResize, QStringLiteral("mnuViewResize%1").arg(i),
                QStringLiteral("%1x%2").arg(s.width()).arg(s.height()),
                key(Qt::Key(Qt::Key_F4 + i)))
            ->setCheckable(true);
    }
    c.addTo(view, "mnuViewWhitespace", "Show Whitespace")->setCheckable(true);
    viewColorSch = submenu(view, "mnuViewColorSchHead", "Color Scheme");
    const QStringList schemes = mCodeMax::colorSchemeCaptions();
    for (int i = 0; i < schemes.size(); ++i)
        c.addTo(viewColorSch, QStringLiteral("mnuViewColorSch%1").arg(i), schemes.at(i))
            ->setCheckable(true);
    view->addSeparator();
    c.addTo(view, "mnuViewEditor", "Editor", key(Qt::Key_F11));
    c.addTo(view, "mnuViewPreview", "Preview", key(Qt::Key_F12));
    view->addSeparator();
    for (int i = 0; i < 3; ++i)
        c.addTo(view, QStringLiteral("mnuViewExt%1").arg(i),
                QStringLiteral("External Browser %1").arg(i + 1));
    c.addTo(view, "mnuViewFTP", "FTP Program");
    c.addTo(view, "mnuViewGrafProg", "Graphicprogram");
    view->addSeparator();
    c.addTo(view, "mnuViewOptions", "Programoptions...");
    c.addTo(view, "mnuViewEditOptions", "Editoroptions...");
}

void MainMenus::buildRest(CommandSet &c)
{
    extras = menu(m_bar, "mnuExtras", "E&xtras");
    c.addTo(extras, "mnuToolsCheckLinks", "Check Links...");
    c.addTo(extras, "mnuToolsCheckProject", "Check Project...");
    extras->addSeparator();
    c.addTo(extras, "mnuExtrasTinyWeb", "TinyWeb")->setCheckable(true);
    c.addTo(extras, "mnuExtrasServerAdd", "Use Serveraddress")->setCheckable(true);
    extras->addSeparator();
    c.addTo(extras, "mnuExtrasFindInFiles", "Find in files...");
    c.addTo(extras, "mnuToolsFindFile", "Find File/Folder");
    c.addTo(extras, "mnuToolsDefApp", "Default Application");
    c.addTo(extras, "mnuToolsLaunch", "Run...");
    extras->addSeparator();
    c.addTo(extras, "mnuExtrasUpdate", "Look for Updates");

    tools = menu(m_bar, "mnuTools", "&Tools");
    toolsEnd = tools->addSeparator();
    c.addTo(tools, "mnuToolsCustom", "Customize...");

    window = menu(m_bar, "mnuWindow", "&Window");
    c.addTo(window, "mnuWindowNew", "New Window");
    window->addSeparator();
    c.addTo(window, "mnuWindowCascade", "Cascade");
    c.addTo(window, "mnuWindowTileH", "Tile Horizontally");
    c.addTo(window, "mnuWindowTileV", "Tile Vertically");
    c.addTo(window, "mnuWindowArrange", "Arrange Icons");
    window->addSeparator();
    c.addTo(window, "mnuWindowMaxAll", "Maximize all");
    c.addTo(window, "mnuWindowMinAll", "Minimize all");
    c.addTo(window, "mnuWindowCloseAll", "Close all");
    windowListStart = window->addSeparator();
    windowListEnd = window->addSeparator();
    c.addTo(window, "mnuWindowWindows", "Windows...");

    help = menu(m_bar, "mnuHelp", "&Help");
    c.addTo(help, "mnuHelpContents", "Contents");
    help->addSeparator();
    helpFilesEnd = help->addSeparator();
    c.addTo(help, "mnuHelpCustomize", "Customize Help...");
    c.addTo(help, "mnuHelpOnHelp", "Help on Help");
    help->addSeparator();
    helpInternet = submenu(help, "mnuHelpInternet", "Internet");
    c.addTo(helpInternet, "mnuHelpHomepage", "Tovik's H&omepage");
    c.addTo(helpInternet, "mnuHelpPMHomepage", "Pennimore Homepage");
    c.addTo(helpInternet, "mnuHelpEmail", "Email to Tovik");
    help->addSeparator();
    c.addTo(help, "mnuHelpAbout", "&About...");

    // The window bar's context menu; "Show" is its default item.
    windowBarMenu = new QMenu(m_bar);
    windowBarMenu->setObjectName(QStringLiteral("mnuTW"));
    QAction *show = c.addTo(windowBarMenu, "mnuTWShow", "Show");
    windowBarMenu->setDefaultAction(show);
    c.addTo(windowBarMenu, "mnuTWMin", "Minimize");
    c.addTo(windowBarMenu, "mnuTWMax", "Maximize");
    windowBarMenu->addSeparator();
    c.addTo(windowBarMenu, "mnuTWSave", "Save");
    c.addTo(windowBarMenu, "mnuTWSaveAs", "Save as...");
    windowBarMenu->addSeparator();
    c.addTo(windowBarMenu, "mnuTWClose", "Close");
}

void MainMenus::buildDocumentMenu(CommandSet &c)
{
    documentMenu = new QMenu(m_bar);
    documentMenu->setObjectName(QStringLiteral("mnuDoc"));
    QMenu *d = documentMenu;
    c.addTo(d, "mnuDocUndo", "Undo\tCtrl+Z");
    c.addTo(d, "mnuDocRedo", "Redo\tShift+Ctrl+Z");
    d->addSeparator();
    c.addTo(d, "mnuDocSelectAll", "Select all\tCtrl+A");
    d->addSeparator();
    c.addTo(d, "mnuDocCut", "Cut\tCtrl+X");
    c.addTo(d, "mnuDocCopy", "Copy\tCtrl+C");
    c.addTo(d, "mnuDocPaste", "Paste\tCtrl+V");
    c.addTo(d, "mnuDocDelete", "Delete\tDel");
    d->addSeparator();
    c.addTo(d, "mnuDocUCase", "Upper Case");
    c.addTo(d, "mnuDocLCase", "Lower Case");
    d->addSeparator();
    c.addTo(d, "mnuDocInsertFile", "Insert File...");
    c.addTo(d, "mnuDocSpecChar", "Special Character");
    c.addTo(d, "mnuDocFollowLink", "Follow Link\tCtrl+Click");
    d->addSeparator();
    c.addTo(d, "mnuDocWhitespace", "Show Whitespace")->setCheckable(true);
    QMenu *bm = d->addMenu(QStringLiteral("Bookmarks"));
    bm->setObjectName(QStringLiteral("mnuDocBookmark"));
    bm->addActions(editBookmarks->actions());
    d->addSeparator();
    c.addTo(d, "mnuDocHelp", "Help\tF1");
}
