// SPDX-License-Identifier: GPL-3.0-or-later
// Fetches one page by address in the background, with limits, and can be cancelled.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One download at a time: start(), then finished() once (also after cancel()). Never blocks:
// the bytes arrive through the event loop. Always a fresh copy (no cache is read or written).
class PageDownload : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int maxRedirects = 10;
        int inactivityMs = 30000;             // no byte for this long ends the download
        qint64 maxBytes = 64LL * 1024 * 1024;  // more than this is cut off here
    };
    struct Result {
        QByteArray bytes;      // what was read (also after a cancel or the size limit)
        QString contentType;   // the Content-Type header
        QUrl url;              // the address after redirects
        int status = 0;        // HTTP status (0 for other schemes or no answer)
        bool ok = false;       // the whole page arrived
        bool cancelled = false;
        bool tooLarge = false; // stopped at maxBytes
        QString error;         // why it failed, for a message
    };

    explicit PageDownload(const QString &agent, QObject *parent = nullptr);
    PageDownload(const QString &agent, const Limits &limits, QObject *parent = nullptr);
    ~PageDownload() override;

    void start(const QUrl &url);
    // Stops the download; finished() follows with what was read so far.
    void cancel();
    bool isRunning() const { return m_reply != nullptr; }

signals:
    void progress(qint64 bytesRead);
    void finished(const PageDownload::Result &result);

private:
    void onReadyRead();
    void onFinished();

    QString m_agent;
    Limits m_limits;
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    Result m_result;
};
