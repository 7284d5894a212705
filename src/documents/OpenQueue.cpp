// SPDX-License-Identifier: GPL-3.0-or-later
// Opens many files in batches under a progress bar, so the window keeps answering.
#include "documents/OpenQueue.h"

#include "platform/Prompter.h"

#include <QProgressDialog>
#include <QTimer>

#include <climits>
#include <utility>

namespace {
// Time spent opening per turn of the event loop: short enough that a key or a click waits
// no longer than a frame or two, long enough that the progress bar is not most of the work.
constexpr qint64 kSliceMs = 40;
}

OpenQueue::OpenQueue(QWidget *window, QObject *parent) : QObject(parent), m_window(window) {}

OpenQueue &OpenQueue::of(QObject *owner, QWidget *window)
{
    if (auto *queue = owner->findChild<OpenQueue *>(QString(), Qt::FindDirectChildrenOnly))
        return *queue;
    return *new OpenQueue(window, owner);
}

OpenQueue::~OpenQueue()
{
    delete m_progress;
}

bool OpenQueue::open(const QStringList &files, const Open &open)
{
    if (files.isEmpty())
        return true;
    const bool running = m_next < m_pending.size();
    if (!running && files.size() <= askAbove()) {
        for (const QString &file : files)
            open(file);
        return true;
    }
    if (files.size() > askAbove()) {
        const auto answer = Prompter::instance().message(
            QStringLiteral("Do you really want to open %1 files?").arg(files.size()),
            Prompter::Question, Prompter::YesNo, QStringLiteral("Open Files"));
        if (answer != Prompter::Yes)
            return false;
    }
    for (const QString &file : files)
        m_pending.append({file, open});
    if (!m_progress) {
        m_progress = new QProgressDialog(QStringLiteral("Opening files..."),
                                         QStringLiteral("Cancel"), 0, 0, m_window);
        m_progress->setWindowTitle(QStringLiteral("Open Files"));
        // Not modal: the documents already open can be read and the menus used meanwhile.
        m_progress->setWindowModality(Qt::NonModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        connect(m_progress, &QProgressDialog::canceled, this, &OpenQueue::stop);
    }
    m_progress->setMaximum(int(qMin<qsizetype>(m_pending.size(), INT_MAX)));
    m_progress->setValue(int(m_next));
    m_progress->show();
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &OpenQueue::step);
    }
    return true;
}

void OpenQueue::step()
{
    m_scheduled = false;
    if (m_pending.isEmpty())
        return;     // cancelled while this turn was waiting
    if (m_progress && m_progress->wasCanceled()) {
        stop();     // cancelled without the button (the dialog's cancel())
        return;
    }
    QElapsedTimer slice;
    slice.start();
    // Opening a file can run the event loop (a question about it): the entry is taken
    // first, so a nested turn never opens it twice.
    while (m_next < m_pending.size() && slice.elapsed() < kSliceMs) {
        const Entry entry = m_pending.at(m_next++);
        entry.open(entry.file);
    }
    if (m_next >= m_pending.size()) {
        stop();
        return;
    }
    if (m_progress)
        m_progress->setValue(int(m_next));
    m_scheduled = true;
    QTimer::singleShot(0, this, &OpenQueue::step);
}

void OpenQueue::stop()
{
    m_pending.clear();
    m_next = 0;
    // The next run gets a dialog of its own: this one may still be about to go.
    if (QProgressDialog *progress = std::exchange(m_progress, nullptr)) {
        progress->disconnect(this);
        progress->hide();
        progress->deleteLater();
    }
    emit finished();
}
