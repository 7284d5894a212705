// SPDX-License-Identifier: GPL-3.0-or-later
// Opens many files in batches under a progress bar, so the window keeps answering.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QProgressDialog;
class QWidget;

// A handful of files opens at once, as before. More than askAbove() asks first; each turn
// of the event loop then opens files for a few milliseconds and returns, so menus, keys and
// further hand-overs are served between batches. Cancel drops what has not been opened yet.
class OpenQueue : public QObject {
    Q_OBJECT
public:
    using Open = std::function<void(const QString &)>;

    explicit OpenQueue(QWidget *window, QObject *parent = nullptr);
    ~OpenQueue() override;

    // The queue owned by owner, made on first use with window as the progress bar's parent:
    // one queue per window, so files handed over twice line up behind each other.
    static OpenQueue &of(QObject *owner, QWidget *window);

    // Queues files behind any still waiting; files a run is already opening are not asked
    // about again. Returns false when the user declined.
    bool open(const QStringList &files, const Open &open);
    // Files waiting to be opened.
    qsizetype pending() const { return m_pending.size(); }

    // More files than this are asked about before any is opened.
    static constexpr int askAbove() { return 50; }

signals:
    // The last queued file was opened, or the rest was cancelled.
    void finished();

private:
    struct Entry {
        QString file;
        Open open;
    };
    void step();
    void stop();

    QWidget *m_window;
    QList<Entry> m_pending;
    qsizetype m_next = 0;       // first entry of m_pending not opened yet
    QPointer<QProgressDialog> m_progress;
    bool m_scheduled = false;
};
