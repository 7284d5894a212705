// SPDX-License-Identifier: GPL-3.0-or-later
// The table wizard: a cell grid for the header and cell texts, the table's size attributes and,
// through "Advanced...", its picture, alignment and colours.
#pragma once

#include "elements/TableMarkup.h"
#include "elements/frmTabAdv.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;
class QTableWidget;

class frmTabWiz : public QDialog {
    Q_OBJECT
public:
    // Starts with the Table toolbar's column and row counts.
    frmTabWiz(int columns, int rows, QWidget *parent = nullptr);
    ~frmTabWiz() override;

    bool Cancel() const { return m_cancel; }
    int columns() const;
    int rows() const;
    // The cells and boxes as OK left them; the caller adds the tag case, the entity rule and
    // the background picture's link (advanced().background seen from the document).
    TableSpec spec() const;
    TableAdvanced advanced() const { return m_advanced; }

    QTableWidget *grid() const { return m_grid; }

protected:
    void done(int result) override;

private:
    void setColumns(int count);
    void colorHeaderRow(int fromColumn);
    void showAdvanced();

    bool m_cancel = true;
    TableAdvanced m_advanced;
    QSpinBox *m_cols, *m_rows;
    QLineEdit *m_width, *m_height, *m_border, *m_spacing, *m_padding;
    QTableWidget *m_grid;
};
