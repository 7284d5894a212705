// SPDX-License-Identifier: GPL-3.0-or-later
// Following links: the link word at a position, what it names, and where an anchor stands.
#pragma once

#include <QString>
#include <QStringList>

namespace LinkRules {

// Letters and digits of any script, and _ @ . / \ : | % # < - ~
bool isLinkChar(QChar c);

// The run of link characters around column (from 0) of the line; a remote address goes on
// over its query ("?a=1&b=2") up to a blank, a quote or a bracket of a tag.
QString wordAt(const QString &line, int column);

struct Link {
    QString link;     // full path of a local file, the remote address, "#name", "<BODY>"
    QString target;   // the "#" part of a local file link
    QString type;     // URLType of the word
    bool operator==(const Link &) const = default;
};

// What a link word names (GetLink after the word was found). A local word is resolved against
// docFolder; its "?query" is cut and %-escapes decoded; the link is empty unless that names
// an existing file (not a folder).
Link resolve(const QString &word, const QString &docFolder);

// "#" and three or six hexadecimal digits.
bool isColourValue(const QString &word);

// The file's extension (with its dot, any case) is one of those in graphExt (".jpg.gif...").
bool isPicture(const QString &file, const QString &graphExt);

// The graphics program's command line split into program and arguments, then every "%1"
// filled with the file; without "%1" the file is one more argument. Empty when no program.
QStringList graphicsCommand(const QString &commandLine, const QString &file);

// Where the anchor name stands in text: the name or id attribute (any element, any quoting)
// whose value is name. -1 when there is none; length receives the attribute's length.
qsizetype anchorPosition(const QString &text, const QString &name, qsizetype *length);

// Line and column (from 0) of an offset; a line break is LF, CR LF or a lone CR.
void lineColumnOf(const QString &text, qsizetype offset, int *line, int *column);

} // namespace LinkRules
