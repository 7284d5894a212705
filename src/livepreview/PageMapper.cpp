// SPDX-License-Identifier: GPL-3.0-or-later
// PageMapper: one parse at a time on the thread pool, the latest text next.
#include "livepreview/PageMapper.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

PageMapper::PageMapper(QObject *parent) : QObject(parent) {}

PageMapper::~PageMapper() = default;

void PageMapper::parse(const QByteArray &utf8)
{
    if (m_running) {
        m_next = utf8;
        m_waiting = true;
        return;
    }
    start(utf8);
}

void PageMapper::start(const QByteArray &utf8)
{
    m_running = true;
    QPointer<PageMapper> self(this);
    QThreadPool::globalInstance()->start([self, utf8] {
        auto map = std::make_shared<const PageMap>(utf8);
        // The answer goes to the UI thread, where the mapper may be gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, map] {
                if (self)
                    self->finished(map);
            },
            Qt::QueuedConnection);
    });
}

void PageMapper::finished(std::shared_ptr<const PageMap> map)
{
    m_running = false;
    m_map = std::move(map);
    m_page.mapped(m_map);
    if (m_waiting) {
        m_waiting = false;
        start(std::exchange(m_next, {}));
    }
    emit parsed();
    if (m_refreshHeld && (m_page.isCurrent() || !m_running)) {
        m_refreshHeld = false;
        emit refreshDue();
    }
}
