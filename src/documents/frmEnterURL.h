// SPDX-License-Identifier: GPL-3.0-or-later
// "Open URL": the address to fetch, typed or picked from bookmarks or a link file, and where
// to save the page.
#pragma once

#include "markup/ParseLinks.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmEnterURL : public QDialog {
    Q_OBJECT
public:
    // isInProject refuses local names that are project members; activeFile is the active
    // document's file (bookmarks inside the bookmark file are made relative to it).
    frmEnterURL(std::function<bool(const QString &)> isInProject, const QString &activeFile,
                QWidget *parent = nullptr);

    bool Cancel() const { return m_cancel; }
    QString address() const;
    bool saveChosen() const;
    QString saveAs() const;

    // The bookmark file's links fill the list (also what "&NS Bookmark" does after its dialog).
    void showBookmarks(const QString &bookmarkFile);
    // A link file's address goes to the address box (what "&Favorites" does after its
    // dialog).
    void takeLinkFile(const QString &linkFile);

protected:
    void done(int result) override;

private:
    void chooseBookmarkFile();
    void chooseLinkFile();
    void chooseSaveName();
    void bookmarkClicked(int row);

    std::function<bool(const QString &)> m_isInProject;
    QString m_activeFile;
    QString m_bookmarkFile;
    QList<mHTML::FoundLink> m_bookmarks;
    bool m_cancel = true;
    QLineEdit *m_address;
    QCheckBox *m_save;
    QLineEdit *m_saveAs;
    QWidget *m_bookmarkFrame;
    QLabel *m_fileName;
    QListWidget *m_list;
    QPushButton *m_open;
};
