// SPDX-License-Identifier: GPL-3.0-or-later
// The Table toolbar's texts and the table wizard's table.
#include "markup/PrintQString.h"
#include "elements/TableMarkup.h"
#include "markup/mHTML.h"

#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Joins with CR LF, the line ending the table markup uses.
QString lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }

// A spec with only its cells set; every attribute keeps its default.
TableSpec grid(const QList<QStringList> &cells)
{
    TableSpec s;
    s.cells = cells;
    return s;
}

} // namespace

// Insert returns an opening and a closing text. The closing text starts with an empty line, so the
// rows begin on a line after "<TABLE>".
TEST(TableToolbar, TextsOfTheFourButtons)
{
    const TableMarkup::Wrap insert = TableMarkup::Insert(2, 2, false);
    EXPECT_EQ(insert.open, "<TABLE>");
    EXPECT_EQ(insert.close, lines({"", "<TR>", "\t<TD></TD>", "\t<TD></TD>", "</TR>", "<TR>",
                                   "\t<TD></TD>", "\t<TD></TD>", "</TR>", "</TABLE>"}));
    // With the tag case on, only the rows and cells are lowered here: TABLE is left to the
    // insertion engine.
    const TableMarkup::Wrap lower = TableMarkup::Insert(1, 1, true);
    EXPECT_EQ(lower.open, "<TABLE>");
    EXPECT_EQ(lower.close, lines({"", "<tr>", "\t<td></td>", "</tr>", "</TABLE>"}));

    // The opening ends inside the first cell, and the closing text finishes that cell and adds the
    // remaining two.
    const TableMarkup::Wrap row = TableMarkup::InsertRow(3, false);
    EXPECT_EQ(row.open, "<TR>\r\n\t<TD>");
    EXPECT_EQ(row.close, lines({"</TD>", "\t<TD></TD>", "\t<TD></TD>", "</TR>"}));

    // The header cell spans as many columns as were passed in.
    const TableMarkup::Wrap header = TableMarkup::Header(3, false);
    EXPECT_EQ(header.open, "<TR>\r\n\t<TH colspan=\"3\">");
    EXPECT_EQ(header.close, "</TH>\r\n</TR>");

    EXPECT_EQ(TableMarkup::GridColor(), " bgcolor=\"\"  bordercolor=\"\" bordercolorlight=\"\" "
                                        "bordercolordark=\"\"");
}

// The first row of cells is the header row. It is left out when all its cells are empty. Otherwise
// its empty cells become &nbsp;, while empty body cells stay empty.
TEST(TableWizardBuild, TablesOfTheEdgeCases)
{
    struct Row {
        const char *name;
        TableSpec spec;
        QString expected;
    };
    // Attributes are written in a fixed order (background, align, bgcolor, border, cellpadding,
    // cellspacing, width, height), whatever order they were set in.
    TableSpec attributes = grid({{"", ""}, {"a", "b"}});
    attributes.align = "center";
    attributes.bgcolor = "#FFFFFF";
    attributes.border = "1";
    attributes.width = "100%";
    attributes.bordercolordark = "   ";     // only blanks: no attribute
    attributes.backgroundLink = "bg.gif";
    attributes.padding = "2";
    attributes.spacing = "3";
    attributes.height = "50";
    TableSpec lower = grid({{"H", ""}, {"x", ""}});
    // With tagLcase, all four tag names (table, tr, th, td) are lowered by Build itself.
    lower.tagLcase = true;
    const Row rows[] = {
        {"empty header row is left out", grid({{"", ""}, {"a", ""}, {"", "d"}}),
         lines({"<TABLE>", "<TR>", "\t<TD>a</TD>", "\t<TD></TD>", "</TR>", "<TR>", "\t<TD></TD>",
                "\t<TD>d</TD>", "</TR>", "</TABLE>"})},
        {"one header cell, the others &nbsp;", grid({{"Name", "", ""}, {"1", "2", "3"}}),
         lines({"<TABLE>", "<TR>", "\t<TH>Name</TH>", "\t<TH>&nbsp;</TH>", "\t<TH>&nbsp;</TH>",
                "</TR>", "<TR>", "\t<TD>1</TD>", "\t<TD>2</TD>", "\t<TD>3</TD>", "</TR>",
                "</TABLE>"})},
        {"attributes in their order", attributes,
         lines({"<TABLE background=\"bg.gif\" align=\"center\" bgcolor=\"#FFFFFF\" border=\"1\" "
                "cellpadding=\"2\" cellspacing=\"3\" width=\"100%\" height=\"50\">",
                "<TR>", "\t<TD>a</TD>", "\t<TD>b</TD>", "</TR>", "</TABLE>"})},
        {"tag case on lowers all four names", lower,
         lines({"<table>", "<tr>", "\t<th>H</th>", "\t<th>&nbsp;</th>", "</tr>", "<tr>",
                "\t<td>x</td>", "\t<td></td>", "</tr>", "</table>"})},
        {"a quote in a value", [] {
             // An immediately called lambda, so the spec can be built and edited inside the braced
             // list.
             TableSpec s = grid({{""}, {""}});
             s.align = "le\"ft";
             return s;
         }(), lines({"<TABLE align=\"le&quot;ft\">", "<TR>", "\t<TD></TD>", "</TR>", "</TABLE>"})},
    };
    for (const Row &r : rows)
        EXPECT_EQ(TableMarkup::Build(r.spec), r.expected) << r.name;
}

// Cell text is always escaped for <, > and &. Only convSpecChar also replaces letters through the
// entity table, which mHTML::Configure loads from the program's SpecChar.txt. Configure must
// therefore run before Build.
TEST(TableWizardBuild, CellTextIsTextWithOrWithoutTheEntityTable)
{
    // The settings file goes into a temporary folder that is removed at the end of the test.
    QTemporaryDir dir;
    mHTML::Configure(TestEnv::programDir() + "/config/SpecChar.txt", dir.filePath("pmop.ini"));
    TableSpec s = grid({{"Größe <b>"}, {"ä & leer <sein>"}});
    EXPECT_EQ(TableMarkup::Build(s),
              lines({"<TABLE>", "<TR>", "\t<TH>Größe &lt;b&gt;</TH>", "</TR>", "<TR>",
                     "\t<TD>ä &amp; leer &lt;sein&gt;</TD>", "</TR>", "</TABLE>"}));
    s.convSpecChar = true;
    EXPECT_EQ(TableMarkup::Build(s),
              lines({"<TABLE>", "<TR>", "\t<TH>Gr&ouml;&szlig;e &lt;b&gt;</TH>", "</TR>", "<TR>",
                     "\t<TD>&auml; &amp; leer &lt;sein&gt;</TD>", "</TR>", "</TABLE>"}));
}
