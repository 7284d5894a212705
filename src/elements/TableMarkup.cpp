// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the Table toolbar and the table wizard.
#include "elements/TableMarkup.h"

#include "elements/ElementText.h"
#include "markup/mHTML.h"

using ElementText::kCrLf;

namespace TableMarkup {

namespace {

// The tag name as given in upper case, or lower-cased when lower is set: "TABLE" gives "table".
QString tag(const char *upper, bool lower)
{
    const QString n = QLatin1String(upper);
    return lower ? n.toLower() : n;
}

// An attribute for a setting: nothing when the setting is empty or only blanks.
void addAttr(QString &out, const char *name, const QString &value)
{
    // The blank test uses a trimmed copy, but the value passed on to Attr is the original one.
    if (!value.trimmed().isEmpty())
        out += ElementText::Attr(QLatin1String(name), value);
}

// Cell text is text: "<" and ">" never open a tag, and with escapeAmp "&" never starts a
// reference (SC2HTM has already encoded it otherwise).
QString textOfCell(const QString &text, bool escapeAmp)
{
    QString out;
    // The reservation leaves room for a few escapes; longer output still grows as needed.
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c == u'&' && escapeAmp)
            out += QStringLiteral("&amp;");
        else
            out += c;
    }
    return out;
}

} // namespace

// Writes the opening TABLE tag with its attributes, then an optional header row from cells[0],
// then one TR per remaining row, then the closing tag with no trailing line break. With no cells
// at all the result is the opening tag, a line break and the closing tag.
QString Build(const TableSpec &s)
{
    const QString table = tag("TABLE", s.tagLcase), tr = tag("TR", s.tagLcase),
                  th = tag("TH", s.tagLcase), td = tag("TD", s.tagLcase);
    const QString trOpen = u'<' + tr + u'>' + kCrLf;
    const QString trClose = QStringLiteral("</") + tr + u'>' + kCrLf;
    // With convSpecChar the text goes through SC2HTM and then has only "<" and ">" escaped, so the
    // "&" of the references SC2HTM produced stays intact; otherwise it is escaped in full, "&"
    // included. Empty text is returned untouched, so an empty body cell stays empty.
    auto cellText = [&s](const QString &text) {
        if (text.isEmpty())
            return text;
        return s.convSpecChar ? textOfCell(mHTML::SC2HTM(text, true), false)
                              : textOfCell(text, true);
    };
    QString out = u'<' + table;
    addAttr(out, "background", s.backgroundLink);
    addAttr(out, "align", s.align);
    addAttr(out, "bgcolor", s.bgcolor);
    addAttr(out, "bordercolor", s.bordercolor);
    addAttr(out, "bordercolorlight", s.bordercolorlight);
    addAttr(out, "bordercolordark", s.bordercolordark);
    // Unlike the settings above, these are tested with isEmpty alone, so a value of only blanks
    // still yields an attribute.
    const std::pair<const char *, const QString *> boxes[] = {
        {"border", &s.border}, {"cellpadding", &s.padding}, {"cellspacing", &s.spacing},
        {"width", &s.width}, {"height", &s.height}};
    for (const auto &[name, value] : boxes) {
        if (!value->isEmpty())
            out += ElementText::Attr(QLatin1String(name), *value);
    }
    out += u'>' + kCrLf;
    if (!s.cells.isEmpty()) {
        // One reservation and plain appends: the text grows once, cell by cell.
        const QString thOpen = QStringLiteral("\t<") + th + u'>';
        const QString thClose = QStringLiteral("</") + th + u'>' + kCrLf;
        const QString tdOpen = QStringLiteral("\t<") + td + u'>';
        const QString tdClose = QStringLiteral("</") + td + u'>' + kCrLf;
        // The estimate is 16 for the closing TABLE tag, the TR pair for each row, and for each
        // cell the TD pair plus its text plus 6, which covers an "&nbsp;". TH tags count as TD
        // tags because both names have two letters, and the header row counts like any other row.
        // Escaping can exceed the estimate, which only costs a regrowth.
        qsizetype size = out.size() + 16;
        for (const QStringList &row : s.cells) {
            size += trOpen.size() + trClose.size();
            for (const QString &text : row)
                size += tdOpen.size() + tdClose.size() + 6 + text.size();
        }
        out.reserve(size);
        const QStringList &header = s.cells.first();
        // The header row is written only when at least one of its cells has text. An all-empty
        // first row is dropped, and it is never written as a body row.
        bool hasHeader = false;
        for (const QString &text : header)
            hasHeader = hasHeader || !text.isEmpty();
        if (hasHeader) {
            out += trOpen;
            for (const QString &text : header) {
                out += thOpen;
                // An empty header cell gets "&nbsp;", while an empty body cell stays empty.
                out += text.isEmpty() ? QStringLiteral("&nbsp;") : cellText(text);
                out += thClose;
            }
            out += trClose;
        }
        // Row 0 is the header, so body rows start at 1.
        for (qsizetype r = 1; r < s.cells.size(); ++r) {
            out += trOpen;
            for (const QString &text : s.cells.at(r)) {
                out += tdOpen;
                out += cellText(text);
                out += tdClose;
            }
            out += trClose;
        }
    }
    out += QStringLiteral("</") + table + u'>';
    return out;
}

// "<TABLE>" goes before the selection. The close starts with a line break and holds rows copies of
// one row of empty cells. For columns 2 and rows 1, the close is CRLF, <TR>, two tab-indented
// <TD></TD> lines, </TR>, then </TABLE>; zero rows gives no TR at all.
Wrap Insert(int columns, int rows, bool tagLcase)
{
    const QString tr = tag("TR", tagLcase), td = tag("TD", tagLcase);
    QString row = u'<' + tr + u'>' + kCrLf;
    for (int i = 0; i < columns; ++i)
        row += QStringLiteral("\t<") + td + QStringLiteral("></") + td + u'>' + kCrLf;
    row += QStringLiteral("</") + tr + u'>' + kCrLf;
    QString close = kCrLf;
    for (int i = 0; i < rows; ++i)
        close += row;
    close += QStringLiteral("</TABLE>");
    return {QStringLiteral("<TABLE>"), close};
}

// The selection becomes the text of the first cell. The open part is the row tag and the first TD;
// the close ends that cell, adds columns - 1 empty cells and ends the row. With columns 1 or less,
// no empty cells follow.
Wrap InsertRow(int columns, bool tagLcase)
{
    const QString tr = tag("TR", tagLcase), td = tag("TD", tagLcase);
    QString close = QStringLiteral("</") + td + u'>' + kCrLf;
    for (int i = 1; i < columns; ++i)
        close += QStringLiteral("\t<") + td + QStringLiteral("></") + td + u'>' + kCrLf;
    close += QStringLiteral("</") + tr + u'>';
    return {u'<' + tr + u'>' + kCrLf + QStringLiteral("\t<") + td + u'>', close};
}

// One TH spanning all columns holds the selection; for columns 3 the open part ends in <TH
// colspan="3">. The attribute name is lower case whatever tagLcase says.
Wrap Header(int columns, bool tagLcase)
{
    const QString tr = tag("TR", tagLcase), th = tag("TH", tagLcase);
    return {u'<' + tr + u'>' + kCrLf + QStringLiteral("\t<") + th + QStringLiteral(" colspan=\"")
                + QString::number(columns) + QStringLiteral("\">"),
            QStringLiteral("</") + th + u'>' + kCrLf + QStringLiteral("</") + tr + u'>'};
}

// The four colour attributes with empty values, each preceded by a blank, for the user to fill in.
QString GridColor()
{
    return QStringLiteral(" bgcolor=\"\"  bordercolor=\"\" bordercolorlight=\"\" "
                          "bordercolordark=\"\"");
}

} // namespace TableMarkup
