// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer in the main window: the project tree with its groups, the trash, files dragged
// or dropped into a page, its place on the screen kept across starts.
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/ExplorerWiring.h"
#include "app/frmMain.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "explorer/CodeList.h"
#include "explorer/DiskBrowser.h"
#include "explorer/ExplorerPreview.h"
#include "widgets/StatusPanels.h"
#include "explorer/ProjectTree.h"
#include "explorer/frmDock.h"
#include "platform/EditControl.h"
#include "markup/PrintQString.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QComboBox>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own temporary folder holding a program folder and a web folder of small
// files. Among them are page.htm, with CRLF endings and upper-case tags, and a 40 by 30 picture.
// The main window is built on demand by start().
class Explorer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<AppPaths>(m_dir.path() + "/prog", QStringLiteral("tester"));
        QDir().mkpath(m_paths->programDir());
        const char *names[] = {"index.htm", "about.html", "site.css", "app.js", "Makefile"};
        for (const char *name : names)
            TestEnv::writeAll(path(name), "x\n");
        TestEnv::writeAll(path("page.htm"), "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n"
                                            "<BODY>\r\nword\r\n</BODY>\r\n</HTML>\r\n");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        // path() has already created img, since QImage::save writes only into an existing folder.
        ASSERT_TRUE(image.save(path("img/logo.png")));
    }
    // Each open document gets setSave(false) before the window closes. A test that never called
    // start() has nothing to close.
    void TearDown() override
    {
        if (m_main) {
            for (frmDocument *d : m_main->fileCommands()->documents())
                d->setSave(false);
            m_main->close();
        }
    }
    // Maps a name into the web folder and creates its parent folders on the way, so nested names
    // such as img/logo.png can be written directly.
    QString path(const QString &name) const
    {
        const QString p = m_dir.filePath("web/" + name);
        QDir().mkpath(QFileInfo(p).path());
        return p;
    }
    // The window is kept in m_main so TearDown can close it. MDIForm_Load receives the files as if
    // they were named on the command line.
    frmMain &start(const QStringList &files = {})
    {
        m_main = std::make_unique<frmMain>(*m_paths);
        m_main->MDIForm_Load(files);
        return *m_main;
    }
    // ensureDock creates the explorer's dock if it does not exist yet.
    frmDock &dock() { return m_main->explorer()->ensureDock(); }
    ProjectTree &tree() { return *dock().projectTree(); }
    // Group text -> the file names under it, in the tree's order.
    QMap<QString, QStringList> groups()
    {
        QMap<QString, QStringList> out;
        QTreeWidgetItem *root = tree().root();
        for (int g = 0; g < root->childCount(); ++g) {
            QStringList files;
            for (int f = 0; f < root->child(g)->childCount(); ++f)
                files.append(root->child(g)->child(f)->text(0));
            out.insert(root->child(g)->text(0), files);
        }
        return out;
    }
    // Reads a key from the Explorer section of the program's ini file, or def when the key is
    // missing.
    QString ini(const char *key, const char *def = "")
    {
        return mINI::GetINIString(m_paths->iniFile(), "Explorer", key, def);
    }

    // Members are destroyed in reverse order, so the window goes first, before the paths and the
    // temporary folder it uses.
    QTemporaryDir m_dir;
    // Answers queued on it go, in order, to the prompts the program shows, and it records what was
    // asked.
    ScriptedPrompter m_prompter;
    std::unique_ptr<AppPaths> m_paths;
    std::unique_ptr<frmMain> m_main;
};

} // namespace

TEST_F(Explorer, ProjectTreeFollowsTheProjectThroughSaveLoadAndRemove)
{
    frmMain &main = start();
    for (const char *name : {"index.htm", "about.html", "site.css", "Makefile", "img/logo.png"})
        main.workspace().AddProjFile(path(name));
    // A file added again has one node, filed anew.
    main.workspace().AddProjFile(path("index.htm"));
    EXPECT_EQ(tree().root()->text(0), "New Project");
    // Files are grouped by extension: .htm and .html both go to HTML Files, and a file without an
    // extension goes to Other Files.
    const QMap<QString, QStringList> expected{
        {"HTML Files", {"about.html", "index.htm"}},
        {"Style Sheets Files", {"site.css"}},
        {"Graphics", {"logo.png"}},
        {"Other Files", {"Makefile"}}};
    EXPECT_EQ(groups(), expected);
    // Groups sort by their text.
    QStringList order;
    for (int g = 0; g < tree().root()->childCount(); ++g)
        order.append(tree().root()->child(g)->text(0));
    EXPECT_EQ(order, (QStringList{"Graphics", "HTML Files", "Other Files",
                                  "Style Sheets Files"}));
    EXPECT_EQ(tree().node(path("site.css"))->data(0, ProjectTree::KeyRole), path("site.css"));

    // A new document shows under its caption until it closes unsaved.
    frmDocument *untitled = main.fileCommands()->LoadNewDoc(QString(), false, true, "htm");
    ASSERT_NE(untitled, nullptr);
    const QString caption = untitled->caption();
    EXPECT_TRUE(tree().hasNode(caption));
    main.findWindow(caption)->close();
    EXPECT_FALSE(tree().hasNode(caption));

    const QString project = m_dir.filePath("site.pmp");
    // Saving sets the root's text and its TagRole to the project's path.
    main.SaveProject(project);
    EXPECT_EQ(tree().root()->text(0), project);
    EXPECT_EQ(tree().root()->data(0, ProjectTree::TagRole), project);

    // "Remove" on a file node takes it out of the project and the tree.
    dock().selectTab(frmDock::ProjectTab);
    tree().setCurrentItem(tree().node(path("Makefile")));
    dock().cmdRemove();
    EXPECT_FALSE(main.workspace().IsInProject(path("Makefile")));
    EXPECT_FALSE(tree().hasNode(path("Makefile")));
    main.SaveProject(project);

    // Loading fills the tree anew and brings the "Project" tab to the front.
    dock().selectTab(frmDock::FilesTab);
    main.workspace().AddProjFile(path("app.js"));
    m_prompter.answer(Prompter::No);   // do not save the changed project
    main.LoadProject(project);
    EXPECT_EQ(dock().currentTab(), frmDock::ProjectTab);
    EXPECT_EQ(dock().windowTitle(), "Explorer - [site.pmp]");
    EXPECT_FALSE(tree().hasNode(path("app.js")));
    // The saved project lacked Makefile, so its group is gone, and the unsaved app.js is dropped.
    QMap<QString, QStringList> afterLoad = expected;
    afterLoad.remove("Other Files");
    EXPECT_EQ(groups(), afterLoad);

    // Removing the root asks first; No keeps the project, Yes starts a new one.
    tree().setCurrentItem(tree().root());
    m_prompter.clear();
    m_prompter.answer(Prompter::No);
    dock().cmdRemove();
    // The first removal consumes only the No; the Yes is queued for the second.
    EXPECT_EQ(m_prompter.asked().size(), 1);
    EXPECT_EQ(main.project().name(), project);
    m_prompter.answer(Prompter::Yes);
    dock().cmdRemove();
    EXPECT_EQ(main.project().name(), "");
    EXPECT_TRUE(main.project().members().isEmpty());
    EXPECT_EQ(tree().root()->text(0), "New Project");
    EXPECT_EQ(tree().root()->childCount(), 0);
    EXPECT_EQ(dock().windowTitle(), "Explorer - [Project]");
}

// Save As stays disabled while the project has no members, and membership changes alone enable or
// disable it again.
TEST_F(Explorer, AddingFromTheExplorerRefusesMembersAndRefreshesSaveAs)
{
    frmMain &main = start();
    QAction *saveAs = main.commands().action("mnuFileSaveAs");
    main.commands().refreshAction(saveAs);
    EXPECT_FALSE(saveAs->isEnabled());

    // "Add this File to the Project" on the disk browser's selection.
    dock().selectTab(frmDock::FilesTab);
    DiskBrowser *disk = dock().diskBrowser();
    disk->setPattern(14);
    disk->setFolder(QFileInfo(path("site.css")).path());
    // The file list fills asynchronously, so the selection is retried until the file shows up in
    // it, for up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        disk->selectFile(path("site.css"));
        return disk->selectedFile() == path("site.css");
    }, 5000));
    // On the Files tab cmdNew adds the selected file. A second call meets the existing member and
    // shows a message, answered by the queued Ok.
    dock().cmdNew();
    EXPECT_TRUE(main.workspace().IsInProject(path("site.css")));
    EXPECT_TRUE(tree().hasNode(path("site.css")));
    EXPECT_TRUE(saveAs->isEnabled());
    m_prompter.answer(Prompter::Ok, "already a member");
    dock().cmdNew();
    EXPECT_EQ(m_prompter.messages(),
              QStringList{"The File '" + path("site.css") + "' is already a member of the project."});

    // Files dropped on the tree: a folder is refused, a member gives the message again.
    m_prompter.clear();
    // A folder, a new file and a member arrive in one drop. The folder and the member each give a
    // message, in drop order, and only app.js is added.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("img")), QUrl::fromLocalFile(path("app.js")),
                  QUrl::fromLocalFile(path("site.css"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_prompter.answer(Prompter::Ok, "can't be added");
    m_prompter.answer(Prompter::Ok, "already a member");
    QApplication::sendEvent(tree().viewport(), &drop);
    EXPECT_EQ(m_prompter.messages(),
              (QStringList{"The File '" + path("img") + "' can't be added to the Project.",
                           "The File '" + path("site.css")
                               + "' is already a member of the project."}));
    EXPECT_TRUE(main.workspace().IsInProject(path("app.js")));

    // Removed again, "Save as" has nothing left to save.
    main.workspace().RemoveProjFile(path("site.css"));
    main.workspace().RemoveProjFile(path("app.js"));
    EXPECT_FALSE(saveAs->isEnabled());
}

// HOME points at the temporary folder so the trash used lies under it. The expected paths are
// below its .qttest/share/Trash, with the file in files and its .trashinfo in info.
TEST_F(Explorer, DeleteAsksAndMovesTheFileToTheTrash)
{
    // The trash of this test's own home folder.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", m_dir.path().toUtf8());
    frmMain &main = start();
    dock().selectTab(frmDock::FilesTab);
    DiskBrowser *disk = dock().diskBrowser();
    disk->setPattern(14);
    disk->setFolder(QFileInfo(path("app.js")).path());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        disk->selectFile(path("app.js"));
        return disk->selectedFile() == path("app.js");
    }, 5000));
    // cmdRemove on the Files tab asks first: No leaves the file in place, and Yes moves it to the
    // trash.
    m_prompter.answer(Prompter::No);
    dock().cmdRemove();
    EXPECT_TRUE(QFile::exists(path("app.js")));
    m_prompter.answer(Prompter::Yes);
    dock().cmdRemove();
    EXPECT_FALSE(QFile::exists(path("app.js")));
    const QString trash = m_dir.path() + "/.qttest/share/Trash/";
    EXPECT_EQ(TestEnv::readAll(trash + "files/app.js"), "x\n");
    EXPECT_TRUE(QFile::exists(trash + "info/app.js.trashinfo"));
    ASSERT_EQ(m_prompter.asked().size(), 2);
    EXPECT_EQ(m_prompter.asked().at(1).text,
              "Do you want to move '" + path("app.js") + "' to the trash?");
    // HOME is restored before the window closes.
    qputenv("HOME", home);
    main.close();
}

TEST_F(Explorer, DroppedFilesAndDraggedTagsGoWhereTheGeneratorsSay)
{
    frmMain &main = start();
    frmDocument *doc = main.fileCommands()->LoadNewDoc(path("page.htm"));
    ASSERT_NE(doc, nullptr);
    EditControl *edit = doc->htmText();
    QWidget *viewport = edit->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
    ASSERT_NE(viewport, nullptr);
    // Drops at the caret's place, as a user drops where the caret shows.
    auto dropOnEditor = [&](QMimeData &data) {
        const QPoint at = viewport->mapFrom(edit, edit->caretRect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    };

    // A style sheet dropped anywhere on the page goes above </HEAD>; a page is linked where
    // it is dropped.
    edit->SetSel({5, 2, 5, 2});
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(path("site.css"))});
    dropOnEditor(files);
    QMimeData page;
    page.setUrls({QUrl::fromLocalFile(path("about.html"))});
    // Looked up again because the inserted LINK line moved "word" down one line.
    const int word = int(edit->Text().split("\r\n").indexOf("word"));
    edit->SetSel({word, 0, word, 0});
    dropOnEditor(page);
    EXPECT_EQ(edit->Text(),
              "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n"
              "<LINK rel=\"stylesheet\" href=\"site.css\" type=\"text/css\">\r\n"
              "</HEAD>\r\n<BODY>\r\n<A href=\"about.html\"></A>word\r\n</BODY>\r\n</HTML>\r\n");

    // A picture dragged from the tree carries its tag with the size from the file.
    main.workspace().AddProjFile(path("img/logo.png"));
    // dragText builds the tag from the file: width and height come from the picture, and the alt
    // holds the name and size. The file is asserted to be under 1000 bytes, and the alt reads 1kb.
    const QString tag = tree().dragText(path("img/logo.png"));
    ASSERT_LT(QFileInfo(path("img/logo.png")).size(), 1000);
    EXPECT_EQ(tag, "<IMG src=\"img/logo.png\" width=\"40\" height=\"30\" "
                   "alt=\"logo.png - 1kb\" border=\"0\">");
    QMimeData dragged;
    dragged.setText(tag);
    edit->SetSel({0, 0, 0, 0});
    // Kept to check that the drop adds exactly the tag's characters.
    const QString before = edit->Text();
    // The drag starts in the explorer's tree, which holds the keyboard then.
    main.show();
    dock().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    dock().tabs()->setCurrentIndex(frmDock::ProjectTab);
    tree().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree().hasFocus(); }, 5000));
    dropOnEditor(dragged);
    EXPECT_EQ(edit->Text().size(), before.size() + tag.size());
    EXPECT_TRUE(edit->Text().contains(tag));
    EXPECT_TRUE(doc->Save());   // modified
    // After the drop the keys go to the editor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit->focusProxy(); },
                                5000));
}

// Each block starts a new window, closes it and resets m_main, so the next start reads the ini
// file afresh. Dock(4) docks the explorer on the right and Dock(2) at the bottom, and AlignEx
// keeps that number.
TEST_F(Explorer, PlaceAndSizeAreKeptAcrossStarts)
{
    {
        frmMain &main = start();
        main.resize(1200, 800);
        main.show();
        ASSERT_NE(main.explorerDock(), nullptr);   // shown at the first start
        EXPECT_TRUE(main.commands().action("mnuViewExplorer")->isChecked());
        dock().Dock(4);
        // The width is set to 333 pixels; the next start must restore it to within 3.
        main.resizeDocks({&dock()}, {333}, Qt::Horizontal);
        QCoreApplication::processEvents();
        EXPECT_EQ(main.dockWidgetArea(&dock()), Qt::RightDockWidgetArea);
        main.close();
        m_main.reset();
    }
    EXPECT_EQ(ini("AlignEx"), "4");
    EXPECT_EQ(ini("ExDocked"), "1");
    EXPECT_EQ(ini("Show"), "1");
    // ExWidth keeps its value even when the explorer later sits at the bottom and is hidden.
    const int twips = ini("ExWidth").toInt();
    {
        frmMain &main = start();
        main.resize(1200, 800);
        main.show();
        ASSERT_NE(main.explorerDock(), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(main.dockWidgetArea(&dock()), Qt::RightDockWidgetArea);
        EXPECT_NEAR(dock().width(), 333, 3);
        // Docked at the bottom, then closed by the user: it stays closed at the next start.
        dock().Dock(2);
        EXPECT_EQ(main.dockWidgetArea(&dock()), Qt::BottomDockWidgetArea);
        main.commands().action("mnuViewExplorer")->trigger();
        EXPECT_TRUE(dock().isHidden());
        EXPECT_FALSE(main.commands().action("mnuViewExplorer")->isChecked());
        main.close();
        m_main.reset();
    }
    EXPECT_EQ(ini("AlignEx"), "2");
    EXPECT_EQ(ini("Show"), "0");
    EXPECT_EQ(ini("ExWidth").toInt(), twips);
    {
        frmMain &main = start();
        main.show();
        // With Show at 0 the dock is not created at start; the menu action creates it at its last
        // area.
        EXPECT_EQ(main.explorerDock(), nullptr);
        main.commands().action("mnuViewExplorer")->trigger();
        ASSERT_NE(main.explorerDock(), nullptr);
        EXPECT_TRUE(main.commands().action("mnuViewExplorer")->isChecked());
        EXPECT_EQ(main.dockWidgetArea(&dock()), Qt::BottomDockWidgetArea);
        // Floating, it keeps its place and size.
        dock().setFloating(true);
        dock().setGeometry(QRect(main.geometry().topLeft() + QPoint(150, 90), QSize(420, 520)));
        main.close();
        m_main.reset();
    }
    EXPECT_EQ(ini("ExDocked"), "0");
    EXPECT_EQ(ini("Show"), "1");
    {
        // This last window is not reset here; TearDown closes it.
        frmMain &main = start();
        main.show();
        ASSERT_NE(main.explorerDock(), nullptr);
        EXPECT_TRUE(dock().isFloating());
        EXPECT_NEAR(dock().width(), 420, 3);
        EXPECT_NEAR(dock().height(), 520, 3);
    }
}

// A stored folder equal to the program folder is replaced by the home folder. The pattern box
// starts with the web-file patterns, leaves out project files and ends with All files.
TEST_F(Explorer, FilesTabStartsAtHomeNotTheProgramFolderWithTheWebFilesFilter)
{
    // The folder left last time is the program folder: that is no place of the user's.
    mINI::WriteINI(m_paths->iniFile(), "Explorer", "DefPath", m_paths->programDir());
    start();
    DiskBrowser *disk = dock().diskBrowser();
    EXPECT_EQ(disk->currentFolder(), QDir::homePath());
    EXPECT_TRUE(disk->patternBox()->currentText().startsWith("*.htm;*.html;*.shtml;*.css;*.js"));
    EXPECT_FALSE(disk->patternBox()->currentText().contains("pmp"));
    EXPECT_EQ(disk->patternBox()->itemText(disk->patternBox()->count() - 1), "All files");
}

TEST_F(Explorer, FilesTabShownAtStartOpensAtTheStartDocumentsFolder)
{
    // The explorer comes up with the window, before the documents given on the command line.
    mINI::WriteINI(m_paths->iniFile(), "Explorer", "Show", "1");
    mINI::WriteINI(m_paths->iniFile(), "Explorer", "DefPath", m_paths->programDir());
    const QString page = path("img/page.htm");
    TestEnv::writeAll(page, "<p>x</p>\n");
    // The folder of the document named at start wins over the stored DefPath.
    start({page});
    ASSERT_NE(m_main->explorerDock(), nullptr);
    EXPECT_EQ(dock().diskBrowser()->currentFolder(), QFileInfo(page).path());
}

// DefPath and DefExt restore the folder and the pattern, and the folder tree selects that folder.
// The model loads asynchronously, so its expansion and scrolling are polled.
TEST_F(Explorer, DiskBrowserStartsInTheInitialPathWithItsFoldersOpen)
{
    mINI::WriteINI(m_paths->iniFile(), "Explorer", "DefPath", QFileInfo(path("img/logo.png")).path());
    mINI::WriteINI(m_paths->iniFile(), "Explorer", "DefExt", "12");
    frmMain &main = start();
    main.show();
    DiskBrowser *disk = dock().diskBrowser();
    QTreeView *folders = disk->folderTree();
    auto *model = static_cast<QFileSystemModel *>(folders->model());
    const QString folder = QFileInfo(path("img/logo.png")).path();
    EXPECT_EQ(disk->currentFolder(), folder);
    EXPECT_EQ(disk->patternBox()->currentText(), "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.dib");
    EXPECT_EQ(model->filePath(folders->currentIndex()), folder);
    // Every folder above it is open, so the user sees where the list is.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QModelIndex up = folders->currentIndex().parent(); up.isValid(); up = up.parent())
            if (!folders->isExpanded(up))
                return false;
        return true;
    }, 5000));
    // ... and in view.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return folders->viewport()->rect().intersects(folders->visualRect(folders->currentIndex()));
    }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        disk->selectFile(path("img/logo.png"));
        return disk->selectedFile() == path("img/logo.png");
    }, 5000));
}

// Each paste entry acts on the selected tree node at the editor's selection. link wraps the
// selected word in an anchor. js, and default for a style sheet, add tags above </HEAD> in the
// order pasted. picture inserts an IMG without a size for a missing file. default does nothing for
// a file without an extension, and onlyname inserts the bare name.
TEST_F(Explorer, InsertMenuPlacesEachKindOfTag)
{
    frmMain &main = start();
    TestEnv::writeAll(path("gone.png"), "");
    main.workspace().AddProjFile(path("site.css"));
    main.workspace().AddProjFile(path("app.js"));
    main.workspace().AddProjFile(path("about.html"));
    main.workspace().AddProjFile(path("gone.png"));
    main.workspace().AddProjFile(path("Makefile"));
    // Removed after being added, so the picture tag has no file to read a size from.
    QFile::remove(path("gone.png"));   // inserted as a picture that no longer exists
    frmDocument *doc = main.fileCommands()->LoadNewDoc(path("page.htm"));
    ASSERT_NE(doc, nullptr);
    EditControl *edit = doc->htmText();
    dock().selectTab(frmDock::ProjectTab);
    auto paste = [&](const QString &file, const char *menuKey) {
        tree().setCurrentItem(tree().node(file));
        QAction *entry = dock().pasteMenu()->findChild<QAction *>(QString::fromLatin1(menuKey));
        ASSERT_NE(entry, nullptr) << menuKey;
        entry->trigger();
    };
    const int word = int(edit->Text().split("\r\n").indexOf("word"));
    edit->SetSel({word, 0, word, 4});
    paste(path("about.html"), "link");
    paste(path("app.js"), "js");
    paste(path("site.css"), "default");
    // With the caret at the start, each insert leaves the caret after the inserted text, so
    // Makefile follows the IMG tag.
    edit->SetSel({0, 0, 0, 0});
    paste(path("gone.png"), "picture");
    paste(path("Makefile"), "default");     // no extension: nothing
    paste(path("Makefile"), "onlyname");
    EXPECT_EQ(edit->Text(),
              "<IMG src=\"gone.png\" border=\"0\">Makefile<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n"
              "<SCRIPT language=\"JavaScript 1.1\" src=\"app.js\" "
              "type=\"text/javascript\"></SCRIPT>\r\n"
              "<LINK rel=\"stylesheet\" href=\"site.css\" type=\"text/css\">\r\n"
              "</HEAD>\r\n<BODY>\r\n<A href=\"about.html\">word</A>\r\n</BODY>\r\n</HTML>\r\n");

    // The Directories menu offers only the folders the project names.
    main.project().setImageDir(QFileInfo(path("img/logo.png")).path());
    // aboutToShow is emitted directly to run the menu's enabling. Only the picture folder is set,
    // so only dirpic is enabled, and triggering it opens that folder on the Files tab.
    emit dock().dirsMenu()->aboutToShow();
    QStringList enabled;
    for (QAction *a : dock().dirsMenu()->actions())
        if (a->isEnabled())
            enabled.append(a->objectName());
    EXPECT_EQ(enabled, QStringList{"dirpic"});
    dock().dirsMenu()->findChild<QAction *>("dirpic")->trigger();
    EXPECT_EQ(dock().currentTab(), frmDock::FilesTab);
    EXPECT_EQ(dock().diskBrowser()->currentFolder(), QFileInfo(path("img/logo.png")).path());
}

// Files in the program folder's Scripts folder become code items named without .txt.
// InsertCodeFile puts the selected snippet at the caret of the current document.
TEST_F(Explorer, CodeListInsertsSnippetsAndPreviewShowsOnlyTheStartOfBigFiles)
{
    QDir().mkpath(m_paths->programDir() + "Scripts");
    TestEnv::writeAll(m_paths->programDir() + "Scripts/Hello.txt", "<!-- hello -->");
    frmMain &main = start();
    dock().selectTab(frmDock::CodeTab);
    CodeList *code = dock().codeList();
    ASSERT_EQ(code->count(), 1);
    EXPECT_EQ(code->item(0)->text(), "Hello");
    code->setCurrentRow(0);
    dock().InsertCodeFile();     // no document: nothing happens
    frmDocument *doc = main.fileCommands()->LoadNewDoc(path("page.htm"));
    ASSERT_NE(doc, nullptr);
    doc->htmText()->SetSel({0, 0, 0, 0});
    dock().InsertCodeFile();
    EXPECT_TRUE(doc->htmText()->Text().startsWith("<!-- hello --><HTML>"));

    // The preview shows the code item, then a picture with its info, then a big text cut.
    dock().selectTab(frmDock::PreviewTab);
    EXPECT_EQ(dock().preview()->previewText(), "<!-- hello -->");
    main.workspace().AddProjFile(path("img/logo.png"));
    dock().selectTab(frmDock::ProjectTab);
    tree().setCurrentItem(tree().node(path("img/logo.png")));
    dock().selectTab(frmDock::PreviewTab);
    EXPECT_TRUE(dock().preview()->infoText().contains("Type: PNG<br>Width: 40 Pixel<br>"
                                                      "Height: 30 Pixel<br>"));
    EXPECT_EQ(main.statusPanels()->text("Browser"), "Preview from " + path("img/logo.png"));
    // A 200 KiB file is cut to its first 64 KiB, 65536 characters, followed by a line reading
    // [...], so END never shows.
    const QByteArray big = QByteArray(200 * 1024, 'a') + "END";
    TestEnv::writeAll(path("big.txt"), big);
    main.workspace().AddProjFile(path("big.txt"));
    dock().selectTab(frmDock::ProjectTab);
    tree().setCurrentItem(tree().node(path("big.txt")));
    dock().selectTab(frmDock::PreviewTab);
    const QString shown = dock().preview()->previewText();
    EXPECT_EQ(shown, QString(64 * 1024, 'a') + "\n[...]");
}

// cmdSaveAs on a closed member asks for a new name through the prompter. An existing target is
// refused with a message and the file is left in place. A free name moves the file and renames it
// in both the project and the tree.
TEST_F(Explorer, SaveAsOnAClosedMemberMovesItsFile)
{
    frmMain &main = start();
    main.workspace().AddProjFile(path("about.html"));
    dock().selectTab(frmDock::ProjectTab);
    tree().setCurrentItem(tree().node(path("about.html")));
    // An existing name is refused: the explorer never overwrites a file.
    m_prompter.answer(path("index.htm"));
    m_prompter.answer(Prompter::Ok, "can't be moved");
    dock().cmdSaveAs();
    EXPECT_EQ(m_prompter.messages(), QStringList{"The File '" + path("about.html")
                                                 + "' can't be moved to '" + path("index.htm")
                                                 + "'."});
    EXPECT_TRUE(QFile::exists(path("about.html")));
    m_prompter.answer(path("team.html"));
    dock().cmdSaveAs();
    EXPECT_FALSE(QFile::exists(path("about.html")));
    EXPECT_EQ(TestEnv::readAll(path("team.html")), "x\n");
    EXPECT_EQ(main.project().members(), QStringList{path("team.html")});
    EXPECT_EQ(tree().fileKeys(), QStringList{path("team.html")});
}
