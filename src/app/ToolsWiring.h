// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu: runs the external tools and shows their output in the output pane.
#pragma once

#include "app/CommandSet.h"

#include "tools/ToolDef.h"
#include "tools/ToolLaunch.h"

#include <QList>
#include <QObject>

class MainContext;
class QAction;
class StdShell;

class ToolsWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit ToolsWiring(MainContext &main);
    ~ToolsWiring() override;

    // Rebuilds the tools' items of the Tools menu from tooldef.ini.
    void LoadToolsMenu();
    const QList<QAction *> &toolItems() const { return m_items; }

    // Runs the tool of the menu item index (section index + 1 of tooldef.ini).
    void mnuTools_Click(int index);
    // Ends the running console tool and its processes.
    void stopTool();
    bool ToolRunning() const { return m_toolRunning; }
    StdShell &ShellClass() const { return *m_shell; }
    // Opens the "Check Links" window on the active document (modal).
    void showCheckLinks();
    // Opens the "Check Project" window on the project's pages, or on the pages of a folder
    // the user chooses when no project is open.
    void showCheckProject();

    // The most lines the console box keeps; older lines are dropped as new ones arrive.
    static constexpr int MaxOutputLines = 100000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool saveFirst(const ToolDef &tool);
    void startConsole(const ToolLaunch &launch);
    bool startWaiting(const ToolLaunch &launch, QString *why);
    void appendOutput(const QString &text);
    void processComplete(int exitCode);
    void cannotStart(const QString &why);
    void txtOut_DblClick();
    void setRunning(bool running);
    void mnuToolsLaunch_Click();

    MainContext &m_main;
    StdShell *m_shell;
    QList<QAction *> m_items;
    bool m_toolRunning = false;
    QString m_outputFilter;
    QString m_toolDir;        // where the last tool ran: relative names in its output
    QString m_startError;     // the runner's reason when a start fails
    QStringList m_runHistory; // lines of the Run dialog, newest first
    CommandSet::Handlers m_handlers;
};
