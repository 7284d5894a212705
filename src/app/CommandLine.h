// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments: options, the files to open, and what to print for --help.
#pragma once

#include <QString>
#include <QStringList>

class CommandLine {
public:
    enum Action {
        Run,       // start (or hand the files to a running window)
        Help,      // print text() and end with 0
        Version,   // print text() and end with 0
        Error      // print text() on stderr and end with 2
    };

    // arguments: the program's arguments with the program itself first.
    static CommandLine parse(const QStringList &arguments);

    Action action() const { return m_action; }
    // The help text, the version line or the error message.
    QString text() const { return m_text; }
    // The file arguments as given, in order.
    QStringList files() const { return m_files; }
    bool newInstance() const { return m_newInstance; }

private:
    Action m_action = Run;
    QString m_text;
    QStringList m_files;
    bool m_newInstance = false;
};
