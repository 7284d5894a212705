// SPDX-License-Identifier: GPL-3.0-or-later
// The four whole-document transforms of the Edit menu: texts, functions, selection restore.
#include "markup/DocTransforms.h"

#include "markup/mHTML.h"

namespace DocTransforms {

const Info &info(Kind kind)
{
    // The table is indexed by the Kind value, so its entries must stay in the enum's order.
    static const Info infos[] = {
        {"EditSpecChar2HTM", "Special Char to HTML",
         "Converting special Characters into HTML Code...", ""},
        {"EditHTM2SpecChar", "HTML to Special Char",
         "Converting HTML Code into special Characters...", ""},
        {"EditStripTags", "Remove all Tags", "Removing all HTML Tags...",
         "Would you like to remove all HTML Tags?"},
        {"EditReplaceTabWithSpace", "Replace Tabs with Space", "Replacing Tabs with Spaces...",
         ""},
    };
    return infos[static_cast<int>(kind)];
}

QString Apply(Kind kind, const QString &text, int tabSize)
{
    switch (kind) {
    case Kind::SpecChar2HTM: return mHTML::SC2HTMKeepingReferences(text, true);
    case Kind::HTM2SpecChar: return mHTML::HTM2SC(text);
    case Kind::StripTags: return mHTML::StripHTML(text);
    case Kind::ReplaceTabWithSpace: return ReplaceTabWithSpace(text, tabSize);
    }
    // Reached only for a value outside the four kinds; the text is returned unchanged.
    return text;
}

QString ReplaceTabWithSpace(const QString &text, int tabSize)
{
    // Text without a tab is returned as it is, with no copy made.
    if (!text.contains(u'\t'))
        return text;
    QString out = text;
    // Each tab becomes exactly tabSize blanks rather than running to the next tab stop: "a\tb"
    // with 4 gives "a    b". A negative size counts as 0, which deletes the tabs.
    out.replace(u'\t', QString(std::max(tabSize, 0), u' '));
    return out;
}

InsertEngine::SelRange RestoreRange(InsertEngine::SelRange remembered, int lineCount)
{
    if (remembered.endLine >= lineCount) {
        remembered.startLine = std::max(lineCount - 1, 0);
        remembered.endLine = remembered.startLine;
    }
    return remembered;
}

} // namespace DocTransforms
