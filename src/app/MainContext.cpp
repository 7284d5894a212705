// SPDX-License-Identifier: GPL-3.0-or-later
// What the command wirings get of the main window: its parts, the documents and the project.
#include "app/MainContext.h"

#include "documents/DocumentInsertion.h"
#include "documents/FileCommands.h"
#include "documents/ProjectRole.h"
#include "editor_config/mHelpView.h"
#include "widgets/StatusPanels.h"

#include <QMdiArea>
#include <QMdiSubWindow>

MainContext::MainContext(Parts parts) : m_parts(std::move(parts)) {}

void MainContext::setFileCommands(FileCommands *files, FileHooks hooks)
{
    m_files = files;
    m_fileHooks = std::move(hooks);
}

QList<QMdiSubWindow *> MainContext::documentWindows() const
{
    return m_parts.mdi->subWindowList(QMdiArea::CreationOrder);
}

QStringList MainContext::captions() const
{
    QStringList list;
    for (QMdiSubWindow *w : documentWindows())
        list.append(w->windowTitle());
    return list;
}

QMdiSubWindow *MainContext::activeWindow() const
{
    return m_parts.mdi->currentSubWindow();
}

QString MainContext::activeCaption() const
{
    QMdiSubWindow *w = activeWindow();
    return w ? w->windowTitle() : QString();
}

QMdiSubWindow *MainContext::findWindow(const QString &caption) const
{
    for (QMdiSubWindow *w : documentWindows()) {
        if (w->windowTitle() == caption)
            return w;
    }
    return nullptr;
}

void MainContext::activateCaption(const QString &caption)
{
    QMdiSubWindow *w = findWindow(caption);
    if (!w)
        return;
    if (w->isMinimized())
        w->showNormal();
    m_parts.mdi->setActiveSubWindow(w);
    // The keyboard follows: into the editor, or the page in preview (the focus proxy).
    w->widget()->setFocus();
}

void MainContext::Einfuegen(const QString &open, const QString &close)
{
    m_files->insertion().Einfuegen(open, close);
}

void MainContext::EinfuegenOne(const QString &text)
{
    m_files->insertion().EinfuegenOne(text);
}

void MainContext::setStatusPanel(const QString &key, const QString &text)
{
    m_parts.status->setText(key, text);
    // The overtype state is shared by all editors; it shows with the caret's moves.
    m_parts.status->setActive(7, m_parts.workspace.GlobalOvertype());
}

void MainContext::showHelpContext(int context) const
{
    mHelpView::ShowHelp(context);
}

void MainContext::SaveProject(const QString &fileName) const
{
    m_parts.projectFile.SaveProject(fileName);
}

void MainContext::LoadProject(const QString &file) const
{
    m_parts.projectFile.LoadProject(file);
}
