// SPDX-License-Identifier: GPL-3.0-or-later
// The search results box of the output pane: a list over the compact result store that
// draws only the lines in view.
#pragma once

#include "tools/FindResults.h"

#include <QAbstractListModel>
#include <QListView>

class FindResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const FindResults &results() const { return m_results; }
    void append(QStringView piece);
    void clear();
    // The width every row is laid out with: the longest line's, in pixels of charWidth each.
    void setCharWidth(int pixels, int height);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    FindResults m_results;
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
