// SPDX-License-Identifier: GPL-3.0-or-later
// frmProjOptions: the project's site settings on three pages (folders, HTTP server, line
// breaks). OK writes every field to the project and marks it changed.
#pragma once

#include <QDialog>

#include <functional>

class ProjectModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class frmProjOptions : public QDialog {
    Q_OBJECT
public:
    // showHelp opens the help topic of the dialog (context 71).
    frmProjOptions(ProjectModel &project, std::function<void(int)> showHelp,
                   QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }

private:
    void cmdOK_Click();
    void browseFolder(QLineEdit *field, const QString &caption);
    void browseIndex();

    ProjectModel &m_project;
    std::function<void(int)> m_showHelp;
    QTabWidget *m_tabs;
    QLineEdit *m_rootDir;
    QLineEdit *m_imageDir;
    QLineEdit *m_cssDir;
    QLineEdit *m_jsDir;
    QComboBox *m_indexFile;
    QLabel *m_fileCount;
    QCheckBox *m_replaceRoot;
    QLineEdit *m_serverAdd;
    QComboBox *m_lineDel;
};
