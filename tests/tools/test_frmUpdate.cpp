// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Update found": web links become links, anything else stays text; the news
// frame opens with "&News >>" and says so when there is no news.
#include <gtest/gtest.h>

#include "tools/frmUpdate.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

TEST(frmUpdate, WebAddressesAreLinksAndOthersStayText)
{
    frmUpdate f;
    // The fields are set after construction and show up in the labels, so they are read only after
    // the object is built.
    f.CurrentVersion = "2.0.1";
    f.DownloadAddEn = "https://example.org/pennimore_2.0.1.deb";
    // A file address is not a web address, so the label shows it verbatim as plain text, with no
    // link.
    f.DownloadAddDe = "file:///etc/passwd";
    f.strNews = "Faster\nSafer\n";
    f.show();
    auto *en = f.findChild<QLabel *>("lblEnglish");
    auto *de = f.findChild<QLabel *>("lblGerman");
    ASSERT_TRUE(en && de);
    EXPECT_EQ(en->textFormat(), Qt::RichText);
    EXPECT_TRUE(en->text().contains("href=\"https://example.org/pennimore_2.0.1.deb\""));
    EXPECT_EQ(en->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(de->textFormat(), Qt::PlainText);
    EXPECT_EQ(de->text(), "file:///etc/passwd");
    EXPECT_TRUE(f.findChild<QLabel *>("lblMessage")->text().endsWith("Current Version is 2.0.1"));

    auto *news = f.findChild<QGroupBox *>("fraNews");
    auto *button = f.findChild<QPushButton *>("cmdNews");
    // The news frame stays hidden until cmdNews is clicked. The click shows the frame, disables
    // the button and makes the window taller.
    EXPECT_FALSE(news->isVisible());
    const int before = f.height();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(news->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_GT(f.height(), before);
    EXPECT_EQ(news->title(), "News in Version 2.0.1:");
    EXPECT_EQ(f.findChild<QPlainTextEdit *>("txtNews")->toPlainText(), "Faster\nSafer\n");
}

TEST(frmUpdate, WithoutNewsItSaysSo)
{
    // strNews is left empty here, so the news box shows its own notice instead of news.
    frmUpdate f;
    f.CurrentVersion = "2.0.1";
    f.show();
    EXPECT_EQ(f.findChild<QPlainTextEdit *>("txtNews")->toPlainText(), "No News available.");
}

} // namespace
