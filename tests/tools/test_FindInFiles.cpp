// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list file, the settings and request file of "Find in files", read by the real
// pmfind, and the result lines the double click reads.
#include "tools/FfPaths.h"
#include "tools/FindOutputReader.h"
#include "tools/FindRequest.h"
#include "tools/FindResultLine.h"
#include "tools/FindResults.h"
#include "tools/FindSummary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int c : list)
        b.append(char(c));
    return b;
}

TEST(FfPaths, ByteLayoutAndRoundTrip)
{
    // Two entries, one checked and one not, with a two-byte UTF-8 letter in the second, so its
    // length field counts bytes: "/home/ann/Seiten " is 17 bytes plus 2 for the letter gives 19.
    const QList<FfPaths::Entry> list{{"/srv/www", true}, {"/home/ann/Seiten \xc3\xa4", false}};
    const QByteArray b = FfPaths::serialize(list);
    // The layout as the test spells it: a 4-byte little-endian field holding the entry count minus
    // one (1 for two entries), then for each entry a 2-byte little-endian length, the path bytes
    // and a 2-byte mark, 0xffff for checked and 0 for unchecked.
    const QByteArray expected = bytes({1, 0, 0, 0, 8, 0}) + "/srv/www" + bytes({0xff, 0xff}) +
                                bytes({19, 0}) + "/home/ann/Seiten \xc3\xa4" + bytes({0, 0});
    EXPECT_EQ(b, expected);
    // Parsing the exact bytes must give back the same entries and marks, so serialize and parse
    // agree on every field.
    EXPECT_EQ(FfPaths::parse(b), list);

    QTemporaryDir tmp;
    const QString file = tmp.filePath("ffpaths.dat");
    // The same list goes through a real file, so write and read use the in-memory layout tested
    // above.
    ASSERT_TRUE(FfPaths::write(file, list));
    EXPECT_EQ(FfPaths::read(file), list);
    // An empty list deletes the file.
    ASSERT_TRUE(FfPaths::write(file, {}));
    EXPECT_FALSE(QFile::exists(file));
    // Reading a file that does not exist gives an empty list, the same result as an empty or
    // damaged file.
    EXPECT_TRUE(FfPaths::read(file).isEmpty());
}

TEST(FfPaths, DamagedFilesGiveAnEmptyList)
{
    // An intact two-entry file; several cases below cut or extend it by a few bytes, so each case
    // differs from valid input in one place only.
    const QByteArray good = FfPaths::serialize({{"/a", true}, {"/bc", false}});
    // Each case damages one field. Because the header stores count minus one, count 0 still
    // promises one entry, and 0x40 claims 64 path bytes where only four follow. The bytes 0xfffe
    // are a length of -2 when read as signed, and the all-ones header is a count of -1.
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"short header", bytes({0, 0})},
        {"negative count", bytes({0xff, 0xff, 0xff, 0xff, 2, 0, '/', 'a', 0xff, 0xff})},
        {"huge count", bytes({0xff, 0xff, 0xff, 0x7f, 2, 0, '/', 'a', 0xff, 0xff})},
        {"one entry more than stored", bytes({2, 0, 0, 0}) + good.mid(4)},
        {"length past the end", bytes({0, 0, 0, 0, 0x40, 0, '/', 'a', 0xff, 0xff})},
        {"negative length", bytes({0, 0, 0, 0, 0xfe, 0xff, '/', 'a', 0xff, 0xff})},
        {"mark missing", good.left(good.size() - 1)},
        {"bytes left over", good + "x"},
    };
    // A damaged file must give an empty list, never the entries read before the damage; the case
    // name in the message shows which variant failed.
    for (const Case &c : cases)
        EXPECT_TRUE(FfPaths::parse(c.bytes).isEmpty()) << c.name;
    // The undamaged bytes still give both entries, so the rejections above come from the damage
    // and not from the base file.
    EXPECT_EQ(FfPaths::parse(good).size(), 2);
}

TEST(FfPaths, RandomBytesGiveNothingOrTheSameFileBack)
{
    // Whatever parse accepts, written again, is the same file (marks other than 0 read as
    // checked and are written as -1); everything else is an empty list, never a crash.
    std::srand(99);
    // Counts the rounds whose bytes parse, so the final check can prove the generator produced
    // valid files at all.
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray b;
        const int n = std::rand() % 24;
        // Each buffer is 0 to 23 bytes. The header is one byte of 0 to 2 followed by three zero
        // bytes, so it asks for one to three entries. The later bytes are 0 to 7, small enough
        // that lengths often fit and whole files now and then parse.
        for (int i = 0; i < n; ++i)
            b.append(char(i < 4 ? (i == 0 ? std::rand() % 3 : 0) : std::rand() % 8));
        const QList<FfPaths::Entry> list = FfPaths::parse(b);
        if (list.isEmpty())
            continue;
        ++accepted;
        QByteArray normalized = FfPaths::serialize(list);
        // A mark is always two bytes, so re-serializing an accepted file gives the same size even
        // when a nonzero mark other than 0xffff is written back as 0xffff.
        ASSERT_EQ(normalized.size(), b.size());
        EXPECT_EQ(FfPaths::parse(normalized), list);
    }
    // With the fixed seed set above, at least one of the 20000 rounds must parse; otherwise the
    // loop would pass without testing anything.
    EXPECT_GT(accepted, 0);
}

TEST(FfPaths, FoldersAreCleanedNotCaseFolded)
{
    // A ".." step, a trailing slash, a doubled slash and a trailing "." are all resolved.
    EXPECT_EQ(FfPaths::cleanFolder("/srv/www/../web/"), "/srv/web");
    EXPECT_EQ(FfPaths::cleanFolder("/srv//Web/."), "/srv/Web");
    // Upper and lower case stay as given, so folders that differ only in case are not merged.
    EXPECT_NE(FfPaths::cleanFolder("/srv/Web"), FfPaths::cleanFolder("/srv/web"));
}

TEST(FindRequest, SettingsRoundTripAndDefaults)
{
    QTemporaryDir tmp;
    const QString ini = tmp.filePath("pmop.ini");
    // No settings file exists yet in the fresh folder, so load gives the defaults: filter "*.*",
    // idle and displayed lines on, the other switches off.
    const FindRequest defaults = FindRequest::load(ini);
    EXPECT_EQ(defaults.fileFilter, "*.*");
    EXPECT_TRUE(defaults.idle);
    EXPECT_TRUE(defaults.dispLines);
    EXPECT_FALSE(defaults.matchCase || defaults.project || defaults.clear);

    FindRequest r;
    r.findWhat = "  <a href=";
    r.fileFilter = "*.htm;*.html";
    r.matchCase = true;
    r.project = true;
    r.clear = true;
    r.dispLines = false;
    r.idle = false;
    // Every switch is set to the opposite of its default before saving, so reading back proves
    // each value was stored and not just defaulted.
    r.save(ini);
    const FindRequest back = FindRequest::load(ini);
    EXPECT_EQ(back.fileFilter, r.fileFilter);
    EXPECT_TRUE(back.matchCase && back.project && back.clear);
    EXPECT_FALSE(back.dispLines || back.idle);
}

TEST(FindRequest, RequestTextInItsOrder)
{
    FindRequest r;
    // The search text holds a line break and an "=". The expected text keeps only "a=b", the part
    // before the break, and keeps the "=" inside the value as is.
    r.findWhat = "a=b\nsecond line";
    r.fileFilter = "*.htm";
    r.matchCase = true;
    r.idle = false;
    // The middle project file has a line break in its name. It is left out, so [files] says
    // count=2 and the numbering goes on 1, 2 with no gap.
    const QStringList project{"/p/one.htm", "/p/bad\nname.htm", "/p/two.htm"};
    // Sections come in a fixed order: [main], then [files] with count before the entries, then
    // [dirs] with count after the entries. True is written as -1 and false as 0.
    EXPECT_EQ(r.requestText({"/srv/www", "/srv/x y"}, &project),
              "[main]\nfindtext=a=b\nmatchcase=-1\nfilefilter=*.htm\nidle=0\ndisplines=1\n"
              "regex=0\nsubfolders=1\n"
              "[files]\ncount=2\n1=/p/one.htm\n2=/p/two.htm\n"
              "[dirs]\n1=/srv/www\n2=/srv/x y\ncount=2\n");
    // Without a project list there is no [files] section; an empty folder list still writes [dirs]
    // with count=0.
    EXPECT_EQ(r.requestText({}, nullptr),
              "[main]\nfindtext=a=b\nmatchcase=-1\nfilefilter=*.htm\nidle=0\ndisplines=1\n"
              "regex=0\nsubfolders=1\n"
              "[dirs]\ncount=0\n");
}

// What the editor writes, pmfind reads: a folder path of 4000 bytes, a search text with blanks
// at both ends, a filter far beyond the settings file's 254 characters.
TEST(FindRequest, PmfindReadsLongValuesUncutAndUntrimmed)
{
    QTemporaryDir tmp;
    // Adds 200-character folder names under the temporary folder until the path has at least 4000
    // characters.
    QString deep = tmp.path();
    while (deep.size() < 4000)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    {
        QFile f(deep + "/page.html");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the second line holds " needle " with a blank on both sides. In "<p>a needle b</p>"
        // the leading blank is the fifth character, which gives the expected position (2,5).
        f.write("<p>needle.</p>\n<p>a needle b</p>\n");
    }
    FindRequest r;
    r.findWhat = " needle ";
    QString filter;
    // Sixty patterns "*.x0;" to "*.x59;" make 350 characters, and "*.html" comes last. A filter
    // cut at 254 characters would lose the one pattern that matches.
    for (int i = 0; i < 60; ++i)
        filter += QStringLiteral("*.x%1;").arg(i);
    r.fileFilter = filter + "*.html";
    r.matchCase = true;
    QString why;
    const QString cfg = tmp.filePath("ff.cfg");
    // On failure writeRequest fills why, and the assertion prints it.
    ASSERT_TRUE(r.writeRequest(cfg, {deep}, nullptr, &why)) << why.toStdString();
    QProcess p;
    // The searcher comes from the folder named in PM_PROGRAM_DIR and gets the request file after
    // "-cf".
    p.start(qEnvironmentVariable("PM_PROGRAM_DIR") + "/pmfind", {"-cf", cfg});
    ASSERT_TRUE(p.waitForFinished(30000));
    // A result line is the full path, ": (line,column) ", then the matching line's text.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              deep + "/page.html: (2,5) <p>a needle b</p>\n");
}

TEST(FindResultLine, WholeLineByPattern)
{
    using FindResultLine::Target;
    // nullopt marks lines that are not results. The cases show the rules: the path may hold
    // colons, blanks and parentheses, and blanks around it are trimmed. The first ": (n,m)" place
    // wins when the shown text has another. A letter right after ")" rejects the line, as does a
    // separator at the start. Backslash escapes in the path (\n, \t, \\, \xHH) are decoded.
    struct Case {
        const char *name;
        QString line;
        std::optional<Target> expected;
    } cases[] = {
        {"plain", "/web/index.htm: (12,5) sample text", Target{"/web/index.htm", 12, 5}},
        {"without line text", "/web/index.htm: (7,1)", Target{"/web/index.htm", 7, 1}},
        {"parenthesis in the path", "/web/old (2019)/a.htm: (3,9) x",
         Target{"/web/old (2019)/a.htm", 3, 9}},
        {"colon and blank in the path", "/web/Note: draft/a.htm: (4,2) y",
         Target{"/web/Note: draft/a.htm", 4, 2}},
        {"pattern in the shown text", "/w/a.js: (5,3) f: (1,2) ok", Target{"/w/a.js", 5, 3}},
        {"blanks around the path", "  /w/a.htm : (2,1) t", Target{"/w/a.htm", 2, 1}},
        {"no number", "/w/a.htm: (x,1) t", std::nullopt},
        {"text glued to the bracket", "/w/a.htm: (2,1)t", std::nullopt},
        {"separator at the start", ": (2,1) t", std::nullopt},
        {"no separator", "Searching in files...", std::nullopt},
        {"empty", "", std::nullopt},
        {"escaped line break, tab and backslash", "/w/two\\nl\\ti\\\\ne.htm: (3,1) x",
         Target{"/w/two\nl\ti\\ne.htm", 3, 1}},
        {"escaped control byte", "/w/a\\x1Bb.htm: (1,2)", Target{"/w/a\x1b" "b.htm", 1, 2}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindResultLine::parse(c.line), c.expected) << c.name;
}

TEST(FindResultLine, ExistingFileDecidesBetweenPlaces)
{
    // A file whose name holds the pattern itself: the place whose path exists wins.
    const QString line = "/w/x: (1,1) y.htm: (8,2) text";
    // Only the longer candidate, the name that holds ": (1,1)" itself, counts as an existing file.
    auto exists = [](const QString &p) { return p == "/w/x: (1,1) y.htm"; };
    // When a later place gives an existing path, that place wins over the first one.
    EXPECT_EQ(FindResultLine::parse(line, exists),
              (FindResultLine::Target{"/w/x: (1,1) y.htm", 8, 2}));
    // When no candidate exists, the first place is taken, the same as parsing without the check.
    EXPECT_EQ(FindResultLine::parse(line, [](const QString &) { return false; }),
              (FindResultLine::Target{"/w/x", 1, 1}));
}

TEST(FindSummary, CountsUnreadableFilesFromTheSearchersErrorOutput)
{
    FindSummary summary;
    // Three hit lines in two distinct files.
    for (const char *line : {"/w/a.htm: (1,1) x", "/w/a.htm: (2,1) x", "/w/b.htm: (1,1) x"})
        summary.countLine(line);
    // takeUnreadable takes the count from the searcher's "unreadable files" line and returns the
    // rest of the error text, empty here.
    EXPECT_EQ(summary.takeUnreadable(QStringLiteral("pmfind: unreadable files: 1234\n")),
              QString());
    // text takes milliseconds: 420 is shown as "0.42 s".
    EXPECT_EQ(summary.text(420), "3 hits in 2 files, 1234 files could not be read (0.42 s)");
    // Other complaints stay for the user to read.
    FindSummary none;
    EXPECT_EQ(none.takeUnreadable(QStringLiteral("pmfind: unreadable files: 1\nbad\n")),
              QStringLiteral("bad\n"));
    // Without hits the text starts "No hits". A count of 1 uses the singular "file", and 10 ms is
    // shown as "0.01 s".
    EXPECT_EQ(none.text(10), "No hits, 1 file could not be read (0.01 s)");
}

} // namespace

TEST(FindResults, PiecesCutAnywhereGiveTheSameLines)
{
    // Lines of several sizes, one longer than a storage block, one with a CR LF, non-ASCII text.
    const QString text = QStringLiteral("/a.htm: (1,1) gr\u00FC\u00DFe\n/b.htm: (2,3) x\r\n")
                         + QString(1100000, u'y') + QStringLiteral("\n\n/c.htm: (9,9) z\n");
    // The CR of the CR LF is dropped, and the blank line between the long line and the last line
    // is kept as an empty line.
    const QStringList expected{QStringLiteral("/a.htm: (1,1) gr\u00FC\u00DFe"),
                               QStringLiteral("/b.htm: (2,3) x"), QString(1100000, u'y'),
                               QString(), QStringLiteral("/c.htm: (9,9) z")};
    // Pieces of 1, 7 and 65521 characters and one piece for the whole text cut inside the CR LF,
    // inside the long line and inside ordinary lines; every cut must give the same lines.
    for (qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(65521), text.size()}) {
        SCOPED_TRACE(piece);
        FindResults r;
        for (qsizetype at = 0; at < text.size(); at += piece)
            r.append(QStringView(text).mid(at, piece));
        ASSERT_EQ(r.lineCount(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(r.line(i), expected.at(i)) << i;
        EXPECT_FALSE(r.endsInsideLine());
        // Asking for the line just past the last gives an empty string.
        EXPECT_EQ(r.line(expected.size()), QString());
        EXPECT_EQ(r.text(3, 4), QStringLiteral("\n/c.htm: (9,9) z\n"));
        EXPECT_EQ(r.longestLine(), 1100000);
    }
}

TEST(FindResults, AnUnfinishedLineShowsAndGrowsAndClearFreesAll)
{
    FindResults r;
    // append returns the number of lines that first appeared, here the finished first line and the
    // started "/b.h".
    EXPECT_EQ(r.append(u"/a.htm: (1,1) one\n/b.h"), 2);
    EXPECT_TRUE(r.endsInsideLine());
    EXPECT_EQ(r.line(1), QStringLiteral("/b.h"));
    // The second piece only lengthens the open line, so no new line is counted.
    EXPECT_EQ(r.append(u"tm: (2,2) two"), 0);
    EXPECT_EQ(r.line(1), QStringLiteral("/b.htm: (2,2) two"));
    // The last line never got its break, so the joined text ends without one.
    EXPECT_EQ(r.text(), QStringLiteral("/a.htm: (1,1) one\n/b.htm: (2,2) two"));
    r.clear();
    EXPECT_TRUE(r.isEmpty());
    // clear also drops the stored bytes, not just the line count.
    EXPECT_EQ(r.storedBytes(), 0);
    EXPECT_EQ(r.text(), QString());
}

TEST(FindResults, StoresAMillionShortLinesInLessThanTwiceTheirBytes)
{
    FindResults r;
    QString piece;
    for (int i = 0; i < 1000000; ++i) {
        piece += QStringLiteral("/srv/www/p%1.html: (%2,1) <b>hit</b>\n").arg(i % 1000).arg(i);
        // Text is handed over in chunks just above 65000 characters, each ending on a line break.
        if (piece.size() > 65000) {
            r.append(piece);
            piece.clear();
        }
    }
    r.append(piece);
    ASSERT_EQ(r.lineCount(), 1000000);
    // The bound holds the storage to at most twice the bytes of the text it holds, so per-line
    // bookkeeping must stay small for short lines.
    EXPECT_LE(r.storedBytes(), 2 * r.textBytes()) << r.storedBytes() << " for " << r.textBytes();
}

namespace {

// Writes text to fd in pieces of the given sizes, over and over, then closes fd.
void writeInPieces(int fd, const QByteArray &text, std::initializer_list<qsizetype> sizes)
{
    // The sizes are used in turn and then from the start again: with {1, 4093, 70001} the pieces
    // are 1, 4093, 70001, 1 and so on, the last one cut to what remains.
    qsizetype at = 0;
    for (size_t turn = 0; at < text.size(); ++turn) {
        const qsizetype piece = qMin(sizes.begin()[turn % sizes.size()], text.size() - at);
        // A write to a pipe may take fewer bytes than asked, so the loop goes on until the whole
        // piece is written.
        for (qsizetype done = 0; done < piece;) {
            const ssize_t n = ::write(fd, text.constData() + at + done, size_t(piece - done));
            ASSERT_GT(n, 0);
            done += n;
        }
        // When all pieces are written the descriptor is closed, and that is the end of input the
        // reader waits for.
        at += piece;
    }
    ::close(fd);
}

} // namespace

TEST(FindOutputReader, LinesCutAnywhereArriveWholeInOrderAndCounted)
{
    // Several blocks' worth of lines, a CR LF, a line longer than a block, and a last line
    // without its break (a searcher stopped mid-line).
    QByteArray text;
    // Names run from p0 to p59, one per 1000 lines, so these 60000 lines fall in 60 files. Each
    // line also carries a two-byte UTF-8 letter.
    for (int i = 0; i < 60000; ++i)
        text += "/srv/www/p" + QByteArray::number(i / 1000) + ".html: (" + QByteArray::number(i)
                + ",5) <p>a \xc3\xa4 target</p>\n";
    text += "/srv/www/crlf.htm: (1,1) x\r\n";
    text += "/srv/www/long.htm: (1,1) " + QByteArray(1500000, 'y') + '\n';
    text += "/srv/www/last.htm: (2,2) cut";
    FindOutputReader reader;
    FindResults results;
    bool finished = false;
    // Each blocksReady hands over whole blocks, which are moved into the store instead of copied
    // as text.
    QObject::connect(&reader, &FindOutputReader::blocksReady, [&] {
        for (FindResults::Block &block : reader.takeBlocks())
            results.append(std::move(block));
    });
    QObject::connect(&reader, &FindOutputReader::finished, [&] { finished = true; });
    // start returns the write end the searcher's output would go to; a negative value means it
    // could not be set up.
    const int fd = reader.start();
    ASSERT_GE(fd, 0);
    std::thread writer(writeInPieces, fd, text, std::initializer_list<qsizetype>{1, 4093, 70001});
    // qWaitFor keeps the event loop running, so the reader's signals reach the lambdas, for at
    // most 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
    writer.join();
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(results.lineCount(), 60003);
    EXPECT_FALSE(results.endsInsideLine());
    // CR LF comes out as LF, and the cut last line comes out with a break added, which is why
    // endsInsideLine is false.
    EXPECT_EQ(results.text().toUtf8(), QByteArray(text).replace("\r\n", "\n") + '\n');
    EXPECT_EQ(results.line(60000), "/srv/www/crlf.htm: (1,1) x");
    // The prefix "/srv/www/long.htm: (1,1) " has 25 characters, so the long line has 1500025.
    EXPECT_EQ(results.longestLine(), 1500025);
    EXPECT_EQ(reader.summary().hits(), 60003);
    // 60 files from the numbered lines, plus crlf.htm, long.htm and last.htm, make 63; the hits
    // are 60000 + 3 = 60003.
    EXPECT_EQ(reader.summary().files(), 63);
    EXPECT_LE(results.storedBytes(), 2 * results.textBytes());
    // The store goes on after the taken blocks as after any other text.
    results.append(u"summary\n");
    EXPECT_EQ(results.line(60003), "summary");
}

TEST(FindOutputReader, EndsAtOnceWhenDroppedWhileTheSearcherStillWrites)
{
    int fd = -1;
    {
        FindOutputReader reader;
        fd = reader.start();
        ASSERT_GE(fd, 0);
        // One line goes through while the reader still exists; the reader is destroyed at the
        // closing brace.
        ASSERT_EQ(::write(fd, "/a.htm: (1,1) x\n", 16), 16);
    }
    // The reader is gone: the pipe is closed, so the searcher's next write fails.
    ::signal(SIGPIPE, SIG_IGN);
    // SIGPIPE is ignored just before this write, so the failing write returns -1 instead of the
    // signal ending the test process.
    EXPECT_EQ(::write(fd, "x", 1), -1);
    ::close(fd);
}
