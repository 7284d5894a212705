// SPDX-License-Identifier: GPL-3.0-or-later
// One search of "Find in files": the dialog's settings and the request file pmfind reads.
#include "tools/FindRequest.h"

#include "base/SafeFile.h"
#include "base/mINI.h"

#include <QFile>

namespace {

const QString kSection = QStringLiteral("FindInFiles");

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

bool readFlag(const QString &ini, const char *key, bool def)
{
    return mINI::IsTrue(mINI::GetINIString(ini, kSection, QLatin1String(key), flag(def)));
}

// A value ends at the line end: what follows a line break cannot be written.
QByteArray firstLine(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const qsizetype br = bytes.indexOf('\n');
    if (br >= 0)
        bytes.truncate(br);
    const qsizetype cr = bytes.indexOf('\r');
    if (cr >= 0)
        bytes.truncate(cr);
    return bytes;
}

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

FindRequest FindRequest::load(const QString &iniFile)
{
    FindRequest r;
    r.findWhat = mINI::GetINIString(iniFile, kSection, QStringLiteral("FindWhat"), QString());
    r.fileFilter =
        mINI::GetINIString(iniFile, kSection, QStringLiteral("FileFilter"), r.fileFilter);
    r.matchCase = readFlag(iniFile, "MatchCase", r.matchCase);
    r.project = readFlag(iniFile, "Project", r.project);
    r.clear = readFlag(iniFile, "Clear", r.clear);
    r.dispLines = readFlag(iniFile, "DispLines", r.dispLines);
    r.idle = readFlag(iniFile, "Idle", r.idle);
    return r;
}

void FindRequest::save(const QString &iniFile) const
{
    mINI::WriteINI(iniFile, kSection, QStringLiteral("FindWhat"), findWhat);
    mINI::WriteINI(iniFile, kSection, QStringLiteral("FileFilter"), fileFilter);
    mINI::WriteINI(iniFile, kSection, QStringLiteral("MatchCase"), flag(matchCase));
    mINI::WriteINI(iniFile, kSection, QStringLiteral("Project"), flag(project));
    mINI::WriteINI(iniFile, kSection, QStringLiteral("Clear"), flag(clear));
    mINI::WriteINI(iniFile, kSection, QStringLiteral("DispLines"), flag(dispLines));
    mINI::WriteINI(iniFile, kSection, QStringLiteral("Idle"), flag(idle));
}

QByteArray FindRequest::requestText(const QStringList &dirs,
                                    const QStringList *projectFiles) const
{
    QByteArray out = "[main]\n";
    out += "findtext=" + firstLine(findWhat) + '\n';
    out += QByteArray("matchcase=") + (matchCase ? "-1" : "0") + '\n';
    out += "filefilter=" + firstLine(fileFilter) + '\n';
    out += QByteArray("idle=") + (idle ? "1" : "0") + '\n';
    out += QByteArray("displines=") + (dispLines ? "1" : "0") + '\n';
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
    if (why)
        *why = error.description;
    return false;
}
