// SPDX-License-Identifier: GPL-3.0-or-later
// File > New > "New from Template..." and File > "Save as Template...".
#include "app/TemplateWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainContext.h"
#include "base/ErrorText.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"
#include "templates/TemplateStore.h"
#include "templates/TemplateText.h"
#include "templates/frmNewFromTemplate.h"

TemplateWiring::TemplateWiring(MainContext &main, FileCommands &files)
    : QObject(main.window()), m_main(main), m_files(files)
{
    CommandSet::Handlers &c = m_handlers;
    c.insert("mnuFileNewTemplate", [this] { newFromTemplate(); });
    c.insert("mnuFileSaveTemplate", [this] { saveAsTemplate(); });
}

void TemplateWiring::newFromTemplate()
{
    const AppPaths &paths = m_main.appPaths();
    QString file;
    {
        frmNewFromTemplate chooser(TemplateStore::templates(paths), frmNewFromTemplate::Mode::New,
                                   paths.iniFile(), m_main.window());
        chooser.setWindowTitle(QStringLiteral("Templates"));
        chooser.exec();
        if (chooser.Cancel()) return;
        file = chooser.Filename();
    }
    m_files.LoadNewDoc(file, true);
}

void TemplateWiring::saveAsTemplate()
{
    frmDocument *doc = m_files.activeDocument();
    if (!doc) return;
    const AppPaths &paths = m_main.appPaths();
    // The template list is read once and reused by every round of the loop below.
    TemplateStore store = TemplateStore::templates(paths);
    QString typed;
    // The dialog repeats until a name is saved or the user cancels. The last typed name is offered
    // again so it can be corrected.
    for (;;) {
        {
            frmNewFromTemplate chooser(store, frmNewFromTemplate::Mode::Save, paths.iniFile(),
                                       m_main.window());
            chooser.setWindowTitle(QStringLiteral("Templates"));
            if (!typed.isEmpty()) chooser.setTypedName(typed);
            chooser.exec();
            if (chooser.Cancel()) return;
            typed = chooser.typedName();
        }
        // The stored name is the typed one with the document's extension. Both the typed name and
        // the resulting name must be valid.
        const QString name = TemplateStore::saveName(typed, doc->Extenshion());
        if (!TemplateStore::validName(typed) || !TemplateStore::validName(name)) {
            Prompter::instance().message(QStringLiteral("'") + typed
                                             + QStringLiteral("' is no valid file name."),
                                         Prompter::Critical, Prompter::OkOnly);
            continue;
        }
        const QString path = store.userDir() + name;
        // A non-empty pathOf means a template of that name exists. Any answer but Yes returns to
        // the dialog.
        if (!store.pathOf(name).isEmpty()
            && Prompter::instance().message(QStringLiteral("The File '") + path
                                                + QStringLiteral("' already exists. Would you "
                                                                 "like to overwrite it?"),
                                            Prompter::Exclamation, Prompter::YesNo)
                   != Prompter::Yes)
            continue;
        // The selection's start is appended as a trailer, so the template records where the caret
        // was.
        const EditControl::Range sel = doc->htmText()->GetSel(true);
        const QByteArray bytes =
            (doc->htmText()->textForSaving() + TemplateText::trailer(sel.startLine, sel.startCol))
                .toUtf8();
        // A failed save shows the error with the target path. Either way the command ends, with no
        // second try.
        if (store.save(name, bytes) != TemplateStore::Result::Done)
            Prompter::instance().message(
                ErrorText::message(
                    ErrorText::fileHeadline(QStringLiteral("Can't create file"), path),
                    store.error()),
                Prompter::Critical, Prompter::OkOnly);
        return;
    }
}
