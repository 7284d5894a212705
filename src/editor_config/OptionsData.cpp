// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the options dialog, read from and written back to the settings file.
#include "editor_config/OptionsData.h"

#include "base/SettingText.h"
#include "base/mDateien.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace mOptions {

namespace {

// The name and path keys of each row of the page "Programs".
struct ProgramKeys {
    // References to one row's key objects, plus the number for the keys' "%1" (-1 for unnumbered
    // keys).
    const SettingKey &name;
    const SettingKey &path;
    int n;
};
ProgramKeys programKeys(int row)
{
    // Rows 0 to 2 are the three browsers; they share the numbered BrowserName/BrowserPath keys,
    // with the row as number. Rows 3 to 5 each have their own unnumbered pair. Any other row falls
    // to the browser case with that number.
    switch (row) {
    case 3: return {Key::FtpProgName, Key::FtpProgPath, -1};
    case 4: return {Key::GrafikName, Key::GrafikPath, -1};
    case 5: return {Key::StyleAssName, Key::StyleAssPath, -1};
    default: return {Key::BrowserName, Key::BrowserPath, row};
    }
}

} // namespace

OptionsData defaults(const QString &programDir)
{
    OptionsData d;
    // File names are joined to dir by plain concatenation, e.g. logDir is dir + "tinyweb/log".
    const QString dir = mDateien::AddBackslash(programDir);
    d.logFile = dir + QStringLiteral("pmlog.txt");
    d.logFolder = dir;
    d.exDefPath = dir;
    d.logDir = dir + QStringLiteral("tinyweb/log");
    return d;
}

OptionsData readOptions(const QString &iniFile, const QString &programDir)
{
    using namespace Setting;
    const QString &f = iniFile;
    // The four path fields from defaults are all read again below through Setting::path, which is
    // given programDir itself.
    OptionsData d = defaults(programDir);
    // Kept to what the spin box offers: a huge stored number would overflow the count shown.
    d.recentShown = recentShown(std::clamp(number(f, Key::AllgMaxRecent), 0,
                                           recentStored(RecentShownMax)));
    d.start = number(f, Key::AllgStart);
    d.dateFormat = text(f, Key::AllgDateFormat);
    d.timeFormat = text(f, Key::AllgTimeFormat);
    d.webOffline = flag(f, Key::AllgOffline);
    d.backup = flag(f, Key::AllgBackup);
    d.tagLines = number(f, Key::SettingsCboLines);
    d.scExcept = text(f, Key::AllgSCExcept);
    d.graphExt = text(f, Key::AllgGraphExt);

    d.enLog = flag(f, Key::LogEnable);
    d.logStat = flag(f, Key::LogStatBar);
    // Any non-zero stored number selects the second log option; exOption below is read the same
    // way.
    d.logOption = number(f, Key::LogOption) == 0 ? 0 : 1;
    d.logFile = path(f, Key::LogFilename, programDir);
    d.logFolder = path(f, Key::LogFolder, programDir);
    // The dialog offers "Folder from Document" checked where the work log itself reads "0".
    d.docFolder = flag(f, Key::LogDocFolder.withDefault("1"));
    d.logPrefix = text(f, Key::LogPrefix);

    d.tooltip = flag(f, Key::EditorTooltipsFile);
    d.intelliSense = flag(f, Key::EditorIntelliSense);
    d.specChar = flag(f, Key::EditorConvSpChar);
    d.newLine = flag(f, Key::EditorNewLine);
    d.lowerCFile = flag(f, Key::AllgLCFiles);
    d.picDim = flag(f, Key::AllgPicDim);
    d.alt = flag(f, Key::AllgAltText);
    d.tagLCase = flag(f, Key::EditorTagLCase);
    d.ruler = flag(f, Key::EditorRulerVisible);
    d.rulerBackColor = color(f, Key::EditorRulerBackColor);
    d.rulerForeColor = color(f, Key::EditorRulerForeColor);

    d.persName = text(f, Key::PersName);
    d.email = text(f, Key::PersEmail);
    d.homepage = text(f, Key::PersHomepage);

    // Each row reads its name and path from the keys programKeys picks, the browsers with their
    // row number.
    for (int row = 0; row < ProgramRows; ++row) {
        const ProgramKeys k = programKeys(row);
        d.programs[row].name = text(f, k.name, k.n);
        d.programs[row].path = text(f, k.path, k.n);
    }

    d.exPrevPath = flag(f, Key::ExplorerPrevPath);
    d.exDefPath = path(f, Key::ExplorerDefPath, programDir);
    d.exLastType = flag(f, Key::ExplorerLastType);
    d.defExt = number(f, Key::ExplorerDefExt);
    d.exAction = flag(f, Key::ExplorerOpenOp);
    d.exOption = number(f, Key::ExplorerExOption) == 0 ? 0 : 1;

    d.replaceRoot = flag(f, Key::ServerReplace);
    d.rootDir = text(f, Key::ServerRoot);
    d.domain = text(f, Key::ServerAddress);
    d.logDir = path(f, Key::ServerLogDir, programDir);
    d.port = text(f, Key::ServerPort);
    d.ip = text(f, Key::ServerIP);

    d.checkLive = flag(f, Key::CheckLive);
    d.checkRules = text(f, Key::CheckRules);
    return d;
}

ApplyResult applyOptions(const OptionsData &d, const WriteFn &write)
{
    // n defaults to -1, so unnumbered keys pass no number. check and num go through
    // Setting::stored, so the key decides the stored text.
    auto w = [&](const SettingKey &key, const QString &value, int n = -1) {
        write(key.sectionName(), key.keyName(n), value);
    };
    auto check = [&](const SettingKey &key, bool on) { w(key, Setting::stored(key, on)); };
    auto num = [&](const SettingKey &key, qint64 n) { w(key, Setting::stored(key, n)); };

    // Writes follow the row order of the binding table in OptionsBinding, with each program row's
    // path before its name.
    num(Key::AllgMaxRecent, recentStored(d.recentShown));
    num(Key::AllgStart, d.start);
    w(Key::AllgSCExcept, d.scExcept);
    w(Key::AllgGraphExt, d.graphExt);
    check(Key::AllgOffline, d.webOffline);
    w(Key::AllgDateFormat, d.dateFormat);
    w(Key::AllgTimeFormat, d.timeFormat);
    check(Key::AllgBackup, d.backup);
    check(Key::LogEnable, d.enLog);
    w(Key::LogFilename, d.logFile);
    check(Key::LogStatBar, d.logStat);
    w(Key::LogFolder, d.logFolder);
    // Normalised to 0 or 1, as on reading.
    num(Key::LogOption, d.logOption == 0 ? 0 : 1);
    // Written to the plain LogDocFolder key; the "1" default applies only when reading.
    check(Key::LogDocFolder, d.docFolder);
    w(Key::LogPrefix, d.logPrefix);
    check(Key::EditorTooltipsFile, d.tooltip);
    check(Key::EditorIntelliSense, d.intelliSense);
    check(Key::EditorConvSpChar, d.specChar);
    check(Key::EditorNewLine, d.newLine);
    check(Key::AllgLCFiles, d.lowerCFile);
    check(Key::AllgPicDim, d.picDim);
    check(Key::AllgAltText, d.alt);
    check(Key::EditorRulerVisible, d.ruler);
    num(Key::EditorRulerBackColor, d.rulerBackColor);
    num(Key::EditorRulerForeColor, d.rulerForeColor);
    check(Key::EditorTagLCase, d.tagLCase);
    num(Key::SettingsCboLines, d.tagLines);
    for (int row = 0; row < ProgramRows; ++row) {
        const ProgramKeys k = programKeys(row);
        w(k.path, d.programs[row].path, k.n);
        w(k.name, d.programs[row].name, k.n);
    }
    w(Key::PersName, d.persName);
    w(Key::PersEmail, d.email);
    w(Key::PersHomepage, d.homepage);

    // The test uses the new exDefPath from d. When it names no existing folder, PathMissing is
    // returned: every explorer, server and page check key below stays as it was, while the keys
    // above are already written.
    if (!mDateien::DirExists(d.exDefPath)) return ApplyResult::PathMissing;

    check(Key::ExplorerPrevPath, d.exPrevPath);
    w(Key::ExplorerDefPath, d.exDefPath);
    num(Key::ExplorerDefExt, d.defExt);
    check(Key::ExplorerLastType, d.exLastType);
    check(Key::ExplorerOpenOp, d.exAction);
    num(Key::ExplorerExOption, d.exOption);
    check(Key::ServerReplace, d.replaceRoot);
    w(Key::ServerRoot, d.rootDir);
    w(Key::ServerAddress, d.domain);
    w(Key::ServerLogDir, d.logDir);
    w(Key::ServerPort, d.port);
    w(Key::ServerIP, d.ip);
    check(Key::CheckLive, d.checkLive);
    w(Key::CheckRules, d.checkRules);
    return ApplyResult::Applied;
}

ApplyResult applyOptions(const QString &iniFile, const OptionsData &d)
{
    // All writes gather in one group, committed once, and also on PathMissing, so the keys before
    // the folder test are saved then too.
    SettingsGroup group(iniFile);
    const ApplyResult result =
        applyOptions(d, [&](const QString &sec, const QString &key, const QString &value) {
            group.setRaw(sec, key, value);
        });
    group.commit();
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
    // Empty PATH entries are dropped, so an empty pathEnv yields an empty list.
    const QStringList dirs = pathEnv.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QList<ProgramRow> found;
    QStringList names;
    for (const auto &k : known) {
        const QString name = QLatin1String(k.name);
        // A product with several program names gets one row: the first of its programs found, in
        // preference order.
        if (names.contains(name)) continue;
        for (const QString &dir : dirs) {
            const QFileInfo fi(QDir(dir).filePath(QLatin1String(k.program)));
            // The first folder in PATH order that holds an executable regular file decides, and
            // its absolute path is kept.
            if (fi.isFile() && fi.isExecutable()) {
                found.append({name, fi.absoluteFilePath()});
                names.append(name);
                break;
            }
        }
    }
    return found;
}

void fillBrowserRows(OptionsData &d, const QList<ProgramRow> &found)
{
    // The first two browser rows are cleared even when nothing is found. The third browser and the
    // other rows are untouched, and found entries past two are ignored.
    d.programs[0] = {};
    d.programs[1] = {};
    for (int i = 0; i < 2 && i < found.size(); ++i) d.programs[i] = found[i];
}

// Fifteen captions in a fixed order, the last matching every file.
QStringList defaultExtNames()
{
    return {QStringLiteral("Pennimore Projects (*.pmp)"),
            QStringLiteral("HTML Files (*.htm;*.html;*.shtml)"),
            QStringLiteral("Active Server Pages (*.asp)"),
            QStringLiteral("Cascading Style Sheets (*.css)"),
            QStringLiteral("Java Files (*.java)"),
            QStringLiteral("Java Scripts (*.js)"),
            QStringLiteral("Perl Files (*.pl;*.cgi;*.cf)"),
            QStringLiteral("VB (*.bas;*.frm;*.cls;*.ctl;*.dsr;*.pag;*.dob)"),
            QStringLiteral("VB Scripts (*.vbs)"),
            QStringLiteral("C/C++ Files (*.c;*.cpp;*.cxx;*.h;*.hpp;*.hxx)"),
            QStringLiteral("Pascal Files (*.pas;*.pp)"),
            QStringLiteral("SQL Files (*.sql)"),
            QStringLiteral("Textfiles (*.txt)"),
            QStringLiteral("Picture Files (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.dib)"),
            QStringLiteral("All Files  (*.*)")};
}

// Five start actions, in a fixed order.
QStringList startOptionNames()
{
    return {QStringLiteral("Do nothing"),
            QStringLiteral("Show 'Open' Dialog"),
            QStringLiteral("Show 'New from Template' Dialog"),
            QStringLiteral("Load new Default Template"),
            QStringLiteral("Open last File")};
}

} // namespace mOptions
