// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: one named action each, with its handler and enabling rule.
#include "app/CommandSet.h"

#include "base/mError.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

CommandSet::CommandSet(QWidget *owner) : QObject(owner), m_owner(owner) {}

QAction *CommandSet::add(const QString &name, const QString &caption, const QKeySequence &key)
{
    Q_ASSERT(!m_actions.contains(name));
    auto *action = new QAction(caption, m_owner);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    action->setEnabled(false);
    m_actions.insert(name, action);
    connect(action, &QAction::triggered, this, [this, name] { run(name); });
    return action;
}

QAction *CommandSet::addTo(QMenu *menu, const QString &name, const QString &caption,
                           const QKeySequence &key)
{
    QAction *action = add(name, caption, key);
    menu->addAction(action);
    return action;
}

QAction *CommandSet::action(const QString &name) const
{
    return m_actions.value(name, nullptr);
}

void CommandSet::setHandler(const QString &name, Handler handler, Rule rule)
{
    Q_ASSERT(m_actions.contains(name));
    m_handlers.insert(name, std::move(handler));
    if (rule)
        m_rules.insert(name, std::move(rule));
    refreshAction(m_actions.value(name));
}

void CommandSet::setRule(const QString &name, Rule rule)
{
    m_rules.insert(name, std::move(rule));
    refreshAction(m_actions.value(name));
}

void CommandSet::refreshAction(QAction *action)
{
    if (!action)
        return;
    const QString name = action->objectName();
    if (!m_handlers.contains(name))
        return;                     // a command of later work: stays disabled
    const auto rule = m_rules.constFind(name);
    bool enabled = true;
    if (rule != m_rules.constEnd())
        mError::runIgnoring({[&] { enabled = (*rule)(); }});
    action->setEnabled(enabled);
}

void CommandSet::refresh(const QMenu *menu)
{
    for (QAction *action : menu->actions())
        refreshAction(action);
}

void CommandSet::refreshAll()
{
    for (QAction *action : std::as_const(m_actions))
        refreshAction(action);
}

void CommandSet::run(const QString &name)
{
    const auto handler = m_handlers.constFind(name);
    if (handler == m_handlers.constEnd())
        return;
    // The rule may have changed since the menu opened (a key press skips the menu).
    QAction *action = m_actions.value(name);
    refreshAction(action);
    if (!action->isEnabled())
        return;
    const Handler h = *handler;
    mError::runSteps(QStringLiteral("frmMain"), name + QStringLiteral("_Click"), {h});
}
