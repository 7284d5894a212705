// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the editing commands, the whole-document transforms, the editor's help and the
// "Special Character" window to the main window's commands.
#include "app/EditWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MacroSteps.h"
#include "app/MainMenus.h"
#include "app/MainContext.h"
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

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QMenu>

#include <memory>

namespace {

// Each of the four Edit menu transforms appears once here; the table registers the handlers,
// resolves a macro's action name in runTransformNamed, and gives runTransform the name to record.
const struct Transform {
    const char *name;
    DocTransforms::Kind kind;
} kTransforms[] = {{"mnuEditReplaceTabs", DocTransforms::Kind::ReplaceTabWithSpace},
                   {"mnuEditStripTags", DocTransforms::Kind::StripTags},
                   {"mnuEditSC2HTM", DocTransforms::Kind::SpecChar2HTM},
                   {"mnuEditHTM2SC", DocTransforms::Kind::HTM2SpecChar}};

} // namespace

EditWiring::EditWiring(MainContext &main, FileCommands &files)
    : QObject(main.window()), m_main(main), m_files(files)
{
    CommandSet::Handlers &c = m_handlers;
    EditCommands::Context ec;
    ec.iniFile = main.appPaths().iniFile();
    // These callbacks look up the active document each time they are called, so they follow
    // switches between documents instead of holding the one active at construction.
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
        return d ? d->Mode() : FileTypes::ModeOther;
    };
    ec.hasLink = [this] {
        frmDocument *d = active();
        QString target;
        // Only whether GetLink returns a non-empty string counts; the target it fills is thrown
        // away.
        return d && !d->GetLink(&target).isEmpty();
    };
    ec.hasHelp = [this] {
        frmDocument *d = active();
        return d && !d->DefHelp().isEmpty();
    };
    m_editing = new EditCommands(ec, this);
    // The assignment replaces the whole map, so the transforms and document commands must be
    // inserted after it or they would be lost.
    c = m_editing->handlers();
    m_editing->watchWhitespace(main.window());

    for (const Transform &t : kTransforms) {
        const QString name = QString::fromLatin1(t.name);
        // kind is copied into a local so that each handler captures its own enum value.
        const DocTransforms::Kind kind = t.kind;
        c.insert(name, [this, kind] { runTransform(kind); });
    }
    c.insert("mnuDocHelp", [this] {
        if (frmDocument *d = active())
            mHelpView::DisplayHelp(d->htmText(), d->DefHelp());
    });
    // mnuDocSpecChar and mnuInsertSpecChar both open the same single window.
    c.insert("mnuDocSpecChar", [this] { showSpecChar(); });
    c.insert("mnuInsertSpecChar", [this] { showSpecChar(); });
    c.insert("mnuDocFollowLink", [this] {
        if (frmDocument *d = active())
            LinkFollower::OpenFileFromLink(m_files, d);
    });

    // The rules look at the editor as it is when a menu opens.
    const MainMenus &m = main.menus();
    // A menu may be null (for example when findChild finds no mnuDocBookmark), and such entries
    // are skipped.
    for (QMenu *menu : {m.edit, m.editBookmarks, m.macros, m.documentMenu,
                        m.documentMenu->findChild<QMenu *>(QStringLiteral("mnuDocBookmark"))}) {
        if (menu)
            connect(menu, &QMenu::aboutToShow, this,
                    [&main, menu] { main.commands().refresh(menu); });
    }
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
    // The first character of info.question is tested, so an empty question means the transform
    // runs without asking; any answer other than Yes cancels it.
    if (ask && *info.question) {
        if (Prompter::instance().message(QString::fromUtf8(info.question), Prompter::Question,
                                         Prompter::YesNo)
            != Prompter::Yes)
            return;
    }
    EditControl *e = d->htmText();
    {
        // The busy cursor, the status text and the Shown guard live only inside this block, so the
        // control is visible again before RefreshDisp runs below.
        Hourglass busy;
        m_main.setStatusPanel(QStringLiteral("Browser"), QString::fromUtf8(info.statusText));
        // User input is excluded so that the status text gets painted while no click or key can
        // reach the document during the transform.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The control stays visible again whatever fails in between.
        struct Shown {
            EditControl *e;
            // Because this runs in a destructor, the editor is shown again when the block ends,
            // including on an early return from the step.
            ~Shown() { e->show(); }
        } shown{e};
        // A macro runs the transform again on the text it finds.
        QString name;
        // There is no break; since each kind appears once in the table, the match found is the
        // only one.
        for (const Transform &t : kTransforms)
            if (t.kind == kind)
                name = QString::fromLatin1(t.name);
        // The scope object records the step under the transform's action name while it lives,
        // which is why runTransformNamed can replay it by that name.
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
                // Without a selection, or for the other transforms, the whole text is replaced and
                // the selection is remembered first.
                const EditControl::Range r = e->GetSel(false);
                const InsertEngine::SelRange remembered{r.startLine, r.startCol, r.endLine,
                                                        r.endCol};
                e->replaceChangedText(DocTransforms::Apply(kind, e->Text(), e->TabSize()));
                // RestoreRange gets the range remembered before the change and the line count
                // after it, so it works from the new text's length.
                const InsertEngine::SelRange s =
                    DocTransforms::RestoreRange(remembered, e->LineCount());
                e->SetSel({s.startLine, s.startCol, s.endLine, s.endCol}, true);
            },
        });
    }
    // The display refresh and the cleared status panel come after the guarded block, once the
    // editor is shown again.
    d->RefreshDisp();
    m_main.setStatusPanel(QStringLiteral("Browser"), QString());
}

void EditWiring::showSpecChar()
{
    // The window deletes itself on close and the QPointer then reads null, so the next call builds
    // a fresh one; while it is open, the existing window is reused.
    if (!m_specChar) {
        const AppPaths &paths = m_main.appPaths();
        m_specChar = new frmSpecChar(paths.configFile(QStringLiteral("SpecChar.txt")),
                                     paths.iniFile(), m_main.window());
        m_specChar->setAttribute(Qt::WA_DeleteOnClose);
        // The connection is made once, when the window is created, so an entity is never inserted
        // twice.
        connect(m_specChar, &frmSpecChar::insertText, this, [this](const QString &entity) {
            mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("lstSpecChar_Click"),
                             {[&] { m_main.EinfuegenOne(entity); }});
            // The keys go back to the document: its window becomes the active one again.
            if (frmDocument *d = active()) {
                // Both the frame and the editor are activated, because the Special Character
                // window may still hold the focus after the click.
                m_main.window()->activateWindow();
                d->htmText()->SetFocus();
            }
        });
    }
    m_specChar->show();
    m_specChar->raise();
}
