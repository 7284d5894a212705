// SPDX-License-Identifier: GPL-3.0-or-later
// External browsers, FTP and graphics programs, the default application, Find File/Folder and
// the clipboard window.
#pragma once

#include "app/CommandSet.h"

#include "tools/ToolLaunch.h"

#include <QObject>
#include <QPointer>

class frmClipboard;
class frmFindFile;
class MainContext;

class ProgramsWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit ProgramsWiring(MainContext &main);

    // External browser n (0 to 2) shows the active document's text from a preview copy.
    void mnuViewExt_Click(int n);
    void mnuViewFTP_Click();
    void mnuViewGrafProg_Click();
    void mnuToolsDefApp_Click();
    void mnuToolsFindFile_Click();
    void mnuViewClipboard_Click();

    // The open clipboard window and Find File/Folder window, or nullptr.
    frmClipboard *clipboardWindow() const;
    frmFindFile *findFileWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Starts launch detached; a program that cannot start gives the message. True if started.
    bool startProgram(const ToolLaunch &launch);
    // The preview copy of the active document for a browser, or "" (no document, not written).
    QString writeBrowserCopy();
    void showClipboard();
    void clipboardClosed();

    MainContext &m_main;
    QPointer<frmClipboard> m_clipboard;
    QPointer<frmFindFile> m_findFile;
    bool m_mainClosing = false;
    CommandSet::Handlers m_handlers;
};
