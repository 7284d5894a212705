// SPDX-License-Identifier: GPL-3.0-or-later
// The open documents of one main window, its counters, temporary files and the project.
#pragma once

#include "documents/PreviewCopies.h"
#include "projects/ProjectModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Document;

// The main window and its document windows are views of this state; each value has one
// writer here. Captions identify documents: the full path, or "Unknown " + number.
class Workspace {
public:
    // --- Documents, in the order their windows were made ----------------------------------
    // A document window registers its document when it loads and withdraws it when it
    // unloads; the count is what the window list and the commands see.
    void addDocument(Document *document);
    void removeDocument(Document *document);
    const QList<Document *> &documents() const { return m_documents; }
    int DocCount() const { return int(m_documents.size()); }

    // Every document window made counts, loaded or not; a new document is "Unknown " + the
    // number it takes.
    int NewDocCount() const { return m_newDocCount; }
    int takeNewDocNumber() { return ++m_newDocCount; }

    // The overtype state shared by every editor.
    bool GlobalOvertype() const { return m_overtype; }
    void setGlobalOvertype(bool on) { m_overtype = on; }

    // --- Copies of documents for the browsers, removed at exit --------------------------
    PreviewCopies &previewCopies() { return m_previewCopies; }
    // Removes every copy this run made that is still the file it made.
    void deleteTempFiles() { m_previewCopies.removeAll(); }

    // --- The project and its members (cleaned paths, case included; see ProjectModel) ----
    ProjectModel &project() { return m_project; }
    const ProjectModel &project() const { return m_project; }
    bool IsInProject(const QString &caption) const { return m_project.isMember(caption); }
    bool HasProjectFiles() const { return !m_project.members().isEmpty(); }
    // Offers a caption to the project: taken when the file exists and is not a member yet.
    void AddProjFile(const QString &caption);
    void RemoveProjFile(const QString &caption);
    // Told after every AddProjFile and RemoveProjFile (the explorer's tree and the commands
    // follow the members).
    struct MemberListener {
        std::function<void(const QString &caption)> added;
        std::function<void(const QString &caption)> removed;
    };
    void setMemberListener(MemberListener listener) { m_listener = std::move(listener); }

private:
    QList<Document *> m_documents;
    int m_newDocCount = 0;
    bool m_overtype = false;
    PreviewCopies m_previewCopies;
    ProjectModel m_project;
    MemberListener m_listener;
};
