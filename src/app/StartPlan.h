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

    // The files to open from the program's file arguments: each argument is one file, made
    // absolute against cwd (a running window may have another current folder). A single
    // argument that names no file is read as a whole command line from a caller that does
    // not quote: it is split at every single space, empty pieces included (each gives its
    // own missing-file message later).
    static QStringList commandLineFiles(const QStringList &arguments, const QString &cwd,
                                        const Exists &exists);
    // files: the command line's files (commandLineFiles). Without any the start option
    // decides; recent0 is Recent/0.
    static StartPlan make(const QStringList &files, const QString &startOption,
                          const QString &recent0, const Exists &exists);

    Kind kind() const { return m_kind; }
    const QStringList &files() const { return m_files; }

private:
    Kind m_kind = Nothing;
    QStringList m_files;
};
