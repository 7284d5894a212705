// SPDX-License-Identifier: GPL-3.0-or-later
// The output pane picOutput: console output and search results, one tab each.
#include "app/OutputPane.h"

#include "app/FindResultsView.h"

#include "tools/TextExport.h"
#include "widgets/ToolbarIcons.h"

#include <QAction>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QHeaderView>
#include <QVBoxLayout>

#include <malloc.h>

namespace {
// The heap keeps what a large result set freed for the next one; give it back to the system.
void releaseFreedMemory()
{
    // An argument of 0 keeps no extra padding at the top of the heap.
    malloc_trim(0);
}

// Builds a read-only, unwrapped box in the system fixed-width font at 9 points.
QPlainTextEdit *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(9);
    box->setFont(f);
    // Beside the usual items: the whole box copied or saved as a text file.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped through the viewport to place
    // the popup.
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box](const QPoint &at) {
        QMenu *menu = box->createStandardContextMenu(at);
        // Each request builds a new menu, and the menu deletes itself once it hides.
        QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        menu->addSeparator();
        TextExport::addActions(menu, [box] { return box->toPlainText(); },
                               QStringLiteral("Save Output"), QStringLiteral("output.txt"));
        menu->popup(box->viewport()->mapToGlobal(at));
    });
    return box;
}
} // namespace

// The stack pages are added in the same order as the tabs (console, search results, problems),
// because the tab index is used as the page index.
OutputPane::OutputPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOutput"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 0);
    grid->setSpacing(2);
    m_stack = new QStackedWidget(this);
    m_txtOut = makeBox(m_stack, "txtOut");
    m_txtFindFiles = new FindResultsView(m_stack);
    m_txtFindFiles->setObjectName(QStringLiteral("txtFindFiles"));
    m_stack->addWidget(m_txtOut);
    m_stack->addWidget(m_txtFindFiles);
    // Both boxes are filtered for Shift+Delete. See eventFilter().
    m_txtOut->installEventFilter(this);
    m_txtFindFiles->installEventFilter(this);
    connect(m_txtFindFiles, &FindResultsView::lineActivated, this,
            &OutputPane::findLineActivated);
    m_problems = new QTreeWidget(m_stack);
    m_problems->setObjectName(QStringLiteral("lvProblems"));
    m_problems->setRootIsDecorated(false);
    m_problems->setUniformRowHeights(true);
    m_problems->setAllColumnsShowFocus(true);
    m_problems->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Col"),
                                 QStringLiteral("Severity"), QStringLiteral("Message"),
                                 QStringLiteral("Rule")});
    // The Rule column keeps its default width.
    m_problems->header()->resizeSection(ProblemLine, 50);
    m_problems->header()->resizeSection(ProblemColumn, 40);
    m_problems->header()->resizeSection(ProblemSeverity, 70);
    m_problems->header()->resizeSection(ProblemMessage, 560);
    m_stack->addWidget(m_problems);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->addTab(QStringLiteral("Console"));
    // Each tab carries a string key in its tab data.
    m_tabs->setTabData(0, QStringLiteral("console"));
    m_tabs->addTab(QStringLiteral("Search Results"));
    m_tabs->setTabData(1, QStringLiteral("find"));
    m_tabs->addTab(QStringLiteral("Problems"));
    m_tabs->setTabData(ProblemsTab, QStringLiteral("problems"));
    connect(m_tabs, &QTabBar::currentChanged, m_stack, &QStackedWidget::setCurrentIndex);

    m_cmdOut = new QToolButton(this);
    m_cmdOut->setObjectName(QStringLiteral("cmdOut"));
    m_cmdOut->setToolTip(QStringLiteral("Close"));
    m_cmdOut->setAutoRaise(true);
    m_cmdOut->setIcon(ToolbarIcons::standard(QStringLiteral("window-close"),
                                              QStringLiteral("close-pane")));
    connect(m_cmdOut, &QToolButton::clicked, this, &OutputPane::closeRequested);

    const QIcon stopIcon =
        ToolbarIcons::standard(QStringLiteral("process-stop"), QStringLiteral("stop"));
    m_stop = new QAction(stopIcon, QStringLiteral("Stop"), this);
    m_stop->setObjectName(QStringLiteral("actOutputStop"));
    m_stop->setEnabled(false);
    // Stop is only sent for tab 0 or 1, and only while that tab is marked running.
    connect(m_stop, &QAction::triggered, this, [this] {
        const int tab = m_tabs->currentIndex();
        if (tab >= 0 && tab < 2 && m_running[tab]) emit stopRequested(tab);
    });
    // Switching tabs enables Stop to match the running flag of the new tab. The problems tab
    // always disables it.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        m_stop->setEnabled(tab >= 0 && tab < 2 && m_running[tab]);
    });
    auto *cmdStop = new QToolButton(this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoRaise(true);
    // The button takes its icon and enabled state from the Stop action.
    cmdStop->setDefaultAction(m_stop);

    auto *side = new QVBoxLayout;
    side->setSpacing(2);
    side->addWidget(m_cmdOut);
    side->addWidget(cmdStop);
    side->addStretch(1);
    grid->addWidget(m_stack, 0, 0);
    grid->addLayout(side, 0, 1);
    grid->addWidget(m_tabs, 1, 0, 1, 2, Qt::AlignLeft);
}

void OutputPane::setTabRunning(int tab, bool running)
{
    // Only tabs 0 and 1 have a running flag. Other indices are ignored.
    if (tab < 0 || tab >= 2) return;
    m_running[tab] = running;
    // A change on a tab that is not shown updates only its flag. The action follows the flag when
    // that tab becomes current.
    if (tab == m_tabs->currentIndex()) m_stop->setEnabled(running);
}

bool OutputPane::canClear() const
{
    // The problems are the page's own; they go when the page is fixed.
    switch (m_tabs->currentIndex()) {
    // Index 0 is the console, index 1 the search results, and anything else cannot be cleared.
    case 0:
        return !m_txtOut->document()->isEmpty();
    case 1:
        return !m_txtFindFiles->results().isEmpty();
    default:
        return false;
    }
}

void OutputPane::clearCurrent()
{
    if (!canClear())
        return;
    // Only tabs 0 and 1 get past canClear(), so the else branch is the search results.
    if (m_tabs->currentIndex() == 0)
        m_txtOut->clear();
    else
        m_txtFindFiles->clear();
    // Memory is handed back after every clear, because large outputs leave freed heap behind.
    releaseFreedMemory();
}

void OutputPane::clearFindResults()
{
    m_txtFindFiles->clear();
    releaseFreedMemory();
}

void OutputPane::appendFindOutput(const QString &text)
{
    m_txtFindFiles->append(text);
}

bool OutputPane::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Delete empties the console box and the search results. The key is claimed
    // (ShortcutOverride) so that the main window's command on the same key does not run.
    if ((watched == m_txtOut || watched == m_txtFindFiles)
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Delete && ke->modifiers() == Qt::ShiftModifier) {
            // The ShortcutOverride is accepted too. The editor then receives the key, and a window
            // shortcut on the same key does not run.
            event->accept();
            // Only the KeyPress clears. The override event only claims the key.
            if (event->type() == QEvent::KeyPress) {
                if (watched == m_txtOut)
                    m_txtOut->clear();
                else
                    m_txtFindFiles->clear();
                releaseFreedMemory();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int OutputPane::paneHeight() const
{
    // While the pane is hidden, the stored height stands in for the actual one.
    return isVisible() ? height() : m_height;
}

void OutputPane::setPaneHeight(int pixels)
{
    // Negative values are clamped to 0.
    m_height = qMax(0, pixels);
}

void OutputPane::showPane()
{
    show();
    if (auto *split = qobject_cast<QSplitter *>(parentWidget())) {
        const int total = split->height();
        // The other pane keeps at least 40 pixels. With total 500 and stored 200 the sizes are 300
        // and 200. With total 100 they are 40 and 60.
        const int h = qMin(m_height, qMax(0, total - 40));
        split->setSizes({total - h, h});
    }
}

void OutputPane::hidePane()
{
    // The current height is saved before hiding so that showPane() can restore it. Hiding an
    // already hidden pane keeps the saved value.
    if (isVisible())
        m_height = height();
    hide();
}
