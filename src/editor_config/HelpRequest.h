// SPDX-License-Identifier: GPL-3.0-or-later
// What "Help" in the editor does with the word at the caret, and the program's help anchors.
#pragma once

#include <QString>

namespace mHelp {

// Context numbers of the dialogs' "&Help" buttons.
enum Context {
    CtxOptions = 21, CtxConfigureTools = 23, CtxDocumentWizard = 56, CtxOpenURL = 57,
    CtxDocumentBody = 58, CtxExternalLink = 59, CtxTableWizard = 60, CtxTargets = 61,
    CtxMetaTags = 63, CtxFindInFiles = 65, CtxHelpfiles = 66, CtxWindowList = 69,
    CtxProjectOptions = 71
};

// The anchor of a context in our help pages: "ctx21".
inline QString contextAnchor(int context)
{
    return QStringLiteral("ctx") + QString::number(context);
}

// Messages of the help commands (exact texts).
QString msgHelpItemMissing();    // a help menu item whose file cannot be opened
QString msgDefHelpMissing();     // the document's default help cannot be opened
QString msgNeedsRuntime();       // no viewer for a help file kind that needs one

enum class HelpAction {
    Nothing,        // no default help
    OpenAtWord,     // one of our HTML help pages, opened at the word's anchor
    KeywordLookup,  // a classic help file (.hlp/.chm) asked for the word
    OpenFile        // the help file opened with its associated program
};

struct HelpRequest {
    HelpAction action = HelpAction::Nothing;
    QString file;
    QString anchor;  // OpenAtWord: the fragment; KeywordLookup: the keyword
};

// The decision of DisplayHelp for the document's default help defHelp and the word at the
// caret. ourHelpDir is the program's help folder (with trailing "/").
HelpRequest DisplayHelp(const QString &defHelp, const QString &word, const QString &ourHelpDir);

// The word around column of line: letters, digits and "_" (a caret just after a word takes
// that word); "" on a blank.
QString wordAt(const QString &line, int column);

} // namespace mHelp
