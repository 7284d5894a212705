// SPDX-License-Identifier: GPL-3.0-or-later
// The files a template chooser lists: the shipped folder (read-only once installed) and the
// user's own folder in the profile, and the rules for naming, renaming, deleting and saving.
#pragma once

#include <QList>
#include <QString>

class AppPaths;

class TemplateStore {
public:
    struct Entry {
        QString name;   // the file name
        QString path;   // the file the name stands for
        bool shipped = false;  // comes from the program folder (no user copy of that name)
    };

    // Why a change was refused; None when it was done.
    enum class Result {
        Done,
        BadName,     // empty, ".", "..", a "/" or a NUL: it would leave the folder
        IsDefault,   // the default template can not be renamed or deleted
        Exists,      // the new name is taken by another template
        Missing,     // no template of that name
        ReadOnly,    // a shipped file: the user has no copy to change
        Failed,      // the file system refused; see error()
    };

    // Both folders end with "/". userDir is created (and seeded) by seed().
    TemplateStore(const QString &shippedDir, const QString &userDir);
    // The program's "Templates" and "Scripts" folders with the user's folders of the same
    // names in the profile folder.
    static TemplateStore templates(const AppPaths &paths);
    static TemplateStore scripts(const AppPaths &paths);

    QString shippedDir() const { return m_shippedDir; }
    QString userDir() const { return m_userDir; }

    // The first use makes the user's folder and copies the shipped files into it; a folder
    // that exists already is left as it is. False (error() says why) when it can't be made.
    bool seed();

    // Regular, not hidden files of both folders, sorted by name; a user file hides the shipped
    // file of the same name.
    QList<Entry> list() const;
    // The file a name stands for (the user's first), "" when neither folder has it.
    QString pathOf(const QString &name) const;

    // A name that stays inside the folder: not "", ".", "..", and without "/" or NUL.
    static bool validName(const QString &name);
    // The default template is compared without regard to case.
    static bool isDefault(const QString &name, const QString &defaultName);
    // The file name "Save as Template" uses: typed as it is when it holds a ".", else typed +
    // "." + the document's type ("htm" when it has none).
    static QString saveName(const QString &typed, const QString &docType);

    // Renames the user's file from to to. defaultName: the default template's name, or "" in
    // script mode.
    Result rename(const QString &from, const QString &to, const QString &defaultName);
    // Deletes the user's file name for good.
    Result remove(const QString &name, const QString &defaultName);
    // Writes bytes as the user's file name (replacing an older one), through SafeFile.
    Result save(const QString &name, const QByteArray &bytes);

    QString error() const { return m_error; }

private:
    QString m_shippedDir;
    QString m_userDir;
    QString m_error;
};
