// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's project tree tvProjEx: the root node, one group per kind of file, the files.
#pragma once

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <functional>

class ProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole, TagRole };
    // Node kinds by their tag: the root holds the project's path, groups "Group", files "File".
    static inline const QString kFileTag = QStringLiteral("File");

    explicit ProjectTree(QWidget *parent = nullptr);

    // Empties the tree and adds the root node with rootText, tag (the project's path or
    // "New Project"), expanded and selected.
    void ClearProj(const QString &rootText, const QString &tag);
    void setRoot(const QString &rootText, const QString &tag);
    QTreeWidgetItem *root() const;
    // Files a path anew under its group (a node of that key is removed first). A path no
    // file stands for (a document never saved) gets the "NotSaved" image and is selected.
    void AddFile(const QString &path);
    // AddFile for many paths of existing files at once, sorting each group once at the end;
    // progress is told how many are done.
    void addFiles(const QStringList &paths, const std::function<void(qsizetype)> &progress = {});
    void RemoveNode(const QString &key);
    bool hasNode(const QString &key) const { return m_files.contains(key); }
    QTreeWidgetItem *node(const QString &key) const { return m_files.value(key); }
    QStringList fileKeys() const { return m_files.keys(); }

    // The selected node's key and whether it is a file node or the root.
    QString selectedKey() const;
    bool selectedIsFile() const;
    bool selectedIsRoot() const;

    // The text a drag of a file node carries; "" starts no drag.
    std::function<QString(const QString &)> dragText;

signals:
    // Local files dropped on the tree from outside.
    void filesDropped(const QStringList &paths);
    // The file node under the mouse ("" when the mouse left every file node).
    void hoveredKey(const QString &key);
    // A drag out of the tree ended (dropped or not).
    void dragEnded();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QTreeWidgetItem *groupFor(const QString &path);
    QTreeWidgetItem *makeFileNode(const QString &path, bool exists);
    QIcon iconFor(const QString &path);

    QHash<QString, QTreeWidgetItem *> m_files;
    QHash<QString, QTreeWidgetItem *> m_groups;
    QHash<QString, QIcon> m_icons;   // by lower-cased extension
    QString m_hovered;
};
