// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/ProjectModel.h"

#include <QDir>

QString ProjectModel::key(const QString &path)
{
    // Cleans the path, so "C:/x//y/../z.htm" and "C:/x/z.htm" give the same key. An empty path
    // stays empty, and add never makes an empty key a member.
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

void ProjectModel::setName(const QString &name)
{
    // Members and keys are always cleared together, so they stay in step; the settings and the
    // saved flag are left as they were.
    m_name = name;
    if (name.isEmpty()) {
        m_members.clear();
        m_keys.clear();
    }
}

bool ProjectModel::isMember(const QString &path) const
{
    return m_keys.contains(key(path));
}

bool ProjectModel::add(const QString &path)
{
    const QString k = key(path);
    bool added = false;
    // The cheap checks come before SafeFile::info, so only a new, non-empty key costs a look at
    // the disk.
    if (!k.isEmpty() && !m_keys.contains(k) && SafeFile::info(k).isFile) {
        m_members.append(k);
        m_keys.insert(k);
        added = true;
    }
    // Set even when nothing was added, as the header states for any call.
    m_saved = false;
    return added;
}

bool ProjectModel::remove(const QString &path)
{
    const QString k = key(path);
    m_saved = false;
    // remove reports whether the key was present, which decides the result without a second
    // lookup.
    if (!m_keys.remove(k))
        return false;
    // removeOne is enough because m_keys ensures m_members never holds a key twice.
    m_members.removeOne(k);
    return true;
}

void ProjectModel::clear()
{
    // The two reserved fields are kept here, unlike the named fields.
    for (ProjectFile::TextField *f : {&m_settings.rootDir, &m_settings.serverAdd,
                                      &m_settings.imageDir, &m_settings.cssDir,
                                      &m_settings.indexFile, &m_settings.jsDir})
        f->setText(QString());
    m_settings.replaceRoot = false;
    m_settings.lineDel = 0;
    m_members.clear();
    m_keys.clear();
}

void ProjectModel::setReplaceRoot(bool v)
{
    m_settings.replaceRoot = v;
    m_saved = false;
}

void ProjectModel::setText(ProjectFile::TextField &field, const QString &value)
{
    field.setText(value);
    m_saved = false;
}

bool ProjectModel::save(const QString &file, SafeFile::Error *error)
{
    if (!ProjectFile::save(file, m_settings, m_members, error))
        return false;
    m_saved = true;
    m_name = file;
    return true;
}

QStringList ProjectModel::adopt(const QString &file, const ProjectFile::Contents &contents,
                                const std::function<void(qsizetype)> &progress)
{
    // clear() keeps the name and the saved flag, so both are set explicitly below.
    clear();
    m_name = file;
    if (contents.settings)
        m_settings = *contents.settings;
    QStringList missing;
    qsizetype done = 0;
    m_members.reserve(contents.members.size());
    m_keys.reserve(contents.members.size());
    for (const QString &path : contents.members) {
        // One look at each file: large projects load in about the time the disk needs.
        const QString k = key(path);
        // An empty path is reported as missing but never added, since an empty key cannot be a
        // member.
        if (k.isEmpty()) {
            missing.append(path);
        } else if (!m_keys.contains(k)) {
            m_members.append(k);
            m_keys.insert(k);
            if (!SafeFile::info(k).isFile)
                missing.append(k);
        }
        // Every listed path counts, duplicates and empty ones included, so the last call reports
        // contents.members.size().
        if (progress)
            progress(++done);
    }
    // The project counts as saved after adopting, whether or not any files are missing.
    m_saved = true;
    return missing;
}

qsizetype ProjectModel::removeAll(const QStringList &paths)
{
    QSet<QString> gone;
    gone.reserve(paths.size());
    for (const QString &path : paths) {
        const QString k = key(path);
        // Only keys that were really members go into gone, so a path given twice is counted once.
        if (m_keys.remove(k))
            gone.insert(k);
    }
    if (gone.isEmpty())
        return 0;
    // All members are removed in one pass with removeIf instead of one removeOne per path; the
    // order of the rest is kept.
    m_members.removeIf([&gone](const QString &member) { return gone.contains(member); });
    m_saved = false;
    return gone.size();
}
