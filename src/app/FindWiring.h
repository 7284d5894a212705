// SPDX-License-Identifier: GPL-3.0-or-later
// "Find in files...": the dialog, the request file, the searcher pmfind run by FindShell, its
// results in the output pane and the jump from a result line to the file's line.
#pragma once

#include "app/CommandSet.h"
#include "tools/FindSummary.h"

#include <QElapsedTimer>

#include <QObject>
#include <QString>

class FindBar;
class FindOutputReader;
class MainContext;
class StdShell;

class FindWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit FindWiring(MainContext &main);

    void mnuExtrasFindInFiles_Click();
    // Opens the file a result line names and selects the line it reports.
    void txtFindFiles_DblClick(const QString &line);
    bool Searching() const { return m_searching; }
    // The find bar under the documents, made on first use.
    FindBar *findBar();

private:
    void startSearch(const QString &program, const QString &requestFile);
    void endSearch();
    void takeResults();

    MainContext &m_main;
    StdShell *m_findShell = nullptr; // created at the first search
    bool m_searching = false;
    QString m_lastError;
    // The search under way: the reader of its result lines (which counts hits and files),
    // whether the searcher and its output have ended, its start, its error output.
    FindOutputReader *m_reader = nullptr;
    bool m_processDone = false;
    bool m_outputDone = false;
    QElapsedTimer m_started;
    QString m_errorOutput;
    FindBar *m_bar = nullptr;
    CommandSet::Handlers m_handlers;
};
