// SPDX-License-Identifier: GPL-3.0-or-later
// A prompter for tests: records every question and returns scripted answers in order.
#pragma once

#include "platform/Prompter.h"

#include <QList>
#include <QVariant>

#include <optional>

// Strict: a question with no scripted answer left fails the running test, and so does an
// answer still unused when the prompter goes out of scope or clear() is called. A test
// therefore notices both a question too many and a question that no longer comes.
class ScriptedPrompter : public Prompter {
public:
    struct Asked {
        QString kind;   // "message", "openFiles", "saveFile", "color", "font", "folder", "text",
                        // "choice", "list"
        QString text;   // message text or dialog title
        int icon = 0;
        int buttons = 0;
        int filterIndex = -1;   // file dialogs: the 0-based filter entry they start with
    };

    // Installs itself for its lifetime.
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Answers are consumed in order. A message takes an Answer (int); openFiles a QStringList;
    // saveFile/folder a QString; color a QColor; font a QFont; text a QString. An invalid
    // QVariant means "cancelled". With expected set, the question that takes the answer must
    // contain that text (message text or dialog title), or the test fails.
    void answer(const QVariant &a, const QString &expected = QString());
    // The state of an open dialog's "Open as read-only" box when it offers one.
    bool readOnlyAnswer = false;
    // The state of an open dialog's extra check box when it offers one; unset leaves the
    // state it was offered with.
    std::optional<bool> optionAnswer;
    // The last file request an open dialog was given.
    FileRequest lastOpen;

    const QList<Asked> &asked() const { return m_asked; }
    QStringList messages() const;
    // Answers not taken yet.
    qsizetype pending() const { return m_answers.size(); }
    // Forgets the questions asked so far; fails the test when scripted answers are unused.
    void clear();

    Answer message(const QString &text, Icon icon, Buttons buttons,
                   const QString &title) override;
    QStringList openFiles(FileRequest &request) override;
    QString saveFile(FileRequest &request) override;
    std::optional<QColor> color(const QColor &initial, const QString &title) override;
    std::optional<QFont> font(const QFont &initial, const QString &title) override;
    QString folder(const QString &title, const QString &directory) override;
    std::optional<QString> text(const QString &title, const QString &label,
                                const QString &initial) override;
    // Takes an int: the index of the entry picked; the entries offered are recorded.
    std::optional<int> choice(const QString &title, const QString &label,
                              const QStringList &items, int current) override;
    // The entries of the last choice offered.
    QStringList lastChoices;
    // Takes an Answer (Yes for the first button, No for the second); recorded as "list".
    Answer listQuestion(const QString &text, const QStringList &items, const QString &yes,
                        const QString &no, const QString &title) override;
    // The entries and button captions of the last list question.
    QStringList lastList;
    QStringList lastListButtons;

private:
    struct Scripted {
        QVariant value;
        QString expected;
    };
    // The answer for the question just recorded; nullopt (and a test failure) when none is
    // left.
    std::optional<QVariant> next();
    void failOnUnused(const char *where);
    QList<Asked> m_asked;
    QList<Scripted> m_answers;
    Prompter *m_previous = nullptr;
};
