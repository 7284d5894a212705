// SPDX-License-Identifier: GPL-3.0-or-later
// Our pictures for the HTML5 toolbar: a tag-shaped badge in its group's colour with a short
// label (the tooltip names the element in full).
#include "widgets/IconSketch.h"
#include "widgets/ToolbarIconTable.h"

#include <QPainterPath>

#include <utility>

namespace {

using S = IconSketch;

// Each group sets the badge colour through groupColour().
enum class Group { Structure, Block, Inline, Media, Input, Head };

// key is the toolbar key, and label is the one- or two-character text drawn inside the tag.
struct Badge {
    const char *key;
    const char *label;
    Group group;
};

// In the order of the toolbar.
constexpr Badge kBadges[] = {
    {"h5-header", "hd", Group::Structure}, {"h5-nav", "nv", Group::Structure},
    {"h5-main", "mn", Group::Structure},   {"h5-article", "ar", Group::Structure},
    {"h5-section", "sc", Group::Structure}, {"h5-aside", "as", Group::Structure},
    {"h5-footer", "ft", Group::Structure}, {"h5-figure", "fg", Group::Block},
    {"h5-details", "dt", Group::Block},    {"h5-dialog", "dg", Group::Block},
    {"h5-template", "tp", Group::Block},   {"h5-mark", "mk", Group::Inline},
    {"h5-time", "tm", Group::Inline},      {"h5-output", "ou", Group::Inline},
    {"h5-progress", "pg", Group::Inline},  {"h5-meter", "me", Group::Inline},
    {"h5-picture", "pi", Group::Media},    {"h5-video", "vi", Group::Media},
    {"h5-audio", "au", Group::Media},      {"h5-source", "so", Group::Media},
    {"h5-track", "tr", Group::Media},      {"h5-email", "@", Group::Input},
    {"h5-url", "//", Group::Input},        {"h5-tel", "#", Group::Input},
    {"h5-number", "12", Group::Input},     {"h5-range", "<>", Group::Input},
    {"h5-date", "31", Group::Input},       {"h5-timeinput", "hh", Group::Input},
    {"h5-color", "co", Group::Input},      {"h5-search", "?", Group::Input},
    {"h5-datalist", "dl", Group::Input},   {"h5-icon", "ic", Group::Head},
    {"h5-module", "js", Group::Head},
};

QColor groupColour(const S &s, Group g)
{
    switch (g) {
    case Group::Structure: return s.blue;
    case Group::Block: return s.green;
    case Group::Inline: return s.orange;
    case Group::Media: return s.red;
    case Group::Input: return s.yellow;
    case Group::Head: return s.grey;
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return s.ink;
}

// Each index instantiates its own function, so every badge gets a plain function pointer that
// matches Draw.
template<std::size_t I>
void badge(S &s)
{
    const Badge &b = kBadges[I];
    // A tag: a rounded body with a pointed left end.
    QPainterPath tag;
    // The point is at (0.5, 8) on the left. The body runs from x 3.5 to 15.5 and from y 2.5 to
    // 13.5.
    tag.moveTo(0.5, 8);
    tag.lineTo(3.5, 2.5);
    tag.lineTo(15.5, 2.5);
    tag.lineTo(15.5, 13.5);
    tag.lineTo(3.5, 13.5);
    tag.closeSubpath();
    // Filled with the group colour at 0.35 and outlined in the full colour.
    s.fill(tag, S::faint(groupColour(s, b.group), 0.35), groupColour(s, b.group), 1.0);
    // The label box starts at x 4, to the right of the point.
    s.glyph({4, 4, 10.5, 8}, QString::fromLatin1(b.label), s.ink);
}

template<std::size_t... I>
QList<ToolbarIconTable::Entry> entries(std::index_sequence<I...>)
{
    // Expands to one Entry per element of kBadges, so a badge appended to the array needs no other
    // change.
    return {ToolbarIconTable::Entry{kBadges[I].key, &badge<I>}...};
}

} // namespace

QList<ToolbarIconTable::Entry> ToolbarIconTable::html5Icons()
{
    // std::size makes the sequence 0..N-1 for all N badges.
    return entries(std::make_index_sequence<std::size(kBadges)>());
}
