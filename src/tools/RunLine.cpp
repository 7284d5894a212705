// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Run" dialog does with the line the user typed: open it or start it.
#include "tools/RunLine.h"

#include "tools/StdShell.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace RunLine {

RunPlan plan(const QString &line)
{
    RunPlan p;
    const QString text = line.trimmed();
    if (text.isEmpty()) return p;
    // At least two characters must come before the colon, so a drive letter such as "C:" is not
    // taken for a scheme while "ab:" is.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch() || text.startsWith(QLatin1String("www."),
                                                         Qt::CaseInsensitive)) {
        p.kind = RunPlan::Open;
        p.target = text;
        return p;
    }
    QString path = text;
    // Only "~" and "~/..." name the home folder: "~/notes.txt" becomes the home path plus
    // "/notes.txt", while "~user" stays as written.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    const QFileInfo info(path);
    // An executable file, or a path that does not exist, falls through and is started as a
    // command.
    if (info.exists() && (info.isDir() || !info.isExecutable())) {
        p.kind = RunPlan::Open;
        p.target = info.absoluteFilePath();
        return p;
    }
    QStringList words = StdShell::splitCommand(text);
    if (words.isEmpty()) return p;
    p.kind = RunPlan::Start;
    p.program = words.takeFirst();
    p.arguments = words;
    return p;
}

} // namespace RunLine
