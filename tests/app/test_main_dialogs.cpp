// SPDX-License-Identifier: GPL-3.0-or-later
// The "Windows" dialog's buttons and the About box's scrolling credits.
#include "base/AppPaths.h"
#include "app/CreditsView.h"
#include "app/frmAbout.h"
#include "app/frmWindows.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The three captions fill the list in the order given. With nothing selected yet, Activate and
// Save are disabled, OK is always enabled, and Activate is the default button.
TEST(frmWindows, ButtonsNeedAFocusedEntryAndReportTheSelection)
{
    frmWindows dialog({"/a.htm", "Unknown 2", "/c.htm"});
    EXPECT_EQ(dialog.windowTitle(), "Windows");
    auto *activate = dialog.findChild<QPushButton *>("cmdActivate");
    auto *save = dialog.findChild<QPushButton *>("cmdSave");
    auto *ok = dialog.findChild<QPushButton *>("cmdOK");
    ASSERT_TRUE(activate && save && ok);
    EXPECT_TRUE(dialog.list()->selectedItems().isEmpty());
    EXPECT_FALSE(activate->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(activate->isDefault());

    dialog.list()->item(0)->setSelected(true);
    dialog.list()->item(2)->setSelected(true);
    // NoUpdate makes the third entry current without touching the selection. Rows 0 and 2
    // therefore stay selected while row 2 is the current one.
    dialog.list()->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(save->isEnabled());
    // Save reports every selected caption, here both of them. Activate below reports only the
    // current row, /c.htm, although two rows are selected.
    save->click();
    EXPECT_EQ(dialog.choice().action, frmWindows::Save);
    EXPECT_EQ(dialog.choice().captions, QStringList({"/a.htm", "/c.htm"}));

    activate->click();
    EXPECT_EQ(dialog.choice().action, frmWindows::Activate);
    EXPECT_EQ(dialog.choice().captions, QStringList({"/c.htm"}));
    // OK resets the choice to None, replacing what the earlier buttons left there.
    ok->click();
    EXPECT_EQ(dialog.choice().action, frmWindows::None);
}

TEST(frmAbout, CreditsScrollUpAndStartAgainFromTheBottom)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("config");
    // The credits file has CRLF line ends and an empty middle line, which has to survive as an
    // empty entry in lines().
    QFile cr(dir.filePath("config/cr.dat"));
    ASSERT_TRUE(cr.open(QIODevice::WriteOnly));
    cr.write("Pennimore\r\n\r\nThanks\r\n");
    cr.close();
    const AppPaths paths(dir.path(), "tester");
    frmAbout about(paths);
    EXPECT_EQ(about.windowTitle(), "About Pennimore");
    about.show();
    about.tabs()->setCurrentIndex(1);
    CreditsView *credits = about.credits();
    EXPECT_EQ(credits->lines(), QStringList({"Pennimore", "", "Thanks"}));
    EXPECT_TRUE(credits->isScrolling());

    const double start = credits->offset();
    EXPECT_EQ(start, credits->height());                  // the text enters from the bottom
    credits->tick();
    EXPECT_DOUBLE_EQ(credits->offset(), start - credits->step());
    // The step scales with the screen's resolution; at 96 dpi it is 10 × 96 / 1440 ≈ 0.667 pixels
    // per tick.
    EXPECT_DOUBLE_EQ(credits->step(), 10.0 * credits->logicalDpiY() / 1440.0);
    // Once the last line has left the top, the text starts at the bottom again.
    double before = credits->offset();
    int ticks = 0;
    // The loop ticks until the offset jumps back up, and before keeps the last offset ahead of
    // that jump. The bound makes a view that never wraps fail here instead of hanging the test.
    for (; ticks < 100000; ++ticks) {
        credits->tick();
        if (credits->offset() > before)
            break;
        before = credits->offset();
    }
    EXPECT_LT(before - credits->step() + credits->textHeight(), 0);   // the last line was out
    EXPECT_GE(before + credits->textHeight(), 0);                     // not a step earlier
    EXPECT_EQ(credits->offset(), credits->height());

    QTest::mousePress(credits, Qt::LeftButton);
    EXPECT_FALSE(credits->isScrolling());                 // held: paused
    QTest::mouseRelease(credits, Qt::LeftButton);
    EXPECT_TRUE(credits->isScrolling());
}
