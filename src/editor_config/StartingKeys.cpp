// SPDX-License-Identifier: GPL-3.0-or-later
// The key bindings a new user starts with (shipped as config/hotkeys.dat).
#include "editor_config/StartingKeys.h"

#include "editor_config/EditorSettings.h"
#include "platform/EditControl.h"

#include <QKeySequence>

namespace mCodeMax {

namespace {

// Our keys, by key text and command name; a key listed here replaces the control's binding.
// Regenerate data/config/hotkeys.dat with pm_mkhotkeys after changing this table.
const struct {
    const char *keys;
    const char *command;
} kOurKeys[] = {
    {"F1", "DisplayHelp"},
    // The keys the Format menu shows for "Linebreak" and "No Linebreak".
    {"Ctrl+Return", "InsertBR"},
    {"Ctrl+Enter", "InsertBR"},
    {"Shift+Return", "InsertNonbrakingSpace"},
    {"Shift+Enter", "InsertNonbrakingSpace"},
    {"Ctrl+Shift+Return", "InsertBR"},
    {"Ctrl+Shift+Space", "InsertSpace"},
    {"Ctrl+Alt+Space", "InsertNonbrakingSpace"},
};

int commandNumber(const QString &name)
{
    for (const RegisteredCommand &c : RegisteredCommands)
        if (name == QLatin1String(c.name)) return c.number;
    for (int n = EditControl::CmdFirst; n <= EditControl::CmdLast; ++n)
        if (EditControl::commandName(n) == name) return n;
    return -1;
}

} // namespace

QList<KeyBinding> startingKeyBindings()
{
    QList<KeyBinding> out = EditControl::defaultKeyBindings();
    for (const auto &k : kOurKeys) {
        const KeyBinding ours{
            QKeySequence::fromString(QLatin1String(k.keys), QKeySequence::PortableText)[0],
            commandNumber(QLatin1String(k.command))};
        out.removeIf([&](const KeyBinding &b) { return b.key == ours.key; });
        out.append(ours);
    }
    return out;
}

} // namespace mCodeMax
