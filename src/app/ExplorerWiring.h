// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer in the main window: View > Explorer, its place at start and end, the project
// and the documents it mirrors, and the insertion of files into the active document.
#pragma once

#include "app/CommandSet.h"

#include "explorer/ExplorerHost.h"

#include <QObject>
#include <QPointer>

#include <functional>

class frmDock;
class MainContext;

class ExplorerWiring : public QObject, public ExplorerHost {
    Q_OBJECT
public:
    explicit ExplorerWiring(MainContext &main);
    // The commands this class answers, for the main window to install.
    const CommandSet::Handlers &handlers() const { return m_handlers; }


    // The explorer, or nullptr before it is first needed.
    frmDock *dock() const;
    // Creates and fills the explorer (hidden) when it does not exist yet.
    frmDock &ensureDock();
    // At start: shown and placed as the settings say when "Show" is non-zero.
    void showAtStart();
    // View > "Explorer": closes a shown explorer, else shows it in its stored place.
    void toggle();
    // Shows the explorer in its stored place unless it is docked and shown already.
    void showInPlace();
    // The program ends: the place is written with "Show" = "1" when the explorer is shown.
    void unloading();

    // What the main window tells about the project and its documents.
    void fileAdded(const QString &caption);
    void fileRemoved(const QString &caption);
    void projectCleared();
    void projectLoaded(const QString &file, const QStringList &members,
                       const std::function<void(qsizetype)> &progress);
    void projectSaved(const QString &file);

    // Inserts file into the active document by its type, placed as its generator says
    // (a link around the selection, style sheets and scripts above "</HEAD>").
    void insertByType(const QString &file);

    // --- ExplorerHost ------------------------------------------------------------------------
    const AppPaths &appPaths() const override;
    bool hasDocument() const override;
    QString activeCaption() const override;
    QStringList captions() const override;
    void openFile(const QString &path) override;
    void activateCaption(const QString &caption) override;
    bool closeDocument(const QString &caption) override;
    void saveActiveAs() override;
    void focusEditor() override;
    void updateItems() override;
    void setBrowserPanel(const QString &text) override;
    void insertFile(Insert kind, const QString &file) override;
    QString dragText(const QString &file) override;
    void insertText(const QString &text) override;
    QString projectName() const override;
    QStringList projectMembers() const override;
    QString projectFolder(Folder which) const override;
    bool isInProject(const QString &path) const override;
    void addProjFile(const QString &path) override;
    void removeProjFile(const QString &path) override;
    void saveProject(const QString &file) override;
    bool newProject() override;

private:
    QString activeFile() const;
    void checkMenu();
    void run(const char *procedure, const std::function<void()> &step);

    MainContext &m_main;
    CommandSet::Handlers m_handlers;
    QPointer<frmDock> m_dock;
    bool m_unloading = false;
};
