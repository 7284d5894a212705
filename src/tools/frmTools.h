// SPDX-License-Identifier: GPL-3.0-or-later
// "Configure Tools": edits the list of external tools kept in tooldef.ini.
#pragma once

#include "tools/ToolDef.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QAction;
class QToolButton;

class frmTools : public QDialog {
    Q_OBJECT
public:
    explicit frmTools(const QList<ToolDef> &tools, QWidget *parent = nullptr);

    // The tools in list order, removed ones left out.
    QList<ToolDef> tools() const;

    // Shows the dialog on iniFile; "OK" writes the file. help opens a help context number.
    // True when the list was written.
    static bool mnuToolsCustom_Click(const QString &iniFile, QWidget *parent,
                                     const std::function<void(int)> &help = {});

    // The actions of the list's toolbar and context menu.
    QAction *actNew = nullptr;
    QAction *actRemove = nullptr;
    QAction *actUp = nullptr;
    QAction *actDown = nullptr;
    QAction *actEdit = nullptr;

    QListWidget *lvTools = nullptr;
    QLineEdit *txtCommand = nullptr;
    QLineEdit *txtDir = nullptr;
    QComboBox *cboWindow = nullptr;
    QCheckBox *chkRedirect = nullptr;
    QComboBox *cboOutputrules = nullptr;
    QCheckBox *chkWait = nullptr;
    QCheckBox *chkDos = nullptr;
    QCheckBox *chkBackup = nullptr;
    QButtonGroup *optSave = nullptr;
    QCheckBox *chkPromtSave = nullptr;

signals:
    void helpRequested(int context);

private:
    QWidget *buildFields();
    void addItem(const ToolDef &tool);
    ToolDef *current();
    void showCurrent();
    void store();
    void setFieldsEnabled(bool on);
    void newTool();
    void removeTool();
    void move(int by);
    void browseCommand();
    void browseDir();
    void updateCommandTip();

    QHash<QString, ToolDef> m_records;   // by key
    QList<QWidget *> m_fields;           // enabled only with a selection
    int m_nextKey = 1;
    bool m_showing = false;
};
