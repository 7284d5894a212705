// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/ProjectFile.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace ProjectFile {

// Project files are small; anything larger than this is not one of ours.
static constexpr qint64 MaxFileSize = qint64(64) << 20;

// Reads up to the first NUL, so a default all-NUL field reads as "", and "abc" followed by 257
// spaces reads as "abc".
QString TextField::text() const
{
    const qsizetype nul = m_bytes.indexOf('\0');
    QByteArray used = nul < 0 ? m_bytes : m_bytes.left(nul);
    // Spaces only, as they pad the field; other white space belongs to the value.
    qsizetype begin = 0;
    qsizetype end = used.size();
    while (begin < end && used.at(begin) == ' ')
        ++begin;
    while (end > begin && used.at(end - 1) == ' ')
        --end;
    return SafeFile::decodeName(used.mid(begin, end - begin));
}

void TextField::setText(const QString &text)
{
    // The encoded name is cut at 260 bytes, and the rest is filled with spaces. An empty text
    // therefore becomes 260 spaces: it reads as "" but differs, byte for byte and under
    // operator==, from a field that never got a value.
    QByteArray bytes = SafeFile::encodeName(text).left(FieldSize);
    bytes.append(QByteArray(FieldSize - bytes.size(), ' '));
    m_bytes = bytes;
}

TextField TextField::fromBytes(QByteArray bytes)
{
    // The check runs only in debug builds. Reader::field always passes exactly FieldSize bytes.
    Q_ASSERT(bytes.size() == FieldSize);
    TextField field;
    field.m_bytes = std::move(bytes);
    return field;
}

namespace {

// Writes the value little-endian, as the layout requires. putInt32 below does the same with four
// bytes.
void putInt16(QByteArray &out, qint16 value)
{
    char buf[2];
    qToLittleEndian<qint16>(value, buf);
    out.append(buf, 2);
}

void putInt32(QByteArray &out, qint32 value)
{
    char buf[4];
    qToLittleEndian<qint32>(value, buf);
    out.append(buf, 4);
}

// A cursor over untrusted bytes: every take checks what is left.
class Reader {
public:
    // Holds only a reference, so the byte array must outlive the Reader; in decode the Reader
    // reads the caller's argument.
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}
    qsizetype left() const { return m_bytes.size() - m_pos; }
    bool take(qsizetype n, QByteArray *out)
    {
        // A negative or too-large n is refused before anything moves, so on failure both the
        // position and *out stay unchanged.
        if (n < 0 || n > left())
            return false;
        *out = m_bytes.mid(m_pos, n);
        m_pos += n;
        return true;
    }
    bool int16(qint16 *out)
    {
        if (left() < 2)
            return false;
        *out = qFromLittleEndian<qint16>(m_bytes.constData() + m_pos);
        m_pos += 2;
        return true;
    }
    bool uint16(quint16 *out)
    {
        if (left() < 2)
            return false;
        *out = qFromLittleEndian<quint16>(m_bytes.constData() + m_pos);
        m_pos += 2;
        return true;
    }
    bool int32(qint32 *out)
    {
        if (left() < 4)
            return false;
        *out = qFromLittleEndian<qint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    bool field(TextField *out)
    {
        QByteArray bytes;
        if (!take(FieldSize, &bytes))
            return false;
        *out = TextField::fromBytes(std::move(bytes));
        return true;
    }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

// The fields are read in the order of the layout from offset 11 to 2095; encode writes them in the
// same order, and the two must keep matching. Any non-zero flag counts as true, not only the -1
// that encode writes.
bool readSettings(Reader &in, Settings *s)
{
    qint16 replace = 0;
    if (!in.int16(&replace))
        return false;
    s->replaceRoot = replace != 0;
    for (TextField *f : {&s->rootDir, &s->serverAdd, &s->imageDir, &s->cssDir, &s->indexFile,
                         &s->jsDir})
        if (!in.field(f))
            return false;
    if (!in.int16(&s->lineDel))
        return false;
    for (TextField &f : s->reserved)
        if (!in.field(&f))
            return false;
    return true;
}

bool readMembers(Reader &in, qint32 countMinusOne, QStringList *members)
{
    if (countMinusOne < 0)
        return false;
    // The count is taken in 64 bits, so a stored value of INT32_MAX gives a count of 2147483648
    // without overflowing.
    const qint64 count = qint64(countMinusOne) + 1;
    // Each entry takes at least its two length bytes.
    if (count > in.left() / 2)
        return false;
    members->reserve(qsizetype(count));
    for (qint64 i = 0; i < count; ++i) {
        quint16 length = 0;
        QByteArray path;
        // The length is read unsigned, so any value from 0 to 65535 is accepted, and take fails
        // when the file has fewer bytes than that.
        if (!in.uint16(&length) || !in.take(length, &path))
            return false;
        members->append(SafeFile::decodeName(path));
    }
    // Bytes left over after the last member make the whole file invalid.
    return in.left() == 0;
}

} // namespace

std::optional<QByteArray> encode(const Settings &settings, const QStringList &members)
{
    // A project without members is never encoded, and the stored count minus one must fit in a
    // qint32.
    if (members.isEmpty() || members.size() - 1 > std::numeric_limits<qint32>::max())
        return std::nullopt;
    QByteArray out;
    // The reserve is only an estimate of 64 bytes per member; it affects allocation, not the
    // output.
    out.reserve(ListOffset + members.size() * 64);
    putInt32(out, qint32(members.size() - 1));
    out.append(Signature, 7);
    // True is stored as -1, as the layout gives the flag as 0 or -1.
    putInt16(out, settings.replaceRoot ? qint16(-1) : qint16(0));
    for (const TextField *f : {&settings.rootDir, &settings.serverAdd, &settings.imageDir,
                               &settings.cssDir, &settings.indexFile, &settings.jsDir})
        out.append(f->bytes());
    putInt16(out, settings.lineDel);
    for (const TextField &f : settings.reserved)
        out.append(f.bytes());
    for (const QString &member : members) {
        const QByteArray path = SafeFile::encodeName(member);
        if (path.size() > std::numeric_limits<quint16>::max())
            return std::nullopt;
        // The length is written as the bit pattern of a quint16 in the int16 slot, so lengths from
        // 32768 to 65535 come back unchanged when readMembers reads them unsigned.
        putInt16(out, qint16(quint16(path.size())));
        out.append(path);
    }
    return out;
}

std::optional<Contents> decode(const QByteArray &bytes)
{
    Reader in(bytes);
    qint32 countMinusOne = 0;
    QByteArray signature;
    if (!in.int32(&countMinusOne) || !in.take(7, &signature))
        return std::nullopt;
    Contents contents;
    // The seven bytes decide the layout. For the older layout, the Reader already stands at offset
    // 11, where that layout's member list starts, and settings stays empty.
    if (signature == QByteArrayView(Signature, 7)) {
        Settings settings;
        if (!readSettings(in, &settings))
            return std::nullopt;
        contents.settings = std::move(settings);
    }
    if (!readMembers(in, countMinusOne, &contents.members))
        return std::nullopt;
    return contents;
}

bool save(const QString &path, const Settings &settings, const QStringList &members,
          SafeFile::Error *error)
{
    const auto bytes = encode(settings, members);
    if (!bytes) {
        // Code 0 with a message describes a failure of encode; the file on disk is not touched in
        // that case.
        if (error)
            *error = {0, members.isEmpty() ? QStringLiteral("The project contains no files.")
                                           : QStringLiteral("A member path is too long.")};
        return false;
    }
    return SafeFile::write(path, *bytes, error);
}

std::optional<Contents> load(const QString &path, SafeFile::Error *error)
{
    QByteArray bytes;
    // A file above MaxFileSize (64 MiB) is refused by the read itself, before decode sees any of
    // its bytes.
    if (!SafeFile::read(path, &bytes, error, MaxFileSize))
        return std::nullopt;
    return decode(bytes);
}

} // namespace ProjectFile
