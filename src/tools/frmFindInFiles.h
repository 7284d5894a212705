// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Find in Files": the folder list, the search text and the search's options.
#pragma once

#include "tools/FindRequest.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolBar;

class frmFindInFiles : public QDialog {
    Q_OBJECT
public:
    // iniFile: the settings file (section "FindInFiles"); listFile: "ffpaths.dat";
    // projectOpen enables "Include Projectfiles".
    frmFindInFiles(const QString &iniFile, const QString &listFile, bool projectOpen,
                   QWidget *parent = nullptr);

    // True when the dialog was left without "Find".
    bool Cancel() const { return m_cancel; }
    // The fields as "Find" stored them.
    const FindRequest &request() const { return m_request; }
    // The checked folders, in list order.
    QStringList checkedFolders() const;

    // Appends a folder (checked) unless the list holds it already; false after the message.
    bool addFolder(const QString &folder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdNew();
    void cmdRemove();
    void cmdRemoveAll();
    void setAllChecked(bool checked);
    void cmdFind();
    void updateButtons();

    QString m_iniFile;
    QString m_listFile;
    FindRequest m_request;
    bool m_cancel = true;

    QListWidget *m_lstPaths;
    QToolBar *m_tb;
    QAction *m_actNew, *m_actRemove, *m_actRemoveAll, *m_actSelectAll, *m_actDeselectAll;
    QMenu *m_context;
    QAction *m_ctxNew, *m_ctxRemove;
    QCheckBox *m_chkProject, *m_chkClearOutp, *m_chkIdle, *m_chkDispLines, *m_chkMatchCase,
        *m_chkRegex, *m_chkSubfolders;
    QLineEdit *m_txtFileFilter, *m_txtFindWhat;
    QPushButton *m_cmdFind;
};
