// SPDX-License-Identifier: GPL-3.0-or-later
// A document's file: path, encoding, line endings, modified state, reading and writing bytes.
#include "documents/Document.h"

#include "markup/AnsiText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

Document::Error ioError(const QFileDevice &file, int savedErrno)
{
    return {savedErrno, file.errorString()};
}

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
