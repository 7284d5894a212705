// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box, question and common dialog of the program goes through the Prompter.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

class Prompter {
public:
    enum Icon { NoIcon, Question, Exclamation, Critical, Information };
    // Button sets and answers keep the classic message-box numbering.
    enum Buttons { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                   RetryCancel = 5,
                   // "Save All" (answers Yes), "Discard All" (answers No) and "Cancel".
                   SaveAllDiscardAllCancel = 100 };
    enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    struct FileRequest {
        QString title;
        QString directory;      // initial folder
        QString fileName;       // preselected name (save dialogs, or open with preselection)
        QString filter;         // "Name (*.a *.b);;Other (*)"
        int filterIndex = 0;    // 0-based preselected filter; set to the chosen one on return
        bool multiSelect = false;
        bool readOnlyBox = false;  // open dialogs: offer the "Open as read-only" check box
        bool readOnly = false;     // its state when the dialog was accepted
        QString acceptLabel;       // open dialogs: the OK button's caption ("" keeps it)
        QString optionBox;         // open dialogs: caption of an extra check box ("" none)
        bool option = false;       // its state going in, and when the dialog was accepted
        bool picturePreview = false;  // open dialogs: a preview pane for the selected file
    };

    virtual ~Prompter() = default;

    // A modal message box; returns the button pressed (the close box counts as Cancel/No).
    virtual Answer message(const QString &text, Icon icon, Buttons buttons,
                           const QString &title = QString()) = 0;
    // Empty list when cancelled.
    virtual QStringList openFiles(FileRequest &request) = 0;
    // Empty string when cancelled.
    virtual QString saveFile(FileRequest &request) = 0;
    virtual std::optional<QColor> color(const QColor &initial, const QString &title) = 0;
    virtual std::optional<QFont> font(const QFont &initial, const QString &title) = 0;
    // Empty string when cancelled.
    virtual QString folder(const QString &title, const QString &directory) = 0;
    // std::nullopt when cancelled.
    virtual std::optional<QString> text(const QString &title, const QString &label,
                                        const QString &initial) = 0;
    // One entry picked from a list, current preselected: its index; std::nullopt when
    // cancelled.
    virtual std::optional<int> choice(const QString &title, const QString &label,
                                      const QStringList &items, int current) = 0;
    // A question about a list of entries too long for a message (thousands of files): the
    // text over the entries in a scrolling box, and two buttons captioned yes and no that
    // answer Yes and No (the close box answers No).
    virtual Answer listQuestion(const QString &text, const QStringList &items,
                                const QString &yes, const QString &no,
                                const QString &title = QString());

    // The prompter in use; the real one unless a test installed another.
    static Prompter &instance();
    // Installs p (not owned) and returns the previous one; nullptr restores the real one.
    static Prompter *install(Prompter *p);
    // Parent for the real dialogs (the main window once it exists).
    static void setParentWindow(QWidget *parent);
    static QWidget *parentWindow();
};
