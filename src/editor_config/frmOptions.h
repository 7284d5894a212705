// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Options": most program settings on eight pages, written on Apply and OK.
#pragma once

#include "editor_config/OptionsBinding.h"

#include <QDialog>

#include <array>

class AppPaths;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(const AppPaths &paths, QWidget *parent = nullptr);

    // "Programoptions...": shows the dialog modally. What Apply changes is announced to its
    // readers (SettingsChanges).
    static void mnuViewOptions_Click(const AppPaths &paths, QWidget *parent);

    // The fields of the binding table as they stand / shown from values (with the dependent
    // enabling).
    mOptions::Values values() const;
    void setValues(const mOptions::Values &values);

    // Apply: writes the settings; false when the explorer path is missing (message shown).
    bool cmdApply_Click();
    void cmdOK_Click();
    void cmdFindBrowser_Click();

    QTabWidget *tabs() const { return m_tabs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *generalPage();
    QWidget *logPage();
    QWidget *miscPage();
    QWidget *personalPage();
    QWidget *programsPage();
    QWidget *explorerPage();
    QWidget *serverPage();
    QWidget *checkPage();
    // Makes the bound fields no page made, gives spin boxes their ranges.
    void completeFields();
    QVariant value(const mOptions::Binding &b) const;
    void setValue(const mOptions::Binding &b, const QVariant &value);
    void updateEnabling();
    void showRulerColor(int i);
    void switchPage(int step);
    QPushButton *browseButton(const QString &name);

    QString m_iniFile;
    QString m_programDir;
    QTabWidget *m_tabs;
    // Fields used outside the builder of their page; the binding table finds every field by
    // its object name.
    std::array<QRadioButton *, 5> m_optStart;
    QCheckBox *m_chkEnLog, *m_chkLogStat;
    std::array<QRadioButton *, 2> m_optLog;
    QLineEdit *m_txtLogfile, *m_txtLogFolder;
    std::array<QLabel *, 2> m_lblRulerColor;
    std::array<qint32, 2> m_rulerColor{};
    QLineEdit *m_txtEmail, *m_txtHomepage;
    std::array<QLineEdit *, mOptions::ProgramRows> m_txtBrowserName, m_txtBrowser;
    QCheckBox *m_chkExPrevPath, *m_chkExLastType;
    QLineEdit *m_txtExDefPath;
    QPushButton *m_cmdExBrowse;
    QComboBox *m_cboDefExt;
    std::array<QRadioButton *, 2> m_optExAction;
    std::array<QLineEdit *, 2> m_txtRootDir;
    QLineEdit *m_txtPort, *m_txtIP;
    QTreeWidget *m_lvCheckRules;
};
