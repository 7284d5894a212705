// SPDX-License-Identifier: GPL-3.0-or-later
// Einfuegen / EinfuegenOne onto a document's edit control, with the rules of InsertEngine.
#pragma once

#include "platform/EditControl.h"

#include <QString>

#include <functional>

// Every markup command, typing aid and dropped file ends here:
//   1. If the document shows its preview, the source is shown.
//   2. sel := GetSel(true); r := InsertEngine::Einfuegen(open, close, SelText, sel, Indent,
//      TagLcase), or InsertEngine::EinfuegenOne(text, sel, Indent, TagLcase).
//   3. SelText := r.text (one assignment, so one undo step).
//   Steps 1-3 run under the error convention (module "frmMain"); then, ignoring errors: the
//   document is modified, r.select is selected, the editor takes the focus, the display is
//   refreshed. A macro being recorded gets one step for the insertion (macroStep), so a
//   replay inserts again on the selection it finds.
class InsertApplier {
public:
    // The document an insertion goes into.
    class Target {
    public:
        virtual ~Target() = default;
        virtual EditControl *insertEditor() const = 0;
        // The indentation of the caret's line (the document's Indent).
        virtual int insertIndent() const = 0;
        // Shows the source when the preview is shown.
        virtual void showSourceForInsert() = 0;
        // The insertion changed the text: modified flag and display.
        virtual void setInsertModified() = 0;
        virtual void refreshAfterInsert() = 0;
    };

    // The macro step message of an insertion (macros.dat): wParam 1 wraps the selection,
    // 0 replaces it; text is open + close, lParam the length of open.
    static constexpr int MacroMessage = 2;
    static EditControl::MacroStep macroStep(const QString &open, const QString &close,
                                            bool wrap);

    // tagLcase answers the tag case at the moment of each insertion.
    explicit InsertApplier(std::function<bool()> tagLcase);

    // Wraps the selection in open and close.
    void Einfuegen(Target &target, const QString &open, const QString &close) const;
    // Replaces the selection by text.
    void EinfuegenOne(Target &target, const QString &text) const;
    void insert(Target &target, const QString &open, const QString &close, bool wrap) const;

private:
    std::function<bool()> m_tagLcase;
};
