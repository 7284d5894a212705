// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching pages by address from a local server, decoding them, and the addresses of bookmark
// and link files.
#include "LocalPageServer.h"

#include "documents/Favourites.h"
#include "documents/PageText.h"
#include "platform/PageDownload.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Runs a download to its end (or 20 s, which fails the test).
PageDownload::Result fetch(PageDownload &download, const QString &url)
{
    PageDownload::Result result;
    bool done = false;
    QEventLoop loop;
    // The connection uses `loop` as its context, so it is dropped when `loop` goes out of scope.
    // It is made before `start`, so a `finished` signal sent early is not missed.
    QObject::connect(&download, &PageDownload::finished, &loop,
                     [&](const PageDownload::Result &r) {
                         result = r;
                         done = true;
                         loop.quit();
                     });
    // The 20 s timer quits the same loop. If the download never ends, `exec` still returns with
    // `done` false, and the `EXPECT_TRUE` below fails instead of the test hanging; `result` then
    // stays default-constructed.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    download.start(QUrl(url));
    loop.exec();
    EXPECT_TRUE(done) << url.toStdString();
    return result;
}

TEST(PageDownload, PagesArriveWholeAndErrorsGiveNoPage)
{
    LocalPageServer server;
    ASSERT_TRUE(server.isListening());
    // Each row gives a server path, whether the fetch should succeed, the expected body (compared
    // only when it succeeds) and the expected HTTP status. For `/loop` that status is the 301 of
    // the last redirect answered.
    struct Row { const char *path; bool ok; QByteArray bytes; int status; } rows[] = {
        {"/utf8", true, LocalPageServer::utf8Page(), 200},
        {"/1252", true, LocalPageServer::windowsPage(), 200},
        {"/missing", false, {}, 404},
        {"/loop", false, {}, 301},
    };
    for (const Row &r : rows) {
        // Each row gets its own download, so `isRunning` below checks that every download has
        // ended by the time `finished` arrived.
        PageDownload download(QStringLiteral("Pennimore V. 1.2.3 [en]"));
        const PageDownload::Result result = fetch(download, server.url(r.path));
        EXPECT_EQ(result.ok, r.ok) << r.path;
        EXPECT_EQ(result.status, r.status) << r.path;
        if (r.ok) {
            EXPECT_EQ(result.bytes, r.bytes) << r.path;
        } else {
            // For failures only the presence of some error text is checked, not its wording.
            EXPECT_FALSE(result.error.isEmpty()) << r.path;
        }
        EXPECT_FALSE(download.isRunning());
    }
    // Our agent name, and a fresh copy asked for.
    EXPECT_TRUE(server.lastRequest.contains("User-Agent: Pennimore V. 1.2.3 [en]\r\n"))
        << server.lastRequest.constData();
    // The request is lowercased because header names may arrive in any case. `lastRequest` holds
    // only the last request, the one from the `/loop` row.
    EXPECT_TRUE(server.lastRequest.toLower().contains("cache-control: no-cache"))
        << server.lastRequest.constData();
}

TEST(PageDownload, RedirectLoopStopsAtTheLimit)
{
    LocalPageServer server;
    PageDownload::Limits limits;
    // With 4 redirects allowed, the server sees at least 1 + 4 = 5 requests.
    limits.maxRedirects = 4;
    PageDownload download(QStringLiteral("agent"), limits);
    const PageDownload::Result result = fetch(download, server.url("/loop"));
    EXPECT_FALSE(result.ok);
    // The first request and four redirects. Qt sends a request again when the server's close
    // of the previous connection overtakes it, so the server may see a few more; a loop that
    // did not stop would keep going.
    EXPECT_GE(server.requests, 5);
    // The upper bound is 2 * (4 + 1) = 10: at most every request sent twice.
    EXPECT_LE(server.requests, 2 * (limits.maxRedirects + 1));
}

TEST(PageDownload, SlowTrickleIsCancelledAndKeepsWhatArrived)
{
    LocalPageServer server;
    PageDownload download(QStringLiteral("agent"));
    // `progress` reports the total read so far. Cancelling from inside the handler once 3 bytes
    // are in tests a cancel made during delivery.
    QObject::connect(&download, &PageDownload::progress, &download, [&](qint64 read) {
        if (read >= 3) download.cancel();
    });
    const PageDownload::Result result = fetch(download, server.url("/trickle"));
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.ok);
    // The body is exactly the three bytes that had arrived when `cancel` ran. What arrived is
    // kept, and nothing read afterwards is added.
    EXPECT_EQ(result.bytes, QByteArray("xxx"));
}

TEST(PageDownload, SilenceEndsTheDownloadAfterTheInactivityTimeout)
{
    LocalPageServer server;
    PageDownload::Limits limits;
    // `/silent` sends nothing. After 300 ms without data the download ends with an error, and it
    // is reported as neither ok nor cancelled.
    limits.inactivityMs = 300;
    PageDownload download(QStringLiteral("agent"), limits);
    const PageDownload::Result result = fetch(download, server.url("/silent"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.cancelled);
    EXPECT_FALSE(result.error.isEmpty());
    // A trickle is slow but never silent that long: it is not cut by the same timeout.
    PageDownload slow(QStringLiteral("agent"), limits);
    QObject::connect(&slow, &PageDownload::progress, &slow, [&](qint64 read) {
        if (read >= 30) slow.cancel();    // 30 bytes at 20 ms: longer than the timeout
    });
    const PageDownload::Result trickled = fetch(slow, server.url("/trickle"));
    EXPECT_TRUE(trickled.cancelled);
    // At least 30 bytes, because one progress step may deliver more than one byte past the
    // threshold.
    EXPECT_GE(trickled.bytes.size(), 30);
}

TEST(PageDownload, EndlessStreamStopsAtTheSizeLimit)
{
    LocalPageServer server;
    PageDownload::Limits limits;
    // The size is compared exactly, so the body is cut at 1000000 bytes and not at the end of
    // whatever chunk crossed the limit.
    limits.maxBytes = 1000000;
    PageDownload download(QStringLiteral("agent"), limits);
    const PageDownload::Result result = fetch(download, server.url("/endless"));
    EXPECT_TRUE(result.tooLarge);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.bytes.size(), 1000000);
}

TEST(PageText, DecodingOrderAndTheEncodingKeptForSaving)
{
    using E = Document::Encoding;
    const QByteArray utf8 = "<p>gr\xc3\xbc\xc3\x9f" "e</p>";
    const QByteArray bom = "\xEF\xBB\xBF<p>\xc3\xbc</p>";
    const QByteArray latin = "<p>gr\xfc\xdf" "e \x80</p>";
    const QByteArray metaLatin = "<meta charset=\"iso-8859-1\"><p>\xfc</p>";
    // Each row gives the bytes, the Content-Type header (empty means none), and the encoding and
    // text `Decode` should give.
    struct Row { const char *name; QByteArray bytes; const char *header; E encoding;
                 QString text; } rows[] = {
        {"utf8 undeclared", utf8, "text/html", E::Utf8, QStringLiteral("<p>gr\u00fc\u00dfe</p>")},
        {"bom beats a 1252 header", bom, "text/html; charset=windows-1252", E::Utf8Bom,
         QStringLiteral("<p>\u00fc</p>")},
        {"1252 undeclared", latin, "", E::Windows1252,
         QStringLiteral("<p>gr\u00fc\u00dfe \u20ac</p>")},
        // The header wins, as in a browser; the bytes that aren't UTF-8 are kept as they are.
        {"header says utf-8, bytes are not", latin, "text/html; charset=utf-8", E::Utf8,
         QStringLiteral("<p>gr\U0010FDFC\U0010FDDFe \U0010FD80</p>")},
        {"meta latin-1 read as 1252", metaLatin, "", E::Windows1252,
         QStringLiteral("<meta charset=\"iso-8859-1\"><p>\u00fc</p>")},
        // The page declares 1252: bytes that also happen to be valid UTF-8 stay 1252.
        {"declared 1252 wins over valid utf-8", utf8, "text/html; charset=Windows-1252",
         E::Windows1252, QStringLiteral("<p>gr\u00c3\u00bc\u00c3\u0178e</p>")},
        {"unknown charset falls back", utf8, "text/html; charset=x-nothing", E::Utf8,
         QStringLiteral("<p>gr\u00fc\u00dfe</p>")},
        {"empty", {}, "", E::Utf8, QString()},
    };
    for (const Row &r : rows) {
        // The encoding starts as `Utf8Bom`. Rows that expect another encoding therefore show that
        // `Decode` overwrote it.
        Document::Encoding encoding = E::Utf8Bom;
        const QString text = PageText::Decode(r.bytes, QLatin1String(r.header), &encoding);
        EXPECT_EQ(text, r.text) << r.name;
        EXPECT_EQ(encoding, r.encoding) << r.name;
        // Saving the page unchanged gives its bytes back.
        QByteArray saved;
        // This is the round trip: encoding the decoded text with the chosen encoding must give
        // back the input exactly. It covers the row whose bytes are not UTF-8 under a UTF-8
        // header, and the empty row, which saves to empty.
        ASSERT_TRUE(Document::encode(text, encoding, &saved)) << r.name;
        EXPECT_EQ(saved, r.bytes) << r.name;
    }
    // A page in another encoding is read in it and keeps it.
    Document::Encoding encoding;
    // No header is given. The charset comes from a meta tag with an upper-case name, spaces around
    // `=` and inner quotes. `right(2)` takes the characters decoded from the two bytes after the
    // tag.
    EXPECT_EQ(PageText::Decode("<META http-equiv=content-type content='text/html; "
                               "CHARSET = \"KOI8-R\"'>\xF0\xD2", "", &encoding).right(2),
              QStringLiteral("Пр"));
    // The encoding's name is kept lower-cased, whatever case the page used.
    EXPECT_EQ(encoding.name, QByteArray("koi8-r"));
}

TEST(Favourites, BookmarkFileGivesItsDoubleQuotedLinksInOrder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bookmarks.html"));
    TestEnv::writeAll(file,
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n<DL><p>\n"
        "<DT><A HREF=\"https://example.org/\" ADD_DATE=\"1\">Example</A>\n"
        "<DT><A HREF='https://single.example/'>Single</A>\n"
        "<DT><A HREF=\"#top\">Top</A>\n"
        "<DT><A HREF=\"http://empty.example/\"></A>\n"
        "<DT><IMG SRC=\"icon.png\">Icon\n</DL>\n");
    const QList<mHTML::FoundLink> links = Favourites::BookmarkLinks(file);
    QStringList seen;
    for (const mHTML::FoundLink &l : links) seen << l.caption + u'=' + l.address;
    // The expected list shows the rules. Links come in file order. A single-quoted HREF is
    // skipped. `#top` is kept as written. An empty caption is replaced by the address. An IMG SRC
    // counts as a link too.
    EXPECT_EQ(seen, QStringList({"Example=https://example.org/", "Top=#top",
                                 "http://empty.example/=http://empty.example/",
                                 "Icon=icon.png"}));

    // An unquoted HREF does not count as a link.
    TestEnv::writeAll(file, "<p>no links at all, not even HREF=bare</p>");
    EXPECT_TRUE(Favourites::BookmarkLinks(file).isEmpty());
    // A file that does not exist gives an empty list, just as a file without links does.
    EXPECT_TRUE(Favourites::BookmarkLinks(dir.filePath(QStringLiteral("none.html"))).isEmpty());
}

TEST(Favourites, LinkFilesGiveTheirAddress)
{
    QTemporaryDir dir;
    // Each row gives the file name, its contents and the expected address. An empty address means
    // none is found.
    struct Row { const char *name; QByteArray text; const char *address; } rows[] = {
        {"site.url", "[InternetShortcut]\r\nURL=http://example.org/a.htm\r\n",
         "http://example.org/a.htm"},
        {"site.desktop", "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org/\n",
         "https://example.org/"},
        {"nokey.url", "[InternetShortcut]\r\nIconIndex=0\r\n", ""},
        {"empty.url", "", ""},
    };
    for (const Row &r : rows) {
        const QString path = dir.filePath(QLatin1String(r.name));
        TestEnv::writeAll(path, r.text);
        // The `.url` form uses CRLF line ends and the `.desktop` form LF; both are read. A missing
        // URL key or an empty file gives an empty string.
        EXPECT_EQ(Favourites::LinkFileAddress(path), QLatin1String(r.address)) << r.name;
    }
}

} // namespace
