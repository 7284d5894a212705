// SPDX-License-Identifier: GPL-3.0-or-later
// The journal folder: the unsaved text of modified documents, kept until they are saved.
#include "documents/JournalStore.h"

#include "base/SafeFile.h"
#include "encodings/EncodingLabels.h"
#include "documents/PreviewCopies.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// A journal file: a header of "key value" lines, an empty line, then exactly "length" bytes
// of text:
//   PMJOURNAL 1
//   path <percent-encoded UTF-8 path, empty for a new document>
//   encoding <encoding name, "-bom" appended when a BOM leads: utf-8-bom, shift_jis ...>
//   length <bytes>
namespace {

const QByteArray kMagic = "PMJOURNAL 1\n";
const QString kLockName = QStringLiteral("lock");

// The encoding's name, "-bom" appended when a BOM leads ("utf-8-bom").
QByteArray encodingName(const Document::Encoding &encoding)
{
    return encoding.bom ? encoding.name + "-bom" : encoding.name;
}

bool encodingFromName(const QByteArray &text, Document::Encoding *encoding)
{
    const bool bom = text.endsWith("-bom");
    const QByteArray name = EncodingLabels::nameOf(bom ? text.chopped(4) : text);
    if (name.isEmpty()) return false;
    *encoding = {name, bom};
    return true;
}

bool makePrivateDir(const QString &dir)
{
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        return false;
    return QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

JournalStore::JournalStore(const QString &profileDir)
    : m_root(QDir(profileDir).filePath(QStringLiteral("journal")) + QLatin1Char('/'))
{
}

JournalStore::~JournalStore()
{
    // A clean end: every document was saved or discarded, so the folder is empty.
    if (m_lock) {
        m_lock->unlock();
        QDir(m_session).removeRecursively();
    }
}

bool JournalStore::open()
{
    if (m_lock)
        return true;
    if (!makePrivateDir(m_root))
        return false;
    m_session = m_root + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
                + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('/');
    if (!makePrivateDir(m_session))
        return false;
    auto lock = std::make_unique<QLockFile>(m_session + kLockName);
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

QString JournalStore::copiesFile() const
{
    return m_session.isEmpty() ? QString() : m_session + QStringLiteral("copies");
}

QString JournalStore::newFile()
{
    return m_session + QString::number(++m_next) + QStringLiteral(".pmj");
}

QList<JournalStore::Entry> JournalStore::claimOrphans()
{
    QList<Entry> entries;
    const QFileInfoList dirs = QDir(m_root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                          QDir::Time | QDir::Reversed);
    for (const QFileInfo &dir : dirs) {
        const QString path = dir.absoluteFilePath() + QLatin1Char('/');
        if (path == m_session || m_claimedDirs.contains(path))
            continue;
        // Held by a running program (a window started with --new-instance): not ours.
        auto lock = std::make_unique<QLockFile>(path + kLockName);
        if (!lock->tryLock(0))
            continue;
        m_claimed.push_back(std::move(lock));
        m_claimedDirs.append(path);
        PreviewCopies::removeRecorded(path + QStringLiteral("copies"));
        QFileInfoList files = QDir(path).entryInfoList({QStringLiteral("*.pmj")}, QDir::Files);
        std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return a.completeBaseName().toInt() < b.completeBaseName().toInt();
        });
        for (const QFileInfo &file : std::as_const(files)) {
            Entry entry;
            if (salvage(file.absoluteFilePath(), &entry))
                entries.append(entry);
            else
                m_unreadable.append(file.absoluteFilePath());
        }
    }
    return entries;
}

QString JournalStore::moveAsideUnreadable()
{
    if (m_unreadable.isEmpty()) return QString();
    const QString aside = QFileInfo(m_root.chopped(1)).path() + QStringLiteral("/journal-damaged/");
    if (!makePrivateDir(aside)) return QString();
    bool all = true;
    QStringList left;
    for (const QString &file : std::as_const(m_unreadable)) {
        // The run's folder name keeps journals of different runs apart.
        const QFileInfo info(file);
        const QString target = aside + info.dir().dirName() + QLatin1Char('-') + info.fileName();
        if (QFile::rename(file, target)) continue;
        all = false;
        left.append(file);
    }
    m_unreadable = left;
    return all ? aside : QString();
}

void JournalStore::settle(const Entry &entry)
{
    if (!entry.file.isEmpty()) QFile::remove(entry.file);
}

void JournalStore::finishOrphans()
{
    for (auto &lock : m_claimed)
        lock->unlock();
    for (const QString &dir : std::as_const(m_claimedDirs)) {
        if (QDir(dir).entryList({QStringLiteral("*.pmj")}, QDir::Files).isEmpty())
            QDir(dir).removeRecursively();
    }
    m_claimed.clear();
    m_claimedDirs.clear();
    m_unreadable.clear();
}

bool JournalStore::write(const QString &file, const Entry &entry, QString *error)
{
    QByteArray bytes = kMagic;
    bytes += "path " + entry.path.toUtf8().toPercentEncoding() + '\n';
    bytes += "encoding " + encodingName(entry.encoding) + '\n';
    bytes += "length " + QByteArray::number(entry.text.size()) + "\n\n";
    bytes += entry.text;
    // The text may be private: nobody else may read it, not even for a moment.
    SafeFile::Error failure;
    if (!SafeFile::write(file, bytes, &failure, nullptr, 0600)) {
        if (error) *error = failure.description;
        return false;
    }
    return true;
}

bool JournalStore::read(const QString &file, Entry *entry)
{
    Entry result;
    if (!salvage(file, &result) || result.damaged)
        return false;
    *entry = std::move(result);
    return true;
}

bool JournalStore::salvage(const QString &file, Entry *entry)
{
    QByteArray bytes;
    SafeFile::Error failure;
    if (!SafeFile::read(file, &bytes, &failure) || !bytes.startsWith(kMagic))
        return false;
    const qsizetype headerEnd = bytes.indexOf("\n\n", kMagic.size() - 1);
    if (headerEnd < 0)
        return false;
    Entry result;
    qint64 length = -1;
    bool haveEncoding = false;
    const QByteArrayList lines = bytes.mid(kMagic.size(), headerEnd - kMagic.size() + 1)
                                     .split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (key == "path")
            result.path = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        else if (key == "encoding")
            haveEncoding = encodingFromName(value, &result.encoding);
        else if (key == "length")
            length = value.toLongLong();
    }
    const qsizetype textStart = headerEnd + 2;
    // The length is checked against the bytes that are there; either way all of them are
    // kept, since a wrong length says nothing about which bytes are the text.
    result.damaged = !haveEncoding || length < 0 || length != bytes.size() - textStart;
    if (!haveEncoding) result.encoding = Document::Encoding::Utf8;
    result.text = bytes.mid(textStart);
    result.file = file;
    *entry = std::move(result);
    return true;
}
