// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the options dialog, read from and written back to the settings file.
#include "editor_config/OptionsData.h"

#include "base/mINI.h"
#include "editor_config/SettingText.h"
#include "base/mDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace mOptions {

namespace {

struct Reader {
    const QString &ini;
    QString text(const char *sec, const char *key, const QString &def) const
    {
        return mINI::GetINIString(ini, QLatin1String(sec), QLatin1String(key), def);
    }
    bool check(const char *sec, const char *key, bool def) const
    {
        return SettingText::toTruth(text(sec, key, SettingText::fromCheck(def))).value_or(def);
    }
    int number(const char *sec, const char *key, int def) const
    {
        return SettingText::toWhole(text(sec, key, QString::number(def))).value_or(def);
    }
};

} // namespace

QString programSection(int row)
{
    static const char *const sections[ProgramRows] = {"Browser", "Browser",  "Browser",
                                                      "FTP_Prog", "Grafik", "StyleAss"};
    return QLatin1String(sections[row]);
}

int programNumber(int row) { return row < 3 ? row : 0; }

OptionsData defaults(const QString &programDir)
{
    OptionsData d;
    const QString dir = mDateien::AddBackslash(programDir);
    d.logFile = dir + QStringLiteral("pmlog.txt");
    d.logFolder = dir;
    d.exDefPath = dir;
    d.logDir = dir + QStringLiteral("tinyweb/log");
    return d;
}

OptionsData readOptions(const QString &iniFile, const QString &programDir)
{
    const OptionsData def = defaults(programDir);
    const Reader r{iniFile};
    OptionsData d = def;
    // Kept to what the spin box offers: a huge stored number would overflow the count shown.
    d.recentShown = recentShown(std::clamp(
        r.number("Allg", "MaxRecent", recentStored(def.recentShown)), 0,
        recentStored(RecentShownMax)));
    d.start = r.number("Allg", "Start", def.start);
    d.dateFormat = r.text("Allg", "DateFormat", def.dateFormat);
    d.timeFormat = r.text("Allg", "TimeFormat", def.timeFormat);
    d.webOffline = r.check("Allg", "Offline", def.webOffline);
    d.backup = r.check("Allg", "Backup", def.backup);
    d.tagLines = r.number("Settings", "CboLines", def.tagLines);
    d.scExcept = r.text("Allg", "SCExcept", def.scExcept);
    d.graphExt = r.text("Allg", "GraphExt", def.graphExt);

    d.enLog = r.check("Log", "Enable", def.enLog);
    d.logStat = r.check("Log", "StatBar", def.logStat);
    d.logOption = r.number("Log", "Option", def.logOption) == 0 ? 0 : 1;
    d.logFile = r.text("Log", "Filename", def.logFile);
    d.logFolder = r.text("Log", "Folder", def.logFolder);
    d.docFolder = r.check("Log", "DocFolder", def.docFolder);
    d.logPrefix = r.text("Log", "Prefix", def.logPrefix);

    d.tooltip = r.check("Editor", "TooltipsFile", def.tooltip);
    d.intelliSense = r.check("Editor", "IntelliSense", def.intelliSense);
    d.specChar = r.check("Editor", "ConvSpChar", def.specChar);
    d.newLine = r.check("Editor", "NewLine", def.newLine);
    d.lowerCFile = r.check("Allg", "LCFiles", def.lowerCFile);
    d.picDim = r.check("Allg", "PicDim", def.picDim);
    d.alt = r.check("Allg", "AltText", def.alt);
    d.tagLCase = r.check("Editor", "TagLCase", def.tagLCase);
    d.ruler = r.check("Editor", "RulerVisible", def.ruler);
    d.rulerBackColor = SettingText::toWhole(r.text("Editor", "RulerBackColor", "&H8000000F"))
                           .value_or(def.rulerBackColor);
    d.rulerForeColor = r.number("Editor", "RulerForeColor", def.rulerForeColor);

    d.persName = r.text("Pers", "Name", QString());
    d.email = r.text("Pers", "Email", QString());
    d.homepage = r.text("Pers", "Homepage", QString());

    for (int row = 0; row < ProgramRows; ++row) {
        const QString sec = programSection(row);
        const QString n = QString::number(programNumber(row));
        d.programs[row].name = mINI::GetINIString(iniFile, sec, "Name_" + n, QString());
        d.programs[row].path = mINI::GetINIString(iniFile, sec, "Pfad_" + n, QString());
    }

    d.exPrevPath = r.check("Explorer", "PrevPath", def.exPrevPath);
    d.exDefPath = r.text("Explorer", "DefPath", def.exDefPath);
    d.exLastType = r.check("Explorer", "LastType", def.exLastType);
    d.defExt = r.number("Explorer", "DefExt", def.defExt);
    d.exAction = r.check("Explorer", "OpenOp", def.exAction);
    d.exOption = r.number("Explorer", "ExOption", def.exOption) == 0 ? 0 : 1;

    d.replaceRoot = r.check("Server", "Replace", def.replaceRoot);
    d.rootDir = r.text("Server", "Root", def.rootDir);
    d.domain = r.text("Server", "Address", def.domain);
    d.logDir = r.text("Server", "LogDir", def.logDir);
    d.port = r.text("Server", "Port", def.port);
    d.ip = r.text("Server", "IP", def.ip);
    return d;
}

ApplyResult applyOptions(const OptionsData &d, const WriteFn &write)
{
    using SettingText::fromCheck;
    auto w = [&](const char *sec, const char *key, const QString &value) {
        write(QLatin1String(sec), QLatin1String(key), value);
    };
    auto num = [](int n) { return QString::number(n); };

    w("Allg", "MaxRecent", num(recentStored(d.recentShown)));
    w("Allg", "Start", num(d.start));
    w("Allg", "SCExcept", d.scExcept);
    w("Allg", "GraphExt", d.graphExt);
    w("Allg", "Offline", fromCheck(d.webOffline));
    w("Allg", "DateFormat", d.dateFormat);
    w("Allg", "TimeFormat", d.timeFormat);
    w("Allg", "Backup", fromCheck(d.backup));
    w("Log", "Enable", fromCheck(d.enLog));
    w("Log", "Filename", d.logFile);
    w("Log", "StatBar", fromCheck(d.logStat));
    w("Log", "Folder", d.logFolder);
    w("Log", "Option", num(d.logOption == 0 ? 0 : 1));
    w("Log", "DocFolder", fromCheck(d.docFolder));
    w("Log", "Prefix", d.logPrefix);
    w("Editor", "TooltipsFile", fromCheck(d.tooltip));
    w("Editor", "IntelliSense", fromCheck(d.intelliSense));
    w("Editor", "ConvSpChar", fromCheck(d.specChar));
    w("Editor", "NewLine", fromCheck(d.newLine));
    w("Allg", "LCFiles", fromCheck(d.lowerCFile));
    w("Allg", "PicDim", fromCheck(d.picDim));
    w("Allg", "AltText", fromCheck(d.alt));
    w("Editor", "RulerVisible", fromCheck(d.ruler));
    w("Editor", "RulerBackColor", num(d.rulerBackColor));
    w("Editor", "RulerForeColor", num(d.rulerForeColor));
    w("Editor", "TagLCase", fromCheck(d.tagLCase));
    w("Settings", "CboLines", num(d.tagLines));
    for (int row = 0; row < ProgramRows; ++row) {
        const QString n = QString::number(programNumber(row));
        write(programSection(row), "Pfad_" + n, d.programs[row].path);
        write(programSection(row), "Name_" + n, d.programs[row].name);
    }
    w("Pers", "Name", d.persName);
    w("Pers", "Email", d.email);
    w("Pers", "Homepage", d.homepage);

    if (!mDateien::DirExists(d.exDefPath)) return ApplyResult::PathMissing;

    w("Explorer", "PrevPath", fromCheck(d.exPrevPath));
    w("Explorer", "DefPath", d.exDefPath);
    w("Explorer", "DefExt", num(d.defExt));
    w("Explorer", "LastType", fromCheck(d.exLastType));
    w("Explorer", "OpenOp", fromCheck(d.exAction));
    w("Explorer", "ExOption", num(d.exOption));
    w("Server", "Replace", fromCheck(d.replaceRoot));
    w("Server", "Root", d.rootDir);
    w("Server", "Address", d.domain);
    w("Server", "LogDir", d.logDir);
    w("Server", "Port", d.port);
    w("Server", "IP", d.ip);
    return ApplyResult::Applied;
}

ApplyResult applyOptions(const QString &iniFile, const OptionsData &d)
{
    return applyOptions(d, [&](const QString &sec, const QString &key, const QString &value) {
        mINI::WriteINI(iniFile, sec, key, value);
    });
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
    const QStringList dirs = pathEnv.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QList<ProgramRow> found;
    QStringList names;
    for (const auto &k : known) {
        const QString name = QLatin1String(k.name);
        if (names.contains(name)) continue;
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

void fillBrowserRows(OptionsData &d, const QList<ProgramRow> &found)
{
    d.programs[0] = {};
    d.programs[1] = {};
    for (int i = 0; i < 2 && i < found.size(); ++i) d.programs[i] = found[i];
}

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

QStringList startOptionNames()
{
    return {QStringLiteral("Wait until the user makes something nice"),
            QStringLiteral("Show 'Open' Dialog"),
            QStringLiteral("Show 'New from Template' Dialog"),
            QStringLiteral("Load new Default Template"),
            QStringLiteral("Open last File")};
}

} // namespace mOptions
