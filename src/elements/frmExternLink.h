// SPDX-License-Identifier: GPL-3.0-or-later
// frmExternLink: Insert > External Link. The caller reads fields() after it closes, unless
// Cancel() is set.
#pragma once

#include "elements/ExternLink.h"
#include "markup/ParseLinks.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmExternLink : public QDialog {
    Q_OBJECT
public:
    // selectedText: the document's selection (the first displayed name); docFilename: the
    // document's file, for links into a bookmark file; home: where link files and bookmark
    // files are looked for; showHelp opens a help topic (59).
    frmExternLink(const QString &selectedText, const QString &docFilename, const QString &home,
                  std::function<void(int)> showHelp, QWidget *parent = nullptr);

    bool Cancel() const { return m_cancel; }
    ExternLinkFields fields() const;
    // Reads a bookmarks file into the list and shows it (what "Bookmarks..." does once the
    // file is chosen).
    void loadBookmarks(const QString &file);

    void setVisible(bool visible) override;

private:
    void chooseService(int index);
    void chooseStyle();
    void chooseBookmark(int row);
    void cmdIE_Click();
    void cmdNS_Click();

    QString m_selectedText;
    QString m_docFilename;
    QString m_home;
    QString m_bookmarkFile;
    QList<mHTML::FoundLink> m_bookmarks;
    std::function<void(int)> m_showHelp;
    bool m_cancel = true;

    QComboBox *m_service;
    QLineEdit *m_url;
    QLineEdit *m_name;
    QComboBox *m_target;
    QLineEdit *m_desc;
    QLineEdit *m_title;
    QLineEdit *m_statbar;
    QRadioButton *m_styleDefault;
    QRadioButton *m_styleButton;
    QGroupBox *m_bookmarkFrame;
    QLabel *m_fileName;
    QListWidget *m_bookmarkList;
};
