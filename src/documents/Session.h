// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept between runs: the open documents with their caret lines, and the project.
#pragma once

#include <QList>
#include <QString>

namespace Session {

struct Document {
    QString file;   // full path of a saved document
    int line = 0;   // caret line, from 0
    bool operator==(const Document &) const = default;
};

struct State {
    QList<Document> documents;   // in window order
    int active = 0;              // index of the active document
    QString project;             // the open project file, "" for none
    bool operator==(const State &) const = default;
    bool isEmpty() const { return documents.isEmpty() && project.isEmpty(); }
};

// Section Session of the settings file, written as one group.
void write(const QString &iniFile, const State &state);
State read(const QString &iniFile);
// Session/Restore: whether the next start opens the session again (on by default).
bool restoreOn(const QString &iniFile);

} // namespace Session
