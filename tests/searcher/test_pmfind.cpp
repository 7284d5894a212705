// SPDX-License-Identifier: GPL-3.0-or-later
// pmfind as the editor runs it: a request file, a real process, the result lines compared
// with expected files (a small tree: CR LF, Windows-1252, a binary file, no final newline).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QString pmfindPath()
{
    return qEnvironmentVariable("PM_PROGRAM_DIR") + QStringLiteral("/pmfind");
}

QString fixture(const QString &name)
{
    return qEnvironmentVariable("PM_SOURCE_DIR") + QStringLiteral("/tests/fixtures/pmfind/") +
           name;
}

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo &fi :
         src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() ? !copyTree(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

// Runs pmfind on the request text; the result lines sorted (workers finish in any order).
QByteArrayList runPmfind(const QString &dir, const QByteArray &request, QByteArray *err = nullptr,
                         const QStringList &extra = {})
{
    const QString cfg = dir + QStringLiteral("/ff.cfg");
    QFile f(cfg);
    if (!f.open(QIODevice::WriteOnly) || f.write(request) != request.size())
        return {"cannot write request"};
    f.close();
    QProcess p;
    p.start(pmfindPath(), QStringList{QStringLiteral("-cf"), cfg} + extra);
    if (!p.waitForFinished(30000))
        return {"pmfind did not finish"};
    if (err)
        *err = p.readAllStandardError();
    QByteArrayList lines = p.readAllStandardOutput().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::sort(lines.begin(), lines.end());
    return lines;
}

QByteArrayList expected(const QString &name, const QString &root)
{
    QFile f(fixture(name));
    if (!f.open(QIODevice::ReadOnly))
        return {"missing fixture " + name.toUtf8()};
    QByteArrayList lines = f.readAll().replace("@ROOT@", root.toUtf8()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::sort(lines.begin(), lines.end());
    return lines;
}

class Pmfind : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_root = m_tmp.path() + QStringLiteral("/tree");
        ASSERT_TRUE(copyTree(fixture(QStringLiteral("tree")), m_root));
        // A folder link back up: followed, it would never end.
        ASSERT_TRUE(QFile::link(m_root, m_root + QStringLiteral("/sub/loop")));
    }
    QTemporaryDir m_tmp;
    QString m_root;
};

struct GoldenCase {
    const char *name;
    const char *main;     // the [main] entries
    const char *expected; // fixture with the sorted result lines, @ROOT@ for the tree
};

TEST_F(Pmfind, GoldenResults)
{
    const GoldenCase cases[] = {
        {"case-folded with line text",
         "findtext=needle\nmatchcase=0\nfilefilter=*.htm; *.HTML;*.dat\nidle=1\ndisplines=1\n",
         "expected_fold.txt"},
        {"match case without line text",
         "findtext=needle\nmatchcase=-1\nfilefilter=*.htm;*.html\nidle=0\ndisplines=0\n",
         "expected_case.txt"},
        {"non-ASCII text in UTF-8 and Windows-1252 files, case-folded",
         "findtext=z\xc3\xbcrich\nmatchcase=0\nfilefilter=*.*\nidle=0\ndisplines=1\n",
         "expected_umlaut.txt"},
    };
    for (const GoldenCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray request = QByteArray("[main]\n") + c.main + "[dirs]\n1=" +
                                   m_root.toUtf8() + "\ncount=1\n";
        QByteArray err;
        EXPECT_EQ(runPmfind(m_tmp.path(), request, &err), expected(c.expected, m_root));
        EXPECT_EQ(err, QByteArray());
    }
}

TEST_F(Pmfind, EveryFileOnceThoughListedTwice)
{
    // The tree twice, a subfolder of it, and one of its files as a single file: each hit
    // is reported once, and the same on one thread as on four.
    const QByteArray r = m_root.toUtf8();
    const QByteArray request = "[main]\nfindtext=needle\nmatchcase=-1\nfilefilter=*.html\n"
                               "idle=0\ndisplines=1\n[files]\ncount=1\n1=" + r +
                               "/index.html\n[dirs]\n1=" + r + "\n2=" + r + "/sub\n3=" + r +
                               "/\ncount=3\n";
    const QByteArrayList one = runPmfind(m_tmp.path(), request, nullptr, {"-j", "1"});
    const QByteArrayList four = runPmfind(m_tmp.path(), request, nullptr, {"-j", "4"});
    EXPECT_EQ(one, four);
    EXPECT_EQ(one, (QByteArrayList{
                       r + "/crlf.HTML: (2,9) <p>crlf needle</p>",
                       r + "/index.html: (4,8) <p>A needle and another needle on one line.</p>",
                       r + "/sub/deeper/deep.html: (2,9) <p>deep needle</p>"}));
}

TEST_F(Pmfind, RegularExpressionsAndTheSubfoldersSwitch)
{
    const QByteArray r = m_root.toUtf8();
    const auto search = [&](const QByteArray &main, QByteArray *err = nullptr) {
        return runPmfind(m_tmp.path(), "[main]\n" + main + "idle=0\ndisplines=1\n[dirs]\n1=" + r +
                                           "\ncount=1\n", err);
    };
    // "ne+dle" at a word end, either case; the column is the match's, one line per hit.
    EXPECT_EQ(search("findtext=\\bNE+DLE\\b\nmatchcase=0\nfilefilter=*.html\nregex=1\n"),
              (QByteArrayList{
                  r + "/crlf.HTML: (2,9) <p>crlf needle</p>",
                  r + "/index.html: (4,8) <p>A needle and another needle on one line.</p>",
                  r + "/sub/deeper/deep.html: (2,9) <p>deep needle</p>"}));
    // A literal search with the same text finds nothing: the pattern is no literal.
    EXPECT_TRUE(search("findtext=\\bNE+DLE\\b\nmatchcase=0\nfilefilter=*.html\n").isEmpty());
    // Anchors work line by line; a pattern never reaches over a line break.
    EXPECT_EQ(search("findtext=^<p>deep\nmatchcase=-1\nfilefilter=*.html\nregex=1\n"),
              (QByteArrayList{r + "/sub/deeper/deep.html: (1,1) <p>deep</p>",
                              r + "/sub/deeper/deep.html: (2,1) <p>deep needle</p>"}));
    EXPECT_TRUE(search("findtext=needle</p>\\s+<\nmatchcase=-1\nfilefilter=*.html\nregex=1\n")
                    .isEmpty());
    // Without subfolders only the folder's own files.
    EXPECT_EQ(search("findtext=needle\nmatchcase=-1\nfilefilter=*.html\nsubfolders=0\n"),
              (QByteArrayList{
                  r + "/crlf.HTML: (2,9) <p>crlf needle</p>",
                  r + "/index.html: (4,8) <p>A needle and another needle on one line.</p>"}));
    // A broken pattern is refused with PCRE2's reason.
    QByteArray err;
    EXPECT_TRUE(search("findtext=(unclosed\nmatchcase=0\nfilefilter=*.html\nregex=1\n", &err)
                    .isEmpty());
    EXPECT_TRUE(err.contains("bad regular expression")) << err.constData();
}

TEST_F(Pmfind, DamagedRequestsAreRefusedOrBounded)
{
    QByteArray err;
    EXPECT_TRUE(runPmfind(m_tmp.path(), "[main]\nmatchcase=0\n", &err).isEmpty());
    EXPECT_TRUE(err.contains("no search text")) << err.constData();
    // A count far beyond the entries, and a gap in the numbering: the list ends at the gap.
    const QByteArray r = m_root.toUtf8();
    const QByteArray request = "[MAIN]\nFindText=deep needle\n[dirs]\n1=" + r +
                               "/sub\n3=/nonexistent\ncount=2000000000\n";
    EXPECT_EQ(runPmfind(m_tmp.path(), request),
              QByteArrayList{r + "/sub/deeper/deep.html: (2,4) <p>deep needle</p>"});
}

TEST_F(Pmfind, LargeFileIsMappedAndCountedRight)
{
    // Past the size from which the searcher maps files instead of reading them.
    const QString big = m_tmp.path() + QStringLiteral("/big/huge.html");
    QDir().mkpath(m_tmp.path() + QStringLiteral("/big"));
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray line(99, 'x');
    for (int i = 1; i <= 100000; ++i)
        f.write(line + (i == 50000 ? "Needle" : "") + '\n');
    f.write("the end: needle");
    f.close();
    const QByteArray b = m_tmp.path().toUtf8() + "/big";
    const QByteArray request = "[main]\nfindtext=NEEDLE\nmatchcase=0\nfilefilter=*.html\n"
                               "displines=0\n[dirs]\n1=" + b + "\ncount=1\n";
    EXPECT_EQ(runPmfind(m_tmp.path(), request),
              (QByteArrayList{b + "/huge.html: (100001,10)", b + "/huge.html: (50000,100)"}));
}

TEST_F(Pmfind, NamesWithControlCharactersAreEscapedAndUnreadableFilesCounted)
{
    const QString dir = m_tmp.path() + QStringLiteral("/odd");
    QDir().mkpath(dir);
    for (const QString &name : {QStringLiteral("two\nlines.htm"), QStringLiteral("tab\there.htm"),
                                QStringLiteral("back\\slash.htm")}) {
        QFile f(dir + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("needle\n");
    }
    // Files that cannot be read: a link to nowhere, and a listed file that is gone.
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/gone.htm"), dir + QStringLiteral("/dead.htm")));
    const QByteArray d = dir.toUtf8();
    const QByteArray request = "[main]\nfindtext=needle\nmatchcase=0\nfilefilter=*.htm\n"
                               "displines=0\n[files]\ncount=1\n1=" + d + "/missing.htm\n"
                               "[dirs]\n1=" + d + "\ncount=1\n";
    QByteArray err;
    EXPECT_EQ(runPmfind(m_tmp.path(), request, &err),
              (QByteArrayList{d + "/back\\\\slash.htm: (1,1)", d + "/tab\\there.htm: (1,1)",
                              d + "/two\\nlines.htm: (1,1)"}));
    EXPECT_EQ(err, "pmfind: unreadable files: 2\n");
}

} // namespace
