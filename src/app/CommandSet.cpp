// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: one action per row of the command table, its handler and rule.
#include "app/CommandSet.h"

#include "base/mError.h"
#include "app/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

// Only Command rows get actions. A repeated name keeps the first row's action and is recorded as a
// fault for problems().
CommandSet::CommandSet(QWidget *owner) : QObject(owner), m_owner(owner)
{
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        if (s.kind != CommandTable::Kind::Command)
            continue;
        if (m_actions.contains(s.name)) {
            m_faults.append(QStringLiteral("%1: two rows in the command table").arg(s.name));
            continue;
        }
        // "Ctrl+U; Ctrl+Shift+S": one command on two keys, the first shown in the menu.
        const QList<QKeySequence> keys =
            QKeySequence::listFromString(s.key, QKeySequence::PortableText);
        // An empty key string gives no sequences, so value(0) is an empty sequence and makeAction
        // sets no shortcut.
        QAction *a = makeAction(s.name, s.text(), keys.value(0));
        // With two or more keys the whole list replaces the single shortcut; the first stays the
        // one the menu shows.
        if (keys.size() > 1)
            a->setShortcuts(keys);
        a->setCheckable(s.checkable);
        if (s.hidden)
            a->setVisible(false);
    }
}

QAction *CommandSet::makeAction(const QString &name, const QString &caption,
                                const QKeySequence &key)
{
    auto *action = new QAction(caption, m_owner);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    // Starts disabled; apply enables it only once a handler exists and the rule allows it.
    action->setEnabled(false);
    m_actions.insert(name, action);
    // The name is captured by value and looked up in run at trigger time, so handlers installed
    // after construction are used.
    connect(action, &QAction::triggered, this, [this, name] { run(name); });
    return action;
}

QAction *CommandSet::find(const QString &name) const
{
    return m_actions.value(name, nullptr);
}

void CommandSet::own(const QString &owner, const QString &name, Handler handler)
{
    // Handlers for names without an action are dropped, so every key of m_handlers also has an
    // action.
    if (!m_actions.contains(name)) {
        m_faults.append(QStringLiteral("%1: unknown command, handled by %2").arg(name, owner));
        return;
    }
    // The first owner keeps the command; a second is only recorded as a fault.
    if (m_owners.contains(name)) {
        m_faults.append(QStringLiteral("%1: owned twice, by %2 and %3")
                            .arg(name, m_owners.value(name), owner));
        return;
    }
    m_owners.insert(name, owner);
    m_handlers.insert(name, std::move(handler));
}

void CommandSet::install(const QList<Owner> &owners)
{
    for (const Owner &o : owners) {
        for (auto it = o.handlers.constBegin(); it != o.handlers.constEnd(); ++it)
            own(o.name, it.key(), it.value());
    }
    // Enabled states are recomputed once all owners are merged, so newly handled commands become
    // usable.
    refreshAll();
}

QStringList CommandSet::problems() const
{
    QStringList faults = m_faults;
    QSet<QString> menus;
    // All menu names are collected first, so a row may name a menu that comes later in the table.
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        if (s.kind == CommandTable::Kind::Menu)
            menus.insert(s.name);
    }
    for (const CommandTable::Spec &s : CommandTable::rows()) {
        switch (s.kind) {
        case CommandTable::Kind::Command:
            if (!m_handlers.contains(s.name))
                faults.append(QStringLiteral("%1: no handler").arg(s.name));
            if (!s.place.isEmpty() && !menus.contains(s.place))
                faults.append(QStringLiteral("%1: unknown menu %2").arg(s.name, s.place));
            break;
        case CommandTable::Kind::Button:
            if (!m_actions.contains(s.name))
                faults.append(QStringLiteral("%1: a button of an unknown command").arg(s.name));
            break;
        case CommandTable::Kind::Menu:
            // A menu row is reported when its place or its shares value names no menu row.
            if ((!s.place.isEmpty() && !menus.contains(s.place))
                || (!s.shares.isEmpty() && !menus.contains(s.shares)))
                faults.append(QStringLiteral("%1: unknown menu").arg(s.name));
            break;
        case CommandTable::Kind::Separator:
            break;
        }
    }
    return faults;
}

CommandStates CommandSet::states() const
{
    // Without setStates, a default CommandStates answers every rule.
    return m_states ? m_states() : CommandStates();
}

void CommandSet::apply(QAction *action, const CommandStates &states)
{
    const QString name = action->objectName();
    if (!m_handlers.contains(name)) {
        action->setEnabled(false);      // without a handler (a fault problems() names)
        return;
    }
    bool enabled = true;
    if (const CommandTable::Spec *spec = CommandTable::find(name)) {
        // The rule comes from the command's table row; a name without one stays enabled.
        enabled = states.enabled(spec->rule);
    }
    action->setEnabled(enabled);
}

void CommandSet::refreshAction(QAction *action)
{
    // Only the action this set made under that name is updated; other actions with a matching
    // object name are skipped.
    if (action && m_actions.value(action->objectName()) == action)
        apply(action, states());
}

void CommandSet::refresh(const QMenu *menu)
{
    // The states are asked for once and shared by every action of the menu.
    const CommandStates s = states();
    for (QAction *action : menu->actions()) {
        if (m_actions.value(action->objectName()) == action)
            apply(action, s);
    }
}

void CommandSet::refreshAll()
{
    const CommandStates s = states();
    for (QAction *action : std::as_const(m_actions))
        apply(action, s);
}

void CommandSet::run(const QString &name)
{
    const auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.constEnd())
        return;
    // The rule may have changed since the menu opened (a key press skips the menu).
    QAction *action = m_actions.value(name);
    // Never null here, because own accepts handlers only for names with an action.
    refreshAction(action);
    if (!action->isEnabled())
        return;
    const Handler h = *handler;
    // The handler runs through mError::runSteps as "frmMain" with the step name "<command>_Click",
    // e.g. "mnuExtrasNextProblem_Click".
    mError::runSteps(QStringLiteral("frmMain"), name + QStringLiteral("_Click"), {h});
}
