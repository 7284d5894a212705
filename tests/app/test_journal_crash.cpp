// SPDX-License-Identifier: GPL-3.0-or-later
// Never lose unsaved text: type into the real program under Xvfb, kill it with SIGKILL,
// start it again, restore, save, and compare the file byte for byte.
#include "ProgramCopy.h"

#include "documents/JournalStore.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A private X server on a free display, with xdotool to type as a user does.
class XServer {
public:
    XServer()
    {
        // A display number far from the ones people and scripts pick by hand. Without
        // -noreset the server resets whenever its last client goes (the killed program), and
        // a start in that moment finds no display.
        for (int attempt = 0; attempt < 20 && m_display.isEmpty(); ++attempt) {
            const int number = 200 + int(QRandomGenerator::global()->bounded(800));
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            if (QFile::exists(socket)
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_xvfb.setProgram("Xvfb");
            m_xvfb.setArguments({QStringLiteral(":%1").arg(number), "-screen", "0",
                                 "1280x900x24", "-nolisten", "tcp", "-noreset"});
            m_xvfb.start();
            if (!m_xvfb.waitForStarted(10000))
                return;
            const bool up = QTest::qWaitFor([&] {
                return QFile::exists(socket) || m_xvfb.state() == QProcess::NotRunning;
            }, 20000);
            if (up && m_xvfb.state() == QProcess::Running)
                m_display = QStringLiteral(":%1").arg(number);
            else
                m_xvfb.waitForFinished(5000);
        }
    }
    ~XServer()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }
    QString display() const { return m_display; }

    // Runs xdotool with arguments; its standard output.
    QByteArray xdotool(const QStringList &arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        p.setProcessEnvironment(env);
        p.start("xdotool", arguments);
        p.waitForFinished(20000);
        return p.readAllStandardOutput();
    }
    // The visible windows whose title matches, oldest first.
    QByteArrayList windows(const QString &title) const
    {
        QByteArrayList ids = xdotool({"search", "--onlyvisible", "--name", title}).split('\n');
        ids.removeAll(QByteArray());
        return ids;
    }
    // Waits until count windows match title and gives the newest the keyboard.
    bool focus(const QString &title, int count = 1) const
    {
        QByteArrayList ids;
        if (!QTest::qWaitFor([&] { return (ids = windows(title)).size() == count; }, 60000)) {
            std::fprintf(stderr, "windows named %s: %s\n", qPrintable(title),
                         ids.join(' ').constData());
            return false;
        }
        xdotool({"windowfocus", "--sync", ids.last()});
        return true;
    }

private:
    QProcess m_xvfb;
    QString m_display;
};

QStringList journals(const QString &profile)
{
    QStringList files;
    QDirIterator it(profile + "journal", {"*.pmj"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// Names that appear in watched folders, in the order the kernel saw them; one queue for all
// folders, so the order holds across them.
class FolderEvents {
public:
    FolderEvents() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderEvents()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool watch(const QString &folder)
    {
        return m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                 IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE) >= 0;
    }
    // Reads what has come: "+name" for a name that appeared, "-name" for one that went.
    QStringList take()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            m_seen.append((event->mask & (IN_CREATE | IN_MOVED_TO) ? u'+' : u'-') + name);
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
        return m_seen;
    }

private:
    int m_fd;
    QStringList m_seen;
};

} // namespace

TEST(JournalCrash, TextTypedBeforeKillMinusNineIsRestoredByteForByte)
{
    XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    struct Row {
        const char *name;
        QString file;
        QByteArray original;   // the file's bytes
        QString typed;         // what the user types at the start of the text
        QByteArray inEditor;   // the editor's text then, as UTF-8
        QByteArray expected;   // the file after restoring and saving
    };
    // The typed letters are plain: xdotool types other characters through a passing change
    // of the keyboard map, which the program may read too late. What the files hold beyond
    // ASCII shows the encoding kept.
    const Row rows[] = {
        {"UTF-8 page", "page one.htm", "<p>Gr\xc3\xbc\xc3\x9f" "e</p>\n", QStringLiteral("new "),
         "new <p>Gr\xc3\xbc\xc3\x9f" "e</p>\n", "new <p>Gr\xc3\xbc\xc3\x9f" "e</p>\n"},
        {"Windows-1252 text", "notes one.txt", "caf\xe9 \xa9\r\n", QStringLiteral("new "),
         "new caf\xc3\xa9 \xc2\xa9\r\n", "new caf\xe9 \xa9\r\n"},
    };
    for (const Row &row : rows) {
        ProgramCopy program;
        const QString file = program.file(row.file, row.original);
        QProcess *first = program.start({file}, x.display());
        ASSERT_TRUE(x.focus("Pennimore"))
            << row.name << " on " << qPrintable(x.display()) << ": state " << first->state()
            << ", exit " << first->exitCode() << ' ' << first->readAllStandardError().constData();
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.recent0() == file; }, 30000));
        x.xdotool({"type", "--delay", "20", row.typed});
        // The journal holds the typed text a moment after the last key.
        JournalStore::Entry entry;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QStringList files = journals(program.profileDir());
            return files.size() == 1 && JournalStore::read(files.first(), &entry)
                   && entry.text == row.inEditor;
        }, 15000)) << row.name << ": " << entry.text.constData();

        first->kill();   // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(first->waitForFinished(10000));
        EXPECT_EQ(TestEnv::readAll(file), row.original) << row.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return x.windows("Pennimore").isEmpty(); }, 10000));

        // The next start asks in a message box over its window; Return takes the default
        // answer, Yes.
        QProcess *second = program.start({}, x.display());
        ASSERT_TRUE(x.focus("Pennimore", 2))
            << row.name << ": state " << second->state() << ", exit " << second->exitCode()
            << ' ' << second->readAllStandardError().constData();
        x.xdotool({"key", "Return"});
        // Restored and still modified: Ctrl+S writes it in its own encoding.
        ASSERT_TRUE(x.focus("Pennimore", 1))
            << row.name << ": state " << second->state() << ", exit " << second->exitCode()
            << ' ' << second->exitStatus() << ' ' << second->readAllStandardError().constData();
        x.xdotool({"key", "ctrl+s"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return TestEnv::readAll(file) == row.expected; },
                                    10000))
            << row.name << ": " << TestEnv::readAll(file).toHex(' ').constData();
        // Saved: no journal is left to offer again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return journals(program.profileDir()).isEmpty(); },
                                    5000)) << row.name;
        second->kill();
        second->waitForFinished(10000);
    }
}

TEST(JournalCrash, APageSavedJustBeforeTheEndIsNotOfferedAgain)
{
    XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    ProgramCopy program;
    const QString file = program.file("saved.htm", "<p>old</p>\n");
    QProcess *first = program.start({file}, x.display());
    ASSERT_TRUE(x.focus("Pennimore")) << first->readAllStandardError().constData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.recent0() == file; }, 30000));
    x.xdotool({"type", "--delay", "20", "new "});
    ASSERT_TRUE(QTest::qWaitFor([&] { return journals(program.profileDir()).size() == 1; },
                                15000));
    x.xdotool({"key", "ctrl+s"});
    // Killed the moment the saved text is on disk.
    ASSERT_TRUE(QTest::qWaitFor([&] { return TestEnv::readAll(file).startsWith("new "); },
                                10000));
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_TRUE(journals(program.profileDir()).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.windows("Pennimore").isEmpty(); }, 10000));

    // The next start asks nothing: one window, no message box over it.
    QProcess *second = program.start({}, x.display());
    ASSERT_TRUE(x.focus("Pennimore")) << second->readAllStandardError().constData();
    EXPECT_EQ(x.windows("Pennimore").size(), 1);
    EXPECT_EQ(TestEnv::readAll(file), "new <p>old</p>\n");
    second->kill();
    second->waitForFinished(10000);
}

TEST(JournalCrash, ALargePageSavedWhileItsJournalIsWrittenIsNotOfferedAgain)
{
    XServer x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    ProgramCopy program;
    // Large enough that its journal is written beside the window and takes a while.
    QByteArray page;
    while (page.size() < 24 * 1024 * 1024)
        page += "<p>A paragraph of the page, long enough to be a line.</p>\n";
    const QString file = program.file("large.htm", page);
    QProcess *first = program.start({file}, x.display());
    ASSERT_TRUE(x.focus("Pennimore")) << first->readAllStandardError().constData();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.recent0() == file; }, 60000));
    const QStringList runs = QDir(program.profileDir() + "journal")
                                 .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(runs.size(), 1);
    FolderEvents events;
    ASSERT_TRUE(events.watch(program.profileDir() + "journal/" + runs.first()));
    ASSERT_TRUE(events.watch(QFileInfo(file).path()));

    x.xdotool({"type", "--delay", "20", "new "});
    // The journal's write has begun (its file, or the new file that will become it, is
    // there): the page is saved while it goes on.
    const auto begun = [](const QStringList &seen) {
        return std::any_of(seen.begin(), seen.end(), [](const QString &e) {
            return e.startsWith(u'+') && e.contains(".pmj.part");
        });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return begun(events.take()); }, 30000))
        << events.take().join(' ').toStdString();
    x.xdotool({"key", "ctrl+s"});
    const QString saved = u'+' + QFileInfo(file).fileName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.take().contains(saved); }, 60000));
    // The write ends: its file goes, renamed into place or removed.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QStringList seen = events.take();
        return std::any_of(seen.begin(), seen.end(), [](const QString &e) {
            return e.startsWith(u'-') && e.endsWith(".pmj.part");
        });
    }, 60000));
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));

    // After the save no journal entry came into being, not even for a moment.
    const QStringList seen = events.take();
    const QStringList after = seen.mid(seen.indexOf(saved));
    for (const QString &e : after)
        EXPECT_FALSE(e.startsWith(u'+') && e.endsWith(".pmj")) << after.join(' ').toStdString();
    EXPECT_TRUE(journals(program.profileDir()).isEmpty())
        << journals(program.profileDir()).join(' ').toStdString() << " after "
        << seen.join(' ').toStdString();
    EXPECT_TRUE(TestEnv::readAll(file).startsWith("new <p>"));
}
