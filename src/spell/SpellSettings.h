// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling settings: dictionary, comments, as-you-type and the modes that are checked.
#pragma once

#include "spell/SpellCheck.h"

#include <QString>
#include <QStringList>

namespace spell {

struct Settings {
    Options options;
    bool asYouType = true;
    // The kinds of document checked: "HTML", "Text", "CSS" (comments).
    QStringList modes;
};

Settings readSettings(const QString &iniFile);
// Writes every spelling setting with one write of the file; false when it failed.
bool writeSettings(const QString &iniFile, const Settings &settings);
// What is checked in a document of a kind ("HTML", "Text", "CSS"; "" for other modes) when the
// kinds in modes are checked.
TextKind kindFor(const QString &kind, const QStringList &modes);

} // namespace spell
