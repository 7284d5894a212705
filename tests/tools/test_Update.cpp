// SPDX-License-Identifier: GPL-3.0-or-later
// The update check: versions compared as numbers, the update file's fields, and the fetch
// against a local server (newer, same, older, error page, 404, oversize, redirect away).
#include <gtest/gtest.h>

#include "tools/UpdateCheck.h"
#include "tools/UpdateFile.h"

#include <QEventLoop>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

TEST(UpdateRules, VersionsCompareAsNumbers)
{
    struct Row {
        const char *a;
        const char *b;
        int sign;
    };
    const Row rows[] = {
        {"1.0.0", "1.0.0", 0},
        {"1.0", "1.0.0", 0},
        {"1.10.0", "1.9.9", 1},   // as text "1.10.0" < "1.9.9"
        {"1.2.10", "1.2.9", 1},
        {"2.0.0", "10.0.0", -1},
        {"1.0.1", "1.0.0", 1},
        {"0.9.9", "1.0.0", -1},
        {"01.0.0", "1.0.0", 0},
        {" 1.2.3 ", "1.2.3", 0},
        {"1.0.0", "1.0.0.1", -1},
        {"x.y", "1.0.0", -1},     // unreadable is older than anything
        {"1..0", "1.0.0", -1},
        {"", "0.0.1", -1},
        {"1.0.0-beta", "0.0.1", -1},
    };
    for (const Row &r : rows) {
        // Only the sign of the result counts, folded to -1, 0 or 1 by (c > 0) - (c < 0); a result
        // of 7 becomes 1.
        const int c = UpdateRules::compareVersions(r.a, r.b);
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.a << " vs " << r.b;
        // Every row is also run with its operands swapped and must give the opposite sign, so the
        // comparison is checked for symmetry.
        const int back = UpdateRules::compareVersions(r.b, r.a);
        EXPECT_EQ((back > 0) - (back < 0), -r.sign) << r.b << " vs " << r.a;
    }
    // An older version is never offered as an update; an unreadable one neither.
    EXPECT_FALSE(UpdateRules::isNewer("0.9.0", "1.0.0"));
    EXPECT_FALSE(UpdateRules::isNewer("1.0.0", "1.0.0"));
    EXPECT_FALSE(UpdateRules::isNewer("garbage", "1.0.0"));
    EXPECT_TRUE(UpdateRules::isNewer("1.0.10", "1.0.9"));
}

TEST(UpdateRules, OnlyWebLinksAreOpenable)
{
    struct Row {
        const char *address;
        bool openable;
    };
    // Only http and https with a host pass, with the scheme in any case. Other schemes, bare
    // paths, a missing host and an empty string do not.
    const Row rows[] = {
        {"https://example.org/pm.deb", true},
        {"http://example.org/", true},
        {"HTTPS://example.org/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/pm.deb", false},
        {"/usr/bin/xterm", false},
        {"http:///nohost", false},
        {"", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(UpdateRules::isOpenableLink(r.address), r.openable) << r.address;
}

TEST(UpdateFile, FieldsAfterLineBreaksAreRemoved)
{
    // Fields are split at ';', and the line breaks that follow a separator are dropped. The fourth
    // field and everything after it are news lines, so "Faster;\nFixed\r\n" gives "Faster" and
    // "Fixed".
    const UpdateFile f = UpdateFile::parse(
        "1.2.3;\r\nhttps://example.org/de.deb;https://example.org/en.deb;\r\nFaster;\nFixed\r\n");
    EXPECT_EQ(f.version, "1.2.3");
    EXPECT_EQ(f.downloadDe, "https://example.org/de.deb");
    EXPECT_EQ(f.downloadEn, "https://example.org/en.deb");
    EXPECT_EQ(f.news, (QStringList{"Faster", "Fixed"}));
    // newsText ends every news line with "\n", the last one included.
    EXPECT_EQ(f.newsText(), "Faster\nFixed\n");
    // With only version and two links there is no fourth field, so the news list is empty.
    EXPECT_TRUE(UpdateFile::parse("1.2.3;a;b").news.isEmpty());
}

// Answers every request with the canned response of its path.
class CannedServer : public QTcpServer {
public:
    // Keyed by request path such as "/new.txt". Each value is a complete raw HTTP response,
    // headers included.
    QHash<QByteArray, QByteArray> responses;
    CannedServer()
    {
        // Port 0 lets the system pick a free port; url() reads the port back with serverPort().
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so all of them are
            // taken.
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces. It is collected per socket until the blank
                    // line that ends the headers.
                    m_request[s] += s->readAll();
                    if (!m_request[s].contains("\r\n\r\n")) return;
                    // The path is the second word of the request line "GET /new.txt HTTP/1.1".
                    // take() also drops the buffer, so the buffer entry does not outlive the
                    // socket.
                    const QByteArray path = m_request.take(s).split(' ').value(1);
                    // Any path without a canned response gets a 404 with an empty body.
                    s->write(responses.value(path, "HTTP/1.1 404 Not Found\r\n"
                                                   "Content-Length: 0\r\n\r\n"));
                    s->disconnectFromHost();
                });
                // The socket frees itself once the client has closed the connection.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    // Content-Length equals the body size, so the body "News" gives "Content-Length: 4".
    static QByteArray ok(const QByteArray &body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

private:
    // Holds the partial request text of each open socket until its headers are complete.
    QHash<QTcpSocket *, QByteArray> m_request;
};

// Runs one check and waits in a local event loop for finished, giving up after 20 seconds.
UpdateCheck::Result fetch(const QString &url, const QString &running)
{
    UpdateCheck check{QUrl(url), running};
    UpdateCheck::Result result;
    bool done = false;
    QEventLoop loop;
    QObject::connect(&check, &UpdateCheck::finished, &loop,
                     [&](const UpdateCheck::Result &r) {
                         result = r;
                         done = true;
                         loop.quit();
                     });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    check.start();
    // If finished was already emitted inside start(), exec() would wait forever, so the loop runs
    // only while nothing has arrived.
    if (!done) loop.exec();
    // A false value here means the 20-second timer ended the wait, not a result.
    EXPECT_TRUE(done) << qPrintable(url);
    return result;
}

TEST(UpdateCheck, FetchesAndJudgesTheFileFromALocalServer)
{
    CannedServer server;
    ASSERT_TRUE(server.isListening());
    server.responses["/new.txt"] = CannedServer::ok("1.10.0;https://e.org/de;https://e.org/en;News");
    server.responses["/same.txt"] = CannedServer::ok("1.9.0;https://e.org/de;https://e.org/en");
    server.responses["/old.txt"] = CannedServer::ok("1.8.12;https://e.org/de;https://e.org/en");
    server.responses["/page.txt"] = CannedServer::ok("<html><body>Welcome</body></html>");
    server.responses["/empty.txt"] = CannedServer::ok("");
    // The body starts with a version newer than 1.9.0 followed by 204800 bytes. Only a size limit
    // can make it Unreachable instead of Found.
    server.responses["/big.txt"] = CannedServer::ok("2.0.0;" + QByteArray(200 * 1024, 'x'));
    server.responses["/moved.txt"] =
        "HTTP/1.1 301 Moved\r\nLocation: /new.txt\r\nContent-Length: 0\r\n\r\n";
    server.responses["/away.txt"] =
        "HTTP/1.1 301 Moved\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
    server.responses["/loop.txt"] =
        "HTTP/1.1 301 Moved\r\nLocation: /loop.txt\r\nContent-Length: 0\r\n\r\n";

    struct Row {
        const char *path;
        UpdateCheck::Outcome outcome;
    };
    // The running version is 1.9.0, so same and older both count as up to date. A relative
    // redirect to /new.txt is followed. A redirect to a file: address, a redirect to itself, a
    // page without fields, an empty body and a 404 all end as Unreachable.
    const Row rows[] = {
        {"/new.txt", UpdateCheck::Found},
        {"/moved.txt", UpdateCheck::Found},
        {"/same.txt", UpdateCheck::UpToDate},
        {"/old.txt", UpdateCheck::UpToDate},
        {"/page.txt", UpdateCheck::Unreachable},
        {"/empty.txt", UpdateCheck::Unreachable},
        {"/missing.txt", UpdateCheck::Unreachable},
        {"/big.txt", UpdateCheck::Unreachable},
        {"/away.txt", UpdateCheck::Unreachable},
        {"/loop.txt", UpdateCheck::Unreachable},
    };
    for (const Row &row : rows)
        EXPECT_EQ(fetch(server.url(row.path), "1.9.0").outcome, row.outcome) << row.path;

    // A second fetch is made so that the parsed fields of a found update can be checked, not only
    // the outcome.
    const UpdateCheck::Result found = fetch(server.url("/new.txt"), "1.9.0");
    EXPECT_EQ(found.file.version, "1.10.0");
    EXPECT_EQ(found.file.downloadEn, "https://e.org/en");
    EXPECT_EQ(found.file.news, QStringList{"News"});
}

} // namespace
