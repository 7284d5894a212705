// SPDX-License-Identifier: GPL-3.0-or-later
// E&xtras through the main window: TinyWeb started and stopped with the real tiny (the
// caption switches, a page is fetched, the process is gone after stop and after the window
// closes), a taken port or a missing folder, and "Use Serveraddress".
#include "support/ScriptedPrompter.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainMenus.h"
#include "app/frmMain.h"
#include "base/mINI.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Makes the parent folders first, since opening for writing does not create them. An ASSERT
// failure here only returns from this helper, so the calling test keeps running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The raw answer of GET path on port, "" when nothing listens.
QByteArray fetch(quint16 port, const QByteArray &path)
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), port);
    // Three seconds to connect. An empty answer is what the tests take as proof that nothing
    // listens on the port any more.
    if (!s.waitForConnected(3000)) return QByteArray();
    // An HTTP/1.1 request carries a Host header; the blank line that follows ends the request.
    s.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    while (s.waitForReadyRead(3000) || s.bytesAvailable()) answer += s.readAll();
    return answer;
}

class TinyWebMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The program folder and the profile both lie inside the temporary folder, so each test
        // starts from empty settings and leaves nothing behind.
        m_paths = std::make_unique<AppPaths>(m_dir.path() + "/prog", QStringLiteral("tester"));
        QDir().mkpath(m_paths->programDir() + "tinyweb");
        // A link to the built tiny is put where the window looks for it, so the real server is
        // started.
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("PM_PROGRAM_DIR") + "/tinyweb/tiny",
                                m_paths->programDir() + "tinyweb/tiny"));
        // The space in the folder name makes every start pass a path with a space to the server.
        m_site = m_dir.path() + "/my site";
        writeFile(m_site + "/index.html", "<p>served by tiny</p>");
        QDir().mkpath(m_paths->profileDir());
        setServer("Root", m_site);
        // Port 0 fixes no port that could clash; the port actually used is read back from the
        // launch message by portOf.
        setServer("Port", "0");
        // The window is made only after the INI holds Root and Port.
        m_main = std::make_unique<frmMain>(*m_paths);
        m_main->MDIForm_Load(QStringList());
    }
    void TearDown() override
    {
        // Closing the window here also has to end any server a test left running.
        if (m_main) m_main->close();
    }
    void setServer(const char *key, const QString &value)
    {
        // Writes straight to the INI file, so a change between two clicks is seen by the next
        // click.
        mINI::WriteINI(m_paths->iniFile(), "Server", key, value);
    }
    QAction *item(const char *name) { return m_main->commands().action(name); }
    // Clicks "TinyWeb" and returns the message it gave.
    QString clickTinyWeb()
    {
        // Drops earlier messages and queues one Ok for the single message box a click is expected
        // to show.
        m_prompter.clear();
        m_prompter.answer(Prompter::Ok);
        item("mnuExtrasTinyWeb")->trigger();
        const QStringList said = m_prompter.messages();
        EXPECT_EQ(said.size(), 1);
        // value(0) gives an empty string when nothing was said, so a failed expectation does not
        // crash the test.
        return said.value(0);
    }
    static quint16 portOf(const QString &message)
    {
        const auto m = QRegularExpression("http://127\\.0\\.0\\.1:(\\d+)/").match(message);
        return m.hasMatch() ? m.captured(1).toUShort() : 0;
    }

    // Members are destroyed in reverse order, so the window goes first and the temporary folder it
    // uses goes last; keep this order.
    QTemporaryDir m_dir;
    std::unique_ptr<AppPaths> m_paths;
    QString m_site;
    ScriptedPrompter m_prompter;
    std::unique_ptr<frmMain> m_main;
};

} // namespace

TEST_F(TinyWebMenu, StartServesTheFolderAndStopEndsTheProcess)
{
    EXPECT_TRUE(item("mnuExtrasTinyWeb")->isEnabled());
    EXPECT_EQ(item("mnuExtrasTinyWeb")->text(), "Start TinyWeb");

    const QString started = clickTinyWeb();
    EXPECT_TRUE(started.startsWith("TinyWeb was launched successfully.")) << qPrintable(started);
    const quint16 port = portOf(started);
    ASSERT_NE(port, 0) << qPrintable(started);
    EXPECT_EQ(item("mnuExtrasTinyWeb")->text(), "Stop TinyWeb");
    EXPECT_TRUE(fetch(port, "/").contains("<p>served by tiny</p>"));
    // A path that climbs above the served folder must be refused with 403, not answered from
    // outside it.
    EXPECT_TRUE(fetch(port, "/../").startsWith("HTTP/1.1 403"));

    EXPECT_EQ(clickTinyWeb(), "TinyWeb was terminated successfully.\nExitcode: 0");
    EXPECT_EQ(item("mnuExtrasTinyWeb")->text(), "Start TinyWeb");
    // After stop the port must be closed, not merely silent.
    EXPECT_TRUE(fetch(port, "/").isEmpty()) << "still answering after stop";

    // Started again, it ends with the window.
    const quint16 again = portOf(clickTinyWeb());
    ASSERT_NE(again, 0);
    m_main->close();
    // Destroying the window must end the server. The process may take a moment to go, so the fetch
    // is retried for up to five seconds.
    m_main.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fetch(again, "/").isEmpty(); }, 5000))
        << "still answering after the window closed";
}

TEST_F(TinyWebMenu, ATakenPortOrNoFolderCannotLaunchAndSaysWhy)
{
    QTcpServer taken;
    // Port 0 lets the system pick a free port; this server then holds that port, so tiny cannot
    // listen on it.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    setServer("Port", QString::number(taken.serverPort()));
    QString said = clickTinyWeb();
    EXPECT_TRUE(said.startsWith("Can't launch TinyWeb.\n")) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("can't listen on 127.0.0.1:%1")
                                  .arg(taken.serverPort())))
        << qPrintable(said);
    EXPECT_EQ(item("mnuExtrasTinyWeb")->text(), "Start TinyWeb");

    setServer("Root", m_dir.path() + "/nowhere");
    said = clickTinyWeb();
    EXPECT_TRUE(said.startsWith("Can't launch TinyWeb.\n")) << qPrintable(said);
    EXPECT_TRUE(said.contains("nowhere")) << qPrintable(said);

    // A failed start leaves nothing running: the next click starts, it does not stop.
    setServer("Root", m_site);
    setServer("Port", "0");
    EXPECT_TRUE(clickTinyWeb().startsWith("TinyWeb was launched successfully."));
}

TEST_F(TinyWebMenu, UseServeraddressSwitchesTheSetting)
{
    QAction *use = item("mnuExtrasServerAdd");
    ASSERT_TRUE(use->isEnabled());
    // The check mark is set when the menu is about to show. Emitting the signal runs that code
    // without opening the menu.
    emit m_main->menus().extras->aboutToShow();
    EXPECT_FALSE(use->isChecked());
    use->trigger();
    // The "?" default tells a missing key apart from a written "0".
    EXPECT_EQ(mINI::GetINIString(m_paths->iniFile(), "Server", "Replace", "?"), "1");
    emit m_main->menus().extras->aboutToShow();
    EXPECT_TRUE(use->isChecked());
    use->trigger();
    EXPECT_EQ(mINI::GetINIString(m_paths->iniFile(), "Server", "Replace", "?"), "0");
    // The check mark follows the file when the menu opens.
    setServer("Replace", "1");
    emit m_main->menus().extras->aboutToShow();
    EXPECT_TRUE(use->isChecked());

    // With a project open the item shows and switches the project's setting instead.
    m_main->project().setName(m_dir.filePath("site.pmp"));
    m_main->project().setSaved(true);
    emit m_main->menus().extras->aboutToShow();
    // The project's own setting (false) is shown, although the INI file still says 1.
    EXPECT_FALSE(use->isChecked());
    use->trigger();
    EXPECT_TRUE(m_main->project().replaceRoot());
    // Switching the project's setting marks the project unsaved and leaves the INI value at 1.
    EXPECT_FALSE(m_main->project().saved());
    EXPECT_EQ(mINI::GetINIString(m_paths->iniFile(), "Server", "Replace", "?"), "1");
    use->trigger();
    EXPECT_FALSE(m_main->project().replaceRoot());
    // The project is closed and marked saved, so closing the window in TearDown meets no unsaved
    // project.
    m_main->project().setName(QString());
    m_main->project().setSaved(true);
}

TEST_F(TinyWebMenu, WithoutAFolderInTheOptionsTheOpenProjectsSiteIsServed)
{
    // An empty Root leaves only the open project's root folder to serve.
    setServer("Root", "");
    // No project either: nothing to serve, and the message says where to set it.
    EXPECT_TRUE(clickTinyWeb().contains("No homepage folder is set"));
    const QString site = m_dir.path() + "/project site";
    writeFile(site + "/index.html", "<p>the project's page</p>");
    m_main->project().setName(site + "/site.pmp");
    m_main->project().setRootDir(site);
    const quint16 port = portOf(clickTinyWeb());
    ASSERT_NE(port, 0);
    EXPECT_TRUE(fetch(port, "/").contains("<p>the project's page</p>"));
    // The second click stops the server started above.
    clickTinyWeb();
    m_main->project().setSaved(true);
}
