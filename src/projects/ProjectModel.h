// SPDX-License-Identifier: GPL-3.0-or-later
// The open project: its file name, saved flag, members and site settings.
#pragma once

#include "projects/ProjectFile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ProjectModel {
public:
    // The project file's full path; "" when never saved or loaded. Setting "" empties the
    // member list.
    QString name() const { return m_name; }
    void setName(const QString &name);
    // True right after saving, and after loading when every listed file was found.
    bool saved() const { return m_saved; }
    void setSaved(bool saved) { m_saved = saved; }

    // Members are full paths in the order of addition, kept as cleaned paths; two spellings of
    // one path are one member, names differing in case are two.
    const QStringList &members() const { return m_members; }
    bool isMember(const QString &path) const;
    // Adds path when the file exists and is not a member yet; any call marks the project
    // changed. True when it was added.
    bool add(const QString &path);
    // Removes the member; any call marks the project changed. True when it was a member.
    bool remove(const QString &path);
    // Empties the settings (text fields "", no root replacement, CR LF) and the members;
    // name and saved flag stay.
    void clear();

    // The site settings. Every setter but that of the line break marks the project changed.
    QString rootDir() const { return m_settings.rootDir.text(); }
    QString serverAdd() const { return m_settings.serverAdd.text(); }
    QString imageDir() const { return m_settings.imageDir.text(); }
    QString cssDir() const { return m_settings.cssDir.text(); }
    QString indexFile() const { return m_settings.indexFile.text(); }
    QString jsDir() const { return m_settings.jsDir.text(); }
    bool replaceRoot() const { return m_settings.replaceRoot; }
    int lineDel() const { return m_settings.lineDel; }
    void setRootDir(const QString &v) { setText(m_settings.rootDir, v); }
    void setServerAdd(const QString &v) { setText(m_settings.serverAdd, v); }
    void setImageDir(const QString &v) { setText(m_settings.imageDir, v); }
    void setCssDir(const QString &v) { setText(m_settings.cssDir, v); }
    void setIndexFile(const QString &v) { setText(m_settings.indexFile, v); }
    void setJsDir(const QString &v) { setText(m_settings.jsDir, v); }
    void setReplaceRoot(bool v);
    void setLineDel(int v) { m_settings.lineDel = qint16(v); }
    // Files written while the project is open use CR LF.
    bool enableCRLF() const { return m_settings.lineDel == 0; }
    const ProjectFile::Settings &settings() const { return m_settings; }

    // Writes the project file; on success the project is saved under file. Fails without
    // writing when there are no members.
    bool save(const QString &file, SafeFile::Error *error);
    // Takes a project file's contents read from file: clear(), name, settings (cleared for
    // the older layout), then each listed path as a member, whose file need not exist. Gives
    // the members whose files are missing, so the caller asks once what to do with all of
    // them. progress is told how many listed paths are done after each one.
    QStringList adopt(const QString &file, const ProjectFile::Contents &contents,
                      const std::function<void(qsizetype)> &progress = {});
    // Removes every member of paths in one pass over the members and marks the project
    // changed when any was one. Gives how many were removed.
    qsizetype removeAll(const QStringList &paths);

    // The form members are compared in.
    static QString key(const QString &path);

private:
    void setText(ProjectFile::TextField &field, const QString &value);

    QString m_name;
    bool m_saved = true;
    QStringList m_members;
    QSet<QString> m_keys;
    ProjectFile::Settings m_settings;
};
