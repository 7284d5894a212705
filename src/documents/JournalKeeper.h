// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one document's journal: written a little after the last change, gone once saved.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class frmDocument;

// A child of its document window. While the document is modified its text is journalled
// kDelayMs after the last change (or at the latest kMaxDelayMs after the first unjournalled
// one, for someone who types without a pause); saving, undoing back to the saved text or
// closing the window removes the journal. Big texts are written on a worker thread; the user
// interface thread only copies the editor's bytes.
class JournalKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;
    static constexpr int kMaxDelayMs = 20000;
    // Texts from this size on are written off the user interface thread.
    static constexpr qsizetype kAsyncBytes = 256 * 1024;

    // failed is told why, on the user interface thread, whenever a journal write fails.
    using Failed = std::function<void(const QString &why)>;
    JournalKeeper(frmDocument &doc, const QString &journalFile, Failed failed = {});
    ~JournalKeeper() override;

    // Writes the journal now, on this thread (a restored document, before its old journal
    // goes). False when it could not be written.
    bool writeNow();

private:
    struct Shared;
    void onChange();
    void onSaving();
    void onModifiedChange(bool modified);
    void write();
    void remove();

    frmDocument &m_doc;
    std::shared_ptr<Shared> m_shared;
    QTimer m_timer;
    QElapsedTimer m_pendingSince;
};
