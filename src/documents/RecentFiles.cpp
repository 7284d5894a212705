// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-files list in the settings file (section Recent, keys 0 .. Allg/MaxRecent).
#include "documents/RecentFiles.h"

#include "base/SafeFile.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingText.h"
#include "base/SettingsGroup.h"

#include <QFileInfo>

#include <algorithm>

namespace RecentFiles {

namespace {
const QString kSection = QStringLiteral("Recent");
const QString kAddress = QStringLiteral("file://");

bool needsAddress(const QString &name)
{
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0xDC80 && u <= 0xDCFF)) return true;
    }
    return name.startsWith(kAddress, Qt::CaseInsensitive);
}
} // namespace

QString StoredText(const QString &name)
{
    if (!needsAddress(name)) return name;
    return kAddress + QString::fromLatin1(SafeFile::encodeName(name).toPercentEncoding("/"));
}

QString NameFromStored(const QString &stored)
{
    if (!stored.startsWith(kAddress, Qt::CaseInsensitive)) return stored;
    return SafeFile::decodeName(QByteArray::fromPercentEncoding(
        stored.mid(kAddress.size()).toLatin1()));
}

int MaxRecent(const QString &iniFile)
{
    // A count that is no number shows no entries at all, unlike other numbers, which then
    // read as their default.
    const int n = SettingText::toWhole(Setting::text(iniFile, Key::AllgMaxRecent)).value_or(0);
    // Example: 19 stays 19, 800 becomes 499, and 0 or -3 give 0.
    return n > 0 ? std::min(n, MaxRecentLimit) : 0;
}

QStringList Read(const QString &iniFile)
{
    const int n = MaxRecent(iniFile);
    QStringList entries;
    // The bound is inclusive, so n = 19 reads the 20 keys Recent/0 .. Recent/19.
    for (int i = 0; i <= n; ++i)
        entries << NameFromStored(Setting::text(iniFile, Key::RecentFile, i));
    return entries;
}

QStringList Updated(const QStringList &entries, const QString &name, int n)
{
    // There are n + 1 slots: name takes slot 0 and entry i moves to slot i + 1, so entry n is
    // never copied and falls off. Example: entries "a", "b", "c", name "B" and n = 2 give "B",
    // "a", "" and return "B", "a".
    QStringList list(n + 1);
    list[0] = name;
    for (int i = n - 1; i >= 0; --i) {
        const QString entry = entries.value(i);
        if (entry.compare(name, Qt::CaseInsensitive) != 0) list[i + 1] = entry;
    }
    QStringList written;
    // Empty slots, left by unused keys or by dropped duplicates of name, are skipped, so the kept
    // entries close up.
    for (const QString &entry2 : std::as_const(list))
        if (!entry2.isEmpty()) written << entry2;
    return written;
}

void Update(const QString &iniFile, const QString &name)
{
    if (name.isEmpty()) return;
    const QStringList written = Updated(Read(iniFile), name, MaxRecent(iniFile));
    SettingsGroup group(iniFile);
    // Only keys 0 .. written.size()-1 are set, all in one group that is committed together.
    for (int i = 0; i < written.size(); ++i) group.set(Key::RecentFile, StoredText(written[i]), i);
    group.commit();
}

DropDownOrder OrderForDropDown(const QStringList &entries)
{
    DropDownOrder order;
    // Two passes keep the stored order among the projects and among the other files; empty slots
    // are skipped.
    for (const QString &e : entries) {
        if (!e.isEmpty() && QFileInfo(e).suffix().compare(u"pmp", Qt::CaseInsensitive) == 0)
            order.paths << e;
    }
    order.projectCount = order.paths.size();
    for (const QString &e : entries) {
        if (!e.isEmpty() && QFileInfo(e).suffix().compare(u"pmp", Qt::CaseInsensitive) != 0)
            order.paths << e;
    }
    return order;
}

void RemoveNotExisting(const QString &iniFile)
{
    const QStringList entries = Read(iniFile);
    SettingsGroup group(iniFile);
    // Entries are emptied at their own key instead of moved, so the indexes of the others stay.
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].isEmpty() && !SafeFile::exists(entries[i]))
            group.set(Key::RecentFile, QString(), i);
    }
    group.commit();
}

void RemoveAll(const QString &iniFile)
{
    const QStringList entries = Read(iniFile);
    SettingsGroup group(iniFile);
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].isEmpty()) group.set(Key::RecentFile, QString(), i);
    }
    group.commit();
}

} // namespace RecentFiles
