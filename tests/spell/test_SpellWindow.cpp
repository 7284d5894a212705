// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in the real main window: underlines, the spelling menu, the word list across a
// restart and Extras > "Check Spelling...".
#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "platform/EditControl.h"
#include "platform/EditIndicators.h"
#include "spell/frmSpelling.h"
#include "support/MainWindowTest.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

class SpellWindow : public MainWindowTest {
protected:
    // enchant keeps word lists of its own in its configuration folder: not the user's.
    static void SetUpTestSuite()
    {
        static QTemporaryDir config;
        qputenv("ENCHANT_CONFIG_DIR", config.path().toUtf8());
    }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_page = m_dir.filePath(QStringLiteral("page.htm"));
        TestEnv::writeAll(m_page, "<p>This is teh text about Pennimore.</p>\n");
        // Each start opens the page itself: no session brings it back first.
        Setting::writeFlag(ini(), Key::SessionRestore, false);
        start();
    }

    void start()
    {
        MainWindowTest::start();
        m_doc = files().LoadNewDoc(m_page);
        ASSERT_NE(m_doc, nullptr);
        m_doc->htmText()->SetFocus();
    }
    void stop()
    {
        MainWindowTest::TearDown();
        m_main.reset();
    }

    EditControl &edit() { return *m_doc->htmText(); }
    int offsetOf(const char *text) { return int(edit().textView().indexOf(text)); }
    bool marked(const char *word)
    {
        int start = 0, end = 0;
        const int at = offsetOf(word);
        return at >= 0
               && EditIndicators::rangeAt(edit(), EditIndicators::Spelling, at, &start, &end)
               && start == at && end == at + int(qstrlen(word));
    }
    // Opens the editor's menu from the keyboard with the caret in word, and picks an item.
    void pickFromMenu(const char *word, const QString &item)
    {
        const int at = offsetOf(word) + 1;
        EditIndicators::select(edit(), at, at);
        bool picked = false;
        auto *poll = new QTimer(m_main.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, item, &picked] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) return;
            poll->stop();
            poll->deleteLater();
            for (QAction *a : menu->actions())
                if (a->text() == item) {
                    picked = true;
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
        poll->start(10);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(edit().focusProxy(), &event);
        EXPECT_TRUE(picked) << item.toStdString();
    }

    QString m_page;
    frmDocument *m_doc = nullptr;
};

TEST_F(SpellWindow, MenuMendsIgnoresAndAddsWordsThatStayAddedAfterARestart)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return marked("teh") && marked("Pennimore"); }));
    EXPECT_FALSE(marked("text"));

    pickFromMenu("Pennimore", QStringLiteral("Add to Dictionary"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !marked("Pennimore"); }));
    EXPECT_EQ(TestEnv::readAll(m_paths->profileDir() + QStringLiteral("spelling/en_US.txt")),
              "Pennimore\n");
    EXPECT_TRUE(marked("teh"));

    pickFromMenu("teh", QStringLiteral("the"));
    EXPECT_TRUE(edit().Text().startsWith(QStringLiteral("<p>This is the text")));
    edit().Undo();
    EXPECT_TRUE(edit().Text().startsWith(QStringLiteral("<p>This is teh text")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return marked("teh"); }));

    // A word typed afresh is underlined once typing pauses.
    EditIndicators::select(edit(), offsetOf("</p>"), offsetOf("</p>"));
    QTest::keyClicks(edit().focusProxy(), QStringLiteral(" Recieve"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return marked("Recieve"); }));

    stop();
    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return marked("teh"); }));
    EXPECT_FALSE(marked("Pennimore"));
}

TEST_F(SpellWindow, CheckSpellingWalksThePageFromTheCaret)
{
    TestEnv::writeAll(m_page, "<p>Wrod one</p>\n<p title=\"Helo\">Fine teh <code>tehh</code> "
                              "ends</p>\n");
    stop();
    start();
    EditIndicators::select(edit(), offsetOf("one"), offsetOf("one"));
    QStringList seen;
    auto *poll = new QTimer(m_main.get());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        auto *dialog = qobject_cast<spell::frmSpelling *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        auto *status = dialog->findChildren<QLabel *>().first();
        const auto button = [dialog](const QString &text) {
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text().remove(QLatin1Char('&')) == text) return b;
            return static_cast<QPushButton *>(nullptr);
        };
        for (int i = 0; i < 4 && button("Ignore")->isEnabled(); ++i) {
            seen << status->text();
            // The first word is mended with the first suggestion, the others passed over.
            QTest::mouseClick(button(i == 0 ? "Change" : "Ignore"), Qt::LeftButton);
        }
        seen << status->text();
        QTest::mouseClick(button("Close"), Qt::LeftButton);
    });
    poll->start(10);
    trigger("mnuExtrasSpelling");
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[0].contains("Helo"));
    EXPECT_TRUE(seen[1].contains("teh"));
    EXPECT_TRUE(seen[2].contains("Wrod"));
    EXPECT_TRUE(seen[3].contains("complete"));
    EXPECT_TRUE(edit().Text().contains(QStringLiteral("title=\"Help\"")));
}

// Thousands of misspelt words in short lines are all underlined, in whatever turns of the
// event loop the marks are laid. A line longer than 64 KiB (a minified page) gets none: each
// repaint of a line, the caret's blink included, draws every underline it holds.
TEST_F(SpellWindow, EveryWordOfShortLinesIsMarkedAndNoneOfAVeryLongLine)
{
    const auto wordFor = [](int i) {
        // Letters only: "zqx" plus the number spelt in the letters a to j.
        QByteArray word = "zqx";
        for (const char digit : QByteArray::number(i)) word += char('a' + (digit - '0'));
        return word;
    };
    QByteArray longLine = "<p>";
    int next = 0;
    std::vector<QByteArray> inLongLine, inShortLines;
    while (longLine.size() <= 64 * 1024) {
        inLongLine.push_back(wordFor(next++));
        longLine += inLongLine.back() + ' ';
    }
    QByteArray page = "<p>Short lines:\n";
    for (int i = 0; i < 12000; ++i) {
        inShortLines.push_back(wordFor(next++));
        page += inShortLines.back() + (i % 2 ? "\n" : " ");
    }
    page += longLine + "</p>\n<p>" + wordFor(next) + "</p>\n";
    inShortLines.push_back(wordFor(next));
    TestEnv::writeAll(m_page, page);
    stop();
    start();
    const QByteArrayView text = edit().textView();
    const auto markedAt = [this](qsizetype at, qsizetype length) {
        int start = 0, end = 0;
        return EditIndicators::rangeAt(edit(), EditIndicators::Spelling, int(at), &start, &end)
               && start == at && end == at + length;
    };
    // The last word, after the long line, is the last to be marked.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return markedAt(text.lastIndexOf(inShortLines.back()), inShortLines.back().size());
    }, 60000));
    const auto count = [&](const std::vector<QByteArray> &words) {
        int marked = 0;
        qsizetype from = 0;
        for (const QByteArray &word : words) {
            from = text.indexOf(word, from);
            if (markedAt(from, word.size())) ++marked;
            from += word.size();
        }
        return marked;
    };
    EXPECT_EQ(count(inShortLines), int(inShortLines.size()));
    EXPECT_EQ(count(inLongLine), 0);
}
} // namespace
