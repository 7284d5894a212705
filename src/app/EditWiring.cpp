// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the editing commands, the whole-document transforms, the editor's help and the
// "Special Character" window to the main window's commands.
#include "app/EditWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MacroSteps.h"
#include "app/MainMenus.h"
#include "app/frmMain.h"
#include "base/mError.h"
#include "editing/EditCommands.h"
#include "documents/FileCommands.h"
#include "documents/LinkFollower.h"
#include "documents/frmDocument.h"
#include "editor_config/mHelpView.h"
#include "markup/frmSpecChar.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "tools/frmCheckLinks.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "check/frmSiteAudit.h"
#include "tools/ProjectLinkCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QMenu>

#include <memory>

namespace {

const struct Transform {
    const char *name;
    DocTransforms::Kind kind;
} kTransforms[] = {{"mnuEditReplaceTabs", DocTransforms::Kind::ReplaceTabWithSpace},
                   {"mnuEditStripTags", DocTransforms::Kind::StripTags},
                   {"mnuEditSC2HTM", DocTransforms::Kind::SpecChar2HTM},
                   {"mnuEditHTM2SC", DocTransforms::Kind::HTM2SpecChar}};

} // namespace

EditWiring::EditWiring(frmMain &main, FileCommands &files)
    : QObject(&main), m_main(main), m_files(files)
{
    CommandSet::Handlers &c = m_handlers;
    EditCommands::Context ec;
    ec.iniFile = main.appPaths().iniFile();
    ec.activeEditor = [this]() -> EditControl * {
        frmDocument *d = active();
        return d ? d->htmText() : nullptr;
    };
    ec.refreshDisp = [this] {
        if (frmDocument *d = active())
            d->RefreshDisp();
    };
    ec.einfuegenOne = [&main](const QString &t) { main.EinfuegenOne(t); };
    ec.showSource = [this] {
        if (frmDocument *d = active(); d && d->isPreviewShown())
            d->showSource();
    };
    ec.mode = [this] {
        frmDocument *d = active();
        return d ? d->Mode() : 8;
    };
    ec.hasLink = [this] {
        frmDocument *d = active();
        QString target;
        return d && !d->GetLink(&target).isEmpty();
    };
    ec.hasHelp = [this] {
        frmDocument *d = active();
        return d && !d->DefHelp().isEmpty();
    };
    m_editing = new EditCommands(ec, this);
    c = m_editing->handlers();
    m_editing->watchWhitespace(&main);

    for (const Transform &t : kTransforms) {
        const QString name = QString::fromLatin1(t.name);
        const DocTransforms::Kind kind = t.kind;
        c.insert(name, [this, kind] { runTransform(kind); });
    }
    c.insert("mnuDocHelp", [this] {
        if (frmDocument *d = active())
            mHelpView::DisplayHelp(d->htmText(), d->DefHelp());
    });
    c.insert("mnuDocSpecChar", [this] { showSpecChar(); });
    c.insert("mnuInsertSpecChar", [this] { showSpecChar(); });
    c.insert("mnuToolsCheckLinks", [this] { showCheckLinks(); });
    c.insert("mnuToolsCheckProject", [this] { showCheckProject(); });
    c.insert("mnuDocFollowLink", [this] {
        if (frmDocument *d = active())
            LinkFollower::OpenFileFromLink(m_files, d);
    });

    // The rules look at the editor as it is when a menu opens.
    const MainMenus &m = main.menus();
    for (QMenu *menu : {m.edit, m.editBookmarks, m.macros, m.documentMenu,
                        m.documentMenu->findChild<QMenu *>(QStringLiteral("mnuDocBookmark"))}) {
        if (menu)
            connect(menu, &QMenu::aboutToShow, this,
                    [&main, menu] { main.commands().refresh(menu); });
    }
}

void EditWiring::showCheckLinks()
{
    frmDocument *doc = active();
    if (!doc)
        return;
    QPointer<frmDocument> page(doc);
    frmCheckLinks::Page p;
    p.fileName = [page] { return page ? page->Filename() : QString(); };
    p.text = [page] { return page ? page->htmText()->Text() : QString(); };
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
    if (!m_main.project().name().isEmpty())
        p.siteRoot = m_main.project().rootDir();
    std::unique_ptr<frmCheckLinks> form;
    {
        Hourglass wait;
        form = std::make_unique<frmCheckLinks>(std::move(p), &m_main);
    }
    form->exec();
}

void EditWiring::showCheckProject()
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
    FileCommands &files = m_files;
    auto openAt = [&files](const QString &page, int line) {
        const QString file = QFileInfo(page).canonicalFilePath();
        if (file.isEmpty())
            return;
        try {
            files.LoadNewDoc(file);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            for (frmDocument *doc : files.documents()) {
                if (QFileInfo(doc->document().path()).canonicalFilePath() != file)
                    continue;
                files.activateDocument(doc);
                doc->showSource();
                EditControl *edit = doc->htmText();
                if (line < edit->LineCount()) {
                    edit->SetSel({line, edit->lineLength(line), line, 0});
                    QTimer::singleShot(0, edit, [edit, line] { edit->scrollToLine(line); });
                }
                edit->SetFocus();
                break;
            }
        } catch (...) {
            // The page may be open by now; the jump itself fails silently.
        }
    };
    // Every page checked with the rules of the options; not modal, so the user can open
    // pages from the list while it stays on screen.
    pagecheck::AuditOptions options;
    options.siteRoot = siteRoot;
    if (!options.rules.apply(Setting::text(m_main.appPaths().iniFile(), Key::CheckRules),
                             nullptr))
        options.rules = pagecheck::RuleSet::defaults();
    auto *form = new frmSiteAudit(pages, options, openAt, &m_main);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    form->start();
}

EditState EditWiring::editState() const
{
    return m_editing->state();
}

frmDocument *EditWiring::active() const
{
    return m_files.activeDocument();
}

bool EditWiring::runTransformNamed(const QString &actionName)
{
    for (const Transform &t : kTransforms) {
        if (actionName == QLatin1String(t.name)) {
            runTransform(t.kind, false);
            return true;
        }
    }
    return false;
}

void EditWiring::runTransform(DocTransforms::Kind kind, bool ask)
{
    frmDocument *d = active();
    if (!d)
        return;
    const DocTransforms::Info &info = DocTransforms::info(kind);
    if (ask && *info.question) {
        if (Prompter::instance().message(QString::fromUtf8(info.question), Prompter::Question,
                                         Prompter::YesNo)
            != Prompter::Yes)
            return;
    }
    EditControl *e = d->htmText();
    {
        Hourglass busy;
        m_main.setStatusPanel(QStringLiteral("Browser"), QString::fromUtf8(info.statusText));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The control stays visible again whatever fails in between.
        struct Shown {
            EditControl *e;
            ~Shown() { e->show(); }
        } shown{e};
        // A macro runs the transform again on the text it finds.
        QString name;
        for (const Transform &t : kTransforms)
            if (t.kind == kind)
                name = QString::fromLatin1(t.name);
        const EditControl::MacroStepScope recorded(e, MacroSteps::commandStep(name));
        mError::runSteps(QStringLiteral("frmMain"), QString::fromUtf8(info.procedure), {
            [&] {
                e->hide();
                // The entity conversions work on the selection when there is one; the new
                // text stays selected.
                const bool entities = kind == DocTransforms::Kind::SpecChar2HTM
                                      || kind == DocTransforms::Kind::HTM2SpecChar;
                if (entities && !e->SelText().isEmpty()) {
                    const EditControl::Range r = e->GetSel(true);
                    const QString converted =
                        DocTransforms::Apply(kind, e->SelText(), e->TabSize());
                    e->setSelText(converted);
                    const qsizetype lastBreak = converted.lastIndexOf(QLatin1Char('\n'));
                    const int endLine = r.startLine + int(converted.count(QLatin1Char('\n')));
                    const int endCol = lastBreak < 0 ? r.startCol + int(converted.size())
                                                     : int(converted.size() - lastBreak - 1);
                    e->SetSel({r.startLine, r.startCol, endLine, endCol}, true);
                    return;
                }
                const EditControl::Range r = e->GetSel(false);
                const InsertEngine::SelRange remembered{r.startLine, r.startCol, r.endLine,
                                                        r.endCol};
                e->replaceChangedText(DocTransforms::Apply(kind, e->Text(), e->TabSize()));
                const InsertEngine::SelRange s =
                    DocTransforms::RestoreRange(remembered, e->LineCount());
                e->SetSel({s.startLine, s.startCol, s.endLine, s.endCol}, true);
            },
        });
    }
    d->RefreshDisp();
    m_main.setStatusPanel(QStringLiteral("Browser"), QString());
}

void EditWiring::showSpecChar()
{
    if (!m_specChar) {
        const AppPaths &paths = m_main.appPaths();
        m_specChar = new frmSpecChar(paths.configFile(QStringLiteral("SpecChar.txt")),
                                     paths.iniFile(), &m_main);
        m_specChar->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_specChar, &frmSpecChar::insertText, this, [this](const QString &entity) {
            mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("lstSpecChar_Click"),
                             {[&] { m_main.EinfuegenOne(entity); }});
            // The keys go back to the document: its window becomes the active one again.
            if (frmDocument *d = active()) {
                m_main.activateWindow();
                d->htmText()->SetFocus();
            }
        });
    }
    m_specChar->show();
    m_specChar->raise();
}
