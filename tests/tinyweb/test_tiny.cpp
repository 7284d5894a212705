// SPDX-License-Identifier: GPL-3.0-or-later
// tiny as a real process on 127.0.0.1 port 0: the paths it must refuse, the answers it
// gives (types, HEAD, index pages, no caching), a 1 GB file in little memory, the limits no
// client gets past, a folder swapped for a link while it serves, its end.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <thread>

namespace {

// The longest request head tiny reads.
constexpr qsizetype RequestHeadLimit = 8 * 1024;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Reply {
    int status = 0;
    QByteArray head;
    QByteArray body;
    qint64 bodyBytes = 0;
    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }
};

// A started tiny with its standard input held open, as the editor holds it.
class Tiny {
public:
    // With a shell line in front ("ulimit -n 128;") the server runs under what it sets.
    explicit Tiny(const QStringList &args, const QString &shellFirst = QString())
    {
        if (shellFirst.isEmpty()) {
            m_process.start(QStringLiteral(PM_TINY), args);
        } else {
            QString line = shellFirst + QStringLiteral(" exec \"$0\" \"$@\"");
            m_process.start(QStringLiteral("/bin/sh"),
                            QStringList{"-c", line, QStringLiteral(PM_TINY)} + args);
        }
        if (!m_process.waitForStarted(5000)) return;
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(5000);
        m_line = m_process.readLine().trimmed();
        const auto match =
            QRegularExpression(QStringLiteral("^tiny: listening on http://[^ ]*:(\\d+)/$"))
                .match(QString::fromUtf8(m_line));
        if (match.hasMatch()) m_port = match.captured(1).toUShort();
    }
    ~Tiny()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    quint16 port() const { return m_port; }
    QByteArray line() const { return m_line; }
    QProcess &process() { return m_process; }

    // Sends request as written (no client cleans the path) and reads to the end. With
    // keepBody false the body is only counted.
    Reply ask(const QByteArray &request, bool keepBody = true) const
    {
        Reply r;
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        if (!s.waitForConnected(5000)) return r;
        s.write(request);
        QByteArray data;
        bool inBody = false;
        while (s.state() == QAbstractSocket::ConnectedState || s.bytesAvailable() > 0) {
            if (s.bytesAvailable() == 0 && !s.waitForReadyRead(10000)) break;
            QByteArray chunk = s.readAll();
            if (inBody) {
                r.bodyBytes += chunk.size();
                if (keepBody) r.body += chunk;
                continue;
            }
            data += chunk;
            const qsizetype end = data.indexOf("\r\n\r\n");
            if (end < 0) continue;
            inBody = true;
            r.head = data.left(end);
            const QByteArray rest = data.mid(end + 4);
            r.bodyBytes = rest.size();
            if (keepBody) r.body = rest;
        }
        const QList<QByteArray> status = r.head.split(' ');
        if (status.size() > 1) r.status = status.at(1).toInt();
        return r;
    }
    Reply get(const QByteArray &path, const QByteArray &method = "GET") const
    {
        return ask(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }

private:
    QProcess m_process;
    QByteArray m_line;
    quint16 m_port = 0;
};

class TinyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + "/site";
        writeFile(m_root + "/index.html", "<p>home</p>");
        writeFile(m_root + "/sub/index.htm", "<p>sub</p>");
        writeFile(m_root + "/empty/x.txt", "x");
        writeFile(m_root + "/a b.html", "<p>space</p>");
        writeFile(m_dir.path() + "/secret.txt", "TOPSECRET");
        writeFile(m_dir.path() + "/outside/s.txt", "TOPSECRET");
        ASSERT_TRUE(QFile::link(m_dir.path() + "/outside", m_root + "/out"));
        ASSERT_TRUE(QFile::link(m_dir.path() + "/secret.txt", m_root + "/outfile.txt"));
        ASSERT_TRUE(QFile::link(m_root + "/index.html", m_root + "/inlink.html"));
    }
    std::unique_ptr<Tiny> start()
    {
        auto t = std::make_unique<Tiny>(QStringList{m_root + '/', QStringLiteral("0")});
        EXPECT_NE(t->port(), 0) << t->line().constData();
        return t;
    }
    QTemporaryDir m_dir;
    QString m_root;
};

TEST_F(TinyTest, PathsOutsideTheRootAreRefused)
{
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    struct Row {
        const char *path;
        int status;
    };
    const Row rows[] = {
        {"/../secret.txt", 403},
        {"/sub/../../secret.txt", 403},
        {"/%2e%2e/secret.txt", 403},
        {"/%2E%2E/secret.txt", 403},
        {"/.%2e/secret.txt", 403},
        {"/..%2fsecret.txt", 403},
        {"/%2e%2e%2fsecret.txt", 403},
        {"/sub/..%2F..%2Fsecret.txt", 403},
        {"/..%5csecret.txt", 403},
        {"/..\\secret.txt", 403},
        {"/%2fetc/passwd", 403},
        {"/index.html%00.txt", 403},
        {"/./index.html", 403},
        {"/out/s.txt", 403},      // folder link leading out
        {"/outfile.txt", 403},    // file link leading out
        {"/out/", 403},
        {"//etc/passwd", 404},    // an empty segment stays inside the root
        {"/%zz", 404},            // a broken escape reads as a literal "%"
        {"/nothing.html", 404},
        {"/empty/", 403},         // a folder without index page is not listed
    };
    for (const Row &row : rows) {
        const Reply r = tiny->get(row.path);
        EXPECT_EQ(r.status, row.status) << row.path;
        EXPECT_FALSE(r.body.contains("TOPSECRET")) << row.path;
    }
}

TEST_F(TinyTest, ServesPagesIndexesAndTypesWithoutCaching)
{
    writeFile(m_root + "/s.css", "p{}");
    writeFile(m_root + "/j.js", "1;");
    writeFile(m_root + "/p.png", "\x89PNG");
    writeFile(m_root + "/v.svg", "<svg/>");
    writeFile(m_root + "/d.json", "{}");
    writeFile(m_root + "/x.qqqz", "?");
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    struct Row {
        const char *path;
        const char *type;
        const char *body;
    };
    const Row rows[] = {
        {"/", "text/html", "<p>home</p>"},
        {"/sub/", "text/html", "<p>sub</p>"},
        {"/index.html?x=1", "text/html", "<p>home</p>"},
        {"/a%20b.html", "text/html", "<p>space</p>"},
        {"/inlink.html", "text/html", "<p>home</p>"},
        {"/s.css", "text/css", "p{}"},
        {"/j.js", "text/javascript", "1;"},
        {"/p.png", "image/png", "\x89PNG"},
        {"/v.svg", "image/svg+xml", "<svg/>"},
        {"/d.json", "application/json", "{}"},
        {"/x.qqqz", "application/octet-stream", "?"},
    };
    for (const Row &row : rows) {
        const Reply r = tiny->get(row.path);
        EXPECT_EQ(r.status, 200) << row.path;
        EXPECT_EQ(r.header("Content-Type"), row.type) << row.path;
        EXPECT_EQ(r.body, row.body) << row.path;
        EXPECT_EQ(r.header("Content-Length").toLongLong(), r.body.size()) << row.path;
        EXPECT_TRUE(r.header("Cache-Control").contains("no-cache")) << row.path;
    }
    // A folder without its slash is sent to the slash, so the page's relative links work.
    const Reply folder = tiny->get("/sub");
    EXPECT_EQ(folder.status, 301);
    EXPECT_EQ(folder.header("Location"), "/sub/");
    EXPECT_EQ(tiny->get("/", "POST").status, 405);
}

TEST_F(TinyTest, HeadGivesTheHeadWithoutTheBody)
{
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    const Reply r = tiny->get("/index.html", "HEAD");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.header("Content-Length"), "11");
    EXPECT_EQ(r.header("Content-Type"), "text/html");
    EXPECT_EQ(r.bodyBytes, 0);
    EXPECT_EQ(tiny->get("/nothing", "HEAD").bodyBytes, 0);
}

TEST_F(TinyTest, ARequestBehindTheFirstIsNotAnswered)
{
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    // Two requests in one write: the connection carries the first answer and ends.
    const Reply r = tiny->ask("GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n"
                              "GET /sub/ HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<p>home</p>");
}

TEST_F(TinyTest, StreamsAGigabyte)
{
    const qint64 size = qint64(1) << 30;
    {
        QFile big(m_root + "/big.bin");
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(size)); // sparse: no gigabyte is written to the disk
    }
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    const Reply r = tiny->ask("GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n", false);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.header("Content-Length").toLongLong(), size);
    EXPECT_EQ(r.bodyBytes, size);
    // Its peak memory is printed by bench/tinyweb_vs_peers.sh, beside lighttpd's.
}

// The processor time a process has used, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces): utime and stime are 14 and 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

TEST_F(TinyTest, HugeHeadsAndBodiesAreRefusedUnreadAndIdleClientsAreClosed)
{
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    struct Row {
        const char *name;
        QByteArray request;
        int status;
    };
    const QByteArray big(RequestHeadLimit + 1, 'a');
    const Row rows[] = {
        {"head over 8 KiB", "GET / HTTP/1.1\r\nX-Big: " + big + "\r\n\r\n", 431},
        {"head without its end", "GET / HTTP/1.1\r\nX-Big: " + big + big, 431},
        {"a gigabyte announced", "POST / HTTP/1.1\r\nContent-Length: 1073741824\r\n\r\nabc", 413},
        {"a body on a GET", "GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 413},
        {"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", 413},
        {"garbage", "hello\r\n\r\n", 400},
        {"a head just under the limit",
         "GET / HTTP/1.1\r\nX: " + QByteArray(RequestHeadLimit - 100, 'a') + "\r\n\r\n", 200},
    };
    for (const Row &row : rows) {
        const Reply r = tiny->ask(row.request);
        EXPECT_EQ(r.status, row.status) << row.name;
    }

    // A client that connects and says nothing, and one that never finishes its head, are
    // closed by the server.
    QTcpSocket silent;
    QTcpSocket slow;
    for (QTcpSocket *s : {&silent, &slow}) {
        s->connectToHost(QStringLiteral("127.0.0.1"), tiny->port());
        ASSERT_TRUE(s->waitForConnected(5000));
    }
    slow.write("GET / HTTP/1.1\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return silent.state() == QAbstractSocket::UnconnectedState
               && slow.state() == QAbstractSocket::UnconnectedState;
    }, 30000));
    // Its memory under thousands of idle clients is printed by bench/tinyweb_soak.sh.
}

TEST_F(TinyTest, AtItsDescriptorLimitItWaitsWithoutSpinningAndServesAgain)
{
    // 128 descriptors: far fewer connections than the idle clients below fit.
    Tiny tiny({m_root + '/', QStringLiteral("0")}, QStringLiteral("ulimit -n 128;"));
    ASSERT_NE(tiny.port(), 0) << tiny.line().constData();
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QStringLiteral("127.0.0.1"), tiny.port());
    }
    for (auto &s : idle) ASSERT_TRUE(s->waitForConnected(5000)); // the kernel's queue takes them
    const qint64 pid = tiny.process().processId();
    const qint64 before = cpuTicks(pid);
    // A real request behind them all is answered once the idle ones have been closed.
    const Reply r = tiny.get("/index.html");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<p>home</p>");
    const qint64 used = cpuTicks(pid) - before;
    // Waiting is sleeping: a server looping on accept() burns every tick of those seconds.
    EXPECT_LT(used, 100) << "clock ticks used while at the limit";
}

TEST_F(TinyTest, AFolderSwappedForALinkOutsideIsNeverFollowed)
{
    writeFile(m_root + "/d/page.txt", "inside");
    writeFile(m_dir.path() + "/elsewhere/page.txt", "TOPSECRET");
    ASSERT_TRUE(QFile::link(m_dir.path() + "/elsewhere", m_root + "/link"));
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    const QByteArray folder = QFile::encodeName(m_root + "/d");
    const QByteArray link = QFile::encodeName(m_root + "/link");

    // The folder and the link trade places, again and again, while the page is asked for.
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        while (!stop) ::renameat2(AT_FDCWD, folder.constData(), AT_FDCWD, link.constData(),
                                  RENAME_EXCHANGE);
    });
    int inside = 0, leaked = 0, asked = 0;
    const QDeadlineTimer deadline(4000);
    while (!deadline.hasExpired() && asked < 20000) {
        const Reply r = tiny->get("/d/page.txt");
        ++asked;
        if (r.body == "inside") ++inside;
        if (r.body.contains("TOPSECRET")) ++leaked;
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(leaked, 0) << "of " << asked << " answers";
    EXPECT_GT(inside, 0) << "of " << asked << " answers";
}

TEST_F(TinyTest, EndsWhenItsInputClosesOrOnSigterm)
{
    {
        const auto tiny = start();
        ASSERT_NE(tiny->port(), 0);
        tiny->process().closeWriteChannel();
        ASSERT_TRUE(tiny->process().waitForFinished(5000));
        EXPECT_EQ(tiny->process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tiny->process().exitCode(), 0);
    }
    const auto tiny = start();
    ASSERT_NE(tiny->port(), 0);
    ::kill(static_cast<pid_t>(tiny->process().processId()), SIGTERM);
    ASSERT_TRUE(tiny->process().waitForFinished(5000));
    EXPECT_EQ(tiny->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tiny->process().exitCode(), 0);
}

TEST_F(TinyTest, ATakenPortOrAMissingFolderIsReportedAndEnds)
{
    const auto first = start();
    ASSERT_NE(first->port(), 0);
    struct Row {
        QStringList args;
        const char *message;
    };
    const Row rows[] = {
        {{m_root + '/', QString::number(first->port())}, "can't listen on 127.0.0.1:"},
        {{m_dir.path() + "/missing/"}, "no such folder"},
        {{m_root + '/', QStringLiteral("http")}, "not a port"},
        {{m_root + '/', QStringLiteral("0"), QStringLiteral("no.such")}, "not an address"},
    };
    for (const Row &row : rows) {
        QProcess p;
        p.start(QStringLiteral(PM_TINY), row.args);
        ASSERT_TRUE(p.waitForFinished(5000));
        EXPECT_EQ(p.exitCode(), 1) << row.message;
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << row.message;
        EXPECT_TRUE(p.readAllStandardError().contains(row.message)) << row.message;
    }
    // The first server still answers.
    EXPECT_EQ(first->get("/").status, 200);
}

} // namespace
