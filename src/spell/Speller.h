// SPDX-License-Identifier: GPL-3.0-or-later
// Word checks and suggestions through enchant over the installed Hunspell dictionaries.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace spell {

// One speller serves every document: checks come from the background checker and from the
// window (menus, the dialog) at once, so each call takes the lock. Words are UTF-8.
// The personal word list of a dictionary is a plain text file, one word a line, named after
// the dictionary in personalDir ("en_US.txt"); words added there count as correct.
class Speller {
public:
    explicit Speller(QString personalDir);
    ~Speller();
    Speller(const Speller &) = delete;
    Speller &operator=(const Speller &) = delete;

    // The installed dictionaries ("en_US", "de_DE" ...), sorted.
    QStringList dictionaries() const;
    // The installed dictionary for a language tag ("en-GB", "de", "en_US"): the exact one,
    // else the tag's region written the other way, else the first of the language; "" when
    // none is installed.
    QString dictionaryFor(const QString &languageTag) const;
    bool hasDictionary(const QString &dictionary) const;

    // True when the dictionary (or the personal list, or "Ignore") knows the word; true also
    // when the dictionary is missing, so a missing dictionary never marks a word.
    bool check(const QString &dictionary, QByteArrayView word);
    QStringList suggest(const QString &dictionary, const QString &word);
    // Known for the rest of the run (every dictionary), never written anywhere.
    void ignore(const QString &word);
    // Appends the word to the dictionary's personal list; false (and error) when the file
    // cannot be written.
    bool addToPersonal(const QString &dictionary, const QString &word, QString *error = nullptr);
    QString personalFile(const QString &dictionary) const;

private:
    struct Dict;
    Dict *dict(const QString &dictionary);   // nullptr when not installed; lock held
    void loadPersonal(Dict &d, const QString &dictionary);

    QString m_personalDir;
    mutable QMutex m_lock;
    struct Broker;
    std::unique_ptr<Broker> m_broker;
    QHash<QString, std::shared_ptr<Dict>> m_dicts;
    QStringList m_ignored;
};

} // namespace spell
