// SPDX-License-Identifier: GPL-3.0-or-later
// A document's file: path, encoding, line endings, modified state, reading and writing bytes.
#include "documents/Document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 control of the same
// value so that every byte survives a round trip.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

bool encodeCp1252(const QString &text, QByteArray *bytes)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    const QChar *src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = src[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            dst[i] = static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k) {
            if (kCp1252High[k] == c) { found = k; break; }
        }
        if (found < 0) return false;
        dst[i] = static_cast<char>(0x80 + found);
    }
    *bytes = out;
    return true;
}

const QByteArray kBom("\xEF\xBB\xBF", 3);

Document::Error ioError(const QFileDevice &file, int savedErrno)
{
    return {savedErrno, file.errorString()};
}

} // namespace

QString Document::decode(const QByteArray &bytes, Encoding *encoding)
{
    const bool bom = bytes.startsWith(kBom);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes).sliced(bom ? 3 : 0));
    if (!utf8.hasError()) {
        *encoding = bom ? Encoding::Utf8Bom : Encoding::Utf8;
        return text;
    }
    *encoding = Encoding::Windows1252;
    return decodeCp1252(bytes.constData(), bytes.size());
}

bool Document::encode(const QString &text, Encoding encoding, QByteArray *bytes)
{
    switch (encoding) {
    case Encoding::Windows1252:
        return encodeCp1252(text, bytes);
    case Encoding::Utf8Bom:
        *bytes = kBom + text.toUtf8();
        return true;
    case Encoding::Utf8:
        break;
    }
    *bytes = text.toUtf8();
    return true;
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

QString Document::writeTarget(const QString &path)
{
    QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    // A dangling link: create the file it points at.
    return info.symLinkTarget();
}

bool Document::readBytes(const QString &path, QByteArray *bytes, Error *error)
{
    QFileInfo info(path);
    if (info.isDir()) {
        *error = {EISDIR, QStringLiteral("'%1' is a folder, not a file.").arg(path)};
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ioError(file, errno);
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = ioError(file, errno);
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
        *utf8 = decodeCp1252(bytes.constData(), bytes.size()).toUtf8();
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
    const QString target = writeTarget(path);
    if (QFileInfo(target).isDir()) {
        *error = {EISDIR, QStringLiteral("'%1' is a folder.").arg(target)};
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = ioError(file, errno);
        return false;
    }
    if (QFile::exists(target)) file.setPermissions(QFile::permissions(target));
    if (file.write(bytes) != bytes.size()) {
        const int saved = errno;
        *error = ioError(file, saved);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = ioError(file, errno);
        return false;
    }
    return true;
}

bool Document::save(const QString &path, const QString &text, Error *error)
{
    QByteArray bytes;
    Encoding encoding = m_encoding;
    if (!encode(text, encoding, &bytes)) {
        encoding = Encoding::Utf8;
        encode(text, encoding, &bytes);
    }
    if (!writeFile(path, bytes, error)) return false;
    m_encoding = encoding;
    m_path = path;
    takeStamp();
    return true;
}

bool Document::saveCopy(const QString &path, const QString &text, Error *error) const
{
    QByteArray bytes;
    if (!encode(text, m_encoding, &bytes)) encode(text, Encoding::Utf8, &bytes);
    return writeFile(path, bytes, error);
}

void Document::takeStamp()
{
    QFileInfo info(m_path);
    m_diskSize = info.exists() ? info.size() : -1;
    m_diskTime = info.exists() ? info.lastModified() : QDateTime();
}

void Document::acceptDiskState() { takeStamp(); }

bool Document::changedOnDisk() const
{
    if (m_path.isEmpty() || m_diskSize < 0) return false;
    QFileInfo info(m_path);
    if (!info.exists()) return false;
    return info.size() != m_diskSize || info.lastModified() != m_diskTime;
}
