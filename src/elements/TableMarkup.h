// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the Table toolbar and the table wizard.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the table wizard collects.
struct TableSpec {
    // The grid: the first row holds the header cells, the others the table rows; every row
    // has one text per column.
    QList<QStringList> cells;
    QString width, height, border, spacing, padding;
    // Advanced settings ("" when not set).
    QString backgroundLink;     // the picture already made a link for the document
    QString align;
    QString bgcolor, bordercolor, bordercolorlight, bordercolordark;
    bool tagLcase = false;
    bool convSpecChar = false;  // cell texts through SC2HTM with exceptions
};

namespace TableMarkup {

// The whole table, built in one pass (each cell appended once).
QString Build(const TableSpec &spec);

// The Table toolbar, k columns and m rows from its spin boxes.
struct Wrap {
    QString open;
    QString close;
};
Wrap Insert(int columns, int rows, bool tagLcase);
Wrap InsertRow(int columns, bool tagLcase);
Wrap Header(int columns, bool tagLcase);
QString GridColor();

} // namespace TableMarkup
