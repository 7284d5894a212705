// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > Define Scriptlanguage: the fields of the dialog and the SCRIPT element around the
// selection.
#pragma once

#include "elements/ExternLink.h"

#include <QString>
#include <QStringList>

struct ScriptFields {
    QString language;
    QString type;
    QString sourceLink;  // the link to the script file from the document, "" for none
    QString script;      // the script text
};

namespace ScriptElement {

QStringList Languages();
QStringList Types();

// "<SCRIPT language=.. src=.. type=..>", "<!--" and the script text (a line break when
// there is none) before the selection; "//-->" and "</SCRIPT>" after it. The source
// attribute is lower-cased whole with lcFiles.
WrapTexts Build(const ScriptFields &fields, bool lcFiles);

} // namespace ScriptElement
