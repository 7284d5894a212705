// SPDX-License-Identifier: GPL-3.0-or-later
// Word checks and suggestions through enchant over the installed Hunspell dictionaries.
#include "spell/Speller.h"

#include "base/SafeFile.h"

#include <QDir>
#include <QMutexLocker>
#include <QSet>

#include <enchant.h>

namespace spell {

namespace {

// Answers are kept per word; a page repeats its words, so most checks end here. The table is
// dropped when it grows past this many words.
constexpr qsizetype kCacheLimit = 500000;

// Hyphens become underscores, so "en-GB" can match an installed "en_GB"; the tag is trimmed after
// the replacement.
QString normalTag(QString tag)
{
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    return tag.trimmed();
}

} // namespace

struct Speller::Broker {
    EnchantBroker *broker = enchant_broker_init();
    ~Broker() { enchant_broker_free(broker); }
};

struct Speller::Dict {
    EnchantDict *dict = nullptr;
    QHash<QByteArray, bool> known;       // answers so far
    QSet<QByteArray> personal;           // the personal list as read and added to
};

Speller::Speller(QString personalDir)
    : m_personalDir(std::move(personalDir)), m_broker(std::make_unique<Broker>())
{
    // The trailing slash lets personalFile append the dictionary name directly. An empty folder
    // stays empty, which makes personalFile return "" and turns personal lists off.
    if (!m_personalDir.isEmpty() && !m_personalDir.endsWith(QLatin1Char('/')))
        m_personalDir += QLatin1Char('/');
}

Speller::~Speller()
{
    // The destructor body runs before m_broker is destroyed, so the broker still exists while each
    // dictionary is released.
    for (const auto &d : std::as_const(m_dicts))
        if (d && d->dict) enchant_broker_free_dict(m_broker->broker, d->dict);
}

QStringList Speller::dictionaries() const
{
    QMutexLocker lock(&m_lock);
    QStringList names;
    // The callback appends each tag to names through the data pointer before
    // enchant_broker_list_dicts returns.
    enchant_broker_list_dicts(
        m_broker->broker,
        [](const char *tag, const char *, const char *, const char *, void *data) {
            static_cast<QStringList *>(data)->append(QString::fromUtf8(tag));
        },
        &names);
    // Sorting comes first so that dictionaryFor's fallback takes the alphabetically first match;
    // removeDuplicates drops any tag listed more than once.
    names.sort();
    names.removeDuplicates();
    return names;
}

// This takes no lock of its own; dictionaries() takes it. For example, "en-GB" becomes "en_GB" and
// is first compared case-insensitively against every name; if none matches, the first sorted name
// whose part before '_' is "en" wins, so "en_AU" comes before "en_US".
QString Speller::dictionaryFor(const QString &languageTag) const
{
    const QString tag = normalTag(languageTag);
    if (tag.isEmpty()) return {};
    const QStringList names = dictionaries();
    for (const QString &name : names)
        if (name.compare(tag, Qt::CaseInsensitive) == 0) return name;
    // For a bare tag like "de", section gives "de" itself, so only the language loop can match it.
    const QString language = tag.section(QLatin1Char('_'), 0, 0);
    for (const QString &name : names)
        if (name.section(QLatin1Char('_'), 0, 0).compare(language, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

bool Speller::hasDictionary(const QString &dictionary) const
{
    QMutexLocker lock(&m_lock);
    return enchant_broker_dict_exists(m_broker->broker, dictionary.toUtf8().constData()) != 0;
}

Speller::Dict *Speller::dict(const QString &dictionary)
{
    // This is called with m_lock held. A Dict is stored even when the dictionary is missing, with
    // a null dict, so later calls for that name return nullptr without asking enchant again during
    // this run.
    auto it = m_dicts.find(dictionary);
    if (it == m_dicts.end()) {
        auto d = std::make_shared<Dict>();
        const QByteArray tag = dictionary.toUtf8();
        if (!dictionary.isEmpty() && enchant_broker_dict_exists(m_broker->broker, tag.constData()))
            d->dict = enchant_broker_request_dict(m_broker->broker, tag.constData());
        if (d->dict) {
            // A newly opened dictionary gets the personal list and every word ignored so far, so
            // an ignore() that came before this dictionary's first use still applies.
            loadPersonal(*d, dictionary);
            for (const QString &word : std::as_const(m_ignored)) {
                const QByteArray utf8 = word.toUtf8();
                enchant_dict_add_to_session(d->dict, utf8.constData(), utf8.size());
            }
        }
        it = m_dicts.insert(dictionary, d);
    }
    return it.value()->dict ? it.value().get() : nullptr;
}

void Speller::loadPersonal(Dict &d, const QString &dictionary)
{
    QByteArray bytes;
    SafeFile::Error error;
    const QString file = personalFile(dictionary);
    // If the personal file is missing or unreadable, the list is silently left empty.
    if (file.isEmpty() || !SafeFile::exists(file) || !SafeFile::read(file, &bytes, &error))
        return;
    // Lines are trimmed, so CR LF files and trailing spaces load cleanly; blank lines are skipped.
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (!line.isEmpty()) d.personal.insert(line);
    }
}

bool Speller::check(const QString &dictionary, QByteArrayView word)
{
    // An empty word counts as correct without taking the lock.
    if (word.isEmpty()) return true;
    QMutexLocker lock(&m_lock);
    Dict *d = dict(dictionary);
    if (!d) return true;
    const QByteArray key = word.toByteArray();
    // The cached answer is returned first, so a repeated word reaches neither the personal set nor
    // enchant.
    if (auto hit = d->known.constFind(key); hit != d->known.cend()) return hit.value();
    bool ok = d->personal.contains(key);
    // The personal list is consulted before enchant; enchant_dict_check returns 0 when the word is
    // found.
    if (!ok) ok = enchant_dict_check(d->dict, word.data(), word.size()) == 0;
    // Once the cache reaches kCacheLimit it is cleared whole rather than trimmed, then the new
    // answer is added, so it never holds more than kCacheLimit entries.
    if (d->known.size() >= kCacheLimit) d->known.clear();
    d->known.insert(key, ok);
    return ok;
}

QStringList Speller::suggest(const QString &dictionary, const QString &word)
{
    QMutexLocker lock(&m_lock);
    Dict *d = dict(dictionary);
    if (!d) return {};
    const QByteArray utf8 = word.toUtf8();
    size_t count = 0;
    char **list = enchant_dict_suggest(d->dict, utf8.constData(), utf8.size(), &count);
    QStringList out;
    for (size_t i = 0; i < count; ++i) out.append(QString::fromUtf8(list[i]));
    // The list is freed through the same dictionary that made it, and only when enchant returned
    // one.
    if (list) enchant_dict_free_string_list(d->dict, list);
    return out;
}

void Speller::ignore(const QString &word)
{
    QMutexLocker lock(&m_lock);
    // m_ignored carries the word to dictionaries opened later by dict(). Open ones get it as a
    // session word and as a cached true under the same UTF-8 key that check() uses.
    m_ignored.append(word);
    const QByteArray utf8 = word.toUtf8();
    for (const auto &d : std::as_const(m_dicts)) {
        if (!d->dict) continue;
        enchant_dict_add_to_session(d->dict, utf8.constData(), utf8.size());
        d->known.insert(utf8, true);
    }
}

QString Speller::personalFile(const QString &dictionary) const
{
    if (m_personalDir.isEmpty() || dictionary.isEmpty()) return {};
    return m_personalDir + dictionary + QStringLiteral(".txt");
}

bool Speller::addToPersonal(const QString &dictionary, const QString &word, QString *error)
{
    const QString file = personalFile(dictionary);
    const QByteArray utf8 = word.trimmed().toUtf8();
    if (file.isEmpty() || utf8.isEmpty()) {
        if (error) *error = QStringLiteral("No word list for this language.");
        return false;
    }
    QMutexLocker lock(&m_lock);
    // The file as it is now: another window of the program may have added words since.
    QByteArray bytes;
    SafeFile::Error readError;
    // The file is read again under the lock, so words another writer appended are kept. A failed
    // read stops here instead of overwriting the file with only the new word.
    if (SafeFile::exists(file) && !SafeFile::read(file, &bytes, &readError)) {
        if (error) *error = readError.description;
        return false;
    }
    // A file without a final newline gets one first: "alpha" plus "beta" becomes "alpha\nbeta\n".
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += '\n';
    bytes += utf8 + '\n';
    // The folder is created on the first add; a failure here shows up as the write error below.
    QDir().mkpath(m_personalDir);
    SafeFile::Error writeError;
    if (!SafeFile::write(file, bytes, &writeError)) {
        if (error) *error = writeError.description;
        return false;
    }
    // The in-memory state changes only after a successful write. For a dictionary that is not
    // installed, the file is still written but nothing is cached.
    if (Dict *d = dict(dictionary)) {
        d->personal.insert(utf8);
        d->known.insert(utf8, true);
    }
    return true;
}

} // namespace spell
