// SPDX-License-Identifier: GPL-3.0-or-later
// The misspelled words of a page: what a reader sees is checked, markup and code are not.
#include "spell/SpellCheck.h"

#include "html5/HtmlTree.h"
#include "html5/LineIndex.h"
#include "spell/Speller.h"
#include "spell/TextRun.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace spell {

namespace {

// Elements whose content is code or kept as written, not prose.
bool isSkipped(const QByteArray &tag)
{
    // The children of these elements are never walked: the walker flushes the run and moves on
    // without pushing a frame, though the element's own read attributes are still checked.
    static const QSet<QByteArray> tags{"script", "style", "code", "pre", "kbd", "samp",
                                       "template", "math", "noscript", "xmp", "listing",
                                       "plaintext"};
    return tags.contains(tag);
}

// Elements inside a line of text: a word may go on across them ("<b>s</b>pell").
bool isInline(const QByteArray &tag)
{
    // An inline element in the same language as its parent does not end the run, so "<b>s</b>pell"
    // reaches the speller as the single word "spell".
    static const QSet<QByteArray> tags{"a", "abbr", "b", "bdi", "bdo", "cite", "data", "dfn",
                                       "em", "i", "mark", "q", "s", "small", "span", "strong",
                                       "sub", "sup", "time", "u", "var", "del", "ins", "font",
                                       "big", "tt", "strike", "nobr", "wbr", "label", "ruby"};
    return tags.contains(tag);
}

// Attribute values a reader sees or hears.
bool isReadAttribute(const QByteArray &name)
{
    return name == "alt" || name == "title" || name == "placeholder" || name == "aria-label";
}

// One Checker serves a whole checkText call. It caches dictionaries by language tag and appends to
// the caller's Result, so misses and missing languages from every run collect there.
class Checker {
public:
    Checker(const Options &options, Speller &speller, Result &result)
        : m_options(options), m_speller(speller), m_result(result)
    {
        // For the setting "en_US" this gives "en", which dictionaryFor compares against a page's
        // bare language tags.
        m_defaultLanguage = options.dictionary.section(QLatin1Char('_'), 0, 0).toLower();
    }

    // The dictionary for a language tag ("" for the dictionary setting); "" when none.
    QString dictionaryFor(const QString &tag)
    {
        // An empty answer is cached too, so a language without a dictionary is looked up once per
        // check, not once per run.
        auto it = m_dictionaries.constFind(tag);
        if (it != m_dictionaries.cend()) return it.value();
        QString dictionary;
        // The region is cut at '-' or '_' and the rest lowercased: "en-GB" and "EN_gb" both give
        // "en".
        const QString language = tag.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0).toLower();
        // "en" on a page checked with en_GB keeps en_GB; a tag with a region asks for it.
        if (tag.isEmpty() || (tag.compare(language, Qt::CaseInsensitive) == 0
                              && language == m_defaultLanguage)) {
            // With the setting en_GB, the tags "" and "EN" take this branch, so an installed en_GB
            // is used; "en-US" differs from its language and goes to the speller instead. If the
            // setting is not installed, an empty tag stays without a dictionary, while "en" still
            // asks the speller.
            dictionary = m_speller.hasDictionary(m_options.dictionary) ? m_options.dictionary
                                                                       : QString();
            if (dictionary.isEmpty() && !tag.isEmpty()) dictionary = m_speller.dictionaryFor(tag);
        } else {
            dictionary = m_speller.dictionaryFor(tag);
        }
        m_dictionaries.insert(tag, dictionary);
        return dictionary;
    }

    void check(const TextRun &run, const QString &tag)
    {
        // An empty run returns before any lookup, so a language that never has text is never
        // reported as missing.
        if (run.isEmpty()) return;
        const QString dictionary = dictionaryFor(tag);
        if (dictionary.isEmpty()) {
            // With no tag, the missing language is reported under the dictionary setting's name,
            // at the page offset of the run's first byte.
            noteMissing(tag.isEmpty() ? m_options.dictionary : tag, run.sourceStart(0));
            return;
        }
        const QByteArray &text = run.text();
        forEachWord(text, [&](const RunWord &word) {
            // The whole word is tried first. Only a rejected word is split by hyphenParts. With
            // fewer than two parts it is reported whole; otherwise only the rejected parts are
            // reported.
            if (m_speller.check(dictionary, word.word)) return;
            const std::vector<RunWord> parts = hyphenParts(text, word);
            if (parts.size() < 2) {
                add(run, word, dictionary);
                return;
            }
            for (const RunWord &part : parts)
                if (!m_speller.check(dictionary, part.word)) add(run, part, dictionary);
        });
    }

private:
    void add(const TextRun &run, const RunWord &word, const QString &dictionary)
    {
        // sourceStart and sourceEnd map run positions back to page bytes, so decoded entities and
        // skipped tags inside a word still give page offsets.
        m_result.misses.push_back({run.sourceStart(word.start), run.sourceEnd(word.end),
                                   QString::fromUtf8(word.word), dictionary});
    }

    void noteMissing(const QString &language, int offset)
    {
        // Each language is kept once, compared without case, with the offset of its first
        // unchecked run.
        for (const Result::Missing &m : m_result.missing)
            if (m.language.compare(language, Qt::CaseInsensitive) == 0) return;
        m_result.missing.push_back({language, offset});
    }

    const Options &m_options;
    Speller &m_speller;
    Result &m_result;
    QString m_defaultLanguage;
    QHash<QString, QString> m_dictionaries;
};

// Walks the parsed page in document order, gathering the text of each stretch of prose.
class HtmlWalker {
public:
    HtmlWalker(QByteArrayView page, const html5::Tree &tree, const Options &options,
               Checker &checker)
        : m_page(page), m_tree(tree), m_options(options), m_checker(checker)
    {
    }

    // Without recursion: a page of a million unclosed <div>s nests that deep.
    void walk()
    {
        // The fields are the element's node index, its next child to visit, the language in force
        // inside it, and whether it continues the surrounding run.
        struct Frame {
            int node;
            std::size_t next;
            QString language;
            bool inLine;
        };
        // The root is marked inline so that popping it does not flush; the flush after the loop
        // ends the last run.
        std::vector<Frame> stack{{0, 0, {}, true}};
        while (!stack.empty()) {
            Frame &frame = stack.back();
            const html5::Node &parent = m_tree.node(frame.node);
            if (frame.next >= parent.children.size()) {
                if (!frame.inLine) flush();
                stack.pop_back();
                continue;
            }
            const int index = parent.children[frame.next++];
            const html5::Node &node = m_tree.node(index);
            // The language is copied here because push_back below may reallocate the stack and
            // leave frame dangling.
            const QString outer = frame.language;
            switch (node.kind) {
            case html5::NodeKind::Document:
                break;
            case html5::NodeKind::Element: {
                QString language = outer;
                // xml:lang is read after lang, so it wins when both are present; an empty value
                // falls back to the dictionary setting.
                for (const char *name : {"lang", "xml:lang"})
                    if (const html5::Attr *lang = node.attr(name))
                        language = QString::fromUtf8(lang->value).trimmed();
                // Attributes are checked as the tag is reached, before the element's text, in the
                // element's own language.
                attributes(node, language);
                if (isSkipped(node.tag)) {
                    flush();
                    break;
                }
                // An inline element that changes language breaks the run, so each run is checked
                // in exactly one language.
                const bool inLine = isInline(node.tag) && language == outer;
                if (!inLine) flush();
                stack.push_back({index, 0, language, inLine});   // frame is invalid now
                break;
            }
            case html5::NodeKind::Text:
            case html5::NodeKind::Whitespace:
            case html5::NodeKind::CData:
                if (outer != m_runLanguage) flush();
                m_runLanguage = outer;
                // Nodes without a valid source range add nothing. The raw slice and offset let the
                // run map decoded characters back to page bytes.
                if (node.start >= 0 && node.startEnd >= node.start)
                    m_run.appendDecoded(node.text,
                                        m_page.sliced(node.start, node.startEnd - node.start),
                                        node.start);
                break;
            case html5::NodeKind::Comment:
                if (m_options.comments && node.start >= 0) comment(node, outer);
                break;
            }
        }
        flush();
    }

    // Flushing an empty run costs nothing, because check returns at once.
    void flush()
    {
        m_checker.check(m_run, m_runLanguage);
        m_run.clear();
    }

private:
    void attributes(const html5::Node &node, const QString &language)
    {
        // Only the content of a meta element named "description" is read, besides the attributes
        // isReadAttribute accepts.
        const bool description = node.tag == "meta" && node.attr("name")
                                 && node.attr("name")->value.trimmed().toLower() == "description";
        for (const html5::Attr &attr : node.attrs) {
            if (!isReadAttribute(attr.name) && !(description && attr.name == "content"))
                continue;
            if (attr.valueStart < 0 || attr.valueEnd < attr.valueStart) continue;
            TextRun run;
            run.appendDecoded(attr.value,
                              m_page.sliced(attr.valueStart, attr.valueEnd - attr.valueStart),
                              attr.valueStart);
            m_checker.check(run, language);
        }
    }

    void comment(const html5::Node &node, const QString &language)
    {
        // The comment delimiters are trimmed from the source range. For the page text "<!-->",
        // start moves past "<!--" beyond the trimmed end, and std::max makes the run empty instead
        // of negative.
        int start = node.start;
        const QByteArrayView raw = m_page.sliced(node.start, node.startEnd - node.start);
        if (raw.startsWith("<!--")) start += 4;
        const int end = std::max(start, int(raw.endsWith("-->") ? node.startEnd - 3 : node.startEnd));
        TextRun run;
        run.appendDecoded(node.text, m_page.sliced(start, end - start), start);
        m_checker.check(run, language);
    }

    QByteArrayView m_page;
    const html5::Tree &m_tree;
    const Options &m_options;
    Checker &m_checker;
    TextRun m_run;
    QString m_runLanguage;
};

// CSS comment bodies are taken literally, with no entity decoding, and checked with the dictionary
// setting. An unclosed comment runs to the end of the page, after which indexOf finds nothing and
// the loop ends.
void checkCssComments(QByteArrayView page, Checker &checker)
{
    qsizetype from = 0;
    while ((from = page.indexOf("/*", from)) >= 0) {
        const qsizetype start = from + 2;
        qsizetype end = page.indexOf("*/", start);
        if (end < 0) end = page.size();
        TextRun run;
        run.appendLiteral(page.sliced(start, end - start), int(start));
        checker.check(run, {});
        from = end + 2;
    }
}

} // namespace

Result checkText(QByteArrayView utf8, TextKind kind, const Options &options, Speller &speller)
{
    Result result;
    Checker checker(options, speller, result);
    switch (kind) {
    case TextKind::Html: {
        const html5::Tree tree = html5::Tree::parse(utf8);
        HtmlWalker walker(utf8, tree, options, checker);
        walker.walk();
        break;
    }
    case TextKind::Text: {
        TextRun run;
        // The whole page becomes one run at offset 0, so every word is checked.
        run.appendLiteral(utf8, 0);
        checker.check(run, {});
        break;
    }
    case TextKind::CssComments:
        checkCssComments(utf8, checker);
        break;
    case TextKind::None:
        break;
    }
    // Attribute values are checked as their tags are reached, before the text around them.
    std::stable_sort(result.misses.begin(), result.misses.end(),
                     [](const Miss &a, const Miss &b) { return a.start < b.start; });
    return result;
}

QString missMessage(const QString &word)
{
    return QStringLiteral("Possibly misspelled word \u201C%1\u201D").arg(word);
}

QString missingDictionaryMessage(const QString &language)
{
    return QStringLiteral("No spelling dictionary for \u201C%1\u201D is installed; "
                          "text in that language is not checked")
        .arg(language);
}

std::vector<Finding> pageFindings(QByteArrayView utf8, const Options &options, Speller &speller)
{
    // Findings always treat the page as HTML, whatever the edit control's mode.
    const Result result = checkText(utf8, TextKind::Html, options, speller);
    const html5::LineIndex lines(utf8);
    std::vector<Finding> findings;
    findings.reserve(result.misses.size() + result.missing.size());
    const auto at = [&lines](int offset, int length, const QString &word, const QString &text) {
        return Finding{offset, length, lines.line(offset), lines.column(offset), word, text};
    };
    // Missing-language findings are pushed first, so the stable sort keeps each ahead of a miss at
    // the same offset.
    for (const Result::Missing &m : result.missing)
        findings.push_back(at(m.offset, 0, {}, missingDictionaryMessage(m.language)));
    for (const Miss &m : result.misses)
        findings.push_back(at(m.start, m.end - m.start, m.word, missMessage(m.word)));
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.offset < b.offset; });
    return findings;
}

} // namespace spell
