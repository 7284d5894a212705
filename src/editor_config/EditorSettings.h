// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control's look and behaviour as kept in the section "Editor" of the settings file.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class SettingsGroup;

namespace mCodeMax {

// Colour items of the edit control, by their number.
enum ColorItem {
    ColWindow = 0, ColBackLeftMargin, ColForeBook, ColBackBook, ColForeText, ColBackText,
    ColForeNumb, ColBackNumb, ColForeKeyw, ColBackKeyw, ColForeOperator, ColBackOperator,
    ColForeScopeK, ColBackScopeK, ColForeComment, ColBackComment, ColForeString, ColBackString,
    ColForeTagText, ColBackTagText, ColForeTagEnt, ColBackTagEnt, ColForeTagElName,
    ColBackTagElName, ColForeTagAttName, ColBackTagAttName, ColForeLineNumb, ColBackLineNumb,
    ColForeHorzDivLine, ColForeVertDivLine, ColBackHighlLine, ColorItemCount
};

// Font-style items, by their number.
enum FontStyleItem {
    FntStyleText = 0, FntStyleNumb, FntStyleKeyw, FntStyleOperator, FntStyleScopeK,
    FntStyleComment, FntStyleString, FntStyleTagText, FntStyleTagEnt, FntStyleTagElName,
    FntStyleTagAttName, FntStyleLineNumb, FontStyleItemCount
};

// Font-style numbers: bits of the edit control's style (0 normal).
enum FontStyleBits { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4 };

// Colours are 0x00BBGGRR numbers (red in the low byte), stored as signed decimal text.
struct EditorSettings {
    QString fontName = QStringLiteral("Courier New");
    float fontSize = 10.0f;
    int autoIndent = 2;
    int tabWidth = 2;
    bool expandTab = true;
    bool repPresCase = false;
    bool lineNumb = true;
    int lineNumbStyle = 10;
    int lineNumbStart = 1;
    bool leftMargin = true;
    bool lineToolTips = false;
    bool enDragNDrop = true;
    bool enColSel = true;
    bool hSplitter = true;
    bool vSplitter = true;
    bool smoothScroll = false;
    int undoLimit = -1;
    bool selBounds = false;
    bool hScrollVisible = true;
    bool vScrollVisible = true;
    bool highlight = true;
    // Absent: the control keeps its own colour / style.
    std::array<std::optional<qint32>, ColorItemCount> colors;
    std::array<std::optional<qint32>, FontStyleItemCount> fontStyles;

    bool operator==(const EditorSettings &) const = default;
};

// The behaviour keys in the order they are read and written.
constexpr int BehaviourKeyCount = 21;
QString behaviourKey(int index);
QString behaviourDefault(int index);

QString colorKey(int item);      // "ColWindow" ...
QString fontStyleKey(int item);  // "FntStyleText" ...

// One colour or font-style key in the order they are read and written: per token class
// background, foreground, then font style.
struct LookKey {
    bool isFontStyle = false;
    int item = 0;
};
constexpr int LookKeyCount = int(ColorItemCount) + int(FontStyleItemCount);
LookKey lookKey(int index);

// Reads one behaviour key of section "Editor" into s. Throws mError::PmError (type mismatch)
// when the text cannot be converted.
void readBehaviour(const QString &iniFile, int index, EditorSettings &s);
// Reads one colour or font-style key; an absent or empty key leaves the entry unset.
void readLook(const QString &iniFile, int index, EditorSettings &s);
// The writers add the key to group; the caller writes the group to the file once.
void writeBehaviour(SettingsGroup &group, int index, const EditorSettings &s);
// Writes one colour or font-style key; an unset entry is written empty.
void writeLook(SettingsGroup &group, int index, const EditorSettings &s);

// The program's commands registered with the edit control (number, name, description).
struct RegisteredCommand {
    int number;
    const char *name;
    const char *description;
};
constexpr RegisteredCommand RegisteredCommands[] = {
    {2000, "InsertBR", "Inserts a <BR> into the text."},
    {2001, "InsertSpace", "Inserts a Space (&nbsp;) into the text."},
    {2002, "InsertNonbrakingSpace", "Inserts a <NOSPACE> into the text."},
    {2003, "DisplayHelp", "Displays the default helpfile."},
};

// "Color Scheme": the menu captions of the modes 0 to 7, the language a mode gives the edit
// control ("" for none), and the item checked for a document's mode.
QStringList colorSchemeCaptions();
QString languageForMode(int mode);
int colorSchemeItem(int mode);

// The whole section, converting what can be converted (bad values keep the default).
EditorSettings readEditorSettings(const QString &iniFile);
void writeEditorSettings(const QString &iniFile, const EditorSettings &s);

} // namespace mCodeMax
