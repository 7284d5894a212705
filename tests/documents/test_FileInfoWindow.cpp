// SPDX-License-Identifier: GPL-3.0-or-later
// The document information dialog on real document windows.
#include "TestDocumentHost.h"

#include "base/mINI.h"
#include "documents/DocInfo.h"
#include "documents/frmFileInfo.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

QString fieldText(const QWidget &dialog, const char *name)
{
    const auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<missing>");
}

class FileInfoWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

// A Windows-1252 page: the current size counts one byte per character (not the two UTF-8
// bytes of the e-acute), the saved size is the file's, the title is the document's title.
TEST_F(FileInfoWindow, WindowsPageShowsItsSavedBytesCountsAndTitle)
{
    QByteArray page = "<html><title>Caf\xe9 &amp; Bar</title>\r\n";
    page += QByteArray(1536 - page.size() - 2, 'x') + "\r\n";
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    TestEnv::writeAll(path, page);
    frmDocument *doc = host.commands->LoadNewDoc(path);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->document().encoding(), Document::Encoding::Windows1252);

    frmFileInfo dialog(*doc, host.iniFile());
    const QString kB = QLocale().toString(1.5, 'f', 1) + QStringLiteral(" kB");
    EXPECT_EQ(fieldText(dialog, "txtSavedSize"), kB);
    EXPECT_EQ(fieldText(dialog, "txtCurrentSize"), kB);
    EXPECT_EQ(fieldText(dialog, "txtCharCount"), QStringLiteral("1536"));
    EXPECT_EQ(fieldText(dialog, "txtLineCount"), QStringLiteral("3"));
    EXPECT_EQ(fieldText(dialog, "txtTitle"), doc->DocTitle());
    EXPECT_TRUE(fieldText(dialog, "txtTitle").startsWith(QStringLiteral("Caf\u00e9 &")));
    EXPECT_EQ(fieldText(dialog, "txtSavedTime"), QStringLiteral("1 Second"));

    // Typing grows the current size only; the saved size stays the file's.
    doc->htmText()->setText(QString::fromLatin1(page) + QString(90000, u'y'));
    frmFileInfo edited(*doc, host.iniFile());
    EXPECT_EQ(fieldText(edited, "txtSavedSize"), kB);
    EXPECT_EQ(fieldText(edited, "txtCurrentTime"), QStringLiteral("51 Seconds"));
}

TEST_F(FileInfoWindow, NewDocumentIsNotSavedAndSpeedAndReadOnlyAreKept)
{
    mINI::WriteINI(host.iniFile(), QStringLiteral("FileInfo"), QStringLiteral("Speed"),
                   QStringLiteral("2"));
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    ASSERT_TRUE(doc);
    frmFileInfo dialog(*doc, host.iniFile());
    EXPECT_EQ(fieldText(dialog, "txtSavedSize"), QStringLiteral("File not saved"));
    EXPECT_EQ(fieldText(dialog, "txtSavedTime"), QStringLiteral("0 Seconds"));
    EXPECT_EQ(fieldText(dialog, "txtCurrentSize"), QStringLiteral("0 kB"));
    EXPECT_EQ(fieldText(dialog, "txtCharCount"), QStringLiteral("0"));
    auto *speed0 = dialog.findChild<QComboBox *>(QStringLiteral("cboSpeed0"));
    auto *speed1 = dialog.findChild<QComboBox *>(QStringLiteral("cboSpeed1"));
    ASSERT_TRUE(speed0 && speed1);
    EXPECT_EQ(speed0->currentText(), QStringLiteral("56600"));
    EXPECT_EQ(speed1->currentText(), QStringLiteral("56600"));

    auto *readOnly = dialog.findChild<QCheckBox *>(QStringLiteral("chkReadOnly"));
    ASSERT_TRUE(readOnly);
    readOnly->setChecked(true);
    EXPECT_TRUE(doc->ReadOnly());
    EXPECT_TRUE(doc->htmText()->isReadOnly());
    readOnly->setChecked(false);
    EXPECT_FALSE(doc->ReadOnly());

    speed0->setCurrentIndex(5);
    dialog.reject();
    EXPECT_EQ(mINI::GetINIString(host.iniFile(), QStringLiteral("FileInfo"),
                                 QStringLiteral("Speed"), QString()),
              QStringLiteral("5"));
}

// A new page saves with the editor's line ending: the current size counts its line breaks so,
// and it equals the size of the file the page is then saved to (LF would give 2.64 kB).
TEST_F(FileInfoWindow, NewPageCountsTheLineBreaksItWillBeSavedWith)
{
    frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true);
    ASSERT_TRUE(doc);
    doc->setNewText(QStringLiteral("<p>x</p>\n").repeated(300));   // 2700 characters
    const QString expected = fieldText(frmFileInfo(*doc, host.iniFile()), "txtCurrentSize");
    const QString path = dir.filePath(QStringLiteral("new.htm"));
    ASSERT_TRUE(doc->SaveFile(path, false));
    EXPECT_EQ(expected, DocInfo::SizeText(QFileInfo(path).size(), QLocale()));
}

} // namespace
