// SPDX-License-Identifier: GPL-3.0-or-later
// File > New > "HTML Wizard...", the Table toolbar and its wizard, Insert > "Metatags..." and
// Format > "Document Body...".
#include "app/WizardWiring.h"

#include "base/SettingKeys.h"
#include "base/Setting.h"
#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MainToolbars.h"
#include "app/TagCaseHold.h"
#include "app/MainContext.h"
#include "base/mINI.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "elements/BodyStyle.h"
#include "elements/BodyTag.h"
#include "elements/ElementText.h"
#include "elements/MetaTags.h"
#include "elements/TableMarkup.h"
#include "elements/frmDocBody.h"
#include "elements/frmMetaTags.h"
#include "elements/frmTabWiz.h"
#include "elements/frmWizard.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "base/mDateien.h"

#include <QCoreApplication>
#include <QDate>
#include <QSpinBox>
#include <QToolBar>

#include <optional>

// Parented to the main window. The constructor registers handlers for the wizard, the four Table
// toolbar buttons, the table wizard, meta tags and the document body.
WizardWiring::WizardWiring(MainContext &main, FileCommands &files)
    : QObject(main.window()), m_main(main), m_files(files)
{
    CommandSet::Handlers &c = m_handlers;
    c.insert("mnuFileNewWizard", [this] { newFromWizard(); });
    // Each key becomes the command name tbTab plus the key, for example "tbTabInsertRow". k is
    // captured by value, so each lambda keeps its own key.
    for (const char *key : {"Insert", "InsertRow", "Header", "Gridcolor"}) {
        const QString k = QLatin1String(key);
        c.insert(QStringLiteral("tbTab") + k, [this, k] { tableButton(k); });
    }
    c.insert("tbTabWizard", [this] { tableWizard(); });
    c.insert("mnuInsertMeta", [this] { metaTags(); });
    c.insert("mnuFormatBody", [this] { documentBody(); });
}

// Finds the spin box by object name among the Table toolbar's children on every call; callers use
// the result without a check, so the toolbar and both spin boxes must exist.
QSpinBox *WizardWiring::spin(const char *name) const
{
    return m_main.toolbars().toolbar(QStringLiteral("Table"))
        ->findChild<QSpinBox *>(QLatin1String(name));
}

// The wizard lives in its own scope, so it is destroyed before the new document is created; a
// cancelled wizard creates nothing.
void WizardWiring::newFromWizard()
{
    const AppPaths &paths = m_main.appPaths();
    QString text, fileName;
    {
        frmWizard wizard(paths.configFile(QString()), paths.profileFile("wizard.ini"),
                         paths.iniFile(), m_main.TagLcase(), m_main.window());
        wizard.exec();
        if (wizard.Cancel())
            return;
        text = wizard.DocText();
        fileName = wizard.Filename();
    }
    m_files.NewFromWizard(text, fileName);
}

void WizardWiring::tableButton(const QString &key)
{
    // k is read from spnTabCol and m from spnTabRow. InsertRow and Header use only k, and
    // Gridcolor uses neither.
    const int k = spin("spnTabCol")->value(), m = spin("spnTabRow")->value();
    const bool lower = m_main.TagLcase();
    if (key == u"Gridcolor") {
        m_main.EinfuegenOne(TableMarkup::GridColor());
        return;
    }
    // Any key other than Gridcolor, Insert or InsertRow falls through to Header.
    const TableMarkup::Wrap w = key == u"Insert"      ? TableMarkup::Insert(k, m, lower)
                                : key == u"InsertRow" ? TableMarkup::InsertRow(k, lower)
                                                      : TableMarkup::Header(k, lower);
    m_main.Einfuegen(w.open, w.close);
}

// The wizard starts from the toolbar's counts. After OK, its column and row counts are written
// back to the spin boxes, so the next toolbar insert starts from the last table.
void WizardWiring::tableWizard()
{
    frmDocument *doc = m_files.activeDocument();
    if (!doc)
        return;
    QSpinBox *cols = spin("spnTabCol"), *rows = spin("spnTabRow");
    TableSpec spec;
    QString background;
    int columnCount = 0, rowCount = 0;
    {
        frmTabWiz wizard(cols->value(), rows->value(), m_main.window());
        wizard.exec();
        if (wizard.Cancel())
            return;
        spec = wizard.spec();
        background = wizard.advanced().background;
        columnCount = wizard.columns();
        rowCount = wizard.rows();
    }
    // The hourglass lasts until the function returns, over the build, the insertion and the focus
    // change.
    Hourglass busy;
    spec.tagLcase = m_main.TagLcase();
    spec.convSpecChar = doc->ConvSpecChar();
    // A background that is blank after trimming leaves backgroundLink unset; otherwise the file
    // goes through File2URL with the document's file name.
    if (!background.trimmed().isEmpty())
        spec.backgroundLink = mDateien::File2URL(background, doc->Filename(), true);
    {
        // The table carries its own tag case: the engine must not lower the first tag's line,
        // nor (for a table without a blank) the whole text.
        TagCaseHold hold(m_main, false);
        m_main.EinfuegenOne(TableMarkup::Build(spec));
    }
    cols->setValue(columnCount);
    rows->setValue(rowCount);
    doc->focusView();
}

// The personal settings, the application's version text and the current year go into the context
// the dialog is built with.
void WizardWiring::metaTags()
{
    frmDocument *doc = m_files.activeDocument();
    if (!doc)
        return;
    const QString ini = m_main.appPaths().iniFile();
    MetaTags::Context context;
    context.userName = Setting::text(ini, Key::PersName);
    context.email = Setting::text(ini, Key::PersEmail);
    context.homepage = Setting::text(ini, Key::PersHomepageOrScheme);
    context.version = ElementText::VersionText(QCoreApplication::applicationVersion());
    context.year = QDate::currentDate().year();
    QStringList lines;
    {
        // Held in an optional so the busy cursor covers only the dialog's construction and is
        // reset before exec.
        std::optional<Hourglass> loading(std::in_place);
        frmMetaTags dialog(m_main.appPaths().configFile(QString()), context, m_main.TagLcase(),
                           m_main.window());
        loading.reset();
        dialog.exec();
        if (!dialog.Cancel())
            lines = dialog.lines();
    }
    // A document showing its preview is switched back to source before its text is edited.
    if (!lines.isEmpty()) {
        if (doc->isPreviewShown())
            doc->showSource();
        EditControl *edit = doc->htmText();
        // Our own search: the user's find text and options stay as they are.
        const QString text = edit->Text();
        // HeadInsertion gives an offset in the text. It is turned into a line and column for an
        // empty selection there, so EinfuegenOne inserts at that point; an empty insertion text
        // leaves the document unchanged.
        const MetaTags::Insertion insertion = MetaTags::HeadInsertion(text, lines);
        if (!insertion.text.isEmpty()) {
            const ElementText::LineCol p = ElementText::LineColAt(text, insertion.at);
            edit->SetSel({p.line, p.column, p.line, p.column});
            // The engine indents new lines by the caret's line: it must see the move now.
            emit edit->SelChange();
            m_main.EinfuegenOne(insertion.text);
        }
    }
    doc->focusView();
}

// Reads the fields from style rules on an HTML5 page or from the body tag's attributes otherwise,
// with paths against the document's folder, and writes them back in the same form.
void WizardWiring::documentBody()
{
    frmDocument *doc = m_files.activeDocument();
    if (!doc)
        return;
    EditControl *edit = doc->htmText();
    const QString text = edit->Text();
    const BodyTag::Location at = BodyTag::Find(text);
    // Without a body tag, tag stays empty and the non-HTML5 Parse works on an empty string.
    const QString tag = at.found() ? text.mid(at.start, at.end - at.start) : QString();
    // An HTML5 page keeps them as style rules, an older one as attributes of its body tag.
    const bool html5 = BodyStyle::Html5Page(text);
    const QString docDir = mDateien::ExtractPath(doc->Filename());
    const BodyTag::Fields old =
        html5 ? BodyStyle::Parse(text, docDir) : BodyTag::Parse(tag, docDir);
    BodyTag::Fields now;
    {
        frmDocBody dialog(old, m_main.window());
        dialog.exec();
        if (dialog.Cancel())
            return;
        now = dialog.fields();
    }
    // OK without a change leaves the document as it is, byte for byte.
    if (at.found() && now == old)
        return;
    if (doc->isPreviewShown())
        doc->showSource();
    if (html5) {
        // Head and body change together: one undo step over the part between them.
        edit->replaceChangedText(
            BodyStyle::Rewrite(text, old, now, doc->Filename(), m_main.TagLcase()));
        return;
    }
    // An existing tag is selected first, so the rewritten tag is inserted over that selection;
    // without one, it goes in at the caret.
    if (at.found()) {
        const ElementText::LineCol from = ElementText::LineColAt(text, at.start);
        const ElementText::LineCol to = ElementText::LineColAt(text, at.end);
        edit->SetSel({from.line, from.column, to.line, to.column});
    }
    m_main.EinfuegenOne(BodyTag::Rewrite(tag, old, now, doc->Filename()));
}
