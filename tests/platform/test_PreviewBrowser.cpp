// SPDX-License-Identifier: GPL-3.0-or-later
// The preview browser on the real web engine, offscreen.
#include "platform/PreviewBrowser.h"

#include "platform/PreviewRendering.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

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

// A listener on 127.0.0.1 that keeps the first line of every request it is sent (HTTP
// requests and WebSocket handshakes alike) and answers with an empty page.
class RecordingServer : public QTcpServer {
public:
    RecordingServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                ++connections;
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray head = s->readAll();
                    lines << QString::fromUtf8(head.left(head.indexOf('\r')));
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n");
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString address(const QString &scheme) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/").arg(scheme).arg(serverPort());
    }
    // The decoded request lines received so far, joined.
    QString received() const { return QUrl::fromPercentEncoding(lines.join(u'\n').toUtf8()); }
    // Waits until a request line contains text.
    bool waitFor(const QString &text)
    {
        return QTest::qWaitFor([&] { return received().contains(text); }, LoadTimeout);
    }
    QStringList lines;
    int connections = 0;
};

// A page script that reads each file address with XMLHttpRequest and reports what it read
// ("read-<name>:<text>") or that it could not ("refused-<name>") to the listener, by a
// picture address and over a WebSocket, as a hostile page would send it out.
QString readingScript(const QList<std::pair<QString, QString>> &targets, const QString &listener)
{
    QString script = QStringLiteral(
        "<script>function send(t){new Image().src='%1'+encodeURIComponent(t);"
        "try{new WebSocket('%2'+encodeURIComponent(t));}catch(e){}}"
        "function probe(n,u){var x=new XMLHttpRequest();"
        "x.onload=function(){send(x.responseText?'read-'+n+':'+x.responseText:'refused-'+n);};"
        "x.onerror=function(){send('refused-'+n);};"
        "try{x.open('GET',u);x.send();}catch(e){send('refused-'+n);}}")
                         .arg(listener, QString(listener).replace(QStringLiteral("http"), QStringLiteral("ws")));
    for (const auto &[name, url] : targets)
        script += QStringLiteral("probe('%1','%2');").arg(name, url);
    return script + QStringLiteral("</script>");
}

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
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(title.last().at(0).toString(), QStringLiteral("my page.htm"));

    browser.Navigate(QStringLiteral("about:blank"));
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_EQ(browser.LocationURL(), QStringLiteral("about:blank"));
}

// Renderer strings as OpenGL drivers give them: the ones on the CPU draw previews in software.
TEST(PreviewBrowser, SoftwareRenderingOnlyOnACpuRasterizer)
{
    const struct {
        const char *renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreviewRendering::isSoftwareGl(c.renderer), c.software) << c.renderer;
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

// The page reads files of its own folder tree and of the project's root; any other file, a
// file reached through a link out of the folders included, is refused before it is read.
TEST(PreviewBrowser, PageReadsOnlyFilesOfItsOwnFolders)
{
    QTemporaryDir dir;
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("site/pages/img")));
    const QString site = dir.filePath(QStringLiteral("site"));
    const QString pages = dir.filePath(QStringLiteral("site/pages"));
    TestEnv::writeAll(pages + QStringLiteral("/own.txt"), "own-folder-text");
    TestEnv::writeAll(pages + QStringLiteral("/img/deep.txt"), "sub-folder-text");
    TestEnv::writeAll(site + QStringLiteral("/top.txt"), "project-root-text");
    TestEnv::writeAll(dir.filePath(QStringLiteral("secret.txt")), "outside-secret");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("secret.txt")),
                            pages + QStringLiteral("/link.txt")));
    const auto file = [](const QString &path) { return QUrl::fromLocalFile(path).toString(); };

    struct Case {
        QString projectRoot;
        QStringList readable;    // names of the probes that must read their file
    };
    const QList<Case> cases = {
        {QString(), {QStringLiteral("own"), QStringLiteral("deep")}},
        {site, {QStringLiteral("own"), QStringLiteral("deep"), QStringLiteral("top")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.projectRoot.toStdString());
        RecordingServer server;
        ASSERT_TRUE(server.isListening());
        const QList<std::pair<QString, QString>> targets = {
            {QStringLiteral("own"), QStringLiteral("own.txt")},
            {QStringLiteral("deep"), QStringLiteral("img/deep.txt")},
            {QStringLiteral("top"), QStringLiteral("../top.txt")},
            {QStringLiteral("outside"), file(dir.filePath(QStringLiteral("secret.txt")))},
            {QStringLiteral("dotdot"), QStringLiteral("img/../../../secret.txt")},
            {QStringLiteral("link"), QStringLiteral("link.txt")},
            {QStringLiteral("passwd"), QStringLiteral("file:///etc/passwd")},
        };
        const QString page = writePage(dir, QStringLiteral("site/pages/p.htm"),
            readingScript(targets, server.address(QStringLiteral("http"))));
        PreviewBrowser browser;
        browser.setOffline(false);
        browser.setProjectRoot(c.projectRoot);
        QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
        browser.Navigate(page);
        ASSERT_TRUE(waitLoaded(done));
        for (const auto &[name, url] : targets) {
            const bool readable = c.readable.contains(name);
            EXPECT_TRUE(server.waitFor((readable ? QStringLiteral("read-")
                                                 : QStringLiteral("refused-")) + name))
                << name.toStdString() << ": " << server.received().toStdString();
        }
        const QString received = server.received();
        EXPECT_TRUE(received.contains(QStringLiteral("read-own:own-folder-text")));
        EXPECT_FALSE(received.contains(QStringLiteral("outside-secret")));
        EXPECT_FALSE(received.contains(QStringLiteral("root:")));
        EXPECT_EQ(received.contains(QStringLiteral("project-root-text")),
                  !c.projectRoot.isEmpty());
    }
}

// A page that opens a file outside its folders, as a window or by moving itself there, does
// not get it shown: it would read the folders of that file next.
TEST(PreviewBrowser, PageCannotNavigateOutOfItsFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("site")));
    const QString outside = writePage(dir, QStringLiteral("outside.htm"), QStringLiteral("x"));
    for (const QString &how : {QStringLiteral("window.open('%1')"),
                               QStringLiteral("location.href='%1'")}) {
        const QString page = writePage(dir, QStringLiteral("site/p.htm"),
            QStringLiteral("<script>setTimeout(function(){") + how.arg(
                QUrl::fromLocalFile(outside).toString()) + QStringLiteral("},0)</script>"));
        PreviewBrowser browser;
        QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
        QSignalSpy title(&browser, &PreviewBrowser::TitleChange);
        browser.Navigate(page);
        ASSERT_TRUE(waitLoaded(done));
        done.wait(2000);
        QTest::qWait(500);
        // The refused address may stand in the address bar, over an error page, whose title
        // may name it for a moment; what is shown in the end is not that page.
        ASSERT_FALSE(title.isEmpty()) << how.toStdString();
        EXPECT_NE(title.last().at(0).toString(), QStringLiteral("outside.htm"))
            << how.toStdString();
    }
}

// Offline, a page cannot send anything out over a WebSocket either.
TEST(PreviewBrowser, OfflineRefusesWebSockets)
{
    QTemporaryDir dir;
    RecordingServer server;
    ASSERT_TRUE(server.isListening());
    const QString page = writePage(dir, QStringLiteral("ws.htm"),
        QStringLiteral("<script>var w=new WebSocket('%1probe');"
                       "w.onopen=function(){document.title='open';};"
                       "w.onerror=function(){document.title='refused';};</script>")
            .arg(server.address(QStringLiteral("ws"))));
    PreviewBrowser browser;
    browser.setOffline(true);
    QSignalSpy title(&browser, &PreviewBrowser::TitleChange);
    browser.Navigate(page);
    const auto shown = [&] { return title.isEmpty() ? QString() : title.last().at(0).toString(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == u"refused" || shown() == u"open"; },
                                LoadTimeout));
    EXPECT_EQ(shown(), QStringLiteral("refused"));
    EXPECT_EQ(server.connections, 0);
    EXPECT_FALSE(server.hasPendingConnections());
}

// Offline, WebRTC sends no packet: not from the page, not from a frame the page makes. The
// same pages online reach the listener, so the listener would have seen them.
TEST(PreviewBrowser, OfflineSendsNoWebRtcPackets)
{
    QUdpSocket stun;
    ASSERT_TRUE(stun.bind(QHostAddress::LocalHost, 0));
    const QString start = QStringLiteral(
        "try{var pc=new P({iceServers:[{urls:'stun:127.0.0.1:%1'}]});pc.createDataChannel('x');"
        "pc.createOffer().then(function(o){return pc.setLocalDescription(o);})"
        ".then(function(){document.title='sent';},function(){document.title='failed';});"
        "}catch(e){document.title='no-rtc';}").arg(stun.localPort());
    struct Way {
        const char *name;
        QString script;
    };
    const Way ways[] = {
        {"page", QStringLiteral("var P=window.RTCPeerConnection;") + start},
        {"webkit name", QStringLiteral("var P=window.webkitRTCPeerConnection;") + start},
        {"frame made by the page",
         QStringLiteral("var f=document.createElement('iframe');document.body.appendChild(f);"
                        "var P=f.contentWindow.RTCPeerConnection;") + start},
    };
    QTemporaryDir dir;
    for (const Way &way : ways) {
        for (const bool offline : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (offline ? " offline" : " online"));
            const QString page = writePage(dir, QStringLiteral("rtc.htm"),
                                           QStringLiteral("<script>") + way.script
                                               + QStringLiteral("</script>"));
            PreviewBrowser browser;
            browser.setOffline(offline);
            QSignalSpy title(&browser, &PreviewBrowser::TitleChange);
            browser.Navigate(page);
            const auto shown = [&] {
                return title.isEmpty() ? QString() : title.last().at(0).toString();
            };
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return shown() == u"no-rtc" || shown() == u"sent" || shown() == u"failed";
            }, LoadTimeout));
            if (offline) {
                EXPECT_EQ(shown(), QStringLiteral("no-rtc"));
                // Had a peer connection been made it would have gathered by now; none was.
                EXPECT_FALSE(stun.hasPendingDatagrams());
            } else {
                EXPECT_EQ(shown(), QStringLiteral("sent"));
                EXPECT_TRUE(QTest::qWaitFor([&] { return stun.hasPendingDatagrams(); },
                                            LoadTimeout));
                while (stun.hasPendingDatagrams()) stun.receiveDatagram();
            }
        }
    }
}

// Offline, a page cannot open connections ahead of use either.
TEST(PreviewBrowser, OfflinePagesDoNotPreconnect)
{
    QTemporaryDir dir;
    CountingServer server;
    ASSERT_TRUE(server.isListening());
    const QString page = writePage(dir, QStringLiteral("pre.htm"),
        QStringLiteral("<link rel=\"preconnect\" href=\"%1\"><link rel=\"dns-prefetch\" "
                       "href=\"%1\"><a href=\"%1\">link</a>").arg(server.url(QString())));
    PreviewBrowser browser;
    browser.setOffline(true);
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    browser.Navigate(page);
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_FALSE(server.waitForNewConnection(3000));
    EXPECT_EQ(server.connections, 0);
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
    // The engine's own PDF: the text is set in a font, no page is a picture (a picture of
    // a page is hundreds of kB).
    EXPECT_TRUE(bytes.contains("/Font"));
    EXPECT_FALSE(QString::fromLatin1(bytes).contains(
        QRegularExpression(QStringLiteral("/Subtype\\s*/Image\\b"))));
    EXPECT_LT(bytes.size(), 100000);
    // A second job on the same browser works as well.
    QSignalSpy again(&browser, &PreviewBrowser::PrintFinished);
    browser.print(&printer);
    ASSERT_TRUE(again.wait(LoadTimeout));
    EXPECT_TRUE(again.first().at(0).toBool());
}

} // namespace

namespace {

// Runs a script in the page's own world and waits for its answer.
QVariant pageScript(PreviewBrowser &browser, const QString &script)
{
    QVariant result;
    bool done = false;
    browser.findChild<QWebEngineView *>()->page()->runJavaScript(script, [&](const QVariant &v) {
        result = v;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, LoadTimeout));
    return result;
}

} // namespace

// A page shown from memory reads the files of its site and nothing else: not the files
// above the site's folder (by "..", or a link leading out), not file: addresses by any way a
// script has, not another site's files.
TEST(PreviewBrowser, APageFromMemoryReachesOnlyItsOwnSite)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("site/sub"));
    QDir(dir.path()).mkpath(QStringLiteral("other"));
    const QString site = dir.filePath(QStringLiteral("site"));
    TestEnv::writeAll(site + QStringLiteral("/sub/data.txt"), "inside-text");
    TestEnv::writeAll(dir.filePath(QStringLiteral("secret.txt")), "outside-secret");
    TestEnv::writeAll(dir.filePath(QStringLiteral("other/o.txt")), "other-site-text");
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("secret.txt")),
                            site + QStringLiteral("/sub/link.txt")));

    // Another site, whose file the first one's page tries to read by its address.
    PreviewBrowser other;
    QSignalSpy otherDone(&other, &PreviewBrowser::DocumentComplete);
    other.showPage(dir.filePath(QStringLiteral("other")),
                   dir.filePath(QStringLiteral("other/p.html")), "<p>other</p>");
    ASSERT_TRUE(waitLoaded(otherDone));
    const QString otherFile = QString(other.LocationURL()).replace(QStringLiteral("p.html"),
                                                                   QStringLiteral("o.txt"));

    const QString page = QStringLiteral(
        "<p>page</p><script>var results = {}; var waits = [];"
        "function fetched(n, u) { waits.push(fetch(u).then(function(r) {"
        "  return r.ok ? r.text() : 'refused'; }).then(function(t) { results[n] = t; },"
        "  function() { results[n] = 'refused'; })); }"
        "function xhr(n, u) { waits.push(new Promise(function(done) {"
        "  var x = new XMLHttpRequest();"
        "  x.onload = function() { results[n] = x.status == 200 ? x.responseText : 'refused'; done(); };"
        "  x.onerror = function() { results[n] = 'refused'; done(); };"
        "  try { x.open('GET', u); x.send(); } catch (e) { results[n] = 'refused'; done(); } })); }"
        "function frame(n, u) { waits.push(new Promise(function(done) {"
        "  var f = document.createElement('iframe'); f.src = u;"
        "  f.onload = function() { try { results[n] = f.contentDocument ?"
        "    f.contentDocument.documentElement.innerText : 'refused'; }"
        "    catch (e) { results[n] = 'refused'; } done(); };"
        "  document.body.appendChild(f); setTimeout(function() {"
        "    if (!(n in results)) { results[n] = 'refused'; done(); } }, 5000); })); }"
        "xhr('xhrInside', 'sub/data.txt');"
        "fetched('up', '../secret.txt'); xhr('xhrUp', 'sub/../../secret.txt');"
        "fetched('link', 'sub/link.txt');"
        "fetched('file', 'file:///etc/passwd'); xhr('xhrFile', 'file:///etc/passwd');"
        "frame('frameFile', 'file:///etc/passwd'); frame('frameSecret', 'file://%1');"
        "fetched('otherSite', '%2'); xhr('xhrOtherSite', '%2');"
        "Promise.all(waits).then(function() { window.finished = true; });</script>")
                             .arg(dir.filePath(QStringLiteral("secret.txt")), otherFile);
    PreviewBrowser browser;
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    browser.showPage(site, site + QStringLiteral("/page.html"), page.toUtf8());
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_EQ(QUrl(browser.LocationURL()).scheme(), QStringLiteral("pm-site"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageScript(browser, QStringLiteral("window.finished === true")).toBool(); },
        LoadTimeout));
    const QVariantMap results = pageScript(browser, QStringLiteral("results")).toMap();
    // (fetch() of the scheme needs a web engine newer than Debian 12's; XMLHttpRequest works.)
    EXPECT_EQ(results.value(QStringLiteral("xhrInside")).toString(), QStringLiteral("inside-text"));
    for (const char *refused : {"up", "xhrUp", "link", "file", "xhrFile", "frameFile",
                                "frameSecret", "otherSite", "xhrOtherSite"}) {
        SCOPED_TRACE(refused);
        const QString got = results.value(QLatin1String(refused)).toString();
        EXPECT_FALSE(got.contains(QStringLiteral("secret")) || got.contains(QStringLiteral("root:"))
                     || got.contains(QStringLiteral("other-site")))
            << got.toStdString();
    }

    // A window the page opens on a file opens nothing.
    EXPECT_TRUE(pageScript(browser, QStringLiteral("var w = window.open('file:///etc/passwd');"
                                                   " w === null || w.closed"))
                    .toBool());
    EXPECT_EQ(QUrl(browser.LocationURL()).scheme(), QStringLiteral("pm-site"));
}

// Offline, a page shown from memory still gets its site's files, and nothing from the network.
TEST(PreviewBrowser, OfflineKeepsAPageFromMemoryOffTheNetwork)
{
    QTemporaryDir dir;
    CountingServer server;
    ASSERT_TRUE(server.isListening());
    TestEnv::writeAll(dir.filePath(QStringLiteral("s.css")), "p { color: rgb(9, 8, 7) }");
    const QByteArray page = QStringLiteral("<link rel=stylesheet href=s.css><p id=t>x</p>"
                                           "<img src=\"%1\"><script src=\"%2\"></script>")
                                .arg(server.url(QStringLiteral("a.png")),
                                     server.url(QStringLiteral("s.js")))
                                .toUtf8();
    PreviewBrowser browser;
    browser.setOffline(true);
    QSignalSpy done(&browser, &PreviewBrowser::DocumentComplete);
    browser.showPage(dir.path(), dir.filePath(QStringLiteral("p.html")), page);
    ASSERT_TRUE(waitLoaded(done));
    EXPECT_EQ(pageScript(browser,
                         QStringLiteral("getComputedStyle(document.getElementById('t')).color")),
              QStringLiteral("rgb(9, 8, 7)"));
    EXPECT_EQ(server.connections, 0);

    browser.setOffline(false);
    QSignalSpy connected(&server, &QTcpServer::newConnection);
    browser.showPage(dir.path(), dir.filePath(QStringLiteral("p.html")), page + "<p>again</p>");
    EXPECT_TRUE(connected.wait(LoadTimeout));
}
