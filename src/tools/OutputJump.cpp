// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the file and line that a line of tool output reports.
#include "tools/OutputJump.h"

#include <QRegularExpression>

namespace OutputJump {

namespace {

int number(const QString &digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

JumpTarget byFilter(const QString &line, const QString &filter)
{
    const qsizetype mark = filter.indexOf(QLatin1String("%l"), 0, Qt::CaseInsensitive);
    if (mark < 0) return {};
    const QString prefix = filter.left(mark);
    // The prefix is searched from the left; a prefix found where no number follows does not
    // end the search (a path may hold it too).
    const QRegularExpression re(QRegularExpression::escape(prefix) + QStringLiteral(" ?(\\d+)"),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch()) return {};
    JumpTarget t;
    t.line = number(m.captured(1));
    t.file = line.left(m.capturedStart(0)).trimmed();
    return t;
}

} // namespace

JumpTarget parse(const QString &line, const QString &filter)
{
    if (!filter.isEmpty()) {
        const JumpTarget t = byFilter(line, filter);
        if (t.isValid()) return t;
    }
    // Anchored at the start; the path is the shortest text before the first place where the
    // whole form fits, so paths with "(" or ": " still reach their number.
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("^(.+?): \\((\\d+),(\\d+)\\)")),
        QRegularExpression(QStringLiteral("^(.+?):(\\d+):(?:(\\d+):)?")),
        QRegularExpression(QStringLiteral("^(.+?)\\((\\d+)(?:,(\\d+))?\\)")),
    };
    for (const QRegularExpression &re : forms) {
        const QRegularExpressionMatch m = re.match(line);
        if (!m.hasMatch()) continue;
        JumpTarget t;
        t.file = m.captured(1).trimmed();
        t.line = number(m.captured(2));
        t.column = number(m.captured(3));
        if (t.isValid()) return t;
    }
    return {};
}

} // namespace OutputJump
