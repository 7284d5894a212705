// SPDX-License-Identifier: GPL-3.0-or-later
// The work time of the documents: the "ModTime" panel and the work log record at closing.
#include "app/WorkTimeWiring.h"

#include "base/AppPaths.h"
#include "app/MainContext.h"
#include "documents/WorkLog.h"
#include "documents/frmDocument.h"
#include "platform/Prompter.h"
#include "widgets/StatusPanels.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

quintptr keyOf(const QObject *doc) { return reinterpret_cast<quintptr>(doc); }

} // namespace

WorkTimeWiring::WorkTimeWiring(MainContext &main, WorkTime::Clock clock)
    : QObject(main.window()), m_main(main), m_work(std::move(clock)), m_tmrMod(new QTimer(this)),
      m_status(main.statusPanels()), m_paths(main.appPaths())
{
    m_tmrMod->setObjectName(QStringLiteral("tmrMod"));
    m_tmrMod->setInterval(1000);
    connect(m_tmrMod, &QTimer::timeout, this, &WorkTimeWiring::tmrMod_Timer);
    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this,
            &WorkTimeWiring::onWindowActivated);
    m_work.setAppActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Ignored while no document is measured: nothing to move.
                m_work.setAppActive(state == Qt::ApplicationActive);
                if (!m_work.isEmpty()) tmrMod_Timer();
            });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WorkTimeWiring::writeRemaining);
}

WorkTimeWiring::~WorkTimeWiring()
{
    writeRemaining();
}

void WorkTimeWiring::writeRemaining()
{
    // Windows still open when the program ends: their records are written now, and the
    // status bar, which may already be gone, is left alone.
    m_ending = true;
    const QList<quintptr> keys = m_snapshots.keys();
    for (quintptr key : keys) writeRecord(key);
}

void WorkTimeWiring::onWindowActivated(QMdiSubWindow *window)
{
    auto *doc = window ? qobject_cast<frmDocument *>(window->widget()) : nullptr;
    // Another kind of window, or none while a dialog has the focus: no switch.
    if (!doc) return;
    if (!m_seen.contains(keyOf(doc))) track(doc);
    m_work.activate(keyOf(doc));
    if (m_work.isMeasured(keyOf(doc))) remember(doc);
    tmrMod_Timer();
}

void WorkTimeWiring::track(frmDocument *doc)
{
    const quintptr key = keyOf(doc);
    m_seen.insert(key);
    connect(doc, &QObject::destroyed, this, [this, key] {
        m_seen.remove(key);
        writeRecord(key);
    });
    const WorkLog::Settings settings = WorkLog::read(m_paths.iniFile(), m_paths.userDataDir());
    // A window loaded while the log is off is never measured and writes no record.
    if (!settings.enable) return;
    m_work.open(key);
    m_snapshots.insert(key, Snapshot{QString(), QString(), QDateTime::currentDateTime()});
    remember(doc);
    // Save As changes the name: the record names the file the window had last.
    connect(doc, &QWidget::windowTitleChanged, this, [this, doc] { remember(doc); });
    m_tmrMod->start();
}

void WorkTimeWiring::remember(frmDocument *doc)
{
    auto it = m_snapshots.find(keyOf(doc));
    if (it == m_snapshots.end()) return;
    it->filename = doc->Filename();
    it->caption = doc->caption();
}

void WorkTimeWiring::writeRecord(quintptr key)
{
    const auto it = m_snapshots.constFind(key);
    if (it == m_snapshots.cend()) return;
    const Snapshot snap = *it;
    m_snapshots.remove(key);
    const qint64 seconds = m_work.close(key) / 1000;
    if (m_work.isEmpty()) {
        m_tmrMod->stop();
        showTime(QString());
    }
    // No call into the main window here: documents can go while it is being destroyed.
    const AppPaths &paths = m_paths;
    const WorkLog::Settings settings = WorkLog::read(paths.iniFile(), paths.userDataDir());
    if (!settings.enable) return;
    const WorkLog::Target target = WorkLog::targetFor(settings, snap.filename, snap.caption,
                                                      paths.programDir(), paths.profileDir());
    const QString name = snap.filename.isEmpty() ? snap.caption : snap.filename;
    int number = 0;
    QString text;
    if (!WorkLog::append(target.file,
                         WorkLog::record(target.label, name, snap.start,
                                         QDateTime::currentDateTime(), seconds),
                         &number, &text)) {
        Prompter::instance().message(WorkLog::failureMessage(number, text),
                                     Prompter::Exclamation, Prompter::OkOnly);
    }
}

void WorkTimeWiring::tmrMod_Timer()
{
    if (m_ending || !m_status || !m_main.LogStatBar) return;
    QMdiSubWindow *window = m_main.mdiArea()->activeSubWindow();
    auto *doc = window ? qobject_cast<frmDocument *>(window->widget()) : nullptr;
    QString text;
    if (doc && m_work.isMeasured(keyOf(doc)) && m_work.appActive())
        text = WorkTime::format(m_work.workMs(keyOf(doc)) / 1000);
    showTime(text);
}

void WorkTimeWiring::showTime(const QString &text)
{
    // Documents that go with the main window outlive its status bar.
    if (m_status && !m_ending) m_status->setText(QStringLiteral("ModTime"), text);
}
