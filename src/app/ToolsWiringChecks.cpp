// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu's link checks: "Check Links" on the active page, "Check Project" on a site.
#include "app/ToolsWiring.h"

#include "app/MainContext.h"
#include "app/ShowFileLine.h"
#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "check/frmSiteAudit.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "tools/frmCheckLinks.h"
#include "tools/ProjectLinkCheck.h"

#include <QPointer>

#include <memory>

// Does nothing without an active document. The dialog reads the page through callbacks rather than
// through a copy of its text.
void ToolsWiring::showCheckLinks()
{
    FileCommands *files = m_main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    if (!doc)
        return;
    // If the document is closed while the dialog is open, the QPointer becomes null. The callbacks
    // then return empty strings or do nothing.
    QPointer<frmDocument> page(doc);
    frmCheckLinks::Page p;
    p.fileName = [page] { return page ? page->Filename() : QString(); };
    p.text = [page] { return page ? page->htmText()->Text() : QString(); };
    // The highlight is set before the negative check, so a negative line still reaches
    // setHighlightedLine. When the address is found in the line it is selected; otherwise the
    // caret only goes to the line.
    p.showLine = [page](int line, const QString &address) {
        if (!page)
            return;
        EditControl *edit = page->htmText();
        edit->setHighlightedLine(line);
        if (line < 0)
            return;
        page->showSource();
        const int col = int(edit->lineText(line).indexOf(address));
        if (col >= 0)
            edit->SetSel({line, col, line, int(col + address.size())});
        else
            edit->gotoLine(line);
    };
    // Without a project, siteRoot stays empty.
    if (!m_main.project().name().isEmpty())
        p.siteRoot = m_main.project().rootDir();
    std::unique_ptr<frmCheckLinks> form;
    {
        Hourglass wait;
        form = std::make_unique<frmCheckLinks>(std::move(p), m_main.window());
    }
    form->exec();
}

// Checks the project's members that isPage accepts, or, with no project open, the pages found in a
// folder the user picks. Cancelling the folder prompt ends here.
void ToolsWiring::showCheckProject()
{
    QStringList pages;
    QString siteRoot;
    if (!m_main.project().name().isEmpty()) {
        for (const QString &member : m_main.project().members()) {
            if (ProjectLinkCheck::isPage(member))
                pages.append(member);
        }
        siteRoot = m_main.project().rootDir();
    } else {
        const QString folder =
            Prompter::instance().folder(QStringLiteral("Check Project"), QString());
        if (folder.isEmpty())
            return;
        pages = ProjectLinkCheck::pagesIn(folder);
        siteRoot = folder;
    }
    FileCommands *files = m_main.fileCommands();
    if (!files)
        return;
    auto openAt = [files](const QString &page, int line) {
        ShowFileLine(*files, page, line, true);
    };
    // Every page checked with the rules of the options; not modal, so the user can open
    // pages from the list while it stays on screen.
    pagecheck::AuditOptions options;
    options.siteRoot = siteRoot;
    // If the stored rules cannot be applied, the default rule set is used instead.
    if (!options.rules.apply(Setting::text(m_main.appPaths().iniFile(), Key::CheckRules),
                             nullptr))
        options.rules = pagecheck::RuleSet::defaults();
    // The form deletes itself when closed, and start is called only after it is shown.
    auto *form = new frmSiteAudit(pages, options, openAt, m_main.window());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    form->start();
}
