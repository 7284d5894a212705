// SPDX-License-Identifier: GPL-3.0-or-later
// Find, replace and go to line: options, texts and decisions that are not the edit control's.
#include "editing/FindReplace.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

namespace FindReplace {

namespace {

} // namespace

// Each flag is read from iniFile on its own through Setting::flag; nothing is cached, so every
// call reads the file again.
Options readOptions(const QString &iniFile)
{
    Options o;
    o.matchCase = Setting::flag(iniFile, Key::FindReplaceMatchCase);
    o.wholeWord = Setting::flag(iniFile, Key::FindReplaceWholeWord);
    return o;
}

void writeOptions(const QString &iniFile, const Options &options)
{
    // Both flags are set on one group and stored by the single commit that follows them.
    SettingsGroup group(iniFile);
    group.setFlag(Key::FindReplaceMatchCase, options.matchCase);
    group.setFlag(Key::FindReplaceWholeWord, options.wholeWord);
    group.commit();
}

QString initialFindText(const QString &selText, const QString &lastFindString)
{
    // A selection holding either kind of line break, or an empty one, falls back to the last
    // search; "foo" is used as it stands, "a\r\nb" is not.
    if (!selText.isEmpty() && !selText.contains(u'\n') && !selText.contains(u'\r'))
        return selText;
    return lastFindString;
}

QString noMoreMatchesQuestion()
{
    return QStringLiteral("No more matches found.\r\nDo you want to start searching from the beginning?");
}

QString notFoundMessage(const QString &findText)
{
    return QStringLiteral("Can't find '%1'.").arg(findText);
}

QString replacedMessage(int count)
{
    return count == 1 ? QStringLiteral("1 replacement made.")
                      : QStringLiteral("%1 replacements made.").arg(count);
}

std::optional<int> gotoLine(const QString &typed, int lineCount, QString *message)
{
    bool ok = false;
    const qlonglong n = typed.trimmed().toLongLong(&ok);
    if (ok && n >= 1 && n <= lineCount)
        return int(n - 1);
    // The message is written only on failure; on success *message is left as it was.
    if (message)
        *message = QStringLiteral("Please enter a line number from 1 to %1.").arg(lineCount);
    return std::nullopt;
}

QString gotoLinePrompt(int lineCount)
{
    return QStringLiteral("Line number (1 - %1):").arg(lineCount);
}

QPoint clearOfMatch(const QRect &dialog, const QRect &matchLine, const QRect &area)
{
    if (!dialog.intersects(matchLine))
        return dialog.topLeft();
    constexpr int gap = 8;
    // above is the top that ends the dialog gap pixels over the line; below starts gap pixels
    // under it, with +1 because QRect::bottom is inclusive.
    const int above = matchLine.top() - gap - dialog.height();
    const int below = matchLine.bottom() + 1 + gap;
    const bool aboveFits = above >= area.top();
    const bool belowFits = below + dialog.height() <= area.bottom() + 1;
    int y;
    if (aboveFits && belowFits)
        y = qAbs(above - dialog.top()) <= qAbs(below - dialog.top()) ? above : below;
    else if (aboveFits || belowFits)
        y = aboveFits ? above : below;
    else
        y = matchLine.top() - area.top() >= area.bottom() - matchLine.bottom()
                ? area.top() : area.bottom() + 1 - dialog.height();
    return {dialog.left(), y};
}

} // namespace FindReplace
