// SPDX-License-Identifier: GPL-3.0-or-later
// The update file "lfupdate.txt": its fields, and what its version means for this program.
#pragma once

#include <QString>
#include <QStringList>

struct UpdateFile {
    QString version;    // field 0: the newest version, "major.minor.revision"
    QString downloadDe; // field 1: the German edition's download address
    QString downloadEn; // field 2: the English edition's download address
    QStringList news;   // fields 3 and further: one line of news each

    // All CR and LF are removed, then the text is split at ";".
    static UpdateFile parse(const QString &text);
    // The news as the window shows them: each line followed by a line break.
    QString newsText() const;
};

namespace UpdateRules {
// Compares dotted versions number by number ("1.10.0" is newer than "1.9.3"; missing parts
// count as 0). Negative, 0 or positive as a is older than, equal to or newer than b. A part
// that is not a number makes the version unreadable: it compares as older than anything.
int compareVersions(const QString &a, const QString &b);
// True when version is dotted decimal numbers ("1.2.3").
bool isVersion(const QString &version);
// True only when offered is readable and newer than running.
bool isNewer(const QString &offered, const QString &running);
// Only http and https addresses with a host are opened from the update window.
bool isOpenableLink(const QString &address);
} // namespace UpdateRules
