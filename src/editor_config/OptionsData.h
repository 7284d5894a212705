// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the options dialog, read from and written back to the settings file.
#pragma once

#include "base/ServerAddress.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace mOptions {

struct ProgramRow {
    QString name;
    QString path;
    bool operator==(const ProgramRow &) const = default;
};

// Rows of the page "Programs": three browsers, FTP program, graphics program, style sheets
// wizard.
constexpr int ProgramRows = 6;

struct OptionsData {
    // General
    int recentShown = 20;          // what the spin box shows: the stored number plus one
    int start = 0;
    QString dateFormat = QStringLiteral("dd.mm.yy");
    QString timeFormat = QStringLiteral("hh:nn:ss");
    bool webOffline = true;
    bool backup = false;
    int tagLines = 20;
    QString scExcept = QStringLiteral("<>\"");
    QString graphExt = QStringLiteral(".jpg.gif.bmp.png.dib");
    // Log Edittime
    bool enLog = false;
    bool logStat = true;
    int logOption = 0;
    QString logFile;
    QString logFolder;
    bool docFolder = true;
    QString logPrefix = QStringLiteral("pmlog_");
    // Miscellaneous
    bool tooltip = true;
    bool intelliSense = true;
    bool specChar = true;
    bool newLine = false;
    bool lowerCFile = false;
    bool picDim = true;
    bool alt = true;
    bool tagLCase = false;
    bool ruler = true;
    qint32 rulerBackColor = qint32(0x8000000F);  // system colour: button face
    qint32 rulerForeColor = 0;
    // Personal
    QString persName, email, homepage;
    // Programs
    std::array<ProgramRow, ProgramRows> programs;
    // Explorer
    bool exPrevPath = false;
    QString exDefPath;
    bool exLastType = false;
    int defExt = 0;
    bool exAction = false;
    int exOption = 0;
    // HTTP Server
    bool replaceRoot = false;
    QString rootDir;
    QString domain = ServerAddress::defaultAddress();
    QString logDir;
    QString port;
    QString ip;
    // Page Check
    bool checkLive = true;         // pages are checked while typed
    QString checkRules;            // the rules switched from their defaults ("-img-alt")

    bool operator==(const OptionsData &) const = default;
};

// The spin box "Count Recent Files:" shows the stored number plus one.
constexpr int RecentShownMax = 500;
inline int recentShown(int stored) { return stored + 1; }
inline int recentStored(int shown) { return shown - 1; }

// Colour numbers 0x8000000n name a system colour n; this one is the button face.
constexpr qint32 SystemColorFlag = qint32(0x80000000);

// The defaults of a fresh profile (paths built on the program folder, ending in "/").
OptionsData defaults(const QString &programDir);
// Every field from its key, with its default.
OptionsData readOptions(const QString &iniFile, const QString &programDir);

using WriteFn = std::function<void(const QString &section, const QString &key,
                                   const QString &value)>;
enum class ApplyResult { Applied, PathMissing };
// Writes the fields in the dialog's order. The pages "Explorer" and "HTTP Server" are written
// only when the explorer's initial path names an existing folder; otherwise PathMissing and
// those keys stay as they were.
ApplyResult applyOptions(const OptionsData &d, const WriteFn &write);
ApplyResult applyOptions(const QString &iniFile, const OptionsData &d);

// Browsers installed on this system: the known browser programs found in the folders of
// pathEnv (":"-separated), in order of preference, named with their product name.
QList<ProgramRow> findBrowsers(const QString &pathEnv);
// "Find": empties the first two browser rows, then fills them with the first two found.
void fillBrowserRows(OptionsData &d, const QList<ProgramRow> &found);

// Entries of the explorer's default file type list, by position.
QStringList defaultExtNames();
QStringList startOptionNames();

} // namespace mOptions
