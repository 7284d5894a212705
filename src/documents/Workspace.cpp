// SPDX-License-Identifier: GPL-3.0-or-later
// The open documents of one main window, its counters, temporary files and the project.
#include "documents/Workspace.h"


void Workspace::addDocument(Document *document)
{
    if (document && !m_documents.contains(document))
        m_documents.append(document);
}

void Workspace::removeDocument(Document *document)
{
    m_documents.removeOne(document);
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
