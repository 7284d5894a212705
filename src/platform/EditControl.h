// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax-colouring edit control of a document window, built on QScintilla.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QKeyCombination>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "base/EditRecords.h"

class QPrinter;
class EditView;

// Lines and columns count from 0; a column counts characters as QString does (UTF-16 units),
// so a column or offset from here indexes straight into the QString of the line or text.
// Key bindings, macros and registered commands belong to all controls at once (static members),
// everything else to one control.
class EditControl : public QWidget {
    Q_OBJECT

public:
    // Command numbers for ExecuteCmd and the key table. The numbers are stored in key tables
    // and macros, so they never change.
    enum Cmd {
        CmdUpperCase = 125, CmdCopy, CmdOutdent, CmdCut, CmdPaste, CmdUndo, CmdRedo,
        CmdCharLeft, CmdCharLeftExtend, CmdCharRight, CmdCharRightExtend, CmdLineDown,
        CmdSelectAll, CmdLineDownExtend, CmdLineUp, CmdLineUpExtend, CmdWordLeft,
        CmdWordLeftExtend, CmdWordRight, CmdWordRightExtend, CmdHome, CmdHomeExtend,
        CmdLowerCase, CmdLineEnd, CmdLineEndExtend, CmdPageUp, CmdPageUpExtend, CmdPageDown,
        CmdPageDownExtend, CmdDocumentStart, CmdDocumentStartExtend, CmdDocumentEndExtend,
        CmdScrollLineUp, CmdScrollLineDown, CmdDeleteBack, CmdDeleteWordLeft,
        CmdDeleteWordRight, CmdDeleteLine, CmdIndent, CmdNewLine, CmdTab, CmdToggleOvertype,
        CmdCutLine, CmdGotoLine, CmdReplaceDialog, CmdDuplicateLine, CmdTransposeLines,
        CmdCopyLine, CmdDeleteLineLeft, CmdDeleteLineRight, CmdDeleteBackNotLine, CmdFindNext,
        CmdFindPrev,
        CmdFindDialog, CmdZoomIn, CmdZoomOut, CmdZoomReset, CmdParaDown, CmdParaUp,
        CmdSelectLine, CmdSelectWord, CmdMatchBrace, CmdSelectToBrace, CmdToggleCase,
        CmdColumnCharLeftExtend, CmdColumnCharRightExtend, CmdDocumentEnd,
        CmdColumnLineUpExtend, CmdColumnLineDownExtend, CmdCancel, CmdDelete, CmdHomeAbsolute,
        CmdHomeAbsoluteExtend, CmdScrollToCaret, CmdDuplicateSelection, CmdMoveLinesUp,
        CmdMoveLinesDown, CmdWordPartLeft, CmdWordPartRight, CmdBookmarkToggle,
        CmdBookmarkPrev, CmdBookmarkNext, CmdBookmarkClearAll, CmdBookmarkFirst,
        CmdBookmarkLast, CmdToggleWhitespace, CmdWordLeftEnd, CmdWordRightEnd,
        CmdRecordMacro, CmdPlayMacro1, CmdPlayMacro2, CmdPlayMacro3, CmdPlayMacro4,
        CmdPlayMacro5, CmdPlayMacro6, CmdPlayMacro7, CmdPlayMacro8, CmdPlayMacro9,
        CmdPlayMacro10, CmdProperties,
        CmdFirst = CmdUpperCase, CmdLast = CmdProperties
    };
    // Failure codes of CmdFailure.
    enum { FailureNotFound = 4, FailureNoMacro = 5 };

    // Colour items (numbers as stored in the settings).
    enum ColorItem {
        ColWindow, ColBackLeftMargin, ColForeBook, ColBackBook, ColForeText, ColBackText,
        ColForeNumb, ColBackNumb, ColForeKeyw, ColBackKeyw, ColForeOperator, ColBackOperator,
        ColForeScopeK, ColBackScopeK, ColForeComment, ColBackComment, ColForeString,
        ColBackString, ColForeTagText, ColBackTagText, ColForeTagEnt, ColBackTagEnt,
        ColForeTagElName, ColBackTagElName, ColForeTagAttName, ColBackTagAttName,
        ColForeLineNumb, ColBackLineNumb, ColForeHorzDivLine, ColForeVertDivLine,
        ColBackHighlLine, ColorItemCount
    };
    // Font-style items; a font style is a combination of the FontStyle bits.
    enum FontStyleItem {
        FntStyleText, FntStyleNumb, FntStyleKeyw, FntStyleOperator, FntStyleScopeK,
        FntStyleComment, FntStyleString, FntStyleTagText, FntStyleTagEnt, FntStyleTagElName,
        FntStyleTagAttName, FntStyleLineNumb, FontStyleItemCount
    };
    enum FontStyle { StyleNormal = 0, StyleBold = 1, StyleItalic = 2, StyleUnderline = 4 };
    // AutoIndentMode values.
    enum { AutoIndentOff = 0, AutoIndentScope = 1, AutoIndentPrevLine = 2 };
    // LineNumberStyle values: the number base of the line numbers.
    enum { LineNumbersBinary = 2, LineNumbersOctal = 8, LineNumbersDecimal = 10,
           LineNumbersHex = 16 };

    // A selection range; a new range is all zeros.
    struct Range {
        int startLine = 0;
        int startCol = 0;
        int endLine = 0;
        int endCol = 0;
        bool operator==(const Range &) const = default;
    };

    // A key event handed to KeyDown, KeyPress and KeyUp; a listener sets cancel to keep the key
    // from the control (KeyDown and KeyPress only).
    struct KeyEvent {
        int key = 0;                        // Qt::Key
        Qt::KeyboardModifiers modifiers;
        QString text;                       // the typed character(s); KeyPress always has one
        bool cancel = false;
    };

    using KeyBinding = EditKeyBinding;
    using MacroStep = EditMacroStep;
    using Macro = EditMacro;

    struct RegisteredCommand {
        int number = 0;
        QString name;
        QString description;
    };

    explicit EditControl(QWidget *parent = nullptr);
    ~EditControl() override;

    // --- text and selection ---
    QString Text() const;
    // Replaces the whole text (also when read-only); clears undo history and bookmarks. The
    // change counts as a modification. Nothing here walks the text line by line. (An undoable
    // change of the whole text: select all, then setSelText.)
    void setText(const QString &text);
    // The same with UTF-8 bytes, which go into the control without a conversion.
    void setTextUtf8(const QByteArray &utf8);
    QByteArray textUtf8() const;
    // The control's own UTF-8 buffer, without a copy; valid until the text next changes.
    QByteArrayView textView() const;
    QString SelText() const;
    // Replaces the selection (inserts at the caret when nothing is selected), one undo step.
    void setSelText(const QString &text);
    // Makes the whole text read text in one undo step that changes only the part between the
    // common beginning and end, so that undo puts the caret at the first change instead of at
    // the end of the text. Nothing happens when the texts are equal. Never recorded in a macro.
    void replaceChangedText(const QString &text);
    // Caret offset in the whole text.
    int SelStart() const;
    // The selection; with normalize, start comes before end (else start is the anchor).
    Range GetSel(bool normalize = true) const;
    void SetSel(const Range &range, bool makeVisible = true);
    // Caret line and column.
    int caretLine() const;
    int caretColumn() const;
    int LineCount() const;
    QString lineText(int line) const;           // without the line break
    int lineLength(int line) const;             // characters, without the line break
    int leadingBlanks(int line) const;          // blanks (not tabs) the line starts with
    // Word at a position (empty when none).
    QString GetWord(int line, int column) const;
    void SelectLine(int line, bool makeVisible = true);
    // Line and column under a point in this widget's coordinates; false outside any text.
    bool positionFromPoint(const QPoint &point, int *line, int *column) const;
    // The rectangle of the caret in this widget's coordinates (IntelliSense places its list).
    QRect caretRect() const;
    void scrollToLine(int line);
    int firstVisibleLine() const;
    void setFirstVisibleLine(int line);
    // Marks one line with the highlighted-line colour; -1 none.
    int HighlightedLine() const;
    void setHighlightedLine(int line);

    // --- state ---
    bool isModified() const;
    void setModified(bool modified);            // false marks the text unchanged
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    bool Overtype() const;
    void setOvertype(bool on);
    // New lines are CR LF when true, LF otherwise; Text() keeps what the text has,
    // textForSaving gives every line break in this form.
    bool lineEndingCRLF() const;
    void setLineEndingCRLF(bool crlf);
    // The line break new lines get: "\r\n", "\n" or "\r" (anything else counts as "\n").
    QString lineBreak() const;
    void setLineBreak(QStringView eol);
    QString textForSaving() const;
    bool DisplayWhitespace() const;
    void setDisplayWhitespace(bool on);

    // --- language ---
    // "HTML", "XML", "Java", "Basic", "C/C++", "Pascal", "SQL", "CSS" or "" (none). An unknown
    // name counts as "". Basic colours with the control's Visual Basic lexer.
    QString language() const;
    void setLanguage(const QString &name);
    static QStringList languages();
    // The colouring style number of the character at a position (the current lexer's own
    // numbering; 0 without a language).
    int styleAt(int line, int column) const;

    // --- edit operations ---
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void Cut();
    void Copy();
    void Paste();
    bool CanPaste() const;
    void deleteSelection();
    void SetFocus();
    // Runs a command (a Cmd or a registered command). The find, replace and go-to-line
    // commands raise DialogCommand: the program owns those dialogs. Returns false when the
    // number is unknown.
    bool ExecuteCmd(int command);
    static QString commandName(int command);
    // Moves the caret to a line (0-based) and shows it.
    void gotoLine(int line);

    // --- search ---
    QString FindText() const;
    void setFindText(const QString &text);
    QString ReplaceText() const;
    void setReplaceText(const QString &text);
    bool SearchCaseSensitive() const;
    void setSearchCaseSensitive(bool on);
    bool SearchWholeWord() const;
    void setSearchWholeWord(bool on);
    bool SearchRegExp() const;
    void setSearchRegExp(bool on);
    // Selects the next (or previous) match of FindText from the selection; false leaves the
    // selection alone and raises CmdFailure(CmdFindNext/CmdFindPrev, FailureNotFound).
    bool findNext(bool backwards = false);
    // Replaces the selected match by ReplaceText and finds the next one.
    bool replaceNext();
    // Replaces every match in the text (one undo step); returns the count.
    int replaceAll();
    // Highlights every match of FindText with the search settings, inside within when it is
    // given (else in the whole text), and returns how many there are; at most limit are
    // marked. The marks stay until clearMatchMarks or the next call.
    int markAllMatches(const Range *within = nullptr, int limit = 100000);
    void clearMatchMarks();
    // The number (from 1) of the marked match that is selected now, 0 when none is.
    int markedMatchAtSelection() const;
    // Selects the first marked match after the selection (before it, backwards), going round
    // at the end; false when nothing is marked.
    bool selectMarkedMatch(bool backwards);

    // --- bookmarks ---
    void toggleBookmark(int line);
    bool hasBookmark(int line) const;
    QList<int> bookmarks() const;
    void clearBookmarks();

    // --- problem marks (the page checker's findings) ---
    struct ProblemMark {
        int offset = 0;     // byte offset in textUtf8()
        int length = 0;     // bytes; 0 marks the word (or the character) at offset
        int severity = 0;   // 0 error, 1 warning, 2 information
        QString message;
    };
    // Shows the marks in place of the ones before: a symbol in the left margin on their lines,
    // a wavy underline (red, orange, blue by severity) under their text and the message as its
    // tool tip. The marks move with the text as it is edited.
    void setProblemMarks(const QList<ProblemMark> &marks);
    int problemMarkCount() const;
    // The messages of the marks at a byte offset, or on a line (from 0), one per line of text.
    QString problemTipAt(int offset) const;
    QString problemTipOnLine(int line) const;
    // Selects the next (or previous) marked text after (before) the caret, wrapping around at
    // the end of the text, and shows it; false when there is no mark.
    bool gotoProblem(bool backwards);

    // --- settings (see the settings of the editor) ---
    QFont Font() const;
    void setFont(const QFont &font);
    int AutoIndentMode() const;
    void setAutoIndentMode(int mode);
    int TabSize() const;
    void setTabSize(int columns);
    bool ExpandTabs() const;
    void setExpandTabs(bool on);
    bool ReplacePreserveCase() const;
    void setReplacePreserveCase(bool on);
    bool LineNumbering() const;
    void setLineNumbering(bool on);
    int LineNumberStyle() const;
    void setLineNumberStyle(int style);
    int LineNumberStart() const;
    void setLineNumberStart(int first);
    bool DisplayLeftMargin() const;
    void setDisplayLeftMargin(bool on);
    bool LineToolTips() const;
    void setLineToolTips(bool on);
    bool EnableDragDrop() const;
    void setEnableDragDrop(bool on);
    bool EnableColumnSel() const;
    void setEnableColumnSel(bool on);
    bool EnableHSplitter() const;
    void setEnableHSplitter(bool on);
    bool EnableVSplitter() const;
    void setEnableVSplitter(bool on);
    // The views of the text: 1, or more once split boxes were dragged open. splitPane opens
    // the bottom (Qt::Vertical) or the right pane as the split box would, when it is enabled.
    int paneCount() const;
    void splitPane(Qt::Orientation orientation);
    bool SmoothScrolling() const;
    void setSmoothScrolling(bool on);
    // Negative: unlimited; 0: no undo. The control cannot drop only its oldest steps, so a
    // positive limit keeps the whole history (more undo than asked, never less).
    int UndoLimit() const;
    void setUndoLimit(int limit);
    bool SelBounds() const;
    void setSelBounds(bool on);
    bool HScrollVisible() const;
    void setHScrollVisible(bool on);
    bool VScrollVisible() const;
    void setVScrollVisible(bool on);
    bool ColorSyntax() const;
    void setColorSyntax(bool on);
    // Colours and font styles by item; they hold across language changes. An item never set
    // reports the colour (style) the control shows now.
    QColor GetColor(int item) const;
    void SetColor(int item, const QColor &color);
    int GetFontStyle(int item) const;
    void SetFontStyle(int item, int style);

    // --- printing ---
    // Prints the text (or the selection) with the control's colours; false on failure.
    // title (the file name) heads every page, "Page N of M" is at its foot.
    bool PrintContents(QPrinter *printer, bool selectionOnly = false,
                       const QString &title = QString());
    // A printer for this text (title and page numbers on each page) to hand to a print
    // dialog or Print Preview; then printOn() prints with it (false for another printer).
    std::unique_ptr<QPrinter> makeSourcePrinter(const QString &title) const;
    bool printOn(QPrinter *printer, bool selectionOnly = false);

    // --- key bindings, macros, registered commands (all controls) ---
    static QList<KeyBinding> KeyBindings();
    static void setKeyBindings(const QList<KeyBinding> &bindings);
    static QList<KeyBinding> defaultKeyBindings();
    // The command the key table binds to a key (Backtab counts as Shift+Tab, keypad keys as
    // plain keys); 0 for none.
    static int boundCommand(int key, Qt::KeyboardModifiers modifiers);

    static constexpr int MacroSlots = 10;
    static Macro macro(int slot);               // slot 0..9
    static void setMacro(int slot, const Macro &macro);

    static void registerCommand(int number, const QString &name, const QString &description);
    static void unregisterCommand(int number);
    static QList<RegisteredCommand> registeredCommands();

    // Recording (command 213 toggles it and asks for the slot when it stops).
    bool isRecording() const;
    void startRecording();
    Macro stopRecording();
    // Plays a macro as one undo step. Macros come from a file: a step whose message, position
    // or length does not fit this control and its text is skipped.
    void playMacro(const Macro &macro);
    // Steps with a message from 1 to CmdFirst - 1 belong to the program, for what it does to
    // the text itself (markup insertions, whole-text transforms): replaying one emits
    // ProgramStep, and the program does its part again on the text as it is then.
    static bool isProgramStep(int message) { return message >= 1 && message < CmdFirst; }
    // While one lives, a macro being recorded holds step in place of everything the program
    // does to the text (the control records nothing of it); nested scopes record the outermost
    // step only.
    class MacroStepScope {
    public:
        MacroStepScope(EditControl *control, const MacroStep &step);
        ~MacroStepScope();
        MacroStepScope(const MacroStepScope &) = delete;
        MacroStepScope &operator=(const MacroStepScope &) = delete;

    private:
        QPointer<EditControl> m_control;
    };

signals:
    void SelChange();
    void ModifiedChange(bool modified);
    void TextChange();
    void OvertypeChange(bool overtype);
    void PropsChange();                          // the user confirmed the settings dialog
    void RClick(const QPoint &pos, bool *suppressMenu);
    void CmdFailure(int command, int code);
    void RegisteredCmd(int command);
    // CmdFindDialog, CmdReplaceDialog or CmdGotoLine was run (by a key or by ExecuteCmd).
    void DialogCommand(int command);
    void KeyDown(EditControl::KeyEvent *event);
    void KeyPress(EditControl::KeyEvent *event);
    void KeyUp(EditControl::KeyEvent *event);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void FilesDropped(const QStringList &paths);
    // A macro plays a program step (see isProgramStep).
    void ProgramStep(const EditControl::MacroStep &step);
    // Recording a macro started or stopped.
    void RecordingChange(bool recording);
    void FocusIn();
    void FocusOut();

private:
    friend class EditView;
    friend class EditSettingsDialog;
    struct Private;
    Private *d;
};
