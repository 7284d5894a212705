// SPDX-License-Identifier: GPL-3.0-or-later
// The element dialogs driven as a user would: steps, input rules, the grid, remembered values,
// OK, Cancel and Help.
#include "markup/PrintQString.h"
#include "base/mINI.h"
#include "editor_config/frmHelp.h"
#include "editor_config/mHelpView.h"
#include "elements/BodyPreview.h"
#include "elements/frmDocBody.h"
#include "elements/frmMetaTags.h"
#include "elements/frmTabAdv.h"
#include "elements/frmTabWiz.h"
#include "elements/frmWizard.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The wizards read their lists and defaults from the program's config folder.
QString configDir() { return TestEnv::programDir() + "/config/"; }

template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// This is a real mouse click, so it only takes effect on an enabled, visible button, unlike
// QAbstractButton::click().
void click(QWidget *w, const char *button)
{
    QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
}

// Runs act on the next modal dialog once it shows.
void whenModal(std::function<void(QWidget *)> act)
{
    // exec() blocks the test until the dialog closes, so this check is armed before the click that
    // opens the dialog. It polls every 10 ms and runs act once on the first active modal widget.
    // If none appears, it keeps re-arming.
    QTimer::singleShot(10, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
        else
            whenModal(act);
    });
}

class Wizards : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_wizardIni = m_dir.filePath("wizard.ini");
        m_mainIni = m_dir.filePath("pmop.ini");
        mINI::WriteINI(m_mainIni, "Pers", "Name", "Ann");
        // Help buttons need a help file path to open the help window.
        mHelpView::SetHelpFilePath(TestEnv::programDir() + "/help/pennimore.html");
    }
    QTemporaryDir m_dir;
    QString m_wizardIni, m_mainIni;
    ScriptedPrompter m_prompter;
};

} // namespace

TEST_F(Wizards, DocumentWizardStepsDefaultsAndFinish)
{
    frmWizard w(configDir(), m_wizardIni, m_mainIni, false);
    w.show();
    // Makes the wizard active so that key events reach its focused boxes.
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.windowTitle(), "HTML Wizard - Step 1");
    EXPECT_FALSE(child<QPushButton>(&w, "cmdBack")->isEnabled());
    const DocWizard::Fields f = w.fields();
    EXPECT_EQ(f.title, "Enter here the title from the site");
    EXPECT_EQ(f.docType, "<!DOCTYPE html>");
    EXPECT_EQ(f.type, "text/html; charset=utf-8");
    EXPECT_EQ(f.language, "en");
    EXPECT_EQ(f.revisit, "30 days");
    EXPECT_EQ(f.copyright, QStringLiteral("Ann - %1").arg(QDate::currentDate().year()));

    QLineEdit *title = child<QLineEdit>(&w, "txtTitle");
    title->clear();
    QTest::keyClicks(title, "My page");
    click(&w, "cmdNext");
    EXPECT_EQ(w.windowTitle(), "HTML Wizard - Step 2");
    // The colour boxes take hex digits and "#" only, in upper case, seven at most.
    QLineEdit *back = child<QLineEdit>(&w, "txtBColor0");
    back->setFocus();
    // "#ff00zz12345" gives "#", then ff00 upper-cased, with zz dropped, then 12. That makes seven
    // characters, so 345 is refused: "#FF0012".
    QTest::keyClicks(back, "#ff00zz12345");
    EXPECT_EQ(back->text(), "#FF0012");
    // Leaving the box shows its colour.
    QTest::keyClick(back, Qt::Key_Tab);
    EXPECT_EQ(w.findChild<BodyPreview *>()->backColor(), QColor(0xFF, 0x00, 0x12));
    click(&w, "cmdNext");
    // Step 2 goes to step 3 and then to the finish page.
    click(&w, "cmdNext");
    EXPECT_EQ(w.windowTitle(), "HTML Wizard - Finished");
    EXPECT_EQ(child<QPushButton>(&w, "cmdNext")->text(), "Finish");
    click(&w, "cmdBack");
    EXPECT_EQ(child<QPushButton>(&w, "cmdNext")->text(), "Next >");
    click(&w, "cmdNext");
    // Finish hides the wizard and builds DocText with CRLF line ends.
    click(&w, "cmdNext");   // Finish
    EXPECT_FALSE(w.Cancel());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.DocText().startsWith("<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n"
                                       "\t<TITLE>My page</TITLE>\r\n"));
    // The default document type is HTML5: the colour goes into a style element.
    EXPECT_TRUE(w.DocText().contains("\tbody { background-color: #FF0012 }\r\n"))
        << w.DocText().toStdString();
    // Not asked to remember: the wizard's settings file stays untouched.
    EXPECT_FALSE(QFile::exists(m_wizardIni));
}

TEST_F(Wizards, DocumentWizardRemembersWhatWasSavedAsDefault)
{
    {
        frmWizard w(configDir(), m_wizardIni, m_mainIni, false);
        w.show();
        child<QLineEdit>(&w, "txtTitle")->setText("Kept title");
        QComboBox *type = child<QComboBox>(&w, "cbomType");
        type->setCurrentIndex(1);
        child<QCheckBox>(&w, "chkNoIndex")->setChecked(true);
        child<QCheckBox>(&w, "chkSave")->setChecked(true);
        // Three clicks reach the finish page, and the fourth presses Finish. chkSave is what makes
        // the values get written.
        for (int i = 0; i < 4; ++i)
            click(&w, "cmdNext");
        ASSERT_FALSE(w.Cancel());
    }
    frmWizard again(configDir(), m_wizardIni, m_mainIni, false);
    EXPECT_EQ(again.fields().title, "Kept title");
    // Type index 1 is the iso-8859-1 entry.
    EXPECT_EQ(again.fields().type, "text/html; charset=iso-8859-1");
    EXPECT_TRUE(again.fields().noIndex);
    EXPECT_EQ(again.windowTitle(), "HTML Wizard - Step 1");
}

TEST_F(Wizards, CancelEscAndCloseBoxCancel)
{
    using Make = std::function<QDialog *()>;
    struct Row { const char *name; Make make; std::function<bool(QDialog *)> cancelled; };
    const Row rows[] = {
        {"wizard", [&] { return new frmWizard(configDir(), m_wizardIni, m_mainIni, false); },
         [](QDialog *d) { return static_cast<frmWizard *>(d)->Cancel(); }},
        {"table wizard", [] { return new frmTabWiz(2, 2); },
         [](QDialog *d) { return static_cast<frmTabWiz *>(d)->Cancel(); }},
        {"table options", [] { return new frmTabAdv({}); },
         [](QDialog *d) { return static_cast<frmTabAdv *>(d)->Cancel(); }},
        {"meta tags", [] { return new frmMetaTags(configDir(), {}, false); },
         [](QDialog *d) { return static_cast<frmMetaTags *>(d)->Cancel(); }},
        {"body", [] { return new frmDocBody({}); },
         [](QDialog *d) { return static_cast<frmDocBody *>(d)->Cancel(); }},
    };
    for (const Row &r : rows) {
        // Each dialog is closed three ways, with a fresh instance each time: the Cancel button,
        // Escape, and close(). Every way must hide it and leave Cancel() true.
        for (int way = 0; way < 3; ++way) {
            std::unique_ptr<QDialog> d(r.make());
            d->show();
            QApplication::setActiveWindow(d.get());
            if (way == 0)
                click(d.get(), "cmdCancel");
            else if (way == 1)
                QTest::keyClick(d.get(), Qt::Key_Escape);
            else
                d->close();
            EXPECT_FALSE(d->isVisible()) << r.name << way;
            EXPECT_TRUE(r.cancelled(d.get())) << r.name << way;
        }
    }
}

TEST_F(Wizards, HelpButtonsOpenTheirContext)
{
    using Make = std::function<QDialog *()>;
    struct Row { const char *name; Make make; const char *anchor; };
    const Row rows[] = {
        {"wizard", [&] { return new frmWizard(configDir(), m_wizardIni, m_mainIni, false); },
         "ctx56"},
        {"table wizard", [] { return new frmTabWiz(2, 2); }, "ctx60"},
        {"meta tags", [] { return new frmMetaTags(configDir(), {}, false); }, "ctx63"},
        {"body", [] { return new frmDocBody({}); }, "ctx58"},
    };
    // Each Help button opens the shared help window at its own anchor and leaves the dialog open.
    // Closing it between rows means the next row's anchor is checked on a freshly shown window.
    for (const Row &r : rows) {
        std::unique_ptr<QDialog> d(r.make());
        d->show();
        click(d.get(), "cmdHelp");
        ASSERT_NE(frmHelp::instance(), nullptr) << r.name;
        EXPECT_EQ(frmHelp::instance()->anchor(), r.anchor) << r.name;
        EXPECT_TRUE(frmHelp::instance()->isVisible()) << r.name;
        EXPECT_TRUE(d->isVisible()) << r.name;
        frmHelp::instance()->close();
    }
}

TEST_F(Wizards, TableWizardGridTabsBetweenCellsAndOkTakesTheOpenEditor)
{
    // Three columns and two rows give a grid of three rows, because a header row is added on top.
    frmTabWiz w(3, 2);
    w.show();
    QApplication::setActiveWindow(&w);
    QTableWidget *grid = w.grid();
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 3);
    // The header row has the tool-tip colour.
    EXPECT_EQ(grid->item(0, 2)->background().color(), w.palette().color(QPalette::ToolTipBase));

    // The width box drops the letter and keeps "%". The border box takes digits only, so "1%"
    // becomes "1".
    QTest::keyClicks(child<QLineEdit>(&w, "txtWidth"), "80a%");
    QTest::keyClicks(child<QLineEdit>(&w, "txtBorder"), "1%");
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    // Typing opens the cell's editor; Tab commits it and opens the next cell's.
    auto type = [](const QString &text) {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    };
    // Six entries fill the header row and the first body row. Tab wraps from the last column to
    // the next row, so "d!" lands in row 2, column 0.
    for (const char *text : {"Name", "Size", "Kind", "a", "b", "c"}) {
        type(QLatin1String(text));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    type("d!");
    // "d!" is still in its editor when OK is pressed without moving the focus.
    ASSERT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);
    ASSERT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
    // OK has to commit the open editor, or cells[2][0] would be empty.
    child<QPushButton>(&w, "cmdOK")->click();
    ASSERT_FALSE(w.Cancel());
    const TableSpec s = w.spec();
    ASSERT_EQ(s.cells.size(), 3);
    EXPECT_EQ(s.cells[0], (QStringList{"Name", "Size", "Kind"}));
    EXPECT_EQ(s.cells[1], (QStringList{"a", "b", "c"}));
    EXPECT_EQ(s.cells[2].at(0), "d!");
    EXPECT_EQ(s.width, "80%");
    EXPECT_EQ(s.border, "1");
}

TEST_F(Wizards, TableWizardColumnsFollowTheSpinBoxHoweverTyped)
{
    frmTabWiz w(2, 2);
    w.show();
    QSpinBox *cols = child<QSpinBox>(&w, "spnCols");
    QLineEdit *edit = cols->findChild<QLineEdit *>();
    // After select-all, typing "12" first gives one column and then twelve, so the grid follows
    // every keystroke. The columns added are given header colouring too.
    edit->selectAll();
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(w.grid()->columnCount(), 12);
    for (int c = 0; c < 12; ++c) {
        ASSERT_NE(w.grid()->item(0, c), nullptr) << c;
        EXPECT_EQ(w.grid()->item(0, c)->background().color(),
                  w.palette().color(QPalette::ToolTipBase)) << c;
    }
    edit->selectAll();
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(w.grid()->columnCount(), 3);
    // Five rows plus the header make six grid rows, and the spec has six rows of three cells.
    child<QSpinBox>(&w, "spnRows")->setValue(5);
    EXPECT_EQ(w.grid()->rowCount(), 6);
    EXPECT_EQ(w.spec().cells.size(), 6);
    EXPECT_EQ(w.spec().cells.at(5).size(), 3);
}

TEST_F(Wizards, TableOptionsOkCopiesCancelKeeps)
{
    frmTabWiz w(2, 2);
    w.show();
    // The dialog behind Advanced runs modally, so its input is scripted before the click. The
    // object name "txtBachground" is the one the form uses.
    whenModal([](QWidget *adv) {
        QTest::keyClicks(adv->findChild<QLineEdit *>("txtColor0"), "ffffff");
        adv->findChild<QComboBox *>("cboAlign")->setCurrentText("center");
        adv->findChild<QLineEdit *>("txtBachground")->setText("/p/bg.gif");
        QTest::mouseClick(adv->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    });
    click(&w, "cmdAdvanced");
    // Six digits without "#" get one.
    EXPECT_EQ(w.advanced().colors[0], "#FFFFFF");
    EXPECT_EQ(w.advanced().align, "center");
    EXPECT_EQ(w.advanced().background, "/p/bg.gif");
    EXPECT_EQ(w.spec().align, "center");
    // This second dialog opens with the values kept from OK. Cancel discards the "left" edit.
    whenModal([](QWidget *adv) {
        // Opened with what OK kept.
        EXPECT_EQ(adv->findChild<QComboBox *>("cboAlign")->currentText(), "center");
        adv->findChild<QComboBox *>("cboAlign")->setCurrentText("left");
        QTest::mouseClick(adv->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    });
    click(&w, "cmdAdvanced");
    EXPECT_EQ(w.advanced().align, "center");
}

TEST_F(Wizards, MetaTagsOfferValuesAndKeepTheListSorted)
{
    MetaTags::Context c;
    c.userName = "Ann";
    frmMetaTags d(configDir(), c, false);
    d.show();
    QComboBox *name = child<QComboBox>(&d, "cboMetaName");
    QLineEdit *content = child<QLineEdit>(&d, "txtMetaContent");
    QComboBox *choose = child<QComboBox>(&d, "cboMetaChoose");
    // http-equiv names are listed first. content-type offers a choice list, so the free text box
    // is hidden.
    EXPECT_EQ(name->itemText(0), "content-type");   // http-equiv names first
    EXPECT_TRUE(content->isHidden());                // content-type has a list
    EXPECT_EQ(choose->currentText(), "text/html; charset=utf-8");

    QToolBar *bar = child<QToolBar>(&d, "tbMetaTag");
    // The toolbar actions are found by object name.
    auto button = [bar](const char *key) {
        QAction *a = bar->findChild<QAction *>(QLatin1String(key));
        return a;
    };
    // Remove and RemoveAll stay disabled while the list is empty.
    EXPECT_FALSE(button("Remove")->isEnabled());
    EXPECT_FALSE(button("RemoveAll")->isEnabled());
    name->setCurrentText("expires");
    EXPECT_FALSE(content->isHidden());
    EXPECT_EQ(content->text(), "now");
    button("New")->trigger();

    // Switching to name tags lists viewport first, and Author defaults to the context's user name.
    child<QRadioButton>(&d, "optMetaType1")->setChecked(true);
    EXPECT_EQ(name->itemText(0), "viewport");
    name->setCurrentText("Author");
    EXPECT_EQ(content->text(), "Ann");
    button("New")->trigger();
    name->setCurrentText("robots");
    ASSERT_TRUE(content->isHidden());
    // robots offers eight fixed choices.
    EXPECT_EQ(choose->count(), 8);
    choose->setCurrentText("noindex,nofollow");
    button("New")->trigger();
    name->setCurrentText("viewport");
    button("New")->trigger();
    EXPECT_EQ(d.lines(), (QStringList{"<META http-equiv=\"expires\" content=\"now\">",
                                      "<META name=\"Author\" content=\"Ann\">",
                                      "<META name=\"robots\" content=\"noindex,nofollow\">",
                                      "<META name=\"viewport\" content=\"width=device-width, "
                                      "initial-scale=1\">"}));
    EXPECT_TRUE(button("RemoveAll")->isEnabled());

    QListWidget *list = child<QListWidget>(&d, "lstMetaTags");
    // Selecting the second line enables Remove, and Delete removes that line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(button("Remove")->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(d.lines().size(), 3);
    EXPECT_FALSE(d.lines().contains("<META name=\"Author\" content=\"Ann\">"));
    button("RemoveAll")->trigger();
    EXPECT_TRUE(d.lines().isEmpty());
    EXPECT_FALSE(button("RemoveAll")->isEnabled());
}

TEST_F(Wizards, BodyDialogShowsTheTagsFieldsAndReturnsTheEdits)
{
    BodyTag::Fields f;
    f.values[BodyTag::BgColor] = "#FFFFFF";
    f.values[BodyTag::Link] = "#0000FF";
    f.values[BodyTag::TopMargin] = "0";
    f.values[BodyTag::VLink] = "Purple";    // a colour name, as a page may have it
    frmDocBody d(f);
    d.show();
    // Fields come back unchanged when nothing is edited. The preview shows the background white
    // and sample 1 in the link colour, blue.
    EXPECT_EQ(d.fields(), f);
    EXPECT_EQ(d.findChild<BodyPreview *>()->backColor(), QColor(Qt::white));
    EXPECT_EQ(d.findChild<BodyPreview *>()->sample(1)->palette().color(QPalette::WindowText),
              QColor(Qt::blue));
    QLineEdit *margin = child<QLineEdit>(&d, "txtLeftMargin");
    // As with the other number boxes, "1x0%" becomes "10%".
    QTest::keyClicks(margin, "1x0%");
    QLineEdit *text = child<QLineEdit>(&d, "txtColor1");
    // Hex input is upper-cased: "#ABC123".
    QTest::keyClicks(text, "#abc123");
    // The name stays editable: Backspace works, letters beyond F are still swallowed.
    QLineEdit *visited = child<QLineEdit>(&d, "txtColor3");
    visited->end(false);
    QTest::keyClick(visited, Qt::Key_Backspace);
    QTest::keyClicks(visited, "z");
    EXPECT_EQ(visited->text(), "Purpl");
    // The colour prompt answers red, so cmdColor0 sets BgColor to "#FF0000".
    m_prompter.answer(QVariant::fromValue(QColor(255, 0, 0)));
    click(&d, "cmdColor0");
    click(&d, "cmdOK");
    ASSERT_FALSE(d.Cancel());
    BodyTag::Fields expected = f;
    expected.values[BodyTag::LeftMargin] = "10%";
    expected.values[BodyTag::Text] = "#ABC123";
    expected.values[BodyTag::BgColor] = "#FF0000";
    expected.values[BodyTag::VLink] = "Purpl";
    EXPECT_EQ(d.fields(), expected);
}

TEST_F(Wizards, PreviewTilesPicturesAndTellsWhenItCannot)
{
    QTemporaryDir dir;
    // A 4x4 red picture. The preview is 40x40, so pixel (37,37) is red only if the picture is
    // repeated.
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.filePath("bg.png")));
    ASSERT_TRUE(img.save(dir.filePath("bg.bmp")));
    TestEnv::writeAll(dir.filePath("bad.gif"), "not a picture");
    BodyPreview p({});
    p.resize(40, 40);
    p.setPicture(dir.filePath("bg.png"));
    EXPECT_TRUE(p.showsPicture());
    EXPECT_EQ(p.grab().toImage().pixelColor(37, 37), QColor(Qt::red));
    p.setPicture(dir.filePath("bg.bmp"));
    EXPECT_TRUE(p.showsPicture());
    // Unreadable content and a missing file both show the notice. An empty path clears both the
    // notice and the picture.
    p.setPicture(dir.filePath("bad.gif"));
    EXPECT_TRUE(p.showsNotice());
    p.setPicture(dir.filePath("missing.jpg"));
    EXPECT_TRUE(p.showsNotice());
    p.setPicture(QString());
    EXPECT_FALSE(p.showsNotice());
    EXPECT_FALSE(p.showsPicture());
}
