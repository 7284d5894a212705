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
    appendBytes(bytes.constData(), bytes.size());
    return lineCount() - before;
}

qsizetype FindResults::append(Block &&block)
{
    if (block.bytes.isEmpty())
        return 0;
    const qsizetype before = lineCount();
    if (!m_tail.isEmpty() || block.starts.empty() || !block.bytes.endsWith('\n')) {
        // The block goes on an unfinished line (or is no block of whole lines): line by line.
        appendBytes(block.bytes.constData(), block.bytes.size());
        return lineCount() - before;
    }
    m_textBytes += block.bytes.size();
    m_longest = qMax(m_longest, block.longest);
    const quint64 high = quint64(m_blocks.size()) << 32;
    for (const quint32 start : block.starts)
        m_starts.push_back(high | start);
    m_blocks.push_back(std::move(block.bytes));
    block = Block();
    return lineCount() - before;
}

void FindResults::appendBytes(const char *p, qsizetype size)
{
    m_textBytes += size;
    const char *end = p + size;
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
}

void FindResults::commit(const char *data, qsizetype size)
{
    // A '\r' before the break stays stored and is left out when the line is read.
    m_longest = qMax(m_longest, size > 0 && data[size - 1] == '\r' ? size - 1 : size);
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < size + 1) {
        // The last block is left as it is (its spare room is at most one line long).
        m_blocks.emplace_back();
        m_blocks.back().reserve(qMax(BlockSize, size + 1));
    }
    QByteArray &block = m_blocks.back();
    m_starts.push_back((quint64(m_blocks.size() - 1) << 32) | quint64(block.size()));
    block.append(data, size);
    block.append('\n');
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
    // Without its '\n', and without a '\r' before it.
    const char *data = m_blocks[block].constData();
    --end;
    if (end > offset && data[end - 1] == '\r')
        --end;
    return QByteArrayView(data + offset, end - offset);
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
