// SPDX-License-Identifier: GPL-3.0-or-later
// A small main window for document tests: a real document area, recorded host calls.
#pragma once

#include "app/AppPaths.h"
#include "documents/DocumentHost.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

class TestDocumentHost : public QMainWindow, public DocumentHost {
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
        commands = std::make_unique<FileCommands>(*this);
        show();
        activateWindow();
    }

    ~TestDocumentHost() override
    {
        // Document windows go before the commands and paths they use.
        delete m_area;
        m_area = nullptr;
    }

    QString iniFile() const { return m_paths->iniFile(); }
    QString programDir() const { return m_paths->programDir(); }
    QList<frmDocument *> docs() const { return commands->documents(); }

    std::unique_ptr<FileCommands> commands;
    QMap<QString, QString> panels;
    QStringList windowBar;
    QStringList projectFiles;
    QStringList removedFromProject;
    QStringList recent;
    CommandStates states;
    QString project;
    int lineDel = 0;

    const AppPaths &appPaths() const override { return *m_paths; }
    QMdiArea *mdiArea() override { return m_area; }
    bool TagLcase() const override { return false; }
    void Einfuegen(const QString &open, const QString &close) override
    {
        if (frmDocument *doc = commands->activeDocument()) {
            EditControl *e = doc->htmText();
            e->setSelText(open + e->SelText() + close);
            doc->setSave(true);
        }
    }
    void EinfuegenOne(const QString &text) override { Einfuegen(text, QString()); }
    QString ProjectName() const override { return project; }
    QString PSRootDir() const override { return QString(); }
    QString PSServerAdd() const override { return QString(); }
    bool PSReplaceRoot() const override { return false; }
    int PSLineDel() const override { return lineDel; }
    bool IsInProject(const QString &caption) const override
    {
        return projectFiles.contains(caption, Qt::CaseInsensitive);
    }
    bool HasProjectFiles() const override { return !projectFiles.isEmpty(); }
    void AddProjFile(const QString &caption) override
    {
        if (QFile::exists(caption) && !IsInProject(caption)) projectFiles << caption;
    }
    void RemoveProjFile(const QString &caption) override
    {
        removedFromProject << caption;
        projectFiles.removeAll(caption);
    }
    void AddProjectOnlyFile(const QString &file) override { projectFiles << file; }
    void LoadProject(const QString &file) override { project = file; }
    void SaveProject(const QString &) override {}
    void setStatusPanel(const QString &key, const QString &text) override { panels[key] = text; }
    void applyCommandStates(const CommandStates &s) override { states = s; }
    void showRecentFiles(const QStringList &firstFour) override { recent = firstFour; }
    void popupDocumentMenu(const QPoint &) override {}
    QString InsertFileByType(const QString &file, const QString &) override
    {
        const QString tag =
            QStringLiteral("<A href=\"") + QFileInfo(file).fileName() + QStringLiteral("\">");
        EinfuegenOne(tag);
        return tag;
    }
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
