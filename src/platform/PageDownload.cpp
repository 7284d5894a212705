// SPDX-License-Identifier: GPL-3.0-or-later
// Fetches one page by address in the background, with limits, and can be cancelled.
#include "platform/PageDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

// Delegates to the full constructor with the default Limits.
PageDownload::PageDownload(const QString &agent, QObject *parent)
    : PageDownload(agent, Limits(), parent)
{
}

PageDownload::PageDownload(const QString &agent, const Limits &limits, QObject *parent)
    : QObject(parent), m_agent(agent), m_limits(limits),
      m_manager(new QNetworkAccessManager(this))
{
}

PageDownload::~PageDownload()
{
    // The reply is disconnected first, so the finished() that abort() raises never reaches
    // onFinished on an object being destroyed. deleteLater is used because the reply may still be
    // inside one of its own signals.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void PageDownload::start(const QUrl &url)
{
    // A download already running is cancelled first. Its finished() is emitted, with cancelled
    // set, before the new request is made.
    if (m_reply) cancel();
    // The result is reset so that flags and bytes from the previous download do not carry over.
    m_result = Result();
    m_result.url = url;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_agent);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    // Qt restarts this timer whenever bytes move, so it limits silence, not the whole time.
    request.setTransferTimeout(m_limits.inactivityMs);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &PageDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &PageDownload::onFinished);
}

void PageDownload::cancel()
{
    if (!m_reply) return;
    // The flag is set before abort(), so onFinished reports "Cancelled" rather than the abort's
    // own network error.
    m_result.cancelled = true;
    m_reply->abort();   // emits finished() at once
}

void PageDownload::onReadyRead()
{
    if (!m_reply) return;
    // Reads never go past maxBytes. For example, with maxBytes 100, 90 bytes held and 25
    // available, 10 are read, tooLarge is set and the reply aborts. A page of exactly maxBytes
    // ends without the flag.
    const qint64 room = m_limits.maxBytes - m_result.bytes.size();
    const qint64 available = m_reply->bytesAvailable();
    m_result.bytes += m_reply->read(qMin(room, available));
    if (available > room) {
        m_result.tooLarge = true;
        m_reply->abort();
        return;
    }
    emit progress(m_result.bytes.size());
}

void PageDownload::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply) return;
    // Bytes left unread after the last readyRead are taken now. This is skipped after a cancel or
    // a cut, so nothing past those points is appended.
    if (!m_result.cancelled && !m_result.tooLarge && reply->bytesAvailable() > 0) onReadyRead();
    // m_reply is cleared before finished() is emitted, so isRunning() is false there and a slot
    // may call start(). A nested call to onFinished returns early.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    m_result.url = reply->url();
    m_result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    // The status is 0 when no HTTP status attribute exists, since an invalid QVariant converts to
    // 0.
    m_result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A cancel or a cut is checked before reply->error(), because the abort behind either one also
    // sets an error on the reply.
    if (m_result.cancelled) {
        m_result.error = QStringLiteral("Cancelled");
    } else if (m_result.tooLarge) {
        m_result.error = QStringLiteral("The page is larger than %1 bytes.")
                             .arg(m_limits.maxBytes);
    } else if (reply->error() != QNetworkReply::NoError) {
        m_result.error = reply->errorString();
    } else {
        m_result.ok = true;
    }
    emit finished(m_result);
}
