// SPDX-License-Identifier: GPL-3.0-or-later
// Typing aids of an HTML editor: end tags on ">", "</" completion, abbreviations on Tab, CSS
// completion, and the element commands of the Format menu.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "platform/EditControl.h"

class QListWidget;
class QTimer;

// Attached once to a document's edit control; it listens to the control's key events and
// acts only in HTML documents, each aid only while its setting (Editor/PairedTags,
// Editor/Abbreviations) is on. Every change it makes is one undo step. In style sheets, style
// elements and style attributes it offers CSS property names and their keywords in a list
// (while Editor/IntelliSense is on): Up and Down choose, Return or Tab take, Esc closes.
// With paired tags on, the tag the caret is in and its start or end tag are boxed, Return
// between a start tag and its end tag puts the end tag on a line of its own, and typing in a
// start tag's name renames its end tag (the keys of one rename are one undo step).
class TagTyping : public QObject {
    Q_OBJECT
public:
    struct Context {
        QString iniFile;
        std::function<bool()> tagLcase;   // the tag-case option at the moment of a key
        QString cssTable;                 // config/cssprops.txt
        std::function<void()> hideTagList;  // closes the tag list when the CSS list opens
    };
    ~TagTyping() override;
    // Lives as long as the editor.
    static TagTyping *attach(EditControl *editor, Context context);

    // The Format menu's element commands on an editor; each returns false (and changes
    // nothing) when the caret is in no element or tag.
    static bool goToMatchingTag(EditControl *editor);
    static bool selectElement(EditControl *editor);
    static bool selectElementContents(EditControl *editor);
    static bool removeTag(EditControl *editor);
    // Wraps the selection (or the caret) in a start tag typed as "tag" or "<tag attr=1>" and
    // its end tag; the selection stays on the wrapped text.
    static bool wrapWithTag(EditControl *editor, const QString &startTag);

private:
    TagTyping(EditControl *editor, Context context);
    bool htmlDocument() const;
    void onKeyDown(EditControl::KeyEvent *event);
    void onKeyPress(EditControl::KeyEvent *event);
    bool closeStartTag();
    bool completeEndTag();
    bool expandAbbreviation();
    bool splitElement();
    bool nextPlace();
    // A key that edits the name of a start tag with an end tag: typed text, or the
    // Backspace or Delete key (deleteKey) with an empty text.
    bool renamePair(const QString &typed, int deleteKey);
    bool startRename(const EditControl::Range &sel);
    // The text of the lines before the caret and of the caret's line up to it, at most
    // about maxChars long.
    QString textBeforeCaret(int maxChars) const;
    // CSS completion: the list (a tool window named "lstCss") after a key changed the word at
    // the caret.
    void updateCss();
    // The style sheet text up to the caret and whether it holds declarations only; none
    // outside CSS.
    bool cssBeforeCaret(QString *css, bool *declarations) const;
    void acceptCss();
    void hideCss();
    // The tag the caret is in and its partner, boxed a moment after the caret stops.
    void markTags();

    QTimer *m_markTimer = nullptr;
    bool m_marked = false;
    QListWidget *m_css = nullptr;
    QString m_cssPrefix;
    bool m_cssProperty = false;

    QPointer<EditControl> m_editor;
    Context m_context;
    // The empty places of the last expansion still ahead of the caret: line and column.
    struct Place {
        int line;
        int col;
    };
    QList<Place> m_places;
    Place m_at{-1, -1};   // the place the caret was sent to last

    // The rename going on: the names' places and the name they had before its first key.
    // Each key undoes the rename's step so far and makes it again with the new name, so one
    // undo takes the whole rename back. It ends with any other change of the text.
    struct Rename {
        int line = -1;
        int col = 0;        // the start tag's name
        int endLine = 0;
        int endCol = 0;     // the end tag's name
        QString original;
        QString name;       // both names now
        bool applied = false;   // the last step of the undo history is the rename's
        quint64 changes = 0;    // m_changes after the rename's last key
    } m_rename;
    quint64 m_changes = 0;  // changes of the text seen
};
