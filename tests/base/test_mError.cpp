// SPDX-License-Identifier: GPL-3.0-or-later
// The error convention: answers drive the steps of a procedure; the protocol text and files.
#include "base/ErrProtocol.h"
#include "base/mError.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Answers scripted in order; records what was reported.
struct ScriptedHandler {
    // Consumed front to back, one per reported error; once empty the handler answers Continue, so
    // a case that scripts fewer answers than there are failures still comes to an end.
    QList<int> answers;
    // One line per report, joining number, description, module and procedure with single spaces.
    // The parameterised test compares the first of these lines.
    QStringList seen;
    // Counts calls to the end-program hook, so a case can check that only the End answer triggers
    // it.
    int ended = 0;
    // Both hooks are installed globally in mError and capture this, so the object must outlive
    // every runSteps call made while it is installed.
    ScriptedHandler()
    {
        mError::setHandler([this](const mError::ErrInfo &e, const QString &m, const QString &p) {
            seen << QString("%1 %2 %3 %4").arg(e.number).arg(e.description, m, p);
            // takeFirst both returns and removes an answer, so the n-th report gets the n-th
            // scripted answer.
            return answers.isEmpty() ? int(mError::Continue) : answers.takeFirst();
        });
        mError::setEndProgram([this] { ++ended; });
    }
    // Setting both hooks back to null on scope exit means later tests run with no handler and no
    // end hook installed.
    ~ScriptedHandler()
    {
        mError::setHandler(nullptr);
        mError::setEndProgram(nullptr);
    }
};

// One row of the answer table: the scripted answers, the expected trace of step letters, the
// outcome runSteps returns and how often the end hook ran.
struct StepCase {
    const char *name;
    QList<int> answers;
    const char *ran;  // which steps ran, in order
    mError::Outcome outcome;
    int ended;
};

class RunSteps : public ::testing::TestWithParam<StepCase> {};

// Step b throws twice before it works, so the trace shows where each answer sends control. For
// example, answers {0, 1} rerun b once, b fails again, then the procedure continues past b to c,
// giving "abbc" without a third run of b.
TEST_P(RunSteps, AnswerDecidesHowProcedureGoesOn)
{
    const StepCase &c = GetParam();
    ScriptedHandler handler;
    handler.answers = c.answers;
    QString ran;
    int failures = 2;  // step b fails twice, then works
    const auto outcome = mError::runSteps("frmMain", "MDIForm_Load", {
        [&] { ran += 'a'; },
        [&] {
            ran += 'b';
            // Post-decrement: this throws while failures is 2 or 1, that is on the first two runs
            // of b; from the third run on the check sees 0 and b completes.
            if (failures-- > 0) throw mError::PmError(53, "File not found");
        },
        [&] { ran += 'c'; },
    });
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(handler.ended, c.ended);
    // Only the first report is compared, because the number of reports differs from case to case.
    EXPECT_EQ(handler.seen.first(), "53 File not found frmMain MDIForm_Load");
}

// Each row lists the answers to the successive failures of b. With {0, 0} both failures are
// retried and the third run of b succeeds, giving "abbbc"; answer 2 stops after b without the end
// hook, answer 3 stops and calls the hook once.
INSTANTIATE_TEST_SUITE_P(
    Answers, RunSteps,
    ::testing::Values(
        StepCase{"RetryRerunsFailingStepEachTime", {0, 0}, "abbbc", mError::Outcome::Completed, 0},
        StepCase{"ContinueGoesToNextStep", {1}, "abc", mError::Outcome::Completed, 0},
        StepCase{"RetryThenContinue", {0, 1}, "abbc", mError::Outcome::Completed, 0},
        StepCase{"LeaveStops", {2}, "ab", mError::Outcome::Left, 0},
        StepCase{"EndCallsEndProgram", {3}, "ab", mError::Outcome::Ended, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// Exceptions from steps, from the handler and from the end hook must all stay inside runSteps,
// OnError and runIgnoring.
TEST(ErrorConvention, NothingEscapes)
{
    // No handler yet: the procedure goes on.
    QString ran;
    // Even a thrown plain int, with no handler installed, lets the next step run and yields
    // Completed.
    EXPECT_EQ(mError::runSteps("m", "p", {[&] { throw 42; }, [&] { ran += 'x'; }}),
              mError::Outcome::Completed);
    EXPECT_EQ(ran, "x");

    // A failing handler and a failing EndProgram do not throw into the procedure.
    mError::setHandler([](const mError::ErrInfo &, const QString &, const QString &) -> int {
        throw std::runtime_error("dialog broke");
    });
    // The handler itself throws; OnError answers Continue instead of passing the exception on.
    EXPECT_EQ(mError::OnError({}, "m", "p"), mError::Continue);
    mError::setHandler([](const mError::ErrInfo &, const QString &, const QString &) {
        return int(mError::End);
    });
    // With the handler answering End, runSteps calls this end hook; the hook throws, yet runSteps
    // must still return Ended.
    mError::setEndProgram([] { throw std::runtime_error("end broke"); });
    EXPECT_EQ(mError::runSteps("m", "p", {[] { throw std::runtime_error("x"); }}),
              mError::Outcome::Ended);
    // Clearing both global hooks keeps them from leaking into the runIgnoring check and into later
    // tests.
    mError::setHandler(nullptr);
    mError::setEndProgram(nullptr);

    ran.clear();
    // runIgnoring steps over the failing middle step, which throws bad_alloc, and goes on with the
    // next one, so only a and c reach the trace.
    mError::runIgnoring({[&] { ran += 'a'; }, [] { throw std::bad_alloc(); },
                         [&] { ran += 'c'; }});
    EXPECT_EQ(ran, "ac");
}

TEST(ErrorConvention, CurrentErrorKeepsNumbersAndTexts)
{
    // Throws inside a try and converts the active exception with currentError from within the
    // catch block; if the thrower does not throw, a default ErrInfo comes back.
    auto classify = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return mError::currentError();
        }
        return mError::ErrInfo{};
    };
    // A PmError built from a full ErrInfo keeps its number, source and last system error
    // unchanged.
    const auto own =
        classify([] { throw mError::PmError({76, "Path not found", "mDateien", 2}); });
    EXPECT_EQ(own.number, 76);
    EXPECT_EQ(own.source, "mDateien");
    EXPECT_EQ(own.lastSysError, 2);
    // A standard exception carries its message text over as the description.
    const auto fromStd = classify([] { throw std::runtime_error("broken"); });
    EXPECT_EQ(fromStd.description, "broken");
    // bad_alloc maps to number 7 and a throw of a non-standard type, here an int, to 51.
    EXPECT_EQ(classify([] { throw std::bad_alloc(); }).number, 7);
    EXPECT_EQ(classify([] { throw 1; }).number, 51);
}

// Fixed values, so the protocol text can be compared exactly and its printed form counted line by
// line.
ErrProtocol::Fields sampleFields()
{
    ErrProtocol::Fields f;
    f.errorNr = "53 (File not found)";
    f.module = "frmMain";
    f.procedure = "FileName [LET]";
    f.lastDllError = "2";
    f.source = "Pennimore";
    f.progInfo = ErrProtocol::defaultProgInfo("Pennimore", "1.0.0");
    f.date = "13.12.26";
    f.time = "01:02:03";
    f.system = {"Linux", "6.1", "0   #1 SMP", "English", "unknown"};
    return f;
}

// Expected layout: sections framed by 70-dash separators, values indented by 10 spaces with a tab
// between label and value, all lines joined with CR LF and no break after the last one.
TEST(ErrProtocol, TextLineByLine)
{
    const QString sep(70, '-');
    const QString ind(10, ' ');
    const QString expected = QStringList{
        sep, "E R R O R P R O T O C O L", sep,
        "PROGRAM-INFO:", ind + "Pennimore (english)   V. 1.0.0", sep,
        "ERRORDESCRIPTION:",
        ind + "Error-Nr:\t53 (File not found)",
        ind + "Modul:\tfrmMain",
        ind + "Procedure:\tFileName [LET]",
        ind + "Last DLL Error:\t2",
        ind + "Source:\tPennimore",
        ind + "Date/Time:\t13.12.26 / 01:02:03", sep,
        "SYSTEMINFO:",
        ind + "Platform:\tLinux",
        ind + "Version:\t6.1",
        ind + "Build:\t0   #1 SMP",
        ind + "Language:\tEnglish",
        ind + "Syslang:\tunknown", sep}.join("\r\n");
    EXPECT_EQ(ErrProtocol::text(sampleFields()), expected);
}

TEST(ErrProtocol, FieldsOfThisMachine)
{
    // fieldsFor writes the error number as "number (description)" and the last system error as
    // plain text. The system fields come from the running machine, so only their shape is checked,
    // on a Linux host.
    const auto f = ErrProtocol::fieldsFor({5, "Invalid procedure call", "Pennimore", 13}, "mINI",
                                          "WriteINI", "info");
    EXPECT_EQ(f.errorNr, "5 (Invalid procedure call)");
    EXPECT_EQ(f.lastDllError, "13");
    EXPECT_EQ(f.system.platform, "Linux");
    // The version must be two dotted numbers; the build must start with a number, then three
    // spaces, then a non-blank character.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+$").match(f.system.version).hasMatch())
        << f.system.version.toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d+   \\S").match(f.system.build).hasMatch());
    EXPECT_FALSE(f.system.language.isEmpty());
    EXPECT_FALSE(f.system.syslang.isEmpty());
    EXPECT_TRUE(ErrProtocol::commentLine().startsWith(
        "An Error occurred, you should contact Tovik Brenn.\r\nPlease send"));
}

// Lines over 73 characters break at a blank, with the continuation indented by 20 spaces. Here the
// long line is 10 + 13 + 99 + 1 = 123 characters; ten words make 72, so it splits after the tenth
// word, and the rest is 20 + 49 + 1 = 70 characters.
TEST(ErrProtocol, PrintWrapsAt73WithTwentySpaceContinuation)
{
    const QString ind(10, ' ');
    const QString words = QString("word ").repeated(20).trimmed();
    const QString longLine = ind + "Error-Nr:\t5 (" + words + ")";
    const QString protocol = QString(70, '-') + "\r\n" + longLine + "\r\nshort";
    const QStringList lines = ErrProtocol::printLines(protocol);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString(70, '-'));
    EXPECT_EQ(lines[1], ind + "Error-Nr:\t5 (" + QString("word ").repeated(10).trimmed());
    EXPECT_EQ(lines[2], QString(20, ' ') + QString("word ").repeated(10).trimmed() + ")");
    EXPECT_EQ(lines[3], "short");
    for (const QString &l : lines) EXPECT_LE(l.size(), 73);
    // One word longer than a line is cut, the rest continued.
    const QStringList cut = ErrProtocol::printLines(QString(100, 'x'));
    EXPECT_EQ(cut, QStringList({QString(73, 'x'), QString(20, ' ') + QString(27, 'x')}));
    // The whole sample protocol has no line to wrap.
    EXPECT_EQ(ErrProtocol::printLines(ErrProtocol::text(sampleFields())).size(), 21);
}

// appendToLog adds the text plus CR LF to <name>.ept in the program folder and returns that path.
// save replaces <name>.err as a whole and returns false when the target folder does not exist.
TEST(ErrProtocol, LogAppendsAndSaveReplaces)
{
    QTemporaryDir prog, profile;
    const QString log =
        ErrProtocol::appendToLog("first", prog.path(), profile.path(), "pennimore");
    EXPECT_EQ(log, prog.filePath("pennimore.ept"));
    ErrProtocol::appendToLog("second", prog.path(), profile.path(), "pennimore");
    EXPECT_EQ(TestEnv::readAll(log), "first\r\nsecond\r\n");

    const QString saved = ErrProtocol::savedPath(prog.path(), profile.path(), "pennimore");
    EXPECT_EQ(saved, prog.filePath("pennimore.err"));
    EXPECT_TRUE(ErrProtocol::save(saved, "one"));
    EXPECT_TRUE(ErrProtocol::save(saved, "two"));
    EXPECT_EQ(TestEnv::readAll(saved), "two\r\n");
    EXPECT_FALSE(ErrProtocol::save(prog.filePath("no/such/x.err"), "x"));
}

// When the program folder cannot be written, both the log and the saved-protocol paths move to the
// profile folder. Mounting a read-only tmpfs over it needs root, so the test skips elsewhere.
TEST(ErrProtocol, ReadOnlyProgramFolderUsesProfileFolder)
{
    if (!TestEnv::canMount()) GTEST_SKIP() << "cannot mount (needs root and mount)";
    QTemporaryDir prog, profile;
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k,ro", "tmpfs", prog.path()}))
        GTEST_SKIP() << "mounting a read-only tmpfs failed";
    const QString log = ErrProtocol::appendToLog("p", prog.path(), profile.path(), "pennimore");
    const QString saved = ErrProtocol::savedPath(prog.path(), profile.path(), "pennimore");
    // Unmounting right after the calls lets QTemporaryDir remove the folder at the end of the
    // test.
    QProcess::execute("umount", {prog.path()});
    EXPECT_EQ(log, profile.filePath("pennimore.ept"));
    EXPECT_EQ(saved, profile.filePath("pennimore.err"));
}

} // namespace
