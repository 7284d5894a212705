// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end tags of an HTML text: which tag is at a place, its partner, open elements.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The rules behind paired-tag typing and the Format menu's tag commands. They read the text
// the way a browser tokenises it where that matters to a writer: comments, <!...> and <?...?>
// hold no tags, quoted attribute values may hold ">", and the contents of script, style,
// textarea and title are text up to their own end tag. Offsets count QString characters.
namespace TagPairs {

// Elements that never have an end tag (area, br, img, input, meta, ...); any letter case.
bool IsVoid(QStringView name);

struct Tag {
    qsizetype start = 0;     // the "<"
    qsizetype end = 0;       // one past the ">" (or the text's end for an unfinished tag)
    QString name;            // as written
    bool closing = false;    // </name>
    bool selfClosing = false;  // <name/> or a void element
    qsizetype nameStart() const { return start + (closing ? 2 : 1); }
    qsizetype nameEnd() const { return nameStart() + name.size(); }
    bool operator==(const Tag &) const = default;
};

// The start tag whose ">" is typed at the end of `before` (the text up to the caret): its
// name when before ends inside "<name ..." outside any quoted value; none for end tags,
// comments, declarations, "<name/" and void elements. Looks back at most a few thousand
// characters, so a key costs the same in any page.
std::optional<QString> StartTagToClose(QStringView before);

// True when `before` (the text up to the caret) ends inside a comment or in the text of a
// script or style element, where typing is no markup.
bool InRawText(QStringView before);

// The innermost element open at `pos` (its start tag before pos, its end tag not): the name
// to complete "</" with. End tags close the nearest open element of their name; stray end
// tags are passed over.
std::optional<QString> OpenElementAt(QStringView text, qsizetype pos);

// The tag that contains pos: from before its "<" to after its ">"; where an end tag and a
// start tag meet, the one that starts at pos.
std::optional<Tag> TagAt(QStringView text, qsizetype pos);
// The partner of tag: the end tag of a start tag or the start tag of an end tag, counting
// nested elements of the same name. None for void elements and unmatched tags.
std::optional<Tag> MatchingTag(QStringView text, const Tag &tag);

// True when the start of a page declares HTML5: "<!DOCTYPE html>" with no public identifier.
bool Html5Doctype(QStringView pageStart);

// An element: its start tag and, unless void or unclosed, its end tag.
struct Element {
    Tag open;
    std::optional<Tag> close;
    qsizetype start() const { return open.start; }
    qsizetype end() const { return close ? close->end : open.end; }
    qsizetype contentStart() const { return open.end; }
    qsizetype contentEnd() const { return close ? close->start : open.end; }
};
// The element whose tag holds pos, or else the innermost element around pos.
std::optional<Element> ElementAt(QStringView text, qsizetype pos);

} // namespace TagPairs
