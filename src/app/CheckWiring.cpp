// SPDX-License-Identifier: GPL-3.0-or-later
// The page check in the main window: live checks, the Problems tab and the problem keys.
#include "app/CheckWiring.h"

#include "app/OutputPane.h"
#include "app/MainContext.h"
#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsChanges.h"
#include "check/LiveCheck.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "tools/ProjectLinkCheck.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Both roles sit on column 0 of each Problems item, so problemActivated reads the position as
// numbers and never parses the shown text.
constexpr int kLineRole = Qt::UserRole;     // the finding's line and column, from 1
constexpr int kColumnRole = Qt::UserRole + 1;

QString encodingName(Document::Encoding encoding)
{
    // Only Windows-1252 gets its own name; every other encoding is reported as "UTF-8".
    return encoding == Document::Encoding::Windows1252 ? QStringLiteral("windows-1252")
                                                       : QStringLiteral("UTF-8");
}

} // namespace

// Parented to the main window, so Qt deletes it with that window. Settings are read before any
// signal is connected, so m_live and m_rules hold the ini values by the first activation.
CheckWiring::CheckWiring(MainContext &main, FileCommands &files)
    : QObject(main.window()), m_main(main), m_files(files)
{
    readSettings();
    // Only changes to the Live and Rules keys of the ini file start a new read.
    SettingsChanges::watch(this, main.appPaths().iniFile(), {Key::CheckLive, Key::CheckRules},
                           [this] { readSettings(); });
    m_handlers.insert("mnuExtrasNextProblem", [this] { gotoProblem(false); });
    m_handlers.insert("mnuExtrasPrevProblem", [this] { gotoProblem(true); });
    // A window is activated before its file is loaded into it: what it holds is known once
    // the loading that activated it is over, or when the file commands say it is open.
    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this,
            [this] { QTimer::singleShot(0, this, &CheckWiring::documentActivated); });
    // An opened file starts documentActivated directly, without the deferred call used for
    // activation.
    connect(&files, &FileCommands::documentOpened, this, &CheckWiring::documentActivated);
    connect(main.outputPane()->lvProblems(), &QTreeWidget::itemActivated, this,
            &CheckWiring::problemActivated);
}

void CheckWiring::readSettings()
{
    const QString ini = m_main.appPaths().iniFile();
    m_live = Setting::flag(ini, Key::CheckLive);
    pagecheck::RuleSet rules = pagecheck::RuleSet::defaults();
    // A list naming a rule that no longer exists keeps the defaults rather than failing.
    if (!rules.apply(Setting::text(ini, Key::CheckRules), nullptr))
        rules = pagecheck::RuleSet::defaults();
    m_rules = rules;
    // Existing checks follow the new settings: with live checking on they take the new rules, with
    // it off they are deleted. m_shown then becomes null by itself, and liveCheckOf makes a new
    // check once checking is switched on again.
    for (frmDocument *doc : m_files.documents()) {
        if (auto *live = doc->findChild<LiveCheck *>()) {
            if (m_live)
                live->setRules(m_rules);
            else
                delete live;
        }
    }
    // Rebuilds the Problems tab for the active window, which leaves it empty when live checking is
    // off.
    documentActivated();
}

LiveCheck *CheckWiring::liveCheckOf(frmDocument *doc)
{
    if (!doc || !m_live)
        return nullptr;
    // A document has at most one check, found as its child, so the check lives no longer than its
    // document.
    if (auto *live = doc->findChild<LiveCheck *>())
        return live;
    const QString path = doc->Filename();
    // An unsaved document counts as a page when its editor language is "HTML"; a saved one is
    // judged by its path.
    const bool page = path.isEmpty() ? doc->htmText()->language() == u"HTML"
                                     : ProjectLinkCheck::isPage(path);
    if (!page)
        return nullptr;
    // The page-info callback may run after the window has closed; the guarded pointer makes it
    // return an empty PageInfo then.
    QPointer<frmDocument> owner(doc);
    MainContext &main = m_main;
    auto *live = new LiveCheck(
        doc->htmText(),
        [owner, &main]() -> LiveCheck::PageInfo {
            if (!owner)
                return {};
            // The project root is passed only while a project is open (its name is not empty);
            // otherwise the root is empty.
            const QString root =
                main.project().name().isEmpty() ? QString() : main.project().rootDir();
            return {owner->Filename(), encodingName(owner->document().encoding()), root};
        },
        m_rules, doc);
    // Every check reports through checked, but only the one in m_shown redraws the tab, so pages
    // checked in the background do not replace the active page's list.
    connect(live, &LiveCheck::checked, this, [this, live] {
        if (live == m_shown)
            showProblems(live);
    });
    return live;
}

void CheckWiring::documentActivated()
{
    LiveCheck *live = liveCheckOf(m_files.activeDocument());
    // Null when the active window has no check; showProblems then only clears the list.
    m_shown = live;
    showProblems(live);
}

void CheckWiring::showProblems(LiveCheck *live)
{
    QTreeWidget *list = m_main.outputPane()->lvProblems();
    // The list is emptied first, so a null check leaves no stale findings.
    list->clear();
    if (!live)
        return;
    const QString severityText[] = {QStringLiteral("error"), QStringLiteral("warning"),
                                    QStringLiteral("info")};
    const QColor severityColour[] = {QColor(0xb0, 0x10, 0x10), QColor(0xa0, 0x60, 0x00),
                                     QColor(0x30, 0x60, 0xa0)};
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(live->findings().size()));
    for (const pagecheck::Finding &finding : live->findings()) {
        auto *item = new QTreeWidgetItem;
        // The severity's value indexes both arrays, so it must be 0, 1 or 2, in the order error,
        // warning, info.
        const int s = int(finding.severity);
        item->setText(OutputPane::ProblemLine, QString::number(finding.line));
        item->setText(OutputPane::ProblemColumn, QString::number(finding.column));
        item->setText(OutputPane::ProblemSeverity, severityText[s]);
        item->setForeground(OutputPane::ProblemSeverity, severityColour[s]);
        item->setText(OutputPane::ProblemMessage, finding.message);
        item->setToolTip(OutputPane::ProblemMessage, finding.message);
        item->setText(OutputPane::ProblemRule, finding.rule);
        item->setData(0, kLineRole, finding.line);
        item->setData(0, kColumnRole, finding.column);
        items.append(item);
    }
    list->addTopLevelItems(items);
    QTabBar *tabs = m_main.outputPane()->TabStrip1();
    // Three findings give "Problems (3)"; none give plain "Problems".
    tabs->setTabText(OutputPane::ProblemsTab,
                     items.isEmpty() ? QStringLiteral("Problems")
                                     : QStringLiteral("Problems (%1)").arg(items.size()));
}

void CheckWiring::problemActivated(QTreeWidgetItem *item)
{
    frmDocument *doc = m_files.activeDocument();
    // Positions belong to the shown check's document, so an item is ignored unless that check is a
    // child of the active window.
    if (!item || !doc || !m_shown || m_shown->parent() != doc)
        return;
    const int line = item->data(0, kLineRole).toInt() - 1;
    const int column = item->data(0, kColumnRole).toInt() - 1;
    EditControl *edit = doc->htmText();
    // A line past the current end, after text was deleted since the check, is ignored.
    if (line < 0 || line >= edit->LineCount())
        return;
    doc->showSource();
    // A column past the line's end puts the caret at the end of that line.
    const int at = std::min(column, edit->lineLength(line));
    edit->SetSel({line, at, line, at});
    edit->SetFocus();
}

void CheckWiring::gotoProblem(bool backwards)
{
    frmDocument *doc = m_files.activeDocument();
    if (!doc)
        return;
    // The source view is shown even when no problem is found.
    doc->showSource();
    // False when the editor has no problem to go to; the status panel then says so.
    if (doc->htmText()->gotoProblem(backwards)) {
        doc->htmText()->SetFocus();
        return;
    }
    m_main.setStatusPanel(QStringLiteral("Browser"), QStringLiteral("No problems in this page."));
}
