// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's disk browser: mounted volumes (Drive1), folder tree (Dir1), file list (File1)
// and the file patterns (cboFilter).
#pragma once

#include <QListView>
#include <QWidget>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QSplitter;
class QTreeView;

// The file list: a drag carries the text the explorer makes for the file, not the file.
class FileListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;
    std::function<QString(const QString &)> dragText;

signals:
    // A drag out of the list ended (dropped or not).
    void dragEnded();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

class DiskBrowser : public QWidget {
    Q_OBJECT
public:
    explicit DiskBrowser(QWidget *parent = nullptr);

    // Shows folder in the tree and its files in the list; the volume follows.
    void setFolder(const QString &folder);
    QString currentFolder() const { return m_folder; }
    // The selected file of the list, as a full path; "" when none.
    QString selectedFile() const;
    void selectFile(const QString &path);
    void setPattern(int index);
    int pattern() const;
    // Reads the volumes, the folder tree and the file list again.
    void refresh();

    FileListView *fileList() const { return m_files; }
    QTreeView *folderTree() const { return m_dirs; }
    QComboBox *patternBox() const { return m_filter; }
    QComboBox *volumeBox() const { return m_drive; }
    QFileSystemModel *fileModel() const { return m_fileModel; }

signals:
    // A click or double click on a file (which one counts is the caller's choice).
    void fileClicked(const QString &path);
    void fileDoubleClicked(const QString &path);
    void selectionChanged();

protected:
    // A hidden view does not scroll: the current folder is brought into view on showing.
    void showEvent(QShowEvent *event) override;
    // Docked above or below the documents the browser is wide: folders and files side by side.
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillVolumes();
    // Brings the current folder into view. The model adds the rows of the folders above it
    // in batches after reading them, each pushing it down: this is repeated on each batch
    // until the user takes the tree in hand.
    void scrollToFolder();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void syncVolume();

    QSplitter *m_split;
    QComboBox *m_drive;
    QTreeView *m_dirs;
    FileListView *m_files;
    QComboBox *m_filter;
    QFileSystemModel *m_dirModel;
    QFileSystemModel *m_fileModel;
    QString m_folder;
    bool m_scrollPending = false;
};
