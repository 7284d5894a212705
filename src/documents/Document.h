// SPDX-License-Identifier: GPL-3.0-or-later
// A document's file and state: path, encoding, line endings, modified, read-only, mode.
#pragma once

#include "base/FileTypeMode.h"

#include <QByteArray>
#include <QString>

// Text files are read as UTF-8 (a BOM is kept) when the bytes are valid UTF-8, else as
// Windows-1252, and written back in the encoding they were read in, so an unchanged file
// saves to the same bytes. New documents are UTF-8 without BOM.
class Document {
public:
    enum class Encoding { Utf8, Utf8Bom, Windows1252 };
    enum class LineEnding { CRLF, LF, CR };

    // Why a read or write failed: errno (or 0) and a readable description.
    struct Error {
        int number = 0;
        QString description;
    };

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    Encoding encoding() const { return m_encoding; }
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    // The first line ending of the file read (CRLF for a file without any).
    LineEnding lineEnding() const { return m_lineEnding; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // A read-only document refuses typing and saving under its name.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The colouring mode (FileTypes::Mode). HTML and XML documents write characters their
    // encoding can't hold as references (charRefs).
    FileTypes::Mode mode() const { return m_mode; }
    void setMode(int mode);
    // HTML and XML documents: a character that Windows-1252 can't hold is written as a numeric
    // character reference ("&#8594;"), so the page keeps its encoding.
    bool charRefs() const { return m_charRefs; }
    void setCharRefs(bool on) { m_charRefs = on; }
    // True when saving text would need another encoding: a Windows-1252 file without character
    // references whose text holds a character 1252 can't. The caller asks the user first.
    bool needsEncodingChange(const QString &text) const;

    // Reads and decodes path; on success the path, encoding, line ending and disk stamp are
    // taken over. Folders, unreadable files and binary files (NUL bytes) fail with error.
    bool load(const QString &path, QString *text, Error *error);
    // The same, giving the text as UTF-8 bytes (what the edit control holds): a UTF-8 file's
    // bytes go through without a conversion.
    bool loadUtf8(const QString &path, QByteArray *utf8, Error *error);
    // Encodes text and writes it to path with SafeFile::write (a symlink is written through to
    // its target; owner, group and mode are kept). On failure the old file is untouched. Text
    // that Windows-1252 cannot hold is written as character references (charRefs()) or not
    // at all: the encoding never changes here. On success path and disk stamp are taken over.
    bool save(const QString &path, const QString &text, Error *error);
    // The same with the text as UTF-8 bytes.
    bool saveUtf8(const QString &path, const QByteArray &utf8, Error *error);
    // Writes a copy (a preview file) in this document's encoding (UTF-8 when a 1252 text
    // without character references can't be held); nothing of the document changes.
    bool saveCopy(const QString &path, const QString &text, Error *error) const;

    // True when the file at path() differs in size or modification time from when it was last
    // read or written here.
    bool changedOnDisk() const;
    // Takes the file's current size and time as the known state (after the user chose to keep
    // the text in memory).
    void acceptDiskState();

    // --- pure helpers ---
    static QString decode(const QByteArray &bytes, Encoding *encoding);
    // False when text holds a character the encoding cannot write.
    static bool encode(const QString &text, Encoding encoding, QByteArray *bytes);
    // Windows-1252 bytes of text, every character 1252 can't hold as "&#<code point>;".
    static QByteArray toWindows1252WithCharRefs(QStringView text);
    static LineEnding detectLineEnding(const QByteArray &bytes);

private:
    // Reads the raw bytes of a text file (checks: a regular file of at most 1 GiB, readable,
    // no NUL byte).
    static bool readBytes(const QString &path, QByteArray *bytes, Error *error);
    void takeOver(const QString &path, Encoding encoding, const QByteArray &bytes);
    static bool writeFile(const QString &path, const QByteArray &bytes, Error *error);
    void takeStamp();

    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    LineEnding m_lineEnding = LineEnding::CRLF;
    bool m_modified = false;
    bool m_readOnly = false;
    FileTypes::Mode m_mode = FileTypes::ModeOther;
    bool m_charRefs = false;
    qint64 m_diskSize = -1;
    qint64 m_diskTimeNs = 0;
};
