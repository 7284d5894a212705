// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the previewed text on a worker thread and keeps the map of its last parse.
#pragma once

#include "livepreview/LivePage.h"

#include <QByteArray>
#include <QObject>

#include <memory>

// One parse at a time: text given while a parse runs waits, and only the latest text waits,
// so a burst of edits costs at most one more parse. The map is immutable once made; readers
// on the UI thread hold it as long as they need it. The live page takes each map: it maps the
// page when it is of the text the page last reloaded with.
class PageMapper : public QObject {
    Q_OBJECT

public:
    explicit PageMapper(QObject *parent = nullptr);
    ~PageMapper() override;

    void parse(const QByteArray &utf8);
    // The map of the text parsed last; null before the first parse ends.
    std::shared_ptr<const PageMap> map() const { return m_map; }
    // True while a parse runs.
    bool isParsing() const { return m_running; }
    // A refresh of the preview waits for the parse that runs: parsed() comes with
    // refreshWaits() true once, when the page's mapping is current or no parse is left.
    void holdRefresh() { m_refreshHeld = true; }
    bool refreshWaits() const { return m_refreshHeld; }
    // The text the preview shows and its mapping, edits in place included.
    LivePage &page() { return m_page; }
    const LivePage &page() const { return m_page; }

signals:
    // A parse ended and map() is its map.
    void parsed();
    // A refresh held by holdRefresh() may go now.
    void refreshDue();

private:
    void start(const QByteArray &utf8);
    void finished(std::shared_ptr<const PageMap> map);

    std::shared_ptr<const PageMap> m_map;
    LivePage m_page;
    bool m_running = false;
    bool m_waiting = false;
    bool m_refreshHeld = false;
    bool m_refreshDue = false;
    QByteArray m_next;
};
