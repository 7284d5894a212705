// SPDX-License-Identifier: GPL-3.0-or-later
// Einfuegen / EinfuegenOne onto a document's edit control, with the rules of InsertEngine.
#pragma once

#include "platform/EditControl.h"

#include <QString>

#include <functional>

// Every markup command, typing aid and dropped file ends here. The document shows its source
// if it was previewing; the selection (GetSel(true)) goes through InsertEngine::Einfuegen or
// EinfuegenOne with the document's indent and the tag case, and the result replaces it in one
// assignment, so one undo step takes it out. That much runs under the error convention
// (module "frmMain"); then, ignoring errors, the document is marked modified, the engine's
// range is selected, the editor takes the focus and the display is refreshed. A macro being
// recorded gets one step for the insertion (macroStep), so a replay inserts again on the
// selection it finds.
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
