// SPDX-License-Identifier: GPL-3.0-or-later
// The meta tag dialog's lines, the value it offers for a name, and the text it inserts.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace MetaTags {

// One finished tag: <META http-equiv="name" content="value"> or with name=.
QString Line(bool httpEquiv, const QString &name, const QString &value, bool tagLcase);

// Where the dialog's tags go into a document and the text that goes there: one tag per line,
// no empty line, on the lines before "</HEAD>" (at the end of the line above it when it
// starts its line, so the tags take that line's indentation), or at the start of a document
// without one. Empty lines of the list are dropped, and so is a tag whose name (or
// http-equiv) the head or an earlier line has already: no page gets a second author. The
// text is empty when nothing is left.
struct Insertion {
    qsizetype at = 0;
    QString text;
};
Insertion HeadInsertion(QStringView document, const QStringList &sortedLines);

// What the value field offers for a name.
struct Offer {
    enum class Source { Text, Fixed, Languages, ContentTypes };
    Source source = Source::Text;
    QString value;          // Text: the value; Fixed: the entry selected at first
    QStringList choices;    // Fixed: the entries; list files: filled by the form
    bool isList() const { return source != Source::Text; }
};

struct Context {
    QString userName;       // Pers/Name
    QString email;          // Pers/Email
    QString homepage;       // Pers/Homepage ("http://" when missing)
    QString version;        // "major.minor.revision"
    int year = 0;
};

// The offer for a name, compared lower-cased.
Offer OfferFor(const QString &name, const Context &context);

} // namespace MetaTags
