// SPDX-License-Identifier: GPL-3.0-or-later
// What the explorer needs from the main window: documents, insertion, the project.
#pragma once

#include <QString>
#include <QStringList>

class AppPaths;

class ExplorerHost {
public:
    // The insert commands of the explorer, by the key of their menu entry.
    enum class Insert { Link, Picture, Css, Js, OnlyName, Default };
    // The project's folders the "Directories" menu jumps to.
    enum class Folder { Root, Pictures, Css, Js };

    virtual ~ExplorerHost() = default;

    virtual const AppPaths &appPaths() const = 0;

    // --- Documents ----------------------------------------------------------------------------
    virtual bool hasDocument() const = 0;
    // The active document's caption (its path, or "Unknown n"); "" when none is open.
    virtual QString activeCaption() const = 0;
    // The captions of the open document windows.
    virtual QStringList captions() const = 0;
    virtual void openFile(const QString &path) = 0;
    virtual void activateCaption(const QString &caption) = 0;
    // Closes the window of caption; false when the user kept it open.
    virtual bool closeDocument(const QString &caption) = 0;
    // "Save as" of the active document.
    virtual void saveActiveAs() = 0;
    // Puts the keyboard back into the active document's editor.
    virtual void focusEditor() = 0;
    // Refreshes the main window's command states.
    virtual void updateItems() = 0;
    // The status bar panel "Browser".
    virtual void setBrowserPanel(const QString &text) = 0;

    // --- Insertion into the active document ---------------------------------------------------
    // Inserts file as kind; nothing without an open document.
    virtual void insertFile(Insert kind, const QString &file) = 0;
    // The text a drag of file carries: what "Insert as default" makes, placed nowhere.
    virtual QString dragText(const QString &file) = 0;
    // Inserts text at the caret (a code snippet).
    virtual void insertText(const QString &text) = 0;

    // --- The project ----------------------------------------------------------------------------
    virtual QString projectName() const = 0;
    virtual QStringList projectMembers() const = 0;
    virtual QString projectFolder(Folder which) const = 0;
    virtual bool isInProject(const QString &path) const = 0;
    // Adds to the project (and to the explorer's tree), removes from both.
    virtual void addProjFile(const QString &path) = 0;
    virtual void removeProjFile(const QString &path) = 0;
    virtual void saveProject(const QString &file) = 0;
    // A new, empty project: asks about a changed project first, closes every document.
    // False when the user kept the old one.
    virtual bool newProject() = 0;
};
