// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's enabling rules look at, and the rules themselves.
#pragma once

#include "editing/EditState.h"

#include <cstddef>
#include <string_view>
#include <utility>

// The enabling rules a row of the command table names.
enum class CommandRule {
    Always,
    Document,        // a document window is open
    Save,
    SaveAs,
    FileName,        // the active document has a file name
    Undo,
    Redo,
    Paste,
    Selection,
    Text,
    Help,
    Link,            // a link at the caret of an HTML page or a style sheet
    ProjectMembers,
    ProjectIndex,
    OutputText,
    Browser,
    BrowserBack,
    BrowserForward,
    ExternalBrowser1,
    ExternalBrowser2,
    ExternalBrowser3,
    GraphicsProgram,
    FtpProgram,
    StyleSheetTool,
    UpdateAddress,
};

namespace CommandRules {

// The rules by the names the table's rows spell ("" always).
inline constexpr std::pair<std::string_view, CommandRule> named[] = {
    {"", CommandRule::Always},
    {"document", CommandRule::Document},
    {"save", CommandRule::Save},
    {"saveAs", CommandRule::SaveAs},
    {"fileName", CommandRule::FileName},
    {"undo", CommandRule::Undo},
    {"redo", CommandRule::Redo},
    {"paste", CommandRule::Paste},
    {"selection", CommandRule::Selection},
    {"text", CommandRule::Text},
    {"help", CommandRule::Help},
    {"link", CommandRule::Link},
    {"projectMembers", CommandRule::ProjectMembers},
    {"projectIndex", CommandRule::ProjectIndex},
    {"outputText", CommandRule::OutputText},
    {"browser", CommandRule::Browser},
    {"browserBack", CommandRule::BrowserBack},
    {"browserForward", CommandRule::BrowserForward},
    {"externalBrowser1", CommandRule::ExternalBrowser1},
    {"externalBrowser2", CommandRule::ExternalBrowser2},
    {"externalBrowser3", CommandRule::ExternalBrowser3},
    {"graphicsProgram", CommandRule::GraphicsProgram},
    {"ftpProgram", CommandRule::FtpProgram},
    {"styleSheetTool", CommandRule::StyleSheetTool},
    {"updateAddress", CommandRule::UpdateAddress},
};

} // namespace CommandRules

// A rule as a row names it: a CommandRule, or its name as a literal, which must be one of
// CommandRules::named; a misspelt rule fails the build.
class RuleRef {
public:
    constexpr RuleRef(CommandRule rule = CommandRule::Always) : m_rule(rule) {}
    template <std::size_t N>
    consteval RuleRef(const char (&name)[N]) : m_rule(CommandRule::Always)
    {
        for (const auto &[text, rule] : CommandRules::named) {
            if (text == std::string_view(name, N - 1)) {
                m_rule = rule;
                return;
            }
        }
        throw "not a rule name of CommandRules::named (documents/CommandStates.h)";
    }
    constexpr CommandRule rule() const { return m_rule; }

private:
    CommandRule m_rule;
};

// One snapshot. FileCommands::commandStates() fills the file part from the open documents and
// the project; the main window adds the rest when it applies the rules.
struct CommandStates {
    bool documentOpen = false;   // a document window is open
    bool save = false;           // a document or a project is open
    bool saveAs = false;         // the same, for the toolbar's "Save as"
    bool saveAsMenu = false;     // File menu "Save as...": a document open or project files known
    bool hasFileName = false;    // the active document has a file name
    bool readOnly = false;       // status panel "R" shows "READ"
    bool modified = false;       // status panel "Mod" shows "Modified"

    EditState edit;              // the active editor (when documentOpen)
    bool projectMembers = false; // the project has files
    bool projectIndex = false;   // the project names an index file
    bool outputText = false;     // the output pane's current tab can be cleared
    bool browser = false;        // the active document has a preview
    bool browserBack = false;
    bool browserForward = false;
    bool externalBrowser[3] = {false, false, false};   // a name is configured
    bool graphicsProgram = false;
    bool ftpProgram = false;
    bool styleSheetTool = false; // the style sheet program is configured
    bool updateAddress = false;  // the build knows where to look for updates

    bool operator==(const CommandStates &) const = default;

    // Whether rule allows its commands now.
    bool enabled(CommandRule rule) const;
};
