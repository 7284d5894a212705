// SPDX-License-Identifier: GPL-3.0-or-later
// Times the whole-document conversions on a page and the insertion rules on growing documents.
// Usage: markup_bench PAGE SPECCHAR   (prints "name value unit" lines for the peer script)
#include "base/AnsiText.h"
#include "markup/EntityTable.h"
#include "markup/InsertEngine.h"
#include "markup/mHTML.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Times {
    double cpu = 1e30;    // user + system time of the process
    double wall = 1e30;
};

// Best of `runs` times; the result is kept so nothing is optimised away. CPU time is what
// the ratios use: the machine is shared, and wall time then measures the neighbours.
Times best(int runs, const std::function<qsizetype()> &work, qsizetype *sink)
{
    Times b;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuSeconds();
        *sink += work();
        b.cpu = std::min(b.cpu, cpuSeconds() - c0);
        b.wall = std::min(b.wall, t.nsecsElapsed() / 1e9);
    }
    return b;
}

void report(const char *name, double bytes, const Times &t)
{
    std::printf("%s %.1f MB/s (cpu %.3f s, wall %.3f s)\n", name, bytes / 1e6 / t.cpu, t.cpu,
                t.wall);
}

QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool writeNull(const QString &text)
{
    QFile f(QStringLiteral("/dev/null"));
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// The applier's logic for one insertion: indentation of the caret line, the selected text,
// the rules. Works on the selection and its line only, whatever the document's size.
double insertionNanos(const QString &doc, int rounds, qsizetype *sink)
{
    const qsizetype at = doc.size() / 2;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        const int indent = InsertEngine::CaretLineIndent(doc, at);
        const QString sel = doc.mid(at, 24);
        const auto r = InsertEngine::Einfuegen(QStringLiteral("<UL>\r\n"),
                                               QStringLiteral("\r\n</UL>"), sel,
                                               {1000, 4, 1000, 28}, indent, (i & 1) != 0);
        *sink += r.text.size() + r.select.endCol;
    }
    return double(t.nsecsElapsed()) / rounds;
}

QString documentOf(qsizetype chars)
{
    const QString line =
        QStringLiteral("    <p>Some text of a line, with <b>bold</b> words.</p>\r\n");
    QString doc;
    doc.reserve(chars + line.size());
    while (doc.size() < chars)
        doc += line;
    return doc;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: markup_bench PAGE SPECCHAR\n");
        return 2;
    }
    const QString pagePath = QString::fromLocal8Bit(argv[1]);
    QFile tableFile(QString::fromLocal8Bit(argv[2]));
    if (!tableFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    EntityTable table;
    table.setEntries(EntityTable::parse(AnsiText::decode(tableFile.readAll())));

    qsizetype sink = 0;
    const QString page = readText(pagePath);
    const double bytes = double(page.toUtf8().size());
    if (page.isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::printf("input %.1f MB\n", bytes / 1e6);
    const int runs = 5;

    report("SC2HTM", bytes, best(runs, [&] {
        return mHTML::SC2HTM(page, true, table).size(); }, &sink));
    report("HTM2SC", bytes, best(runs, [&] { return mHTML::HTM2SC(page, table).size(); },
                                 &sink));
    report("StripHTML", bytes, best(runs, [&] { return mHTML::StripHTML(page).size(); },
                                    &sink));
    // The same with reading, UTF-8 decoding and encoding and writing, as the peers do.
    report("SC2HTM_file", bytes, best(runs, [&] {
        return qsizetype(writeNull(mHTML::SC2HTM(readText(pagePath), true, table)));
    }, &sink));
    report("HTM2SC_file", bytes, best(runs, [&] {
        return qsizetype(writeNull(mHTML::HTM2SC(readText(pagePath), table)));
    }, &sink));
    report("StripHTML_file", bytes, best(runs, [&] {
        return qsizetype(writeNull(mHTML::StripHTML(readText(pagePath))));
    }, &sink));

    for (qsizetype mb : {1, 20}) {
        const QString doc = documentOf(mb * 1000 * 1000);
        std::printf("Einfuegen_%lldMB %.0f ns/insertion\n", static_cast<long long>(mb),
                    insertionNanos(doc, 200000, &sink));
    }
    std::fprintf(stderr, "(%lld)\n", static_cast<long long>(sink));
    return 0;
}
