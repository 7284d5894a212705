// SPDX-License-Identifier: GPL-3.0-or-later
// The search results box of the output pane: a list over the compact result store that
// draws only the lines in view.
#pragma once

#include "tools/FindResults.h"

#include <QAbstractListModel>
#include <QListView>
#include <QTimer>

class FindResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FindResultsModel(QObject *parent = nullptr);

    const FindResults &results() const { return m_results; }
    void append(QStringView piece);
    void append(FindResults::Block &&block);
    void clear();
    // Shows the lines stored so far that the view has not been told of yet.
    void flush();
    // The width every row is laid out with: the longest line's, in pixels of charWidth each.
    void setCharWidth(int pixels, int height);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void added();

    FindResults m_results;
    // Rows the view knows of. The view lays out all its rows again for each insertion, so new
    // lines are handed on together, every 200 ms while they come.
    int m_shown = 0;
    qsizetype m_widthShown = 0;
    QTimer *m_flush;
    int m_charWidth = 8;
    int m_rowHeight = 16;
};

class FindResultsView : public QListView {
    Q_OBJECT
public:
    explicit FindResultsView(QWidget *parent = nullptr);

    const FindResults &results() const { return m_model->results(); }
    // Appends text as it comes from the searcher (a piece may end inside a line).
    void append(QStringView piece);
    // Appends whole lines the searcher's reader split already.
    void append(FindResults::Block &&block);
    // Shows at once what was appended (rows otherwise come in batches).
    void flush();
    // Empties the box and frees what the results held.
    void clear();
    // The selected lines (in order, each with its line break), or all of them.
    QString selectedText() const;
    QString allText() const { return results().text(); }

signals:
    // A double click or Enter on a result: its whole line.
    void lineActivated(const QString &line);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showMenu(const QPoint &at);

    FindResultsModel *m_model;
};
