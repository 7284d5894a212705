// SPDX-License-Identifier: GPL-3.0-or-later
// Parses the previewed text on a worker thread and keeps the map of its last parse.
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class PageMap;

// One parse at a time: text given while a parse runs waits, and only the latest text waits,
// so a burst of edits costs at most one more parse. The map is immutable once made; readers
// on the UI thread hold it as long as they need it.
class PageMapper : public QObject {
    Q_OBJECT

public:
    explicit PageMapper(QObject *parent = nullptr);
    ~PageMapper() override;

    void parse(const QByteArray &utf8);
    // The map of the text parsed last; null before the first parse ends.
    std::shared_ptr<const PageMap> map() const { return m_map; }

signals:
    // A parse ended and map() is its map.
    void parsed();

private:
    void start(const QByteArray &utf8);
    void finished(std::shared_ptr<const PageMap> map);

    std::shared_ptr<const PageMap> m_map;
    bool m_running = false;
    bool m_waiting = false;
    QByteArray m_next;
};
