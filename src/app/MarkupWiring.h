// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the Format, Insert and markup toolbar commands their handlers from the markup
// catalogue; each inserts through the main window's tag insertion engine.
#pragma once

#include <QObject>

class frmMain;
namespace MarkupCommands {
struct Command;
}

class MarkupWiring : public QObject {
    Q_OBJECT
public:
    explicit MarkupWiring(frmMain &main);

    // Runs one catalogue command on the active document.
    void run(const MarkupCommands::Command &command);

private:
    void runStyleSheetProgram();
    void updateMenuCaptions();

    frmMain &m_main;
};
