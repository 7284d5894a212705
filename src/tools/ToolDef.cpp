// SPDX-License-Identifier: GPL-3.0-or-later
// One external tool of the Tools menu, and reading and writing the list in tooldef.ini.
#include "tools/ToolDef.h"

#include "base/SafeFile.h"
#include "base/mINI.h"
#include "base/SettingText.h"

namespace ToolFile {

namespace {
// A default no stored value can have (values never hold control characters), so a missing
// key is told apart from an empty one.
const QString kMissing = QStringLiteral("\x01");

// The tools file's truth values read as the settings' do; unreadable text is false.
bool truth(const QString &text) { return SettingText::toTruth(text).value_or(false); }

// A value that is no number or lies outside low..high gives def instead of being clamped: with
// 0..5, "7" and "x" both give the default, and " 3 " gives 3.
int boundedNumber(const QString &text, int def, int low, int high)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= low && n <= high ? n : def;
}
} // namespace

QList<ToolDef> LoadTools(const QString &iniFile)
{
    QList<ToolDef> tools;
    bool ok = false;
    // A file without Count reads as 0 tools.
    const int count = mINI::GetINIString(iniFile, QStringLiteral("Main"), QStringLiteral("Count"),
                                         QStringLiteral("0")).trimmed().toInt(&ok);
    // An out-of-range count gives no tools at all rather than the first MaxTools of them.
    if (!ok || count < 0 || count > MaxTools) return tools;
    for (int n = 1; n <= count; ++n) {
        const QString s = QString::number(n);
        auto get = [&](const char *key, const QString &def) {
            return mINI::GetINIString(iniFile, s, QLatin1String(key), def);
        };
        const QString name = get("Name", kMissing);
        const QString command = get("Command", kMissing);
        // Reading stops at the first section holding neither Name nor Command; a section with only
        // one of them is kept with the other empty.
        if (name == kMissing && command == kMissing) break;
        ToolDef t;
        // The key marks the tool as present, so ToolsText writes it back.
        t.key = QStringLiteral("Item%1").arg(n);
        t.Name = name == kMissing ? QString() : name;
        t.Command = command == kMissing ? QString() : command;
        t.Window = boundedNumber(get("Window", QStringLiteral("1")), 1, 0, 5);
        t.Wait = truth(get("Wait", QStringLiteral("0")));
        // DosFormat is the one flag that defaults to on when the key is missing.
        t.DosFormat = truth(get("DosFormat", QStringLiteral("1")));
        t.Console = truth(get("Console", QStringLiteral("0")));
        t.CFilter = get("CFilter", QString());
        t.Dir = get("Dir", QString());
        t.Backup = truth(get("Backup", QStringLiteral("0")));
        t.PromptSave = truth(get("PromptSave", QStringLiteral("0")));
        t.Save = boundedNumber(get("Save", QStringLiteral("0")), 0, 0, 2);
        tools.append(t);
    }
    return tools;
}

QByteArray ToolsText(const QList<ToolDef> &tools)
{
    // Line breaks inside a value would start a new key; they become blanks.
    auto clean = [](QString v) {
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return v;
    };
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    QString body;
    int n = 0;
    for (const ToolDef &t : tools) {
        // Removed tools take no number: with keys "Item1", "" and "Item3" the sections written are
        // [1] and [2], so LoadTools finds no gap.
        if (t.key.isEmpty()) continue;
        // There are never more than MaxTools sections, so LoadTools accepts the Count written.
        if (n == MaxTools) break;
        ++n;
        body += QStringLiteral("[%1]\n").arg(n);
        body += QStringLiteral("Name=") + clean(t.Name) + QStringLiteral("\n");
        body += QStringLiteral("Command=") + clean(t.Command) + QStringLiteral("\n");
        // Writing clamps where reading falls back to the default: a Window of 9 is stored as 5.
        body += QStringLiteral("Window=%1\n").arg(qBound(0, t.Window, 5));
        body += QStringLiteral("Wait=") + flag(t.Wait) + QStringLiteral("\n");
        body += QStringLiteral("DosFormat=") + flag(t.DosFormat) + QStringLiteral("\n");
        body += QStringLiteral("Console=") + flag(t.Console) + QStringLiteral("\n");
        body += QStringLiteral("CFilter=") + clean(t.CFilter) + QStringLiteral("\n");
        body += QStringLiteral("Dir=") + clean(t.Dir) + QStringLiteral("\n");
        body += QStringLiteral("Backup=") + flag(t.Backup) + QStringLiteral("\n");
        body += QStringLiteral("PromptSave=") + flag(t.PromptSave) + QStringLiteral("\n");
        body += QStringLiteral("Save=%1\n").arg(qBound(0, t.Save, 2));
    }
    // Count is the number of sections actually written, which can be less than tools.size().
    return (QStringLiteral("[Main]\nCount=%1\n").arg(n) + body).toUtf8();
}

bool SaveTools(const QString &iniFile, const QList<ToolDef> &tools)
{
    SafeFile::Error error;
    // The error details are dropped; callers learn only whether the write succeeded.
    return SafeFile::write(iniFile, ToolsText(tools), &error);
}

} // namespace ToolFile
