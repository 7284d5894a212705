// SPDX-License-Identifier: GPL-3.0-or-later
// Opening help: our pages at a context, the user's help files, "Help" on the word at the caret.
#pragma once

#include <QString>

class EditControl;
class QWidget;

namespace mHelpView {

// The main help page (HelpFilePath); set once at start. Until then the help folder of the
// program folder beside the executable.
void SetHelpFilePath(const QString &path);
QString HelpFilePath();

// "&Help" buttons and "Contents": the main help at the context's anchor (0: the contents).
void ShowHelp(int context);
void ShowContents();
// "Help on Help".
void ShowHelpOnHelp();
// F1 in a dialog: the current application help file (the context help while it is switched
// on), else the main help, at the context's anchor.
void ShowF1Help(int context);
// Makes F1 inside the dialog call ShowF1Help(context).
void InstallF1(QWidget *dialog, int context);

// A help item of the Help menu: its file with the associated program; a failure shows the
// message. Returns false on failure.
bool OpenHelpItem(const QString &file);

// DisplayHelp for a document with default help defHelp and the word at the caret.
void DisplayHelp(const QString &defHelp, const QString &word);
// The same with the word of editControl at the start of its selection (the document's "Help"
// and the registered command 2003); without a default help, the contents of our help.
void DisplayHelp(const EditControl *editControl, const QString &defHelp);

} // namespace mHelpView
