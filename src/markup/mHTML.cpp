// SPDX-License-Identifier: GPL-3.0-or-later
// Entities and tag removal: the program-wide entity table and the text helpers around it.
#include "markup/mHTML.h"
#include "base/SafeFile.h"

#include "base/mError.h"
#include "base/AnsiText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "markup/FindChar.h"

#include <QFile>

#include <algorithm>

namespace mHTML {

namespace {

// The paths from Configure and the table they fill. Configure clears loaded, LoadWords sets it,
// and Table() checks it.
struct State {
    QString specCharFile;
    QString iniFile;
    EntityTable table;
    bool loaded = false;
};

// A function-local static is built on first use, so it does not depend on when other globals are
// initialised.
State &state()
{
    static State s;
    return s;
}

// At most five bad lines are listed, then a count of the rest; for example, eight bad lines give
// five entries and " and 3 more."
QString describeBadLines(const QString &path, const QList<EntityTable::BadLine> &bad)
{
    QString text = QStringLiteral("Invalid lines in '%1' (code 0-255, a tab, the entity):")
                       .arg(path);
    const int shown = std::min<int>(bad.size(), 5);
    for (int i = 0; i < shown; ++i) {
        // A line is shown by its start: a damaged file may hold one of many megabytes.
        const QString &line = bad[i].text;
        const QString start = line.size() > 80 ? line.left(80) + QStringLiteral("...") : line;
        text += QStringLiteral(" line %1 \"%2\";").arg(bad[i].lineNumber).arg(start);
    }
    if (bad.size() > shown)
        text += QStringLiteral(" and %1 more.").arg(bad.size() - shown);
    return text;
}

} // namespace

void Configure(const QString &specCharFile, const QString &iniFile)
{
    State &s = state();
    s.specCharFile = specCharFile;
    s.iniFile = iniFile;
    // The previous file's entries are discarded, so nothing from an old configuration reaches a
    // conversion after this.
    s.table = EntityTable();
    s.loaded = false;
}

void LoadWords()
{
    State &s = state();
    // The exceptions from the settings are set before the table file is read, as two separate
    // steps.
    mError::runSteps(QStringLiteral("mHTML"), QStringLiteral("LoadWords"), {
        [&] {
            s.table.setExceptions(Setting::text(s.iniFile, Key::AllgSCExcept));
        },
        [&] {
            QByteArray bytes;
            SafeFile::Error error;
            // A file that cannot be read ends this step with an error before any entry is set.
            if (!SafeFile::read(s.specCharFile, &bytes, &error))
                throw mError::PmError(53, QStringLiteral("File not found: ") + s.specCharFile);
            QList<EntityTable::BadLine> bad;
            s.table.setEntries(EntityTable::parse(AnsiText::decode(bytes), &bad));
            // The good rows stay in use whatever the answer; Retry reads the file again.
            if (!bad.isEmpty())
                throw mError::PmError(13, describeBadLines(s.specCharFile, bad));
        },
    });
    // Set once runSteps returns, so later Table() calls use the table without reading the file
    // again.
    s.loaded = true;
}

const EntityTable &Table()
{
    // The file is read on the first call after Configure, not at start-up.
    if (!state().loaded)
        LoadWords();
    return state().table;
}

QString SC2HTM(const QString &text, bool useExceptions, const EntityTable &table)
{
    if (text.isEmpty())
        return {};
    return table.decodeThenEncode(text, useExceptions);
}

QString SC2HTM(const QString &text, bool useExceptions)
{
    // Empty text returns before Table() is reached, so an empty conversion never triggers loading
    // the file.
    if (text.isEmpty())
        return {};
    return SC2HTM(text, useExceptions, Table());
}

QString SC2HTMKeepingReferences(const QString &text, bool useExceptions,
                                const EntityTable &table)
{
    if (text.isEmpty())
        return {};
    return table.encodeKeepingReferences(text, useExceptions);
}

QString SC2HTMKeepingReferences(const QString &text, bool useExceptions)
{
    // As in SC2HTM, empty text does not touch the program-wide table.
    if (text.isEmpty())
        return {};
    return SC2HTMKeepingReferences(text, useExceptions, Table());
}

QString HTM2SC(const QString &text, const EntityTable &table)
{
    if (text.isEmpty())
        return {};
    return table.decode(text);
}

QString HTM2SC(const QString &text)
{
    // Same early return: decoding nothing never loads the table.
    if (text.isEmpty())
        return {};
    return HTM2SC(text, Table());
}

// The output buffer is created only at the first "<"; text without one is returned as it is. For
// example, "x<b>y" gives "xy".
QString StripHTML(const QString &text)
{
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    QString out;
    QChar *w = nullptr;
    const QChar *from = p;
    bool noMoreGt = false;   // once a "<" has no ">" after it, no later one has
    while (true) {
        const QChar *lt = FindChar::find(from, end, u'<');
        if (lt == end)
            break;
        // Once no ">" is found, later "<" characters skip a search that would scan to the end each
        // time.
        const QChar *gt = noMoreGt ? end : FindChar::find(lt + 1, end, u'>');
        // Removing only shortens the text, so the input's size is room enough.
        if (out.isNull()) {
            out = QString(text.size(), Qt::Uninitialized);
            w = out.data();
        }
        w = std::copy(from, lt, w);
        if (gt != end) {
            from = gt + 1;
        } else {
            noMoreGt = true;
            // The "<" and the character after it are dropped, capped at the end: "a<bc" gives
            // "ac", and "a<" gives "a".
            from = std::min(end, lt + 2);
        }
    }
    if (out.isNull())
        return text;
    w = std::copy(from, end, w);
    // Cut back to the characters actually written.
    out.truncate(w - out.constData());
    return out;
}

QString CleanUpCaption(const QString &text)
{
    QString result = text;
    const qsizetype a = result.indexOf(u'<');
    // The ">" that closes that tag: a ">" in the text before the "<" would make the caption
    // repeat the text between them.
    const qsizetype b = a < 0 ? -1 : result.indexOf(u'>', a + 1);
    // Only the first tag goes. For example, "Hello <b>World</b>" gives "Hello " plus the trimmed
    // "World</b>", which is "Hello World</b>".
    if (a >= 0 && b >= 0)
        result = result.left(a) + AnsiText::trimBlanks(result.mid(b + 1));
    result.replace(u'\r', u' ');
    result.replace(u'\n', u' ');
    return result;
}

QString TypingEntity(QChar typed)
{
    // Decided by code point alone; the table file and the exception setting play no part.
    switch (typed.unicode()) {
    case 0xA7: return QStringLiteral("&sect;");
    case 0xC4: return QStringLiteral("&Auml;");
    case 0xD6: return QStringLiteral("&Ouml;");
    case 0xDC: return QStringLiteral("&Uuml;");
    case 0xDF: return QStringLiteral("&szlig;");
    case 0xE4: return QStringLiteral("&auml;");
    case 0xF6: return QStringLiteral("&ouml;");
    case 0xFC: return QStringLiteral("&uuml;");
    default: return {};
    }
}

SpecCharList ReadSpecCharList(const QString &path)
{
    SpecCharList list;
    QByteArray bytes;
    SafeFile::Error error;
    // A missing file leaves found false and items empty, and only message is filled.
    if (!SafeFile::read(path, &bytes, &error)) {
        list.message = QStringLiteral("Can't find file '") + path + QStringLiteral(".");
        return list;
    }
    list.found = true;
    QList<EntityTable::BadLine> bad;
    const auto entries = EntityTable::parse(AnsiText::decode(bytes), &bad);
    // Only bad lines that are too long count toward the warning; other bad lines are skipped
    // without a word.
    const auto overlong = std::count_if(bad.cbegin(), bad.cend(), [](const auto &b) {
        return AnsiText::isOverlongListLine(b.text);
    });
    if (overlong > 0)
        list.warning = AnsiText::overlongLinesMessage(path, int(overlong));
    for (const EntityTable::Entry &e : entries)
        list.items.append(QString(e.character) + u'\t' + e.entity);
    return list;
}

QString EntityOfItem(const QString &item)
{
    const qsizetype tab = item.indexOf(u'\t');
    // Split at the first tab; an item without a tab gives an empty string.
    return tab < 0 ? QString() : item.mid(tab + 1);
}

} // namespace mHTML
