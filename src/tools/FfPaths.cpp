// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list of "Find in files" ("ffpaths.dat" in the profile folder).
#include "tools/FfPaths.h"

#include "base/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace FfPaths {

namespace {
constexpr qint64 kMaxFile = 16 * 1024 * 1024; // far beyond any real folder list
}

QList<Entry> parse(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4)
        return {};
    const qint32 last = qFromLittleEndian<qint32>(p);
    // Each entry takes at least four bytes: a count beyond that is damage, not a big list.
    if (last < 0 || qint64(last) + 1 > (n - 4) / 4)
        return {};
    QList<Entry> entries;
    entries.reserve(last + 1);
    qsizetype pos = 4;
    for (qint32 i = 0; i <= last; ++i) {
        if (n - pos < 2)
            return {};
        const qint16 len = qFromLittleEndian<qint16>(p + pos);
        pos += 2;
        if (len < 0 || n - pos < qsizetype(len) + 2)
            return {};
        const QString path = SafeFile::decodeName(bytes.mid(pos, len));
        pos += len;
        const qint16 mark = qFromLittleEndian<qint16>(p + pos);
        pos += 2;
        entries.append({path, mark != 0});
    }
    if (pos != n)
        return {};
    return entries;
}

QList<Entry> read(const QString &file)
{
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(file, &bytes, &error, kMaxFile))
        return {};
    return parse(bytes);
}

QByteArray serialize(const QList<Entry> &entries)
{
    QByteArray out;
    if (entries.isEmpty())
        return out;
    uchar buf[4];
    qToLittleEndian<qint32>(qint32(entries.size() - 1), buf);
    out.append(reinterpret_cast<const char *>(buf), 4);
    for (const Entry &e : entries) {
        // A path longer than a length field holds cannot be stored; it is cut (no real
        // folder comes near 32767 bytes).
        const QByteArray name = SafeFile::encodeName(e.path).left(0x7FFF);
        qToLittleEndian<qint16>(qint16(name.size()), buf);
        out.append(reinterpret_cast<const char *>(buf), 2);
        out.append(name);
        qToLittleEndian<qint16>(qint16(e.checked ? -1 : 0), buf);
        out.append(reinterpret_cast<const char *>(buf), 2);
    }
    return out;
}

bool write(const QString &file, const QList<Entry> &entries)
{
    if (entries.isEmpty())
        return !QFile::exists(file) || QFile::remove(file);
    SafeFile::Error error;
    return SafeFile::write(file, serialize(entries), &error);
}

QString cleanFolder(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace FfPaths
