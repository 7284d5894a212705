// SPDX-License-Identifier: GPL-3.0-or-later
// The page check in the real main window: the Problems tab, the marks in the edit control,
// F8 / Shift+F8, a double click on a problem, fixing the page and a rule switched off.
#include "support/CleanPage.h"
#include "support/TestEnv.h"
#include "app/OutputPane.h"
#include "app/frmMain.h"
#include "check/LiveCheck.h"
#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "editor_config/frmOptions.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QByteArray page(const QByteArray &body)
{
    return TestEnv::cleanPage(body);
}

class MainCheck : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }
    QTreeWidget *problems() const { return m_main->outputPane()->lvProblems(); }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < problems()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = problems()->topLevelItem(i);
            out.append(item->text(OutputPane::ProblemLine) + ':'
                       + item->text(OutputPane::ProblemColumn) + ' '
                       + item->text(OutputPane::ProblemSeverity) + ' '
                       + item->text(OutputPane::ProblemRule));
        }
        return out;
    }
    bool waitRows(const QStringList &expected)
    {
        return QTest::qWaitFor([&] { return rows() == expected; }, 10000);
    }
};

TEST_F(MainCheck, ProblemsAreListedMarkedAndReachedWithF8)
{
    const QString path = m_dir.filePath("p.html");
    TestEnv::writeAll(m_dir.filePath("a.png"), "not looked into");
    TestEnv::writeAll(path, page("<img src=\"a.png\">\n<p>ok</p>\n<center>x</center>"));
    frmDocument *d = files().LoadNewDoc(path);
    ASSERT_NE(d, nullptr);
    EditControl *edit = d->htmText();
    const QStringList both{"9:1 error img-alt", "11:1 error obsolete-element"};
    ASSERT_TRUE(waitRows(both)) << rows().join(u'\n').toStdString();
    EXPECT_EQ(m_main->outputPane()->TabStrip1()->tabText(OutputPane::ProblemsTab),
              QStringLiteral("Problems (2)"));
    EXPECT_EQ(edit->problemMarkCount(), 2);
    EXPECT_TRUE(edit->problemTipOnLine(8).contains(QStringLiteral("“alt”")));
    EXPECT_TRUE(edit->problemTipOnLine(10).contains(QStringLiteral("“center”")));
    EXPECT_EQ(edit->problemTipOnLine(9), QString());

    // F8 goes to the next problem after the caret and wraps around; Shift+F8 goes back.
    QWidget *view = edit->focusProxy();
    ASSERT_NE(view, nullptr);
    edit->SetSel({0, 0, 0, 0});
    const auto caretLineAfter = [&](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(view, Qt::Key_F8, modifiers);
        return edit->GetSel().startLine;
    };
    EXPECT_EQ(caretLineAfter({}), 8);
    EXPECT_EQ(caretLineAfter({}), 10);
    EXPECT_EQ(caretLineAfter({}), 8);
    EXPECT_EQ(caretLineAfter(Qt::ShiftModifier), 10);
    EXPECT_EQ(caretLineAfter(Qt::ShiftModifier), 8);

    // A double click on a problem in the output pane's Problems tab puts the caret at its
    // place.
    m_main->outputPane()->showPane();
    m_main->outputPane()->TabStrip1()->setCurrentIndex(OutputPane::ProblemsTab);
    ASSERT_TRUE(problems()->isVisible());
    edit->SetSel({0, 0, 0, 0});
    QTreeWidgetItem *second = problems()->topLevelItem(1);
    const QRect r = problems()->visualItemRect(second);
    QTest::mouseClick(problems()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(problems()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(edit->GetSel(), (EditControl::Range{10, 0, 10, 0}));

    // Fixing the page while typing empties the list and the marks.
    edit->SetSel({8, 16, 8, 16});
    QTest::keyClicks(view, QStringLiteral(" alt=\"\""));
    ASSERT_TRUE(waitRows({"11:1 error obsolete-element"})) << rows().join(u'\n').toStdString();
    EXPECT_EQ(edit->problemMarkCount(), 1);

    // A rule switched off in the options is off in the open pages at once.
    ASSERT_TRUE(Setting::write(ini(), Key::CheckRules,
                               QStringLiteral("-obsolete-element")));
    m_main->readOptions();
    ASSERT_TRUE(waitRows({})) << rows().join(u'\n').toStdString();
    EXPECT_EQ(edit->problemMarkCount(), 0);
    EXPECT_EQ(m_main->outputPane()->TabStrip1()->tabText(OutputPane::ProblemsTab),
              QStringLiteral("Problems"));

    // Switched on again in the options dialog: its Apply reaches the open pages by itself.
    frmOptions options(*m_paths, m_main.get());
    auto *rules = options.findChild<QTreeWidget *>(QStringLiteral("lvCheckRules"));
    ASSERT_NE(rules, nullptr);
    const QList<QTreeWidgetItem *> obsolete =
        rules->findItems(QStringLiteral("obsolete-element"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(obsolete.size(), 1);
    EXPECT_EQ(obsolete[0]->checkState(0), Qt::Unchecked);
    obsolete[0]->setCheckState(0, Qt::Checked);
    ASSERT_FALSE(m_main->TagLcase());
    options.findChild<QCheckBox *>(QStringLiteral("chkTagLCase"))->setChecked(true);
    ASSERT_TRUE(options.cmdApply_Click());
    EXPECT_TRUE(m_main->TagLcase());
    ASSERT_TRUE(waitRows({"11:1 error obsolete-element"})) << rows().join(u'\n').toStdString();
}

TEST_F(MainCheck, APageTooLargeToCheckWhileTypingSaysSoAndIsCheckedAgainOnceSmaller)
{
    const QString path = m_dir.filePath("big.html");
    TestEnv::writeAll(path, page("<center>x</center>"));
    frmDocument *d = m_main->fileCommands()->LoadNewDoc(path);
    ASSERT_NE(d, nullptr);
    EditControl *edit = d->htmText();
    ASSERT_TRUE(waitRows({"9:1 error obsolete-element"})) << rows().join(u'\n').toStdString();
    const QString small = edit->Text();
    // Past the size the live check takes on, the marks go and one note says why.
    edit->setText(small + QString(LiveCheck::kLargestPage, u'x'));
    ASSERT_TRUE(waitRows({"1:1 info page-size"})) << rows().join(u'\n').toStdString();
    EXPECT_EQ(edit->problemMarkCount(), 0);
    edit->setText(small);
    ASSERT_TRUE(waitRows({"9:1 error obsolete-element"})) << rows().join(u'\n').toStdString();
    EXPECT_EQ(edit->problemMarkCount(), 1);
}

} // namespace
