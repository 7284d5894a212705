// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: one action per row of the command table, its handler and rule.
//
// frmMain hands install() every subsystem's {name -> handler} map at once; problems() then
// names every fault (see CommandTable.h for adding a command). A command is enabled when it
// has a handler and CommandStates answers its table rule with true.
#pragma once

#include "base/CommandNames.h"
#include "documents/CommandStates.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

class CommandSet : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    // insert() takes a literal name only when it is a command of base/CommandNames.h.
    using Handlers = CommandHandlers;
    // One subsystem's handlers; its name appears in the problems.
    struct Owner {
        QString name;
        Handlers handlers;
    };

    // Makes the action of every command of the table, disabled until it has a handler.
    explicit CommandSet(QWidget *owner);

    // nullptr for an unknown name; a literal name must be a command of base/CommandNames.h.
    QAction *action(CommandName name) const { return find(name); }
    template <RuntimeCommandName S>
    QAction *action(S &&name) const { return find(name); }
    bool has(const QString &name) const { return m_actions.contains(name); }

    // What the rules read, asked once per refresh.
    void setStates(std::function<CommandStates()> states) { m_states = std::move(states); }
    // Merges the handlers of all owners.
    void install(const QList<Owner> &owners);
    // The faults: an unknown name, a name owned twice, a command that its rule may enable
    // without a handler, a table row naming an unknown menu or command. Empty when sound.
    QStringList problems() const;

    bool hasHandler(const QString &name) const { return m_handlers.contains(name); }

    // Applies the enabling rules to the actions of menu (one level), or to every action.
    void refresh(const QMenu *menu);
    void refreshAll();
    void refreshAction(QAction *action);

private:
    QAction *find(const QString &name) const;
    QAction *makeAction(const QString &name, const QString &caption, const QKeySequence &key);
    void own(const QString &owner, const QString &name, Handler handler);
    void apply(QAction *action, const CommandStates &states);
    CommandStates states() const;
    void run(const QString &name);

    QWidget *m_owner;
    std::function<CommandStates()> m_states;
    QHash<QString, QAction *> m_actions;
    QHash<QString, Handler> m_handlers;
    QHash<QString, QString> m_owners;      // command name -> owner name
    QStringList m_faults;                  // found while installing
};
