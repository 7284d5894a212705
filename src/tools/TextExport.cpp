// SPDX-License-Identifier: GPL-3.0-or-later
// Lists and result boxes handed on as plain text: copied to the clipboard or saved to a file.
#include "tools/TextExport.h"

#include "base/ErrorText.h"
#include "base/SafeFile.h"
#include "platform/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTreeWidget>

namespace TextExport {

namespace {

// Always exactly columns cells, a missing one as empty text: cells "a", "" and "c" give "a\t\tc",
// so the columns of every line stay aligned.
QString rowText(const QTreeWidgetItem *item, int columns)
{
    QStringList cells;
    cells.reserve(columns);
    for (int c = 0; c < columns; ++c)
        cells.append(item->text(c));
    return cells.join(u'\t');
}

} // namespace

QString treeText(const QTreeWidget *list, bool selectedOnly)
{
    const int columns = list->columnCount();
    QString out;
    // The header line is written even when only the selected rows are wanted.
    if (const QTreeWidgetItem *header = list->headerItem())
        out += rowText(header, columns) + u'\n';
    // Only top-level items are taken; their children are left out.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        if (!selectedOnly || item->isSelected())
            out += rowText(item, columns) + u'\n';
    }
    return out;
}

bool saveText(const QString &text, const QString &title, const QString &name)
{
    Prompter::FileRequest request;
    request.title = title;
    request.directory = QDir::homePath();
    request.fileName = name;
    request.filter = QStringLiteral("Text files (*.txt);;All files (*)");
    const QString path = Prompter::instance().saveFile(request);
    // An empty path means the user cancelled the dialog; nothing is written and no message is
    // shown.
    if (path.isEmpty())
        return false;
    SafeFile::Error error;
    if (SafeFile::write(path, text.toUtf8(), &error))
        return true;
    // The file name and SafeFile's reason are shown before false is returned, so callers need not
    // report the failure again.
    Prompter::instance().message(
        ErrorText::message(ErrorText::fileHeadline(QStringLiteral("Can't save file"), path),
                           error.description),
        Prompter::Critical, Prompter::OkOnly);
    return false;
}

void addActions(QMenu *menu, const std::function<QString()> &all, const QString &title,
                const QString &name)
{
    QAction *copy = menu->addAction(QStringLiteral("Copy All"));
    copy->setObjectName(QStringLiteral("actCopyAll"));
    // all is copied into each lambda and called on every trigger, so the text is taken at that
    // moment; with the menu as context, the connections end with the menu.
    QObject::connect(copy, &QAction::triggered, menu,
                     [all] { QApplication::clipboard()->setText(all()); });
    QAction *save = menu->addAction(QStringLiteral("Save as Text..."));
    save->setObjectName(QStringLiteral("actSaveText"));
    QObject::connect(save, &QAction::triggered, menu,
                     [all, title, name] { saveText(all(), title, name); });
}

void attach(QTreeWidget *list, const QString &title, const QString &name)
{
    // Extended selection lets several rows be picked for Copy.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // ActionsContextMenu shows the actions added to the list below as its right-click menu, in the
    // order they are added.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copy = new QAction(QStringLiteral("Copy"), list);
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // WidgetShortcut: Ctrl+C copies only while this list has the focus, so several lists in one
    // window do not compete for it.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, list, [list] {
        QApplication::clipboard()->setText(treeText(list, true));
    });
    list->addAction(copy);
    auto *all = new QAction(QStringLiteral("Copy All"), list);
    all->setObjectName(QStringLiteral("actCopyAll"));
    QObject::connect(all, &QAction::triggered, list,
                     [list] { QApplication::clipboard()->setText(treeText(list)); });
    list->addAction(all);
    auto *save = new QAction(QStringLiteral("Save as Text..."), list);
    save->setObjectName(QStringLiteral("actSaveText"));
    QObject::connect(save, &QAction::triggered, list,
                     [list, title, name] { saveText(treeText(list), title, name); });
    list->addAction(save);
}

} // namespace TextExport
