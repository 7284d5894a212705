// SPDX-License-Identifier: GPL-3.0-or-later
// The user's help files ("helpfiles.ini"), the default help per file type and the Help menu.
#include "editor_config/HelpFiles.h"

#include "base/SafeFile.h"
#include "base/mINI.h"
#include "base/SettingText.h"
#include "base/SettingText.h"

namespace mHelpFiles {

namespace {

QString get(const QString &ini, const QString &section, const char *key, const char *def)
{
    // All reads go through this helper, with ASCII key and default texts.
    return mINI::GetINIString(ini, section, QLatin1String(key), QLatin1String(def));
}

// Reading trusts no count: at most as many sections as the dialog can ever write.
int entryCount(const QString &ini)
{
    // Example: count=-3 or count=abc gives 0 entries, and a count above MaxHelpEntries is clipped
    // to it.
    const auto n = SettingText::toWhole(get(ini, QStringLiteral("main"), "count", "0"));
    if (!n || *n <= 0) return 0;
    return qMin(*n, qint32(MaxHelpEntries));
}

QString oneLine(QString text)
{
    // CR and LF become spaces so that a name or path cannot start a new line, and so a new key or
    // section, in the written file.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QStringList fileTypeNames()
{
    return {QStringLiteral("HTML Files (*.htm;*.html;*.shtml)"),
            QStringLiteral("Active Server Pages (*.asp)"),
            QStringLiteral("XML Files (*.xml;*.xsl)"),
            QStringLiteral("Cascading Style Sheets (*.css)"),
            QStringLiteral("Java Files (*.java)"),
            QStringLiteral("Java Scripts (*.js)"),
            QStringLiteral("Perl Files (*.pl;*.cgi;*.cf)"),
            QStringLiteral("VB (*.bas;*.frm;*.cls;*.ctl;*.dsr;*.pag;*.dob)"),
            QStringLiteral("VBScripts (*.vbs)"),
            QStringLiteral("C/C++ (*.c;*.cpp;*.cxx;*.h;*.hpp;*.hxx)"),
            QStringLiteral("Pascal Files (*.pas;*.pp)"),
            QStringLiteral("SQL (*.sql)"),
            QStringLiteral("Textfiles (*.txt)")};
}

QList<HelpEntry> readHelpFiles(const QString &helpIni)
{
    QList<HelpEntry> out;
    const int count = entryCount(helpIni);
    for (int n = 1; n <= count; ++n) {
        const QString sec = QString::number(n);
        HelpEntry e;
        // The key is made from the section number, not read from the file. writeHelpFiles keeps
        // only entries with a key.
        e.key = QStringLiteral("Item") + sec;
        e.name = get(helpIni, sec, "name", "");
        e.file = get(helpIni, sec, "file", "");
        const auto t = SettingText::toWhole(get(helpIni, sec, "helpfor", "0"));
        // An unparsable helpfor, or one outside the qint16 range, becomes 0.
        e.helpfor = t && *t >= -32768 && *t <= 32767 ? qint16(*t) : 0;
        e.usehelp = SettingText::toTruth(get(helpIni, sec, "usehelp", "0")).value_or(false);
        out.append(e);
    }
    return out;
}

bool writeHelpFiles(const QString &helpIni, const QList<HelpEntry> &entries)
{
    QString text;
    QList<const HelpEntry *> kept;
    for (const HelpEntry &e : entries)
        if (!e.key.isEmpty() && kept.size() < MaxHelpEntries) kept.append(&e);
    text += QStringLiteral("[main]\r\ncount=%1\r\n").arg(kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        const HelpEntry &e = *kept[i];
        text += QStringLiteral("[%1]\r\nname=%2\r\nfile=%3\r\nhelpfor=%4\r\nusehelp=%5\r\n")
                    .arg(i + 1)
                    .arg(oneLine(e.name), oneLine(e.file))
                    .arg(e.helpfor)
                    .arg(SettingText::fromCheck(e.usehelp));
    }
    SafeFile::Error error;
    // The whole file is replaced. Only success or failure reaches the caller; the error details
    // are discarded.
    return SafeFile::write(helpIni, text.toUtf8(), &error);
}

QString FindDefHelp(const QString &helpIni, int fileType)
{
    const int count = entryCount(helpIni);
    for (int n = 1; n <= count; ++n) {
        const QString sec = QString::number(n);
        const auto t = SettingText::toWhole(get(helpIni, sec, "helpfor", "0"));
        // The first section whose helpfor equals fileType and whose usehelp is true wins; later
        // matches are never looked at.
        if (!t || *t != fileType) continue;
        if (SettingText::toTruth(get(helpIni, sec, "usehelp", "0")).value_or(false))
            return get(helpIni, sec, "file", "");
    }
    return QString();
}

QList<HelpMenuItem> LoadHelpMenu(const QString &helpIni)
{
    QList<HelpMenuItem> items;
    const int count = entryCount(helpIni);
    for (int n = 1; n <= count; ++n) {
        const QString sec = QString::number(n);
        HelpMenuItem item{get(helpIni, sec, "name", ""), get(helpIni, sec, "file", "")};
        // Only the first item's visibility depends on its caption; the others keep the struct's
        // default.
        if (n == 1) item.visible = !item.caption.isEmpty();
        items.append(item);
    }
    // With no entries, a single hidden empty item is returned, so callers always get at least one.
    if (items.isEmpty()) items.append(HelpMenuItem{QString(), QString(), false});
    return items;
}

QString newItemKey(const QList<HelpEntry> &entries)
{
    // Returns the smallest unused ItemN; for example, keys Item1 and Item3 give Item2. The loop
    // ends because the entries are finite.
    for (int n = 1;; ++n) {
        const QString key = QStringLiteral("Item") + QString::number(n);
        bool taken = false;
        for (const HelpEntry &e : entries) taken = taken || e.key == key;
        if (!taken) return key;
    }
}

} // namespace mHelpFiles
