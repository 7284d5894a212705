// SPDX-License-Identifier: GPL-3.0-or-later
// The tag picker of the "Default" toolbar: the tag and bracket lists, "Insert immediately"
// and the PasteTag / PasteBrace insertions.
#include "markup/TagPickerWidget.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/Twips.h"
#include "markup/DropDownCombo.h"
#include "markup/FillCombo.h"
#include "markup/MarkupCommands.h"
#include "markup/TagPicker.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace {
bool isEnter(const QKeyEvent *key)
{
    // Both the main Return key and the keypad Enter count.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A character typed for a search, not a command key.
bool isTyped(const QKeyEvent *key)
{
    const QString text = key->text();
    // Shift is allowed, so capitals still count as typed, but Ctrl, Alt or Meta make it a command
    // key.
    return text.size() == 1 && text.at(0).isPrint()
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
} // namespace

TagPickerWidget::TagPickerWidget(const QString &configDir, const QString &iniFile,
                                 QWidget *parent)
    : QWidget(parent), m_configDir(configDir), m_iniFile(iniFile)
{
    // The trailing slash lets FillList append the list's file name directly. An empty folder stays
    // empty, so the bare file name is used.
    if (!m_configDir.isEmpty() && !m_configDir.endsWith(u'/'))
        m_configDir += u'/';
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Each pass builds one combo and its button. List 0 holds the tags and list 1 the brackets,
    // and m_cbo, m_ownActions and m_buttons share that index with every other method.
    for (int list = 0; list < 2; ++list) {
        auto *cbo = new DropDownCombo(this);
        cbo->setObjectName(QStringLiteral("cboTags%1").arg(list));
        cbo->setMinimumContentsLength(list == 0 ? 16 : 8);
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // A scrolling list, so that styles with menu-like popups keep to the CboLines lines.
        cbo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        mMain::SetComboSorted(cbo, TagPicker::ListSorted(list));
        // The filter is installed on both the combo and its popup view, so eventFilter sees keys
        // in either and can tell them apart.
        cbo->installEventFilter(this);
        cbo->view()->installEventFilter(this);
        // Lists are loaded only when first dropped down; FillList skips a list that already has
        // entries.
        connect(cbo, &DropDownCombo::droppingDown, this, [this, list] { FillList(list); });
        connect(cbo, &QComboBox::activated, this, [this, list](int i) { chosen(list, i); });
        m_cbo[list] = cbo;

        const MarkupCommands::Command *command = MarkupCommands::FindByKey(
            MarkupCommands::Bar::Default, TagPicker::ButtonKey(list));
        // This action, calling paste(list), is the button's fallback until setPasteActions
        // supplies an outside action.
        auto *own = new QAction(command ? command->tooltip : QString(), this);
        own->setObjectName(TagPicker::ButtonKey(list));
        connect(own, &QAction::triggered, this, [this, list] { paste(list); });
        m_ownActions[list] = own;
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmd") + TagPicker::ButtonKey(list));
        button->setDefaultAction(own);
        button->setAutoRaise(true);
        m_buttons[list] = button;

        row->addWidget(cbo);
        row->addWidget(button);
    }
    m_cbo[0]->setToolTip(TagPicker::kTagsTip);
    m_chkSofortTags = new QCheckBox(TagPicker::kInsertImmediately, this);
    m_chkSofortTags->setObjectName(QStringLiteral("chkSofortTags"));
    m_chkSofortTags->setToolTip(TagPicker::kInsertImmediatelyTip);
    row->addWidget(m_chkSofortTags);
    // Only list 0 takes the configured number of visible lines.
    SetComboLines();
}

QComboBox *TagPickerWidget::cboTags(int index) const
{
    // Any index other than 0 maps to the bracket combo, so no index reads past the two-element
    // array.
    return m_cbo[index == 0 ? 0 : 1];
}

void TagPickerWidget::setPasteActions(QAction *pasteTag, QAction *pasteBrace)
{
    QAction *actions[2] = {pasteTag, pasteBrace};
    // A null action puts the widget's own fallback action back on that button.
    for (int list = 0; list < 2; ++list)
        m_buttons[list]->setDefaultAction(actions[list] ? actions[list] : m_ownActions[list]);
}

void TagPickerWidget::SetComboLines()
{
    m_cbo[0]->setMaxVisibleItems(Setting::positive(m_iniFile, Key::SettingsCboLines));
}

void TagPickerWidget::FillList(int list)
{
    // A list that loaded no entries stays empty, so it is read again on the next drop-down.
    if (m_cbo[list]->count() > 0)
        return;
    mMain::FillCombo(m_configDir + TagPicker::ListFile(list), m_cbo[list]);
    // After loading, no entry is current until the user picks one.
    m_cbo[list]->setCurrentIndex(-1);
}

void TagPickerWidget::PasteTag()
{
    paste(0);
}

void TagPickerWidget::PasteBrace()
{
    paste(1);
}

void TagPickerWidget::paste(int list)
{
    // Without m_canInsert the insertion always proceeds; with it, a false answer stops it here.
    if (m_canInsert && !m_canInsert())
        return;
    const MarkupCommands::Command *command =
        MarkupCommands::FindByKey(MarkupCommands::Bar::Default, TagPicker::ButtonKey(list));
    if (!command)
        return;
    MarkupCommands::Context context;
    context.pickerText = m_cbo[list]->currentText();
    const MarkupCommands::Texts texts = MarkupCommands::TextsFor(*command, context);
    if (!texts.insert)
        return;
    // A wrapping command sends an open and a close text to surround something; otherwise only the
    // open text is sent.
    if (texts.wrap)
        emit insertWrap(texts.open, texts.close);
    else
        emit insertOne(texts.open);
}

void TagPickerWidget::updateTip(int list)
{
    DropDownCombo *cbo = m_cbo[list];
    const QString entry = cbo->currentText();
    const double dpi = cbo->logicalDpiX();
    // Both widths are turned into twips with the combo's own DPI, so the fixed 300-twip margin in
    // ToolTipFor means the same on every screen.
    const int entryWidth = Twips::fromPixels(cbo->fontMetrics().horizontalAdvance(entry), dpi);
    cbo->setToolTip(
        TagPicker::ToolTipFor(entry, entryWidth, Twips::fromPixels(cbo->width(), dpi)));
}

void TagPickerWidget::chosen(int list, int index)
{
    updateTip(list);
    // An index of -1 (nothing chosen) never inserts, even with the box checked.
    if (TagPicker::InsertOnChoose(index, m_chkSofortTags->isChecked()))
        paste(list);
}

bool TagPickerWidget::typeAhead(const QString &typed)
{
    DropDownCombo *cbo = m_cbo[0];
    if (!m_keyFilled[0]) {
        m_keyFilled[0] = true;
        FillList(0);
    }
    // With the box checked, chosen may paste, so an open popup is closed first. It is reopened
    // with focus afterwards so that typing can go on.
    const bool reopen = m_chkSofortTags->isChecked() && cbo->popupShown();
    if (reopen)
        cbo->hidePopup();
    QStringList entries;
    entries.reserve(cbo->count());
    for (int i = 0; i < cbo->count(); ++i)
        entries.append(cbo->itemText(i));
    // isTyped admitted exactly one character, so at(0) exists.
    const int index = TagPicker::TypeAheadIndex(entries, typed.at(0));
    if (index >= 0) {
        cbo->setCurrentIndex(index);
        chosen(0, index);
    }
    if (reopen) {
        cbo->showPopup();
        cbo->setFocus();
    }
    // True makes eventFilter swallow the key, including one that matched no entry.
    return true;
}

bool TagPickerWidget::enterInPopup(int list)
{
    // Enter always inserts the entry under the cursor, exactly once, checked box or not.
    DropDownCombo *cbo = m_cbo[list];
    // The popup's highlighted row, or -1 when none; in that case the current entry is pasted.
    const int row = cbo->view()->currentIndex().row();
    cbo->hidePopup();
    if (row >= 0)
        cbo->setCurrentIndex(row);
    updateTip(list);
    paste(list);
    return true;
}

bool TagPickerWidget::eventFilter(QObject *watched, QEvent *event)
{
    // ShortcutOverride is watched too, so Enter is seen before the key could go to a shortcut.
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (event->type() != QEvent::KeyPress && !override)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    for (int list = 0; list < 2; ++list) {
        const bool inCombo = watched == m_cbo[list];
        const bool inPopup = watched == m_cbo[list]->view();
        if (!inCombo && !inPopup)
            continue;
        if (isEnter(key)) {
            if (inPopup) {
                // The open list acts on Enter while it is offered as a shortcut override; the
                // key press that follows finds the list closed and is swallowed.
                if (m_cbo[list]->popupShown())
                    enterInPopup(list);
                key->accept();
                return true;
            }
            // In the closed combo the override is left unhandled; only the later key press pastes,
            // so each Enter inserts once.
            if (override)
                return false;
            paste(list);
            return true;
        }
        // Type-ahead works only in the tag list and only on real key presses.
        if (list == 0 && !override && isTyped(key))
            return typeAhead(key->text());
    }
    return QWidget::eventFilter(watched, event);
}
