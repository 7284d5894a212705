// SPDX-License-Identifier: GPL-3.0-or-later
// The Insert menu's link, target, frame, applet, script, footnote and style sheet commands
// through the main window's actions into real documents.
#include "elements/frmFootNotes.h"
#include "elements/frmTargets.h"
#include "markup/PrintQString.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"
#include "widgets/StatusPanels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each test starts the main window, then creates a site folder with a sub subfolder, where pages
// and relative link targets live.
class MainElements : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("site/sub")));
    }
    // Writes the page under site/ and returns whatever LoadNewDoc gives, possibly nullptr, which
    // each test checks.
    frmDocument *open(const char *name, const QByteArray &text)
    {
        const QString page = site(name);
        QFile f(page);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        return files().LoadNewDoc(page);
    }
    QString site(const char *name) const { return m_dir.filePath(QLatin1String("site/") + name); }
    // Runs a command; whatever modal dialog it opens is handed to fill, which closes it.
    void run(const char *command, std::function<void(QWidget *)> fill = {})
    {
        QAction *a = m_main->commands().action(QLatin1String(command));
        ASSERT_NE(a, nullptr) << command;
        m_main->commands().refreshAction(a);
        ASSERT_TRUE(a->isEnabled()) << command;
        if (fill) {
            QTimer::singleShot(0, [fill] {
                QWidget *dialog = QApplication::activeModalWidget();
                ASSERT_NE(dialog, nullptr);
                fill(dialog);
            });
        }
        a->trigger();
    }
};

TEST_F(MainElements, LinksReplaceOrWrapTheSelection)
{
    frmDocument *doc = open("page.htm", "<p>one two</p>");
    ASSERT_NE(doc, nullptr);
    EditControl *e = doc->htmText();
    // In "<p>one two</p>", columns 3 to 6 hold "one", which the link replaces with the description
    // "Example".
    e->SetSel({0, 3, 0, 6});  // "one"
    run("mnuInsertExtLink", [](QWidget *d) {
        d->findChild<QLineEdit *>("txtURL")->setText("http://example.org/");
        d->findChild<QLineEdit *>("txtDesc")->setText("Example");
        d->findChild<QLineEdit *>("txtLinkTitle")->setText("The \"site\"");
        d->findChild<QPushButton *>("cmdInsert")->click();
    });
    // The quotes in the title come out as &quot; inside the attribute.
    EXPECT_EQ(e->Text(), "<p><A href=\"http://example.org/\" title=\"The &quot;site&quot;\">"
                         "Example</A> two</p>");
    // With a displayed name the caret stands after the link: the next one follows it.
    const int after = int(e->Text().indexOf("</A>")) + 4;
    EXPECT_EQ(e->GetSel(true), (EditControl::Range{0, after, 0, after}));
    const QString withOne = e->Text();
    run("mnuInsertExtLink", [](QWidget *d) {
        d->findChild<QLineEdit *>("txtURL")->setText("http://example.net/");
        d->findChild<QLineEdit *>("txtDesc")->setText("Net");
        d->findChild<QPushButton *>("cmdInsert")->click();
    });
    EXPECT_EQ(e->Text(), QString(withOne).insert(after, "<A href=\"http://example.net/\">Net</A>"));
    e->setText(withOne);

    const int at = int(e->Text().indexOf("two"));
    e->SetSel({0, at, 0, at + 3});
    // The chosen file in sub has a space in its name; the link is written relative to the page's
    // folder with the space encoded as %20.
    m_prompter.answer(QStringList{site("sub/other page.htm")});
    run("mnuInsertLocalLink");
    EXPECT_TRUE(e->Text().endsWith("<A href=\"sub/other%20page.htm\">two</A></p>"));
    EXPECT_EQ(m_prompter.asked().last().text, "Insert Local Link");
    // The file dialog opens in the folder of the page.
    EXPECT_EQ(m_prompter.lastOpen.directory, m_dir.filePath("site"));

    // Cancelled, nothing changes.
    const QString before = e->Text();
    run("mnuInsertExtLink", [](QWidget *d) { d->findChild<QPushButton *>("cmdCancel")->click(); });
    // A null answer stands for a cancelled file dialog.
    m_prompter.answer(QVariant(), QStringLiteral("Insert Local Link"));
    run("mnuInsertLocalLink");
    EXPECT_EQ(e->Text(), before);
}

TEST_F(MainElements, FollowLinkOpensTheBodyDialogAndReportsAMissingFile)
{
    frmDocument *doc = open("page.htm", "<html><body text=\"#000000\">\n<a href=\"gone.htm\">x</a>\n");
    ASSERT_NE(doc, nullptr);
    EditControl *e = doc->htmText();
    // "<html>" takes six characters, so column 9 falls inside "<body" and following the link opens
    // the body dialog.
    e->SetSel({0, 9, 0, 9});   // on "<body"
    QString shown;
    run("mnuDocFollowLink", [&shown](QWidget *d) {
        shown = d->objectName();
        d->findChild<QPushButton *>("cmdCancel")->click();
    });
    EXPECT_EQ(shown, "frmDocBody");

    // `<a href="` takes nine characters, so column 11 lies inside "gone.htm".
    e->SetSel({1, 11, 1, 11});   // on "gone.htm"
    run("mnuDocFollowLink");
    EXPECT_EQ(m_main->statusPanels()->text("Browser"), "File not found: " + site("gone.htm"));
    // A missing target opens no document and asks nothing; only the status panel reports it.
    EXPECT_EQ(m_main->fileCommands()->documents().size(), 1);
    EXPECT_EQ(m_prompter.asked().size(), 0);
}

TEST_F(MainElements, StyleSheetFramesAppletAndScript)
{
    frmDocument *doc = open("page.htm", "<HTML><HEAD><TITLE>t</TITLE></head>\r\n<BODY>\r\n");
    ASSERT_NE(doc, nullptr);
    EditControl *e = doc->htmText();
    // The caret sits after "<BODY>", yet the style sheet link goes into the head on a line of its
    // own before "</head>", with a path relative to the page.
    e->SetSel({1, 6, 1, 6});
    m_prompter.answer(QStringList{site("css/main.css")});
    run("mnuInsertStyle");
    EXPECT_EQ(e->Text(), "<HTML><HEAD><TITLE>t</TITLE>\r\n"
                         "<LINK rel=\"stylesheet\" href=\"css/main.css\" type=\"text/css\">\r\n"
                         "</head>\r\n<BODY>\r\n");

    e->setText(QString());
    run("mnuInsertFrame", [](QWidget *d) {
        // Row 4 of the frame list is the layout with a left column and a right column split into
        // top and bottom rows.
        d->findChild<QListWidget *>("lsvFrames")->setCurrentRow(4);
        d->findChild<QPushButton *>("cmdOK")->click();
    });
    EXPECT_EQ(e->Text(), "<FRAMESET cols=\"30%,70%\">\r\n\t<FRAME src=\"left.html\">\r\n"
                         "\t<FRAMESET rows=\"30%,70%\">\r\n\t\t<FRAME src=\"top.htm\">\r\n"
                         "\t\t<FRAME src=\"bottom.htm\">\r\n\t</FRAMESET>\r\n<NOFRAMES>\r\n"
                         "\tDein Browser unterst&uuml;tzt keine Frames!\r\n</NOFRAMES>\r\n"
                         "</FRAMESET>");

    e->setText(QString());
    run("mnuInsertApplet", [](QWidget *d) {
        d->findChild<QLineEdit *>("txtFile0")->setText("Hello.class");
        d->findChild<QLineEdit *>("txtWidth")->setText("100");
        d->findChild<QPushButton *>("cmdOK")->click();
    });
    // The height was left empty, and the attribute is still written with an empty value.
    EXPECT_EQ(e->Text(), "<APPLET code=\"Hello.class\" width=\"100\" height=\"\">");

    e->setText(QStringLiteral("go();"));
    e->SetSel({0, 0, 0, 5});
    run("mnuInsertDefScritpL", [](QWidget *d) {
        // An empty language leaves only the type attribute; the selected "go();" is moved inside
        // the script's comment lines.
        d->findChild<QComboBox *>("cboLang")->setEditText("");
        d->findChild<QComboBox *>("cboScripttype")->setEditText("text/javascript");
        d->findChild<QPushButton *>("cmdOK")->click();
    });
    EXPECT_EQ(e->Text(), "<SCRIPT type=\"text/javascript\">\r\n<!--\r\n\r\ngo();\r\n//-->\r\n"
                         "</SCRIPT>");
}

TEST_F(MainElements, ToolWindowsActOnTheDocumentTheyWereOpenedFor)
{
    frmDocument *first = open("a.htm", "<a name=\"top\"></a>x<a href=\"#top\">up</a>");
    ASSERT_NE(first, nullptr);
    // Both tool windows are opened while a.htm is active, before b.htm becomes the active
    // document.
    run("mnuInsertAllTargets");
    auto *targets = m_main->findChild<frmTargets *>();
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(targets->isVisible());
    auto *list = targets->findChild<QListView *>("lstTargets");
    ASSERT_EQ(list->model()->rowCount(), 1);
    run("mnuInsertFootnotes");
    auto *notes = m_main->findChild<frmFootNotes *>();
    ASSERT_NE(notes, nullptr);

    frmDocument *second = open("b.htm", "other");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_main->fileCommands()->activeDocument(), second);

    // `<a name="top"></a>` takes 18 characters, so columns 18 to 19 select "x".
    first->htmText()->SetSel({0, 18, 0, 19});  // "x"
    list->setCurrentIndex(list->model()->index(0, 0));
    targets->findChild<QPushButton *>("cmdInsertR")->click();
    EXPECT_EQ(first->htmText()->Text(),
              "<a name=\"top\"></a><A href=\"#top\">x</A><a href=\"#top\">up</a>");
    EXPECT_EQ(second->htmText()->Text(), "other");

    // The tag case changed while the window is open: its text keeps the case it was built in,
    // and the setting is back afterwards.
    m_main->setTagLcase(true);
    notes->findChild<QPushButton *>("cmdReference")->click();
    EXPECT_TRUE(first->htmText()->Text().contains(
        "<SUP><A name=\"fn1\"><A href=\"#fnref1\">1</A></A></SUP>"))
        << qPrintable(first->htmText()->Text());
    EXPECT_TRUE(m_main->TagLcase());
    EXPECT_EQ(second->htmText()->Text(), "other");
    targets->close();
    notes->close();
}

} // namespace
