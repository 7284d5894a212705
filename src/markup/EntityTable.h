// SPDX-License-Identifier: GPL-3.0-or-later
// The character-to-entity table of config/SpecChar.txt and the two conversions it drives.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class EntityTable {
public:
    struct Entry {
        QChar character;
        QString entity;
    };
    // A line that is neither comment, blank nor a valid entry (no tab, code not 0-255,
    // longer than AnsiText::MaxListEntry).
    struct BadLine {
        int lineNumber = 0;   // 1-based
        QString text;
    };

    EntityTable() = default;
    // The look-up of names points into the table's own strings, so a copy builds its own.
    EntityTable(const EntityTable &other);
    EntityTable &operator=(const EntityTable &other);
    EntityTable(EntityTable &&) = default;
    EntityTable &operator=(EntityTable &&) = default;

    // The default exception string of Allg/SCExcept: "<", ">" and the double quote.
    static QString defaultExceptions();

    // Entries from the text of a table file, in file order; bad lines are skipped and
    // listed in *bad when given.
    static QList<Entry> parse(const QString &text, QList<BadLine> *bad = nullptr);

    void setEntries(const QList<Entry> &entries);
    void setExceptions(const QString &exceptions);
    const QList<Entry> &entries() const { return m_entries; }
    QString exceptions() const { return m_exceptions; }
    // True for an entry the conversions with exceptions leave alone: its character is in the
    // exception string or is the blank.
    bool isException(QChar c) const;

    // Every character of each entry (in file order, exceptions skipped when asked) replaced by
    // its entity, each entry working on the result of the ones before.
    QString encode(const QString &text, bool useExceptions) const;
    // Every entity of each entry (in file order, exceptions always skipped) replaced by its
    // character, each entry working on the result of the ones before.
    QString decode(const QString &text) const;
    // encode(decode(text)) in one pass.
    QString decodeThenEncode(const QString &text, bool useExceptions) const;
    // For a whole page: every character reference ("&name;" with a name of the table or of
    // HTML, "&#digits;", "&#xhex;") is kept as it is and every other character is encoded,
    // so the page's own references are never encoded a second time. One pass.
    QString encodeKeepingReferences(const QString &text, bool useExceptions) const;

private:
    // The length of the character reference that starts at p (a "&"), or 0 when none does.
    qsizetype referenceLength(const QChar *p, const QChar *end) const;

    struct Encoder {
        std::vector<std::int16_t> slot;   // per UTF-16 code unit: index into expansion, or -1
        QStringList expansion;
    };
    void compile();
    void compileEncoder(Encoder &enc, bool useExceptions) const;
    QString decodeStepByStep(const QString &text) const;
    // Calls raw(begin, end) for the text between entities and decoded(character) for each
    // entity, in order; returns false, having called nothing, when there is no entity.
    template <typename Raw, typename Decoded>
    bool scanEntities(const QString &text, Raw &&raw, Decoded &&decoded) const;

    QList<Entry> m_entries;
    QString m_exceptions = defaultExceptions();

    Encoder m_encodeAll;
    Encoder m_encodeWithExceptions;

    // Decoding in one pass works when every active entity is "&name;" and no decoded
    // character can join or end a name; otherwise the entries run one after the other.
    bool m_fastDecode = true;
    // The names of the table's "&name;" entities, exceptions included.
    QStringList m_referenceNames;   // owns the text the keys of the set look at
    std::unordered_set<std::u16string_view> m_referenceNameSet;
    int m_maxReferenceNameLength = 0;

    QStringList m_names;   // owns the text the keys below look at
    // name -> the active entries with that entity, in file order
    std::unordered_map<std::u16string_view, std::vector<int>> m_nameIndex;
    int m_maxNameLength = 0;
};
