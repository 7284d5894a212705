// SPDX-License-Identifier: GPL-3.0-or-later
// The preview browser on the real web engine, offscreen.
#include "platform/PreviewBrowser.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

namespace {

constexpr int LoadTimeout = 30000;

// Waits for the page to finish loading and returns whether it loaded.
bool waitLoaded(QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(LoadTimeout))
        return false;
    return spy.takeFirst().at(1).toBool();
}

QString writePage(const QTemporaryDir &dir, const QString &name, const QString &body)
{
    const QString path = dir.filePath(name);
    TestEnv::writeAll(path, QStringLiteral("<html><head><title>%1</title></head><body>%2"
                                           "</body></html>").arg(name, body).toUtf8());
    return path;
}

// A server on 127.0.0.1 that answers every request with an empty page and counts connections.
class CountingServer : public QTcpServer {
public:
    CountingServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<p>hi</p>");
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
    }
    int connections = 0;
};

TEST(PreviewBrowser, EngineIsMadeOnFirstUseAndLoadsAFile)
{
    QTemporaryDir dir;
    const QString page = writePage(dir, QStringLiteral("my page.htm"), QStringLiteral("x"));
    PreviewBrowser browser;
    EXPECT_FALSE(browser.isEngineCreated());
    EXPECT_EQ(browser.LocationURL(), QString());
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    QSignalSpy title(&browser, &PreviewBrowser::TitleChange);
    browser.resize(400, 300);
    browser.Navigate(page);     // a bare path, with a space in it
    EXPECT_TRUE(browser.isEngineCreated());
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_EQ(QUrl(browser.LocationURL()).toLocalFile(), page);
    EXPECT_EQ(browser.LocationName(), QStringLiteral("my page.htm"));
    EXPECT_FALSE(browser.Busy());
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(title.last().at(0).toString(), QStringLiteral("my page.htm"));

    browser.Navigate(QStringLiteral("about:blank"));
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_EQ(browser.LocationURL(), QStringLiteral("about:blank"));
}

TEST(PreviewBrowser, ShowingMakesTheEngine)
{
    PreviewBrowser browser;
    EXPECT_FALSE(browser.isEngineCreated());
    browser.show();
    EXPECT_TRUE(browser.isEngineCreated());
}

TEST(PreviewBrowser, OfflineRefusesTheNetworkOnlineReachesIt)
{
    QTemporaryDir dir;
    CountingServer server;
    ASSERT_TRUE(server.isListening());
    const QString page = writePage(
        dir, QStringLiteral("p.htm"),
        QStringLiteral("<img src=\"%1\"><iframe src=\"%2\"></iframe>")
            .arg(server.url(QStringLiteral("a.png")), server.url(QStringLiteral("f.htm"))));
    PreviewBrowser browser;
    browser.setOffline(true);
    EXPECT_TRUE(browser.Offline());
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    browser.Navigate(page);
    ASSERT_TRUE(waitLoaded(done));          // the local page itself loads
    browser.Navigate(server.url(QStringLiteral("direct.htm")));
    EXPECT_FALSE(waitLoaded(done));         // a web address does not
    EXPECT_EQ(server.connections, 0);
    EXPECT_FALSE(server.hasPendingConnections());

    browser.setOffline(false);
    QSignalSpy connected(&server, &QTcpServer::newConnection);
    browser.Navigate(server.url(QStringLiteral("direct.htm")));
    ASSERT_TRUE(connected.wait(LoadTimeout));
    EXPECT_TRUE(waitLoaded(done));
    EXPECT_GE(server.connections, 1);
}

TEST(PreviewBrowser, HistoryReportsBackAndForward)
{
    QTemporaryDir dir;
    const QString one = writePage(dir, QStringLiteral("one.htm"), QString());
    const QString two = writePage(dir, QStringLiteral("two.htm"), QString());
    PreviewBrowser browser;
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    QSignalSpy states(&browser, &PreviewBrowser::CommandStateChange);
    browser.Navigate(one);
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_FALSE(browser.canGoBack());
    browser.Navigate(two);
    ASSERT_TRUE(waitLoaded(done));
    ASSERT_TRUE(browser.canGoBack());
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.last().at(0).toInt(), PreviewBrowser::CommandBack);
    EXPECT_TRUE(states.last().at(1).toBool());
    states.clear();
    browser.GoBack();
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_EQ(QUrl(browser.LocationURL()).toLocalFile(), one);
    EXPECT_TRUE(browser.canGoForward());
    EXPECT_TRUE(states.contains(QList<QVariant>{PreviewBrowser::CommandForward, true}));
    EXPECT_TRUE(states.contains(QList<QVariant>{PreviewBrowser::CommandBack, false}));
}

TEST(PreviewBrowser, PrintsThePageToPdf)
{
    QTemporaryDir dir;
    const QString page = writePage(dir, QStringLiteral("print.htm"),
                                   QStringLiteral("<h1>Printed</h1><p>text</p>"));
    PreviewBrowser browser;
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    browser.Navigate(page);
    ASSERT_TRUE(waitLoaded(done));

    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
    QSignalSpy pdf(&browser, &PreviewBrowser::PdfFinished);
    browser.printToPdf(direct);
    ASSERT_TRUE(pdf.wait(LoadTimeout));
    EXPECT_TRUE(pdf.first().at(1).toBool());
    EXPECT_TRUE(TestEnv::readAll(direct).startsWith("%PDF"));

    const QString printed = dir.filePath(QStringLiteral("printer.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    QSignalSpy finished(&browser, &PreviewBrowser::PrintFinished);
    browser.print(&printer);
    ASSERT_TRUE(finished.wait(LoadTimeout));
    EXPECT_TRUE(finished.first().at(0).toBool());
    const QByteArray bytes = TestEnv::readAll(printed);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 500);
}

} // namespace
