// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's rules that need no window: which group of the project tree a file goes to,
// the file patterns of the disk browser, what the preview shows, the docking sides.
#pragma once

#include <QString>
#include <QStringList>

namespace ExplorerRules {

// A group node of the project tree: its key and its text.
struct Group {
    QString key;
    QString text;
};

// The group of a file by its lower-cased extension; "Other" for unknown or no extension.
Group GroupOf(const QString &path);

// The root node's text: "New Project" without a project file, else the file's path
// shortened to 30 characters.
QString RootText(const QString &projectName);

// The disk browser's pattern list (index 0 "*.pmp" ... 14 "*.*"), and one entry split into
// name filters.
QStringList FilterPatterns();
QStringList NameFilters(int index);
// The pattern the disk browser starts with: with lastType, the entry for the type of
// recentFile ("*.pmp" when there is none); else defExt (clamped into the list).
int StartPattern(bool lastType, int defExt, const QString &recentFile);

// What the preview tab shows for a file.
enum class PreviewKind { Picture, Page, Text };
PreviewKind PreviewOf(const QString &path);
// The picture info below a previewed picture.
QString PictureInfoHtml(const QString &typeName, int width, int height, int depth,
                        qint64 bytes);
// A text preview shows no more than this many bytes of the file.
constexpr qint64 kTextPreviewBytes = 64 * 1024;

// Docking sides as the settings store them: 0 floating, 1 top, 2 bottom, 3 left, 4 right.
enum Side { Floating = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
// An "AlignEx" value; anything out of range docks on the left.
Side SideOf(int alignEx);

} // namespace ExplorerRules
