// SPDX-License-Identifier: GPL-3.0-or-later
// A prompter for tests: records every question and returns scripted answers in order.
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

// Keeps whatever install returns so that the destructor can put it back. This prompter answers
// every question from construction on.
ScriptedPrompter::ScriptedPrompter() { m_previous = Prompter::install(this); }

ScriptedPrompter::~ScriptedPrompter()
{
    // The earlier prompter is reinstalled before the unused-answer check runs. Each answer still
    // queued then is a question the test expected that never came.
    Prompter::install(m_previous);
    failOnUnused("at the end of its scope");
}

void ScriptedPrompter::answer(const QVariant &a, const QString &expected)
{
    // Answers queue at the back and next() takes them from the front, so they reach questions in
    // the order they were scripted. An empty expected lets any question take the answer.
    m_answers.append({a, expected});
}

void ScriptedPrompter::clear()
{
    // The check runs first because the loop below would discard unused answers without a trace.
    failOnUnused("when cleared");
    m_asked.clear();
    m_answers.clear();
}

void ScriptedPrompter::failOnUnused(const char *where)
{
    // Each leftover answer adds its own non-fatal failure. The quoted expected text is printed
    // only when one was scripted.
    for (const Scripted &s : std::as_const(m_answers))
        ADD_FAILURE() << "scripted answer left unused " << where << ": "
                      << s.value.toString().toStdString()
                      << (s.expected.isEmpty() ? QString() : " for \"" + s.expected + '"')
                             .toStdString();
}

QStringList ScriptedPrompter::messages() const
{
    // Dialog titles are left out. Message texts come back in the order they were asked.
    QStringList out;
    for (const Asked &a : m_asked)
        if (a.kind == QLatin1String("message")) out << a.text;
    return out;
}

std::optional<QVariant> ScriptedPrompter::next()
{
    // Precondition: every caller appends its question to m_asked just before calling, so the list
    // is never empty here.
    const Asked &q = m_asked.constLast();
    // With nothing scripted, the test fails and the caller gets nullopt, which each caller turns
    // into its cancel or close-box result.
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unscripted question (" << q.kind.toStdString()
                      << "): " << q.text.toStdString();
        return std::nullopt;
    }
    const Scripted s = m_answers.takeFirst();
    // A plain, case-sensitive substring test against the message text or dialog title. On a
    // mismatch the answer is still used up, so the answers after it keep their order and one wrong
    // match gives one failure.
    if (!s.expected.isEmpty() && !q.text.contains(s.expected))
        ADD_FAILURE() << "the answer scripted for \"" << s.expected.toStdString()
                      << "\" went to another question (" << q.kind.toStdString()
                      << "): " << q.text.toStdString();
    return s.value;
}

Prompter::Answer ScriptedPrompter::message(const QString &text, Icon icon, Buttons buttons,
                                           const QString &)
{
    m_asked.append({QStringLiteral("message"), text, int(icon), int(buttons)});
    const std::optional<QVariant> a = next();
    // An invalid QVariant or an unscripted question falls through to the close-box value. For
    // example, YesNo gives No.
    if (a && a->isValid()) return Answer(a->toInt());
    // Unscripted or cancelled: what the close box gives.
    return buttons == OkOnly ? Ok : buttons == YesNo ? No : Cancel;
}

QStringList ScriptedPrompter::openFiles(FileRequest &request)
{
    m_asked.append({QStringLiteral("openFiles"), request.title, 0, 0, request.filterIndex});
    // Overwrites whatever the caller put in readOnly. It is true only when the dialog offers the
    // box and readOnlyAnswer is set.
    request.readOnly = request.readOnlyBox && readOnlyAnswer;
    if (!request.optionBox.isEmpty() && optionAnswer) request.option = *optionAnswer;
    // Copied after the box states are applied, so lastOpen holds exactly what the caller gets
    // back.
    lastOpen = request;
    // Cancelled or unscripted gives an empty list.
    return next().value_or(QVariant()).toStringList();
}

QString ScriptedPrompter::saveFile(FileRequest &request)
{
    m_asked.append({QStringLiteral("saveFile"), request.title, 0, 0, request.filterIndex});
    // Cancelled or unscripted gives an empty string.
    return next().value_or(QVariant()).toString();
}

std::optional<QColor> ScriptedPrompter::color(const QColor &, const QString &title)
{
    m_asked.append({QStringLiteral("color"), title});
    const QVariant a = next().value_or(QVariant());
    // An invalid answer, including one that was never scripted, means the dialog was cancelled.
    if (!a.isValid()) return std::nullopt;
    return a.value<QColor>();
}

std::optional<QFont> ScriptedPrompter::font(const QFont &, const QString &title)
{
    m_asked.append({QStringLiteral("font"), title});
    const QVariant a = next().value_or(QVariant());
    if (!a.isValid()) return std::nullopt;
    return a.value<QFont>();
}

QString ScriptedPrompter::folder(const QString &title, const QString &)
{
    m_asked.append({QStringLiteral("folder"), title});
    return next().value_or(QVariant()).toString();
}

std::optional<int> ScriptedPrompter::choice(const QString &title, const QString &,
                                            const QStringList &items, int)
{
    m_asked.append({QStringLiteral("choice"), title});
    // Stored before the answer is taken, so the items are kept even when the question was
    // unscripted.
    lastChoices = items;
    const QVariant a = next().value_or(QVariant());
    if (!a.isValid()) return std::nullopt;
    // A value that doesn't convert to int gives 0, as QVariant::toInt does.
    return a.toInt();
}

std::optional<QString> ScriptedPrompter::text(const QString &title, const QString &,
                                              const QString &)
{
    m_asked.append({QStringLiteral("text"), title});
    const QVariant a = next().value_or(QVariant());
    if (!a.isValid()) return std::nullopt;
    return a.toString();
}
