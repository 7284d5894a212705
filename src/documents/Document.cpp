// SPDX-License-Identifier: GPL-3.0-or-later
// A document's file: path, encoding, line endings, modified state, reading and writing bytes.
#include "documents/Document.h"

#include "base/SafeFile.h"
#include "encodings/TextCodec.h"
#include "documents/FileTypes.h"

#include <cstring>

// Sniffs the encoding with no fallback argument, stores it through encoding (which must not be
// null) and decodes in it.
QString Document::decode(const QByteArray &bytes, Encoding *encoding)
{
    *encoding = EncodingSniffer::sniff(bytes).encoding;
    return TextCodec::decode(bytes, *encoding);
}

bool Document::encode(const QString &text, const Encoding &encoding, QByteArray *bytes)
{
    // Unmappable::Fail, so any character the encoding lacks gives false, whatever charRefs says.
    return TextCodec::encode(text, encoding, TextCodec::Unmappable::Fail, bytes);
}

void Document::setMode(int mode)
{
    // Modes outside ModeHTML..ModeOther become ModeOther; charRefs is recomputed on every call,
    // overriding an earlier setCharRefs.
    m_mode = mode >= FileTypes::ModeHTML && mode <= FileTypes::ModeOther ? FileTypes::Mode(mode)
                                                                        : FileTypes::ModeOther;
    // A page says which characters it means with references, whatever its encoding holds.
    m_charRefs = mode == FileTypes::ModeHTML || mode == FileTypes::ModeXML;
}

bool Document::readBytes(const QString &path, QByteArray *bytes, Error *error,
                         const ReadChoice &choice, EncodingSniffer::Result *found)
{
    SafeFile::Error e;
    if (!SafeFile::read(path, bytes, &e)) {
        *error = {e.number, e.description};
        return false;
    }
    // A chosen encoding wins over anything the bytes say; its BOM flag is set only when that
    // encoding has a non-empty BOM and the bytes begin with it.
    if (choice.forced) {
        // A BOM of the chosen encoding stays a BOM, not a character of the text.
        const TextEncoding withBom{choice.forced->name, true};
        *found = {{choice.forced->name, bytes->startsWith(TextCodec::bomOf(withBom))
                                            && !TextCodec::bomOf(withBom).isEmpty()},
                  EncodingSniffer::Source::Chosen};
    } else {
        *found = EncodingSniffer::sniff(*bytes, {}, choice.fallback);
        const bool guessed = found->source == EncodingSniffer::Source::Utf8
                             || found->source == EncodingSniffer::Source::Fallback;
        // The .editorconfig encoding replaces only a guess (valid UTF-8 or the fallback), never a
        // BOM or a declaration found in the file.
        if (choice.preferred && guessed)
            *found = {*choice.preferred, EncodingSniffer::Source::FileStyle};
    }
    // UTF-16 text is full of NUL bytes; in any other encoding they mean a binary file.
    if (!found->encoding.isUtf16()
        && std::memchr(bytes->constData(), 0, bytes->size()) != nullptr) {
        *error = {0, QStringLiteral("'%1' is a binary file and can't be edited as text.")
                         .arg(path)};
        return false;
    }
    return true;
}

void Document::takeOver(const QString &path, const EncodingSniffer::Result &found, bool clean,
                        const QByteArray &bytes)
{
    m_encoding = found.encoding;
    m_source = found.source;
    m_clean = clean;
    if (m_encoding.isUtf16()) {
        // Line breaks are counted in the decoded text's terms: one byte of every two.
        const QByteArray units = TextCodec::decode(bytes, m_encoding).toUtf8();
        m_lineEnding = LineEnds::detect(units);
    } else {
        // In other encodings CR and LF are single bytes, so the raw file bytes are scanned
        // directly.
        m_lineEnding = LineEnds::detect(bytes);
    }
    // Must come before takeStamp(), which reads the size and time of m_path.
    m_path = path;
    takeStamp();
}

// When readBytes fails, neither text nor the document's state changes; takeOver runs only after a
// successful read.
bool Document::load(const QString &path, QString *text, Error *error, const ReadChoice &choice)
{
    QByteArray bytes;
    EncodingSniffer::Result found;
    if (!readBytes(path, &bytes, error, choice, &found)) return false;
    bool clean = true;
    *text = TextCodec::decode(bytes, found.encoding, &clean);
    takeOver(path, found, clean, bytes);
    return true;
}

bool Document::loadUtf8(const QString &path, QByteArray *utf8, Error *error,
                        const ReadChoice &choice)
{
    QByteArray bytes;
    EncodingSniffer::Result found;
    // Same steps as load, but decodes straight to the UTF-8 bytes the editor holds.
    if (!readBytes(path, &bytes, error, choice, &found)) return false;
    bool clean = true;
    *utf8 = TextCodec::decodeToUtf8(bytes, found.encoding, &clean);
    takeOver(path, found, clean, bytes);
    return true;
}

// HTML and XML documents (charRefs) write unmappable characters as references; all others refuse
// them.
TextCodec::Unmappable Document::unmappable() const
{
    return m_charRefs ? TextCodec::Unmappable::CharRefs : TextCodec::Unmappable::Fail;
}

bool Document::writeText(const QString &path, const QByteArray &bytes, Error *error,
                         const SafeFile::Landed &landed)
{
    // Path and disk stamp change only after a successful write; the modified flag is left to the
    // caller.
    if (!writeFile(path, bytes, error, landed)) return false;
    m_path = path;
    takeStamp();
    return true;
}

bool Document::saveUtf8(const QString &path, const QByteArray &utf8, Error *error,
                        const SafeFile::Landed &landed)
{
    QByteArray bytes;
    // The text is encoded before anything is written, so an unmappable character leaves the file
    // on disk as it was.
    if (!TextCodec::encodeUtf8(utf8, m_encoding, unmappable(), &bytes)) {
        *error = {0, QStringLiteral("The text holds characters that the file's encoding "
                                    "(%1) can't hold.").arg(m_encoding.displayName())};
        return false;
    }
    return writeText(path, bytes, error, landed);
}

bool Document::writeFile(const QString &path, const QByteArray &bytes, Error *error,
                         const SafeFile::Landed &landed)
{
    SafeFile::Error e;
    if (SafeFile::write(path, bytes, &e, nullptr, -1, landed)) return true;
    *error = {e.number, e.description};
    return false;
}

bool Document::needsEncodingChange(const QString &text) const
{
    QByteArray bytes;
    // With character references any character can be written, so the answer is false; otherwise a
    // trial encode with Unmappable::Fail decides.
    return !m_charRefs && !encode(text, m_encoding, &bytes);
}

QByteArray Document::toWindows1252WithCharRefs(QStringView text)
{
    QByteArray out;
    TextCodec::encode(text, TextEncoding::Windows1252, TextCodec::Unmappable::CharRefs, &out);
    return out;
}

bool Document::save(const QString &path, const QString &text, Error *error,
                    const SafeFile::Landed &landed)
{
    QByteArray bytes;
    if (!TextCodec::encode(text, m_encoding, unmappable(), &bytes)) {
        *error = {0, QStringLiteral("The text holds characters that the file's encoding "
                                    "(%1) can't hold.").arg(m_encoding.displayName())};
        return false;
    }
    return writeText(path, bytes, error, landed);
}

QByteArray Document::copyBytes(const QString &text) const
{
    QByteArray bytes;
    // A text the encoding can't hold falls back to plain UTF-8 bytes instead of failing.
    if (!TextCodec::encode(text, m_encoding, unmappable(), &bytes)) bytes = text.toUtf8();
    return bytes;
}

void Document::takeStamp()
{
    // A missing file stores size -1, which changedOnDisk() reads as having no known state.
    const SafeFile::Info info = SafeFile::info(m_path);
    m_diskSize = info.exists ? info.size : -1;
    m_diskTimeNs = info.exists ? info.modifiedNs : 0;
}

void Document::acceptDiskState() { takeStamp(); }

bool Document::changedOnDisk() const
{
    // False with no path, no stamp, or a file that has since vanished; otherwise any difference in
    // size or nanosecond modification time counts.
    if (m_path.isEmpty() || m_diskSize < 0) return false;
    const SafeFile::Info info = SafeFile::info(m_path);
    if (!info.exists) return false;
    return info.size != m_diskSize || info.modifiedNs != m_diskTimeNs;
}
