// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkDialogsWiring.h"

#include "base/SettingKeys.h"
#include "base/Setting.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "base/mError.h"
#include "base/SettingText.h"
#include "base/mMain.h"
#include "app/TagCaseHold.h"
#include "app/MainContext.h"
#include "documents/DocumentInsertion.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "elements/AppletTag.h"
#include "elements/FrameLayouts.h"
#include "elements/ScriptElement.h"
#include "elements/frmExternLink.h"
#include "elements/frmFootNotes.h"
#include "elements/frmFrames.h"
#include "elements/frmJApplet.h"
#include "elements/frmScripts.h"
#include "elements/frmTargets.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"
#include "projects/InsertFile.h"
#include "base/mDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// The context help file is the application's help file while a dialog is open.
struct ContextHelp {
    // The guard switches context help on for its lifetime. Its destructor switches it off again
    // even when a dialog block returns early on Cancel.
    ContextHelp() { mMain::SetContextHelp(true); }
    ~ContextHelp() { mMain::SetContextHelp(false); }
    // Copying is deleted so that a copy's destructor cannot switch help off while the original
    // still holds it.
    ContextHelp(const ContextHelp &) = delete;
    ContextHelp &operator=(const ContextHelp &) = delete;
};

} // namespace

LinkDialogsWiring::LinkDialogsWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    // The keys must match the command names exactly as they are spelled here, since the main
    // window installs the handlers by name.
    CommandSet::Handlers &c = m_handlers;
    c.insert("mnuInsertExtLink", [this] { mnuInsertExternLink_Click(); });
    c.insert("mnuInsertLocalLink", [this] { mnuInsertLocalLink_Click(); });
    c.insert("mnuInsertAllTargets", [this] { mnuInsertTargets_Click(); });
    c.insert("mnuInsertFrame", [this] { mnuInsertFrame_Click(); });
    c.insert("mnuInsertApplet", [this] { mnuInsertJavaApplet_Click(); });
    c.insert("mnuInsertDefScritpL", [this] { mnuInsertScriptLanguage_Click(); });
    c.insert("mnuInsertFootnotes", [this] { mnuInsertFootNotes_Click(); });
    c.insert("mnuInsertStyle", [this] { mnuInsertCSS_Click(); });
}

// Null when FileCommands is missing or no document is active; every command handler then returns
// without doing anything.
frmDocument *LinkDialogsWiring::activeDocument() const
{
    FileCommands *files = m_main.fileCommands();
    return files ? files->activeDocument() : nullptr;
}

QString LinkDialogsWiring::chooseFile(const QString &title, const QString &filter,
                                      const frmDocument *doc) const
{
    Prompter::FileRequest request;
    request.title = title;
    request.filter = filter;
    // An unsaved document has an empty file name, which leaves the directory unset.
    if (!doc->Filename().isEmpty())
        request.directory = QFileInfo(doc->Filename()).absolutePath();
    const QStringList chosen = Prompter::instance().openFiles(request);
    // When several files are chosen, only the first is used.
    return chosen.isEmpty() ? QString() : chosen.first();
}

// With wrap, open goes before the selection and close after it; without wrap, open replaces the
// selection and close is not used. The step runs under mError::runSteps, tagged "frmMain" and the
// procedure name.
void LinkDialogsWiring::insert(const char *procedure, const QString &open, const QString &close,
                               bool wrap)
{
    mError::runSteps(QStringLiteral("frmMain"), QString::fromLatin1(procedure), {[&] {
        if (wrap)
            m_main.Einfuegen(open, close);
        else
            m_main.EinfuegenOne(open);
    }});
}

void LinkDialogsWiring::mnuInsertExternLink_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    EditControl *edit = doc->htmText();
    // The fields are copied out inside the block, so the dialog and the ContextHelp guard are
    // gone, and context help is off, before the insertion runs.
    ExternLinkFields fields;
    {
        ContextHelp help;
        frmExternLink dialog(edit->SelText(), doc->Filename(), QDir::homePath(),
                             [this](int context) { m_main.showHelpContext(context); },
                             m_main.window());
        dialog.exec();
        if (dialog.Cancel())
            return;
        fields = dialog.fields();
    }
    const WrapTexts texts =
        ExternLink::Build(fields, doc->ConvSpecChar() ? &mHTML::Table() : nullptr);
    mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("mnuInsertExternLink_Click"), {
        [&] {
            // A displayed name takes the place of the selection and the caret goes after the
            // link, so the next link follows it; without one the selection is wrapped.
            if (fields.displayed.isEmpty())
                m_main.Einfuegen(texts.open, texts.close);
            else
                m_main.EinfuegenOne(texts.open + texts.close);
        }});
}

void LinkDialogsWiring::mnuInsertLocalLink_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    const QString file = chooseFile(
        QStringLiteral("Insert Local Link"),
        QStringLiteral("HTML Files (*.htm *.html);;Other Files (*.zip *.exe);;All Files (*)"),
        doc);
    if (file.isEmpty())
        return;
    mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("mnuInsertLocalLink_Click"), {[&] {
        // fileCommands() needs no null check here: activeDocument returned a document, which it
        // does only when FileCommands exists.
        m_main.fileCommands()->insertion().insertTag(mInsertFile::MakeLinkTag(file, doc->Filename(),
                                                               m_main.appPaths().iniFile()));
    }});
}

void LinkDialogsWiring::mnuInsertTargets_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    // The window keeps to the document it was opened for, whichever is active later.
    QPointer<frmDocument> target(doc);
    frmTargets::Document page;
    // Read each time the window asks, so it reflects the document's current text; it returns an
    // empty array once the document has been closed.
    page.utf8 = [target] {
        if (!target)
            return QByteArray();
        // The editor's own buffer, read in place while nothing can change it.
        const QByteArrayView text = target->htmText()->textView();
        // fromRawData does not copy, so the caller has to finish with these bytes before the
        // editor's text changes.
        return QByteArray::fromRawData(text.data(), text.size());
    };
    page.convert = [target](const QString &text) {
        // The document's ConvSpecChar setting is checked at each call, not once when the window
        // opens.
        return target && target->ConvSpecChar() ? mHTML::SC2HTM(text, true) : text;
    };
    // The tag case is taken once, when the window opens.
    page.tagLcase = m_main.TagLcase();
    auto *window = new frmTargets(page, m_main.appPaths().iniFile(),
                                  [this](int context) { m_main.showHelpContext(context); },
                                  m_main.window());
    // The window is not modal and this object keeps no pointer to it; it deletes itself when
    // closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &frmTargets::insertRequested, this,
            [this, target](const QString &open, const QString &close) {
                // Nothing is inserted once the document has closed or FileCommands is gone.
                if (!target || !m_main.fileCommands())
                    return;
                // insert works on the active document through m_main, so the target document is
                // activated first.
                m_main.fileCommands()->activateDocument(target);
                insert("cmdInsert_Click", open, close, true);
            });
    window->show();
}

void LinkDialogsWiring::mnuInsertFrame_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    int k = 0;
    {
        frmFrames dialog(m_main.window());
        dialog.exec();
        if (dialog.Cancel())
            return;
        // k is the index of the chosen layout, passed as is to FrameLayouts::Text.
        k = dialog.chosenLayout();
    }
    // The text is in its final case already; the engine is held from changing it.
    const QString text = FrameLayouts::Text(k, m_main.TagLcase());
    // The hold lasts until the end of the function and is released when it is destroyed, so it
    // covers both the insertion and the refocus.
    TagCaseHold hold(m_main, false);
    insert("mnuInsertFrame_Click", text, QString(), false);
    // Gives keyboard focus back to the editor after the modal dialog.
    doc->focusView();
}

void LinkDialogsWiring::mnuInsertJavaApplet_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    AppletFields fields;
    {
        ContextHelp help;
        frmJApplet dialog(doc->Filename(), m_main.window());
        dialog.exec();
        if (dialog.Cancel())
            return;
        fields = dialog.fields();
    }
    // AllgLCFiles is read from the ini file at each insertion.
    const bool lcFiles = Setting::flag(m_main.appPaths().iniFile(), Key::AllgLCFiles);
    insert("mnuInsertJavaApplet_Click", AppletTag::Build(fields, lcFiles), QString(), false);
    doc->focusView();
}

void LinkDialogsWiring::mnuInsertScriptLanguage_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    ScriptFields fields;
    {
        ContextHelp help;
        frmScripts dialog(doc->Filename(), m_main.window());
        dialog.exec();
        if (dialog.Cancel())
            return;
        fields.language = dialog.language();
        fields.type = dialog.type();
        fields.script = dialog.script();
        // With no source file chosen, sourceLink stays empty.
        if (!dialog.sourcePath().isEmpty())
            fields.sourceLink = mDateien::File2URL(dialog.sourcePath(), doc->Filename(), true);
    }
    const bool lcFiles = Setting::flag(m_main.appPaths().iniFile(), Key::AllgLCFiles);
    const WrapTexts texts = ScriptElement::Build(fields, lcFiles);
    // The step is tagged "cmdOK_Click" rather than the handler's own name.
    insert("cmdOK_Click", texts.open, texts.close, true);
}

void LinkDialogsWiring::mnuInsertFootNotes_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    QPointer<frmDocument> target(doc);
    // Shared so that goToEnd and goBack use the same saved range, which outlives this function for
    // as long as the window holds the lambdas.
    auto remembered = std::make_shared<EditControl::Range>();
    frmFootNotes::Document page;
    page.tagLcase = m_main.TagLcase();
    // Returns false when the document has closed or FileCommands is gone, so the window can tell
    // that nothing was inserted.
    page.insertOne = [this, target](const QString &text) {
        if (!target || !m_main.fileCommands())
            return false;
        m_main.fileCommands()->activateDocument(target);
        // Built in the tag case of the moment the window opened; the engine keeps it.
        TagCaseHold hold(m_main, false);
        insert("cmdInsert_Click", text, QString(), false);
        return true;
    };
    // The selection is saved before the jump to the end so that goBack can restore it. showSource
    // comes first so the source editor is the view that moves.
    page.goToEnd = [this, target, remembered] {
        if (!target)
            return false;
        m_main.fileCommands()->activateDocument(target);
        target->showSource();
        *remembered = target->htmText()->GetSel(false);
        target->htmText()->ExecuteCmd(EditControl::CmdDocumentEnd);
        target->focusView();
        return true;
    };
    // Restores whatever goToEnd last saved; before any goToEnd it is a default-constructed Range.
    page.goBack = [this, target, remembered] {
        if (!target)
            return false;
        m_main.fileCommands()->activateDocument(target);
        target->htmText()->SetSel(*remembered);
        target->focusView();
        return true;
    };
    auto *window = new frmFootNotes(page, m_main.appPaths().iniFile(), m_main.window());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void LinkDialogsWiring::mnuInsertCSS_Click()
{
    frmDocument *doc = activeDocument();
    if (!doc)
        return;
    // Works like the local link: a cancelled file dialog gives an empty name and nothing is
    // inserted.
    const QString file = chooseFile(QStringLiteral("Style Sheets"),
                                    QStringLiteral("Style Sheets (*.css);;All Files (*)"), doc);
    if (file.isEmpty())
        return;
    mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("mnuInsertCSS_Click"), {[&] {
        m_main.fileCommands()->insertion().insertTag(mInsertFile::MakeStyleLinkTag(
                                          file, doc->Filename(), m_main.appPaths().iniFile()));
    }});
}
