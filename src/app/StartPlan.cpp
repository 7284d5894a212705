// SPDX-License-Identifier: GPL-3.0-or-later
// What the program opens at start: the files of the command line or the start-up option.
#include "app/StartPlan.h"

#include <QDir>

QStringList StartPlan::commandLineFiles(const QStringList &arguments, const QString &cwd,
                                        const Exists &exists)
{
    const QDir base(cwd);
    // An empty name stays empty. Other names are resolved against cwd and cleaned: "docs/../a.htm"
    // in "/home/u" gives "/home/u/a.htm".
    const auto absolute = [&](const QString &file) {
        return file.isEmpty() ? file : QDir::cleanPath(base.absoluteFilePath(file));
    };
    QStringList pieces = arguments;
    // Example: one argument "a.htm b.htm" naming no file becomes "a.htm" and "b.htm". A double
    // space yields an empty piece, which is kept.
    if (arguments.size() == 1 && !arguments.first().isEmpty()
        && !exists(absolute(arguments.first())))
        pieces = arguments.first().split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QStringList files;
    files.reserve(pieces.size());
    for (const QString &piece : std::as_const(pieces))
        files.append(absolute(piece));
    return files;
}

StartPlan StartPlan::make(const QStringList &files, const QString &startOption,
                          const QString &recent0, const Exists &exists)
{
    StartPlan plan;
    if (!files.isEmpty()) {
        plan.m_kind = Files;
        plan.m_files = files;
        return plan;
    }
    bool ok = false;
    const int option = startOption.trimmed().toInt(&ok);
    // Example: " 2 " trims to 2, giving TemplateDialog. Text that is not a number counts as 0,
    // giving Nothing.
    switch (ok ? option : 0) {
    case 1:
        plan.m_kind = OpenDialog;
        break;
    case 2:
        plan.m_kind = TemplateDialog;
        break;
    case 3:
        plan.m_kind = DefaultTemplate;
        break;
    case 4:
        // The last file only when it is still there; no message otherwise.
        if (!recent0.isEmpty() && exists(recent0)) {
            plan.m_kind = Files;
            plan.m_files = {recent0};
        }
        break;
    default:
        break;
    }
    return plan;
}
