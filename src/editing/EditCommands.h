// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu, the editor's context menu, the Bookmarks submenu and the Macros menu.
#pragma once

#include "base/CommandNames.h"
#include "editing/EditState.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class EditControl;
class QWidget;

// Handlers by command name, acting on the active document's editor; the main window's command
// table names the commands and their enabling rules, which read state().
class EditCommands : public QObject {
    Q_OBJECT
public:
    struct Context {
        QString iniFile;
        // The active document's editor; nullptr while no document is open.
        std::function<EditControl *()> activeEditor;
        // RefreshDisp of the active document.
        std::function<void()> refreshDisp;
        // The tag insertion engine at the caret of the active document.
        std::function<void(const QString &)> einfuegenOne;
        // A previewed active document switches to its source.
        std::function<void()> showSource;
        // The active document's Mode, a link at the caret (GetLink), a default help file.
        std::function<FileTypes::Mode()> mode;
        std::function<bool()> hasLink;
        std::function<bool()> hasHelp;
    };
    using Handlers = CommandHandlers;

    explicit EditCommands(Context context, QObject *parent = nullptr);

    // The commands handled here: Edit menu, editor context menu, Bookmarks and Macros.
    Handlers handlers() const;
    // Keeps the "Show Whitespace" check of the context menu in step with the editor; window
    // holds the actions (by objectName).
    void watchWhitespace(QWidget *window);

    // The active editor as the rules see it; all false without one.
    EditState state() const;

    // Commands with more than one call behind them.
    void EditFindNext() const;
    void find(bool replace) const;
    void gotoLine() const;
    void insertFromFile() const;

private:
    EditControl *editor() const;

    Context m_context;
};
