// SPDX-License-Identifier: GPL-3.0-or-later
// The output pane picOutput: console output and search results, one tab each.
#include "app/OutputPane.h"

#include "widgets/ToolbarIcons.h"

#include <QAction>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {
QPlainTextEdit *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(9);
    box->setFont(f);
    return box;
}
} // namespace

OutputPane::OutputPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOutput"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 0);
    grid->setSpacing(2);
    m_stack = new QStackedWidget(this);
    m_txtOut = makeBox(m_stack, "txtOut");
    m_txtFindFiles = makeBox(m_stack, "txtFindFiles");
    m_stack->addWidget(m_txtOut);
    m_stack->addWidget(m_txtFindFiles);
    m_txtOut->installEventFilter(this);
    // Results can be hundreds of thousands of lines: no undo history for them.
    m_txtFindFiles->setUndoRedoEnabled(false);
    m_txtFindFiles->installEventFilter(this);
    m_txtFindFiles->viewport()->installEventFilter(this);
    m_problems = new QTreeWidget(m_stack);
    m_problems->setObjectName(QStringLiteral("lvProblems"));
    m_problems->setRootIsDecorated(false);
    m_problems->setUniformRowHeights(true);
    m_problems->setAllColumnsShowFocus(true);
    m_problems->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Col"),
                                 QStringLiteral("Severity"), QStringLiteral("Message"),
                                 QStringLiteral("Rule")});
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
    connect(m_stop, &QAction::triggered, this, [this] {
        const int tab = m_tabs->currentIndex();
        if (tab >= 0 && tab < 2 && m_running[tab]) emit stopRequested(tab);
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        m_stop->setEnabled(tab >= 0 && tab < 2 && m_running[tab]);
    });
    auto *cmdStop = new QToolButton(this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setAutoRaise(true);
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
    if (tab < 0 || tab >= 2) return;
    m_running[tab] = running;
    if (tab == m_tabs->currentIndex()) m_stop->setEnabled(running);
}

QPlainTextEdit *OutputPane::currentBox() const
{
    return m_tabs->currentIndex() == 0 ? m_txtOut : m_txtFindFiles;
}

bool OutputPane::canClear() const
{
    // The problems are the page's own; they go when the page is fixed.
    if (m_tabs->currentIndex() == ProblemsTab)
        return false;
    return !currentBox()->document()->isEmpty();
}

void OutputPane::clearCurrent()
{
    if (canClear())
        currentBox()->clear();
}

void OutputPane::appendFindOutput(const QString &text)
{
    QTextCursor end(m_txtFindFiles->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

bool OutputPane::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Delete empties the console box and the search results. The key is claimed
    // (ShortcutOverride) so that the main window's command on the same key does not run.
    if ((watched == m_txtOut || watched == m_txtFindFiles)
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Delete && ke->modifiers() == Qt::ShiftModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                static_cast<QPlainTextEdit *>(watched)->clear();
            return true;
        }
    }
    // A double click selects the result's whole line, scrolled back to its left edge.
    if (watched == m_txtFindFiles->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto *me = static_cast<QMouseEvent *>(event);
        QTextCursor c = m_txtFindFiles->cursorForPosition(me->position().toPoint());
        c.movePosition(QTextCursor::StartOfBlock);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        m_txtFindFiles->setTextCursor(c);
        m_txtFindFiles->horizontalScrollBar()->setValue(0);
        emit findLineActivated(c.block().text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int OutputPane::paneHeight() const
{
    return isVisible() ? height() : m_height;
}

void OutputPane::setPaneHeight(int pixels)
{
    m_height = qMax(0, pixels);
}

void OutputPane::showPane()
{
    show();
    if (auto *split = qobject_cast<QSplitter *>(parentWidget())) {
        const int total = split->height();
        const int h = qMin(m_height, qMax(0, total - 40));
        split->setSizes({total - h, h});
    }
}

void OutputPane::hidePane()
{
    if (isVisible())
        m_height = height();
    hide();
}
