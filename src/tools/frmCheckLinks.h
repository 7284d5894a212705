// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Links" window: the links of the active document with what the check found.
#pragma once

#include "tools/LinkChecker.h"

#include <QDialog>

#include <functional>

class QAction;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmCheckLinks : public QDialog {
    Q_OBJECT
public:
    // What the window needs of the document it checks.
    struct Page {
        std::function<QString()> fileName;
        std::function<QString()> text;
        // Shows a line (from 0) with the address selected in it and highlighted; -1 ends the
        // highlight.
        std::function<void(int line, const QString &address)> showLine;
        // The site's root folder for links that start with "/" ("" for none).
        QString siteRoot;
    };
    // The list's columns.
    enum Column { ColName, ColRef, ColWholePath, ColType, ColComment };

    explicit frmCheckLinks(Page page, QWidget *parent = nullptr);

    // "Check Document": collects the document's links and checks them.
    void RunCheck();
    QTreeWidget *lvLinks() const { return m_list; }
    QToolBar *tbCheck() const { return m_toolbar; }

protected:
    void done(int result) override;

private:
    void lvLinks_ItemClick(QTreeWidgetItem *item);
    void addRow(const LinkChecker::Row &row);

    Page m_page;
    QToolBar *m_toolbar = nullptr;
    QTreeWidget *m_list = nullptr;
    int m_sortColumn = -1;   // none: the rows stand in page order
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
