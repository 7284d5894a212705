// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's fields bound to their settings keys in one table: read, defaults, write.
#include "editor_config/OptionsBinding.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsChanges.h"
#include "base/SettingsGroup.h"
#include "base/mDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace mOptions {

namespace {

using enum Field;

// The row order is the write order. Every row with needsExplorerPath, from chkExPrevPath to the
// end, comes after all rows without it, and eachWritten relies on this. Radio groups (Choice,
// Either) give only the prefix; the buttons are <field>0, <field>1 and so on.
constexpr Binding kBindings[] = {
    // General
    {.field = "spnRecent", .key = &Key::AllgMaxRecent, .kind = ShownPlusOne, .min = 1,
     .max = RecentShownMax},
    {.field = "optStart", .key = &Key::AllgStart, .kind = Choice},
    {.field = "txtSC", .key = &Key::AllgSCExcept, .kind = Text},
    {.field = "txtGraphExt", .key = &Key::AllgGraphExt, .kind = Text,
     .caption = "With a Graphicsprogram associated Filetypes:"},
    {.field = "chkWebOffline", .key = &Key::AllgOffline, .kind = Check},
    {.field = "txtDateFormat", .key = &Key::AllgDateFormat, .kind = Text},
    {.field = "txtTimeFormat", .key = &Key::AllgTimeFormat, .kind = Text},
    {.field = "chkBackup", .key = &Key::AllgBackup, .kind = Check},
    // Log Edittime
    {.field = "chkEnLog", .key = &Key::LogEnable, .kind = Check, .page = Page::Log},
    {.field = "txtLogfile", .key = &Key::LogFilename, .kind = Path, .page = Page::Log},
    {.field = "chkLogStat", .key = &Key::LogStatBar, .kind = Check, .page = Page::Log},
    {.field = "txtLogFolder", .key = &Key::LogFolder, .kind = Path, .page = Page::Log},
    {.field = "optLog", .key = &Key::LogOption, .kind = Either, .page = Page::Log},
    {.field = "chkDocFolder", .key = &Key::LogDocFolderOffered, .kind = Check,
     .page = Page::Log},
    {.field = "txtlogPrefix", .key = &Key::LogPrefix, .kind = Text, .page = Page::Log},
    // Miscellaneous
    {.field = "chkTooltip", .key = &Key::EditorTooltipsFile, .kind = Check, .page = Page::Misc},
    {.field = "chkIntelliSense", .key = &Key::EditorIntelliSense, .kind = Check,
     .page = Page::Misc},
    {.field = "chkCpecChar", .key = &Key::EditorConvSpChar, .kind = Check, .page = Page::Misc},
    {.field = "chkNewLine", .key = &Key::EditorNewLine, .kind = Check, .page = Page::Misc},
    {.field = "chkLowerCFile", .key = &Key::AllgLCFiles, .kind = Check, .page = Page::Misc},
    {.field = "chkPicDim", .key = &Key::AllgPicDim, .kind = Check, .page = Page::Misc},
    {.field = "chkAlt", .key = &Key::AllgAltText, .kind = Check, .page = Page::Misc},
    {.field = "chkRuler", .key = &Key::EditorRulerVisible, .kind = Check, .page = Page::Misc},
    {.field = "lblRulerColor0", .key = &Key::EditorRulerBackColor, .kind = Color,
     .page = Page::Misc},
    {.field = "lblRulerColor1", .key = &Key::EditorRulerForeColor, .kind = Color,
     .page = Page::Misc},
    {.field = "chkTagLCase", .key = &Key::EditorTagLCase, .kind = Check, .page = Page::Misc},
    {.field = "spnTagLines", .key = &Key::SettingsCboLines, .kind = Number, .min = 10,
     .max = 100},
    // Programs: the path, then the name of each row
    {.field = "txtBrowser0", .key = &Key::BrowserPath, .kind = Text, .page = Page::Programs,
     .n = 0},
    {.field = "txtBrowserName0", .key = &Key::BrowserName, .kind = Text,
     .page = Page::Programs, .n = 0},
    {.field = "txtBrowser1", .key = &Key::BrowserPath, .kind = Text, .page = Page::Programs,
     .n = 1},
    {.field = "txtBrowserName1", .key = &Key::BrowserName, .kind = Text,
     .page = Page::Programs, .n = 1},
    {.field = "txtBrowser2", .key = &Key::BrowserPath, .kind = Text, .page = Page::Programs,
     .n = 2},
    {.field = "txtBrowserName2", .key = &Key::BrowserName, .kind = Text,
     .page = Page::Programs, .n = 2},
    {.field = "txtBrowser3", .key = &Key::FtpProgPath, .kind = Text, .page = Page::Programs},
    {.field = "txtBrowserName3", .key = &Key::FtpProgName, .kind = Text,
     .page = Page::Programs},
    {.field = "txtBrowser4", .key = &Key::GrafikPath, .kind = Text, .page = Page::Programs},
    {.field = "txtBrowserName4", .key = &Key::GrafikName, .kind = Text,
     .page = Page::Programs},
    {.field = "txtBrowser5", .key = &Key::StyleAssPath, .kind = Text, .page = Page::Programs},
    {.field = "txtBrowserName5", .key = &Key::StyleAssName, .kind = Text,
     .page = Page::Programs},
    // Personal
    {.field = "txtPersName", .key = &Key::PersName, .kind = Text, .page = Page::Personal},
    {.field = "txtEmail", .key = &Key::PersEmail, .kind = Text, .page = Page::Personal},
    {.field = "txtHomepage", .key = &Key::PersHomepage, .kind = Text, .page = Page::Personal},
    // Explorer, HTTP Server, Page Check: kept as they were while the explorer path is wrong
    {.field = "chkExPrevPath", .key = &Key::ExplorerPrevPath, .kind = Check,
     .page = Page::Explorer, .needsExplorerPath = true},
    {.field = "txtExDefPath", .key = &Key::ExplorerDefPath, .kind = Path,
     .page = Page::Explorer, .needsExplorerPath = true},
    {.field = "cboDefExt", .key = &Key::ExplorerDefExt, .kind = Index, .page = Page::Explorer,
     .needsExplorerPath = true},
    {.field = "chkExLastType", .key = &Key::ExplorerLastType, .kind = Check,
     .page = Page::Explorer, .needsExplorerPath = true},
    {.field = "chkExAction", .key = &Key::ExplorerOpenOp, .kind = Check,
     .page = Page::Explorer, .needsExplorerPath = true},
    {.field = "optExAction", .key = &Key::ExplorerExOption, .kind = Either,
     .page = Page::Explorer, .needsExplorerPath = true},
    {.field = "chkReplaceRoot", .key = &Key::ServerReplace, .kind = Check,
     .page = Page::Server, .needsExplorerPath = true},
    {.field = "txtRootDir0", .key = &Key::ServerRoot, .kind = Text, .page = Page::Server,
     .needsExplorerPath = true},
    {.field = "txtDomain", .key = &Key::ServerAddress, .kind = Text, .page = Page::Server,
     .needsExplorerPath = true},
    {.field = "txtRootDir1", .key = &Key::ServerLogDir, .kind = Path, .page = Page::Server,
     .needsExplorerPath = true},
    {.field = "txtPort", .key = &Key::ServerPort, .kind = Text, .page = Page::Server,
     .needsExplorerPath = true},
    {.field = "txtIP", .key = &Key::ServerIP, .kind = Text, .page = Page::Server,
     .needsExplorerPath = true},
    {.field = "chkCheckLive", .key = &Key::CheckLive, .kind = Check, .page = Page::Check,
     .needsExplorerPath = true},
    {.field = "lvCheckRules", .key = &Key::CheckRules, .kind = Rules, .page = Page::Check,
     .needsExplorerPath = true},
};

// Rows with n < 0 give a default SettingArg for unnumbered keys. Only the three browser rows (n 0
// to 2) fill a key's "%1".
SettingArg argOf(const Binding &b) { return b.n < 0 ? SettingArg() : SettingArg(b.n); }

// Calls write with each row to be written and its stored text, in table order.
ApplyResult eachWritten(const Values &values,
                        const std::function<void(const Binding &, const QString &)> &write)
{
    // The folder tested is the dialog's new value, not the file's. A values map without
    // "txtExDefPath" yields an empty string here.
    const bool pathExists = mDateien::DirExists(values.value(QStringLiteral("txtExDefPath"))
                                                    .toString());
    for (const Binding &b : kBindings) {
        // Returning at the first flagged row skips it and every row after it. Since the flagged
        // rows form the tail of the table, at that point all unflagged rows are written and no
        // flagged one is.
        if (b.needsExplorerPath && !pathExists)
            return ApplyResult::PathMissing;
        // A field missing from values gives an invalid QVariant, which stored converts as "",
        // false or 0 (for ShownPlusOne, -1).
        write(b, stored(b, values.value(QLatin1String(b.field))));
    }
    return ApplyResult::Applied;
}

} // namespace

std::span<const Binding> bindings() { return kBindings; }

// Linear search by exact object name. Radio groups are found by their prefix ("optStart"), not by
// a button name such as "optStart0"; any other name gives nullptr.
const Binding *binding(const QString &field)
{
    for (const Binding &b : kBindings) {
        if (field == QLatin1String(b.field))
            return &b;
    }
    return nullptr;
}

QVariant read(const Binding &b, const QString &iniFile, const QString &programDir)
{
    const QString &f = iniFile;
    const SettingKey &k = *b.key;
    switch (b.kind) {
    // Path rows pass programDir so relative paths resolve in the program folder. Path and Color
    // rows pass no number argument.
    case Check: return Setting::flag(f, k, argOf(b));
    case Text:
    case Rules: return Setting::text(f, k, argOf(b));
    case Path: return Setting::path(f, k, programDir);
    case Number:
    case Choice:
    case Index: return Setting::number(f, k, argOf(b));
    // Kept to what the spin box offers: a huge stored number would overflow the count shown.
    case ShownPlusOne: return std::clamp(Setting::number(f, k, argOf(b)), b.min - 1, b.max - 1) + 1;
    // Any non-zero stored number, negative ones included, selects the second button.
    case Either: return Setting::number(f, k, argOf(b)) == 0 ? 0 : 1;
    case Color: return Setting::color(f, k);
    }
    // Reached only for a kind outside the enumeration, giving an invalid QVariant.
    return {};
}

Values read(const QString &iniFile, const QString &programDir)
{
    Values values;
    // One entry per row, keyed by field name; every field name in the table is distinct.
    for (const Binding &b : kBindings)
        values.insert(QLatin1String(b.field), read(b, iniFile, programDir));
    return values;
}

QString stored(const Binding &b, const QVariant &value)
{
    switch (b.kind) {
    // Check and number kinds go through Setting::stored with the row's key, so the key decides the
    // text form; text kinds are stored as given.
    case Check: return Setting::stored(*b.key, value.toBool());
    case Text:
    case Path:
    case Rules: return value.toString();
    case Number:
    case Choice:
    case Index:
    case Color: return Setting::stored(*b.key, value.toLongLong());
    // The reverse of read: a shown 10 is stored as 9.
    case ShownPlusOne: return Setting::stored(*b.key, value.toLongLong() - 1);
    // Normalised, so any non-zero value is stored as 1.
    case Either: return Setting::stored(*b.key, qint64(value.toInt() == 0 ? 0 : 1));
    }
    return {};
}

ApplyResult apply(const Values &values, const WriteFn &write)
{
    return eachWritten(values, [&](const Binding &b, const QString &text) {
        // The key name gets the row's number, so "txtBrowser1" writes the BrowserPath key with 1
        // filled in.
        write(b.key->sectionName(), b.key->keyName(argOf(b)), text);
    });
}

ApplyResult apply(const QString &iniFile, const QString &programDir, const Values &values)
{
    // The file is read before anything is written. A key counts as changed when the text its old
    // field value would store differs from the new text, so values read through a clamp or
    // normalisation are compared in that form.
    const Values before = read(iniFile, programDir);
    SettingsGroup group(iniFile);
    QStringList changed;
    const ApplyResult result = eachWritten(values, [&](const Binding &b, const QString &text) {
        const QString name = b.key->keyName(argOf(b));
        // Writes collect in the group and reach the file only at commit. On PathMissing, the
        // unflagged rows are still committed.
        group.setRaw(b.key->sectionName(), name, text);
        if (stored(b, before.value(QLatin1String(b.field))) != text)
            changed.append(SettingsChanges::id(b.key->sectionName(), name));
    });
    // Readers are told only after a successful commit, and only about keys whose text changed.
    if (group.commit())
        SettingsChanges::announce(iniFile, changed);
    return result;
}

QList<ProgramRow> findBrowsers(const QString &pathEnv)
{
    // Preference order: the common free browsers first.
    static const struct {
        const char *program;
        const char *name;
    } known[] = {
        {"firefox", "Mozilla Firefox"},   {"firefox-esr", "Mozilla Firefox"},
        {"chromium", "Chromium"},         {"chromium-browser", "Chromium"},
        {"google-chrome", "Google Chrome"}, {"epiphany-browser", "GNOME Web"},
        {"epiphany", "GNOME Web"},        {"konqueror", "Konqueror"},
        {"falkon", "Falkon"},             {"opera", "Opera"},
        {"vivaldi", "Vivaldi"},           {"brave-browser", "Brave"},
    };
    // Empty entries, as in "/usr/bin::/bin" or a leading ":", are dropped. An empty pathEnv finds
    // nothing.
    const QStringList dirs = pathEnv.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QList<ProgramRow> found;
    QStringList names;
    for (const auto &k : known) {
        const QString name = QLatin1String(k.name);
        // Some programs share a product name (firefox and firefox-esr). Once one is found the
        // later ones are skipped, so each name appears at most once.
        if (names.contains(name)) continue;
        // Folders are searched in PATH order. The first executable regular file wins and is kept
        // as an absolute path.
        for (const QString &dir : dirs) {
            const QFileInfo fi(QDir(dir).filePath(QLatin1String(k.program)));
            if (fi.isFile() && fi.isExecutable()) {
                found.append({name, fi.absoluteFilePath()});
                names.append(name);
                break;
            }
        }
    }
    return found;
}

void fillBrowserRows(ProgramRowList &rows, const QList<ProgramRow> &found)
{
    // Rows 0 and 1 are cleared even when nothing is found. Row 2 and the other program rows stay
    // as they are, and found entries past the second are ignored.
    rows[0] = {};
    rows[1] = {};
    for (int i = 0; i < 2 && i < found.size(); ++i) rows[i] = found[i];
}

} // namespace mOptions
