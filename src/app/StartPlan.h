// SPDX-License-Identifier: GPL-3.0-or-later
// What the program opens at start: the files of the command line or the start-up option.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class StartPlan {
public:
    enum Kind {
        Nothing,          // Allg/Start 0, an unknown value, or Start 4 without a last file
        Files,            // open files() in order (command line, or the last file)
        OpenDialog,       // Allg/Start 1
        TemplateDialog,   // Allg/Start 2
        DefaultTemplate   // Allg/Start 3
    };

    using Exists = std::function<bool(const QString &)>;

    // The whole command line is first taken as one file name; when no such file exists it is
    // split at every single space, empty pieces included (each gives its own missing-file
    // message later). Without a command line the start option decides; recent0 is Recent/0.
    static StartPlan make(const QString &commandLine, const QString &startOption,
                          const QString &recent0, const Exists &exists);
    // The pieces of a command line that names no existing file as a whole.
    static QStringList splitCommandLine(const QString &commandLine, const Exists &exists);

    Kind kind() const { return m_kind; }
    const QStringList &files() const { return m_files; }

private:
    Kind m_kind = Nothing;
    QStringList m_files;
};
