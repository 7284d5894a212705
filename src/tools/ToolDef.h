// SPDX-License-Identifier: GPL-3.0-or-later
// One external tool of the Tools menu, and reading and writing the list in tooldef.ini.
#pragma once

#include <QList>
#include <QString>

struct ToolDef {
    QString key;            // "Item" + number inside the dialog; empty marks a removed tool
    QString Name;           // menu caption
    QString Command;        // command line with the placeholders %1 and %P
    QString Dir;            // working folder with ${Document}, ${Program}, ${Project}
    int Window = 1;         // window mode of a detached start, 0 to 5
    bool Console = false;   // output into the output pane
    QString CFilter;        // compiler filter, a text around "%l"
    bool Wait = false;      // wait until the program ends
    bool DosFormat = true;  // pass the document's short file name
    bool Backup = false;    // write the active document to name + ".bak" first
    int Save = 0;           // save first: 0 nothing, 1 the active document, 2 all
    bool PromptSave = false;

    bool operator==(const ToolDef &) const = default;
};

namespace ToolFile {

constexpr int MaxTools = 255;

// The tools of tooldef.ini in menu order. The count is not trusted: one that is no number,
// below 0 or above MaxTools gives an empty list, and reading stops at the first section that
// is missing from the file.
QList<ToolDef> LoadTools(const QString &iniFile);
// The whole file text SaveTools writes: [Main] Count and the sections 1..n, removed tools
// (empty key) left out, keys in their fixed order.
QByteArray ToolsText(const QList<ToolDef> &tools);
// Replaces tooldef.ini with the list in one write; false when it could not be written.
bool SaveTools(const QString &iniFile, const QList<ToolDef> &tools);

} // namespace ToolFile
