// SPDX-License-Identifier: GPL-3.0-or-later
// A small main window for document tests: a real document area and workspace, the real
// insertion; what the main window would show (status bar, window bar, menus) is recorded.
#pragma once

#include "base/AppPaths.h"
#include "documents/BrowserBarRole.h"
#include "documents/CommandViewRole.h"
#include "documents/DocumentHost.h"
#include "documents/FileCommands.h"
#include "documents/ProjectRole.h"
#include "documents/StatusBarRole.h"
#include "documents/WindowBarRole.h"
#include "documents/Workspace.h"
#include "documents/frmDocument.h"
#include "markup/mHTML.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QTemporaryDir>

#include <memory>

class TestDocumentHost : public QMainWindow, public StatusBarRole, public WindowBarRole,
                         public BrowserBarRole, public CommandViewRole, public ProjectRole {
public:
    // A program folder of its own with the shipped default template.
    TestDocumentHost()
    {
        const QString templates = m_programDir.filePath(QStringLiteral("Templates"));
        QDir().mkpath(templates);
        QFile::copy(qEnvironmentVariable("PM_SOURCE_DIR")
                        + QStringLiteral("/data/Templates/blank.htm"),
                    templates + QStringLiteral("/blank.htm"));
        m_paths = std::make_unique<AppPaths>(m_programDir.path(), QStringLiteral("tester"));
        mHTML::Configure(qEnvironmentVariable("PM_SOURCE_DIR")
                             + QStringLiteral("/data/config/SpecChar.txt"),
                         m_paths->iniFile());
        m_area = new QMdiArea(this);
        setCentralWidget(m_area);
        resize(1000, 700);
        commands = std::make_unique<FileCommands>(DocumentHost{
            *m_paths, m_area, workspace, *this, *this, *this, *this, *this,
            [this] { return tagLcase; }});
        show();
        activateWindow();
    }

    ~TestDocumentHost() override
    {
        // Document windows go before the commands and paths they use.
        delete m_area;
        m_area = nullptr;
    }

    const AppPaths &appPaths() const { return *m_paths; }
    QString iniFile() const { return m_paths->iniFile(); }
    QString programDir() const { return m_paths->programDir(); }
    QList<frmDocument *> docs() const { return commands->documents(); }

    Workspace workspace;
    bool tagLcase = false;
    std::unique_ptr<FileCommands> commands;
    QMap<QString, QString> panels;
    QStringList windowBar;
    QStringList recent;
    QStringList commandsRun;
    CommandStates states;
    // Project files the file commands handed to the main window's project loader, which
    // reads them with its own questions and progress; none opens here.
    QStringList loadedProjects;

    void setStatusPanel(const QString &key, const QString &text) override { panels[key] = text; }
    void applyCommandStates(const CommandStates &s) override { states = s; }
    void showRecentFiles(const QStringList &entries) override { recent = entries; }
    void runCommand(const QString &name) override { commandsRun.append(name); }
    void popupDocumentMenu(const QPoint &) override {}
    void LoadProject(const QString &file) override { loadedProjects << file; }
    void SaveProject(const QString &) override {}
    void windowBarAdd(const QString &caption) override { windowBar << caption; }
    void windowBarRename(const QString &oldCaption, const QString &newCaption) override
    {
        const qsizetype i = windowBar.indexOf(oldCaption);
        if (i >= 0) windowBar[i] = newCaption;
    }
    void windowBarSelect(const QString &) override {}
    void windowBarRemove(const QString &caption) override { windowBar.removeAll(caption); }
    void ListWindows() override {}
    int toolbarTabIndex() const override { return 1; }
    int toolbarTabCount() const override { return 7; }
    void selectToolbarTab(int) override {}
    void selectBrowserToolbarTab() override {}
    void addressBoxAdd(const QString &) override {}
    void setAddressText(const QString &) override {}
    void setOfflineCheck(bool) override {}
    void setBrowserNavigation(bool, bool) override {}

private:
    QTemporaryDir m_programDir;
    std::unique_ptr<AppPaths> m_paths;
    QMdiArea *m_area = nullptr;
};
