// SPDX-License-Identifier: GPL-3.0-or-later
// The work time of the documents: the "ModTime" panel and the work log record at closing.
#pragma once

#include "documents/WorkTime.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class AppPaths;
class frmDocument;
class MainContext;
class QMdiSubWindow;
class QTimer;
class StatusPanels;

// Follows the document area's activation and the application's state; a document counts only
// while it is the active document of the active program. The one-second timer only shows the
// time (no file is read or written there); the record is appended when the window goes away.
class WorkTimeWiring : public QObject {
    Q_OBJECT
public:
    explicit WorkTimeWiring(MainContext &main, WorkTime::Clock clock = WorkTime::Clock());
    ~WorkTimeWiring() override;

    WorkTime &work() { return m_work; }
    // The status display of tmrMod (also called by the timer).
    void tmrMod_Timer();

private:
    struct Snapshot {
        QString filename;
        QString caption;
        QDateTime start;
    };
    void onWindowActivated(QMdiSubWindow *window);
    void track(frmDocument *doc);
    void remember(frmDocument *doc);
    void writeRecord(quintptr key);
    void writeRemaining();
    void showTime(const QString &text);

    MainContext &m_main;
    WorkTime m_work;
    QTimer *m_tmrMod;
    QPointer<StatusPanels> m_status;
    const AppPaths &m_paths;   // outlives the main window
    QSet<quintptr> m_seen;
    QHash<quintptr, Snapshot> m_snapshots;
    bool m_ending = false;
};
