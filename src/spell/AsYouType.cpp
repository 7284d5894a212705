// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling as you type: misspelled words of an edit control underlined, and their menu.
#include "spell/AsYouType.h"

#include "platform/EditControl.h"
#include "platform/EditIndicators.h"
#include "platform/Prompter.h"
#include "spell/SpellService.h"
#include "spell/Speller.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

#include <algorithm>

namespace spell {

namespace {

// The pause after the last change before a check: longer for large pages, whose check takes
// a while, so that it does not run between two keys of someone typing.
constexpr qsizetype kLargePage = 256 * 1024;
// Past this size a check of the whole page after each pause in typing costs seconds of
// processor time for a few typed letters: such pages are spelled with Check Spelling only.
constexpr qsizetype kLargestPage = 8 * 1024 * 1024;
// Every repaint of a line draws all the underlines the line holds, the caret's blink
// included: a minified page of one line of megabytes with a hundred thousand misses kept half
// a core busy while it was merely shown. Lines longer than this get no underlines; Check
// Spelling still takes them.
constexpr qsizetype kLongestMarkedLine = 64 * 1024;
constexpr int kShortPauseMs = 250;
constexpr int kLongPauseMs = 900;
constexpr int kMaxSuggestions = 8;

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// Drops the misses that lie in lines longer than kLongestMarkedLine; misses are in page order.
void dropMissesOnLongLines(QByteArrayView text, std::vector<Miss> &misses)
{
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    qsizetype lineEnd = -1;
    bool longLine = false;
    std::erase_if(misses, [&](const Miss &miss) {
        if (miss.start > lineEnd) {
            const char *at = begin + std::clamp<qsizetype>(miss.start, 0, text.size());
            const char *from = at;
            while (from > begin && !isLineBreak(from[-1])) --from;
            const char *to = std::find_if(at, end, isLineBreak);
            lineEnd = to - begin;
            longLine = to - from > kLongestMarkedLine;
        }
        return longLine;
    });
}

} // namespace

AsYouType::AsYouType(EditControl *edit, Context context, QObject *parent)
    : QObject(parent), m_edit(edit), m_context(std::move(context))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AsYouType::start);
    connect(m_edit, &EditControl::TextChange, this, [this] {
        ++m_revision;
        schedule();
    });
    m_settings = readSettings(m_context.iniFile);
    schedule();
}

AsYouType::~AsYouType()
{
    *m_alive = false;
}

void AsYouType::refresh()
{
    m_settings = readSettings(m_context.iniFile);
    ++m_revision;
    m_timer.start(0);
}

void AsYouType::schedule()
{
    const bool large = EditIndicators::textLength(*m_edit) > kLargePage;
    m_timer.start(large ? kLongPauseMs : kShortPauseMs);
}

void AsYouType::start()
{
    if (m_running) {
        m_again = true;
        return;
    }
    const TextKind kind =
        m_settings.asYouType && m_context.kind && m_edit->textView().size() <= kLargestPage
            ? kindFor(m_context.kind(), m_settings.modes)
            : TextKind::None;
    if (kind == TextKind::None) {
        if (m_marked) EditIndicators::setRanges(*m_edit, EditIndicators::Spelling, 0, -1, {});
        m_marked = false;
        emit checked();
        return;
    }
    m_running = true;
    m_again = false;
    const quint64 revision = m_revision;
    const QByteArray text(m_edit->textView().data(), m_edit->textView().size());
    QPointer<AsYouType> self(this);
    QThreadPool::globalInstance()->start(
        [self, alive = m_alive, speller = m_context.speller, options = m_settings.options, kind,
         text, revision] {
            Result result = checkText(text, kind, options, *speller);
            dropMissesOnLongLines(text, result.misses);
            if (!*alive) return;
            // The application object receives the result: this one may be gone by then.
            QMetaObject::invokeMethod(
                qApp, [self, revision, result = std::move(result)] {
                    if (self) self->apply(revision, result);
                },
                Qt::QueuedConnection);
        });
}

void AsYouType::apply(quint64 revision, const Result &result)
{
    m_running = false;
    if (revision != m_revision || m_again) {
        schedule();
        return;
    }
    m_misses = result.misses;
    m_checkedRevision = revision;
    m_marked = !m_misses.empty();
    m_applied = 0;
    m_appliedTo = 0;
    for (const Result::Missing &m : result.missing) noteMissingDictionary(m_edit, m.language);
    applySlice();
}

void AsYouType::applySlice()
{
    // A change meanwhile starts a new check; the marks laid so far moved with the text.
    if (m_checkedRevision != m_revision) return;
    // The marks go on in slices, each in its own turn of the event loop, so that a page with
    // a hundred thousand of them never holds the window up for long. Each slice replaces the
    // old marks from where the last one ended.
    constexpr std::size_t kSlice = 5000;
    const std::size_t end = std::min(m_misses.size(), m_applied + kSlice);
    std::vector<std::pair<int, int>> ranges;
    ranges.reserve(end - m_applied);
    for (std::size_t i = m_applied; i < end; ++i)
        ranges.emplace_back(m_misses[i].start, m_misses[i].end - m_misses[i].start);
    const bool last = end == m_misses.size();
    const int to = last ? -1 : m_misses[end - 1].end;
    EditIndicators::setRanges(*m_edit, EditIndicators::Spelling, m_appliedTo, to, ranges);
    m_applied = end;
    m_appliedTo = to;
    if (last) {
        emit checked();
        return;
    }
    QTimer::singleShot(0, this, &AsYouType::applySlice);
}

void AsYouType::replaceWord(int start, int end, const QString &text)
{
    EditIndicators::select(*m_edit, start, end);
    m_edit->setSelText(text);
    EditIndicators::setRanges(*m_edit, EditIndicators::Spelling, start,
                              start + int(text.toUtf8().size()), {});
}

bool AsYouType::popupMenu(const QPoint &pos)
{
    const int offset = EditIndicators::offsetAt(*m_edit, pos);
    int start = 0, end = 0;
    if (offset < 0
        || !EditIndicators::rangeAt(*m_edit, EditIndicators::Spelling, offset, &start, &end))
        return false;
    const QByteArrayView text = m_edit->textView();
    // The marked bytes may hold inline tags or references ("<b>s</b>pell"); the word is what
    // was checked, known exactly while the text is as it was checked.
    QString word = QString::fromUtf8(text.sliced(start, end - start));
    const bool plain = !word.contains(QLatin1Char('<')) && !word.contains(QLatin1Char('&'));
    QString dictionary = m_settings.options.dictionary;
    if (m_checkedRevision == m_revision) {
        const auto it = std::lower_bound(m_misses.cbegin(), m_misses.cend(), start,
                                         [](const Miss &m, int at) { return m.start < at; });
        if (it != m_misses.cend() && it->start == start) {
            word = it->word;
            dictionary = it->dictionary;
        }
    } else if (!plain) {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        word.remove(tag);
    }

    QMenu menu(m_edit);
    const QStringList suggestions = m_context.speller->suggest(dictionary, word);
    for (const QString &s : suggestions.mid(0, kMaxSuggestions)) {
        QAction *a = menu.addAction(s);
        a->setEnabled(plain);   // a word across tags is mended by hand
        connect(a, &QAction::triggered, this, [this, start, end, s] { replaceWord(start, end, s); });
    }
    if (suggestions.isEmpty()) menu.addAction(tr("(no suggestions)"))->setEnabled(false);
    menu.addSeparator();
    connect(menu.addAction(tr("Ignore")), &QAction::triggered, this, [this, word, start, end] {
        m_context.speller->ignore(word);
        EditIndicators::setRanges(*m_edit, EditIndicators::Spelling, start, end, {});
        refresh();
    });
    connect(menu.addAction(tr("Add to Dictionary")), &QAction::triggered, this,
            [this, word, dictionary, start, end] {
                QString error;
                if (!m_context.speller->addToPersonal(dictionary, word, &error)) {
                    Prompter::instance().message(
                        tr("\u201C%1\u201D could not be added to the word list:\n%2")
                            .arg(word, error),
                        Prompter::Exclamation, Prompter::OkOnly);
                    return;
                }
                EditIndicators::setRanges(*m_edit, EditIndicators::Spelling, start, end, {});
                refresh();
            });
    menu.exec(m_edit->mapToGlobal(pos));
    return true;
}

} // namespace spell
