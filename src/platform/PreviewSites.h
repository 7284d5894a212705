// SPDX-License-Identifier: GPL-3.0-or-later
// The previews' own URL scheme: serves a page's text from memory and its site's files from disk.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Every previewed page belongs to a site: a folder on disk (or none, for a page alone) under
// an address "pm-site://<token>/" whose token is random. Each site is its own origin, so the
// browser's same-origin rules keep a page's scripts inside its site; the token cannot be
// guessed, so a page cannot even name another site. Nothing outside a site's folder is
// served (symbolic links that lead out of it included), and file: addresses are of another
// origin that pages of this scheme never reach.
//
// The page being edited is served from the text given, not from its file; so is every file
// whose text an open document publishes (a style sheet being edited), so the preview shows
// unsaved work and writes nothing to disk.
class PreviewSites : public QWebEngineUrlSchemeHandler {
    Q_OBJECT

public:
    static const QByteArray &schemeName();
    // The one instance; installed on a profile by install().
    static PreviewSites &instance();
    // Serves the scheme for the pages of profile (once per profile).
    void install(QWebEngineProfile *profile);

    // A new site for the folder root ("" for none: only its page is served). Returns its token.
    QString addSite(const QString &root);
    void removeSite(const QString &token);
    QString siteRoot(const QString &token) const;
    // The page of a site: its path (inside the root, or a name alone for a site without one)
    // and the bytes served for it, as they are.
    void setPage(const QString &token, const QString &path, const QByteArray &utf8,
                 const QByteArray &mimeType);
    // The address of a file of a site; an empty URL when the path is outside the site's root.
    QUrl urlFor(const QString &token, const QString &path) const;
    // The file an address of a site names ("" when it names none).
    QString pathFor(const QUrl &url) const;

    // Texts of open documents served in place of their files. A change tells the sites that
    // served the file (fileChanged).
    void publish(const QString &path, const QByteArray &utf8);
    void withdraw(const QString &path);
    // True when a site (token, or any when "") served the file since its page last loaded.
    bool isServed(const QString &path, const QString &token = {}) const;
    // The type a file is served with.
    static QByteArray mimeFor(const QString &path);
    // Forgets what a site served, when its page loads anew.
    void clearServed(const QString &token);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

signals:
    // A published text changed, or was saved: sites that served the file should reload.
    void fileChanged(const QString &path);

private:
    PreviewSites();
    struct Site {
        QString root;            // canonical, ending in "/"; "" for a page alone
        QString pagePath;
        QByteArray pageText;
        QByteArray pageMime;
        QSet<QString> served;    // files served since the page last loaded
    };
    // The file a request's path names inside the site, or "" when it is outside.
    QString resolve(const Site &site, const QString &urlPath) const;

    QHash<QString, Site> m_sites;
    QHash<QString, QByteArray> m_published;
    QSet<QWebEngineProfile *> m_profiles;
};
