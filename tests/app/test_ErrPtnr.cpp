// SPDX-License-Identifier: GPL-3.0-or-later
// The error dialog driven by clicks: answers, protocol files, e-mail, web page, printing.
#include "base/AppPaths.h"
#include "base/ErrProtocol.h"
#include "app/ErrPtnr.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Receives the addresses the dialog hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Qt calls the slot named "open" for every URL of these schemes, so no real mail program or
    // browser starts during a test.
    UrlCatcher()
    {
        for (const char *scheme : {"mailto", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        // Removing the handlers in the destructor sends later openUrl calls to the desktop again.
        for (const char *scheme : {"mailto", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class ErrPtnrTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary program folder. The end-program hook only counts calls, so
    // an Exit answer does not end the test run.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<AppPaths>(m_dir.path(), "tester");
        ErrPtnr::install(*m_paths);
        mError::setEndProgram([this] { ++m_ended; });
    }
    void TearDown() override
    {
        // The handler and end-program hook are cleared because the hook's lambda captures this
        // fixture, which is destroyed after TearDown.
        ErrPtnr::release();
        mError::setHandler(nullptr);
        mError::setEndProgram(nullptr);
    }
    // Each time the dialog asks, runs the next action (clicks); without one, clicks Continue.
    void onAsk(std::function<void(ErrPtnr *)> action) { m_actions.append(std::move(action)); }
    void connectDialog()
    {
        ErrPtnr *dlg = ErrPtnr::instance();
        ASSERT_TRUE(dlg);
        // A dialog is connected only once. The QPointer becomes null when the dialog is deleted,
        // so a newly created dialog is connected again.
        if (m_connected == dlg) return;
        m_connected = dlg;
        // Queued: each action runs from the event loop after the asking signal has returned, not
        // inside the emit.
        QObject::connect(
            dlg, &ErrPtnr::asking, dlg,
            [this, dlg] {
                ++m_asked;
                auto action = m_actions.isEmpty() ? [](ErrPtnr *d) { click(d, "cmdContinue"); }
                                                  : m_actions.takeFirst();
                action(dlg);
            },
            Qt::QueuedConnection);
    }
    static void click(ErrPtnr *dlg, const char *name)
    {
        auto *b = dlg->findChild<QPushButton *>(name);
        // ASSERT only leaves this helper; the caller goes on with a failure recorded.
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString logPath() const
    {
        // The protocol log lives in the program folder under the executable's base name with the
        // .ept extension.
        return m_paths->programDir() + ErrProtocol::exeBaseName() + ".ept";
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AppPaths> m_paths;
    QList<std::function<void(ErrPtnr *)>> m_actions;
    QPointer<ErrPtnr> m_connected;
    int m_asked = 0;
    int m_ended = 0;
};

// The first error creates the dialog inside the handler; hook it before it is shown.
class FirstShowHook : public QObject {
public:
    explicit FirstShowHook(std::function<void()> f) : m_f(std::move(f))
    {
        // The filter is application-wide, because the dialog does not yet exist when the hook is
        // made.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The callback is moved out and cleared before it runs, so only the first Show of an
        // ErrPtnr triggers it. Returning false lets the Show go on.
        if (e->type() == QEvent::Show && qobject_cast<ErrPtnr *>(o) && m_f) {
            auto f = std::move(m_f);
            m_f = nullptr;
            f();
        }
        return false;
    }

private:
    std::function<void()> m_f;
};

TEST_F(ErrPtnrTest, RetryShowsDialogAgainUntilStepWorks)
{
    FirstShowHook hook([this] { connectDialog(); });
    const auto click = [](const char *name) {
        return [name](ErrPtnr *d) { ErrPtnrTest::click(d, name); };
    };
    onAsk(click("cmdRetry"));
    onAsk(click("cmdRetry"));
    onAsk(click("cmdRetry"));
    int runs = 0;
    // The step throws on runs 1 to 3, each answered with Retry, and succeeds on run 4: four runs,
    // three questions.
    const auto outcome = mError::runSteps("frmMain", "MDIForm_Load", {[&] {
        if (++runs <= 3) throw mError::PmError({53, "File not found", "Pennimore", 2});
    }});
    EXPECT_EQ(outcome, mError::Outcome::Completed);
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(m_asked, 3);

    ErrPtnr *dlg = ErrPtnr::instance();
    ASSERT_TRUE(dlg);
    // After the last answer the dialog is hidden but kept, and its fields still show the error it
    // last asked about.
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), "An Error occurred...");
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dlg->findChild<QLineEdit *>("txtErrNr")->text(), "53 (File not found)");
    EXPECT_EQ(dlg->findChild<QLineEdit *>("txtModul")->text(), "frmMain");
    EXPECT_EQ(dlg->findChild<QLineEdit *>("txtProcedure")->text(), "MDIForm_Load");
    EXPECT_EQ(dlg->findChild<QLineEdit *>("txtDllError")->text(), "2");
    EXPECT_EQ(dlg->findChild<QLineEdit *>("txtSource")->text(), "Pennimore");
    QStringList frames;
    for (const QGroupBox *box : dlg->findChildren<QGroupBox *>()) frames << box->title();
    EXPECT_EQ(frames, QStringList({"Errordescription:", "Program-Info:", "Errorprotocol...",
                                   "Further Course..."}));
}

// The button to click, the answer() value it must give, the outcome runSteps must return, and how
// many times the end-program hook must run.
struct AnswerCase {
    const char *button;
    int answer;
    mError::Outcome outcome;
    int ended;
};

class ErrPtnrAnswers : public ErrPtnrTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ErrPtnrAnswers, ButtonGivesAnswer)
{
    const AnswerCase &c = GetParam();
    FirstShowHook hook([this] { connectDialog(); });
    onAsk([&c](ErrPtnr *d) {
        // Escape and closing do nothing; only the answer buttons end the dialog.
        QTest::keyClick(d, Qt::Key_Escape);
        // Escape and close are tried before the real answer, so isVisible checks that neither one
        // hid the dialog.
        d->close();
        EXPECT_TRUE(d->isVisible());
        click(d, c.button);
    });
    onAsk([](ErrPtnr *d) { click(d, "cmdContinue"); });  // after a Retry
    int runs = 0;
    const auto outcome = mError::runSteps("mINI", "WriteINI", {[&] {
        if (++runs == 1) throw mError::PmError(5, "Invalid procedure call");
    }});
    // Retry to Exit give answers 0 to 3. Only Leave returns Left, and only Exit calls the
    // end-program hook.
    EXPECT_EQ(ErrPtnr::instance()->answer(), c.answer);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(m_ended, c.ended);
    EXPECT_FALSE(ErrPtnr::instance()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ErrPtnrAnswers,
    ::testing::Values(AnswerCase{"cmdRetry", 0, mError::Outcome::Completed, 0},
                      AnswerCase{"cmdContinue", 1, mError::Outcome::Completed, 0},
                      AnswerCase{"cmdLeave", 2, mError::Outcome::Left, 0},
                      AnswerCase{"cmdExit", 3, mError::Outcome::Ended, 1}),
    [](const auto &info) { return std::string(info.param.button); });

TEST_F(ErrPtnrTest, TwoErrorsAppendTwoProtocolsSavedFileHoldsLast)
{
    ScriptedPrompter prompter;
    // The answers are used in order. The first save asks nothing before its notice; in the second
    // dialog the first save gets No to overwriting, and the second gets Yes and then its notice.
    prompter.answer(int(Prompter::Ok));   // "You can find ..."
    prompter.answer(int(Prompter::No));   // overwrite? no
    prompter.answer(int(Prompter::Yes));  // overwrite? yes
    prompter.answer(int(Prompter::Ok));
    QStringList protocols;
    FirstShowHook hook([this] { connectDialog(); });
    onAsk([&](ErrPtnr *d) {
        protocols << d->protocol();
        click(d, "cmdSave");
        click(d, "cmdContinue");
    });
    onAsk([&](ErrPtnr *d) {
        protocols << d->protocol();
        click(d, "cmdSave");  // answered No: file stays
        click(d, "cmdSave");  // answered Yes: replaced
        click(d, "cmdContinue");
    });
    mError::runSteps("frmMain", "first", {[] { throw mError::PmError(1, "one"); }});
    mError::runSteps("frmMain", "second", {[] { throw mError::PmError(2, "two"); }});

    ASSERT_EQ(protocols.size(), 2);
    EXPECT_TRUE(protocols[0].contains("\t1 (one)"));
    EXPECT_TRUE(protocols[1].contains("Procedure:\tsecond"));
    // The .ept log gets each protocol appended with CRLF.
    EXPECT_EQ(TestEnv::readAll(logPath()),
              (protocols[0] + "\r\n" + protocols[1] + "\r\n").toUtf8());

    const QString saved = m_paths->programDir() + ErrProtocol::exeBaseName() + ".err";
    // The .err file holds only the second protocol, because the Yes answer replaced the first one.
    EXPECT_EQ(TestEnv::readAll(saved), (protocols[1] + "\r\n").toUtf8());
    EXPECT_EQ(prompter.messages(),
              QStringList({"You can find the Errorprotocol in the file '" + saved + "'!",
                           "Overwrite existing file '" + saved + "'?",
                           "Overwrite existing file '" + saved + "'?",
                           "You can find the Errorprotocol in the file '" + saved + "'!"}));
}

TEST_F(ErrPtnrTest, MailAndWebPutProtocolOnClipboardAndOpenAddresses)
{
    ScriptedPrompter prompter;
    // The single expected message shows that only Mail shows a prompt; the web button opens its
    // page without one.
    prompter.answer(Prompter::Ok, QStringLiteral("Your Default EMail Program will be called"));
    UrlCatcher catcher;
    QString protocol;
    FirstShowHook hook([this] { connectDialog(); });
    onAsk([&](ErrPtnr *d) {
        protocol = d->protocol();
        QGuiApplication::clipboard()->setText("old");
        click(d, "cmdMail");
        // The clipboard is reset to "old" before each click, so each check proves that button
        // copied the protocol itself.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), protocol);
        QGuiApplication::clipboard()->setText("old");
        click(d, "cmdWWW");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), protocol);
        click(d, "cmdContinue");
    });
    mError::runSteps("frmMain", "p", {[] { throw mError::PmError(1, "x"); }});

    EXPECT_EQ(prompter.messages(),
              QStringList({"Your Default EMail Program will be called now. The Errordescription "
                           "and the Errorprotocol\r\nare now in the Clipboard.\r\n\r\nPlease "
                           "Paste it into your Email using\r\nthe Keys [Ctrl] and [V]."}));
    ASSERT_EQ(catcher.urls.size(), 2);
    const QUrl mail = catcher.urls[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), ErrPtnr::supportEmail());
    // The subject is compared fully decoded, so its encoding inside the URL does not matter.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), "Pennimore Error!");
    EXPECT_EQ(catcher.urls[1], QUrl(ErrPtnr::webSite()));
}

TEST_F(ErrPtnrTest, PrintsProtocolToPdf)
{
    FirstShowHook hook([this] { connectDialog(); });
    // No action is queued, so the dialog is answered with the default Continue.
    mError::runSteps("frmMain", "p", {[] { throw mError::PmError(1, "x"); }});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_dir.filePath("protocol.pdf");
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(ErrPtnr::instance()->printProtocol(&printer));
    const QByteArray bytes = TestEnv::readAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The size bound only shows that content was drawn beyond an empty PDF.
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_FALSE(ErrPtnr::instance()->printProtocol(nullptr));
}

TEST_F(ErrPtnrTest, ErrorInAnotherThreadIsLoggedAndLeft)
{
    mError::Outcome outcome = mError::Outcome::Completed;
    // wait() returns before outcome is read, so the thread's write is finished first.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        outcome = mError::runSteps("mINI", "GetINIString",
                                   {[] { throw mError::PmError(7, "Out of memory"); }});
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(outcome, mError::Outcome::Left);
    // An error raised off the GUI thread creates no dialog. It is only logged, and the steps are
    // left.
    EXPECT_FALSE(ErrPtnr::instance());
    EXPECT_TRUE(TestEnv::readAll(logPath()).contains("Procedure:\tGetINIString"));
}

TEST_F(ErrPtnrTest, EndProgramClosesWindowsUnlessOneRefuses)
{
    class Stubborn : public QWidget {
    public:
        bool refuse = true;

    protected:
        // Refusing the close event blocks EndProgram.
        void closeEvent(QCloseEvent *e) override { e->setAccepted(!refuse); }
    };
    FirstShowHook hook([this] { connectDialog(); });
    mError::runSteps("frmMain", "p", {[] { throw mError::PmError(1, "x"); }});
    ASSERT_TRUE(ErrPtnr::instance());
    Stubborn window;
    window.show();
    ErrPtnr::EndProgram();
    // While one window refuses, that window stays, and so do the dialog and the program.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(ErrPtnr::instance());  // the program goes on
    window.refuse = false;
    ErrPtnr::EndProgram();
    // Once every window accepts, the windows close and the dialog instance is gone.
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(ErrPtnr::instance());
    // EndProgram asked the application to quit; running its loop once takes that back, so
    // the dialogs of later tests still wait for their answers.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The timer is queued before exec starts, so the loop handles the pending quit and returns at
    // once.
    QCoreApplication::exec();
}

} // namespace

#include "test_ErrPtnr.moc"
