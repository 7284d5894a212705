// SPDX-License-Identifier: GPL-3.0-or-later
// pm_mkhotkeys: writes the starting key bindings as hotkeys.dat (data/config/hotkeys.dat).
#include "editor_config/EditorFiles.h"
#include "editor_config/StartingKeys.h"

#include <QCoreApplication>
#include <QTextStream>

// Writes the starting bindings with the same encodeKeyTable and writeHotkeys that SaveEditSettings
// uses. It exits with 2 on wrong usage, 1 when the file cannot be written, and 0 on success.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() includes the program name, so a size of 2 means exactly one path argument.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: pm_mkhotkeys <hotkeys.dat>\n";
        return 2;
    }
    const QByteArray table = mCodeMax::encodeKeyTable(mCodeMax::startingKeyBindings());
    if (!mCodeMax::writeHotkeys(args[1], table)) {
        QTextStream(stderr) << "cannot write " << args[1] << '\n';
        return 1;
    }
    return 0;
}
