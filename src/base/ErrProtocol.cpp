// SPDX-License-Identifier: GPL-3.0-or-later
// The error protocol: its text, its printed layout and the files it is written to.
#include "base/ErrProtocol.h"

#include "base/SafeFile.h"
#include "base/mDateien.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <sys/utsname.h>
#include <unistd.h>

namespace ErrProtocol {

namespace {

// Lines of the protocol are joined with CR LF here and split on it again in printLines, so the two
// must keep the same separator.
const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent(10, u' ');

// Falls back to the language's English name when the locale gives no name of its own.
QString languageName(const QLocale &locale)
{
    const QString native = locale.nativeLanguageName();
    return native.isEmpty() ? QLocale::languageToString(locale.language()) : native;
}

// LANG of the system-wide locale settings, as the distributions keep it.
QString systemLocaleName()
{
    // The files are tried in this order; one that can't be opened is skipped, and the first that
    // has a LANG line decides.
    for (const char *file : {"/etc/default/locale", "/etc/locale.conf"}) {
        QFile f(QString::fromLatin1(file));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Captures the value after LANG, with or without a leading quote: LANG="de_DE.UTF-8" gives
        // de_DE.UTF-8. Only the first 64 KiB of the file are searched.
        static const QRegularExpression lang(QStringLiteral("^\\s*LANG\\s*=\\s*\"?([^\"\\s]+)"),
                                             QRegularExpression::MultilineOption);
        const auto m = lang.match(QString::fromLocal8Bit(f.read(64 * 1024)));
        if (m.hasMatch()) return m.captured(1);
    }
    return {};
}

// The log is rewritten whole with the record added, so a full disk can't leave half a record
// or cut the records before it.
bool appendTo(const QString &path, const QByteArray &bytes)
{
    // When the log doesn't exist yet, this stays empty and the new file holds only the record.
    QByteArray all;
    SafeFile::Error error;
    // A log that exists but can't be read is left alone rather than overwritten with the new
    // record alone.
    if (SafeFile::exists(path) && !SafeFile::read(path, &all, &error)) return false;
    return SafeFile::write(path, all + bytes, &error);
}

bool folderWritable(const QString &dir)
{
    // Checks the folder itself, before any file name is added to it.
    return ::access(QFile::encodeName(dir).constData(), W_OK) == 0;
}

} // namespace

SystemInfo systemInfo()
{
    SystemInfo info;
    info.platform = QStringLiteral("Linux");
    // If uname fails, version and build stay empty.
    utsname u{};
    if (uname(&u) == 0) {
        const QString release = QString::fromLocal8Bit(u.release);
        // Release "6.8.12-arch1" gives version "6.8" and build "12". A release with no third
        // number gives build "0", because the empty capture converts to 0.
        static const QRegularExpression numbers(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
        const auto m = numbers.match(release);
        if (m.hasMatch()) {
            info.version = m.captured(1) + u'.' + m.captured(2);
            info.build = QString::number(m.captured(3).toUInt() & 0xFFFF);
        } else {
            info.version = release;
            info.build = QStringLiteral("0");
        }
        info.build += QStringLiteral("   ") + QString::fromLocal8Bit(u.version);
    }
    info.language = languageName(QLocale::system());
    const QString sys = systemLocaleName();
    const QLocale sysLocale(sys);
    // "unknown" is used when no LANG line was found, or when its value is read by QLocale as the C
    // locale.
    info.syslang = sys.isEmpty() || sysLocale.language() == QLocale::C ? QStringLiteral("unknown")
                                                                      : languageName(sysLocale);
    return info;
}

QString errorNrText(const mError::ErrInfo &error)
{
    return QString::number(error.number) + QStringLiteral(" (") + error.description + u')';
}

Fields fieldsFor(const mError::ErrInfo &error, const QString &module, const QString &procedure,
                 const QString &progInfo, const QDateTime &when)
{
    Fields f;
    f.errorNr = errorNrText(error);
    f.module = module;
    f.procedure = procedure;
    f.lastDllError = QString::number(error.lastSysError);
    f.source = error.source;
    f.progInfo = progInfo;
    // The date follows the system locale's short format, while the time always uses 24-hour
    // hh:mm:ss.
    f.date = QLocale::system().toString(when.date(), QLocale::ShortFormat);
    f.time = when.time().toString(QStringLiteral("hh:mm:ss"));
    // uname is called and the locale files are read again on every call.
    f.system = systemInfo();
    return f;
}

QString defaultProgInfo(const QString &title, const QString &version)
{
    // Title "Pennimore" and version "1.0.0" give "Pennimore (english)   V. 1.0.0", with three
    // spaces before "V.".
    return title + QStringLiteral(" (english) ") + QStringLiteral("  V. ") + version;
}

QString defaultProgInfo()
{
    QString version = QCoreApplication::applicationVersion();
#ifdef PM_VERSION
    // PM_VERSION is only used when the application sets no version of its own.
    if (version.isEmpty()) version = QStringLiteral(PM_VERSION);
#endif
    QString title = QCoreApplication::applicationName();
    if (title.isEmpty()) title = QStringLiteral("Pennimore");
    return defaultProgInfo(title, version);
}

QString commentLine()
{
    return QStringLiteral("An Error occurred, you should contact Tovik Brenn.") + kCrLf +
           QStringLiteral("Please send the Errorprotocol via EMail. Further Information and "
                          "Updates you can find in the Internet (WWW)");
}

QString text(const Fields &f)
{
    const QString sep(70, u'-');
    auto field = [](const QString &title, const QString &value) {
        return kIndent + title + u'\t' + value;
    };
    const QStringList lines = {
        sep,
        QStringLiteral("E R R O R P R O T O C O L"),
        sep,
        QStringLiteral("PROGRAM-INFO:"),
        kIndent + f.progInfo,
        sep,
        QStringLiteral("ERRORDESCRIPTION:"),
        field(QStringLiteral("Error-Nr:"), f.errorNr),
        field(QStringLiteral("Modul:"), f.module),
        field(QStringLiteral("Procedure:"), f.procedure),
        field(QStringLiteral("Last DLL Error:"), f.lastDllError),
        field(QStringLiteral("Source:"), f.source),
        field(QStringLiteral("Date/Time:"), f.date + QStringLiteral(" / ") + f.time),
        sep,
        QStringLiteral("SYSTEMINFO:"),
        field(QStringLiteral("Platform:"), f.system.platform),
        field(QStringLiteral("Version:"), f.system.version),
        field(QStringLiteral("Build:"), f.system.build),
        field(QStringLiteral("Language:"), f.system.language),
        field(QStringLiteral("Syslang:"), f.system.syslang),
        sep,
    };
    return lines.join(kCrLf);
}

QStringList printLines(const QString &protocol, int width, int indent)
{
    QStringList out;
    const QString lead(indent, u' ');
    // Width 10, indent 2: "aaaa bbbb cccc" gives "aaaa bbbb" and then "  cccc". "abcdefghijkl" has
    // no space, so it is cut hard to "abcdefghij" and "  kl".
    for (QString line : protocol.split(kCrLf)) {
        while (line.size() > width) {
            // The last space that leaves a piece of at most width characters with some text
            // in it; a single word longer than the line is cut.
            qsizetype firstText = 0;
            while (firstText < line.size() && line[firstText] == u' ') ++firstText;
            // The search runs backwards from index width, so the piece before the space is at most
            // width characters long.
            const qsizetype space = line.lastIndexOf(u' ', width);
            // A space inside the leading indent is not used, so a line is never cut to blanks
            // alone.
            const qsizetype cutAt = space > firstText ? space : width;
            out.append(line.left(cutAt));
            // The space at a soft cut is dropped; after a hard cut no character is dropped.
            const QString rest = line.mid(space > firstText ? cutAt + 1 : cutAt);
            if (rest.trimmed().isEmpty()) {
                line.clear();
                break;
            }
            // A hard cut shortens the line by width and adds indent back, so the loop only ends
            // while indent is below width.
            line = lead + rest;
        }
        out.append(line);
    }
    return out;
}

QString exeBaseName()
{
    const QString exe = QCoreApplication::applicationFilePath();
    const QString base = QFileInfo(exe).completeBaseName();
    // An empty application path would give an empty base, so a fixed name is used instead.
    return base.isEmpty() ? QStringLiteral("pennimore") : base;
}

QString appendToLog(const QString &protocol, const QString &programDir,
                    const QString &profileDir, const QString &base)
{
    // The trailing CR LF keeps each appended record apart from the next one.
    const QByteArray bytes = (protocol + kCrLf).toUtf8();
    // programDir is tried first and profileDir only after a failure there; an empty folder is
    // skipped.
    for (const QString &dir : {programDir, profileDir}) {
        if (dir.isEmpty()) continue;
        const QString path = mDateien::AddBackslash(dir) + base + QStringLiteral(".ept");
        if (appendTo(path, bytes)) return path;
    }
    return {};
}

QString savedPath(const QString &programDir, const QString &profileDir, const QString &base)
{
    // programDir is also chosen when there is no profileDir to fall back on, even if it can't be
    // written.
    const QString dir = folderWritable(programDir) || profileDir.isEmpty() ? programDir
                                                                            : profileDir;
    return mDateien::AddBackslash(dir) + base + QStringLiteral(".err");
}

bool save(const QString &path, const QString &protocol)
{
    SafeFile::Error error;
    // The .err file is replaced whole, unlike the .ept log, which keeps its earlier records.
    return SafeFile::write(path, (protocol + kCrLf).toUtf8(), &error);
}

} // namespace ErrProtocol
