// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted prompter fails a test on a question too many and on an answer never asked for.
#include "support/ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Each helper keeps a prompter's whole lifetime, destructor included, inside one
// EXPECT_NONFATAL_FAILURE. Any failure it adds is therefore caught there.
void askUnscripted()
{
    ScriptedPrompter p;
    // No answer is scripted, so the close-box rule gives No for YesNo.
    EXPECT_EQ(Prompter::instance().message(QStringLiteral("Save changes?"), Prompter::Question,
                                           Prompter::YesNo),
              Prompter::No);
}

void dialogUnscripted()
{
    ScriptedPrompter p;
    // An unscripted dialog gives nullopt, which tests false.
    EXPECT_FALSE(Prompter::instance().text(QStringLiteral("Goto Line"), QString(), QString()));
}

void leaveAnswerUnused()
{
    ScriptedPrompter p;
    // Only the destructor reports this answer.
    p.answer(Prompter::Yes, QStringLiteral("Overwrite"));
}

void clearWithAnswerUnused()
{
    ScriptedPrompter p;
    p.answer(QStringLiteral("a.htm"));
    // clear() reports the answer and drops it, so nothing is left for the destructor to report a
    // second time.
    p.clear();
    EXPECT_EQ(p.pending(), 0);
}

void answerTheWrongQuestion()
{
    ScriptedPrompter p;
    p.answer(Prompter::Yes, QStringLiteral("Overwrite"));
    // "Overwrite" is not in this text, so the answer fails its match. It is still used up, so no
    // second failure comes at the end of scope. EXPECT_NONFATAL_FAILURE wants exactly one.
    Prompter::instance().message(QStringLiteral("Delete the file?"), Prompter::Question,
                                 Prompter::YesNo);
}

} // namespace

TEST(ScriptedPrompter, QuestionWithoutAnAnswerFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(askUnscripted(), "unscripted question (message): Save changes?");
    EXPECT_NONFATAL_FAILURE(dialogUnscripted(), "unscripted question (text): Goto Line");
}

TEST(ScriptedPrompter, AnswerLeftUnusedFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(leaveAnswerUnused(), "left unused at the end of its scope");
    EXPECT_NONFATAL_FAILURE(clearWithAnswerUnused(), "left unused when cleared");
}

TEST(ScriptedPrompter, AnswerMeantForAnotherQuestionFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(answerTheWrongQuestion(), "went to another question");
}

TEST(ScriptedPrompter, ScriptedAnswersGoInOrderAndAreRecorded)
{
    ScriptedPrompter p;
    // Three answers are taken in order by message, openFiles and color. The invalid QVariant is
    // the cancelled colour dialog.
    p.answer(Prompter::Cancel, QStringLiteral("Save"));
    p.answer(QStringList{QStringLiteral("/a.htm")});
    p.answer(QVariant());
    EXPECT_EQ(Prompter::instance().message(QStringLiteral("Save changes?"), Prompter::Question,
                                           Prompter::YesNoCancel),
              Prompter::Cancel);
    Prompter::FileRequest open;
    open.title = QStringLiteral("Open");
    EXPECT_EQ(Prompter::instance().openFiles(open), QStringList{QStringLiteral("/a.htm")});
    EXPECT_FALSE(Prompter::instance().color(Qt::red, QStringLiteral("Colour")));
    // Every question is recorded with its kind, whether scripted or cancelled.
    ASSERT_EQ(p.asked().size(), 3);
    EXPECT_EQ(p.asked().at(1).kind, QStringLiteral("openFiles"));
    EXPECT_EQ(p.pending(), 0);
}
