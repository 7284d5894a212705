// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing keys of the program's INI settings files.
#include "base/mINI.h"

#include "base/SafeFile.h"
#include "base/mError.h"
#include "base/AnsiText.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <sys/stat.h>
#include <time.h>

#include <deque>
#include <list>
#include <optional>
#include <utility>

namespace {

constexpr qsizetype kMaxValue = 254;
// A settings file is small; anything past this is not one and is neither read nor rewritten.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
// Cached contents are trusted only when the file was last changed this long before we read it:
// file time stamps are coarse, so a change within the same tick would otherwise go unseen.
constexpr qint64 kRacyNs = 100'000'000;

QString cut(QString value)
{
    if (value.size() > kMaxValue) {
        value.truncate(kMaxValue);
        if (value.back().isHighSurrogate()) value.chop(1);
    }
    return value;
}

QString foldCase(QStringView s) { return s.toString().toCaseFolded(); }

QStringView trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t' || s[e - 1] == u'\r')) --e;
    return s.mid(b, e - b);
}

// Old settings files were written in the Windows code page; new ones are UTF-8. A file may
// hold both (a newer program added keys to an old file, or another program wrote one line),
// so each line is read by itself: UTF-8 when its bytes are valid UTF-8, else Windows-1252.
QString decodeLine(QByteArrayView line)
{
    QString text;
    if (AnsiText::decodeUtf8(line, &text)) return text;
    return AnsiText::fromWindows1252(line);
}

// The byte lines of a settings file without their "\n"; the last is empty when the file
// ends with a line break. A UTF-8 byte order mark is no part of the first line's text.
QList<QByteArrayView> byteLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            lines.append(bytes.sliced(start));
            return lines;
        }
        lines.append(bytes.sliced(start, end - start));
        start = end + 1;
    }
}

QString lineText(QByteArrayView line, bool first)
{
    if (first && line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    return decodeLine(line);
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView t = trimmed(line);
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    return trimmed(t.mid(1, close - 1));
}

// Splits "key=value"; false for lines without "=" and comments.
bool keyLine(QStringView line, QStringView *key, QStringView *value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return false;
    const QStringView k = trimmed(line.left(eq));
    if (k.isEmpty() || k.startsWith(u';')) return false;
    *key = k;
    *value = trimmed(line.mid(eq + 1));
    return true;
}

using Sections = QHash<QString, QHash<QString, QString>>;

// Only the first section of a name and the first key of a name in it count, so a file with
// duplicates reads the same everywhere; the writer changes the same line the reader finds.
Sections parse(const QByteArray &bytes)
{
    Sections sections;
    QHash<QString, QString> *current = nullptr;
    const QList<QByteArrayView> lines = byteLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lineText(lines.at(i), i == 0);
        if (const auto name = sectionName(line)) {
            const QString folded = foldCase(*name);
            current = sections.contains(folded) ? nullptr : &sections[folded];
        } else if (current) {
            QStringView k, v;
            if (keyLine(line, &k, &v)) {
                const QString folded = foldCase(k);
                if (!current->contains(folded)) current->insert(folded, cut(v.toString()));
            }
        }
    }
    return sections;
}

struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp &) const = default;
};

qint64 ns(const timespec &t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

std::optional<Stamp> stampOf(const QString &file)
{
    struct stat st {};
    if (::stat(SafeFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return ns(t);
}

// Readers ask the file every time; this keeps the last few parsed files while they are
// unchanged on disk.
class Cache {
public:
    std::optional<Sections> find(const QString &file, const Stamp &stamp)
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->file != file) continue;
            if (!(it->stamp == stamp)) {
                m_entries.erase(it);
                return std::nullopt;
            }
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().sections;
        }
        return std::nullopt;
    }
    void store(const QString &file, const Stamp &stamp, qint64 readAtNs, const Sections &s)
    {
        if (readAtNs - stamp.mtimeNs < kRacyNs || readAtNs - stamp.ctimeNs < kRacyNs) return;
        QMutexLocker lock(&m_mutex);
        m_entries.remove_if([&](const Entry &e) { return e.file == file; });
        m_entries.push_front({file, stamp, s});
        if (m_entries.size() > kEntries) m_entries.pop_back();
    }
    void drop(const QString &file)
    {
        QMutexLocker lock(&m_mutex);
        m_entries.remove_if([&](const Entry &e) { return e.file == file; });
    }

private:
    struct Entry {
        QString file;
        Stamp stamp;
        Sections sections;
    };
    static constexpr size_t kEntries = 8;
    QMutex m_mutex;
    std::list<Entry> m_entries;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// The file's bytes, or nullopt when it is missing, unreadable or too large.
std::optional<QByteArray> readBytes(const QString &file)
{
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(file, &bytes, &error, kMaxFileSize)) return std::nullopt;
    return bytes;
}


QString lookup(const QString &file, const QString &section, const QString &key,
               const QString &def)
{
    const auto stamp = stampOf(file);
    if (!stamp) return cut(def);
    std::optional<Sections> sections = cache().find(file, *stamp);
    if (!sections) {
        const qint64 readAt = nowNs();
        const auto bytes = readBytes(file);
        if (!bytes) return cut(def);
        sections = parse(*bytes);
        // Only a file that did not change while we read it may be remembered.
        if (stampOf(file) == stamp) cache().store(file, *stamp, readAt, *sections);
    }
    const auto s = sections->constFind(foldCase(section));
    if (s == sections->constEnd()) return cut(def);
    const auto k = s->constFind(foldCase(key));
    return k == s->constEnd() ? cut(def) : *k;
}

// A line break inside a name or value would break the file apart.
QString oneLine(QString s)
{
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

// The lines of a settings file with an index of its sections and keys, so that a group of
// writes costs one pass over the file. Each change is the one a single write would make:
// the first section of a name and its first key of a name are changed in place, a new key
// goes after the section's last line with content, a new section at the end of the file.
// Lines keep their bytes until they are changed: what the program does not own (a key of
// another version, a value in another encoding) is written back exactly as it was read.
class Editor {
public:
    explicit Editor(const QByteArray &bytes)
    {
        QList<QByteArrayView> raw = byteLines(bytes);
        const bool endsWithBreak = bytes.isEmpty() || bytes.endsWith('\n');
        if (endsWithBreak) raw.removeLast();
        m_crlf = !raw.isEmpty() && raw.first().endsWith('\r');
        Block *current = &m_head;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            Line line{lineText(raw.at(i), i == 0), raw.at(i).toByteArray()};
            // The last line gets the line break it lacked, as a new line would.
            if (i == raw.size() - 1 && !endsWithBreak && !line.text.endsWith(u'\r')) {
                line.text += cr();
                line.raw += cr().toUtf8();
            }
            if (const auto name = sectionName(line.text)) {
                const QString folded = foldCase(*name);
                m_blocks.push_back(Block{std::move(line), {}, {}, 0});
                current = &m_blocks.back();
                if (!m_index.contains(folded)) m_index.insert(folded, m_blocks.size() - 1);
                continue;
            }
            current->lines.append(std::move(line));
            const QString &added = current->lines.last().text;
            if (!trimmed(added).isEmpty()) current->lastContent = current->lines.size();
            QStringView k, v;
            if (current != &m_head && keyLine(added, &k, &v)) {
                const QString folded = foldCase(k);
                if (!current->keys.contains(folded))
                    current->keys.insert(folded, current->lines.size() - 1);
            }
        }
    }

    void set(const QString &section, const QString &key, const QString &value)
    {
        const QString wantSection = foldCase(section);
        const QString wantKey = foldCase(key);
        const auto found = m_index.constFind(wantSection);
        if (found == m_index.constEnd()) {
            Block *last = m_blocks.empty() ? &m_head : &m_blocks.back();
            const bool anyLine = !m_blocks.empty() || !m_head.lines.isEmpty();
            const QString &lastLine =
                last->lines.isEmpty() ? last->header.text : last->lines.last().text;
            if (anyLine && !trimmed(lastLine).isEmpty()) last->lines.append(Line{cr(), {}});
            m_blocks.push_back(Block{Line{'[' + section + ']' + cr(), {}},
                                     {Line{key + '=' + value + cr(), {}}}, {{wantKey, 0}}, 1});
            m_index.insert(wantSection, m_blocks.size() - 1);
            return;
        }
        Block &b = m_blocks[*found];
        if (const auto k = b.keys.constFind(wantKey); k != b.keys.constEnd()) {
            Line &line = b.lines[*k];
            const bool lineCr = line.text.endsWith(u'\r');
            const QString changed = line.text.left(line.text.indexOf(u'=') + 1) + value
                                    + (lineCr ? QStringLiteral("\r") : QString());
            // The same value written again leaves the line's bytes as they were.
            if (changed != line.text) line = Line{changed, {}};
            return;
        }
        // Key lines all lie at or before the last line with content, so their indexes stay.
        b.lines.insert(b.lastContent, Line{key + '=' + value + cr(), {}});
        b.keys.insert(wantKey, b.lastContent);
        ++b.lastContent;
    }

    QByteArray bytes() const
    {
        QByteArray out;
        auto add = [&](const Line &line) {
            out += line.raw.isNull() ? line.text.toUtf8() : line.raw;
            out += '\n';
        };
        for (const Line &line : m_head.lines) add(line);
        for (const Block &b : m_blocks) {
            add(b.header);
            for (const Line &line : b.lines) add(line);
        }
        return out;
    }

private:
    struct Line {
        QString text;       // decoded, with its "\r" when it has one
        QByteArray raw;     // the bytes read; null once the line was made or changed here
    };
    struct Block {
        Line header;
        QList<Line> lines;
        QHash<QString, qsizetype> keys;  // folded key -> its first line in lines
        qsizetype lastContent = 0;       // lines before the section's next key line
    };
    QString cr() const { return m_crlf ? QStringLiteral("\r") : QString(); }

    bool m_crlf = false;
    Block m_head;  // the lines before the first section
    std::deque<Block> m_blocks;
    QHash<QString, size_t> m_index;  // folded section name -> its first block
};

// Writes every entry with one read and one replacement of the file. Entries with an empty
// section or key, or a key holding "=", are left out and make the result 0.
int store(const QString &file, const QList<mINI::Entry> &entries)
{
    QByteArray oldBytes;
    const bool existed = QFileInfo::exists(file);
    if (existed) {
        if (!QFileInfo(file).isFile()) return 0;  // a folder, a pipe or a device
        auto old = readBytes(file);
        if (!old) return 0;  // never replace a file we could not read whole
        oldBytes = std::move(*old);
    }
    Editor editor(oldBytes);
    int result = 1;
    bool any = false;
    for (const mINI::Entry &e : entries) {
        const QString section = oneLine(e.section).trimmed();
        const QString key = oneLine(e.key).trimmed();
        if (section.isEmpty() || key.isEmpty() || key.contains(u'=')) {
            result = 0;
            continue;
        }
        editor.set(section, key, oneLine(e.value));
        any = true;
    }
    if (!any) return result;

    const QByteArray bytes = editor.bytes();
    // Writers store their values whether they changed or not; an unchanged file is left alone.
    if (existed && bytes == oldBytes && QFileInfo(file).isWritable()) return result;
    // A full disk or a crash leaves the old file as it was; nobody looks at the result, so the
    // reason goes to the log.
    cache().drop(file);
    SafeFile::Error error;
    const bool ok = SafeFile::write(file, bytes, &error);
    cache().drop(file);
    if (!ok) qWarning("pennimore: settings not saved to %s: %s", qUtf8Printable(file),
                      qUtf8Printable(error.description));
    return ok ? result : 0;
}

} // namespace

namespace mINI {

QString GetINIString(const QString &file, const QString &section, const QString &key,
                     const QString &def)
{
    QString result;
    mError::runSteps(QStringLiteral("mINI"), QStringLiteral("GetINIString"),
                     {[&] { result = lookup(file, section, key, def); }});
    return result;
}

int WriteINI(const QString &file, const QString &section, const QString &key,
             const QString &value)
{
    int result = 0;
    mError::runSteps(QStringLiteral("mINI"), QStringLiteral("WriteINI"),
                     {[&] { result = store(file, {{section, key, value}}); }});
    return result;
}

int WriteINIGroup(const QString &file, const QList<Entry> &entries)
{
    int result = 0;
    mError::runSteps(QStringLiteral("mINI"), QStringLiteral("WriteINIGroup"),
                     {[&] { result = store(file, entries); }});
    return result;
}

} // namespace mINI
