// SPDX-License-Identifier: GPL-3.0-or-later
// The open documents of one main window, its counters, temporary files and the project.
#include "documents/Workspace.h"

#include <QFile>

void Workspace::addDocument(Document *document)
{
    if (document && !m_documents.contains(document))
        m_documents.append(document);
}

void Workspace::removeDocument(Document *document)
{
    m_documents.removeOne(document);
}

void Workspace::addTempFile(const QString &path)
{
    if (!path.isEmpty() && !m_tempFiles.contains(path))
        m_tempFiles.append(path);
}

void Workspace::deleteTempFiles()
{
    for (const QString &file : std::as_const(m_tempFiles)) {
        if (QFile::exists(file))
            QFile::remove(file);
    }
    m_tempFiles.clear();
}

void Workspace::AddProjFile(const QString &caption)
{
    m_project.add(caption);
    if (m_listener.added)
        m_listener.added(caption);
}

void Workspace::RemoveProjFile(const QString &caption)
{
    m_project.remove(caption);
    if (m_listener.removed)
        m_listener.removed(caption);
}
