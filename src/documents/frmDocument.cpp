// SPDX-License-Identifier: GPL-3.0-or-later
// The document window: editor, rulers, Source/Preview tabs and the document's file state.
#include "documents/frmDocument.h"

#include "app/AppPaths.h"
#include "app/mINI.h"
#include "documents/DocText.h"
#include "documents/DocumentHost.h"
#include "documents/FileCommands.h"
#include "documents/FileTypes.h"
#include "documents/FindReplaceKeys.h"
#include "documents/IntelliSense.h"
#include "documents/LinkFollower.h"
#include "documents/LinkRules.h"
#include "documents/PreviewRules.h"
#include "editor_config/HelpFiles.h"
#include "editor_config/mCodeMax.h"
#include "editor_config/mHelpView.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/PreviewBrowser.h"
#include "platform/Prompter.h"
#include "projects/mDateien.h"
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

// Colours as the settings store them: "&H00BBGGRR" or decimal; with the high bit set, a
// system colour by index.
QColor settingsColor(const QString &value, const QPalette &palette)
{
    QString t = value.trimmed();
    bool ok = false;
    qint64 v = 0;
    if (t.startsWith(u"&H", Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(u'&')) t.chop(1);
        v = t.toLongLong(&ok, 16);
    } else {
        v = t.toLongLong(&ok);
    }
    if (!ok) return palette.color(QPalette::Button);
    if (v & 0x80000000LL) {
        switch (v & 0xFF) {
        case 8: return palette.color(QPalette::WindowText);
        case 18: return palette.color(QPalette::ButtonText);
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Button);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}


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
        m_host.GlobalOvertype = on;
        for (frmDocument *doc : m_commands.documents())
            if (doc != this) doc->setOverWrite(on);
    });
    connect(m_edit, &EditControl::RClick, this, [this](const QPoint &pos, bool *suppress) {
        m_host.popupDocumentMenu(m_edit->mapToGlobal(pos));
        *suppress = true;
    });
    connect(m_edit, &EditControl::CmdFailure, this, [this](int, int code) {
        if (code == EditControl::FailureNotFound) bNotFount = true;
    });
    connect(m_edit, &EditControl::RegisteredCmd, this, &frmDocument::onRegisteredCmd);
    connect(m_edit, &EditControl::PropsChange, this,
            [this] { mCodeMax::SaveEditSettings(m_edit, m_host.appPaths()); });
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
        {m_host.appPaths().configFile(QStringLiteral("tags.txt")), iniFile(),
         [this] { return m_mode; },
         [this](const QString &open, const QString &close) { m_host.Einfuegen(open, close); },
         [this](const QString &text) { m_host.EinfuegenOne(text); }},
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

QString frmDocument::iniFile() const { return m_host.appPaths().iniFile(); }

QString frmDocument::ini(const QString &section, const QString &key, const QString &def) const
{
    return mINI::GetINIString(iniFile(), section, key, def);
}

void frmDocument::Form_Load()
{
    // The window's place (step 1) is set by FileCommands on the sub-window; the preview
    // browser is made when first shown, so a window that never previews costs nothing.
    m_convSpecChar = mINI::IsTrue(ini(QStringLiteral("Editor"), QStringLiteral("ConvSpChar"),
                                QStringLiteral("1")));
    applyRulerSettings();
    m_linkTips = mINI::IsTrue(ini(QStringLiteral("Editor"), QStringLiteral("TooltipsFile"),
                                  QStringLiteral("1")));
    m_host.DocCount += 1;
    m_edit->setOvertype(m_host.GlobalOvertype);
    m_edit->setLineEndingCRLF(m_commands.EnableCRLF());
    mCodeMax::LoadEditSettings(m_edit, false, m_host.appPaths());
}

void frmDocument::applyRulerSettings()
{
    m_rulerVisible = mINI::IsTrue(ini(QStringLiteral("Editor"), QStringLiteral("RulerVisible"),
                                QStringLiteral("1")));
    m_ruler1->setVisible(m_rulerVisible);
    m_ruler2->setVisible(m_rulerVisible);
    m_corner->setVisible(m_rulerVisible);
    m_ruler1->setRulerMode(ini(QStringLiteral("Editor"), QStringLiteral("RulerMode"),
                               QStringLiteral("2")).toInt());
    m_ruler2->setRulerMode(ini(QStringLiteral("Editor"), QStringLiteral("RulerMode2"),
                               QStringLiteral("2")).toInt());
    const QPalette pal = palette();
    m_ruler1->setBackColor(settingsColor(ini(QStringLiteral("Editor"),
        QStringLiteral("RulerBackColor"), QStringLiteral("&H8000000F")), pal));
    m_ruler1->setForeColor(settingsColor(ini(QStringLiteral("Editor"),
        QStringLiteral("RulerForeColor"), QStringLiteral("0")), pal));
    m_ruler2->setBackColor(m_ruler1->BackColor());
    m_ruler2->setForeColor(m_ruler1->ForeColor());
}

// --- properties -------------------------------------------------------------------------

void frmDocument::setFilename(const QString &path)
{
    if (path.compare(m_filename, Qt::CaseInsensitive) != 0) {
        deletePreviewFiles();
        m_previewFile.clear();
    }
    m_filename = path;
    m_commands.UpdateItems();
}

void frmDocument::setExtenshion(const QString &ext)
{
    m_extension = ext.toLower();
    int mode = m_mode;
    if (FileTypes::ModeFor(m_extension, &mode)) setMode(mode);
    m_helpType = FileTypes::HelpTypeFor(m_extension);
    m_defHelp = mHelpFiles::FindDefHelp(
        m_host.appPaths().profileFile(QStringLiteral("helpfiles.ini")), m_helpType);
}

void frmDocument::setMode(int mode)
{
    m_mode = mode;
    m_edit->setLanguage(FileTypes::LanguageFor(mode));
    // A page says which characters it means with references, whatever its encoding holds.
    m_document.setCharRefs(mode == FileTypes::ModeHTML || mode == FileTypes::ModeXML);
}

void frmDocument::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // A read-only document refuses typing as well as saving under its name.
    m_edit->setReadOnly(readOnly);
    m_host.setStatusPanel(QStringLiteral("R"), readOnly ? QStringLiteral("READ") : QString());
}

bool frmDocument::Save() const { return m_edit->isModified(); }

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
    m_convertLineEnds = !m_host.ProjectName().isEmpty();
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
    if (m_readOnly) {
        m_commands.activateDocument(this);
        m_commands.saveDocumentAs(this);
        return !m_readOnly && !Save();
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
            QStringLiteral("Can't create file '") + path + QStringLiteral("' because of...")
                + kCrLf + kCrLf + QStringLiteral("    Errornumber: ")
                + QString::number(error.number) + kCrLf
                + QStringLiteral("    Errordescription: ") + error.description,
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
    m_host.setStatusPanel(QStringLiteral("Pos"),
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
        m_host.setStatusPanel(QStringLiteral("Mod"), modified ? QStringLiteral("Modified")
                                                              : QStringLiteral("Not modified"));
    m_commands.UpdateItems();
}

void frmDocument::onMouseMove(const QPoint &pos)
{
    if (m_linkTips && (m_mode == 0 || m_mode == 7)) {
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
                        && (m_mode == 0 || m_mode == 7);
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
    const LinkRules::Link link = LinkRules::resolve(word, mDateien::ExtractPath(m_filename));
    if (target) *target = link.target;
    if (type) *type = link.type;
    return link.link;
}

void frmDocument::onRegisteredCmd(int command)
{
    switch (command) {
    case 2000: {
        const bool newLine = ini(QStringLiteral("Editor"), QStringLiteral("NewLine"),
                                 QStringLiteral("0")).trimmed() == u"1";
        m_host.EinfuegenOne(QStringLiteral("<BR>") + (newLine ? kCrLf : QString()));
        break;
    }
    case 2001:
        m_host.EinfuegenOne(QStringLiteral("&nbsp;"));
        break;
    case 2002:
        m_host.Einfuegen(QStringLiteral("<NOBR>"), QStringLiteral("</NOBR>"));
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
        m_host.InsertFileByType(file, m_filename);
}

// --- activation ---------------------------------------------------------------------------

void frmDocument::Form_Activate()
{
    m_host.setAddressText(m_previewFile);
    m_host.setStatusPanel(QStringLiteral("Mod"), Save() ? QStringLiteral("Modified")
                                                        : QStringLiteral("Not modified"));
    m_host.setStatusPanel(QStringLiteral("R"), m_readOnly ? QStringLiteral("READ") : QString());
    m_host.windowBarSelect(caption());
    m_host.setOfflineCheck(m_browser ? m_browser->Offline()
        : mINI::IsTrue(ini(QStringLiteral("Allg"), QStringLiteral("Offline"), QStringLiteral("1"))));
    RefreshDisp();
    m_host.ListWindows();
    askReloadIfChangedOnDisk();
}

bool frmDocument::askReloadIfChangedOnDisk()
{
    if (m_askingDisk || m_filename.isEmpty() || !m_document.changedOnDisk()) return false;
    m_askingDisk = true;
    const auto answer = Prompter::instance().message(
        QStringLiteral("The File '") + m_filename
            + QStringLiteral("' has been changed by another program.") + kCrLf
            + QStringLiteral("Would you like to load the File again?"),
        Prompter::Question, Prompter::YesNo);
    bool reloaded = false;
    if (answer == Prompter::Yes) {
        const EditControl::Range caret = m_edit->GetSel(true);
        Document::Error error;
        if (LoadFile(m_filename, &error)) {
            m_edit->SetSel({caret.startLine, caret.startCol, caret.startLine, caret.startCol});
            reloaded = true;
        } else {
            Prompter::instance().message(
                QStringLiteral("Can't open file '") + m_filename
                    + QStringLiteral("' because of...") + kCrLf + kCrLf
                    + QStringLiteral("    Errordescription: ") + error.description,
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
        m_host.RemoveProjFile(caption());
        return true;
    }
    // Yes: a failed or cancelled save keeps the window, so nothing is lost.
    if (!m_filename.isEmpty() && !m_readOnly) return SaveFile(m_filename, false);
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
    if (m_filename.isEmpty()) m_host.RemoveProjFile(caption());

    m_host.DocCount -= 1;
    if (m_commands.documents().isEmpty()) {
        m_host.setStatusPanel(QStringLiteral("Pos"), QStringLiteral("Pos:"));
        m_host.setStatusPanel(QStringLiteral("Mod"), QString());
        m_host.setStatusPanel(QStringLiteral("R"), QString());
        m_host.setStatusPanel(QStringLiteral("ModTime"), QString());
        m_host.setStatusPanel(QStringLiteral("Browser"), QString());
    }
    m_commands.UpdateItems();

    const QString file = iniFile();
    const QString ed = QStringLiteral("Editor");
    mINI::WriteINI(file, ed, QStringLiteral("RulerMode"), QString::number(m_ruler1->RulerMode()));
    mINI::WriteINI(file, ed, QStringLiteral("RulerMode2"), QString::number(m_ruler2->RulerMode()));
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        const double tpp = 1440.0 / qMax(1, logicalDpiX());
        auto twips = [tpp](int px) { return QString::number(std::lround(px * tpp)); };
        const QString win = QStringLiteral("Windows");
        const bool minimized = sub->isMinimized();
        const bool maximized = sub->isMaximized();
        if (!minimized && !maximized) {
            const QRect g = sub->geometry();
            mINI::WriteINI(file, win, QStringLiteral("DocLeft"), twips(g.x()));
            mINI::WriteINI(file, win, QStringLiteral("DocTop"), twips(g.y()));
            mINI::WriteINI(file, win, QStringLiteral("DocWidth"), twips(g.width()));
            mINI::WriteINI(file, win, QStringLiteral("DocHeight"), twips(g.height()));
        }
        if (!minimized)
            mINI::WriteINI(file, win, QStringLiteral("DocWinState"),
                           maximized ? QStringLiteral("2") : QStringLiteral("0"));
    }
    m_host.windowBarRemove(caption());
    m_host.ListWindows();
}
