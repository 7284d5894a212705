// SPDX-License-Identifier: GPL-3.0-or-later
// The files "hotkeys.dat" and "macros.dat": their byte layouts, read as untrusted input.
#include "editor_config/EditorFiles.h"

#include "app/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace mCodeMax {

namespace {

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxEditorFileSize) return std::nullopt;
    return f.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    SafeFile::Error error;
    if (SafeFile::write(path, bytes, &error)) return true;
    qWarning("pennimore: %s not saved: %s", qUtf8Printable(path),
             qUtf8Printable(error.description));
    return false;
}

} // namespace

std::optional<QByteArray> decodeHotkeysFile(const QByteArray &file)
{
    if (file.size() < 4) return std::nullopt;
    const qint32 upper = qFromLittleEndian<qint32>(file.constData());
    if (upper < 0 || qint64(upper) + 1 > file.size() - 4) return std::nullopt;
    return file.mid(4, qsizetype(upper) + 1);
}

QByteArray encodeHotkeysFile(const QByteArray &table)
{
    QByteArray out;
    out.reserve(4 + table.size());
    put32(out, quint32(qint32(table.size() - 1)));
    out.append(table);
    return out;
}

std::optional<MacroSlotBytes> decodeMacrosFile(const QByteArray &file)
{
    MacroSlotBytes macroSlots;
    const char *p = file.constData();
    qint64 pos = 0;
    const qint64 size = file.size();
    for (QByteArray &slot : macroSlots) {
        if (size - pos < 6) return std::nullopt;
        const quint16 dims = qFromLittleEndian<quint16>(p + pos + 4);
        pos += 6;
        if (dims == 0) continue;
        if (dims != 1 || size - pos < 8) return std::nullopt;
        const qint32 count = qFromLittleEndian<qint32>(p + pos);
        pos += 8;   // count and lower bound; the bound does not change the bytes
        if (count < 0 || count > size - pos) return std::nullopt;
        slot = file.mid(pos, count);
        pos += count;
    }
    return macroSlots;
}

QByteArray encodeMacrosFile(const MacroSlotBytes &macroSlots)
{
    QByteArray out;
    for (const QByteArray &slot : macroSlots) {
        put32(out, 0);
        if (slot.isEmpty()) {
            out.append("\0\0", 2);
            continue;
        }
        out.append("\1\0", 2);
        put32(out, quint32(slot.size()));
        put32(out, 0);
        out.append(slot);
    }
    return out;
}

QString hotkeysSource(const QString &profileFile, const QString &configFile)
{
    if (QFileInfo(profileFile).isFile()) return profileFile;
    if (QFileInfo(configFile).isFile()) return configFile;
    return QString();
}

std::optional<QByteArray> readHotkeys(const QString &path)
{
    const auto bytes = readFile(path);
    return bytes ? decodeHotkeysFile(*bytes) : std::nullopt;
}

bool writeHotkeys(const QString &path, const QByteArray &table)
{
    return writeFile(path, encodeHotkeysFile(table));
}

std::optional<MacroSlotBytes> readMacros(const QString &path)
{
    const auto bytes = readFile(path);
    return bytes ? decodeMacrosFile(*bytes) : std::nullopt;
}

bool writeMacros(const QString &path, const MacroSlotBytes &macroSlots)
{
    return writeFile(path, encodeMacrosFile(macroSlots));
}

} // namespace mCodeMax
