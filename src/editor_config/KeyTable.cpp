// SPDX-License-Identifier: GPL-3.0-or-later
// Our byte form of the edit control's key bindings and recorded macros.
#include "editor_config/KeyTable.h"

#include <QtEndian>

#include <cstring>

namespace mCodeMax {

namespace {

constexpr char kTableMagic[4] = {'P', 'M', 'K', 'T'};
constexpr char kMacroMagic[4] = {'P', 'M', 'M', 'C'};
// 4 bytes signature, 2 bytes version, 2 bytes reserved, 4 bytes count.
constexpr int kHeader = 12;
constexpr int kBindingSize = 12;

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put64(QByteArray &out, quint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

void putHeader(QByteArray &out, const char *magic, quint32 count)
{
    out.append(magic, 4);
    // Version 1 and reserved 0, as two little-endian 16-bit words. Appending with a length copies
    // the zero bytes too.
    out.append("\x01\x00\x00\x00", 4);
    put32(out, count);
}

// Reads through a byte array, refusing any read past its end.
class Reader {
public:
    // Holds a reference, so a Reader must not outlive the array it was given. Every read fails
    // without moving when too few bytes remain.
    explicit Reader(const QByteArray &b) : m_b(b) {}
    qsizetype left() const { return m_b.size() - m_pos; }
    bool u32(quint32 &v)
    {
        if (left() < 4) return false;
        v = qFromLittleEndian<quint32>(m_b.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    bool u64(quint64 &v)
    {
        if (left() < 8) return false;
        v = qFromLittleEndian<quint64>(m_b.constData() + m_pos);
        m_pos += 8;
        return true;
    }
    bool bytes(qsizetype n, QByteArray &v)
    {
        if (n < 0 || left() < n) return false;
        v = m_b.mid(m_pos, n);
        m_pos += n;
        return true;
    }
    // Only the signature and the 16-bit version are checked. The reserved word is skipped unread,
    // and the count then follows at offset 8.
    bool header(const char *magic, quint32 &count)
    {
        if (left() < kHeader || std::memcmp(m_b.constData() + m_pos, magic, 4) != 0) return false;
        const char *p = m_b.constData() + m_pos + 4;
        if (qFromLittleEndian<quint16>(p) != 1) return false;
        m_pos += 8;
        return u32(count);
    }

private:
    const QByteArray &m_b;
    qsizetype m_pos = 0;
};

} // namespace

QByteArray encodeKeyTable(const QList<KeyBinding> &bindings)
{
    QByteArray out;
    out.reserve(kHeader + bindings.size() * kBindingSize);
    putHeader(out, kTableMagic, quint32(bindings.size()));
    for (const KeyBinding &b : bindings) {
        put32(out, quint32(b.key.key()));
        put32(out, quint32(b.key.keyboardModifiers().toInt()));
        put32(out, quint32(b.command));
    }
    return out;
}

std::optional<QList<KeyBinding>> decodeKeyTable(const QByteArray &bytes)
{
    Reader r(bytes);
    quint32 count = 0;
    // The length must match exactly: count 2 needs 12 + 24 = 36 bytes in all. Because of this, the
    // three reads per record below cannot run short, and their results go unchecked.
    if (!r.header(kTableMagic, count) || count > MaxKeyBindings
        || r.left() != qsizetype(count) * kBindingSize)
        return std::nullopt;
    QList<KeyBinding> out;
    out.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        quint32 key = 0, modifiers = 0, cmd = 0;
        r.u32(key);
        r.u32(modifiers);
        r.u32(cmd);
        // A key code beyond the last Qt key is no key: the file is damaged.
        if (key > quint32(Qt::Key_unknown)) return std::nullopt;
        // Modifier bits are taken as stored. The command is cast back to signed, so negative
        // numbers survive the round trip.
        out.append({QKeyCombination(Qt::KeyboardModifiers::fromInt(int(modifiers)),
                                    Qt::Key(key)),
                    qint32(cmd)});
    }
    return out;
}

QByteArray encodeMacro(const QList<MacroStep> &steps)
{
    QByteArray out;
    putHeader(out, kMacroMagic, quint32(steps.size()));
    for (const MacroStep &s : steps) {
        put32(out, quint32(s.message));
        // The unsigned cast keeps the bit pattern, so the qint64 cast in decodeMacro restores
        // negative parameters.
        put64(out, quint64(s.wParam));
        put64(out, quint64(s.lParam));
        const QByteArray text = s.text.toUtf8();
        put32(out, quint32(text.size()));
        out.append(text);
    }
    return out;
}

bool looksLikeMacro(const QByteArray &bytes)
{
    Reader r(bytes);
    quint32 count = 0;
    // 24 bytes is a step with empty text: count 3 needs at least 72 bytes after the header. Text
    // lengths are not walked, so this can pass bytes that decodeMacro rejects.
    return r.header(kMacroMagic, count) && count <= MaxMacroSteps
        && r.left() / 24 >= qsizetype(count);
}

std::optional<QList<MacroStep>> decodeMacro(const QByteArray &bytes)
{
    Reader r(bytes);
    quint32 count = 0;
    if (!r.header(kMacroMagic, count) || count > MaxMacroSteps) return std::nullopt;
    // Each step takes at least 24 bytes: a count the rest cannot hold is a damaged macro.
    if (r.left() / 24 < qsizetype(count)) return std::nullopt;
    QList<MacroStep> out;
    out.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        MacroStep s;
        quint32 message = 0, len = 0;
        quint64 wParam = 0, lParam = 0;
        QByteArray text;
        // Any short read, or a text length above MaxMacroText, ends decoding with nullopt. The
        // length is checked before any bytes are copied.
        if (!r.u32(message) || !r.u64(wParam) || !r.u64(lParam) || !r.u32(len)
            || len > MaxMacroText || !r.bytes(qsizetype(len), text))
            return std::nullopt;
        // fromUtf8 replaces malformed sequences rather than failing.
        s.text = QString::fromUtf8(text);
        s.message = qint32(message);
        s.wParam = qint64(wParam);
        s.lParam = qint64(lParam);
        out.append(s);
    }
    // Bytes left over after the last step make the whole macro invalid.
    if (r.left() != 0) return std::nullopt;
    return out;
}

} // namespace mCodeMax
