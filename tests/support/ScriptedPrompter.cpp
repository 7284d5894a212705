// SPDX-License-Identifier: GPL-3.0-or-later
// A prompter for tests: records every question and returns scripted answers in order.
#include "support/ScriptedPrompter.h"

ScriptedPrompter::ScriptedPrompter() { m_previous = Prompter::install(this); }

ScriptedPrompter::~ScriptedPrompter() { Prompter::install(m_previous); }

QStringList ScriptedPrompter::messages() const
{
    QStringList out;
    for (const Asked &a : m_asked)
        if (a.kind == QLatin1String("message")) out << a.text;
    return out;
}

QVariant ScriptedPrompter::next()
{
    return m_answers.isEmpty() ? QVariant() : m_answers.takeFirst();
}

Prompter::Answer ScriptedPrompter::message(const QString &text, Icon icon, Buttons buttons,
                                           const QString &)
{
    m_asked.append({QStringLiteral("message"), text, int(icon), int(buttons)});
    const QVariant a = next();
    return a.isValid() ? Answer(a.toInt()) : defaultAnswer;
}

QStringList ScriptedPrompter::openFiles(FileRequest &request)
{
    m_asked.append({QStringLiteral("openFiles"), request.title, 0, 0, request.filterIndex});
    request.readOnly = request.readOnlyBox && readOnlyAnswer;
    if (!request.optionBox.isEmpty() && optionAnswer) request.option = *optionAnswer;
    lastOpen = request;
    return next().toStringList();
}

QString ScriptedPrompter::saveFile(FileRequest &request)
{
    m_asked.append({QStringLiteral("saveFile"), request.title, 0, 0, request.filterIndex});
    return next().toString();
}

std::optional<QColor> ScriptedPrompter::color(const QColor &, const QString &title)
{
    m_asked.append({QStringLiteral("color"), title});
    const QVariant a = next();
    if (!a.isValid()) return std::nullopt;
    return a.value<QColor>();
}

std::optional<QFont> ScriptedPrompter::font(const QFont &, const QString &title)
{
    m_asked.append({QStringLiteral("font"), title});
    const QVariant a = next();
    if (!a.isValid()) return std::nullopt;
    return a.value<QFont>();
}

QString ScriptedPrompter::folder(const QString &title, const QString &)
{
    m_asked.append({QStringLiteral("folder"), title});
    return next().toString();
}

std::optional<QString> ScriptedPrompter::text(const QString &title, const QString &,
                                              const QString &)
{
    m_asked.append({QStringLiteral("text"), title});
    const QVariant a = next();
    if (!a.isValid()) return std::nullopt;
    return a.toString();
}
