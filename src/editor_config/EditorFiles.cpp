// SPDX-License-Identifier: GPL-3.0-or-later
// The files "hotkeys.dat" and "macros.dat": their byte layouts, read as untrusted input.
#include "editor_config/EditorFiles.h"

#include "base/SafeFile.h"
#include "editor_config/KeyTable.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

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
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(path, &bytes, &error, MaxEditorFileSize)) return std::nullopt;
    return bytes;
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

namespace {

constexpr qint64 kRecordHeader = 6;     // unused 4 bytes, dimensions
constexpr qint64 kBounds = 8;           // element count, lower bound
constexpr qint64 kResyncWindow = 1 << 20;   // where the record after a damaged one is sought

// One record at pos: its macro bytes (into slot, when given) and the position after it;
// nullopt when the bytes there are no whole record. With fullCheck the macro must decode,
// else its header must fit.
std::optional<qint64> readRecord(const QByteArray &file, qint64 pos, QByteArray *slot,
                                 bool fullCheck)
{
    const char *p = file.constData();
    const qint64 size = file.size();
    if (size - pos < kRecordHeader) return std::nullopt;
    const quint16 dims = qFromLittleEndian<quint16>(p + pos + 4);
    pos += kRecordHeader;
    if (dims == 0) {
        if (slot) slot->clear();
        return pos;
    }
    if (dims != 1 || size - pos < kBounds) return std::nullopt;
    const qint32 count = qFromLittleEndian<qint32>(p + pos);
    pos += kBounds;     // the lower bound does not change the bytes
    if (count < 0 || count > size - pos) return std::nullopt;
    const QByteArray bytes = QByteArray::fromRawData(p + pos, count);
    if (macroApply(bytes) && !(fullCheck ? decodeMacro(bytes).has_value() : looksLikeMacro(bytes)))
        return std::nullopt;
    if (slot) *slot = QByteArray(p + pos, count);
    return pos + count;
}

// Reads the records of slots first to 9 from pos (into macros, when given); true when they end
// exactly at the file's end.
bool readTail(const QByteArray &file, qint64 pos, int first, MacroSlotBytes *macros)
{
    for (int i = first; i < MacroSlots; ++i) {
        const auto next = readRecord(file, pos, macros ? &(*macros)[i] : nullptr, false);
        if (!next) return false;
        pos = *next;
    }
    return pos == file.size();
}

} // namespace

MacrosFile decodeMacrosFile(const QByteArray &file)
{
    MacrosFile out;
    qint64 pos = 0;
    for (int i = 0; i < MacroSlots; ++i) {
        if (const auto next = readRecord(file, pos, &out.macros[i], true)) {
            pos = *next;
            continue;
        }
        // Slot i is damaged: find where slots i + 1 to 9 begin, if anywhere.
        out.complete = false;
        out.macros[i].clear();
        if (i + 1 < MacroSlots) {
            // The search is bounded so that a hostile file cannot stall the start; a real
            // record is far shorter than the window.
            const qint64 end = std::min<qint64>(file.size(), pos + kResyncWindow);
            for (qint64 at = pos + kRecordHeader; at < end; ++at) {
                if (readTail(file, at, i + 1, nullptr)) {
                    readTail(file, at, i + 1, &out.macros);
                    for (int j = i + 1; j < MacroSlots; ++j)
                        if (macroApply(out.macros[j]) && !decodeMacro(out.macros[j]))
                            out.macros[j].clear();
                    break;
                }
            }
        }
        return out;
    }
    if (pos != file.size()) out.complete = false;    // bytes after the tenth record
    return out;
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

MacrosFile readMacros(const QString &path)
{
    if (!QFileInfo::exists(path)) return {};
    const auto bytes = readFile(path);
    if (!bytes) return {MacroSlotBytes(), false};
    return decodeMacrosFile(*bytes);
}

bool writeMacros(const QString &path, const MacroSlotBytes &macroSlots)
{
    return writeFile(path, encodeMacrosFile(macroSlots));
}

} // namespace mCodeMax
