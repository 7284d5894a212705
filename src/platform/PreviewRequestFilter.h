// SPDX-License-Identifier: GPL-3.0-or-later
// Refuses the network requests of an offline preview: only local schemes pass.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    explicit PreviewRequestFilter(QObject *parent = nullptr);

    bool offline() const { return m_offline; }
    void setOffline(bool offline) { m_offline = offline; }
    // True for addresses an offline browser still loads.
    static bool isLocal(const QUrl &url);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    bool m_offline = false;
};
