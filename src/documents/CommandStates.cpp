// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's enabling rules look at, and the rules themselves by name.
#include "documents/CommandStates.h"

#include <QHash>

#include <functional>

namespace {

using Rule = std::function<bool(const CommandStates &)>;

// The editing rules all need a document first.
Rule editing(bool EditState::*fact)
{
    return [fact](const CommandStates &s) { return s.documentOpen && s.edit.*fact; };
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> table{
        {"", [](const CommandStates &) { return true; }},
        {"document", [](const CommandStates &s) { return s.documentOpen; }},
        {"save", [](const CommandStates &s) { return s.save; }},
        {"saveAs", [](const CommandStates &s) { return s.saveAs || s.saveAsMenu; }},
        {"fileName", [](const CommandStates &s) { return s.documentOpen && s.hasFileName; }},
        {"undo", editing(&EditState::canUndo)},
        {"redo", editing(&EditState::canRedo)},
        {"paste", editing(&EditState::canPaste)},
        {"selection", editing(&EditState::hasSelection)},
        {"text", editing(&EditState::hasText)},
        {"help", editing(&EditState::hasHelp)},
        // Links are followed in HTML and XML only.
        {"link", [](const CommandStates &s) {
             return s.documentOpen && (s.edit.mode == 0 || s.edit.mode == 7) && s.edit.hasLink;
         }},
        {"projectMembers", [](const CommandStates &s) { return s.projectMembers; }},
        {"projectIndex", [](const CommandStates &s) { return s.projectIndex; }},
        {"outputText", [](const CommandStates &s) { return s.outputText; }},
        {"browser", [](const CommandStates &s) { return s.browser; }},
        {"browserBack", [](const CommandStates &s) { return s.browser && s.browserBack; }},
        {"browserForward", [](const CommandStates &s) { return s.browser && s.browserForward; }},
        {"externalBrowser1", [](const CommandStates &s) { return s.externalBrowser[0]; }},
        {"externalBrowser2", [](const CommandStates &s) { return s.externalBrowser[1]; }},
        {"externalBrowser3", [](const CommandStates &s) { return s.externalBrowser[2]; }},
        {"graphicsProgram", [](const CommandStates &s) { return s.graphicsProgram; }},
        {"ftpProgram", [](const CommandStates &s) { return s.ftpProgram; }},
        {"styleSheetTool", [](const CommandStates &s) { return s.styleSheetTool; }},
        {"updateAddress", [](const CommandStates &s) { return s.updateAddress; }},
    };
    return table;
}

} // namespace

std::optional<bool> CommandStates::enabled(const QString &rule) const
{
    const auto it = rules().constFind(rule);
    if (it == rules().constEnd())
        return std::nullopt;
    return (*it)(*this);
}

QStringList CommandStates::ruleNames()
{
    return rules().keys();
}
