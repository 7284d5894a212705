// SPDX-License-Identifier: GPL-3.0-or-later
// The error convention: a failing step throws, OnError asks the user how to go on.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>

namespace mError {

// Answers of the error dialog.
enum Answer { Retry = 0, Continue = 1, Leave = 2, End = 3 };

// What a failing step reports.
struct ErrInfo {
    int number = 0;          // error number
    QString description;     // error text
    QString source;          // where it came from (program or component name)
    int lastSysError = 0;    // errno of the last failing system call, 0 if none
};

// The exception a failing step throws.
class PmError : public std::exception {
public:
    explicit PmError(ErrInfo info);
    PmError(int number, const QString &description);
    const ErrInfo &info() const { return m_info; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    ErrInfo m_info;
    QByteArray m_what;
};

// Turns the exception being handled (PmError, std::exception or anything else) into ErrInfo.
ErrInfo currentError();

// Shows the error (through the installed handler) and returns the answer. Without a handler
// (no user interface yet) the answer is Continue.
using Handler = std::function<int(const ErrInfo &, const QString &module,
                                  const QString &procedure)>;
void setHandler(Handler handler);
int OnError(const ErrInfo &error, const QString &module, const QString &procedure);

// The program-info line of the protocol; empty means "built from title and version".
void SetProgInfo(const QString &text);
QString progInfo();

// Called for the answer End; the main program installs EndProgram here.
void setEndProgram(std::function<void()> endProgram);

using Step = std::function<void()>;
enum class Outcome { Completed, Left, Ended };
// Runs the steps of one procedure in order. A step that throws goes to OnError:
// Retry runs it again, Continue goes on with the next, Leave stops, End calls EndProgram.
Outcome runSteps(const QString &module, const QString &procedure,
                 std::initializer_list<Step> steps);
// For procedures that must not fail: a step that throws is skipped silently.
void runIgnoring(std::initializer_list<Step> steps);

} // namespace mError
