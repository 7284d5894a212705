// SPDX-License-Identifier: GPL-3.0-or-later
// The character-to-entity table of config/SpecChar.txt and the two conversions it drives.
#include "markup/EntityTable.h"

#include "markup/AnsiText.h"

#include <QSet>

#include <algorithm>

namespace {

// An expansion that grows past this is a broken table; it stops growing rather than eat
// the memory.
constexpr qsizetype kMaxExpansion = 1 << 16;

std::u16string_view view(const QChar *p, qsizetype n)
{
    return {reinterpret_cast<const char16_t *>(p), static_cast<size_t>(n)};
}

bool isDecimal(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QString EntityTable::defaultExceptions()
{
    return QStringLiteral("<>\"");
}

QList<EntityTable::Entry> EntityTable::parse(const QString &text, QList<BadLine> *bad)
{
    QList<Entry> entries;
    const QStringList lines = AnsiText::splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (AnsiText::isSkippedListLine(line))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        const QString code = tab < 0 ? QString() : AnsiText::trimBlanks(line.left(tab));
        // More than three digits cannot be 0-255 and would overflow toInt for long runs.
        const int value = isDecimal(code) && code.size() <= 3 ? code.toInt() : -1;
        const QString entity = tab < 0 ? QString() : line.mid(tab + 1);
        if (value < 0 || value > 255 || entity.isEmpty()) {
            if (bad)
                bad->append({int(i + 1), line});
            continue;
        }
        entries.append({AnsiText::charForCode(value), entity});
    }
    return entries;
}

void EntityTable::setEntries(const QList<Entry> &entries)
{
    m_entries = entries;
    compile();
}

void EntityTable::setExceptions(const QString &exceptions)
{
    m_exceptions = exceptions;
    compile();
}

bool EntityTable::isException(QChar c) const
{
    return c == u' ' || m_exceptions.contains(c);
}

void EntityTable::compile()
{
    compileEncoder(m_encodeAll, false);
    compileEncoder(m_encodeWithExceptions, true);

    m_names.clear();
    m_nameIndex.clear();
    m_maxNameLength = 0;
    m_fastDecode = true;
    QSet<QChar> nameChars;
    for (const Entry &e : std::as_const(m_entries)) {
        if (isException(e.character))
            continue;
        const QString &s = e.entity;
        const QString name = s.mid(1, s.size() - 2);
        if (s.size() < 3 || s.front() != u'&' || s.back() != u';' || name.contains(u'&')
            || name.contains(u';')) {
            m_fastDecode = false;
        }
        for (QChar c : name)
            nameChars.insert(c);
        m_names.append(name);
    }
    for (const Entry &e : std::as_const(m_entries)) {
        if (isException(e.character))
            continue;
        if (e.character == u';' || (e.character != u'&' && nameChars.contains(e.character)))
            m_fastDecode = false;
    }
    if (!m_fastDecode) {
        m_names.clear();
        return;
    }
    int active = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (isException(m_entries[i].character))
            continue;
        const QString &name = m_names[active++];
        m_nameIndex[view(name.constData(), name.size())].push_back(i);
        m_maxNameLength = std::max(m_maxNameLength, int(name.size()));
    }
}

void EntityTable::compileEncoder(Encoder &enc, bool useExceptions) const
{
    enc.slot.assign(0x10000, -1);
    enc.expansion.clear();
    for (const Entry &first : m_entries) {
        const QChar c = first.character;
        if (enc.slot[c.unicode()] >= 0 || (useExceptions && isException(c)))
            continue;
        // Replacing one character everywhere maps each character on its own, so the whole
        // sequence of entries is the same as mapping each character through all of them.
        QString s(c);
        for (const Entry &e : m_entries) {
            if (useExceptions && isException(e.character))
                continue;
            if (s.contains(e.character) && s.size() < kMaxExpansion)
                s.replace(e.character, e.entity);
        }
        if (s.size() == 1 && s[0] == c)
            continue;
        enc.slot[c.unicode()] = std::int16_t(enc.expansion.size());
        enc.expansion.append(s);
    }
}

QString EntityTable::encode(const QString &text, bool useExceptions) const
{
    const Encoder &enc = useExceptions ? m_encodeWithExceptions : m_encodeAll;
    if (enc.expansion.isEmpty())
        return text;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    const std::int16_t *slot = enc.slot.data();
    QString out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const std::int16_t s = slot[p[i].unicode()];
        if (s < 0)
            continue;
        if (out.isNull())
            out.reserve(n + n / 8 + 16);
        out.append(p + run, i - run);
        out.append(enc.expansion[s]);
        run = i + 1;
    }
    if (run == 0)
        return text;
    out.append(p + run, n - run);
    return out;
}

QString EntityTable::decodeStepByStep(const QString &text) const
{
    QString out = text;
    for (const Entry &e : m_entries) {
        if (!isException(e.character) && !e.entity.isEmpty())
            out.replace(e.entity, QString(e.character));
    }
    return out;
}

QString EntityTable::decode(const QString &text) const
{
    if (!m_fastDecode)
        return decodeStepByStep(text);
    if (m_nameIndex.empty())
        return text;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    // The first entry after entry `after` whose name starts at `start` and ends before a ";"
    // (at *semi), or -1.
    auto match = [&](qsizetype start, int after, qsizetype *semi) -> int {
        const qsizetype limit = std::min(n, start + m_maxNameLength + 1);
        for (qsizetype j = start; j < limit; ++j) {
            const QChar c = p[j];
            if (c == u';') {
                if (j == start)
                    return -1;
                const auto it = m_nameIndex.find(view(p + start, j - start));
                if (it == m_nameIndex.end())
                    return -1;
                const auto k = std::upper_bound(it->second.begin(), it->second.end(), after);
                if (k == it->second.end())
                    return -1;
                *semi = j;
                return *k;
            }
            if (c == u'&')
                return -1;
        }
        return -1;
    };

    QString out;
    qsizetype from = 0;
    qsizetype i = 0;
    while (true) {
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0)
            break;
        qsizetype semi = 0;
        int idx = match(amp + 1, -1, &semi);
        if (idx < 0) {
            i = amp + 1;
            continue;
        }
        QChar c = m_entries[idx].character;
        qsizetype next = semi + 1;
        // A decoded "&" starts a new entity with the text after it, which the entries after
        // its own entry still see.
        while (c == u'&') {
            qsizetype semi2 = 0;
            const int idx2 = match(next, idx, &semi2);
            if (idx2 < 0)
                break;
            idx = idx2;
            c = m_entries[idx].character;
            next = semi2 + 1;
        }
        if (out.isNull())
            out.reserve(n);
        out.append(p + from, amp - from);
        out.append(c);
        from = i = next;
    }
    if (from == 0)
        return text;
    out.append(p + from, n - from);
    return out;
}
