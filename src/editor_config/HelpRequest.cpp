// SPDX-License-Identifier: GPL-3.0-or-later
// What "Help" in the editor does with the word at the caret, and the program's help anchors.
#include "editor_config/HelpRequest.h"

#include <QDir>
#include <QFileInfo>

namespace mHelp {

// Two texts differ only in their first word: "The File" is for a help menu item, "This File" for
// the document's default help.
QString msgHelpItemMissing()
{
    return QStringLiteral("The File doesn't exist.\n"
                          "Check the Path to this File in the Options Dialog.");
}

QString msgDefHelpMissing()
{
    return QStringLiteral("This File doesn't exist.\n"
                          "Check the Path to this File in the Options Dialog.");
}

QString msgNeedsRuntime()
{
    return QStringLiteral(
        "This File needs a special runtime environment you have probably not installed.");
}

namespace {

// True only for an .html or .htm file (suffix compared case-insensitively) lying directly in
// ourHelpDir. Both folders are made absolute and cleaned, so "/p/help/a.htm" with ourHelpDir
// "/p/help/" compares "/p/help" with "/p/help". An empty ourHelpDir never matches.
bool isOurs(const QString &file, const QString &ourHelpDir)
{
    if (ourHelpDir.isEmpty()) return false;
    const QFileInfo fi(file);
    const QString suffix = fi.suffix().toLower();
    if (suffix != QLatin1String("html") && suffix != QLatin1String("htm")) return false;
    const QString dir = QDir::cleanPath(fi.absolutePath());
    return dir == QDir::cleanPath(QFileInfo(ourHelpDir).absoluteFilePath());
}

} // namespace

HelpRequest DisplayHelp(const QString &defHelp, const QString &word, const QString &ourHelpDir)
{
    if (defHelp.isEmpty()) return {};
    if (!word.isEmpty()) {
        // Only the last three characters are tested, with no dot, and this comes before isOurs, so
        // a .chm always gets a keyword lookup. With an empty word, every kind of file is just
        // opened.
        if (defHelp.endsWith(QLatin1String("hlp"), Qt::CaseInsensitive)
            || defHelp.endsWith(QLatin1String("chm"), Qt::CaseInsensitive))
            return {HelpAction::KeywordLookup, defHelp, word};
        if (isOurs(defHelp, ourHelpDir)) return {HelpAction::OpenAtWord, defHelp, word};
    }
    return {HelpAction::OpenFile, defHelp, QString()};
}

QString wordAt(const QString &line, int column)
{
    auto isWord = [&](int i) {
        return i >= 0 && i < line.size()
               && (line[i].isLetterOrNumber() || line[i] == QLatin1Char('_'));
    };
    // The column is clamped to 0..length. When no word character is there, the one before it is
    // tried: in "foo bar", column 3 (the blank) gives "foo" and column 7 (past the end) gives
    // "bar".
    int pos = qBound(0, column, int(line.size()));
    if (!isWord(pos)) {
        if (!isWord(pos - 1)) return QString();
        --pos;
    }
    // Any Unicode letter or digit counts, as does "_". The span grows both ways from pos, and end
    // is inclusive, hence the +1.
    int start = pos;
    int end = pos;
    while (isWord(start - 1)) --start;
    while (isWord(end + 1)) ++end;
    return line.mid(start, end - start + 1);
}

} // namespace mHelp
