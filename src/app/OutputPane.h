// SPDX-License-Identifier: GPL-3.0-or-later
// The output pane picOutput: console output and search results, one tab each.
#pragma once

#include <QWidget>

class FindResultsView;
class QAction;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QTreeWidget;

class OutputPane : public QWidget {
    Q_OBJECT
public:
    explicit OutputPane(QWidget *parent = nullptr);

    QPlainTextEdit *txtOut() const { return m_txtOut; }
    FindResultsView *txtFindFiles() const { return m_txtFindFiles; }
    // The "Problems" tab: the page checker's findings of the active page.
    QTreeWidget *lvProblems() const { return m_problems; }
    static constexpr int ProblemsTab = 2;
    enum ProblemColumn { ProblemLine, ProblemColumn, ProblemSeverity, ProblemMessage,
                         ProblemRule };
    QTabBar *TabStrip1() const { return m_tabs; }
    // "Stop" beside the boxes: enabled while the program of the selected tab runs; it asks
    // that tab's owner to stop it (stopRequested).
    QAction *stopAction() const { return m_stop; }
    // Whether a program writes into the box of tab (0 console, 1 search results) now.
    void setTabRunning(int tab, bool running);

    // "Clear Output" is usable while the box of the selected tab holds text.
    bool canClear() const;
    void clearCurrent();
    // Empties the search results before a new search.
    void clearFindResults();
    // Appends text as it comes from the searcher at the end of the search results (a piece
    // may end inside a line).
    void appendFindOutput(const QString &text);

    // The pane's height: its own while shown, else the one it takes when shown next.
    int paneHeight() const;
    void setPaneHeight(int pixels);
    // Shows the pane at its height below the document area, or hides it keeping the height.
    void showPane();
    void hidePane();

signals:
    void closeRequested();
    // A double click on a search result: the whole line under the pointer, now selected.
    void findLineActivated(const QString &line);
    // Stop was chosen while tab's program runs.
    void stopRequested(int tab);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_txtOut;
    FindResultsView *m_txtFindFiles;
    QTreeWidget *m_problems;
    QStackedWidget *m_stack;
    QTabBar *m_tabs;
    QToolButton *m_cmdOut;
    QAction *m_stop;
    bool m_running[2] = {false, false};
    int m_height = 113;
};
