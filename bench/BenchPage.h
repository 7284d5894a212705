// SPDX-License-Identifier: GPL-3.0-or-later
// What the document benchmarks share: a large generated page and the median of timed runs.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

namespace BenchPage {

// A page of about size bytes: many short paragraphs with links, entities, non-ASCII text
// (two- and three-byte UTF-8) and CR LF line ends, as real pages hold them.
inline QByteArray generate(qsizetype size)
{
    QByteArray page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<HTML>\r\n<HEAD>"
                    "<TITLE>Big page</TITLE></HEAD>\r\n<BODY>\r\n");
    page.reserve(size + 256);
    int n = 0;
    while (page.size() < size) {
        ++n;
        page += "<P class=\"row\">Row " + QByteArray::number(n)
                + ": <A href=\"page" + QByteArray::number(n % 97) + ".htm\">Gr\xC3\xBC\xC3\x9F"
                  "e &amp; caf\xC3\xA9 \xE2\x82\xAC</A> <B>bold</B> text, more to fill.</P>\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

// Writes a generated page of about size bytes to path.
inline bool write(const QString &path, qsizetype size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(generate(size)) >= size;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace BenchPage
