// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > External Link: the fields of the dialog and the anchor or link button they make.
#pragma once

#include <QString>
#include <QStringList>

class EntityTable;

// What Einfuegen puts around the selection.
struct WrapTexts {
    QString open;
    QString close;
    bool operator==(const WrapTexts &) const = default;
};

struct ExternLinkFields {
    QString url;
    QString name;
    QString target;
    QString displayed;   // the link text (starts with the document's selected text)
    QString title;
    QString statusbar;
    bool button = false; // style "Button": a form button that goes to the address
};

namespace ExternLink {

// The protocol list of the dialog, in order, and the address prefix each one puts in.
QStringList Services();
QString ServicePrefix(int index);

// The anchor (or, for the button style, the form with its button) for the fields. With
// entities the displayed name, status text, name and title are converted to entities; the
// address never is. Quotes in values are written "&quot;"; the status text and the button's
// address stand in JavaScript strings, so their "'" and "\" are escaped too.
WrapTexts Build(const ExternLinkFields &fields, const EntityTable *entities = nullptr);

// The address a bookmark puts in: a place inside the bookmark file ("#name") becomes the
// link from the document docFile to the bookmark file followed by that place.
QString BookmarkAddress(const QString &address, const QString &bookmarkFile,
                        const QString &docFile);

} // namespace ExternLink
