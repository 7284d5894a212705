// SPDX-License-Identifier: GPL-3.0-or-later
// The document window: editor, rulers, Source/Preview tabs and the document's file state.
#include "documents/frmDocument.h"

#include "base/AppPaths.h"
#include "documents/BrowserBarRole.h"
#include "documents/CommandViewRole.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "base/Twips.h"
#include "documents/DocText.h"
#include "documents/DocumentHost.h"
#include "documents/DocumentInsertion.h"
#include "documents/FileCommands.h"
#include "documents/FileTypes.h"
#include "editing/FindReplaceKeys.h"
#include "editing/ColorSwatches.h"
#include "editing/TagTyping.h"
#include "editing/IntelliSense.h"
#include "documents/LinkFollower.h"
#include "documents/LinkRules.h"
#include "documents/PreviewRules.h"
#include "documents/StatusBarRole.h"
#include "documents/WindowBarRole.h"
#include "encodings/FileStyle.h"
#include "documents/Workspace.h"
#include "editor_config/ColorNumber.h"
#include "editor_config/HelpFiles.h"
#include "editor_config/mCodeMax.h"
#include "editor_config/mHelpView.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/PreviewBrowser.h"
#include "platform/PreviewSites.h"
#include "platform/Prompter.h"
#include "base/mDateien.h"
#include "spell/AsYouType.h"
#include "spell/SpellService.h"
#include "widgets/ctlRuler.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Joins the lines of prompt messages, and follows an inserted <BR> when that setting is on.
const QString kCrLf = QStringLiteral("\r\n");

// Turns a line-ending kind into the string the editor writes for a new line.
QString breakText(LineEnds::Kind kind)
{
    return QString::fromLatin1(LineEnds::breakOf(kind));
}

} // namespace

// Builds the tab bar, then the editor inside a splitter inside the stack, then the rulers. It
// connects the editor's signals and attaches the helpers, and ends with Form_Load. m_spelling is
// still null until its own line further down, which is why setMode checks it.
frmDocument::frmDocument(FileCommands &commands, QWidget *parent)
    : QWidget(parent), m_commands(commands), m_host(commands.host())
{
    // Closing must not delete the widget: closeEvent checks m_unloaded, which only matters if the
    // object stays alive after Form_Unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_tabs = new QTabBar(this);
    m_tabs->addTab(QStringLiteral("Source (F11)"));
    m_tabs->addTab(QStringLiteral("Preview (F12)"));
    // The tab data gives each tab a fixed name, while the preview tab's label can change to a
    // shortened page title.
    m_tabs->setTabData(0, QStringLiteral("Source"));
    m_tabs->setTabData(1, QStringLiteral("Preview"));
    m_tabs->setDrawBase(false);
    // The tabs are switched by click or F11/F12; the keyboard belongs to the editor or page.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    // A long page title is shortened (fitPreviewTitle); the source tab never scrolls away.
    m_tabs->setElideMode(Qt::ElideNone);
    // With eliding off and no scroll buttons, both tabs stay in view however long the preview
    // label gets.
    m_tabs->setUsesScrollButtons(false);

    m_edit = new EditControl(this);
    m_stack = new QStackedWidget(this);
    // Source and preview share a splitter: F11 shows the editor alone, F12 the page alone,
    // the live preview both.
    m_split = new QSplitter(this);
    // Neither pane can be dragged down to nothing; hiding one is left to F11/F12.
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_edit);
    m_stack->addWidget(m_split);
    m_ruler1 = new ctlRuler(this);
    m_ruler2 = new ctlRuler(this);
    m_ruler2->setOrientation(ctlRuler::Vertical);
    m_corner = new QWidget(this);
    // The corner square is as wide as the vertical ruler and as tall as the horizontal one, so the
    // two rulers meet at the editor's top-left corner.
    m_corner->setFixedSize(m_ruler2->sizeHint().width(), m_ruler1->sizeHint().height());

    // Grid cells: the corner at (0,0), the horizontal ruler at (0,1), the vertical ruler at (1,0)
    // and the editor or page stack at (1,1).
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_corner, 0, 0);
    grid->addWidget(m_ruler1, 0, 1);
    grid->addWidget(m_ruler2, 1, 0);
    grid->addWidget(m_stack, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_tabs);
    layout->addLayout(grid, 1);
    // Focus given to the window goes straight to the editor.
    setFocusProxy(m_edit);

    connect(m_tabs, &QTabBar::currentChanged, this, &frmDocument::onTabChanged);
    connect(m_edit, &EditControl::SelChange, this, &frmDocument::onSelChange);
    connect(m_edit, &EditControl::ModifiedChange, this, &frmDocument::onModifiedChange);
    // The overtype state is kept once in the workspace, so windows made later start with it
    // (Form_Load), and it is pushed to every other open window.
    connect(m_edit, &EditControl::OvertypeChange, this, [this](bool on) {
        m_host.workspace.setGlobalOvertype(on);
        for (frmDocument *doc : m_commands.documents())
            if (doc != this) doc->setOverWrite(on);
    });
    // The editor's own menu is always suppressed; this window shows either the spelling menu or
    // the document menu.
    connect(m_edit, &EditControl::RClick, this, [this](const QPoint &pos, bool *suppress) {
        *suppress = true;
        // On a misspelled word the spelling menu comes instead of the editor's.
        if (m_spelling->popupMenu(pos)) return;
        m_host.commandView.popupDocumentMenu(m_edit->mapToGlobal(pos));
    });
    // Only the "not found" failure is recorded; Find resets the flag before searching and returns
    // it.
    connect(m_edit, &EditControl::CmdFailure, this, [this](int, int code) {
        if (code == EditControl::FailureNotFound) bNotFount = true;
    });
    connect(m_edit, &EditControl::RegisteredCmd, this, &frmDocument::onRegisteredCmd);
    // Any change of editor properties is written straight to the settings.
    connect(m_edit, &EditControl::PropsChange, this,
            [this] { mCodeMax::SaveEditSettings(m_edit, m_host.paths); });
    connect(m_edit, &EditControl::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint &pos) {
                onMouseMove(pos);
            });
    connect(m_edit, &EditControl::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                onMouseUp(button, pos);
            });
    connect(m_edit, &EditControl::FilesDropped, this, &frmDocument::onFilesDropped);
    // IntelliSense reads the tag list and settings, asks for the current mode on each use, and
    // inserts text through the shared insertion commands.
    m_intelli = new IntelliSense(
        m_edit,
        {m_host.paths.configFile(QStringLiteral("tags.txt")), iniFile(),
         [this] { return Mode(); },
         [this](const QString &open, const QString &close) {
             m_commands.insertion().Einfuegen(open, close);
         },
         [this](const QString &text) { m_commands.insertion().EinfuegenOne(text); }},
        this);
    FindReplaceKeys::attach(m_edit, iniFile());
    setUpLive();
    m_spelling = new spell::AsYouType(
        m_edit, {spell::sharedSpeller(m_host.paths), iniFile(), [this] { return spellingKind(); }},
        this);
    // When TagTyping completes a tag, the IntelliSense list is hidden so both don't compete for
    // the same keystrokes.
    TagTyping::attach(m_edit, {iniFile(), m_host.tagLcase,
                               m_host.paths.configFile(QStringLiteral("cssprops.txt")),
                               [this] { m_intelli->HideIntelli(); }});
    ColorSwatches::attach(m_edit);
    // A new window hides the list of the document that was active until now.
    if (frmDocument *previous = m_commands.activeDocument()) previous->intelli()->HideIntelli();
    Form_Load();
}

frmDocument::~frmDocument() = default;

QString frmDocument::iniFile() const { return m_host.paths.iniFile(); }

// Registers the document and gives the editor its starting state from the settings.
void frmDocument::Form_Load()
{
    // FileCommands places the window on its sub-window before this runs; the preview
    // browser is made when first shown, so a window that never previews costs nothing.
    m_convSpecChar = Setting::flag(iniFile(), Key::EditorConvSpChar);
    applyRulerSettings();
    m_linkTips = Setting::flag(iniFile(), Key::EditorTooltipsFile);
    // Form_Unload withdraws this same document; the workspace ignores a second registration.
    m_host.workspace.addDocument(&m_document);
    m_edit->setOvertype(m_host.workspace.GlobalOvertype());
    // New text gets the line break chosen for new documents; LoadFile and applyStyleOnSave replace
    // it later.
    m_edit->setLineBreak(breakText(m_commands.newLineEnds()));
    // The editor settings are loaded after the overtype and line-break state is set.
    mCodeMax::LoadEditSettings(m_edit, false, m_host.paths);
}

// Also used to reapply the settings to an existing window. Each ruler keeps its own mode key, but
// the vertical ruler always takes the horizontal ruler's colours.
void frmDocument::applyRulerSettings()
{
    const QString file = iniFile();
    m_rulerVisible = Setting::flag(file, Key::EditorRulerVisible);
    m_ruler1->setVisible(m_rulerVisible);
    m_ruler2->setVisible(m_rulerVisible);
    m_corner->setVisible(m_rulerVisible);
    m_ruler1->setRulerMode(Setting::number(file, Key::EditorRulerMode));
    m_ruler2->setRulerMode(Setting::number(file, Key::EditorRulerMode2));
    // The window's palette goes to ColorNumber::toColor together with each stored colour number.
    const QPalette pal = palette();
    m_ruler1->setBackColor(
        ColorNumber::toColor(Setting::color(file, Key::EditorRulerBackColor), pal));
    m_ruler1->setForeColor(
        ColorNumber::toColor(Setting::color(file, Key::EditorRulerForeColor), pal));
    m_ruler2->setBackColor(m_ruler1->BackColor());
    m_ruler2->setForeColor(m_ruler1->ForeColor());
}

// --- properties -------------------------------------------------------------------------

void frmDocument::setFilename(const QString &path)
{
    // Computed before setPath, which would make both sides equal.
    const bool renamed = path != m_document.path();
    m_document.setPath(path);
    // UpdateItems runs on every call, renamed or not.
    m_commands.UpdateItems();
    // The page now lies elsewhere: its site and its address change with it.
    if (renamed && (m_live || isPreviewShown()))
        showTextInPreview();
}

void frmDocument::setExtenshion(const QString &ext)
{
    // Lowercased so lookups match, e.g. ".HTM" becomes ".htm". When FileTypes knows no mode for
    // it, the current mode stays.
    m_extension = ext.toLower();
    int mode = Mode();
    if (FileTypes::ModeFor(m_extension, &mode)) setMode(mode);
    m_helpType = FileTypes::HelpTypeFor(m_extension);
    // The help type and its default help file follow the extension; help command 2003 uses
    // m_defHelp.
    m_defHelp = mHelpFiles::FindDefHelp(
        m_host.paths.profileFile(QStringLiteral("helpfiles.ini")), m_helpType);
}

void frmDocument::setMode(int mode)
{
    m_document.setMode(mode);
    // The spelling kind depends on Mode(), so the checker must reread it.
    if (m_spelling) m_spelling->refresh();
    m_edit->setLanguage(FileTypes::LanguageFor(mode));
}

void frmDocument::setReadOnly(bool readOnly)
{
    m_document.setReadOnly(readOnly);
    // A read-only document refuses typing as well as saving under its name.
    m_edit->setReadOnly(readOnly);
    m_host.statusBar.setStatusPanel(QStringLiteral("R"),
                                    readOnly ? QStringLiteral("READ") : QString());
}

void frmDocument::setSave(bool modified)
{
    // Editor, document and window bar are set together. Save() reads the document's modified flag,
    // so it answers "needs saving".
    m_edit->setModified(modified);
    m_document.setModified(modified);
    m_host.windowBar.windowBarModified(caption(), modified);
}

bool frmDocument::OverWrite() const { return m_edit->Overtype(); }
void frmDocument::setOverWrite(bool on) { m_edit->setOvertype(on); }

QString frmDocument::DocTitle() const
{
    // The title is read from the current editor text, not from the file on disk.
    return mHTML::HTM2SC(DocText::RawTitle(m_edit->Text()));
}

// The selection collapses to its start, whatever value is passed.
void frmDocument::setSelLength(int)
{
    const EditControl::Range r = m_edit->GetSel(true);
    m_edit->SetSel({r.startLine, r.startCol, r.startLine, r.startCol}, false);
}

// --- loading and saving -------------------------------------------------------------------

bool frmDocument::LoadFile(const QString &path, Document::Error *error,
                           const std::optional<TextEncoding> &encoding)
{
    // Reads and decodes the file, then puts the text in the editor. The only callers are reopening
    // with another encoding and reloading after an outside change.
    QByteArray utf8;
    Document::Error e;
    QString styleError;
    // The .editorconfig-style settings for this path. A problem reading them does not stop the
    // load; it is shown in the Browser panel.
    const FileStyle style = FileStyle::forFile(path, &styleError);
    Document::ReadChoice choice;
    // A forced encoding (from Reopen with Encoding), the style's charset and the configured
    // fallback all go to loadUtf8 together.
    choice.fallback = Setting::text(iniFile(), Key::EditorFallbackEncoding).toLatin1();
    choice.forced = encoding;
    choice.preferred = style.charset;
    // On failure the editor keeps its text, and the error is copied only when the caller asked for
    // it.
    if (!m_document.loadUtf8(path, &utf8, &e, choice)) {
        if (error) *error = e;
        return false;
    }
    m_edit->setTextUtf8(utf8);
    // A file keeps its line breaks as they are, whatever the project says; new lines take
    // the kind most of its lines have, or for a file of one line what .editorconfig says
    // (else LF).
    m_convertLineEnds = false;
    // Example: 10 CRLF and 2 LF breaks give CRLF for new lines. A file with no break at all takes
    // the style's end_of_line, or LF.
    const LineEnds::Counts breaks = LineEnds::count(utf8);
    m_edit->setLineBreak(breakText(LineEnds::kindOf(breaks) == LineEnds::Kind::None
                                       ? style.endOfLine.value_or(LineEnds::Kind::LF)
                                       : LineEnds::mostUsed(breaks)));
    applyIndentStyle(style);
    if (!styleError.isEmpty())
        m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), styleError);
    // Putting the text in the editor is no edit: the freshly loaded document starts unmodified.
    setSave(false);
    RefreshDisp();
    // The prompt comes after the text is shown, so the user sees the boxes it describes.
    if (!m_document.decodedCleanly()) {
        Prompter::instance().message(
            QStringLiteral("Some bytes of '") + path + QStringLiteral("' are not valid ")
                + m_document.encoding().displayName() + QStringLiteral(".") + kCrLf
                + QStringLiteral("They are kept as they are (shown as boxes) and saved back "
                                 "unchanged. If the file is in another encoding, choose File > "
                                 "Reopen with Encoding."),
            Prompter::Information, Prompter::OkOnly);
    }
    return true;
}

// Only keys present in the style change the editor. indent_style tabs (true) turns tab expansion
// off, and spaces turns it on.
void frmDocument::applyIndentStyle(const FileStyle &style)
{
    // Over the user's settings, which the window took when it was made.
    if (style.tabWidth) m_edit->setTabSize(*style.tabWidth);
    if (style.indentWithTabs) m_edit->setExpandTabs(!*style.indentWithTabs);
}

// Runs before every save with the path being written. Encoding, line breaks and indentation are
// taken only while the document has no path yet. Trimming and the final newline apply on every
// save that asks for them.
void frmDocument::applyStyleOnSave(const QString &path)
{
    const FileStyle style = FileStyle::forFile(path);
    if (style.isEmpty()) return;
    if (m_document.path().isEmpty()) {
        // A new document takes the folder's encoding and line endings with its first name.
        if (style.charset) m_document.setEncoding(*style.charset);
        if (style.endOfLine) m_edit->setLineBreak(breakText(*style.endOfLine));
        applyIndentStyle(style);
    }
    const QByteArray before = m_edit->textUtf8();
    QByteArray text = before;
    if (style.trimTrailingWhitespace.value_or(false))
        text = FileStyleText::trimTrailingWhitespace(text);
    if (style.insertFinalNewline.value_or(false))
        text = FileStyleText::withFinalNewline(text, m_edit->lineBreak().toLatin1());
    // The text is only replaced when trimming or the newline changed something, so an untouched
    // text stays unmodified.
    if (text != before) m_edit->replaceChangedText(QString::fromUtf8(text));
}

// Needs a path. With unsaved changes (Save() true), the user must confirm that they are dropped.
bool frmDocument::ReopenWithEncoding(const TextEncoding &encoding)
{
    const QString path = m_document.path();
    if (path.isEmpty()) return false;
    if (Save()) {
        const auto answer = Prompter::instance().message(
            QStringLiteral("Reading '") + path + QStringLiteral("' again in ")
                + encoding.displayName()
                + QStringLiteral(" drops the changes made since it was saved.") + kCrLf
                + QStringLiteral("Would you like to read it again?"),
            Prompter::Exclamation, Prompter::YesNo);
        if (answer != Prompter::Yes) return false;
    }
    // Only the caret's line is kept; the caret returns to the start of that line after the text is
    // read again.
    const EditControl::Range caret = m_edit->GetSel(true);
    Document::Error error;
    if (!LoadFile(path, &error, encoding)) {
        Prompter::instance().message(
            ErrorText::message(ErrorText::fileHeadline(QStringLiteral("Can't open file"), path),
                               error.description, error.number),
            Prompter::Critical, Prompter::OkOnly);
        return false;
    }
    m_edit->SetSel({caret.startLine, 0, caret.startLine, 0}, true);
    return true;
}

// For HTML and XML pages, the encoding declared in the first EncodingSniffer::HeadSize bytes is
// compared with the new encoding. The user can rewrite it, keep it, or cancel the save.
bool frmDocument::SaveWithEncoding(const TextEncoding &encoding)
{
    const QByteArray utf8 = m_edit->textUtf8();
    const QByteArrayView head = QByteArrayView(utf8).first(
        qMin(utf8.size(), EncodingSniffer::HeadSize));
    const EncodingSniffer::Declaration declared = EncodingSniffer::declarationOf(head);
    const bool page = Mode() == FileTypes::ModeHTML || Mode() == FileTypes::ModeXML;
    // UTF-16 is never offered as a declaration; such a save skips the question.
    const TextEncoding named{encoding.isUtf16() ? QByteArray("utf-8") : encoding.name, false};
    if (page && !declared.name.isEmpty() && declared.name != named.name && !encoding.isUtf16()) {
        // The head is a prefix of utf8, so the label's offsets in the head are also valid in the
        // whole text replaced below.
        const QString label = QString::fromUtf8(head.sliced(declared.labelAt,
                                                            declared.labelLength));
        const auto answer = Prompter::instance().message(
            QStringLiteral("The page declares its encoding as \"") + label
                + QStringLiteral("\".") + kCrLf
                + QStringLiteral("Would you like to change the declaration to \"")
                + named.displayName() + QStringLiteral("\" as well?"),
            Prompter::Question, Prompter::YesNoCancel);
        // Cancel returns before the encoding changes, so nothing has been touched.
        if (answer == Prompter::Cancel) return false;
        if (answer == Prompter::Yes) {
            QByteArray changed = utf8;
            changed.replace(declared.labelAt, declared.labelLength,
                            named.displayName().toLatin1());
            m_edit->replaceChangedText(QString::fromUtf8(changed));
            setSave(true);
        }
    }
    // The old encoding is kept so a failed or cancelled save leaves the document as it was.
    const Document::Encoding before = m_document.encoding();
    m_document.setEncoding(encoding);
    bool saved = false;
    // A document without a path, or a read-only one, goes through Save As. It counts as saved only
    // when no longer modified afterwards.
    if (m_document.path().isEmpty() || ReadOnly()) {
        m_commands.activateDocument(this);
        m_commands.saveDocumentAs(this);
        saved = !Save();
    } else {
        saved = SaveFile(m_document.path(), false);
    }
    if (!saved) m_document.setEncoding(before);
    showFileFormat();
    return saved;
}

// The whole text is converted, and the editor uses the new break for lines typed later. The
// document records the kind found in the result.
void frmDocument::ConvertLineEnds(LineEnds::Kind kind)
{
    const QByteArray utf8 = m_edit->textUtf8();
    const QByteArray converted = LineEnds::convert(utf8, kind);
    m_edit->setLineBreak(breakText(kind));
    m_document.setLineEnding(LineEnds::detect(converted));
    // E.g. an LF file converted to LF stays unmodified, because the text is only replaced when the
    // bytes differ.
    if (converted != utf8) {
        m_edit->replaceChangedText(QString::fromUtf8(converted));
        setSave(true);
    }
    showFileFormat();
}

// The kind read from the file wins. When it is None (a new text, or one with no break), the
// editor's break string decides, e.g. "\r" gives CR and anything unknown gives LF.
LineEnds::Kind frmDocument::lineEnds() const
{
    const LineEnds::Kind read = m_document.lineEnding();
    if (read != LineEnds::Kind::None) return read;
    const QString eol = m_edit->lineBreak();
    return eol == u"\r\n" ? LineEnds::Kind::CRLF : eol == u"\r" ? LineEnds::Kind::CR
                                                              : LineEnds::Kind::LF;
}

// The status panels are shared by all windows, so only the active document writes to them.
void frmDocument::showFileFormat()
{
    if (!isActiveDocument()) return;
    m_host.statusBar.setStatusPanel(QStringLiteral("Enc"), m_document.encoding().displayName());
    m_host.statusBar.setStatusPanel(QStringLiteral("EOL"), LineEnds::displayName(lineEnds()));
}

// Text set this way has no file form yet.
void frmDocument::setNewText(const QString &text)
{
    m_edit->setText(text);
    // A new document saves every line break as new lines get them.
    m_convertLineEnds = true;
    // With None, lineEnds() falls back to the editor's current break.
    m_document.setLineEnding(LineEnds::Kind::None);
}

// saveThis is the modified state after a successful write. Without it, the state from before the
// write stays, and textSaved is emitted only when that state is false.
bool frmDocument::SaveFile(const QString &path, std::optional<bool> saveThis)
{
    // A read-only document must be saved under another name. This succeeds only if Save As made it
    // writable and left nothing unsaved.
    if (ReadOnly()) {
        m_commands.activateDocument(this);
        m_commands.saveDocumentAs(this);
        return !ReadOnly() && !Save();
    }
    // The outside-change check applies only to overwriting this document's own file, not to
    // writing a new path.
    const bool samePath = !m_document.path().isEmpty() && path == m_document.path();
    if (samePath && m_document.changedOnDisk()) {
        const auto answer = Prompter::instance().message(
            QStringLiteral("The File '") + path
                + QStringLiteral("' has been changed by another program since it was opened.")
                + kCrLf + QStringLiteral("Would you like to overwrite it?"),
            Prompter::Exclamation, Prompter::YesNo);
        if (answer != Prompter::Yes) return false;
    }
    // Style comes before the encoding check: for a new document it may set the charset that
    // keepEncodingOrAsk then checks.
    applyStyleOnSave(path);
    if (!keepEncodingOrAsk(path)) return false;
    Hourglass hourglass;
    const bool wasModified = Save();
    // Listeners hear of the save before the file is written; textSaved follows through the Landed
    // callback.
    emit savingText();
    const bool stillModified = saveThis.value_or(wasModified);
    // The journal goes the moment the saved text stands in the file, before the folder is
    // synced: a program ended after that point leaves no saved text to be offered again.
    const SafeFile::Landed landed = [this, stillModified] {
        if (!stillModified) emit textSaved();
    };
    Document::Error error;
    // New documents (setNewText) write through textForSaving with line-break conversion. Loaded
    // files write their UTF-8 text as it stands.
    const bool saved = m_convertLineEnds
                           ? m_document.save(path, m_edit->textForSaving(), &error, landed)
                           : m_document.saveUtf8(path, m_edit->textUtf8(), &error, landed);
    if (!saved) {
        // The normal cursor shows while the error message is open, over the hourglass.
        NormalCursor normal;
        Prompter::instance().message(
            ErrorText::message(ErrorText::fileHeadline(QStringLiteral("Can't create file"), path),
                               error.description, error.number),
            Prompter::Critical, Prompter::OkOnly);
        return false;
    }
    // Only reached after a successful write.
    setSave(stillModified);
    // Pages that use this file (a style sheet, a frame) show it as saved.
    if (PreviewSites::instance().isServed(path))
        PreviewSites::instance().publish(path, m_edit->textUtf8());
    return true;
}

// Returns false when the save must stop. UTF-8, UTF-16 or a document written with character
// references never ask. Yes switches the document to UTF-8 for this save and later ones.
bool frmDocument::keepEncodingOrAsk(const QString &path)
{
    const Document::Encoding encoding = m_document.encoding();
    if (encoding.isUtf8() || encoding.isUtf16() || m_document.charRefs()) return true;
    if (!m_document.needsEncodingChange(m_edit->Text())) return true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("The File '") + path + QStringLiteral("' is kept in the ")
            + encoding.displayName()
            + QStringLiteral(" encoding, which can't hold some characters of the text.") + kCrLf
            + QStringLiteral("Would you like to save it in UTF-8? The whole file will then be "
                             "written in UTF-8 (No leaves the file as it is, unsaved)."),
        Prompter::Exclamation, Prompter::YesNo);
    if (answer != Prompter::Yes) return false;
    m_document.setEncoding(TextEncoding::Utf8);
    return true;
}

// Returns true when the search found nothing. The selection is cleared first, and the flag is
// reset so an earlier failure isn't reported again.
bool frmDocument::Find(const QString &text)
{
    bNotFount = false;
    m_edit->SetSel({}, false);
    m_edit->setFindText(text);
    m_edit->ExecuteCmd(EditControl::CmdFindNext);
    return bNotFount;
}

// --- display ----------------------------------------------------------------------------

void frmDocument::RefreshDisp()
{
    // Command states, caret position and file format are refreshed together after edits and
    // activation.
    m_commands.UpdateItems();
    showCaretPos();
    showFileFormat();
}

void frmDocument::showCaretPos()
{
    if (!isActiveDocument()) return;
    const EditControl::Range r = m_edit->GetSel(true);
    m_host.statusBar.setStatusPanel(QStringLiteral("Pos"),
        QStringLiteral("Pos: Ln %1 (%2), Col %3").arg(r.startLine + 1)
            .arg(m_edit->LineCount()).arg(r.startCol + 1));
}

bool frmDocument::isActiveDocument() const { return m_commands.activeDocument() == this; }

void frmDocument::focusView()
{
    // With the preview shown but no browser made yet, focus goes to the editor.
    if (isPreviewShown() && m_browser) m_browser->setFocus();
    else m_edit->SetFocus();
}

void frmDocument::onSelChange()
{
    // The current line's leading blanks are stored only when auto-indent is on.
    if (m_edit->AutoIndentMode() != EditControl::AutoIndentOff)
        m_indent = m_edit->leadingBlanks(m_edit->GetSel(true).startLine);
    RefreshDisp();
}

// Mirrors the editor's modified flag into the document and window bar. The status panel changes
// only for the active window.
void frmDocument::onModifiedChange(bool modified)
{
    m_document.setModified(modified);
    m_host.windowBar.windowBarModified(caption(), modified);
    if (isActiveDocument())
        m_host.statusBar.setStatusPanel(QStringLiteral("Mod"),
                                        modified ? QStringLiteral("Modified")
                                                 : QStringLiteral("Not modified"));
    m_commands.UpdateItems();
}

void frmDocument::onMouseMove(const QPoint &pos)
{
    // Link tips only show in HTML and CSS. Coordinates are kept at 1 or more because GetLink reads
    // any value below 1 as "use the caret", e.g. (0,15) becomes (1,15).
    if (m_linkTips && (Mode() == FileTypes::ModeHTML || Mode() == FileTypes::ModeCSS)) {
        QString target;
        m_edit->setToolTip(GetLink(&target, qMax(1, pos.x()), qMax(1, pos.y())));
    } else if (!m_edit->toolTip().isEmpty()) {
        m_edit->setToolTip(QString());
    }
    if (!m_rulerVisible) return;
    // The rulers track the mouse in twips, converted with the horizontal ruler's factor for both
    // axes.
    const double tpp = m_ruler1->twipsPerPixel();
    m_ruler1->MouseMovoed(float(pos.x() * tpp));
    m_ruler2->MouseMovoed(float(pos.y() * tpp));
}

void frmDocument::onMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    // A Ctrl-click in HTML or CSS follows the link under the mouse.
    const bool follow = button == Qt::LeftButton && m_intelli->CtrlClick()
                        && (Mode() == FileTypes::ModeHTML || Mode() == FileTypes::ModeCSS);
    // The flag is cleared on every release, so a Ctrl-click isn't carried over to the next plain
    // click.
    m_intelli->clearCtrlClick();
    if (follow) {
        const QPoint at(qMax(1, pos.x()), qMax(1, pos.y()));
        LinkFollower::OpenFileFromLink(m_commands, this, &at);
    }
}

// Resolves the word at a point (x and y both 1 or more) or at the caret. A point outside the text
// gives an empty link and target, and leaves type unchanged.
QString frmDocument::GetLink(QString *target, int x, int y, QString *type) const
{
    int line = 0;
    int column = 0;
    if (x >= 1 && y >= 1) {
        if (!m_edit->positionFromPoint(QPoint(x, y), &line, &column)) {
            if (target) target->clear();
            return {};
        }
    } else {
        const EditControl::Range sel = m_edit->GetSel();
        line = sel.startLine;
        column = sel.startCol;
    }
    const QString word = LinkRules::wordAt(m_edit->lineText(line), column);
    // Relative links are resolved against this document's folder; an untitled document has none.
    const LinkRules::Link link = LinkRules::resolve(word, mDateien::ExtractPath(Filename()));
    if (target) *target = link.target;
    if (type) *type = link.type;
    return link.link;
}

// The editor's registered commands; any other number does nothing.
void frmDocument::onRegisteredCmd(int command)
{
    switch (command) {
    case 2000: {
        // The setting decides whether a line break follows the inserted <BR>.
        const bool newLine = Setting::flag(iniFile(), Key::EditorNewLine);
        m_commands.insertion().EinfuegenOne(QStringLiteral("<BR>")
                                            + (newLine ? kCrLf : QString()));
        break;
    }
    case 2001:
        m_commands.insertion().EinfuegenOne(QStringLiteral("&nbsp;"));
        break;
    case 2002:
        m_commands.insertion().Einfuegen(QStringLiteral("<NOBR>"), QStringLiteral("</NOBR>"));
        break;
    case 2003:
        mHelpView::DisplayHelp(m_edit, m_defHelp);
        break;
    default:
        break;
    }
}

void frmDocument::onFilesDropped(const QStringList &files)
{
    // Activated first, like the other paths that hand this window to FileCommands. Each dropped
    // file is inserted in order, by its type, relative to this document's path.
    m_commands.activateDocument(this);
    for (const QString &file : files)
        m_commands.insertion().InsertFileByType(file, Filename());
}

void frmDocument::showSourceForInsert()
{
    // Insertions go into the source, so the source view comes back if the preview is shown.
    if (isPreviewShown())
        showSource();
}

// --- activation ---------------------------------------------------------------------------

void frmDocument::Form_Activate()
{
    // The shared bars show this window's state. Without a browser the address is empty and the
    // offline box follows the setting.
    m_host.browserBar.setAddressText(m_browser ? m_browser->LocationURL() : QString());
    m_host.statusBar.setStatusPanel(QStringLiteral("Mod"),
                                    Save() ? QStringLiteral("Modified")
                                           : QStringLiteral("Not modified"));
    m_host.statusBar.setStatusPanel(QStringLiteral("R"),
                                    ReadOnly() ? QStringLiteral("READ") : QString());
    m_host.windowBar.windowBarSelect(caption());
    m_host.browserBar.setOfflineCheck(m_browser ? m_browser->Offline()
                                                : Setting::flag(iniFile(), Key::AllgOffline));
    RefreshDisp();
    m_host.windowBar.ListWindows();
    // The outside-change check runs last, once the bars show this document.
    askReloadIfChangedOnDisk();
}

bool frmDocument::askReloadIfChangedOnDisk()
{
    // m_askingDisk stops a second prompt while this one is open, e.g. when activation fires again
    // during the dialog.
    if (m_askingDisk || Filename().isEmpty() || !m_document.changedOnDisk()) return false;
    m_askingDisk = true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("The File '") + Filename()
            + QStringLiteral("' has been changed by another program.") + kCrLf
            + QStringLiteral("Would you like to load the File again?"),
        Prompter::Question, Prompter::YesNo);
    bool reloaded = false;
    if (answer == Prompter::Yes) {
        const EditControl::Range caret = m_edit->GetSel(true);
        Document::Error error;
        if (LoadFile(Filename(), &error)) {
            // Unlike Reopen with Encoding, both the caret's line and its column come back.
            m_edit->SetSel({caret.startLine, caret.startCol, caret.startLine, caret.startCol});
            reloaded = true;
        } else {
            Prompter::instance().message(
                ErrorText::message(
                    ErrorText::fileHeadline(QStringLiteral("Can't open file"), Filename()),
                    error.description),
                Prompter::Critical, Prompter::OkOnly);
        }
    }
    // Either way the state on disk is now known: ask again only after the next change.
    if (!reloaded) m_document.acceptDiskState();
    m_askingDisk = false;
    return reloaded;
}

// --- closing ------------------------------------------------------------------------------

void frmDocument::closeWithoutQuestion()
{
    m_closeWithoutQuestion = true;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->close();
    else close();
}

void frmDocument::refreshSpelling()
{
    m_spelling->refresh();
}

// Empty for modes without a spelling kind.
QString frmDocument::spellingKind() const
{
    switch (Mode()) {
    case FileTypes::ModeHTML:
    case FileTypes::ModeXML:
        return QStringLiteral("HTML");
    case FileTypes::ModeCSS:
        return QStringLiteral("CSS");
    case FileTypes::ModeOther:
        return QStringLiteral("Text");
    default:
        return {};
    }
}

// Once unloaded, further close events are accepted without unloading again.
void frmDocument::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (!m_closeWithoutQuestion && !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// Returns true when closing may go ahead. The list is hidden first so it doesn't stay over the
// prompt.
bool frmDocument::Form_QueryUnload()
{
    m_intelli->HideIntelli();
    if (!Save()) return true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("The File '") + caption()
            + QStringLiteral("' has been modified, would you like to save it?"),
        Prompter::Question, Prompter::YesNoCancel);
    if (answer == Prompter::Cancel) return false;
    // Discarded changes also take the caption out of the project.
    if (answer == Prompter::No) {
        m_host.workspace.RemoveProjFile(caption());
        return true;
    }
    // Yes: a failed or cancelled save keeps the window, so nothing is lost.
    if (!Filename().isEmpty() && !ReadOnly()) return SaveFile(Filename(), false);
    m_commands.activateDocument(this);
    return m_commands.saveDocumentAs(this) && !Save();
}

// m_unloaded is set and the signals are cut first, so nothing reaches the window while it is being
// taken down.
void frmDocument::Form_Unload()
{
    Hourglass hourglass;
    m_unloaded = true;
    disconnect(m_edit, nullptr, this, nullptr);
    if (m_browser) disconnect(m_browser, nullptr, this, nullptr);
    // Other previews go back to the file as saved.
    if (!Filename().isEmpty()) PreviewSites::instance().withdraw(Filename());
    // An untitled document was only known by its "Unknown" caption, which nothing will open again,
    // so it leaves the project.
    if (Filename().isEmpty()) m_host.workspace.RemoveProjFile(caption());

    m_host.workspace.removeDocument(&m_document);
    // The last window gone empties every document panel.
    if (m_commands.documents().isEmpty()) {
        m_host.statusBar.setStatusPanel(QStringLiteral("Pos"), QStringLiteral("Pos:"));
        m_host.statusBar.setStatusPanel(QStringLiteral("Mod"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("R"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("ModTime"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("Enc"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("EOL"), QString());
    }
    m_commands.UpdateItems();

    // Ruler modes and window geometry go to the settings in one commit.
    SettingsGroup group(iniFile());
    group.setNumber(Key::EditorRulerMode, m_ruler1->RulerMode());
    group.setNumber(Key::EditorRulerMode2, m_ruler2->RulerMode());
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // The DPI is kept at 1 or more, so the pixel-to-twips conversion never divides by zero.
        const double dpi = qMax(1, logicalDpiX());
        auto twips = [dpi](int px) { return Twips::fromPixels(px, dpi); };
        const bool minimized = sub->isMinimized();
        const bool maximized = sub->isMaximized();
        // Geometry is stored only for a normal window. The state is 2 when maximized and 0 when
        // normal; a minimized window leaves both untouched.
        if (!minimized && !maximized) {
            const QRect g = sub->geometry();
            group.setNumber(Key::WindowsDocLeft, twips(g.x()));
            group.setNumber(Key::WindowsDocTop, twips(g.y()));
            group.setNumber(Key::WindowsDocWidth, twips(g.width()));
            group.setNumber(Key::WindowsDocHeight, twips(g.height()));
        }
        if (!minimized) group.setNumber(Key::WindowsDocWinState, maximized ? 2 : 0);
    }
    group.commit();
    // The window bar drops this caption and rebuilds its list.
    m_host.windowBar.windowBarRemove(caption());
    m_host.windowBar.ListWindows();
}
