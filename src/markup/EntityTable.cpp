// SPDX-License-Identifier: GPL-3.0-or-later
// The character-to-entity table of config/SpecChar.txt and the two conversions it drives.
#include "markup/EntityTable.h"

#include "base/AnsiText.h"
#include "base/SettingKeys.h"
#include "markup/FindChar.h"
#include "markup/HtmlEntityNames.h"

#include <QSet>

#include <algorithm>

namespace {

// An expansion that grows past this is a broken table; it stops growing rather than eat
// the memory.
constexpr qsizetype kMaxExpansion = 1 << 16;

// The view only points into the QChar buffer and reads its 16-bit units as char16_t. It stays
// valid only while that string is alive and unchanged, which is why the name sets are rebuilt
// together with the strings they look at.
std::u16string_view view(const QChar *p, qsizetype n)
{
    return {reinterpret_cast<const char16_t *>(p), static_cast<size_t>(n)};
}

// An empty string is not a number. A line with nothing before its tab, or with no tab at all,
// fails here and is reported as bad.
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

bool isAsciiAlpha(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

EntityTable::EntityTable(const EntityTable &other)
    : m_entries(other.m_entries), m_exceptions(other.m_exceptions)
{
    compile();
}

EntityTable &EntityTable::operator=(const EntityTable &other)
{
    if (this != &other) {
        m_entries = other.m_entries;
        m_exceptions = other.m_exceptions;
        // compile runs after both fields are set, because the encoders and the name index depend
        // on the entries and the exceptions together.
        compile();
    }
    return *this;
}

QString EntityTable::defaultExceptions()
{
    return Key::AllgSCExcept.defaultText();
}

QList<EntityTable::Entry> EntityTable::parse(const QString &text, QList<BadLine> *bad)
{
    QList<Entry> entries;
    // Bad lines are numbered from 1. The overlong test comes before isSkippedListLine, so an
    // overlong line is reported even where it would otherwise have been skipped.
    const QStringList lines = AnsiText::splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // An overlong line is no entry: its entity would be copied into every conversion.
        if (AnsiText::isOverlongListLine(line)) {
            if (bad)
                bad->append({int(i + 1), line});
            continue;
        }
        if (AnsiText::isSkippedListLine(line))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        const QString code = tab < 0 ? QString() : AnsiText::trimBlanks(line.left(tab));
        // More than three digits cannot be 0-255 and would overflow toInt for long runs.
        const int value = isDecimal(code) && code.size() <= 3 ? code.toInt() : -1;
        // The entity is all the text after the first tab, untrimmed, so any further tab or
        // trailing blank belongs to it.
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

// The blank counts as an exception whatever the exception string holds.
bool EntityTable::isException(QChar c) const
{
    return c == u' ' || m_exceptions.contains(c);
}

void EntityTable::compile()
{
    // All three builds read m_entries and m_exceptions, so every change to either must go through
    // compile.
    compileEncoder(m_encodeAll, false);
    compileEncoder(m_encodeWithExceptions, true);

    m_referenceNames.clear();
    m_referenceNameSet.clear();
    m_maxReferenceNameLength = 0;
    // A table name is the text between a leading "&" and a trailing ";" with neither sign inside:
    // "&nbsp;" gives "nbsp", while "&;" and "&a&b;" give none. Exception entries count here, so
    // encodeKeepingReferences keeps their references too.
    for (const Entry &e : std::as_const(m_entries)) {
        const QString &s = e.entity;
        if (s.size() < 3 || s.front() != u'&' || s.back() != u';')
            continue;
        const QString name = s.mid(1, s.size() - 2);
        if (name.contains(u'&') || name.contains(u';'))
            continue;
        m_referenceNames.append(name);
    }
    for (const QString &name : std::as_const(m_referenceNames)) {
        m_referenceNameSet.insert(view(name.constData(), name.size()));
        m_maxReferenceNameLength = std::max(m_maxReferenceNameLength, int(name.size()));
    }

    m_names.clear();
    m_nameIndex.clear();
    m_maxNameLength = 0;
    m_fastDecode = true;
    QSet<QChar> nameChars;
    // Only active entries take part in decoding. Any active entity that is not a plain "&name;"
    // turns the one-pass decoder off.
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
    // A decoded ";" could end a name. A decoded character that occurs in some name could join the
    // text around it into a new entity that a later entry of the step-by-step decoder would still
    // replace, and one pass cannot see that. A decoded "&" is allowed because scanEntities chains
    // it with the text that follows.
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
    // m_names holds one name per active entry in file order, so active walks it in step with i.
    // Indices are pushed in rising order, which keeps each vector sorted for the upper_bound in
    // scanEntities; entries with the same entity share one key.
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
    // There is one slot per UTF-16 code unit, 65536 in all, so encoding finds a character without
    // hashing; -1 means the character is copied unchanged.
    enc.slot.assign(0x10000, -1);
    enc.expansion.clear();
    for (const Entry &first : m_entries) {
        const QChar c = first.character;
        // A character already handled (a duplicate entry) is skipped here, but its duplicates are
        // still applied in their turn by the inner loop.
        if (enc.slot[c.unicode()] >= 0 || (useExceptions && isException(c)))
            continue;
        // Replacing one character everywhere maps each character on its own, so the whole
        // sequence of entries is the same as mapping each character through all of them.
        QString s(c);
        // Example: with entries ("&", "&amp;") then ("<", "&lt;"), "<" becomes "&lt;". In the
        // opposite order it becomes "&lt;" and then "&amp;lt;", just as replacing through the
        // whole text would.
        for (const Entry &e : m_entries) {
            if (useExceptions && isException(e.character))
                continue;
            // Once s reaches kMaxExpansion characters, later entries no longer replace anything in
            // it.
            if (s.contains(e.character) && s.size() < kMaxExpansion)
                s.replace(e.character, e.entity);
        }
        // A character that ends up as itself, as with an entry ("x", "x"), gets no slot, so encode
        // can still return its input untouched.
        if (s.size() == 1 && s[0] == c)
            continue;
        // The index is stored as int16_t, so the number of expansions has to fit that type.
        enc.slot[c.unicode()] = std::int16_t(enc.expansion.size());
        enc.expansion.append(s);
    }
}

namespace {

// Output written through a pointer into a buffer grown by doubling: appending many short
// pieces to a QString costs more than the scan itself.
class Writer {
public:
    // The buffer starts with estimate uninitialised characters that m_w writes over; only the
    // written prefix survives finish.
    explicit Writer(qsizetype estimate) : m_out(estimate, Qt::Uninitialized), m_w(m_out.data()) {}
    void put(const QChar *b, const QChar *e)
    {
        room(e - b);
        m_w = std::copy(b, e, m_w);
    }
    void put(QChar c)
    {
        room(1);
        *m_w++ = c;
    }
    QString finish()
    {
        m_out.truncate(m_w - m_out.constData());
        // Moving the string out leaves the Writer empty, so finish is called once, at the end.
        return std::move(m_out);
    }

private:
    // Example: with room for 100, 98 used and 5 needed, the buffer grows to max(200, 103) = 200.
    // m_w is recomputed because resize may move the data.
    void room(qsizetype need)
    {
        const qsizetype used = m_w - m_out.constData();
        if (used + need > m_out.size()) {
            m_out.resize(std::max(m_out.size() * 2, used + need));
            m_w = m_out.data() + used;
        }
    }
    QString m_out;
    QChar *m_w;
};

} // namespace

// Encodes [b, e) into out. Replacing a character everywhere is done per character, so any
// split of the text into pieces encodes to the same result.
static void encodeRun(const QChar *b, const QChar *e, const std::int16_t *slot,
                      const QStringList &expansion, Writer &out)
{
    // Unchanged characters are copied in runs. For "a<b" with a slot for "<", it writes "a", then
    // the expansion, then "b" at the end.
    const QChar *run = b;
    for (const QChar *i = b; i < e; ++i) {
        const std::int16_t s = slot[i->unicode()];
        if (s < 0)
            continue;
        out.put(run, i);
        const QString &x = expansion[s];
        out.put(x.constData(), x.constData() + x.size());
        run = i + 1;
    }
    out.put(run, e);
}

QString EntityTable::encode(const QString &text, bool useExceptions) const
{
    const Encoder &enc = useExceptions ? m_encodeWithExceptions : m_encodeAll;
    // With no expansion no character changes, so the original is returned.
    if (enc.expansion.isEmpty())
        return text;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    const std::int16_t *slot = enc.slot.data();
    qsizetype i = 0;
    // The first character to change is found before allocating, so a text that needs nothing is
    // never copied; encodeRun then starts again at the beginning.
    while (i < n && slot[p[i].unicode()] < 0)
        ++i;
    if (i == n)
        return text;
    // Example: 800 characters start with room for 964; more than that grows by doubling.
    Writer out(n + n / 8 + 64);
    encodeRun(p, p + n, slot, enc.expansion, out);
    return out.finish();
}

qsizetype EntityTable::referenceLength(const QChar *p, const QChar *end) const
{
    const QChar *i = p + 1;
    // Example: "&#169;" and "&#xA9;" both give 6, while "&#;", "&#x;" or digits without a ";" give
    // 0. The x may be either case.
    if (i < end && *i == u'#') {
        ++i;
        const bool hex = i < end && (*i == u'x' || *i == u'X');
        if (hex)
            ++i;
        const QChar *digits = i;
        while (i < end && (hex ? isHexDigit(*i) : isAsciiDigit(*i)))
            ++i;
        return i > digits && i < end && *i == u';' ? i + 1 - p : 0;
    }
    // No name is longer than the longest known one, so the scan stays short.
    const qsizetype limit = std::max(m_maxReferenceNameLength, HtmlEntityNames::maxLength());
    const QChar *name = i;
    // The scan stops at ";", at the end, or once it is one character past limit; the test below
    // then rejects that last case.
    while (i < end && i - name <= limit && *i != u';')
        ++i;
    if (i == end || *i != u';' || i == name || i - name > limit)
        return 0;
    const std::u16string_view key = view(name, i - name);
    // A table name is accepted whatever its characters. Any other name must start with an ASCII
    // letter, hold only ASCII letters and digits, and be an HTML name.
    if (m_referenceNameSet.count(key) != 0)
        return i + 1 - p;
    if (!isAsciiAlpha(*name))
        return 0;
    for (const QChar *c = name; c < i; ++c) {
        if (!isAsciiAlpha(*c) && !isAsciiDigit(*c))
            return 0;
    }
    return HtmlEntityNames::contains(QStringView(name, i - name)) ? i + 1 - p : 0;
}

QString EntityTable::encodeKeepingReferences(const QString &text, bool useExceptions) const
{
    const Encoder &enc = useExceptions ? m_encodeWithExceptions : m_encodeAll;
    const std::int16_t *slot = enc.slot.data();
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    Writer out(text.size() + text.size() / 8 + 64);
    bool changed = false;
    const QChar *run = p;   // start of the text not yet written, copied as it is
    for (const QChar *i = p; i < end;) {
        if (*i == u'&') {
            // A reference is not written here: its characters stay in the pending run and are
            // copied with it. So "&amp;" stays as it is even when "&" has an expansion.
            if (const qsizetype n = referenceLength(i, end)) {
                i += n;
                continue;
            }
        }
        const std::int16_t s = slot[i->unicode()];
        if (s >= 0) {
            out.put(run, i);
            const QString &x = enc.expansion[s];
            out.put(x.constData(), x.constData() + x.size());
            run = i + 1;
            changed = true;
        }
        ++i;
    }
    // When nothing was encoded, the buffer is dropped and the original returned.
    if (!changed)
        return text;
    out.put(run, end);
    return out.finish();
}

QString EntityTable::decodeThenEncode(const QString &text, bool useExceptions) const
{
    if (!m_fastDecode)
        return encode(decodeStepByStep(text), useExceptions);
    const Encoder &enc = useExceptions ? m_encodeWithExceptions : m_encodeAll;
    const std::int16_t *slot = enc.slot.data();
    Writer out(text.size() + text.size() / 8 + 64);
    // Text between entities is encoded as it comes, and each decoded character is encoded on its
    // own; since encoding works per character, this equals encoding the whole decoded text.
    // Example with ("<", "&lt;"): "&lt;b" decodes to "<", which encodes back to "&lt;", then "b"
    // follows.
    const bool decoded = scanEntities(
        text, [&](const QChar *b, const QChar *e) { encodeRun(b, e, slot, enc.expansion, out); },
        [&](QChar c) { encodeRun(&c, &c + 1, slot, enc.expansion, out); });
    // When no entity was found nothing was written, so the input is encoded as it stands.
    return decoded ? out.finish() : encode(text, useExceptions);
}

QString EntityTable::decodeStepByStep(const QString &text) const
{
    QString out = text;
    // Each active entry replaces every occurrence of its entity in the current result, so a
    // character decoded by one entry can form an entity that a later entry replaces.
    for (const Entry &e : m_entries) {
        if (!isException(e.character) && !e.entity.isEmpty())
            out.replace(e.entity, QString(e.character));
    }
    return out;
}

template <typename Raw, typename Decoded>
bool EntityTable::scanEntities(const QString &text, Raw &&raw, Decoded &&decoded) const
{
    // An empty index means no active entry can be decoded, so neither callback runs.
    if (m_nameIndex.empty())
        return false;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    // The first entry after entry `after` whose name starts at `start` and ends before a ";"
    // (at *semi), or -1.
    auto match = [&](qsizetype start, int after, qsizetype *semi) -> int {
        // A name of the longest length has its ";" at start + m_maxNameLength, hence the + 1.
        // Example: with a longest name of 4, "&nbsp;" starts at 1 and its ";" is at 5, below the
        // limit of 6.
        const qsizetype limit = std::min(n, start + m_maxNameLength + 1);
        for (qsizetype j = start; j < limit; ++j) {
            const QChar c = p[j];
            if (c == u';') {
                if (j == start)
                    return -1;
                const auto it = m_nameIndex.find(view(p + start, j - start));
                if (it == m_nameIndex.end())
                    return -1;
                // Each vector is sorted, so upper_bound finds the first entry after `after`; with
                // -1 that is the name's first entry.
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

    // from marks the raw text not yet passed on, and i marks where the next search for "&" begins.
    // A "&" that starts no entity moves only i, so it stays in the raw text.
    qsizetype from = 0;
    qsizetype i = 0;
    while (true) {
        const qsizetype amp = FindChar::find(p + i, p + n, u'&') - p;
        if (amp == n)
            break;
        qsizetype semi = 0;
        int idx = match(amp + 1, -1, &semi);
        if (idx < 0) {
            i = amp + 1;
            continue;
        }
        // Example: with entries 0 ("&", "&amp;") and 1 ("<", "&lt;"), "&amp;lt;" matches "amp" as
        // entry 0, then "lt" as entry 1, and decodes to "<". With the two entries swapped, no
        // entry after the "amp" one matches "lt", and the result is "&lt;", as step by step.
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
        raw(p + from, p + amp);
        decoded(c);
        from = i = next;
    }
    // from stays 0 only when nothing matched, since every match moves it past a ";".
    if (from == 0)
        return false;
    raw(p + from, p + n);
    return true;
}

QString EntityTable::decode(const QString &text) const
{
    if (!m_fastDecode)
        return decodeStepByStep(text);
    // Decoding only shortens the text, so the input's size is room enough.
    Writer out(text.size());
    const bool decoded = scanEntities(
        text, [&](const QChar *b, const QChar *e) { out.put(b, e); },
        [&](QChar c) { out.put(c); });
    // When nothing was decoded, the original is returned rather than the buffer.
    return decoded ? out.finish() : text;
}
