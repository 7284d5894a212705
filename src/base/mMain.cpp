// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers of the start-up module shared by every subsystem.
#include "base/mMain.h"

#include "base/mError.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"

#include <QList>
#include <QMutex>

namespace mMain {

namespace {

// Characters that make a neighbour part of the same word for the whole-word test.
bool isWordChar(QChar c)
{
    static const QString chars = QString::fromUtf8(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00DC\u00A7$&`\u00B0#1234567890"
        "abcdefghijklmnopqrstuvwxyz^\u00B4@\u20AC\u00B5|~");
    return !c.isNull() && chars.contains(c);
}

// A missing neighbour (start or end of the text) is passed as QChar() and is no word char.
bool wordBoundary(QChar left, QChar right) { return !isWordChar(left) && !isWordChar(right); }

} // namespace

QString ReplaceEx(const QString &text, const QString &find, const QString &replacement,
                  bool replaceAll, bool wholeWord, int *count)
{
    // The search goes on one character after the start of each hit, in the changed text, so
    // a hit may begin inside the replacement just made and run on into the text after it.
    // Two exceptions keep that sound: a replacement that holds the searched text again from
    // its second character on would be found forever, so the search goes on after it; and an
    // empty replacement goes on at the hit's place, so no character is skipped.
    // The result is built in one pass; nothing is inserted into a growing string.
    int hits = 0;
    if (find.isEmpty() || text.isEmpty()) {
        if (count) *count = 0;
        return text;
    }
    const qsizetype n = text.size(), m = find.size(), r = replacement.size();
    const bool loops = replacement.indexOf(find, 1) >= 0;
    const bool stepOne = !loops && r > 1;
    // Places j in the replacement where a hit could begin and run on into the following
    // text: the rest of the replacement is a proper beginning of find.
    QList<qsizetype> boundary;
    if (stepOne) {
        for (qsizetype j = 1; j < r; ++j) {
            if (r - j < m && QStringView(find).startsWith(QStringView(replacement).mid(j)))
                boundary.append(j);
        }
    }

    QString out;
    out.reserve(n + (r > m ? (r - m) * 16 : 0));
    qsizetype pos = 0;          // first character of text not yet in out
    bool justReplaced = false;  // out ends with the replacement of the last hit
    for (;;) {
        bool found = false;
        if (justReplaced && !boundary.isEmpty()) {
            for (qsizetype j : boundary) {
                const qsizetype inRep = r - j, need = m - inRep;
                if (pos + need > n ||
                    QStringView(text).mid(pos, need) != QStringView(find).mid(inRep))
                    continue;
                const QChar right = pos + need < n ? text[pos + need] : QChar();
                if (wholeWord && !wordBoundary(replacement[j - 1], right)) continue;
                out.chop(inRep);
                out += replacement;
                pos += need;
                found = true;
                break;
            }
        }
        if (!found) {
            qsizetype from = pos;
            for (;;) {
                const qsizetype at = text.indexOf(find, from);
                if (at < 0) break;
                if (wholeWord) {
                    const QChar left = at > pos ? text[at - 1]
                                                : (out.isEmpty() ? QChar() : out.back());
                    const QChar right = at + m < n ? text[at + m] : QChar();
                    if (!wordBoundary(left, right)) {
                        from = at + 1;
                        continue;
                    }
                }
                out += QStringView(text).mid(pos, at - pos);
                out += replacement;
                pos = at + m;
                found = true;
                break;
            }
        }
        if (!found) break;
        ++hits;
        justReplaced = true;
        if (!replaceAll) break;
    }
    out += QStringView(text).mid(pos);
    if (count) *count = hits;
    return out;
}

QString FileLCase(const QString &link, const QString &iniFile)
{
    QString result = link;
    mError::runSteps(QStringLiteral("mMain"), QStringLiteral("FileLCase"), {[&] {
        const QString value = Setting::text(iniFile, Key::AllgLCFiles);
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        if (!ok) throw mError::PmError(13, QStringLiteral("Type mismatch"));
        if (number != 0) result = link.toLower();
    }});
    return result;
}

namespace {

struct Help {
    QMutex mutex;
    QString contextFile;
    QString current;
};

Help &help()
{
    static Help h;
    return h;
}

} // namespace

void SetContextHelpFile(const QString &path)
{
    QMutexLocker lock(&help().mutex);
    help().contextFile = path;
}

void SetContextHelp(bool on)
{
    QMutexLocker lock(&help().mutex);
    help().current = on ? help().contextFile : QString();
}

QString HelpFile()
{
    QMutexLocker lock(&help().mutex);
    return help().current;
}

} // namespace mMain
