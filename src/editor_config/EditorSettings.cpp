// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control's look and behaviour as kept in the section "Editor" of the settings file.
#include "editor_config/EditorSettings.h"

#include "base/mError.h"
#include "base/mINI.h"
#include "base/SettingText.h"
#include "base/SettingText.h"
#include "base/SettingsGroup.h"

namespace mCodeMax {

namespace {

const QString kSection = QStringLiteral("Editor");

struct Behaviour {
    const char *key;
    const char *def;
};

// Indexed by behaviour number: entry i must match case i in readBehaviour and writeBehaviour. Each
// default text lines up with the initialiser of the same member in EditorSettings.
constexpr std::array<Behaviour, BehaviourKeyCount> kBehaviour{{
    {"FontName", "Courier New"}, {"FontSize", "10"}, {"AutoIndent", "2"}, {"TabWidth", "2"},
    {"ExpandTab", "-1"}, {"RepPresCase", "0"}, {"LineNumb", "-1"}, {"LineNumbStyle", "10"},
    {"LineNumbStart", "1"}, {"LeftMargin", "-1"}, {"LineToolTips", "0"}, {"EnDragNDrop", "-1"},
    {"EnColSel", "-1"}, {"HSplitter", "-1"}, {"VSplitter", "-1"}, {"SmoothScroll", "0"},
    {"UndoLimit", "-1"}, {"SelBounds", "0"}, {"HScrollVisible", "-1"},
    {"VScrollVisible", "-1"}, {"Highlight", "-1"},
}};

// Indexed by ColorItem, so the order must follow that enum exactly; colorKey(item) relies on it.
constexpr std::array<const char *, ColorItemCount> kColorKeys{
    "ColWindow", "ColBackLeftMargin", "ColForeBook", "ColBackBook", "ColForeText",
    "ColBackText", "ColForeNumb", "ColBackNumb", "ColForeKeyw", "ColBackKeyw",
    "ColForeOperator", "ColBackOperator", "ColForeScopeK", "ColBackScopeK", "ColForeComment",
    "ColBackComment", "ColForeString", "ColBackString", "ColForeTagText", "ColBackTagText",
    "ColForeTagEnt", "ColBackTagEnt", "ColForeTagElName", "ColBackTagElName",
    "ColForeTagAttName", "ColBackTagAttName", "ColForeLineNumb", "ColBackLineNumb",
    "ColForeHorzDivLine", "ColForeVertDivLine", "ColBackHighlLine"};

// Indexed by FontStyleItem, in that enum's order.
constexpr std::array<const char *, FontStyleItemCount> kStyleKeys{
    "FntStyleText", "FntStyleNumb", "FntStyleKeyw", "FntStyleOperator", "FntStyleScopeK",
    "FntStyleComment", "FntStyleString", "FntStyleTagText", "FntStyleTagEnt",
    "FntStyleTagElName", "FntStyleTagAttName", "FntStyleLineNumb"};

// Token classes in alphabetical order; per class background, foreground, font style.
constexpr int None = -1;
// One token class. None in a field means the class has no key for that role.
struct LookClass {
    int back, fore, style;
};
// Between them, the rows name 15 backgrounds, 15 foregrounds and 12 styles. With ColWindow added
// last, that makes the 43 entries of LookKeyCount.
constexpr std::array<LookClass, 17> kLookOrder{{
    {ColBackBook, ColForeBook, None},
    {ColBackComment, ColForeComment, FntStyleComment},
    {None, ColForeHorzDivLine, None},   // divider lines: horizontal, then vertical
    {None, ColForeVertDivLine, None},
    {ColBackHighlLine, None, None},
    {ColBackKeyw, ColForeKeyw, FntStyleKeyw},
    {ColBackLeftMargin, None, None},
    {ColBackLineNumb, ColForeLineNumb, FntStyleLineNumb},
    {ColBackNumb, ColForeNumb, FntStyleNumb},
    {ColBackOperator, ColForeOperator, FntStyleOperator},
    {ColBackScopeK, ColForeScopeK, FntStyleScopeK},
    {ColBackString, ColForeString, FntStyleString},
    {ColBackTagElName, ColForeTagElName, FntStyleTagElName},
    {ColBackTagEnt, ColForeTagEnt, FntStyleTagEnt},
    {ColBackTagAttName, ColForeTagAttName, FntStyleTagAttName},
    {ColBackTagText, ColForeTagText, FntStyleTagText},
    {ColBackText, ColForeText, FntStyleText},
}};

// Flattens kLookOrder once, on first use. Example: the first row gives entries 0 and 1,
// ColBackBook and ColForeBook. The comment row then gives 2 to 4: its background, its foreground
// and FntStyleComment. ColWindow is last, at index 42.
const std::array<LookKey, LookKeyCount> &lookOrder()
{
    static const auto order = [] {
        std::array<LookKey, LookKeyCount> keys{};
        int n = 0;
        for (const LookClass &c : kLookOrder) {
            if (c.back != None) keys[n++] = {false, c.back};
            if (c.fore != None) keys[n++] = {false, c.fore};
            if (c.style != None) keys[n++] = {true, c.style};
        }
        keys[n++] = {false, ColWindow};
        return keys;
    }();
    return order;
}

// Raises the program's type-mismatch error, number 13, which readEditorSettings catches for each
// key.
[[noreturn]] void typeMismatch() { throw mError::PmError(13, QStringLiteral("Type mismatch")); }

// Unwraps a conversion result or throws, so a field is assigned only from text that converted.
template<typename T>
T need(const std::optional<T> &v)
{
    if (!v) typeMismatch();
    return *v;
}

} // namespace

// at() throws std::out_of_range for an index outside the table. The PmError handlers in
// readEditorSettings do not catch it.
QString behaviourKey(int index) { return QLatin1String(kBehaviour.at(index).key); }
QString behaviourDefault(int index) { return QLatin1String(kBehaviour.at(index).def); }
QString colorKey(int item) { return QLatin1String(kColorKeys.at(item)); }
QString fontStyleKey(int item) { return QLatin1String(kStyleKeys.at(item)); }
LookKey lookKey(int index) { return lookOrder().at(index); }

void readBehaviour(const QString &iniFile, int index, EditorSettings &s)
{
    using namespace SettingText;
    // The default text is passed to the reader, so an absent key goes through the same conversion
    // as a present one.
    const QString t = mINI::GetINIString(iniFile, kSection, behaviourKey(index),
                                         behaviourDefault(index));
    // Each case converts before it assigns, so a throwing conversion leaves that member of s as it
    // was.
    switch (index) {
    case 0: s.fontName = t; break;
    case 1: s.fontSize = need(toSingle(t)); break;
    case 2: s.autoIndent = need(toWhole(t)); break;
    case 3: s.tabWidth = need(toWhole(t)); break;
    case 4: s.expandTab = need(toTruth(t)); break;
    case 5: s.repPresCase = need(toTruth(t)); break;
    case 6: s.lineNumb = need(toTruth(t)); break;
    case 7: s.lineNumbStyle = need(toWhole(t)); break;
    case 8: s.lineNumbStart = need(toWhole(t)); break;
    case 9: s.leftMargin = need(toTruth(t)); break;
    case 10: s.lineToolTips = need(toTruth(t)); break;
    case 11: s.enDragNDrop = need(toTruth(t)); break;
    case 12: s.enColSel = need(toTruth(t)); break;
    case 13: s.hSplitter = need(toTruth(t)); break;
    case 14: s.vSplitter = need(toTruth(t)); break;
    case 15: s.smoothScroll = need(toTruth(t)); break;
    case 16: s.undoLimit = need(toWhole(t)); break;
    case 17: s.selBounds = need(toTruth(t)); break;
    case 18: s.hScrollVisible = need(toTruth(t)); break;
    case 19: s.vScrollVisible = need(toTruth(t)); break;
    case 20: s.highlight = need(toTruth(t)); break;
    // An unknown index still reads the key but changes nothing.
    default: break;
    }
}

void writeBehaviour(SettingsGroup &group, int index, const EditorSettings &s)
{
    using SettingText::fromSwitch;
    QString t;
    switch (index) {
    case 0: t = s.fontName; break;
    case 1: t = SettingText::fromSingle(s.fontSize); break;
    case 2: t = QString::number(s.autoIndent); break;
    case 3: t = QString::number(s.tabWidth); break;
    case 4: t = fromSwitch(s.expandTab); break;
    case 5: t = fromSwitch(s.repPresCase); break;
    case 6: t = fromSwitch(s.lineNumb); break;
    case 7: t = QString::number(s.lineNumbStyle); break;
    case 8: t = QString::number(s.lineNumbStart); break;
    case 9: t = fromSwitch(s.leftMargin); break;
    case 10: t = fromSwitch(s.lineToolTips); break;
    case 11: t = fromSwitch(s.enDragNDrop); break;
    case 12: t = fromSwitch(s.enColSel); break;
    case 13: t = fromSwitch(s.hSplitter); break;
    case 14: t = fromSwitch(s.vSplitter); break;
    case 15: t = fromSwitch(s.smoothScroll); break;
    case 16: t = QString::number(s.undoLimit); break;
    case 17: t = fromSwitch(s.selBounds); break;
    case 18: t = fromSwitch(s.hScrollVisible); break;
    case 19: t = fromSwitch(s.vScrollVisible); break;
    case 20: t = fromSwitch(s.highlight); break;
    // The early return comes before behaviourKey, whose at() would throw for this index.
    default: return;
    }
    group.setRaw(kSection, behaviourKey(index), t);
}

void readLook(const QString &iniFile, int index, EditorSettings &s)
{
    const LookKey k = lookKey(index);
    const QString key = k.isFontStyle ? fontStyleKey(k.item) : colorKey(k.item);
    const QString t = mINI::GetINIString(iniFile, kSection, key, QString());
    // An empty value leaves the entry as it was. From readEditorSettings, that means unset, so the
    // control keeps its own look.
    if (t.isEmpty()) return;
    // A non-numeric value throws here, before the entry is touched.
    const qint32 v = need(SettingText::toWhole(t));
    (k.isFontStyle ? s.fontStyles[k.item] : s.colors[k.item]) = v;
}

void writeLook(SettingsGroup &group, int index, const EditorSettings &s)
{
    const LookKey k = lookKey(index);
    const QString key = k.isFontStyle ? fontStyleKey(k.item) : colorKey(k.item);
    const std::optional<qint32> &v = k.isFontStyle ? s.fontStyles[k.item] : s.colors[k.item];
    // An unset entry is written as empty text, which readLook skips. Unset therefore survives a
    // write and read round trip.
    group.setRaw(kSection, key, v ? QString::number(*v) : QString());
}

QStringList colorSchemeCaptions()
{
    // The list position is the mode number; mode 7 is "None".
    return {QStringLiteral("HTML"),  QStringLiteral("XML"),    QStringLiteral("Java"),
            QStringLiteral("Basic"), QStringLiteral("C/C++"),  QStringLiteral("Pascal"),
            QStringLiteral("SQL"),   QStringLiteral("None")};
}

QString languageForMode(int mode)
{
    // Only modes 0 to 6 name a language. Mode 7 and anything out of range give "".
    return mode >= 0 && mode <= 6 ? colorSchemeCaptions().at(mode) : QString();
}

// Out-of-range modes check "None". Example: mode 9 or -1 gives item 7.
int colorSchemeItem(int mode) { return mode >= 0 && mode <= 7 ? mode : 7; }

EditorSettings readEditorSettings(const QString &iniFile)
{
    EditorSettings s;
    // Each key has its own try, so one unconvertible value keeps only its own default and the rest
    // still load.
    for (int i = 0; i < BehaviourKeyCount; ++i) {
        try {
            readBehaviour(iniFile, i, s);
        } catch (const mError::PmError &) {
        }
    }
    for (int i = 0; i < LookKeyCount; ++i) {
        try {
            readLook(iniFile, i, s);
        } catch (const mError::PmError &) {
        }
    }
    return s;
}

void writeEditorSettings(const QString &iniFile, const EditorSettings &s)
{
    SettingsGroup group(iniFile);
    for (int i = 0; i < BehaviourKeyCount; ++i) writeBehaviour(group, i, s);
    for (int i = 0; i < LookKeyCount; ++i) writeLook(group, i, s);
    // All keys are collected in the group first and written in one commit.
    group.commit();
}

} // namespace mCodeMax
