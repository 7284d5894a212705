// SPDX-License-Identifier: GPL-3.0-or-later
// The table wizard's builder on n x n grids (n = 25 ... 400): time per cell stays flat when the
// build is linear. The peer appends the same cell texts between the same tags to one QString
// with nothing else; the ratio to it comes last.
// Usage: table_bench
#include "elements/TableMarkup.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

TableSpec grid(int n)
{
    TableSpec s;
    s.border = QStringLiteral("1");
    for (int r = 0; r <= n; ++r) {
        QStringList row;
        for (int c = 0; c < n; ++c)
            row << QStringLiteral("cell %1/%2").arg(r).arg(c);
        s.cells << row;
    }
    return s;
}

// The plainest build of the same text.
QString peer(const TableSpec &s)
{
    QString out = QStringLiteral("<TABLE border=\"1\">\r\n");
    for (const QStringList &row : s.cells) {
        out += QStringLiteral("<TR>\r\n");
        for (const QString &cell : row)
            out += QStringLiteral("\t<TD>") + cell + QStringLiteral("</TD>\r\n");
        out += QStringLiteral("</TR>\r\n");
    }
    return out + QStringLiteral("</TABLE>");
}

template <typename F> double bestNs(F build)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        const QString text = build();
        best = std::min(best, double(t.nsecsElapsed()));
        if (text.isEmpty())
            return -1;
    }
    return best;
}

} // namespace

int main()
{
    double ours100 = 0, peer100 = 0;
    std::printf("%8s %12s %12s %12s\n", "grid", "build ms", "ns per cell", "peer ms");
    for (int n : {25, 50, 100, 200, 400}) {
        const TableSpec s = grid(n);
        const double cells = double(n) * (n + 1);
        const double ours = bestNs([&] { return TableMarkup::Build(s); });
        const double plain = bestNs([&] { return peer(s); });
        std::printf("%4dx%-4d %12.3f %12.1f %12.3f\n", n, n, ours / 1e6, ours / cells,
                    plain / 1e6);
        if (n == 100) {
            ours100 = ours;
            peer100 = plain;
        }
    }
    std::printf("100x100: table wizard build / plain string build = %.2f\n", ours100 / peer100);
    return 0;
}
