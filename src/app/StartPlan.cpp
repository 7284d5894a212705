// SPDX-License-Identifier: GPL-3.0-or-later
// What the program opens at start: the files of the command line or the start-up option.
#include "app/StartPlan.h"

QStringList StartPlan::splitCommandLine(const QString &commandLine, const Exists &exists)
{
    if (commandLine.isEmpty())
        return {};
    if (exists(commandLine))
        return {commandLine};
    return commandLine.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

StartPlan StartPlan::make(const QString &commandLine, const QString &startOption,
                          const QString &recent0, const Exists &exists)
{
    StartPlan plan;
    if (!commandLine.isEmpty()) {
        plan.m_kind = Files;
        plan.m_files = splitCommandLine(commandLine, exists);
        return plan;
    }
    bool ok = false;
    const int option = startOption.trimmed().toInt(&ok);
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
