// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: one named action each, with its handler and enabling rule.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

class CommandSet : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    explicit CommandSet(QWidget *owner);

    // A new action named name (its objectName). A caption with a tab shows the text after it
    // as the key without binding it (keys the edit control handles itself). Without a
    // handler the action stays disabled.
    QAction *add(const QString &name, const QString &caption,
                 const QKeySequence &key = QKeySequence());
    // add() and append it to menu.
    QAction *addTo(QMenu *menu, const QString &name, const QString &caption,
                   const QKeySequence &key = QKeySequence());

    // nullptr for an unknown name.
    QAction *action(const QString &name) const;
    bool has(const QString &name) const { return m_actions.contains(name); }

    // The command's handler runs under the error convention (module frmMain); rule decides
    // when it is enabled (always, when empty).
    void setHandler(const QString &name, Handler handler, Rule rule = Rule());
    void setRule(const QString &name, Rule rule);
    bool hasHandler(const QString &name) const { return m_handlers.contains(name); }

    // Applies the enabling rules to the actions of menu (one level), or to every action.
    void refresh(const QMenu *menu);
    void refreshAll();
    void refreshAction(QAction *action);

private:
    void run(const QString &name);

    QWidget *m_owner;
    QHash<QString, QAction *> m_actions;
    QHash<QString, Handler> m_handlers;
    QHash<QString, Rule> m_rules;
};
