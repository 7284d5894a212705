// SPDX-License-Identifier: GPL-3.0-or-later
// UpdateCheck: fetches the update file and decides whether it offers a newer version.
#pragma once

#include "tools/UpdateFile.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// One check at a time, only when asked. The file is small: a transfer that stalls, runs past
// the size limit, leaves http/https or redirects too often counts as "no file".
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    enum Outcome { Unreachable, UpToDate, Found };
    struct Result {
        Outcome outcome = Unreachable;
        UpdateFile file;
    };

    static constexpr qint64 MaxBytes = 64 * 1024;
    static constexpr int TimeoutMs = 15000;
    static constexpr int MaxRedirects = 5;

    UpdateCheck(const QUrl &address, const QString &runningVersion, QObject *parent = nullptr);

    // Starts the download; finished() follows once, also on failure.
    void start();
    bool isRunning() const { return m_reply != nullptr; }

    // What a fetched text means for the running version; a text whose first field is no
    // version (empty, an error page) is Unreachable.
    static Result judge(const QString &text, const QString &runningVersion);

signals:
    void finished(const UpdateCheck::Result &result);

private:
    void done();

    QUrl m_address;
    QString m_running;
    QNetworkAccessManager *m_network;
    QNetworkReply *m_reply = nullptr;
    bool m_tooBig = false;
};
