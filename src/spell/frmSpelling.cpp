// SPDX-License-Identifier: GPL-3.0-or-later
// Extras > "Check Spelling...": walks the page's misspelled words one by one.
#include "spell/frmSpelling.h"

#include "platform/EditControl.h"
#include "platform/EditIndicators.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "spell/Speller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace spell {

// This reads the settings, builds the widgets, then starts the walk at the caret and shows the
// first miss at or after it.
frmSpelling::frmSpelling(EditControl *edit, std::shared_ptr<Speller> speller, QString iniFile,
                         QString kind, QWidget *parent)
    : QDialog(parent), m_edit(edit), m_speller(std::move(speller)),
      m_iniFile(std::move(iniFile)), m_kind(std::move(kind))
{
    setWindowTitle(tr("Check Spelling"));
    setObjectName(QStringLiteral("frmSpelling"));
    m_settings = readSettings(m_iniFile);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_word = new QLineEdit(this);
    m_suggestions = new QListWidget(this);
    m_change = new QPushButton(tr("&Change"), this);
    m_ignore = new QPushButton(tr("&Ignore"), this);
    m_ignoreAll = new QPushButton(tr("Ignore &All"), this);
    m_add = new QPushButton(tr("A&dd to Dictionary"), this);
    auto *close = new QPushButton(tr("Close"), this);
    m_change->setDefault(true);

    m_language = new QComboBox(this);
    const QStringList dictionaries = m_speller->dictionaries();
    m_language->addItems(dictionaries);
    // A saved dictionary that is not installed is still added, so setCurrentText can select it
    // instead of leaving the first installed one showing.
    if (!dictionaries.contains(m_settings.options.dictionary))
        m_language->addItem(m_settings.options.dictionary);
    m_language->setCurrentText(m_settings.options.dictionary);
    m_comments = new QCheckBox(tr("Check c&omments"), this);
    m_comments->setChecked(m_settings.options.comments);
    m_asYouType = new QCheckBox(tr("Check as you &type"), this);
    m_asYouType->setChecked(m_settings.asYouType);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_change, m_ignore, m_ignoreAll, m_add}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *grid = new QGridLayout;
    grid->addWidget(m_status, 0, 0, 1, 2);
    auto *wordLabel = new QLabel(tr("Change &to:"), this);
    wordLabel->setBuddy(m_word);
    grid->addWidget(wordLabel, 1, 0);
    grid->addWidget(m_word, 1, 1);
    auto *suggestLabel = new QLabel(tr("&Suggestions:"), this);
    suggestLabel->setBuddy(m_suggestions);
    grid->addWidget(suggestLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(m_suggestions, 2, 1);
    grid->addLayout(buttons, 0, 2, 3, 1);
    auto *languageLabel = new QLabel(tr("&Language:"), this);
    languageLabel->setBuddy(m_language);
    auto *settingsRow = new QHBoxLayout;
    settingsRow->addWidget(languageLabel);
    settingsRow->addWidget(m_language);
    settingsRow->addWidget(m_comments);
    settingsRow->addWidget(m_asYouType);
    settingsRow->addStretch();
    grid->addLayout(settingsRow, 3, 0, 1, 3);
    setLayout(grid);

    // The signals are connected only after the combo and checkboxes are filled and set, so setting
    // them up does not fire settingsEdited and rewrite the ini file.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_word, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &frmSpelling::changeWord);
    connect(m_change, &QPushButton::clicked, this, &frmSpelling::changeWord);
    connect(m_ignore, &QPushButton::clicked, this, &frmSpelling::skip);
    connect(m_ignoreAll, &QPushButton::clicked, this, &frmSpelling::ignoreAll);
    connect(m_add, &QPushButton::clicked, this, &frmSpelling::addWord);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_language, &QComboBox::currentTextChanged, this, &frmSpelling::settingsEdited);
    connect(m_comments, &QCheckBox::toggled, this, &frmSpelling::settingsEdited);
    connect(m_asYouType, &QCheckBox::toggled, this, &frmSpelling::settingsEdited);

    // m_origin remembers where the walk began; showNext wraps to offset 0 and stops again at this
    // point.
    m_origin = m_position = EditIndicators::caretOffset(*m_edit);
    // showNext reads m_result, so the check has to run first.
    recheck();
    showNext();
}

void frmSpelling::recheck()
{
    Hourglass wait;
    // The dialog checks the document's kind of text even where as-you-type is switched off
    // for its mode; a mode without prose has nothing to check.
    QStringList modes{QStringLiteral("HTML"), QStringLiteral("CSS"), QStringLiteral("Text")};
    // m_current points into m_result.misses, so it is cleared before m_result is replaced and
    // cannot be left pointing into the old list.
    m_current = nullptr;
    m_result = checkText(m_edit->textView(), kindFor(m_kind, modes), m_settings.options,
                         *m_speller);
}

void frmSpelling::showNext()
{
    // The first pass takes, in list order, the first miss starting at or after m_position. If none
    // is found and the walk has not wrapped, m_position goes to 0 and a second pass takes misses
    // that start before m_origin. For example, with origin 100 and misses at 40 and 150, the walk
    // shows 150, then 40, then reports that it is complete.
    m_current = nullptr;
    for (;;) {
        for (const Miss &m : m_result.misses) {
            if (m.start < m_position) continue;
            if (m_wrapped && m.start >= m_origin) break;
            m_current = &m;
            break;
        }
        // The loop runs at most twice, since the second pass sets nothing that would continue it.
        if (m_current || m_wrapped) break;
        m_wrapped = true;
        m_position = 0;
    }
    // Notes about missing dictionaries are appended to both the per-word status and the completion
    // message.
    QString missing;
    for (const Result::Missing &m : m_result.missing)
        missing += QLatin1Char('\n') + missingDictionaryMessage(m.language);
    if (!m_current) {
        finish(tr("The spelling check is complete.") + missing);
        return;
    }
    EditIndicators::select(*m_edit, m_current->start, m_current->end);
    m_status->setText(tr("Not in the dictionary (%1): %2")
                          .arg(m_current->dictionary, m_current->word) + missing);
    const QStringList suggestions = m_speller->suggest(m_current->dictionary, m_current->word);
    m_suggestions->clear();
    m_suggestions->addItems(suggestions);
    // The first suggestion is filled in as the replacement, or the word itself when there are no
    // suggestions.
    m_word->setText(suggestions.value(0, m_current->word));
    if (!suggestions.isEmpty()) m_suggestions->setCurrentRow(0);
    // A word written across tags or with references is mended in the editor, not here.
    const QByteArrayView text = m_edit->textView().sliced(
        m_current->start, m_current->end - m_current->start);
    // The selected span is the page source, so a '<' or '&' in it means tags or references; Change
    // stays disabled for such a word.
    m_change->setEnabled(!text.contains('<') && !text.contains('&'));
    // These buttons are enabled again because finish disabled them.
    for (QPushButton *b : {m_ignore, m_ignoreAll, m_add}) b->setEnabled(true);
    m_word->setFocus();
}

void frmSpelling::finish(const QString &text)
{
    m_status->setText(text);
    m_suggestions->clear();
    m_word->clear();
    for (QPushButton *b : {m_change, m_ignore, m_ignoreAll, m_add}) b->setEnabled(false);
}

void frmSpelling::changeWord()
{
    // The enabled check also guards the double-click path, which does not go through the button.
    if (!m_current || !m_change->isEnabled()) return;
    const int start = m_current->start;
    const int oldLength = m_current->end - m_current->start;
    const QString replacement = m_word->text();
    EditIndicators::select(*m_edit, start, m_current->end);
    m_edit->setSelText(replacement);
    // The length is counted in UTF-8 bytes because the miss offsets are byte positions in
    // textView.
    const int newLength = int(replacement.toUtf8().size());
    // The origin moves only when the edit lies before it. With origin 100, changing "teh" at 40 to
    // "thee" moves the origin to 101.
    if (start < m_origin) m_origin += newLength - oldLength;
    // The walk resumes after the replacement, so the new word is not offered again. The check
    // reruns because every later offset may have shifted.
    m_position = start + newLength;
    recheck();
    showNext();
}

void frmSpelling::skip()
{
    if (!m_current) return;
    // The text has not changed, so the current m_result is still valid and no new check is needed.
    m_position = m_current->end;
    showNext();
}

void frmSpelling::ignoreAll()
{
    if (!m_current) return;
    // Ignoring is run-wide, so the check reruns and drops the word's other occurrences.
    m_speller->ignore(m_current->word);
    m_position = m_current->end;
    recheck();
    showNext();
}

void frmSpelling::addWord()
{
    if (!m_current) return;
    QString error;
    // On failure the position stays as it is, so the same word remains current.
    if (!m_speller->addToPersonal(m_current->dictionary, m_current->word, &error)) {
        Prompter::instance().message(
            tr("\u201C%1\u201D could not be added to the word list:\n%2")
                .arg(m_current->word, error),
            Prompter::Exclamation, Prompter::OkOnly);
        return;
    }
    m_position = m_current->end;
    recheck();
    showNext();
}

void frmSpelling::settingsEdited()
{
    m_settings.options.dictionary = m_language->currentText();
    m_settings.options.comments = m_comments->isChecked();
    m_settings.asYouType = m_asYouType->isChecked();
    // A failed save is reported, but the dialog keeps using the new settings for this walk.
    if (!writeSettings(m_iniFile, m_settings))
        Prompter::instance().message(tr("The spelling settings could not be saved."),
                                     Prompter::Exclamation, Prompter::OkOnly);
    emit settingsChanged();
    // The walk starts again where it stands, with the new language.
    if (m_current) m_position = m_current->start;
    recheck();
    showNext();
}

} // namespace spell
