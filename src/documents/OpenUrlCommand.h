// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open > "URL...": asks for an address, downloads the page in the background and opens
// it as a new document, saved to a local file when asked.
#pragma once

#include "platform/PageDownload.h"

#include <QObject>
#include <QPointer>

class FileCommands;
class frmCancelURL;
class frmDocument;

class OpenUrlCommand : public QObject {
    Q_OBJECT
public:
    OpenUrlCommand(FileCommands &files, const PageDownload::Limits &limits,
                   QObject *parent = nullptr);
    ~OpenUrlCommand() override;

    // The whole command: the "Open URL" dialog, then open().
    void run();
    // Starts fetching address; the page opens when it has arrived (saved to saveAs when that is
    // not empty). A download already running is cancelled first.
    void open(const QString &address, const QString &saveAs);
    bool isRunning() const;
    // The agent name the downloads send: "Pennimore V. <major>.<minor>.<revision> [en]".
    static QString AgentName();

signals:
    // The command has ended: with the new document window, or nullptr (nothing read,
    // cancelled before any byte, or an error, which has been shown).
    void finished(frmDocument *doc);

private:
    void arrived(const PageDownload::Result &result);
    void setStatus(const QString &text);

    FileCommands &m_files;
    PageDownload *m_download;
    qint64 m_maxBytes;   // where a download is cut off
    QPointer<frmCancelURL> m_cancelWindow;
    QString m_saveAs;
};
