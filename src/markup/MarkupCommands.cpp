// SPDX-License-Identifier: GPL-3.0-or-later
// Look-ups in the markup command catalogue and the texts of the generated commands.
#include "markup/MarkupCommands.h"
#include "base/SafeFile.h"

#include "base/mMain.h"
#include "base/AnsiText.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "markup/InsertEngine.h"
#include "markup/mColor.h"
#include "base/mDateien.h"

#include <QFile>
#include <QFileInfo>

namespace MarkupCommands {

namespace {

// The double quote placed around generated attribute values.
const QString q = QStringLiteral("\"");

// Both formats are read from the settings file on every call, so a changed setting applies to the
// next command.
QString dateFormat(const Context &c) { return Setting::text(c.iniFile, Key::AllgDateFormat); }
QString timeFormat(const Context &c) { return Setting::text(c.iniFile, Key::AllgTimeFormat); }

// Both helpers set insert to true; wrap also sets wrap, while single leaves close empty.
Texts wrap(const QString &open, const QString &close)
{
    return {true, true, open, close};
}

Texts single(const QString &text)
{
    return {true, false, text, {}};
}

Texts picker(const QString &text)
{
    // An empty picker inserts nothing rather than deleting the selection.
    if (text.isEmpty())
        return {};
    // The entry's split decides whether the picker text wraps the selection or is inserted alone.
    const InsertEngine::PickerEntry e = InsertEngine::SplitPickerEntry(text);
    return e.wrap ? wrap(e.open, e.close) : single(e.open);
}

// A setting's value between the double quotes of an attribute.
QString quotedValue(QString value)
{
    // Only double quotes change: a"b becomes a&quot;b, so the value cannot end the attribute
    // early.
    return value.replace(u'"', QStringLiteral("&quot;"));
}

} // namespace

QString ActionName(const Command &command)
{
    // Separators from separator() have an empty id and index -1, so their name is empty.
    return command.index < 0 ? command.id : command.id + QString::number(command.index);
}

const Command *FindAction(const QString &actionName)
{
    // A linear scan; the first row whose name matches wins, and separators are excluded because
    // the Insert/List ones carry a real id and index.
    for (const Command &c : All()) {
        if (c.kind != Kind::Separator && ActionName(c) == actionName)
            return &c;
    }
    return nullptr;
}

const Command *Find(const QString &id, int index)
{
    // Unlike FindAction this also matches separators; with the default index -1 it finds the
    // single row of an id, such as the tbDefaultDiv button rather than its drop-down items.
    for (const Command &c : All()) {
        if (c.id == id && c.index == index)
            return &c;
    }
    return nullptr;
}

const Command *FindByKey(Bar bar, const QString &key)
{
    for (const Command &c : All()) {
        // Separators must be skipped, since those of the List submenu share Bar::List with an
        // empty key.
        if (c.bar == bar && c.key == key && c.kind != Kind::Separator)
            return &c;
    }
    return nullptr;
}

QList<const Command *> MenuItems(const QString &menu)
{
    QList<const Command *> items;
    for (const Command &c : All()) {
        // The path must match exactly, so "Format" leaves out the Header and Fontsize submenu
        // rows, and "" returns the toolbar-only rows.
        if (c.menu == menu)
            items.append(&c);
    }
    return items;
}

QStringList DivItems()
{
    return {"<DIV class=" + q + q + "></DIV>",
            "<DIV id=" + q + q + "></DIV>",
            "<DIV id=" + q + q + " class=" + q + q + "></DIV>",
            "<DIV align=" + q + "left" + q + "></DIV>",
            "<DIV align=" + q + "center" + q + "></DIV>",
            "<DIV align=" + q + "right" + q + "></DIV>"};
}

Texts SplitDivItem(int item)
{
    const QStringList items = DivItems();
    // Item is 1-based; 0 or anything past the list gives empty Texts, so nothing is inserted.
    if (item < 1 || item > items.size())
        return {};
    const QString &text = items[item - 1];
    const qsizetype gt = text.indexOf(u'>');
    // Items 1 and 2 cut before the empty value's closing quote, so the selection becomes the
    // value (class="word"); cutting at the ">" would leave it outside the quotes.
    const qsizetype cut = item <= 2 ? gt - 1 : gt + 1;
    // For item 4 the cut falls just after the first ">", giving <DIV align="left"> and </DIV>.
    return wrap(text.left(cut), text.mid(cut));
}

QString FormatDateTime(const QDateTime &when, const QString &pattern)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // Keeps the last two digits, zero-padded, so 9 becomes "09".
    auto two = [](int v) { return QString::number(v % 100).rightJustified(2, u'0'); };
    QString out;
    // Scans left to right with a lower-cased four-character lookahead, testing "yyyy" before the
    // two-letter codes; "hh:nn" at 9:05 gives "09:05", since mm is the month and nn the minute.
    for (qsizetype i = 0; i < pattern.size();) {
        const QString rest4 = pattern.mid(i, 4).toLower();
        const QString rest2 = rest4.left(2);
        if (rest4 == QLatin1String("yyyy")) {
            out += QString::number(d.year()).rightJustified(4, u'0');
            i += 4;
            continue;
        }
        QString part;
        if (rest2 == QLatin1String("yy"))
            part = two(d.year());
        else if (rest2 == QLatin1String("dd"))
            part = two(d.day());
        else if (rest2 == QLatin1String("mm"))
            part = two(d.month());
        else if (rest2 == QLatin1String("hh"))
            part = two(t.hour());
        else if (rest2 == QLatin1String("nn"))
            part = two(t.minute());
        else if (rest2 == QLatin1String("ss"))
            part = two(t.second());
        // No code starts here: one character is copied and the scan moves by one, so a lone "d"
        // stays literal.
        if (part.isEmpty()) {
            out += pattern[i++];
        } else {
            out += part;
            i += 2;
        }
    }
    return out;
}

Texts TextsFor(const Command &command, const Context &c)
{
    // Fixed kinds are answered here; only Generated falls through to the second switch.
    switch (command.kind) {
    case Kind::Wrap: return wrap(command.open, command.close);
    case Kind::Single: return single(command.open);
    case Kind::Dialog:
    case Kind::Program:
    case Kind::Separator: return {};
    case Kind::Generated: break;
    }
    switch (command.gen) {
    case Gen::None: return {};
    case Gen::LineBreak:
        return single(Setting::flag(c.iniFile, Key::EditorNewLine)
                          ? QStringLiteral("<BR>\r\n")
                          : QStringLiteral("<BR>"));
    case Gen::OwnHomepage: {
        QString open = "<A href=" + q + quotedValue(Setting::text(c.iniFile, Key::PersHomepage)) + q + ">";
        // With nothing selected the name becomes the link text; otherwise open ends at ">" and the
        // selection becomes the text.
        if (c.selectionEmpty)
            open += Setting::text(c.iniFile, Key::PersName);
        return wrap(open, QStringLiteral("</A>"));
    }
    case Gen::OwnEmail: {
        QString open =
            "<A href=" + q + "mailto:" + quotedValue(Setting::text(c.iniFile, Key::PersEmail)) + q + ">";
        if (c.selectionEmpty)
            open += Setting::text(c.iniFile, Key::PersName);
        return wrap(open, QStringLiteral("</A>"));
    }
    case Gen::FontDialog:
        // An empty font name stands for a cancelled dialog, and insert stays false.
        if (c.fontName.isEmpty())
            return {};
        return wrap("<FONT face=" + q + c.fontName.toLower() + q + ">", QStringLiteral("</FONT>"));
    case Gen::BaseFontDialog:
        if (c.fontName.isEmpty())
            return {};
        return single("<BASEFONT face=" + q + c.fontName.toLower() + q + ">");
    case Gen::FontColor:
        if (!c.color)
            return {};
        return wrap("<FONT color=" + q + mMain::RGB2Hex(*c.color) + q + ">",
                    QStringLiteral("</FONT>"));
    case Gen::FileName:
        if (c.chosenFile.isEmpty())
            return {};
        return single(mMain::FileLCase(mDateien::File2URL(c.chosenFile, c.docFilename, true),
                                       c.iniFile));
    case Gen::Script:
        if (!c.scriptText)
            return {};
        return single(*c.scriptText);
    case Gen::DateTime:
        // Date and time are joined by one space, each with its own format setting.
        return single(FormatDateTime(c.now, dateFormat(c)) + u' '
                      + FormatDateTime(c.now, timeFormat(c)));
    case Gen::Date: return single(FormatDateTime(c.now, dateFormat(c)));
    case Gen::Year: return single(FormatDateTime(c.now, QStringLiteral("yyyy")));
    case Gen::Time: return single(FormatDateTime(c.now, timeFormat(c)));
    case Gen::PasteTag:
    case Gen::PasteBrace: return picker(c.pickerText);
    // The row index 0 to 5 maps to item 1 to 6.
    case Gen::DivItem: return SplitDivItem(command.index + 1);
    case Gen::IsoTime:
        // Only the date goes into datetime, as yyyy-MM-dd from Qt::ISODate, and the selection
        // becomes the element's content.
        return wrap("<time datetime=" + q + c.now.date().toString(Qt::ISODate) + q + ">",
                    QStringLiteral("</time>"));
    }
    return {};
}

QString ScriptErrorMessage(int number, const QString &description)
{
    return ErrorText::message(QStringLiteral("Can't insert this script."), description, number);
}

ScriptFile ReadScriptFile(const QString &path)
{
    // A missing path or a directory fails here, before any read is tried.
    if (!QFileInfo(path).isFile())
        return {false, {}, ScriptErrorMessage(53, QStringLiteral("File not found"))};
    QByteArray bytes;
    SafeFile::Error error;
    if (!SafeFile::read(path, &bytes, &error))
        return {false, {}, ScriptErrorMessage(75, QStringLiteral("Path/File access error"))};
    // The text is decoded the same way as the list files, with AnsiText::decode.
    return {true, AnsiText::decode(bytes), {}};
}

} // namespace MarkupCommands
