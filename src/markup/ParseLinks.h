// SPDX-License-Identifier: GPL-3.0-or-later
// The link collector: attribute values of a page with the caption after their tag, and the
// kind of an address.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

namespace mHTML {

// One found link. offset is where the attribute's name starts in the text (lines for the
// link checker and the jump to a row come from it); for a file, in its bytes after any BOM.
struct FoundLink {
    QString caption;   // text after the tag, cleaned; the address when that is empty
    QString address;   // the attribute's value, blanks trimmed
    QString kind;      // URLType(address)
    qsizetype offset = 0;
    bool operator==(const FoundLink &) const = default;
};

// "www", "telnet", "gopher", "mailto", "file", "ftp" or "news" by the start of the address,
// any case. Secure web, script, data and phone addresses are "www" too: none of them names a
// local file. Everything else (relative paths, "#anchor") is "file".
QString URLType(const QString &address);
// The kinds the platform opens (web, mail, news, FTP, telnet, gopher); the rest are local.
bool IsRemoteType(const QString &kind);

// Answers "Is it possible that the Document is a Lycos Query?": true for Yes.
using AskLycos = std::function<bool()>;

// Appends the links of the attribute (any case) to links: the file's text when file is not
// empty, else text. With attribute empty, "HREF" and then "SRC" (the SRC links after the HREF
// links). An attribute counts inside a tag and followed by "="; its value may be in double or
// single quotes or bare. The caption runs from the end of the tag to the next "</" or the next
// tag holding the same attribute, whichever comes first. A marker that starts with "<" (such
// as "<A NAME") is found as a plain substring anywhere instead.
// An address containing "LYCOS" asks once per call; after Yes such addresses are left out.
// Without ask such addresses are kept. One pass over the text.
void ParseLinks(QList<FoundLink> &links, const QString &file, const QString &text,
                const QString &attribute, const AskLycos &ask = {});
// The same on a page given as UTF-8 (the edit control's own buffer), without a copy of the
// page; offsets count bytes.
void ParseLinksUtf8(QList<FoundLink> &links, QByteArrayView utf8, const QString &attribute,
                    const AskLycos &ask = {});

} // namespace mHTML
