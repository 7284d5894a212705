// SPDX-License-Identifier: GPL-3.0-or-later
// One search of "Find in files": the dialog's settings and the request file pmfind reads.
#include "tools/FindRequest.h"

#include "base/SafeFile.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

#include <QFile>

namespace {

// A value ends at the line end: what follows a line break cannot be written.
QByteArray firstLine(const QString &text)
{
    // The text is encoded first so the cut works on bytes; in UTF-8 a "\n" or "\r" byte is always
    // that character, never part of a longer one.
    QByteArray bytes = text.toUtf8();
    const qsizetype br = bytes.indexOf('\n');
    if (br >= 0)
        bytes.truncate(br);
    // The carriage return is sought after the cut at "\n", so "a\r\nb" gives "a" and "a\rb\nc"
    // gives "a" as well.
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0)
        bytes.truncate(cr);
    return bytes;
}

// Writes a list as "count=N" plus numbered lines "1=...", with count before the names when
// countFirst is set and after them otherwise. Names that encode to nothing or hold a line break
// are dropped before counting, so count and numbering match what is written: {"/a", "", "/b"}
// gives count=2, 1=/a, 2=/b.
void appendList(QByteArray &out, const QStringList &paths, bool countFirst)
{
    QList<QByteArray> names;
    for (const QString &p : paths) {
        const QByteArray name = SafeFile::encodeName(p);
        if (!name.isEmpty() && !name.contains('\n') && !name.contains('\r'))
            names.append(name);
    }
    const QByteArray count = "count=" + QByteArray::number(names.size()) + '\n';
    if (countFirst)
        out += count;
    for (qsizetype i = 0; i < names.size(); ++i)
        out += QByteArray::number(i + 1) + '=' + names.at(i) + '\n';
    if (!countFirst)
        out += count;
}

} // namespace

// Reads the same nine keys that save writes, one setting per field.
FindRequest FindRequest::load(const QString &iniFile)
{
    FindRequest r;
    r.findWhat = Setting::text(iniFile, Key::FindInFilesFindWhat);
    r.fileFilter = Setting::text(iniFile, Key::FindInFilesFileFilter);
    r.matchCase = Setting::flag(iniFile, Key::FindInFilesMatchCase);
    r.project = Setting::flag(iniFile, Key::FindInFilesProject);
    r.clear = Setting::flag(iniFile, Key::FindInFilesClear);
    r.dispLines = Setting::flag(iniFile, Key::FindInFilesDispLines);
    r.idle = Setting::flag(iniFile, Key::FindInFilesIdle);
    r.regex = Setting::flag(iniFile, Key::FindInFilesRegex);
    r.subfolders = Setting::flag(iniFile, Key::FindInFilesSubfolders);
    return r;
}

void FindRequest::save(const QString &iniFile) const
{
    SettingsGroup group(iniFile);
    group.set(Key::FindInFilesFindWhat, findWhat);
    group.set(Key::FindInFilesFileFilter, fileFilter);
    group.setFlag(Key::FindInFilesMatchCase, matchCase);
    group.setFlag(Key::FindInFilesProject, project);
    group.setFlag(Key::FindInFilesClear, clear);
    group.setFlag(Key::FindInFilesDispLines, dispLines);
    group.setFlag(Key::FindInFilesIdle, idle);
    group.setFlag(Key::FindInFilesRegex, regex);
    group.setFlag(Key::FindInFilesSubfolders, subfolders);
    group.commit();
}

// The request is a [main] section of settings, then a [files] section only when projectFiles is
// given, then a [dirs] section that is always present, even as "count=0".
QByteArray FindRequest::requestText(const QStringList &dirs,
                                    const QStringList *projectFiles) const
{
    QByteArray out = "[main]\n";
    out += "findtext=" + firstLine(findWhat) + '\n';
    // matchcase is written as "-1" or "0", while every other flag here uses "1" or "0".
    out += QByteArray("matchcase=") + (matchCase ? "-1" : "0") + '\n';
    out += "filefilter=" + firstLine(fileFilter) + '\n';
    out += QByteArray("idle=") + (idle ? "1" : "0") + '\n';
    out += QByteArray("displines=") + (dispLines ? "1" : "0") + '\n';
    out += QByteArray("regex=") + (regex ? "1" : "0") + '\n';
    out += QByteArray("subfolders=") + (subfolders ? "1" : "0") + '\n';
    // A null projectFiles leaves out [files] entirely; a pointer to an empty list still writes it
    // with count=0.
    if (projectFiles) {
        out += "[files]\n";
        appendList(out, *projectFiles, true);
    }
    out += "[dirs]\n";
    appendList(out, dirs, false);
    return out;
}

bool FindRequest::writeRequest(const QString &file, const QStringList &dirs,
                               const QStringList *projectFiles, QString *why) const
{
    SafeFile::Error error;
    if (SafeFile::write(file, requestText(dirs, projectFiles), &error))
        return true;
    // why is optional and is set only on failure, so on success it keeps whatever it held.
    if (why)
        *why = error.description;
    return false;
}
