// SPDX-License-Identifier: GPL-3.0-or-later
// The misspelled words of a page: what a reader sees is checked, markup and code are not.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace spell {

class Speller;

// What kind of text a document holds, for what is checked in it.
enum class TextKind {
    Html,          // text content and the attribute values people read
    Text,          // every word
    CssComments,   // the words of /* comments */ only
    None,          // nothing
};

struct Options {
    // The dictionary for text without a lang attribute ("en_US").
    QString dictionary = QStringLiteral("en_US");
    // Also the words of <!-- comments --> in HTML.
    bool comments = false;
};

// A misspelled word: [start, end) are byte offsets in the page (for a word written across
// inline tags, from its first letter to its last); word is the word as checked.
struct Miss {
    int start = 0;
    int end = 0;
    QString word;
    QString dictionary;
    bool operator==(const Miss &) const = default;
};

struct Result {
    std::vector<Miss> misses;          // in page order
    // Languages (as the page writes them, or the dictionary setting) whose text was not
    // checked because no dictionary for them is installed; each once, with the page offset of
    // its first text.
    struct Missing {
        QString language;
        int offset = 0;
    };
    std::vector<Missing> missing;
};

// Checks a whole page given as UTF-8 (the edit control's bytes).
Result checkText(QByteArrayView utf8, TextKind kind, const Options &options, Speller &speller);

// A finding for the page checker: where the word is (byte offset, line and column from 1,
// columns counting characters) and a message that names it. A language without a dictionary
// is one finding (empty word) at the first text in it.
struct Finding {
    int offset = 0;
    int length = 0;
    int line = 0;
    int column = 0;
    QString word;
    QString message;
};
std::vector<Finding> pageFindings(QByteArrayView utf8, const Options &options, Speller &speller);

// The message of a finding for a word, and for a language without a dictionary.
QString missMessage(const QString &word);
QString missingDictionaryMessage(const QString &language);

} // namespace spell
