// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu, the editor's context menu, the Bookmarks submenu and the Macros menu.
#pragma once

#include "editing/EditCommandsState.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class EditControl;
class QWidget;

// Handlers and enabling rules by action name, acting on the active document's editor. The
// main window hands each pair to its command set; the commands of other parts (tabs to
// spaces, tag removal, entities, special character, follow link, help) take their rules from
// rule().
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
        std::function<int()> mode;
        std::function<bool()> hasLink;
        std::function<bool()> hasHelp;
    };
    struct Command {
        QString name;                      // the action's objectName
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    using SetHandler = std::function<void(const QString &, std::function<void()>,
                                          std::function<bool()>)>;

    explicit EditCommands(Context context, QObject *parent = nullptr);

    // The commands handled here.
    QList<Command> commands() const;
    // The enabling rule of any action name of these menus (also those handled elsewhere).
    std::function<bool()> rule(const QString &name) const;
    // Hands every command to setHandler and keeps the "Show Whitespace" check of the
    // context menu in step with the editor; window holds the actions (by objectName).
    void install(QWidget *window, const SetHandler &setHandler);

    // The active document as the rules see it.
    EditState state() const;

    // Commands with more than one call behind them.
    void EditFindNext() const;
    void find(bool replace) const;
    void gotoLine() const;
    void insertFromFile() const;

private:
    EditControl *editor() const;
    Command simple(const QString &name, std::function<void(EditControl *)> action) const;

    Context m_context;
};
