// SPDX-License-Identifier: GPL-3.0-or-later
// Lists and result boxes handed on as plain text: copied to the clipboard or saved to a file.
#pragma once

#include <QString>
#include <functional>

class QMenu;
class QTreeWidget;
class QWidget;

namespace TextExport {

// A list's rows as lines of tab-separated columns, its header line first; selectedOnly
// takes the selected rows alone (in the list's order).
QString treeText(const QTreeWidget *list, bool selectedOnly = false);

// Asks for a file name (suggested: name) and writes text there as UTF-8. False when the user
// cancelled or the file could not be written (then the user was told why).
bool saveText(const QString &text, const QString &title, const QString &name);

// "Copy All" and "Save as Text..." in a context menu, on the text all() gives.
void addActions(QMenu *menu, const std::function<QString()> &all, const QString &title,
                const QString &name);

// A list's context menu: "Copy" (the selected rows), "Copy All" and "Save as Text...";
// Ctrl+C on the list copies the selected rows.
void attach(QTreeWidget *list, const QString &title, const QString &name);

} // namespace TextExport
