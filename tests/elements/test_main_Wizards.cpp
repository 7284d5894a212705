// SPDX-License-Identifier: GPL-3.0-or-later
// The wizards and element dialogs through the main window: what they insert into a real
// document, in one undo step, with the user's settings left alone.
#include "markup/PrintQString.h"
#include "app/MainToolbars.h"
#include "base/mINI.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Triggering a dialog's action blocks in its modal loop, so the steps are queued beforehand. Every
// 10 ms a new single shot checks for an active modal widget and runs the steps once one appears.
// If none ever appears, it keeps checking.
void whenModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(10, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
        else
            whenModal(act);
    });
}

// ASSERT_NE in a void helper returns from the helper only, so a missing button fails the test
// without clicking anything.
void click(QWidget *dialog, const char *name)
{
    QPushButton *b = dialog->findChild<QPushButton *>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

class MainWizards : public MainWindowTest {
protected:
    // The config files are copied into the test folder, and Configure is pointed at them and at
    // the test's ini before start(). The window then reads no files of the user's.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QDir().mkpath(m_dir.filePath("config"));
        for (const char *f : {"SpecChar.txt", "type.txt", "lang.txt", "doctype.txt", "metae.txt",
                              "metan.txt"})
            QFile::copy(TestEnv::programDir() + "/config/" + f,
                        m_dir.filePath(QStringLiteral("config/") + f));
        mHTML::Configure(m_dir.filePath("config/SpecChar.txt"), ini());
        start();
    }
    // The file is written before LoadNewDoc opens it. A failed load is recorded and returns null.
    frmDocument *open(const QString &name, const QByteArray &text)
    {
        const QString path = m_dir.filePath(name);
        TestEnv::writeAll(path, text);
        frmDocument *d = m_main->fileCommands()->LoadNewDoc(path);
        EXPECT_NE(d, nullptr);
        return d;
    }
    QAction *action(const char *name) const
    {
        QAction *a = m_main->commands().action(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // refreshAll is called first because enabled states follow the current document. A disabled
    // action returns false instead of being triggered.
    bool run(const char *name)
    {
        m_main->commands().refreshAll();
        QAction *a = action(name);
        if (!a->isEnabled())
            return false;
        a->trigger();
        return true;
    }
    // Looks up the spin box by object name on the Table toolbar, returning null if it is not
    // there.
    QSpinBox *spin(const char *name) const
    {
        return m_main->toolbars().toolbar("Table")->findChild<QSpinBox *>(name);
    }
    // The setting is written to the ini and then read back, since the window only acts on options
    // it has read.
    void setTagLcase(bool on)
    {
        mINI::WriteINI(m_paths->iniFile(), "Editor", "TagLCase", on ? "1" : "0");
        m_main->readOptions();
    }
};

} // namespace

// Every listed command is disabled without a document, while the new-page wizard is not. The
// toolbar's column and row boxes run from 2 to 100 and start at 2.
TEST_F(MainWizards, CommandsNeedADocumentExceptTheWizard)
{
    for (const char *name : {"tbTabInsert", "tbTabInsertRow", "tbTabHeader", "tbTabGridcolor",
                             "tbTabWizard", "mnuInsertMeta", "mnuFormatBody"}) {
        m_main->commands().refreshAll();
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(action("mnuFileNewWizard")->isEnabled());
    open("a.htm", "");
    m_main->commands().refreshAll();
    for (const char *name : {"tbTabInsert", "tbTabInsertRow", "tbTabHeader", "tbTabGridcolor",
                             "tbTabWizard", "mnuInsertMeta", "mnuFormatBody"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    for (const char *name : {"spnTabCol", "spnTabRow"}) {
        ASSERT_NE(spin(name), nullptr) << name;
        EXPECT_EQ(spin(name)->minimum(), 2);
        EXPECT_EQ(spin(name)->maximum(), 100);
        EXPECT_EQ(spin(name)->value(), 2);
    }
}

TEST_F(MainWizards, TableToolbarInsertsAtTheCaret)
{
    frmDocument *d = open("t.htm", "");
    EditControl *e = d->htmText();
    ASSERT_TRUE(run("tbTabInsert"));
    EXPECT_EQ(e->Text(), "<TABLE>\r\n<TR>\r\n\t<TD></TD>\r\n\t<TD></TD>\r\n</TR>\r\n<TR>\r\n"
                         "\t<TD></TD>\r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>");
    EXPECT_EQ(e->GetSel(true), (EditControl::Range{0, 7, 0, 7}));
    e->setText("");
    spin("spnTabCol")->setValue(3);
    // The header takes its colspan from the column box, here 3.
    ASSERT_TRUE(run("tbTabHeader"));
    EXPECT_EQ(e->Text(), "<TR>\r\n\t<TH colspan=\"3\"></TH>\r\n</TR>");
}

// The grid has one more row than the row box: row 0 is the header. Unlike the toolbar texts, the
// wizard lowers "table" too. A single Undo after Save restores the page, so the whole table was
// one edit.
TEST_F(MainWizards, TableWizardInsertsOneUndoStepAndHoldsTheTagCase)
{
    frmDocument *d = open("t.htm", "<P>before</P>\r\n");
    EditControl *e = d->htmText();
    e->SetSel({1, 0, 1, 0});
    setTagLcase(true);
    spin("spnTabCol")->setValue(3);
    spin("spnTabRow")->setValue(3);
    // The steps are queued before run() because the trigger does not return until the dialog
    // closes.
    whenModal([](QWidget *w) {
        auto *grid = w->findChild<QTableWidget *>("zkGridCtl1");
        EXPECT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->rowCount(), 4);
        // Texts without a blank: a tag-case rule applied to the whole text would lower them.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("R%1C%2").arg(r).arg(c)));
        // Cell text is text, whatever characters it holds.
        grid->setItem(3, 2, new QTableWidgetItem(QStringLiteral("darf & leer <sein>")));
        click(w, "cmdOK");
    });
    ASSERT_TRUE(run("tbTabWizard"));
    QString expected = "<P>before</P>\r\n<table>\r\n<tr>\r\n";
    for (int c = 0; c < 3; ++c)
        expected += QStringLiteral("\t<th>R0C%1</th>\r\n").arg(c);
    expected += "</tr>\r\n";
    for (int r = 1; r < 4; ++r) {
        expected += "<tr>\r\n";
        for (int c = 0; c < 3; ++c)
            expected += r == 3 && c == 2 ? QStringLiteral("\t<td>darf &amp; leer &lt;sein&gt;</td>\r\n")
                                         : QStringLiteral("\t<td>R%1C%2</td>\r\n").arg(r).arg(c);
        expected += "</tr>\r\n";
    }
    expected += "</table>";
    EXPECT_EQ(e->Text(), expected);
    EXPECT_TRUE(m_main->TagLcase());     // restored after the insertion
    EXPECT_TRUE(d->Save());
    e->Undo();
    EXPECT_EQ(e->Text(), "<P>before</P>\r\n");
}

// With 100 rows, the grid has 101, which gives 100 TH and 10000 TD cells. The last is "100 99",
// and it ends just before the "x" that was at the caret. One Undo empties the undo stack again.
TEST_F(MainWizards, TableWizardHundredByHundredIsOneInsertion)
{
    frmDocument *d = open("big.htm", "x");
    EditControl *e = d->htmText();
    spin("spnTabCol")->setValue(100);
    spin("spnTabRow")->setValue(100);
    whenModal([](QWidget *w) {
        auto *grid = w->findChild<QTableWidget *>("zkGridCtl1");
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1 %2").arg(r).arg(c)));
        click(w, "cmdOK");
    });
    ASSERT_TRUE(run("tbTabWizard"));
    const QString text = e->Text();
    EXPECT_EQ(text.count("<TD>"), 100 * 100);
    EXPECT_EQ(text.count("<TH>"), 100);
    EXPECT_TRUE(text.contains("\t<TD>100 99</TD>\r\n</TR>\r\n</TABLE>x"));
    e->Undo();
    EXPECT_EQ(e->Text(), "x");
    EXPECT_FALSE(e->CanUndo());
}

TEST_F(MainWizards, MetaTagsGoAboveTheHeadEndFoundWithoutTheFindSettings)
{
    frmDocument *d = open("m.htm", "<html>\r\n<head>\r\n<title>t</title>\r\n</Head>\r\n"
                                   "<body>\r\n</HEAD>\r\n</body>\r\n</html>");
    EditControl *e = d->htmText();
    e->setFindText("title");
    e->setSearchCaseSensitive(true);
    e->SetSel({5, 0, 5, 0});
    whenModal([](QWidget *w) {
        auto *name = w->findChild<QComboBox *>("cboMetaName");
        name->setCurrentText("expires");
        w->findChild<QToolBar *>("tbMetaTag")->findChild<QAction *>("New")->trigger();
        name->setCurrentText("content-type");
        w->findChild<QToolBar *>("tbMetaTag")->findChild<QAction *>("New")->trigger();
        click(w, "cmdOK");
    });
    // The dialog's steps run in the queued callback while the action is triggered here.
    ASSERT_TRUE(run("mnuInsertMeta"));
    EXPECT_EQ(e->Text(), "<html>\r\n<head>\r\n<title>t</title>\r\n\r\n\r\n"
                         "<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                         "\r\n<META http-equiv=\"expires\" content=\"now\">\r\n</Head>\r\n"
                         "<body>\r\n</HEAD>\r\n</body>\r\n</html>");
    EXPECT_EQ(e->FindText(), "title");
    EXPECT_TRUE(e->SearchCaseSensitive());
    // A single Undo removes both META lines.
    e->Undo();
    EXPECT_EQ(e->Text().count("<META"), 0);

    // With no tags in the list the document stays as it is.
    const QString before = e->Text();
    whenModal([](QWidget *w) { click(w, "cmdOK"); });
    ASSERT_TRUE(run("mnuInsertMeta"));
    EXPECT_EQ(e->Text(), before);
}

// The dialog shows bgcolor normalised to "#FFFFFF", and OK without an edit leaves the page byte
// for byte as it was. The second run changes only bgcolor, in place, quoted and in upper case, and
// appends topmargin. The unknown attributes, including the '>' inside onload, survive into the
// saved file.
TEST_F(MainWizards, BodyDialogKeepsWhatItDoesNotChange)
{
    const QByteArray page = "<html><head></head>\n<BODY class=\"home\" onload=\"init('x>y')\" "
                            "bgcolor=#ffffff vlink=\"#800080\">\n<p>x</p>\n</body></html>\n";
    frmDocument *d = open("b.htm", page);
    EditControl *e = d->htmText();
    e->setFindText("p");

    whenModal([](QWidget *w) {
        EXPECT_EQ(w->findChild<QLineEdit *>("txtColor0")->text(), "#FFFFFF");
        EXPECT_EQ(w->findChild<QLineEdit *>("txtColor2")->text(), "");
        EXPECT_EQ(w->findChild<QLineEdit *>("txtColor3")->text(), "#800080");
        click(w, "cmdOK");
    });
    ASSERT_TRUE(run("mnuFormatBody"));
    EXPECT_FALSE(d->Save());
    EXPECT_EQ(e->Text(), QString::fromUtf8(page));

    // The background box is cleared before typing, so the new colour replaces the old one rather
    // than adding to it.
    whenModal([](QWidget *w) {
        auto *back = w->findChild<QLineEdit *>("txtColor0");
        back->clear();
        QTest::keyClicks(back, "ff0000");
        QTest::keyClicks(w->findChild<QLineEdit *>("txtTopMargin"), "0");
        click(w, "cmdOK");
    });
    ASSERT_TRUE(run("mnuFormatBody"));
    EXPECT_EQ(e->Text(), "<html><head></head>\n<BODY class=\"home\" onload=\"init('x>y')\" "
                         "bgcolor=\"#FF0000\" vlink=\"#800080\" topmargin=\"0\">\n<p>x</p>\n"
                         "</body></html>\n");
    EXPECT_EQ(e->FindText(), "p");
    ASSERT_TRUE(m_main->fileCommands()->activeDocument()->SaveFile(m_dir.filePath("b.htm")));
    EXPECT_TRUE(TestEnv::readAll(m_dir.filePath("b.htm"))
                    .contains("<BODY class=\"home\" onload=\"init('x>y')\" bgcolor=\"#FF0000\""));
}

// Four Next clicks take the wizard through to the end. The page is then saved at the chosen path
// and opened as the active document.
TEST_F(MainWizards, NewPageFromTheWizard)
{
    const QString file = m_dir.filePath("site/new.htm");
    QDir().mkpath(m_dir.filePath("site"));
    whenModal([file](QWidget *w) {
        w->findChild<QLineEdit *>("txtFilename")->setText(file);
        w->findChild<QLineEdit *>("txtTitle")->setText("Fresh");
        for (int i = 0; i < 4; ++i)
            click(w, "cmdNext");
    });
    ASSERT_TRUE(run("mnuFileNewWizard"));
    frmDocument *d = m_main->fileCommands()->activeDocument();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Filename(), file);
    const QByteArray saved = TestEnv::readAll(file);
    // A new page takes the new documents' line ending, LF unless the user chose another.
    EXPECT_FALSE(saved.contains('\r'));
    EXPECT_TRUE(saved.startsWith("<!DOCTYPE html>\n<HTML>\n<HEAD>\n\t<TITLE>Fresh</TITLE>"))
        << saved.constData();
    EXPECT_TRUE(saved.trimmed().endsWith("</BODY>\n</HTML>"));

    // Cancel makes no document.
    const int count = m_main->fileCommands()->documents().size();
    whenModal([](QWidget *w) { click(w, "cmdCancel"); });
    ASSERT_TRUE(run("mnuFileNewWizard"));
    EXPECT_EQ(m_main->fileCommands()->documents().size(), count);
}
