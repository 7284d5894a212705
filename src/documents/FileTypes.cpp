// SPDX-License-Identifier: GPL-3.0-or-later
// File types: colouring mode, help type, and the filters of the Open and Save dialogs.
#include "documents/FileTypes.h"

#include <QStringList>

namespace FileTypes {

namespace {

// Compares exactly and case-sensitively against each listed name, so every caller lower-cases the
// extension first; an extension matching no entry gives false.
bool in(const QString &ext, std::initializer_list<const char *> list)
{
    for (const char *e : list)
        if (ext == QLatin1StringView(e)) return true;
    return false;
}

} // namespace

// The groups are tested in order and the first match wins. Perl extensions return false and leave
// *mode as it was. Any other unlisted extension, including an empty one, sets ModeOther and
// returns true. For example, "CPP" becomes "cpp" and gives ModeCpp.
bool ModeFor(const QString &extension, int *mode)
{
    const QString ext = extension.toLower();
    if (in(ext, {"htm", "html", "shtml", "shtm", "stm", "asp"})) *mode = ModeHTML;
    else if (in(ext, {"xml", "xsl"})) *mode = ModeXML;
    else if (ext == u"css") *mode = ModeCSS;
    else if (in(ext, {"java", "js"})) *mode = ModeJava;
    else if (in(ext, {"pl", "cgi", "cf"})) return false;
    else if (in(ext, {"bas", "frm", "cls", "ctl", "dsr", "pag", "dob", "vbs"})) *mode = ModeBasic;
    else if (in(ext, {"c", "cpp", "cxx", "h", "hpp", "hxx"})) *mode = ModeCpp;
    else if (in(ext, {"pas", "pp", "dpr", "dfm", "~pa", "~dp", "~dpr", "~dfm", "~pas"}))
        *mode = ModePascal;
    else if (ext == u"sql") *mode = ModeSQL;
    else *mode = ModeOther;
    return true;
}

QString LanguageFor(int mode)
{
    // Style sheets colour, fold by rule and complete with the control's CSS lexer.
    static const char *const names[] = {"HTML",   "XML", "Java", "Basic", "C/C++",
                                        "Pascal", "SQL", "CSS"};
    // The table is indexed directly by mode, so its order must follow the mode numbering. A
    // negative mode or one above ModeCSS gives an empty string instead of reading past the table.
    return mode >= 0 && mode <= ModeCSS ? QString::fromLatin1(names[mode]) : QString();
}

// This is grouped more finely than ModeFor. "asp" gets its own type apart from HTML, "java" and
// "js" differ, and "vbs" is split from the other Basic names. Perl gets type 6 instead of no
// answer, and anything unlisted gives 12. For example, "VBS" gives 8.
int HelpTypeFor(const QString &extension)
{
    const QString ext = extension.toLower();
    if (in(ext, {"htm", "html", "shtml", "shtm", "stm"})) return 0;
    if (ext == u"asp") return 1;
    if (in(ext, {"xml", "xsl"})) return 2;
    if (ext == u"css") return 3;
    if (ext == u"java") return 4;
    if (ext == u"js") return 5;
    if (in(ext, {"pl", "cgi", "cf"})) return 6;
    if (in(ext, {"bas", "frm", "cls", "ctl", "dsr", "pag", "dob"})) return 7;
    if (ext == u"vbs") return 8;
    if (in(ext, {"c", "cpp", "cxx", "h", "hpp", "hxx"})) return 9;
    if (in(ext, {"pas", "pp", "dpr", "dfm", "~pa", "~dp", "~dpr", "~dfm", "~pas"})) return 10;
    if (ext == u"sql") return 11;
    return 12;
}

// Also the first entry of DialogFilter, which is why entry 1 is the projects entry.
QString ProjectFilter() { return QStringLiteral("Pennimore Projects (*.pmp)"); }

QString DialogFilter()
{
    // The classic "Name (*.a;*.b)" captions with the pattern lists the dialog understands.
    static const QStringList entries = {
        ProjectFilter(),
        QStringLiteral("HTML Files (*.htm *.html *.shtml)"),
        QStringLiteral("Active Server Pages (*.asp)"),
        QStringLiteral("Cascading Style Sheets (*.css)"),
        QStringLiteral("Java Files (*.java)"),
        QStringLiteral("Java Scripts (*.js)"),
        QStringLiteral("Perl Files (*.pl *.cgi *.cf)"),
        QStringLiteral("VB (*.bas *.frm *.cls *.ctl *.dsr *.pag *.dob)"),
        QStringLiteral("VBScripts (*.vbs)"),
        QStringLiteral("C/C++ (*.c *.cpp *.cxx *.h *.hpp *.hxx)"),
        QStringLiteral("Pascal Files (*.pas *.pp)"),
        QStringLiteral("SQL (*.sql)"),
        QStringLiteral("Textfiles (*.txt)"),
        QStringLiteral("All Files (*)"),
    };
    // The list is built once. Its order fixes the 1-based entry numbers that ExtensionForEntry and
    // FilterIndexFor rely on, so inserting an entry shifts both.
    return entries.join(QStringLiteral(";;"));
}

QString ExtensionForEntry(int entry)
{
    const QStringList entries = DialogFilter().split(QStringLiteral(";;"));
    // Entry numbers below 1 or past the last entry fall back to "htm".
    if (entry < 1 || entry > entries.size()) return QStringLiteral("htm");
    const QString &caption = entries[entry - 1];
    const qsizetype star = caption.indexOf(QStringLiteral("(*."));
    // "All Files (*)" has no "(*." pattern, so entry 14 lands here and gives "htm".
    if (star < 0) return QStringLiteral("htm");
    const qsizetype from = star + 3;
    qsizetype to = from;
    while (to < caption.size() && caption[to] != u' ' && caption[to] != u')') ++to;
    return caption.mid(from, to - from);
}

// The numbers returned must match the positions in DialogFilter. "txt" gives 13, and any unlisted
// extension gives 14, the all-files entry.
int FilterIndexFor(const QString &extension)
{
    const QString ext = extension.toLower();
    if (ext == u"pmp") return 1;
    if (in(ext, {"htm", "html"})) return 2;
    if (ext == u"asp") return 3;
    if (ext == u"css") return 4;
    if (ext == u"java") return 5;
    if (ext == u"js") return 6;
    if (in(ext, {"pl", "cgi", "cf"})) return 7;
    if (in(ext, {"bas", "frm", "cls", "ctl", "dsr", "pag", "dob"})) return 8;
    if (ext == u"vbs") return 9;
    if (in(ext, {"c", "cpp", "cxx", "h", "hpp", "hxx"})) return 10;
    if (in(ext, {"pas", "pp", "dpr", "~pa", "~dp"})) return 11;
    if (ext == u"sql") return 12;
    if (ext == u"txt") return 13;
    return 14;
}

} // namespace FileTypes
