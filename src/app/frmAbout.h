// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: program name, version, contact, and the scrolling credits.
#pragma once

#include <QDialog>

class AppPaths;
class CreditsView;
class QTabWidget;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const AppPaths &paths, QWidget *parent = nullptr);

    CreditsView *credits() const { return m_credits; }
    QTabWidget *tabs() const { return m_tabs; }

    static QString versionText();      // "Version: " major.minor.revision

private:
    CreditsView *m_credits;
    QTabWidget *m_tabs;
};
