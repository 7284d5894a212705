// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/ExplorerRules.h"

#include "base/mDateien.h"

#include <QHash>

namespace ExplorerRules {

namespace {

// One row per group: the lower-case extensions separated by single spaces, then the group's key
// and its display text.
struct GroupRow {
    const char *extensions;
    const char *key;
    const char *text;
};

const GroupRow kGroups[] = {
    {"htm html asp shtml shtm stm", "HTML", "HTML Files"},
    {"xml", "XML", "XML Files"},
    {"zip cab rar lzh lha ace arj jar arc zoo bh tar uue xxe", "Bin", "Archives"},
    {"exe dll ocx class", "EXE", "Programs"},
    {"java", "Java", "Java Files"},
    {"js", "JavaScript", "JavaScript Files"},
    {"bas frm cls ctl dsr pag dob vbp", "VB", "VB Files"},
    {"vbs", "VBScript", "VBScript Files"},
    {"c cpp cxx h hpp hxx", "C", "C/C++ Files"},
    {"pas pp dpr ~pa ~dp ~dpr ~dfm ~pas dfm", "Pascal", "Pascal Files"},
    {"pl cgi cf", "Perl", "Perl Files"},
    {"sql", "SQL", "SQL Files"},
    {"css", "Css", "Style Sheets Files"},
    {"txt log", "Text", "Textfiles"},
    {"bmp jpg jpeg gif png dib", "Graphic", "Graphics"},
    {"hhp chm hhc hhk", "HTMLHelp", "HTML Help Files"},
};

// Built once, on first use, from kGroups. If one extension appeared in two rows, insert would keep
// the later row's group.
const QHash<QString, Group> &groupTable()
{
    static const QHash<QString, Group> table = [] {
        QHash<QString, Group> t;
        for (const GroupRow &row : kGroups) {
            const Group g{QString::fromLatin1(row.key), QString::fromLatin1(row.text)};
            // Splits on single spaces, so each row must put exactly one space between extensions.
            for (const QString &ext : QString::fromLatin1(row.extensions).split(u' '))
                t.insert(ext, g);
        }
        return t;
    }();
    return table;
}

// The first entry, the one a new user starts with, lists what a site is made of; projects
// have a tree of their own. Entry numbers are stored (Explorer/DefExt), so they stay put.
const char *const kPatterns[] = {
    "*.htm;*.html;*.shtml;*.css;*.js;*.svg;*.png;*.jpg;*.jpeg;*.gif;*.webp;*.ico;*.xml;*.json;*.txt",
    "*.htm;*.html;*.shtml", "*.asp", "*.css", "*.java", "*.js", "*.pl;*.cgi;*.cf",
    "*.bas;*.frm;*.cls;*.ctl;*.dsr;*.pag;*.dob", "*.vbs", "*.c;*.cpp;*.cxx;*.h;*.hpp;*.hxx",
    "*.pas;*.pp", "*.sql", "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.dib", "*.txt", "All files",
};
// The number of entries in kPatterns. The last one, "All files", is the fallback of NameFilters
// and StartPattern.
constexpr int kPatternCount = int(sizeof(kPatterns) / sizeof(kPatterns[0]));

// An exact match against a list separated by spaces. An empty ext matches nothing, since no list
// has an empty entry.
bool oneOf(const QString &ext, const char *list)
{
    return QString::fromLatin1(list).split(u' ').contains(ext);
}

} // namespace

Group GroupOf(const QString &path)
{
    // An extension in upper case, such as "HTM", is lowered to "htm" and finds the HTML group. No
    // extension, or an unknown one, gives Other.
    const QString ext = mDateien::FileExtension(path).toLower();
    const auto it = groupTable().constFind(ext);
    if (ext.isEmpty() || it == groupTable().constEnd())
        return {QStringLiteral("Other"), QStringLiteral("Other Files")};
    return *it;
}

QString RootText(const QString &projectName)
{
    // An empty name gives "New Project"; any other name goes through ShortFileName with 30.
    return projectName.isEmpty() ? QStringLiteral("New Project")
                                 : mDateien::ShortFileName(projectName, 30);
}

QStringList FilterPatterns()
{
    QStringList list;
    for (const char *p : kPatterns)
        list.append(QString::fromLatin1(p));
    return list;
}

QStringList NameFilters(int index)
{
    // Indexes out of range, negative ones included, fall back to the last entry, "All files".
    if (index < 0 || index >= kPatternCount)
        index = kPatternCount - 1;
    const QString pattern = QString::fromLatin1(kPatterns[index]);
    // Every file, also those without a dot.
    if (pattern == QLatin1String("All files"))
        return {QStringLiteral("*")};
    // The entry is split at its semicolons: index 6 gives *.pl, *.cgi and *.cf.
    return pattern.split(u';');
}

int StartPattern(bool lastType, int defExt, const QString &recentFile)
{
    // Without lastType the stored default is bounded to the entries: 20 gives 14, and -1 gives 0.
    if (!lastType)
        return qBound(0, defExt, kPatternCount - 1);
    // With lastType but no recent file, the first entry is chosen.
    if (recentFile.isEmpty())
        return 0;
    const QString ext = mDateien::FileExtension(recentFile).toLower();
    struct Row {
        const char *extensions;
        int index;
    };
    // Maps extensions to entries in kPatterns: pmp leads to entry 0, and the Perl row maps to 6
    // although it comes late in the list.
    static const Row rows[] = {
        {"pmp", 0}, {"htm html shtml shtm stm xml", 1}, {"asp", 2}, {"css", 3}, {"java", 4},
        {"js", 5}, {"bas frm cls ctl dsr pag dob", 7}, {"vbs", 8}, {"c cpp cxx h hpp hxx", 9},
        {"pas pp dpr ~pa ~dp ~dpr ~dfm ~pas dfm", 10}, {"pl cgi cf", 6}, {"sql", 11},
        {"txt", 13},
    };
    for (const Row &row : rows) {
        // The first row that holds the extension wins. An unknown or empty extension falls to "All
        // files".
        if (!ext.isEmpty() && oneOf(ext, row.extensions))
            return row.index;
    }
    return kPatternCount - 1;
}

PreviewKind PreviewOf(const QString &path)
{
    const QString ext = mDateien::FileExtension(path).toLower();
    // Pictures here include webp and svg, which the Graphic group lacks. Anything else, an empty
    // extension too, is previewed as text.
    if (oneOf(ext, "bmp jpg jpeg gif png dib webp svg"))
        return PreviewKind::Picture;
    if (oneOf(ext, "htm html shtml shtm stm xhtml xml"))
        return PreviewKind::Page;
    return PreviewKind::Text;
}

QString PictureInfoHtml(const QString &typeName, int width, int height, int depth,
                        qint64 bytes)
{
    // Only typeName is HTML-escaped; the four numbers fill %1 to %4 in order.
    return QStringLiteral("<b>Pictureinfo:</b><br><br>Type: ") + typeName.toHtmlEscaped()
        + QStringLiteral("<br>Width: %1 Pixel<br>Height: %2 Pixel<br>Colordepth: %3 Bit<br>"
                         "Filesize: %4 Byte")
              .arg(width).arg(height).arg(depth).arg(bytes);
}

Side SideOf(int alignEx)
{
    // Values outside Top to Right give Left, and values inside are cast directly, so the enum's
    // values must run without gaps from Top to Right.
    if (alignEx < Top || alignEx > Right)
        return Left;
    return Side(alignEx);
}

} // namespace ExplorerRules
