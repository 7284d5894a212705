// SPDX-License-Identifier: GPL-3.0-or-later
// FileCommands: the file's encoding and line endings, chosen from a list by the user.
#include "documents/FileCommands.h"

#include "documents/frmDocument.h"
#include "encodings/EncodingLabels.h"
#include "platform/Prompter.h"

namespace {

// The encodings offered for saving: each one of the menus, UTF-8 also with a BOM, UTF-16
// always with one (a UTF-16 file without a BOM is not recognised on reading).
QList<TextEncoding> savingChoices()
{
    QList<TextEncoding> list;
    for (const QByteArray &name : EncodingLabels::offered()) {
        // The second field is the BOM flag: true only for the two UTF-16 names, so every other
        // offered encoding is listed without a BOM.
        const TextEncoding e{name, name == "utf-16le" || name == "utf-16be"};
        list.append(e);
        // The BOM variant is placed right after plain UTF-8, so the two show next to each other in
        // the list.
        if (e.isUtf8()) list.append(TextEncoding::Utf8Bom);
    }
    return list;
}

QStringList namesOf(const QList<TextEncoding> &list)
{
    QStringList names;
    for (const TextEncoding &e : list) names.append(e.displayName());
    return names;
}

} // namespace

void FileCommands::ReopenWithEncoding()
{
    frmDocument *doc = activeDocument();
    if (!doc || doc->Filename().isEmpty()) return;
    QList<TextEncoding> list;
    // Reading offers each encoding once, always without a BOM.
    for (const QByteArray &name : EncodingLabels::offered()) list.append({name, false});
    // The current encoding is preselected by its name with the BOM flag false; if it is not in the
    // list, indexOf gives -1 and qMax turns that into 0, the first entry.
    const auto picked = Prompter::instance().choice(
        QStringLiteral("Reopen with Encoding"),
        QStringLiteral("Read '%1' again as:").arg(doc->Filename()), namesOf(list),
        int(qMax(0, list.indexOf(TextEncoding{doc->document().encoding().name, false}))));
    // A cancelled dialog gives an empty optional, and an index outside the list is ignored; in
    // both cases the document is left as it is.
    if (!picked || *picked < 0 || *picked >= list.size()) return;
    doc->ReopenWithEncoding(list.at(*picked));
    UpdateItems();
}

void FileCommands::SaveWithEncoding()
{
    frmDocument *doc = activeDocument();
    if (!doc) return;
    const QList<TextEncoding> list = savingChoices();
    const auto picked = Prompter::instance().choice(
        QStringLiteral("Save with Encoding"), QStringLiteral("Save the document as:"),
        namesOf(list), int(qMax(0, list.indexOf(doc->document().encoding()))));
    if (!picked || *picked < 0 || *picked >= list.size()) return;
    doc->SaveWithEncoding(list.at(*picked));
    UpdateItems();
}

void FileCommands::ConvertLineEnds()
{
    frmDocument *doc = activeDocument();
    if (!doc) return;
    // kinds and names are parallel: names[i] labels kinds[i], and the picked index selects from
    // kinds.
    const LineEnds::Kind kinds[] = {LineEnds::Kind::LF, LineEnds::Kind::CRLF, LineEnds::Kind::CR};
    const QStringList names = {QStringLiteral("LF (Linux, macOS)"),
                               QStringLiteral("CR LF (Windows)"),
                               QStringLiteral("CR (classic Mac OS)")};
    // This stays 0 (LF) when the document's line ends match none of the three kinds.
    int current = 0;
    for (int i = 0; i < 3; ++i)
        if (kinds[i] == doc->lineEnds()) current = i;
    const auto picked = Prompter::instance().choice(
        QStringLiteral("Convert Line Endings"), QStringLiteral("Write every line break as:"),
        names, current);
    // The bounds 0..2 match the three entries of kinds.
    if (!picked || *picked < 0 || *picked > 2) return;
    doc->ConvertLineEnds(kinds[*picked]);
    UpdateItems();
}
