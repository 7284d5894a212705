// SPDX-License-Identifier: GPL-3.0-or-later
// The result lines of "Find in files", stored compactly: UTF-8 text in large blocks and one
// index entry per line, so a million hits cost little more than their text.
#include "tools/FindResults.h"

#include <cstring>

qsizetype FindResults::append(QStringView piece)
{
    if (piece.isEmpty())
        return 0;
    const qsizetype before = lineCount();
    const QByteArray bytes = piece.toUtf8();
    m_textBytes += bytes.size();
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end) {
        const auto *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!nl) {
            m_tail.append(p, end - p);
            break;
        }
        if (m_tail.isEmpty()) {
            commit(p, nl - p);
        } else {
            m_tail.append(p, nl - p);
            commit(m_tail.constData(), m_tail.size());
            m_tail = QByteArray();
        }
        p = nl + 1;
    }
    m_longest = qMax(m_longest, m_tail.size());
    return lineCount() - before;
}

void FindResults::commit(const char *data, qsizetype size)
{
    if (size > 0 && data[size - 1] == '\r')
        --size;
    m_longest = qMax(m_longest, size);
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < size) {
        // The last block is left as it is (its spare room is at most one line long).
        m_blocks.emplace_back();
        m_blocks.back().reserve(qMax(BlockSize, size));
    }
    QByteArray &block = m_blocks.back();
    m_starts.push_back((quint64(m_blocks.size() - 1) << 32) | quint64(block.size()));
    block.append(data, size);
}

void FindResults::clear()
{
    // Swapped with empty ones, so the memory goes and does not wait for the next search.
    std::vector<QByteArray>().swap(m_blocks);
    std::vector<quint64>().swap(m_starts);
    m_tail = QByteArray();
    m_textBytes = 0;
    m_longest = 0;
}

qsizetype FindResults::lineCount() const
{
    return qsizetype(m_starts.size()) + (m_tail.isEmpty() ? 0 : 1);
}

QByteArrayView FindResults::bytesOf(qsizetype index) const
{
    const qsizetype finished = qsizetype(m_starts.size());
    if (index < 0 || index > finished || (index == finished && m_tail.isEmpty()))
        return {};
    if (index == finished)
        return m_tail;
    const quint64 start = m_starts[size_t(index)];
    const size_t block = size_t(start >> 32);
    const qsizetype offset = qsizetype(start & 0xffffffffu);
    qsizetype end = m_blocks[block].size();
    if (index + 1 < finished && (m_starts[size_t(index + 1)] >> 32) == block)
        end = qsizetype(m_starts[size_t(index + 1)] & 0xffffffffu);
    return QByteArrayView(m_blocks[block].constData() + offset, end - offset);
}

QString FindResults::line(qsizetype index) const
{
    return QString::fromUtf8(bytesOf(index));
}

QString FindResults::text(qsizetype first, qsizetype last) const
{
    const qsizetype count = lineCount();
    if (last < 0 || last >= count)
        last = count - 1;
    first = qMax<qsizetype>(0, first);
    QByteArray out;
    qsizetype size = 0;
    for (qsizetype i = first; i <= last; ++i)
        size += bytesOf(i).size() + 1;
    out.reserve(size);
    for (qsizetype i = first; i <= last; ++i) {
        out.append(bytesOf(i));
        if (i < qsizetype(m_starts.size()))
            out.append('\n');
    }
    return QString::fromUtf8(out);
}

qsizetype FindResults::storedBytes() const
{
    qsizetype bytes = m_tail.capacity() + qsizetype(m_starts.capacity() * sizeof(quint64));
    for (const QByteArray &block : m_blocks)
        bytes += block.capacity();
    return bytes;
}
