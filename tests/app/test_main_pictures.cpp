// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > Picture through the main window's action into a saved page.
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/frmMain.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Lays out a small site, site/page.htm opened from disk and site/img/logo.png below it, so the
// inserted src is written relative to the page as "img/logo.png".
class MainPictures : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("site/img")));
        m_page = m_dir.filePath("site/page.htm");
        QFile page(m_page);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<P>x</P>");
        page.close();
        m_doc = m_main->fileCommands()->LoadNewDoc(m_page);
        ASSERT_NE(m_doc, nullptr);
        m_picture = m_dir.filePath("site/img/logo.png");
        // A 37 by 21 picture, whose size reappears as the tag's width and height.
        QImage image(37, 21, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(m_picture));
    }
    // Puts the caret at column caret of the first line, runs Insert > Picture and returns the
    // editor's whole text afterwards.
    QString insert(int caret)
    {
        EditControl *edit = m_doc->htmText();
        edit->SetSel({0, caret, 0, caret});
        QAction *a = m_main->commands().action(QStringLiteral("mnuInsertPicture"));
        EXPECT_NE(a, nullptr);
        if (!a) return {};
        // Refreshes the action first so its enabled state reflects the current document before it
        // is checked.
        m_main->commands().refreshAction(a);
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        return edit->Text();
    }

    frmDocument *m_doc = nullptr;
    QString m_page;
    QString m_picture;
};

TEST_F(MainPictures, InsertsTheTagAtTheCaretWithSizeAndAltText)
{
    // The scripted answer to the open dialog is the list of chosen files.
    m_prompter.answer(QStringList{m_picture});
    const QString text = insert(3);
    // A small PNG: between 11 and 1034 bytes make 1kb.
    const qint64 bytes = QFileInfo(m_picture).size();
    // Guards the assumption behind the expected alt text; a PNG outside this range would change
    // the kb figure rather than show a fault in the insertion.
    ASSERT_TRUE(bytes > 10 && bytes < 1035) << bytes;
    const QString kb = QStringLiteral("1");
    // Caret 3 sits just after "<P>", so the tag lands between it and "x".
    EXPECT_EQ(text, "<P>" "<IMG src=\"img/logo.png\" width=\"37\" height=\"21\" alt=\"logo.png - " +
                        kb + "kb\" border=\"0\">" "x</P>");
    ASSERT_FALSE(m_prompter.asked().isEmpty());
    EXPECT_EQ(m_prompter.asked().last().text, "Insert Picture");
    // The prompter keeps the options of the last open dialog: the alt-text box label, whether it
    // was ticked, the picture preview and the accept button label.
    EXPECT_EQ(m_prompter.lastOpen.optionBox, "Insert Alttext");
    EXPECT_TRUE(m_prompter.lastOpen.option);
    EXPECT_TRUE(m_prompter.lastOpen.picturePreview);
    EXPECT_EQ(m_prompter.lastOpen.acceptLabel, "Insert");
}

TEST_F(MainPictures, TheAltTextBoxFollowsTheSettingAndTheUsersChoice)
{
    // With AltText off the box starts unticked and the tag has no alt attribute.
    mINI::WriteINI(m_paths->iniFile(), "Allg", "AltText", "0");
    m_prompter.answer(QStringList{m_picture});
    EXPECT_EQ(insert(0),
              "<IMG src=\"img/logo.png\" width=\"37\" height=\"21\" border=\"0\"><P>x</P>");
    EXPECT_FALSE(m_prompter.lastOpen.option);

    // The user unticks the box although the setting says yes.
    mINI::WriteINI(m_paths->iniFile(), "Allg", "AltText", "1");
    m_doc->htmText()->setText(QStringLiteral("<P>x</P>"));
    // The box comes back unticked from the dialog, and that choice wins over the setting.
    m_prompter.optionAnswer = false;
    m_prompter.answer(QStringList{m_picture});
    EXPECT_EQ(insert(0),
              "<IMG src=\"img/logo.png\" width=\"37\" height=\"21\" border=\"0\"><P>x</P>");
}

TEST_F(MainPictures, CancelInsertsNothing)
{
    // An empty answer stands for Cancel in the dialog.
    m_prompter.answer(QVariant());
    EXPECT_EQ(insert(3), "<P>x</P>");
}

} // namespace
