// SPDX-License-Identifier: GPL-3.0-or-later
// The real prompter: Qt message boxes and common dialogs.
#pragma once

#include "platform/Prompter.h"

// Implements every hook of Prompter that asks the user something: a message with an icon and
// buttons, files to open, a file to save, a colour, a font, a folder, one item from a list, a line
// of text, and a yes-or-no question over a list of items. The results that are std::optional can
// come back without a value. The file requests are passed by non-const reference, so an
// implementation can write back into them.
class QtPrompter : public Prompter {
public:
    Answer message(const QString &text, Icon icon, Buttons buttons,
                   const QString &title) override;
    QStringList openFiles(FileRequest &request) override;
    QString saveFile(FileRequest &request) override;
    std::optional<QColor> color(const QColor &initial, const QString &title) override;
    std::optional<QFont> font(const QFont &initial, const QString &title) override;
    QString folder(const QString &title, const QString &directory) override;
    std::optional<int> choice(const QString &title, const QString &label,
                              const QStringList &items, int current) override;
    std::optional<QString> text(const QString &title, const QString &label,
                                const QString &initial) override;
    Answer listQuestion(const QString &text, const QStringList &items, const QString &yes,
                        const QString &no, const QString &title) override;
};
