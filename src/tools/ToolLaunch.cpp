// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a tool's command line and working folder into the program, arguments and folder.
#include "tools/ToolLaunch.h"

#include "base/mDateien.h"
#include "tools/StdShell.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace ToolLaunchRules {

namespace {

// Fills "%1" and "%P" (any case) in one word. empty is set when a placeholder was filled with
// nothing.
QString fillWord(const QString &word, const QString &file, const QString &folder, bool *empty)
{
    // The word is built afresh one character at a time, so a filled value is never scanned again.
    // A file name that itself holds "%1" stays as it is.
    QString out;
    out.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        // A "%" at the end of the word, or before any other character, is copied unchanged. "%%1"
        // copies the first "%" and fills the second.
        if (c == QLatin1Char('%') && i + 1 < word.size()) {
            const QChar next = word.at(i + 1);
            if (next == QLatin1Char('1') || next.toLower() == QLatin1Char('p')) {
                const QString &value = next == QLatin1Char('1') ? file : folder;
                if (value.isEmpty()) *empty = true;
                out += value;
                // Steps past the placeholder's letter too, so it is not copied after the value.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString replaceNoCase(QString text, const QString &placeholder, const QString &value)
{
    qsizetype at = 0;
    while ((at = text.indexOf(placeholder, at, Qt::CaseInsensitive)) >= 0) {
        text.replace(at, placeholder.size(), value);
        // The search resumes after the inserted value, so a value containing the placeholder is
        // never replaced again and cannot make the loop run forever.
        at += value.size();
    }
    return text;
}

QString programFolder(const QString &program)
{
    if (program.isEmpty()) return QString();
    QString path = program;
    // A bare name is looked up on the search path first. A name found nowhere there gives an empty
    // path and so no folder.
    if (!program.contains(QLatin1Char('/'))) path = QStandardPaths::findExecutable(program);
    const QString full = mDateien::GetShortFileName(path);
    return full.isEmpty() ? QString() : folderOf(full);
}

} // namespace

QString folderOf(const QString &path)
{
    // "/a/b.html" gives "/a", "/b.html" gives "/" and "b.html" gives "".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QString();
    if (slash == 0) return QStringLiteral("/");
    return path.left(slash);
}

QString whyNotStartable(const ToolLaunch &launch)
{
    // With no program there is nothing to look up, and prepare has already put the reason in
    // error.
    if (launch.program.isEmpty()) return launch.error;
    QString path = launch.program;
    if (!path.contains(QLatin1Char('/'))) {
        path = QStandardPaths::findExecutable(path);
        // A bare name missing from the search path gets the system's "no such file" text.
        if (path.isEmpty()) return QString::fromLocal8Bit(std::strerror(ENOENT));
    } else if (QDir::isRelativePath(path) && !launch.workingDir.isEmpty()) {
        // A relative path with a separator is taken from the folder the program will run in, not
        // from the current one.
        path = QDir(launch.workingDir).filePath(path);
    }
    const QFileInfo info(path);
    if (!info.exists()) return QString::fromLocal8Bit(std::strerror(ENOENT));
    // A folder, or a file without execute permission, gets the system's "permission denied" text.
    if (info.isDir() || !info.isExecutable()) return QString::fromLocal8Bit(std::strerror(EACCES));
    return QString();
}

ToolLaunch prepare(const ToolDef &tool, const ToolContext &context)
{
    ToolLaunch launch;
    QString file = context.documentFile;
    if (!file.isEmpty() && tool.DosFormat) {
        const QString shortName = mDateien::GetShortFileName(file);
        if (!shortName.isEmpty()) file = shortName;
    }
    // Taken from the possibly shortened name, so %P has the same form as %1.
    const QString docFolder = file.isEmpty() ? QString() : folderOf(file);
    const QString projectFolder =
        context.projectFile.isEmpty() ? QString() : folderOf(context.projectFile);

    const QStringList words = StdShell::splitCommand(tool.Command);
    QStringList filled;
    for (const QString &word : words) {
        bool empty = false;
        const QString value = fillWord(word, file, docFolder, &empty);
        // For example, "view %1 --ro" without a document becomes "view --ro": the whole word goes,
        // not just the placeholder.
        if (!empty) filled << value;
    }
    // Either the command was blank or every word in it held an empty placeholder.
    if (filled.isEmpty()) {
        launch.error = QStringLiteral("The command names no program.");
        return launch;
    }
    launch.program = filled.takeFirst();
    launch.arguments = filled;

    QString dir = tool.Dir;
    // ${Program} can only be filled here, because its folder comes from the program word chosen
    // just above.
    dir = replaceNoCase(dir, QStringLiteral("${Program}"), programFolder(launch.program));
    dir = replaceNoCase(dir, QStringLiteral("${Document}"), docFolder);
    dir = replaceNoCase(dir, QStringLiteral("${Project}"), projectFolder);
    // A folder that does not exist leaves workingDir empty, so the launch keeps the current folder
    // instead.
    if (!dir.isEmpty() && mDateien::DirExists(dir)) launch.workingDir = dir;
    return launch;
}

} // namespace ToolLaunchRules
