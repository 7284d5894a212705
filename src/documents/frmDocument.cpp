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
#include "editing/IntelliSense.h"
#include "documents/LinkFollower.h"
#include "documents/LinkRules.h"
#include "documents/PreviewRules.h"
#include "documents/StatusBarRole.h"
#include "documents/WindowBarRole.h"
#include "documents/Workspace.h"
#include "editor_config/ColorNumber.h"
#include "editor_config/HelpFiles.h"
#include "editor_config/mCodeMax.h"
#include "editor_config/mHelpView.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/PreviewBrowser.h"
#include "platform/Prompter.h"
#include "base/mDateien.h"
#include "widgets/ctlRuler.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

frmDocument::frmDocument(FileCommands &commands, QWidget *parent)
    : QWidget(parent), m_commands(commands), m_host(commands.host())
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_tabs = new QTabBar(this);
    m_tabs->addTab(QStringLiteral("Source (F11)"));
    m_tabs->addTab(QStringLiteral("Preview (F12)"));
    m_tabs->setTabData(0, QStringLiteral("Source"));
    m_tabs->setTabData(1, QStringLiteral("Preview"));
    m_tabs->setDrawBase(false);
    // The tabs are switched by click or F11/F12; the keyboard belongs to the editor or page.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    // A long page title is shortened (fitPreviewTitle); the source tab never scrolls away.
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(false);

    m_edit = new EditControl(this);
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_edit);
    m_ruler1 = new ctlRuler(this);
    m_ruler2 = new ctlRuler(this);
    m_ruler2->setOrientation(ctlRuler::Vertical);
    m_corner = new QWidget(this);
    m_corner->setFixedSize(m_ruler2->sizeHint().width(), m_ruler1->sizeHint().height());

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
    setFocusProxy(m_edit);

    connect(m_tabs, &QTabBar::currentChanged, this, &frmDocument::onTabChanged);
    connect(m_edit, &EditControl::SelChange, this, &frmDocument::onSelChange);
    connect(m_edit, &EditControl::ModifiedChange, this, &frmDocument::onModifiedChange);
    connect(m_edit, &EditControl::OvertypeChange, this, [this](bool on) {
        m_host.workspace.setGlobalOvertype(on);
        for (frmDocument *doc : m_commands.documents())
            if (doc != this) doc->setOverWrite(on);
    });
    connect(m_edit, &EditControl::RClick, this, [this](const QPoint &pos, bool *suppress) {
        m_host.commandView.popupDocumentMenu(m_edit->mapToGlobal(pos));
        *suppress = true;
    });
    connect(m_edit, &EditControl::CmdFailure, this, [this](int, int code) {
        if (code == EditControl::FailureNotFound) bNotFount = true;
    });
    connect(m_edit, &EditControl::RegisteredCmd, this, &frmDocument::onRegisteredCmd);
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
    // A new window hides the list of the document that was active until now.
    if (frmDocument *previous = m_commands.activeDocument()) previous->intelli()->HideIntelli();
    Form_Load();
}

frmDocument::~frmDocument()
{
    // A window destroyed without closing (the program ending) still removes its temporaries.
    if (!m_unloaded) deletePreviewFiles();
}

QString frmDocument::iniFile() const { return m_host.paths.iniFile(); }

void frmDocument::Form_Load()
{
    // FileCommands places the window on its sub-window before this runs; the preview
    // browser is made when first shown, so a window that never previews costs nothing.
    m_convSpecChar = Setting::flag(iniFile(), Key::EditorConvSpChar);
    applyRulerSettings();
    m_linkTips = Setting::flag(iniFile(), Key::EditorTooltipsFile);
    m_host.workspace.addDocument(&m_document);
    m_edit->setOvertype(m_host.workspace.GlobalOvertype());
    m_edit->setLineEndingCRLF(m_commands.EnableCRLF());
    mCodeMax::LoadEditSettings(m_edit, false, m_host.paths);
}

void frmDocument::applyRulerSettings()
{
    const QString file = iniFile();
    m_rulerVisible = Setting::flag(file, Key::EditorRulerVisible);
    m_ruler1->setVisible(m_rulerVisible);
    m_ruler2->setVisible(m_rulerVisible);
    m_corner->setVisible(m_rulerVisible);
    m_ruler1->setRulerMode(Setting::number(file, Key::EditorRulerMode));
    m_ruler2->setRulerMode(Setting::number(file, Key::EditorRulerMode2));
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
    if (path.compare(m_previewOwner, Qt::CaseInsensitive) != 0) {
        deletePreviewFiles();
        m_previewFile.clear();
    }
    m_document.setPath(path);
    m_commands.UpdateItems();
}

void frmDocument::setExtenshion(const QString &ext)
{
    m_extension = ext.toLower();
    int mode = Mode();
    if (FileTypes::ModeFor(m_extension, &mode)) setMode(mode);
    m_helpType = FileTypes::HelpTypeFor(m_extension);
    m_defHelp = mHelpFiles::FindDefHelp(
        m_host.paths.profileFile(QStringLiteral("helpfiles.ini")), m_helpType);
}

void frmDocument::setMode(int mode)
{
    m_document.setMode(mode);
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
    m_edit->setModified(modified);
    m_document.setModified(modified);
}

bool frmDocument::OverWrite() const { return m_edit->Overtype(); }
void frmDocument::setOverWrite(bool on) { m_edit->setOvertype(on); }

QString frmDocument::DocTitle() const
{
    return mHTML::HTM2SC(DocText::RawTitle(m_edit->Text()));
}

void frmDocument::setSelLength(int)
{
    const EditControl::Range r = m_edit->GetSel(true);
    m_edit->SetSel({r.startLine, r.startCol, r.startLine, r.startCol}, false);
}

// --- loading and saving -------------------------------------------------------------------

bool frmDocument::LoadFile(const QString &path, Document::Error *error)
{
    QByteArray utf8;
    Document::Error e;
    if (!m_document.loadUtf8(path, &utf8, &e)) {
        if (error) *error = e;
        return false;
    }
    m_edit->setTextUtf8(utf8);
    // Without a project a file keeps its own line ends; a project decides them for all files.
    m_convertLineEnds = !m_host.workspace.project().name().isEmpty();
    if (!m_convertLineEnds)
        m_edit->setLineEndingCRLF(m_document.lineEnding() == Document::LineEnding::CRLF);
    setSave(false);
    RefreshDisp();
    return true;
}

void frmDocument::setNewText(const QString &text)
{
    m_edit->setText(text);
    m_convertLineEnds = true;
}

bool frmDocument::SaveFile(const QString &path, std::optional<bool> saveThis)
{
    if (ReadOnly()) {
        m_commands.activateDocument(this);
        m_commands.saveDocumentAs(this);
        return !ReadOnly() && !Save();
    }
    const bool samePath = !m_document.path().isEmpty() && path == m_document.path();
    if (samePath && m_document.changedOnDisk()) {
        const auto answer = Prompter::instance().message(
            QStringLiteral("The File '") + path
                + QStringLiteral("' has been changed by another program since it was opened.")
                + kCrLf + QStringLiteral("Would you like to overwrite it?"),
            Prompter::Exclamation, Prompter::YesNo);
        if (answer != Prompter::Yes) return false;
    }
    if (!keepEncodingOrAsk(path)) return false;
    Hourglass hourglass;
    const bool wasModified = Save();
    Document::Error error;
    const bool saved = m_convertLineEnds ? m_document.save(path, m_edit->textForSaving(), &error)
                                         : m_document.saveUtf8(path, m_edit->textUtf8(), &error);
    if (!saved) {
        NormalCursor normal;
        Prompter::instance().message(
            ErrorText::message(ErrorText::fileHeadline(QStringLiteral("Can't create file"), path),
                               error.description, error.number),
            Prompter::Critical, Prompter::OkOnly);
        return false;
    }
    setSave(saveThis.value_or(wasModified));
    return true;
}

bool frmDocument::keepEncodingOrAsk(const QString &path)
{
    if (m_document.encoding() != Document::Encoding::Windows1252 || m_document.charRefs())
        return true;
    if (!m_document.needsEncodingChange(m_edit->Text())) return true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("The File '") + path
            + QStringLiteral("' is kept in the Windows-1252 encoding, which can't hold some "
                             "characters of the text.") + kCrLf
            + QStringLiteral("Would you like to save it in UTF-8? The whole file will then be "
                             "written in UTF-8 (No leaves the file as it is, unsaved)."),
        Prompter::Exclamation, Prompter::YesNo);
    if (answer != Prompter::Yes) return false;
    m_document.setEncoding(Document::Encoding::Utf8);
    return true;
}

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
    m_commands.UpdateItems();
    showCaretPos();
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
    if (isPreviewShown() && m_browser) m_browser->setFocus();
    else m_edit->SetFocus();
}

void frmDocument::onSelChange()
{
    if (m_edit->AutoIndentMode() != EditControl::AutoIndentOff)
        m_indent = m_edit->leadingBlanks(m_edit->GetSel(true).startLine);
    RefreshDisp();
}

void frmDocument::onModifiedChange(bool modified)
{
    m_document.setModified(modified);
    if (isActiveDocument())
        m_host.statusBar.setStatusPanel(QStringLiteral("Mod"),
                                        modified ? QStringLiteral("Modified")
                                                 : QStringLiteral("Not modified"));
    m_commands.UpdateItems();
}

void frmDocument::onMouseMove(const QPoint &pos)
{
    if (m_linkTips && (Mode() == FileTypes::ModeHTML || Mode() == FileTypes::ModeCSS)) {
        QString target;
        m_edit->setToolTip(GetLink(&target, qMax(1, pos.x()), qMax(1, pos.y())));
    } else if (!m_edit->toolTip().isEmpty()) {
        m_edit->setToolTip(QString());
    }
    if (!m_rulerVisible) return;
    const double tpp = m_ruler1->twipsPerPixel();
    m_ruler1->MouseMovoed(float(pos.x() * tpp));
    m_ruler2->MouseMovoed(float(pos.y() * tpp));
}

void frmDocument::onMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    const bool follow = button == Qt::LeftButton && m_intelli->CtrlClick()
                        && (Mode() == FileTypes::ModeHTML || Mode() == FileTypes::ModeCSS);
    m_intelli->clearCtrlClick();
    if (follow) {
        const QPoint at(qMax(1, pos.x()), qMax(1, pos.y()));
        LinkFollower::OpenFileFromLink(m_commands, this, &at);
    }
}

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
    const LinkRules::Link link = LinkRules::resolve(word, mDateien::ExtractPath(Filename()));
    if (target) *target = link.target;
    if (type) *type = link.type;
    return link.link;
}

void frmDocument::onRegisteredCmd(int command)
{
    switch (command) {
    case 2000: {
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
    m_commands.activateDocument(this);
    for (const QString &file : files)
        m_commands.insertion().InsertFileByType(file, Filename());
}

void frmDocument::showSourceForInsert()
{
    if (isPreviewShown())
        showSource();
}

// --- activation ---------------------------------------------------------------------------

void frmDocument::Form_Activate()
{
    m_host.browserBar.setAddressText(m_previewFile);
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
    askReloadIfChangedOnDisk();
}

bool frmDocument::askReloadIfChangedOnDisk()
{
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

bool frmDocument::Form_QueryUnload()
{
    m_intelli->HideIntelli();
    if (!Save()) return true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("The File '") + caption()
            + QStringLiteral("' has been modified, would you like to save it?"),
        Prompter::Question, Prompter::YesNoCancel);
    if (answer == Prompter::Cancel) return false;
    if (answer == Prompter::No) {
        m_host.workspace.RemoveProjFile(caption());
        return true;
    }
    // Yes: a failed or cancelled save keeps the window, so nothing is lost.
    if (!Filename().isEmpty() && !ReadOnly()) return SaveFile(Filename(), false);
    m_commands.activateDocument(this);
    return m_commands.saveDocumentAs(this) && !Save();
}

void frmDocument::Form_Unload()
{
    Hourglass hourglass;
    m_unloaded = true;
    disconnect(m_edit, nullptr, this, nullptr);
    if (m_browser) disconnect(m_browser, nullptr, this, nullptr);
    deletePreviewFiles();
    if (Filename().isEmpty()) m_host.workspace.RemoveProjFile(caption());

    m_host.workspace.removeDocument(&m_document);
    if (m_commands.documents().isEmpty()) {
        m_host.statusBar.setStatusPanel(QStringLiteral("Pos"), QStringLiteral("Pos:"));
        m_host.statusBar.setStatusPanel(QStringLiteral("Mod"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("R"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("ModTime"), QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), QString());
    }
    m_commands.UpdateItems();

    SettingsGroup group(iniFile());
    group.setNumber(Key::EditorRulerMode, m_ruler1->RulerMode());
    group.setNumber(Key::EditorRulerMode2, m_ruler2->RulerMode());
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        const double dpi = qMax(1, logicalDpiX());
        auto twips = [dpi](int px) { return Twips::fromPixels(px, dpi); };
        const bool minimized = sub->isMinimized();
        const bool maximized = sub->isMaximized();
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
    m_host.windowBar.windowBarRemove(caption());
    m_host.windowBar.ListWindows();
}
