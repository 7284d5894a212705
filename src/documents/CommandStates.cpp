// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's enabling rules look at, and the rules themselves.
#include "documents/CommandStates.h"

// Each rule reads one or two fields of this snapshot; the edit fields are only consulted together
// with documentOpen, so an EditState left over after the last document closes enables nothing.
bool CommandStates::enabled(CommandRule rule) const
{
    // The editing rules all need a document first.
    const bool editing = documentOpen;
    switch (rule) {
    case CommandRule::Always: return true;
    case CommandRule::Document: return documentOpen;
    case CommandRule::Save: return save;
    // Either the toolbar flag or the menu flag is enough, so project files known with no document
    // open still enable Save as.
    case CommandRule::SaveAs: return saveAs || saveAsMenu;
    case CommandRule::FileName: return documentOpen && hasFileName;
    case CommandRule::Undo: return editing && edit.canUndo;
    case CommandRule::Redo: return editing && edit.canRedo;
    case CommandRule::Paste: return editing && edit.canPaste;
    case CommandRule::Selection: return editing && edit.hasSelection;
    case CommandRule::Text: return editing && edit.hasText;
    case CommandRule::Help: return editing && edit.hasHelp;
    case CommandRule::Link:
        // Links are followed in HTML pages and style sheets only.
        return documentOpen
            && (edit.mode == FileTypes::ModeHTML || edit.mode == FileTypes::ModeCSS)
            && edit.hasLink;
    case CommandRule::ProjectMembers: return projectMembers;
    case CommandRule::ProjectIndex: return projectIndex;
    case CommandRule::OutputText: return outputText;
    case CommandRule::Browser: return browser;
    // Back and Forward also need browser, so their flags count only while the active document has
    // a preview.
    case CommandRule::BrowserBack: return browser && browserBack;
    case CommandRule::BrowserForward: return browser && browserForward;
    case CommandRule::ExternalBrowser1: return externalBrowser[0];
    case CommandRule::ExternalBrowser2: return externalBrowser[1];
    case CommandRule::ExternalBrowser3: return externalBrowser[2];
    case CommandRule::GraphicsProgram: return graphicsProgram;
    case CommandRule::FtpProgram: return ftpProgram;
    case CommandRule::StyleSheetTool: return styleSheetTool;
    case CommandRule::UpdateAddress: return updateAddress;
    }
    // Every enumerator returns above; this is reached only for a value cast into CommandRule
    // outside them.
    return false;
}
