// SPDX-License-Identifier: GPL-3.0-or-later
// The copies of documents written for browsers: made new under a free name, removed only if ours.
#pragma once

#include "base/SafeFile.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// A copy beside a page lives in a folder other people may write to (a shared site) and beside
// the user's own files. So a copy is always a new file (never through a symlink, never over an
// existing file: the next free name is taken instead), and only a file this run created, still
// the same file (device, inode and the change time our last write left, since a freed inode
// number is soon given to the next new file), is rewritten or removed. With a record file set, the list of
// copies is kept there too, so the next start can remove the copies of a run that crashed.
class PreviewCopies {
public:
    PreviewCopies() = default;
    ~PreviewCopies();
    PreviewCopies(const PreviewCopies &) = delete;
    PreviewCopies &operator=(const PreviewCopies &) = delete;

    // Writes bytes to a copy and returns its path ("" on failure, with error set). current, a
    // copy made before for the same document, is rewritten in place while it is still ours;
    // otherwise a new file is made: wanted itself when no file has that name, else the first
    // free of "name-2.ext", "name-3.ext", ...
    QString write(const QString &wanted, const QString &current, QByteArrayView bytes,
                  SafeFile::Error *error);
    // True when path is a copy of this run and still the file that was created.
    bool isOurs(const QString &path) const;
    // Removes path if it is ours; a file of that name that is not ours is left alone.
    void remove(const QString &path);
    void removeAll();
    QStringList files() const;

    // A fresh name for a copy in the temporary folder (for documents without a folder).
    static QString temporaryName();

    // The file that lists this run's copies ("" for none); written at every change.
    void setRecordFile(const QString &file);
    // Removes the copies a record file of an ended run lists (those still the same files) and
    // the record file. Returns how many copies were removed.
    static int removeRecorded(const QString &recordFile);

private:
    struct Copy {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 changedNs = 0;
    };
    Copy *find(const QString &path);
    const Copy *find(const QString &path) const;
    bool rewrite(Copy &copy, QByteArrayView bytes, SafeFile::Error *error) const;
    void forget(const QString &path);
    void saveRecord() const;

    QList<Copy> m_copies;
    QString m_record;
};
