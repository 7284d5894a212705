// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewRequestFilter: blocks every non-local request while offline.
#include "platform/PreviewRequestFilter.h"

PreviewRequestFilter::PreviewRequestFilter(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

bool PreviewRequestFilter::isLocal(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"file" || scheme == u"about" || scheme == u"data" || scheme == u"blob"
        || scheme == u"qrc";
}

void PreviewRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (m_offline && !isLocal(info.requestUrl()))
        info.block(true);
}
