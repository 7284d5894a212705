// SPDX-License-Identifier: GPL-3.0-or-later
// The real prompter's question about a long list: every entry shown, two buttons, Escape.
#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct Seen {
    QString listed;
    QStringList buttons;
};

// Answers the list question that opens next by clicking the button captioned press, or by
// Escape when press is empty, after noting what it showed.
void answerNext(Seen *seen, const QString &press)
{
    QTimer::singleShot(0, [seen, press] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto *list = dialog->findChild<QPlainTextEdit *>())
            seen->listed = list->toPlainText();
        for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
            seen->buttons.append(b->text());
            if (b->text() == press)
                b->click();
        }
        if (press.isEmpty())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

TEST(ListQuestion, ShowsEveryEntryAndAnswersByItsButtons)
{
    QStringList files;
    for (int i = 0; i < 20000; ++i)
        files.append(QStringLiteral("/site/missing-%1.html").arg(i));
    struct Row {
        const char *name;
        QString press;
        Prompter::Answer answer;
    };
    const Row rows[] = {
        {"first button", QStringLiteral("&Remove"), Prompter::Yes},
        {"second button", QStringLiteral("&Keep"), Prompter::No},
        {"escape", QString(), Prompter::No},
    };
    for (const Row &row : rows) {
        Seen seen;
        answerNext(&seen, row.press);
        EXPECT_EQ(Prompter::instance().listQuestion(QStringLiteral("Missing:"), files,
                                                    QStringLiteral("&Remove"),
                                                    QStringLiteral("&Keep")),
                  row.answer)
            << row.name;
        EXPECT_EQ(seen.listed, files.join(u'\n')) << row.name;
        EXPECT_EQ(seen.buttons, (QStringList{"&Remove", "&Keep"})) << row.name;
    }
}

} // namespace
