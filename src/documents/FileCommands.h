// SPDX-License-Identifier: GPL-3.0-or-later
// The file commands of the main window: new, open, save, close, print, recent files.
#pragma once

#include "documents/CommandStates.h"
#include "documents/Document.h"
#include "documents/DocumentHost.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class DocumentInsertion;
class frmDocument;
class QMdiSubWindow;
class QPrinter;

// Created once by frmMain with itself as host. Every document window is made by LoadNewDoc.
// Which action calls what (menu item / toolbar key -> member):
//   File > New > "Default Document" (Ctrl+N), toolbar "New" ....... NewDefault()
//   File > New > "New empty Document", Window > "New Window" ....... NewEmpty()
//   File > New > "Textfile" ......................................... NewText()
//   File > New > "New from Template..." ............ template dialog, then LoadNewDoc(f, true)
//   File > New > "HTML Wizard..." ......... wizard dialog, then NewFromWizard(text, fileName)
//   File > Open > "File..." (Ctrl+O), toolbar "Open" ................ FileOpen()
//   toolbar "Open" drop-down ........ openDropDown() to fill it, openDropDownChosen(entry)
//   File > "Reload Document" ........................................ Reload()
//   File > "Close", toolbar "Close" ................................. Close()
//   File > "Close all", toolbar "CloseAll", Window > "Close all" .... CloseAll()
//   File > "Save" (Ctrl+S), toolbar "Save" .......................... FileSave()
//   File > "Save as..." (Ctrl+U), toolbar "SaveAs" .................. FileSaveAs()
//   File > "Save all" (Ctrl+J), toolbar "SaveAll" ................... FileSaveAll()
//   toolbar "Save"/"SaveAs"/"Close" drop-downs ... documentDropDown('s'|'a'|'c'), then
//                                                  documentDropDownChosen(entry)
//   File > "Print..." (Ctrl+P) ....... Print(true); toolbar "Print" ...... Print(false)
//   File > "Properties...", toolbar "Prop" ......................... Properties()
//   File > "Documentinfo..." ........................................ DocumentInfo()
//   File menu recent slots 18..21 (tag = path) ...................... openRecent(path)
//   toolbar "DateTime" ... InsertDateTime(DateAndTime); its drop-down "Date", "Year", "Time"
//   files dropped on the main window ................................ filesDropped(files)
// The host is told about changes through its CommandViewRole (command states, recent slots).
class FileCommands : public QObject {
    Q_OBJECT
public:
    // One entry of a toolbar drop-down menu.
    struct MenuEntry {
        QString key;        // "o1", "s2", "delne", "delrec", ... ; empty for a separator
        QString text;       // shown text
        QString data;       // full path (recent files) or caption (document entries)
        bool enabled = true;
        bool separator = false;
    };
    enum DateTimeKind { DateAndTime, DateOnly, YearOnly, TimeOnly };

    explicit FileCommands(DocumentHost host, QObject *parent = nullptr);
    ~FileCommands() override;

    const DocumentHost &host() const { return m_host; }
    // The tag insertion on the active document.
    DocumentInsertion &insertion() const { return *m_insertion; }

    // Creates a document window: file empty and no flag gives the default template; see the
    // File > New entries. Returns the window, or nullptr when none was made (missing file,
    // unreadable file, a project file, or the file was already open: that window is activated).
    frmDocument *LoadNewDoc(const QString &file = QString(), bool templateFlag = false,
                            bool emptyFlag = false, const QString &ext = QString());

    void NewDefault();
    void NewEmpty();
    void NewText();
    // After the document wizard: a new "htm" document with text; saved at once to fileName
    // when that is not empty.
    void NewFromWizard(const QString &text, const QString &fileName);
    // The same for a page read elsewhere (Open URL): the text saves in encoding. Returns the
    // new window, or nullptr.
    frmDocument *NewWithText(const QString &text, Document::Encoding encoding,
                             const QString &fileName);

    void FileOpen();
    void FileSave();
    // Returns false when the dialog was cancelled or the name was refused.
    bool FileSaveAs();
    void FileSaveAll();
    void Reload();
    // File > "Reopen with Encoding...", "Save with Encoding..." and "Convert Line Endings...":
    // the user picks from a list, the active document does it.
    void ReopenWithEncoding();
    void SaveWithEncoding();
    void ConvertLineEnds();
    void Close();
    // Closes every document window. Two or more modified documents are asked about once
    // (askOnceForModified); one asks its own question. True when all closed.
    bool CloseAll();
    // Before closing docs: when two or more of them are modified, one question lists them
    // with "Save All", "Discard All" and "Cancel". Save All saves each (an untitled one
    // through Save As) and Discard All drops their changes; false on Cancel or a save that
    // failed, and then nothing closes. With fewer than two modified nothing is asked.
    bool askOnceForModified(const QList<frmDocument *> &docs);
    // A document just opened joins the open project; one outside the project's root folder
    // only when the user agrees. The status bar tells when it joined.
    void joinProject(frmDocument *doc);
    void Print(bool withDialog);
    // File > "Print Preview...": Qt's preview of the printed source (headed by the file name,
    // "Page N of M" at the foot) or of the page when it is shown in preview.
    void PrintPreview();
    // Prints the active document (its text, or the page in preview) on printer; a preview
    // prints asynchronously (PreviewBrowser::PrintFinished), so printer must outlive it.
    bool printTo(QPrinter *printer);
    void Properties();
    void DocumentInfo();

    // Recent files (settings section Recent).
    void UpdateRecent(const QString &name);
    void openRecent(const QString &path);
    QList<MenuEntry> openDropDown() const;
    void openDropDownChosen(const MenuEntry &entry);
    void RemoveNotExisting();
    void RemoveAllRecent();

    // One entry per document window, keyed letter + running number ('s', 'a' or 'c').
    QList<MenuEntry> documentDropDown(QChar letter) const;
    void documentDropDownChosen(const MenuEntry &entry);

    // With Allg/Backup on and the file existing: a copy named name + ".bak" (with the file's
    // owner and mode, SafeFile::copy) replaces any older backup. False when that copy could not
    // be made.
    bool BackupFile(const QString &name);
    void filesDropped(const QStringList &files);
    void InsertDateTime(DateTimeKind kind);
    // The text InsertDateTime inserts (Allg/DateFormat, Allg/TimeFormat).
    QString dateTimeText(DateTimeKind kind, const QDateTime &moment) const;

    // The line-ending flag new document windows get: true for CR LF (project option 0).
    bool EnableCRLF() const;
    // The line breaks of new documents: the open project's choice, else the user's
    // (Editor/NewLineEnding, LF unless set). Files read keep their own.
    LineEnds::Kind newLineEnds() const;
    // Recomputes the command states and hands them to the host.
    void UpdateItems();
    CommandStates commandStates() const;

    // The active document window (nullptr when none) and all of them in creation order.
    frmDocument *activeDocument() const;
    QList<frmDocument *> documents() const;
    frmDocument *findDocument(const QString &caption) const;
    // The document window that shows file (any spelling of its path), or nullptr.
    frmDocument *documentShowing(const QString &file) const;
    void activateDocument(frmDocument *doc);

    // Saving one document the way Save/Save all do: by name, or through Save As.
    bool saveDocument(frmDocument *doc);
    bool saveDocumentAs(frmDocument *doc);

    // The settings file (pmop.ini).
    QString iniFile() const;

signals:
    // A document window was made and loaded (LoadNewDoc).
    void documentOpened(frmDocument *doc);

private:
    void watchActivation();
    frmDocument *createWindow();
    frmDocument *finishLoad(frmDocument *doc);
    void rename(frmDocument *doc, const QString &name);
    static QMdiSubWindow *subWindowOf(frmDocument *doc);
    static void missingFile(const QString &file);

    DocumentHost m_host;
    std::unique_ptr<DocumentInsertion> m_insertion;
    bool m_watching = false;
};
