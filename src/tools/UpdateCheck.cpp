// SPDX-License-Identifier: GPL-3.0-or-later
// UpdateCheck: fetches the update file and decides whether it offers a newer version.
#include "UpdateCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

UpdateCheck::UpdateCheck(const QUrl &address, const QString &runningVersion, QObject *parent)
    : QObject(parent), m_address(address), m_running(runningVersion),
      m_network(new QNetworkAccessManager(this))
{
}

void UpdateCheck::start()
{
    // While a check is under way its reply is kept, and a second start is ignored.
    if (m_reply) return;
    m_tooBig = false;
    QNetworkRequest request(m_address);
    // Redirects from https down to http are refused, and more than MaxRedirects hops end the
    // transfer with an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // The file is fetched from the network every time and never stored, so a cached older file
    // cannot hide a new version.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(TimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Pennimore/") + m_running);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        // Aborting makes the reply finish with an error. m_tooBig marks this so done() ignores
        // whatever did arrive.
        if (received > MaxBytes && m_reply) {
            m_tooBig = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::done);
}

void UpdateCheck::done()
{
    QNetworkReply *reply = m_reply;
    // Cleared before finished is emitted, so a handler sees isRunning() as false and may call
    // start() again.
    m_reply = nullptr;
    // Deleted later rather than now, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    // The reply's url is the address after any redirects, so the final hop must itself be http or
    // https.
    const QString scheme = reply->url().scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    QString text;
    if (reply->error() == QNetworkReply::NoError && !m_tooBig && web)
        text = QString::fromUtf8(reply->read(MaxBytes));
    emit finished(judge(text, m_running));
}

UpdateCheck::Result UpdateCheck::judge(const QString &text, const QString &runningVersion)
{
    Result r;
    if (text.trimmed().isEmpty()) return r;
    r.file = UpdateFile::parse(text);
    // Anything but a version in the first field (an error page, say) is not an update file.
    if (!UpdateRules::isVersion(r.file.version)) return r;
    r.outcome = UpdateRules::isNewer(r.file.version, runningVersion) ? Found : UpToDate;
    return r;
}
