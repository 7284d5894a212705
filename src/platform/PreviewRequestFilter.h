// SPDX-License-Identifier: GPL-3.0-or-later
// Decides which requests of one preview page may go out: local files only from the page's own
// folders, and nothing but local schemes while offline.
#pragma once

#include <QStringList>
#include <QWebEngineUrlRequestInterceptor>

class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    // folders: the folder trees whose files the page may load (the page's own folder, the
    // project's root). They are fixed for the filter's life, so a page can never read more
    // than it was given, not even while the next page is on its way.
    explicit PreviewRequestFilter(const QStringList &folders, QObject *parent = nullptr);

    // The folders as given, for deciding whether a new page needs another filter.
    const QStringList &folders() const { return m_folders; }
    bool offline() const { return m_offline; }
    void setOffline(bool offline) { m_offline = offline; }
    // True for addresses an offline browser still loads.
    static bool isLocal(const QUrl &url);
    // True for a file address inside one of the folders, symbolic links followed (a link
    // that leads out of the folders does not count as inside).
    bool mayLoadFile(const QUrl &url) const;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    QStringList m_folders;
    QStringList m_canonical;    // the folders that exist, canonical, each ending in "/"
    bool m_offline = false;
};
