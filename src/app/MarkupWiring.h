// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the Format, Insert and markup toolbar commands their handlers from the markup
// catalogue; each inserts through the main window's tag insertion engine.
#pragma once

#include "app/CommandSet.h"

#include <QObject>
#include <QSet>
#include <QString>

class MainContext;
namespace MarkupCommands {
struct Command;
}

class MarkupWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit MarkupWiring(MainContext &main);

    // Runs one catalogue command on the active document. While a macro is recorded, a command
    // that asks nothing is recorded by name; one that asks (a font, a colour, a file) is
    // recorded as the insertion it made.
    void run(const MarkupCommands::Command &command);
    // A macro's command step: runs the catalogue command of that action name; false when the
    // name is no command a macro replays.
    bool runNamed(const QString &actionName);

private:
    void runStyleSheetProgram();
    void insertPicture();
    void updateMenuCaptions();

    MainContext &m_main;
    QSet<QString> m_handled;    // the actions whose handler is run()
    CommandSet::Handlers m_handlers;
};
