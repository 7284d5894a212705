// SPDX-License-Identifier: GPL-3.0-or-later
// The tag insertion on the active document, and the tags of files dropped on an editor.
#pragma once

#include "markup/InsertApplier.h"
#include "projects/InsertFile.h"

#include <QString>

#include <functional>

class FileCommands;

// FileCommands owns one; the markup commands, typing aids, macros and dropped files insert
// through it.
class DocumentInsertion {
public:
    DocumentInsertion(FileCommands &files, std::function<bool()> tagLcase);

    // Wraps the active document's selection in open and close (wrap), or replaces it by open.
    // Without an active document: mError::PmError 91.
    void insert(const QString &open, const QString &close, bool wrap);
    void Einfuegen(const QString &open, const QString &close) { insert(open, close, true); }
    void EinfuegenOne(const QString &text) { insert(text, QString(), false); }

    // Puts a generated file tag into the active document: a link around the selection, a
    // picture at the caret, a style sheet or script link on a line of its own above
    // "</HEAD>". Nothing for Place::Nothing or without an active document.
    void insertTag(const mInsertFile::FileTag &tag);
    // Inserts the tag for file into the active document docFile by the file's type (a link,
    // picture, style sheet or script tag) and returns its markup; "" when nothing went in.
    QString InsertFileByType(const QString &file, const QString &docFile);

private:
    FileCommands &m_files;
    InsertApplier m_applier;
};
