// SPDX-License-Identifier: GPL-3.0-or-later
// The error convention: a failing step throws, OnError asks the user how to go on.
#include "base/mError.h"

#include <QMutex>

#include <new>
#include <optional>
#include <utility>

namespace mError {

namespace {

struct State {
    QMutex mutex;
    Handler handler;
    std::function<void()> endProgram;
    QString progInfo;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

PmError::PmError(ErrInfo info) : m_info(std::move(info)), m_what(m_info.description.toUtf8()) {}

PmError::PmError(int number, const QString &description)
    : PmError(ErrInfo{number, description, QString(), 0})
{
}

ErrInfo currentError()
{
    // Numbers follow the classic run-time error numbers where there is one.
    try {
        throw;
    } catch (const PmError &e) {
        return e.info();
    } catch (const std::bad_alloc &) {
        return {7, QStringLiteral("Out of memory"), QStringLiteral("Pennimore"), 0};
    } catch (const std::exception &e) {
        return {5, QString::fromLocal8Bit(e.what()), QStringLiteral("Pennimore"), 0};
    } catch (...) {
        return {51, QStringLiteral("Internal error"), QStringLiteral("Pennimore"), 0};
    }
}

void setHandler(Handler handler)
{
    QMutexLocker lock(&state().mutex);
    state().handler = std::move(handler);
}

int OnError(const ErrInfo &error, const QString &module, const QString &procedure)
{
    Handler handler;
    {
        QMutexLocker lock(&state().mutex);
        handler = state().handler;
    }
    if (!handler) return Continue;
    try {
        const int answer = handler(error, module, procedure);
        return answer >= Retry && answer <= End ? answer : Continue;
    } catch (...) {
        // The dialog itself failed; going on is all that is left.
        return Continue;
    }
}

void SetProgInfo(const QString &text)
{
    QMutexLocker lock(&state().mutex);
    state().progInfo = text;
}

QString progInfo()
{
    QMutexLocker lock(&state().mutex);
    return state().progInfo;
}

void setEndProgram(std::function<void()> endProgram)
{
    QMutexLocker lock(&state().mutex);
    state().endProgram = std::move(endProgram);
}

namespace {

void endProgram()
{
    std::function<void()> end;
    {
        QMutexLocker lock(&state().mutex);
        end = state().endProgram;
    }
    if (!end) return;
    try {
        end();
    } catch (...) {
        // Ending must not throw back into the procedure that is being left.
    }
}

} // namespace

Outcome runSteps(const QString &module, const QString &procedure,
                 std::initializer_list<Step> steps)
{
    for (const Step &step : steps) {
        for (;;) {
            std::optional<ErrInfo> failed;
            try {
                if (step) step();
            } catch (...) {
                failed = currentError();
            }
            if (!failed) break;
            // The dialog runs outside the handler, so no exception is alive while it is open.
            const int answer = OnError(*failed, module, procedure);
            if (answer == Retry) continue;
            if (answer == Leave) return Outcome::Left;
            if (answer == End) {
                endProgram();
                return Outcome::Ended;
            }
            break;
        }
    }
    return Outcome::Completed;
}

void runIgnoring(std::initializer_list<Step> steps)
{
    for (const Step &step : steps) {
        try {
            if (step) step();
        } catch (...) {
        }
    }
}

} // namespace mError
