// SPDX-License-Identifier: GPL-3.0-or-later
// Opening help: our pages at a context, the user's help files, "Help" on the word at the caret.
#include "editor_config/mHelpView.h"

#include "base/AppPaths.h"
#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/frmHelp.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace mHelpView {

namespace {

QString g_helpFile;

QString anchorFor(int context) { return context > 0 ? mHelp::contextAnchor(context) : QString(); }

bool openWithAssociated(const QString &file)
{
    if (!QFileInfo(file).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

} // namespace

void SetHelpFilePath(const QString &path) { g_helpFile = path; }

QString HelpFilePath()
{
    if (!g_helpFile.isEmpty()) return g_helpFile;
    return AppPaths::programDirFor(QCoreApplication::applicationDirPath())
           + QStringLiteral("help/pennimore.html");
}

void ShowHelp(int context) { frmHelp::showPage(HelpFilePath(), anchorFor(context)); }

void ShowContents() { ShowHelp(0); }

void ShowHelpOnHelp()
{
    frmHelp::showPage(HelpFilePath(), QStringLiteral("helponhelp"));
}

void ShowF1Help(int context)
{
    const QString current = mMain::HelpFile();
    frmHelp::showPage(current.isEmpty() ? HelpFilePath() : current, anchorFor(context));
}

void InstallF1(QWidget *dialog, int context)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, dialog, [context] { ShowF1Help(context); });
}

bool OpenHelpItem(const QString &file)
{
    if (openWithAssociated(file)) return true;
    Prompter::instance().message(mHelp::msgHelpItemMissing(), Prompter::Critical,
                                 Prompter::OkOnly);
    return false;
}

void DisplayHelp(const QString &defHelp, const QString &word)
{
    const QString ourHelp = QFileInfo(HelpFilePath()).absolutePath() + '/';
    const mHelp::HelpRequest request = mHelp::DisplayHelp(defHelp, word, ourHelp);
    switch (request.action) {
    case mHelp::HelpAction::Nothing:
        return;
    case mHelp::HelpAction::OpenAtWord:
        frmHelp::showPage(request.file, request.anchor);
        return;
    case mHelp::HelpAction::KeywordLookup:
        // No keyword index viewer for these formats here: the file's own viewer is the best
        // we can offer; without one the file needs a runtime this system lacks.
        if (!QFileInfo(request.file).isFile())
            Prompter::instance().message(mHelp::msgDefHelpMissing(), Prompter::Critical,
                                         Prompter::OkOnly);
        else if (!openWithAssociated(request.file))
            Prompter::instance().message(mHelp::msgNeedsRuntime(), Prompter::Critical,
                                         Prompter::OkOnly);
        return;
    case mHelp::HelpAction::OpenFile:
        if (!openWithAssociated(request.file))
            Prompter::instance().message(mHelp::msgDefHelpMissing(), Prompter::Critical,
                                         Prompter::OkOnly);
        return;
    }
}

void DisplayHelp(const EditControl *editControl, const QString &defHelp)
{
    if (!editControl) return;
    // A file type without a help file of its own gets the program's help, so F1 in the
    // editor always answers.
    if (defHelp.isEmpty()) {
        ShowContents();
        return;
    }
    QString word;
    {
        Hourglass busy;
        const EditControl::Range sel = editControl->GetSel(true);
        word = editControl->GetWord(sel.startLine, sel.startCol);
    }
    DisplayHelp(defHelp, word);
}

} // namespace mHelpView
