// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/cPicDim.h"
#include "base/SafeFile.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

// Bytes past the end of the buffer read as 0, like a zero-filled buffer.
struct Bytes {
    const QByteArray &data;
    unsigned char operator[](qsizetype i) const
    {
        return i >= 0 && i < data.size() ? static_cast<unsigned char>(data[i]) : 0;
    }
    uint32_t be32(qsizetype i) const
    {
        return uint32_t((*this)[i]) << 24 | uint32_t((*this)[i + 1]) << 16 |
               uint32_t((*this)[i + 2]) << 8 | (*this)[i + 3];
    }
    uint32_t le32(qsizetype i) const
    {
        return uint32_t((*this)[i + 3]) << 24 | uint32_t((*this)[i + 2]) << 16 |
               uint32_t((*this)[i + 1]) << 8 | (*this)[i];
    }
    int le16(qsizetype i) const { return cPicDim::Mult((*this)[i], (*this)[i + 1]); }
    int be16(qsizetype i) const { return cPicDim::Mult((*this)[i + 1], (*this)[i]); }
};

// Sizes are whole 32-bit fields; a value beyond int (no real picture) counts as unknown.
int size32(uint32_t value)
{
    return value <= 0x7fffffffu ? int(value) : 0;
}

constexpr qsizetype kScanEnd = 65524;  // the last index a marker search may reach

} // namespace

QString cPicDim::TypeString() const
{
    switch (m_type) {
    case GIF: return QStringLiteral("GIF");
    case JPEG: return QStringLiteral("JPEG");
    case PNG: return QStringLiteral("PNG");
    case BMP: return QStringLiteral("BMP");
    default: return QStringLiteral("Unknown");
    }
}

bool cPicDim::ReadImageInfo(const QString &path)
{
    m_width = m_height = m_depth = 0;
    m_type = Unknown;
    // The fixed headers lie in the first 32 bytes; only a JPEG search reads further, and
    // never past the buffer size. A pipe or a device is refused, not read.
    QByteArray head;
    SafeFile::Error error;
    if (!SafeFile::readHead(path, kBufferSize, &head, &error))
        return false;
    const Bytes b{head};
    const bool fixedHeader = (b[0] == 137 && b[1] == 80 && b[2] == 78) ||
                             (b[0] == 71 && b[1] == 73 && b[2] == 70) || (b[0] == 66 && b[1] == 77);
    if (fixedHeader && head.size() > 32)
        head.truncate(32);
    ReadImageInfo(head);
    return true;
}

void cPicDim::ReadImageInfo(const QByteArray &head)
{
    m_width = m_height = m_depth = 0;
    m_type = Unknown;
    const Bytes b{head};
    if (b[0] == 137 && b[1] == 80 && b[2] == 78) {
        m_type = PNG;
        const int bits = b[24];
        switch (b[25]) {
        case 0: m_depth = bits; break;
        case 2: m_depth = 3 * bits; break;
        case 3: m_depth = 8; break;
        case 4: m_depth = 2 * bits; break;
        case 6: m_depth = 4 * bits; break;
        default: m_type = Unknown; m_depth = 0; break;
        }
        if (m_type == PNG) {
            m_width = size32(b.be32(16));
            m_height = size32(b.be32(20));
        }
    }
    if (b[0] == 71 && b[1] == 73 && b[2] == 70) {
        m_type = GIF;
        m_width = b.le16(6);
        m_height = b.le16(8);
        m_depth = (b[10] & 7) + 1;
    }
    if (b[0] == 66 && b[1] == 77) {
        m_type = BMP;
        if (b.le32(14) == 12) {
            // The old core header has 16-bit fields.
            m_width = b.le16(18);
            m_height = b.le16(20);
            m_depth = b.le16(24);
        } else {
            // The height is negative for pictures stored top-down.
            m_width = size32(uint32_t(std::abs(int64_t(int32_t(b.le32(18))))));
            m_height = size32(uint32_t(std::abs(int64_t(int32_t(b.le32(22))))));
            m_depth = b[28];
        }
    }
    if (m_type == Unknown)
        readJpeg(head);
}

void cPicDim::readJpeg(const QByteArray &head)
{
    const Bytes b{head};
    qsizetype i = 0;
    while (!(b[i] == 255 && b[i + 1] == 216 && b[i + 2] == 255)) {
        if (++i > kScanEnd)
            return;
    }
    qsizetype p = i + 2;
    while (p < kScanEnd + 1) {
        qsizetype w = p;
        while (!(b[w] == 255 && b[w + 1] != 255)) {
            if (++w > kScanEnd)
                return;
        }
        const int m = b[w + 1];
        if (m >= 192 && m <= 207 && m != 196 && m != 200 && m != 204) {
            m_type = JPEG;
            m_height = b.be16(w + 5);
            m_width = b.be16(w + 7);
            m_depth = b[w + 9] * 8;
            return;
        }
        // Segments are skipped by their length, which counts its own two bytes.
        p = w + 1 + b.be16(w + 2);
    }
}
