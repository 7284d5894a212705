// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's fields bound to their settings keys in one table: read, defaults, write.
#pragma once

#include "base/SettingKey.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <span>

namespace mOptions {

// The dialog's pages, in the order of their tabs.
enum class Page { General, Log, Misc, Personal, Programs, Explorer, Server, Check };

// How a field shows its key, and the value it holds (in Values).
enum class Field {
    Check,        // check box; bool
    Text,         // line edit; QString
    Path,         // line edit; QString, a relative default taken in the program folder
    Number,       // spin box; int
    ShownPlusOne, // spin box that shows the stored number plus one; int as shown
    Choice,       // radio buttons <field>0, <field>1 …; int, the one checked
    Either,       // two radio buttons <field>0, <field>1; int 0 or 1, any stored number
                  // other than 0 choosing the second
    Index,        // combo box; int, the entry chosen
    Color,        // colour swatch (a label); int, a colour number
    Rules,        // the page check's rule list; QString, the rules switched from their defaults
};

// One row of the table. Rows are written in table order.
struct Binding {
    const char *field;             // object name of the dialog's widget (radio buttons: prefix)
    const SettingKey *key;
    Field kind;
    Page page = Page::General;
    // A field its page does not make itself is made from the row: a check box with this
    // caption, or a box with it as label, added at the end of the page.
    const char *caption = nullptr;
    int n = -1;                    // put in for a numbered key's "%1"
    int min = 0, max = 0;          // a spin box's range
    // Written only when the explorer's initial path names an existing folder.
    bool needsExplorerPath = false;
};

// Every field of the dialog, in the order they are written.
std::span<const Binding> bindings();
const Binding *binding(const QString &field);

// Field values by field name.
using Values = QMap<QString, QVariant>;

// The value of one field as the file holds it, or its key's default.
QVariant read(const Binding &b, const QString &iniFile, const QString &programDir);
Values read(const QString &iniFile, const QString &programDir);
// The text a field's value is stored as.
QString stored(const Binding &b, const QVariant &value);

using WriteFn = std::function<void(const QString &section, const QString &key,
                                   const QString &value)>;
enum class ApplyResult { Applied, PathMissing };
// Writes the fields in table order. Rows that need the explorer's initial path are written
// only when that path ("txtExDefPath") names an existing folder; otherwise PathMissing and
// those keys stay as they were.
ApplyResult apply(const Values &values, const WriteFn &write);
// Writes to the file in one go, then announces the keys whose values changed
// (SettingsChanges), so their readers take them again.
ApplyResult apply(const QString &iniFile, const QString &programDir, const Values &values);

// The spin box "Count Recent Files:" goes up to this.
constexpr int RecentShownMax = 500;

// Rows of the page "Programs": three browsers, FTP program, graphics program, style sheets
// wizard.
constexpr int ProgramRows = 6;
struct ProgramRow {
    QString name;
    QString path;
    bool operator==(const ProgramRow &) const = default;
};
using ProgramRowList = std::array<ProgramRow, ProgramRows>;

// Browsers installed on this system: the known browser programs found in the folders of
// pathEnv (":"-separated), in order of preference, named with their product name.
QList<ProgramRow> findBrowsers(const QString &pathEnv);
// "Find": empties the first two browser rows, then fills them with the first two found.
void fillBrowserRows(ProgramRowList &rows, const QList<ProgramRow> &found);

} // namespace mOptions
