// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Helpfiles": the user's help files, their order and default file types.
#pragma once

#include "editor_config/HelpFiles.h"

#include <QDialog>

class AppPaths;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;

class frmFileType : public QDialog {
    Q_OBJECT
public:
    explicit frmFileType(const AppPaths &paths, QWidget *parent = nullptr);
    ~frmFileType() override;

    // "Customize Help...": shows the dialog modally; true when it was confirmed (the caller
    // then rebuilds the Help menu with LoadHelpMenu).
    static bool mnuHelpCustomize_Click(const AppPaths &paths, QWidget *parent);

    bool Cancel = true;

    // The entries in list order (removed ones left out), as OK writes them.
    QList<mHelpFiles::HelpEntry> entries() const;

    void cmdNew();
    void cmdRemove();
    void cmdUp();
    void cmdDown();
    void cmdOK_Click();

    QListWidget *list() const { return m_lvFileType; }

private:
    mHelpFiles::HelpEntry *selectedEntry();
    mHelpFiles::HelpEntry *entryFor(const QListWidgetItem *item);
    void showSelected();
    void updateEnabling();
    void moveSelected(int step);
    void storeFile();
    void showContextMenu(const QPoint &pos);

    QString m_helpIni;
    QList<mHelpFiles::HelpEntry> m_records;
    QListWidget *m_lvFileType;
    QToolBar *m_tbFileType;
    QAction *m_actNew, *m_actRemove, *m_actUp, *m_actDown;
    QLineEdit *m_txtCommand;
    QPushButton *m_cmdBrowse;
    QCheckBox *m_chkDefHelp;
    QComboBox *m_cboFileType;
};
