// SPDX-License-Identifier: GPL-3.0-or-later
// A document's file and state: path, encoding, line endings, modified, read-only, mode.
#pragma once

#include "base/FileTypeMode.h"
#include "base/SafeFile.h"
#include "encodings/EncodingSniffer.h"
#include "encodings/LineEnds.h"
#include "encodings/TextCodec.h"
#include "encodings/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How a file is read: the encoding for files that declare none and aren't UTF-8, or one
// the user chose over what the bytes say.
struct DocumentReadChoice {
    QByteArray fallback = "windows-1252";
    std::optional<TextEncoding> forced;
    // The encoding the folder's .editorconfig names: it goes before valid UTF-8 and the
    // fallback, after a BOM and a declaration in the file.
    std::optional<TextEncoding> preferred;
};

// Text files are read in the encoding EncodingSniffer finds (a BOM, a declaration, valid
// UTF-8, else the fallback the user chose) and written back in it, so an unchanged file saves
// to the same bytes: bytes that don't decode are kept as they are. Line breaks are never
// rewritten on saving. New documents are UTF-8 without BOM.
class Document {
public:
    using Encoding = TextEncoding;
    using LineEnding = LineEnds::Kind;

    using ReadChoice = DocumentReadChoice;

    // Why a read or write failed: errno (or 0) and a readable description.
    struct Error {
        int number = 0;
        QString description;
    };

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    Encoding encoding() const { return m_encoding; }
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    // Where the encoding of the file read was found.
    EncodingSniffer::Source encodingSource() const { return m_source; }
    // False when bytes of the file read did not decode in its encoding (they are kept).
    bool decodedCleanly() const { return m_clean; }
    // The line breaks of the file read: one kind, Mixed, or None.
    LineEnding lineEnding() const { return m_lineEnding; }
    void setLineEnding(LineEnding kind) { m_lineEnding = kind; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // A read-only document refuses typing and saving under its name.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // The colouring mode (FileTypes::Mode). HTML and XML documents write characters their
    // encoding can't hold as references (charRefs).
    FileTypes::Mode mode() const { return m_mode; }
    void setMode(int mode);
    // HTML and XML documents: a character the encoding can't hold is written as a numeric
    // character reference ("&#8594;"), so the page keeps its encoding.
    bool charRefs() const { return m_charRefs; }
    void setCharRefs(bool on) { m_charRefs = on; }
    // True when saving text would need another encoding: a file without character references
    // whose text holds a character its encoding can't. The caller asks the user first.
    bool needsEncodingChange(const QString &text) const;

    // Reads and decodes path; on success the path, encoding, line ending and disk stamp are
    // taken over. Folders, unreadable files and binary files (NUL bytes) fail with error.
    bool load(const QString &path, QString *text, Error *error, const ReadChoice &choice = {});
    // The same, giving the text as UTF-8 bytes (what the edit control holds): a UTF-8 file's
    // bytes go through without a conversion.
    bool loadUtf8(const QString &path, QByteArray *utf8, Error *error,
                  const ReadChoice &choice = {});
    // Encodes text and writes it to path with SafeFile::write (a symlink is written through to
    // its target; owner, group and mode are kept). On failure the old file is untouched. Text
    // that the encoding cannot hold is written as character references (charRefs()) or not
    // at all: the encoding never changes here. On success path and disk stamp are taken over.
    // landed is called the moment the new bytes stand in the file (SafeFile::Landed).
    bool save(const QString &path, const QString &text, Error *error,
              const SafeFile::Landed &landed = {});
    // The same with the text as UTF-8 bytes.
    bool saveUtf8(const QString &path, const QByteArray &utf8, Error *error,
                  const SafeFile::Landed &landed = {});
    // The bytes of a copy (a preview file) in this document's encoding (UTF-8 when a text
    // without character references can't be held); nothing of the document changes.
    QByteArray copyBytes(const QString &text) const;

    // True when the file at path() differs in size or modification time from when it was last
    // read or written here.
    bool changedOnDisk() const;
    // Takes the file's current size and time as the known state (after the user chose to keep
    // the text in memory).
    void acceptDiskState();

    // --- pure helpers ---
    // The text of a file's bytes in the encoding they are found in (Windows-1252 fallback).
    static QString decode(const QByteArray &bytes, Encoding *encoding);
    // False when text holds a character the encoding cannot write.
    static bool encode(const QString &text, const Encoding &encoding, QByteArray *bytes);
    // Windows-1252 bytes of text, every character 1252 can't hold as "&#<code point>;".
    static QByteArray toWindows1252WithCharRefs(QStringView text);
    static LineEnding detectLineEnding(const QByteArray &bytes) { return LineEnds::detect(bytes); }

private:
    // Reads the raw bytes of a text file (checks: a regular file of at most 1 GiB, readable,
    // no NUL byte unless it is UTF-16) and finds their encoding.
    static bool readBytes(const QString &path, QByteArray *bytes, Error *error,
                          const ReadChoice &choice, EncodingSniffer::Result *found);
    void takeOver(const QString &path, const EncodingSniffer::Result &found, bool clean,
                  const QByteArray &bytes);
    bool writeText(const QString &path, const QByteArray &bytes, Error *error,
                   const SafeFile::Landed &landed);
    TextCodec::Unmappable unmappable() const;
    static bool writeFile(const QString &path, const QByteArray &bytes, Error *error,
                          const SafeFile::Landed &landed);
    void takeStamp();

    QString m_path;
    Encoding m_encoding;
    EncodingSniffer::Source m_source = EncodingSniffer::Source::Utf8;
    bool m_clean = true;
    LineEnding m_lineEnding = LineEnding::None;
    bool m_modified = false;
    bool m_readOnly = false;
    FileTypes::Mode m_mode = FileTypes::ModeOther;
    bool m_charRefs = false;
    qint64 m_diskSize = -1;
    qint64 m_diskTimeNs = 0;
};
