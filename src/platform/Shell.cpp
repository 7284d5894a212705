// SPDX-License-Identifier: GPL-3.0-or-later
// The shell operations of the path helpers: open, trash, properties, run and wait.
#include "platform/Shell.h"

#include "platform/FilePropertiesDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace mDateien {

namespace {

bool hasScheme(const QString &text)
{
    // Two letters at least, so nothing like a drive letter counts as a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

} // namespace

bool ShellOpen(QWidget *owner, const QString &fileOrAddress)
{
    Q_UNUSED(owner);
    if (fileOrAddress.isEmpty()) return false;
    QUrl url;
    if (hasScheme(fileOrAddress)) {
        url = QUrl(fileOrAddress, QUrl::TolerantMode);
    } else if (fileOrAddress.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        url = QUrl(QStringLiteral("http://") + fileOrAddress, QUrl::TolerantMode);
    } else {
        url = QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath());
    }
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool RecycleFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).exists()) return false;
    // Without the user's data folder Qt cannot set up the home trash and drops the file into
    // "files/" below the working folder instead; make the folder, and undo such a move.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash)) return false;
    if (QDir::isAbsolutePath(inTrash)) return true;
    QFile::rename(inTrash, path);
    return false;
}

bool FileProperties(QWidget *owner, const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).exists()) return false;
    auto *dialog = new FilePropertiesDialog(path, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return true;
}

bool RunAndWait(const QString &commandLine)
{
    const QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return false;
    QProcess process;
    process.setProgram(parts.first());
    process.setArguments(parts.mid(1));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start();
    if (!process.waitForStarted(-1)) return false;
    process.waitForFinished(-1);
    return true;
}

} // namespace mDateien
