// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of fixed markup commands: captions, keys, shortcuts and the texts they insert.
//
// The rows are in menu order, separators included, so the main window's command table builds
// the Format and Insert menus from them; it makes one action per Command (menu item, toolbar
// button and shortcut share it). Its handler fills a Context with what the command needs (dialog answers, selection
// state), calls TextsFor and hands the result to Einfuegen (wrap) or EinfuegenOne (single).
// Kind::Dialog and Kind::Program commands open their own windows or programs instead.
// Toolbar handlers let pending events be processed before they dispatch; after a "Form"
// button and after the file name, script and dialog commands the editor gets the focus.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace MarkupCommands {

enum class Bar { None, Default, Text, List, Form, Doc, Html5 };

enum class Kind {
    Wrap,       // Einfuegen(open, close)
    Single,     // EinfuegenOne(open)
    Generated,  // texts computed from a Context, see Gen
    Dialog,     // opens an element dialog or tool window of its own
    Program,    // runs the external style sheet program
    Separator,  // a separator position (menus and the List toolbar)
};

enum class Gen {
    None,
    LineBreak,      // "<BR>", CR LF after it when Editor/NewLine is 1
    OwnHomepage,    // link to Pers/Homepage, Pers/Name as text when nothing is selected
    OwnEmail,       // mailto link to Pers/Email, likewise
    FontDialog,     // FONT face from the font dialog
    BaseFontDialog, // BASEFONT face from the font dialog
    FontColor,      // FONT color from the colour dialog
    FileName,       // link to a chosen file
    Script,         // the whole text of a chosen script file
    DateTime, Date, Year, Time,
    PasteTag, PasteBrace,   // the tag picker's displayed entry
    DivItem,        // an item of the "Div" drop-down, split by SplitDivItem
    IsoTime,        // a time element whose datetime is today's date in ISO form
};

struct Command {
    QString id;        // the menu handler without "_Click", or tb<Bar><Key>
    int index = -1;    // control-array index, -1 for a single item
    QString menu;      // "Format", "Format/Header", "Insert/List" ...; "" for toolbar only
    QString caption;   // menu caption
    Bar bar = Bar::None;
    QString key;       // button key on bar (also the ButtonMenu key of drop-down items)
    QString tooltip;
    QString shortcut;  // portable key text, "Ctrl+B"
    QString shownKey;  // a key the edit control handles itself, shown after the caption
    Kind kind = Kind::Wrap;
    QString open;      // Wrap: open text; Single: the text; DivItem: the whole item
    QString close;
    Gen gen = Gen::None;
};

const QList<Command> &All();
// The name of the command's action: id, with the index appended for array items
// ("mnuFormatH2", "tbDefaultDiv0").
QString ActionName(const Command &command);
const Command *FindAction(const QString &actionName);
const Command *Find(const QString &id, int index = -1);
const Command *FindByKey(Bar bar, const QString &key);
// The items of a menu or submenu in menu order (separators included).
QList<const Command *> MenuItems(const QString &menu);

// What a generated command needs at the moment it runs.
struct Context {
    QString iniFile;                  // the settings file (Editor, Pers, Allg keys)
    bool selectionEmpty = true;       // the active document's selection
    QString docFilename;              // the active document's Filename
    QString chosenFile;               // file dialog answer, "" = cancelled
    QString fontName;                 // font dialog answer, "" = cancelled
    std::optional<std::int32_t> color;  // colour dialog answer (colour value)
    std::optional<QString> scriptText;  // the chosen script's text, none = cancelled
    QDateTime now;                    // for the date and time commands
    QString pickerText;               // displayed text of the picker list
};

struct Texts {
    bool insert = false;  // false: nothing to insert (cancelled, or not a text command)
    bool wrap = false;    // Einfuegen(open, close) when true, else EinfuegenOne(open)
    QString open;
    QString close;
};
Texts TextsFor(const Command &command, const Context &context);

// The six items of the "Div" drop-down and the split of item 1-6 (the drop-down's commands are
// tbDefaultDiv with index 0-5): items 1 and 2 split inside the empty value's quotes, the
// others after the first ">".
QStringList DivItems();
Texts SplitDivItem(int item);

// Date and time patterns: dd, mm, yy, yyyy, hh, nn, ss (any letter case); others copied.
QString FormatDateTime(const QDateTime &when, const QString &pattern);

// Fixed texts of the command handlers.
struct FileNameDialog {
    static inline const QString title = QStringLiteral("Insert Filename");
    static inline const QString filter = QStringLiteral("All Files (*.*)|*.*");
    static inline const QString defaultExtension = QStringLiteral("htm");
};
struct ScriptChooser {
    static inline const QString caption = QStringLiteral("Insert Script");
    static inline const QString folder = QStringLiteral("Scripts");
    static inline const QString pattern = QStringLiteral("*.*");
};
// The whole text of a script file, or the message to show (error icon, OK) when it fails.
struct ScriptFile {
    bool ok = false;
    QString text;
    QString message;
};
ScriptFile ReadScriptFile(const QString &path);
QString ScriptErrorMessage(int number, const QString &description);
inline const QString kCantFindProgram = QStringLiteral("Can't find this Program.");

} // namespace MarkupCommands
