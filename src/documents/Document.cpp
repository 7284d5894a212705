// SPDX-License-Identifier: GPL-3.0-or-later
// A document's file: path, encoding, line endings, modified state, reading and writing bytes.
#include "documents/Document.h"

#include "base/SafeFile.h"
#include "base/AnsiText.h"
#include "documents/FileTypes.h"

#include <cstring>

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

} // namespace

QString Document::decode(const QByteArray &bytes, Encoding *encoding)
{
    const bool bom = bytes.startsWith(kBom);
    QString text;
    if (AnsiText::decodeUtf8(QByteArrayView(bytes).sliced(bom ? 3 : 0), &text)) {
        *encoding = bom ? Encoding::Utf8Bom : Encoding::Utf8;
        return text;
    }
    // Every byte, a BOM's too, becomes one character, so the file saves back unchanged.
    *encoding = Encoding::Windows1252;
    return AnsiText::fromWindows1252(bytes);
}

bool Document::encode(const QString &text, Encoding encoding, QByteArray *bytes)
{
    switch (encoding) {
    case Encoding::Windows1252:
        return AnsiText::toWindows1252(text, bytes);
    case Encoding::Utf8Bom:
        *bytes = kBom + text.toUtf8();
        return true;
    case Encoding::Utf8:
        break;
    }
    *bytes = text.toUtf8();
    return true;
}

void Document::setMode(int mode)
{
    m_mode = mode >= FileTypes::ModeHTML && mode <= FileTypes::ModeOther ? FileTypes::Mode(mode)
                                                                        : FileTypes::ModeOther;
    // A page says which characters it means with references, whatever its encoding holds.
    m_charRefs = mode == FileTypes::ModeHTML || mode == FileTypes::ModeXML;
}

Document::LineEnding Document::detectLineEnding(const QByteArray &bytes)
{
    const qsizetype lf = bytes.indexOf('\n');
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0 && (lf < 0 || cr < lf))
        return cr + 1 == lf ? LineEnding::CRLF : LineEnding::CR;
    if (lf >= 0) return LineEnding::LF;
    return LineEnding::CRLF;
}

bool Document::readBytes(const QString &path, QByteArray *bytes, Error *error)
{
    SafeFile::Error e;
    if (!SafeFile::read(path, bytes, &e)) {
        *error = {e.number, e.description};
        return false;
    }
    if (std::memchr(bytes->constData(), 0, bytes->size()) != nullptr) {
        *error = {0, QStringLiteral("'%1' is a binary file and can't be edited as text.")
                         .arg(path)};
        return false;
    }
    return true;
}

void Document::takeOver(const QString &path, Encoding encoding, const QByteArray &bytes)
{
    m_encoding = encoding;
    m_lineEnding = detectLineEnding(bytes);
    m_path = path;
    takeStamp();
}

bool Document::load(const QString &path, QString *text, Error *error)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes, error)) return false;
    Encoding encoding;
    *text = decode(bytes, &encoding);
    takeOver(path, encoding, bytes);
    return true;
}

bool Document::loadUtf8(const QString &path, QByteArray *utf8, Error *error)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes, error)) return false;
    const bool bom = bytes.startsWith(kBom);
    const QByteArrayView body = QByteArrayView(bytes).sliced(bom ? 3 : 0);
    Encoding encoding;
    if (body.isValidUtf8()) {
        encoding = bom ? Encoding::Utf8Bom : Encoding::Utf8;
        *utf8 = bom ? body.toByteArray() : bytes;
    } else {
        encoding = Encoding::Windows1252;
        *utf8 = AnsiText::fromWindows1252(bytes).toUtf8();
    }
    takeOver(path, encoding, bytes);
    return true;
}

bool Document::saveUtf8(const QString &path, const QByteArray &utf8, Error *error)
{
    if (m_encoding == Encoding::Windows1252) return save(path, QString::fromUtf8(utf8), error);
    const QByteArray bytes = m_encoding == Encoding::Utf8Bom ? kBom + utf8 : utf8;
    if (!writeFile(path, bytes, error)) return false;
    m_path = path;
    takeStamp();
    return true;
}

bool Document::writeFile(const QString &path, const QByteArray &bytes, Error *error)
{
    SafeFile::Error e;
    if (SafeFile::write(path, bytes, &e)) return true;
    *error = {e.number, e.description};
    return false;
}

bool Document::needsEncodingChange(const QString &text) const
{
    QByteArray bytes;
    return m_encoding == Encoding::Windows1252 && !m_charRefs
           && !AnsiText::toWindows1252(text, &bytes);
}

QByteArray Document::toWindows1252WithCharRefs(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    QByteArray one;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        if (AnsiText::toWindows1252(QStringView(&c, 1), &one)) {
            out.append(one);
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        out.append("&#" + QByteArray::number(quint32(code)) + ';');
    }
    return out;
}

bool Document::save(const QString &path, const QString &text, Error *error)
{
    QByteArray bytes;
    if (!encode(text, m_encoding, &bytes)) {
        if (!m_charRefs) {
            *error = {0, QStringLiteral("The text holds characters that the file's encoding "
                                        "(Windows-1252) can't hold.")};
            return false;
        }
        bytes = toWindows1252WithCharRefs(text);
    }
    if (!writeFile(path, bytes, error)) return false;
    m_path = path;
    takeStamp();
    return true;
}

bool Document::saveCopy(const QString &path, const QString &text, Error *error) const
{
    QByteArray bytes;
    if (!encode(text, m_encoding, &bytes))
        bytes = m_charRefs ? toWindows1252WithCharRefs(text) : text.toUtf8();
    return writeFile(path, bytes, error);
}

void Document::takeStamp()
{
    const SafeFile::Info info = SafeFile::info(m_path);
    m_diskSize = info.exists ? info.size : -1;
    m_diskTimeNs = info.exists ? info.modifiedNs : 0;
}

void Document::acceptDiskState() { takeStamp(); }

bool Document::changedOnDisk() const
{
    if (m_path.isEmpty() || m_diskSize < 0) return false;
    const SafeFile::Info info = SafeFile::info(m_path);
    if (!info.exists) return false;
    return info.size != m_diskSize || info.modifiedNs != m_diskTimeNs;
}
