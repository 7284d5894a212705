// SPDX-License-Identifier: GPL-3.0-or-later
// The page check in the main window: each HTML document checked while it is typed, the
// active one's findings in the output pane's "Problems" tab, F8 / Shift+F8 between them.
#pragma once

#include "app/CommandSet.h"
#include "checkrules/CheckRules.h"

#include <QObject>
#include <QPointer>

class FileCommands;
class LiveCheck;
class QTreeWidgetItem;
class frmDocument;
class MainContext;

class CheckWiring : public QObject {
    Q_OBJECT
public:
    CheckWiring(MainContext &main, FileCommands &files);
    const CommandSet::Handlers &handlers() const { return m_handlers; }

    // The rules switched on in the settings ([Check] Rules) and whether pages are checked
    // while typed ([Check] Live); read again when the options dialog changes them.
    void readSettings();
    // Selects the next (previous) problem of the active page, wrapping around.
    void gotoProblem(bool backwards);
    // The live check of a document window, made on first need; nullptr for documents that
    // are no pages, or with checking while typing switched off.
    LiveCheck *liveCheckOf(frmDocument *doc);

private:
    void documentActivated();
    void showProblems(LiveCheck *check);
    void problemActivated(QTreeWidgetItem *item);

    MainContext &m_main;
    FileCommands &m_files;
    pagecheck::RuleSet m_rules = pagecheck::RuleSet::defaults();
    bool m_live = true;
    QPointer<LiveCheck> m_shown;   // the check whose findings the Problems tab lists
    CommandSet::Handlers m_handlers;
};
