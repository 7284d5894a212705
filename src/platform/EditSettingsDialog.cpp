// SPDX-License-Identifier: GPL-3.0-or-later
// EditSettingsDialog: edits a copy of the control's settings and applies it on OK.
#include "platform/EditSettingsDialog.h"

#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Getter = bool (EditControl::*)() const;
using Setter = void (EditControl::*)(bool);
// One checkbox setting. property becomes the checkbox's object name so that switchFor can find it.
// caption is translated when the page is built, get sets the initial check state, and set is
// called from apply.
struct Switch {
    const char *property;
    const char *caption;
    Getter get;
    Setter set;
};

// The order matters: behaviourPage appends the checkboxes in this order, and apply pairs entry i
// with m_switches[i]. A new row needs both a getter and a setter of these exact signatures on
// EditControl.
const Switch switches[] = {
    {"ExpandTabs", QT_TRANSLATE_NOOP("EditSettingsDialog", "Expand tabs to spaces"),
     &EditControl::ExpandTabs, &EditControl::setExpandTabs},
    {"LineNumbering", QT_TRANSLATE_NOOP("EditSettingsDialog", "Line numbers"),
     &EditControl::LineNumbering, &EditControl::setLineNumbering},
    {"DisplayLeftMargin", QT_TRANSLATE_NOOP("EditSettingsDialog", "Left margin"),
     &EditControl::DisplayLeftMargin, &EditControl::setDisplayLeftMargin},
    {"ColorSyntax", QT_TRANSLATE_NOOP("EditSettingsDialog", "Syntax colouring"),
     &EditControl::ColorSyntax, &EditControl::setColorSyntax},
    {"EnableDragDrop", QT_TRANSLATE_NOOP("EditSettingsDialog", "Drag and drop of text"),
     &EditControl::EnableDragDrop, &EditControl::setEnableDragDrop},
    {"EnableColumnSel", QT_TRANSLATE_NOOP("EditSettingsDialog", "Column selection (Alt)"),
     &EditControl::EnableColumnSel, &EditControl::setEnableColumnSel},
    {"SelBounds", QT_TRANSLATE_NOOP("EditSettingsDialog", "Keep selections inside the text"),
     &EditControl::SelBounds, &EditControl::setSelBounds},
    {"ReplacePreserveCase", QT_TRANSLATE_NOOP("EditSettingsDialog", "Replace keeps the case"),
     &EditControl::ReplacePreserveCase, &EditControl::setReplacePreserveCase},
    {"LineToolTips", QT_TRANSLATE_NOOP("EditSettingsDialog", "Line tooltips while scrolling"),
     &EditControl::LineToolTips, &EditControl::setLineToolTips},
    {"SmoothScrolling", QT_TRANSLATE_NOOP("EditSettingsDialog", "Smooth scrolling"),
     &EditControl::SmoothScrolling, &EditControl::setSmoothScrolling},
    {"HScrollVisible", QT_TRANSLATE_NOOP("EditSettingsDialog", "Horizontal scroll bar"),
     &EditControl::HScrollVisible, &EditControl::setHScrollVisible},
    {"VScrollVisible", QT_TRANSLATE_NOOP("EditSettingsDialog", "Vertical scroll bar"),
     &EditControl::VScrollVisible, &EditControl::setVScrollVisible},
    {"EnableHSplitter", QT_TRANSLATE_NOOP("EditSettingsDialog", "Horizontal split box"),
     &EditControl::EnableHSplitter, &EditControl::setEnableHSplitter},
    {"EnableVSplitter", QT_TRANSLATE_NOOP("EditSettingsDialog", "Vertical split box"),
     &EditControl::EnableVSplitter, &EditControl::setEnableVSplitter},
};

// List row i of the colours page is colour item i, so these names must follow EditControl's colour
// item order.
const char *const colorNames[] = {
    "Window", "Left margin (background)", "Bookmark", "Bookmark (background)", "Text",
    "Text (background)", "Number", "Number (background)", "Keyword", "Keyword (background)",
    "Operator", "Operator (background)", "Scope keyword", "Scope keyword (background)",
    "Comment", "Comment (background)", "String", "String (background)", "Tag text",
    "Tag text (background)", "Tag entity", "Tag entity (background)", "Tag element name",
    "Tag element name (background)", "Tag attribute name", "Tag attribute name (background)",
    "Line number", "Line number (background)", "Horizontal divider lines",
    "Vertical divider lines", "Highlighted line (background)"};
// This checks the count only, at compile time. A wrong order would still compile.
static_assert(std::size(colorNames) == EditControl::ColorItemCount);

// The font-style item that goes with a colour item, or -1.
int styleItemOf(int colorItem)
{
    // Text through tag attribute name come in fore/back pairs that share one style item. The item
    // three past ColForeText gives 3 / 2 = 1, the same as the item two past it. This depends on
    // those pairs starting at ColForeText.
    if (colorItem >= EditControl::ColForeText && colorItem <= EditControl::ColBackTagAttName)
        return (colorItem - EditControl::ColForeText) / 2;
    if (colorItem == EditControl::ColForeLineNumb || colorItem == EditControl::ColBackLineNumb)
        return EditControl::FntStyleLineNumb;
    // Items with no font style, such as the window, margins and dividers, give -1, and showItem
    // then disables the style checkboxes.
    return -1;
}

} // namespace

// Colours, font styles and the font are copied from the control, so the dialog edits copies and
// the control changes only in apply. Accepting only closes the dialog. m_colorSet and m_styleSet
// start false, so apply writes just what the user changed.
EditSettingsDialog::EditSettingsDialog(EditControl *control)
    : QDialog(control->window()), m_control(control), m_font(control->Font())
{
    setWindowTitle(tr("Editor Properties"));
    // These copies must exist before the pages are built: colourPage selects a row, which runs
    // showItem, and showItem reads m_colors and m_styles.
    for (int i = 0; i < EditControl::ColorItemCount; ++i)
        m_colors[i] = control->GetColor(i);
    for (int i = 0; i < EditControl::FontStyleItemCount; ++i)
        m_styles[i] = control->GetFontStyle(i);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(behaviourPage(), tr("General"));
    tabs->addTab(colourPage(), tr("Colors"));
    tabs->addTab(keyboardPage(), tr("Keyboard"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

QWidget *EditSettingsDialog::behaviourPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    auto *fontRow = new QHBoxLayout;
    m_fontLabel = new QLabel(page);
    // The lambda captures this, so it reads m_font when called. The button's handler holds its own
    // copy of it.
    auto showFont = [this] {
        m_fontLabel->setText(QStringLiteral("%1, %2").arg(m_font.family())
                                 .arg(m_font.pointSizeF()));
    };
    showFont();
    auto *fontButton = new QPushButton(tr("Change..."), page);
    connect(fontButton, &QPushButton::clicked, this, [this, showFont] {
        // When the prompter returns no font, m_font and the label stay as they were.
        if (const auto f = Prompter::instance().font(m_font, tr("Font"))) {
            m_font = *f;
            showFont();
        }
    });
    fontRow->addWidget(m_fontLabel, 1);
    fontRow->addWidget(fontButton);
    form->addRow(tr("Font:"), fontRow);

    m_tabSize = new QSpinBox(page);
    m_tabSize->setRange(1, 64);
    m_tabSize->setValue(m_control->TabSize());
    form->addRow(tr("Tab width:"), m_tabSize);
    m_autoIndent = new QComboBox(page);
    m_autoIndent->addItems({tr("Off"), tr("Scope"), tr("Previous line")});
    // The combo index stands for the mode number 0 to 2, and apply writes the index back. Clamping
    // keeps an out-of-range mode from leaving the combo without a valid row.
    m_autoIndent->setCurrentIndex(std::clamp(m_control->AutoIndentMode(), 0, 2));
    form->addRow(tr("Auto indent:"), m_autoIndent);
    m_numberStyle = new QComboBox(page);
    // Each row carries its EditControl constant as item data, so apply writes the constant rather
    // than the row. If the control's style matches none of them, the combo stays on row 0 (the
    // first item added becomes current), and apply then writes Decimal.
    const int bases[] = {EditControl::LineNumbersDecimal, EditControl::LineNumbersHex,
                         EditControl::LineNumbersOctal, EditControl::LineNumbersBinary};
    for (const char *name : {"Decimal", "Hexadecimal", "Octal", "Binary"})
        m_numberStyle->addItem(tr(name));
    for (int i = 0; i < 4; ++i) {
        m_numberStyle->setItemData(i, bases[i]);
        if (bases[i] == m_control->LineNumberStyle())
            m_numberStyle->setCurrentIndex(i);
    }
    form->addRow(tr("Line numbers:"), m_numberStyle);
    m_numberStart = new QSpinBox(page);
    m_numberStart->setRange(0, 1000000);
    m_numberStart->setValue(m_control->LineNumberStart());
    form->addRow(tr("First line number:"), m_numberStart);
    m_undoLimit = new QSpinBox(page);
    m_undoLimit->setRange(-1, 1000000);
    m_undoLimit->setSpecialValueText(tr("Unlimited"));
    // Any negative limit shows as -1, which is the minimum and displays the "Unlimited" text. A
    // limit of -5, for example, is written back as -1.
    m_undoLimit->setValue(m_control->UndoLimit() < 0 ? -1 : m_control->UndoLimit());
    form->addRow(tr("Undo limit:"), m_undoLimit);
    for (const Switch &s : switches) {
        auto *box = new QCheckBox(tr(s.caption), page);
        box->setObjectName(QString::fromLatin1(s.property));
        box->setChecked((m_control->*s.get)());
        m_switches.append(box);
        form->addRow(box);
    }
    return page;
}

// A linear search over the checkboxes by object name. Returns nullptr for an unknown property.
QCheckBox *EditSettingsDialog::switchFor(const QString &property) const
{
    for (QCheckBox *box : m_switches)
        if (box->objectName() == property)
            return box;
    return nullptr;
}

QWidget *EditSettingsDialog::colourPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    m_items = new QListWidget(page);
    for (const char *name : colorNames)
        m_items->addItem(tr(name));
    layout->addWidget(m_items, 1);
    auto *side = new QVBoxLayout;
    m_swatch = new QLabel(page);
    m_swatch->setMinimumSize(80, 24);
    m_swatch->setAutoFillBackground(true);
    auto *choose = new QPushButton(tr("Color..."), page);
    m_bold = new QCheckBox(tr("Bold"), page);
    m_italic = new QCheckBox(tr("Italic"), page);
    m_underline = new QCheckBox(tr("Underline"), page);
    side->addWidget(m_swatch);
    side->addWidget(choose);
    side->addWidget(m_bold);
    side->addWidget(m_italic);
    side->addWidget(m_underline);
    side->addStretch();
    layout->addLayout(side);
    // This is connected before setCurrentRow below, so the initial selection already fills the
    // swatch and the checkboxes.
    connect(m_items, &QListWidget::currentRowChanged, this, &EditSettingsDialog::showItem);
    connect(choose, &QPushButton::clicked, this, [this] {
        const int row = m_items->currentRow();
        if (row < 0)
            return;
        if (const auto c = Prompter::instance().color(m_colors[row], tr("Color"))) {
            m_colors[row] = *c;
            // Only items marked here are written by apply, even if the chosen colour equals the
            // old one.
            m_colorSet[row] = true;
            showItem(row);
        }
    });
    for (QCheckBox *box : {m_bold, m_italic, m_underline}) {
        // clicked is emitted only on user action, not on setChecked. So when showItem updates the
        // boxes, no style is marked as changed.
        connect(box, &QCheckBox::clicked, this, [this] {
            const int item = styleItemOf(m_items->currentRow());
            if (item < 0)
                return;
            // The whole style is rebuilt from all three boxes: bold and underline checked give
            // StyleBold | StyleUnderline. The fore and back rows of a pair share this value.
            m_styles[item] = (m_bold->isChecked() ? EditControl::StyleBold : 0)
                | (m_italic->isChecked() ? EditControl::StyleItalic : 0)
                | (m_underline->isChecked() ? EditControl::StyleUnderline : 0);
            m_styleSet[item] = true;
        });
    }
    // Emits currentRowChanged, which runs showItem for the text colour.
    m_items->setCurrentRow(EditControl::ColForeText);
    return page;
}

void EditSettingsDialog::showItem(int row)
{
    // The row is -1 when the list has no current item.
    if (row < 0)
        return;
    QPalette pal = m_swatch->palette();
    pal.setColor(QPalette::Window, m_colors[row]);
    m_swatch->setPalette(pal);
    const int item = styleItemOf(row);
    for (QCheckBox *box : {m_bold, m_italic, m_underline})
        box->setEnabled(item >= 0);
    // Rows without a style item show all three boxes unchecked as well as disabled.
    const int style = item >= 0 ? m_styles[item] : 0;
    m_bold->setChecked(style & EditControl::StyleBold);
    m_italic->setChecked(style & EditControl::StyleItalic);
    m_underline->setChecked(style & EditControl::StyleUnderline);
}

// The table is the working copy of the key bindings. Assign, Remove and Defaults change only the
// table, and apply reads it back through keysFromTable.
QWidget *EditSettingsDialog::keyboardPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_keys = new QTableWidget(0, 2, page);
    m_keys->setHorizontalHeaderLabels({tr("Command"), tr("Key")});
    m_keys->horizontalHeader()->setStretchLastSection(true);
    m_keys->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_keys, 1);
    auto *row = new QHBoxLayout;
    m_command = new QComboBox(page);
    // Built-in commands come first, then registered ones; each item's data is its command number,
    // which Assign reads. Registered commands also get their description as a tooltip.
    for (int c = EditControl::CmdFirst; c <= EditControl::CmdLast; ++c)
        m_command->addItem(EditControl::commandName(c), c);
    for (const EditControl::RegisteredCommand &c : EditControl::registeredCommands()) {
        m_command->addItem(c.name, c.number);
        m_command->setItemData(m_command->count() - 1, c.description, Qt::ToolTipRole);
    }
    m_keyEdit = new QKeySequenceEdit(page);
    auto *assign = new QPushButton(tr("Assign"), page);
    auto *remove = new QPushButton(tr("Remove"), page);
    auto *reset = new QPushButton(tr("Defaults"), page);
    row->addWidget(m_command, 1);
    row->addWidget(m_keyEdit, 1);
    row->addWidget(assign);
    row->addWidget(remove);
    row->addWidget(reset);
    layout->addLayout(row);
    connect(assign, &QPushButton::clicked, this, [this] {
        const QKeySequence seq = m_keyEdit->keySequence();
        // An empty sequence is ignored. Of a multi-chord sequence only the first combination,
        // seq[0], is bound.
        if (seq.isEmpty())
            return;
        QList<EditControl::KeyBinding> keys = keysFromTable();
        // A key has one command: the new binding replaces an old one of the same key.
        keys.removeIf([&](const EditControl::KeyBinding &b) { return b.key == seq[0]; });
        keys.append({seq[0], m_command->currentData().toInt()});
        fillKeys(keys);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when no row is selected, and then nothing is removed.
        const int r = m_keys->currentRow();
        if (r >= 0)
            m_keys->removeRow(r);
    });
    connect(reset, &QPushButton::clicked, this,
            [this] { fillKeys(EditControl::defaultKeyBindings()); });
    fillKeys(EditControl::KeyBindings());
    return page;
}

// Clears the table, then adds one row per binding in list order. The command number and the
// combined key are kept in UserRole, so keysFromTable reads back the exact values instead of
// parsing the displayed text.
void EditSettingsDialog::fillKeys(const QList<EditControl::KeyBinding> &keys)
{
    m_keys->setRowCount(0);
    for (const EditControl::KeyBinding &b : keys) {
        const int r = m_keys->rowCount();
        m_keys->insertRow(r);
        auto *name = new QTableWidgetItem(EditControl::commandName(b.command));
        name->setData(Qt::UserRole, b.command);
        auto *key = new QTableWidgetItem(QKeySequence(b.key).toString(QKeySequence::NativeText));
        key->setData(Qt::UserRole, b.key.toCombined());
        m_keys->setItem(r, 0, name);
        m_keys->setItem(r, 1, key);
    }
}

// This relies on every row having both items, which holds because rows are only added by fillKeys
// and removed whole.
QList<EditControl::KeyBinding> EditSettingsDialog::keysFromTable() const
{
    QList<EditControl::KeyBinding> keys;
    for (int r = 0; r < m_keys->rowCount(); ++r)
        keys.append({QKeyCombination::fromCombined(m_keys->item(r, 1)->data(Qt::UserRole).toInt()),
                     m_keys->item(r, 0)->data(Qt::UserRole).toInt()});
    return keys;
}

// The behaviour values are written every time. Colours and font styles are written only where the
// user changed them.
void EditSettingsDialog::apply()
{
    m_control->setFont(m_font);
    m_control->setTabSize(m_tabSize->value());
    m_control->setAutoIndentMode(m_autoIndent->currentIndex());
    m_control->setLineNumberStyle(m_numberStyle->currentData().toInt());
    m_control->setLineNumberStart(m_numberStart->value());
    m_control->setUndoLimit(m_undoLimit->value());
    for (size_t i = 0; i < std::size(switches); ++i)
        (m_control->*switches[i].set)(m_switches.at(qsizetype(i))->isChecked());
    for (int i = 0; i < EditControl::ColorItemCount; ++i)
        if (m_colorSet[i])
            m_control->SetColor(i, m_colors[i]);
    for (int i = 0; i < EditControl::FontStyleItemCount; ++i)
        if (m_styleSet[i])
            m_control->SetFontStyle(i, m_styles[i]);
    // setKeyBindings is called on the class rather than on m_control.
    EditControl::setKeyBindings(keysFromTable());
}
