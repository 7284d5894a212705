// SPDX-License-Identifier: GPL-3.0-or-later
// The document window: the view of a Document with editor, rulers and Source/Preview tabs.
#pragma once

#include "documents/Document.h"
#include "markup/InsertApplier.h"

#include <QElapsedTimer>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class ctlRuler;
struct FileStyle;
struct DocumentHost;
class EditControl;
class FileCommands;
class IntelliSense;
class PageMapper;
class PreviewBrowser;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTimer;
class QTabBar;
namespace spell { class AsYouType; }

// Lives inside a QMdiSubWindow of the main window; FileCommands creates it. The caption is
// the window title: the full path, or "Unknown " + number. The file's state (path, encoding,
// modified, read-only, mode) is the Document's; the window shows it and writes it through.
class frmDocument : public QWidget, public InsertApplier::Target {
    Q_OBJECT
public:
    explicit frmDocument(FileCommands &commands, QWidget *parent = nullptr);
    ~frmDocument() override;

    // --- what other parts read and write ---
    QString Filename() const { return m_document.path(); }
    // A different path (any case) deletes the old preview files; refreshes "Prop".
    void setFilename(const QString &path);
    QString Extenshion() const { return m_extension; }
    // Stored in lower case; sets Mode (unless pl, cgi, cf) and the help type.
    void setExtenshion(const QString &ext);
    FileTypes::Mode Mode() const { return m_document.mode(); }
    void setMode(int mode);
    // Help-file type index of the file type (0 HTML ... 12 text files) and its default help.
    int HelpType() const { return m_helpType; }
    QString DefHelp() const { return m_defHelp; }
    bool ReadOnly() const { return m_document.isReadOnly(); }
    void setReadOnly(bool readOnly);
    // The modified flag (the editor's, as the Document follows it).
    bool Save() const { return m_document.isModified(); }
    void setSave(bool modified);
    bool OverWrite() const;
    void setOverWrite(bool on);
    int Indent() const { return m_indent; }
    bool ConvSpecChar() const { return m_convSpecChar; }
    QString DocTitle() const;
    bool bNotFount = false;
    // Collapses the selection to its start (the value does not matter).
    void setSelLength(int);
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    EditControl *htmText() const { return m_edit; }
    // The typing aids of the editor (the tag list, entities, Ctrl+click).
    IntelliSense *intelli() const { return m_intelli; }
    // The preview browser; made on first use.
    PreviewBrowser *webDoc();
    bool hasBrowser() const { return m_browser != nullptr; }
    ctlRuler *ruler1() const { return m_ruler1; }
    ctlRuler *ruler2() const { return m_ruler2; }
    QTabBar *tabDoc() const { return m_tabs; }
    Document &document() { return m_document; }

    // --- procedures ---
    // Loads a file; false with error filled (no message here). encoding: read the file in
    // this one instead of the one its bytes show. A file with bytes that don't decode opens
    // with them kept, and a notice says so.
    bool LoadFile(const QString &path, Document::Error *error = nullptr,
                  const std::optional<TextEncoding> &encoding = std::nullopt);
    // Reads the file again in encoding (asks first when there are changes); false when the
    // user kept the text or the file could not be read (a message says why).
    bool ReopenWithEncoding(const TextEncoding &encoding);
    // Saves the document in encoding from now on. A page declaring its encoding in an XML
    // declaration or a <meta> has the declaration changed too when the user agrees. A new
    // document goes to Save As. False when nothing was saved.
    bool SaveWithEncoding(const TextEncoding &encoding);
    // Writes every line break as kind (LF, CRLF or CR) in one undo step; new lines take it.
    void ConvertLineEnds(LineEnds::Kind kind);
    // The line breaks of the text as the status bar shows them.
    LineEnds::Kind lineEnds() const;
    // Puts text into the editor of a new document; crlf: the text's line breaks are CR LF.
    void setNewText(const QString &text);
    // True when saving writes every line break in the editor's line-ending form (new
    // documents, and files of a project); false when the text's own breaks are kept.
    bool convertsLineEnds() const { return m_convertLineEnds; }
    // Writes the text to path (read-only documents go to Save As). The modified flag becomes
    // saveThis when given, else stays. Failures show a message; returns success.
    bool SaveFile(const QString &path, std::optional<bool> saveThis = std::nullopt);
    // The link at the editor point (x, y in pixels) or, with x or y below 1, at the caret:
    // a local file's full path (its "#" part in target), a remote address, "#name", "<BODY>",
    // or "" (also for a local file that does not exist). type receives URLType of the word.
    QString GetLink(QString *target, int x = -1, int y = -1, QString *type = nullptr) const;
    // Searches text from the start; true when nothing was found.
    bool Find(const QString &text);
    void RefreshDisp();
    // "Source" and "Preview" tabs.
    void showSource();
    void showPreview();
    bool isPreviewShown() const;
    // Live preview: the page beside (or below) the source, following the text as it is
    // typed, the caret's element outlined; Ctrl+click in it goes to the element's source.
    bool isLivePreview() const { return m_live; }
    void setLivePreview(bool on);
    // The folder whose files the preview serves beside the page ("" for the page alone).
    QString siteRoot() const;
    // Gives the keyboard to what the window shows: the editor, or the page in preview.
    void focusView();
    // Activation by the main window's document area.
    void Form_Activate();
    // True once the window ran its clean-up (it is about to go away).
    bool isUnloaded() const { return m_unloaded; }
    // Closes without the save question (Reload, failed loads).
    void closeWithoutQuestion();
    // Spelling as you type: the settings are read again and the text checked.
    void refreshSpelling();
    // What spelling checks in this document: "HTML" (also XML), "CSS" (its comments), "Text",
    // or "" (program code: nothing).
    QString spellingKind() const;

signals:
    // The text was written to its file and is no longer modified: sent the moment the new
    // bytes stand in the file (before the folder is synced), before anything else reacts to
    // the save.
    void textSaved();
    // The text is about to be written to its file (every question before the write answered).
    void savingText();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // InsertApplier::Target: insertions go into the editor, in the source view.
    EditControl *insertEditor() const override { return m_edit; }
    int insertIndent() const override { return m_indent; }
    void showSourceForInsert() override;
    void setInsertModified() override { setSave(true); }
    void refreshAfterInsert() override { RefreshDisp(); }

    void Form_Load();
    bool Form_QueryUnload();
    void Form_Unload();
    void applyRulerSettings();
    void showCaretPos();
    // The encoding and line ending panels of the status bar.
    void showFileFormat();
    // The preview tab shows as much of the page title (kept as its tool tip) as leaves the
    // source tab whole.
    void fitPreviewTitle();
    void onSelChange();
    void onModifiedChange(bool modified);
    void onMouseMove(const QPoint &pos);
    void onMouseUp(Qt::MouseButton button, const QPoint &pos);
    void onRegisteredCmd(int command);
    void onFilesDropped(const QStringList &files);
    void onTabChanged(int index);
    void connectBrowser();
    // Live preview (frmDocumentLive.cpp).
    void setUpLive();
    void onTextChange();
    void onTextPause();
    // Hands the text to the preview (served from memory) and to the parse of the mapping.
    void showTextInPreview();
    void placeSplitter();
    void outlineCaretElement();
    void onElementPicked(const QVariantMap &info);
    void previewContextMenu(QMenu *menu);
    void chooseSiteRoot();
    // The page's path as the preview serves it (a name of its own for a new document).
    QString pagePath() const;
    bool askReloadIfChangedOnDisk();
    // Tab width and tabs or blanks as the folder's .editorconfig says.
    void applyIndentStyle(const FileStyle &style);
    // Before writing to path: a new document takes the encoding and line endings of
    // path's .editorconfig; trailing blanks are trimmed and a final line break added when it
    // says so (one undo step).
    void applyStyleOnSave(const QString &path);
    // False when the text needs another encoding than the file's and the user said No.
    bool keepEncodingOrAsk(const QString &path);
    QString iniFile() const;
    bool isActiveDocument() const;

    FileCommands &m_commands;
    const DocumentHost &m_host;
    Document m_document;
    EditControl *m_edit = nullptr;
    IntelliSense *m_intelli = nullptr;
    spell::AsYouType *m_spelling = nullptr;
    PreviewBrowser *m_browser = nullptr;
    ctlRuler *m_ruler1 = nullptr;
    ctlRuler *m_ruler2 = nullptr;
    QWidget *m_corner = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_stack = nullptr;
    QSplitter *m_split = nullptr;        // the editor and, when shown, the preview
    QTimer *m_textTimer = nullptr;       // a pause in typing
    QTimer *m_caretTimer = nullptr;      // a pause in caret moves
    PageMapper *m_mapper = nullptr;      // the parse of the text the preview shows
    bool m_live = false;

    QString m_extension;
    int m_helpType = 12;
    QString m_defHelp;
    int m_indent = 0;
    bool m_convSpecChar = true;
    bool m_convertLineEnds = true;   // save with the editor's line-ending flag
    bool m_rulerVisible = true;
    bool m_linkTips = true;   // Editor/TooltipsFile: the link under the mouse as tooltip
    int m_lastToolbarTab = 0;
    // Why the preview shows the page as it does (from disk instead of the server), kept in
    // the status bar while the preview shows.
    QString m_previewNote;
    // The site folder of the page, worked out once for the file name and project it was for.
    mutable QString m_siteRoot;
    mutable QString m_siteRootFor;
    bool m_unloaded = false;
    bool m_closeWithoutQuestion = false;
    bool m_askingDisk = false;
    bool m_switchingTab = false;
};
