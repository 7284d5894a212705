// SPDX-License-Identifier: GPL-3.0-or-later
// The work log: which file a closed document's record goes to, the record, the append.
#include "documents/WorkLog.h"

#include "base/SafeFile.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/WorkTime.h"
#include "base/mDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace WorkLog {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Keeps the trailing slash, so folder + name rebuilds the path; a path with no slash has an empty
// folder.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// The program folder of an installed program is read-only: its logs go to the profile.
QString writableFolder(const QString &folder, const QString &programDir,
                       const QString &profileDir)
{
    // Both sides are cleaned, so "/opt/pm" and "/opt/pm/" compare equal; a folder elsewhere is
    // kept as given.
    if (QDir::cleanPath(folder) == QDir::cleanPath(programDir)
        && !QFileInfo(programDir).isWritable())
        return mDateien::AddBackslash(profileDir);
    return folder;
}

} // namespace

Settings read(const QString &iniFile, const QString &programDir)
{
    const QString dir = mDateien::AddBackslash(programDir);
    Settings s;
    s.enable = Setting::flag(iniFile, Key::LogEnable);
    s.statBar = Setting::flag(iniFile, Key::LogStatBar);
    s.option = Setting::number(iniFile, Key::LogOption) == 0 ? 0 : 1;
    s.filename = Setting::path(iniFile, Key::LogFilename, dir);
    s.docFolder = Setting::flag(iniFile, Key::LogDocFolder);
    s.folder = Setting::path(iniFile, Key::LogFolder, dir);
    s.prefix = Setting::text(iniFile, Key::LogPrefix);
    return s;
}

Target targetFor(const Settings &settings, const QString &filename, const QString &caption,
                 const QString &programDir, const QString &profileDir)
{
    Target t;
    if (settings.option == 0) {
        t.label = QStringLiteral("File: ");
        const QString file = settings.filename;
        // Only the folder part is swapped. With programDir "/opt/pm" not writable,
        // "/opt/pm/pm.log" becomes the profile folder plus "pm.log".
        t.file = writableFolder(folderOf(file), programDir, profileDir)
                 + file.mid(folderOf(file).size());
        return t;
    }
    t.label = QStringLiteral("File:");
    QString folder;
    if (settings.docFolder)
        folder = filename.isEmpty() ? mDateien::AddBackslash(programDir) : folderOf(filename);
    else
        folder = mDateien::AddBackslash(settings.folder);
    folder = writableFolder(folder, programDir, profileDir);
    QString name;
    if (filename.isEmpty()) {
        // A new document is named by its caption, without the prefix.
        name = caption + QStringLiteral(".txt");
    } else {
        name = filename.mid(folderOf(filename).size());
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // The extension after the last dot becomes "txt": with prefix "pmlog_", "/w/index.html"
        // gives "/w/pmlog_index.txt".
        name = settings.prefix + (dot < 0 ? name : name.left(dot + 1)) + QStringLiteral("txt");
    }
    t.file = folder + name;
    return t;
}

QByteArray record(const QString &label, const QString &name, const QDateTime &start,
                  const QDateTime &end, qint64 seconds)
{
    // Start and end use the system locale's short date-time form, so the record's text follows the
    // user's locale.
    const QLocale locale = QLocale::system();
    const QString text = label + name + kCrLf
                         + QStringLiteral("\tStarttime: ")
                         + locale.toString(start, QLocale::ShortFormat) + kCrLf
                         + QStringLiteral("\tEndtime: ")
                         + locale.toString(end, QLocale::ShortFormat) + kCrLf
                         + QStringLiteral("\tEdittime: ") + WorkTime::format(seconds) + kCrLf;
    return text.toUtf8();
}

bool append(const QString &file, const QByteArray &bytes, int *errorNumber,
            QString *errorText)
{
    // Fills whichever outputs were passed and returns false, so each failure path ends in one
    // return.
    auto fail = [&](int number) {
        if (errorNumber) *errorNumber = number;
        if (errorText) *errorText = QString::fromLocal8Bit(std::strerror(number));
        return false;
    };
    const QByteArray name = SafeFile::encodeName(file);
    // O_APPEND puts every write at the current end of the file. O_CREAT makes a missing log with
    // mode 0666 less the umask. O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // A write may take only part of the bytes, so the loop goes on from where it stopped; a call
    // interrupted by a signal is retried.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as ENOSPC.
            const int number = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail(number);
        }
        data += n;
        left -= n;
    }
    // close can report a failure of the earlier writes, so its failure counts as a failed append.
    if (::close(fd) != 0) return fail(errno);
    return true;
}

QString failureMessage(int errorNumber, const QString &errorText)
{
    return ErrorText::message(QStringLiteral("Can't write to Log-File."), errorText, errorNumber);
}

} // namespace WorkLog
