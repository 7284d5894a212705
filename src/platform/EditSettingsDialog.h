// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control's own settings dialog: behaviour, colours and font styles, keyboard.
#pragma once

#include "platform/EditControl.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;

class EditSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit EditSettingsDialog(EditControl *control);
    // Writes the dialog's values to the control and the key table to all controls.
    void apply();

    // The switches by the name of the property they set (for the dialog's user and tests).
    QCheckBox *switchFor(const QString &property) const;
    QSpinBox *tabSizeBox() const { return m_tabSize; }

private:
    QWidget *behaviourPage();
    QWidget *colourPage();
    QWidget *keyboardPage();
    void showItem(int row);
    void fillKeys(const QList<EditControl::KeyBinding> &keys);
    QList<EditControl::KeyBinding> keysFromTable() const;

    EditControl *m_control;
    QFont m_font;
    QLabel *m_fontLabel = nullptr;
    QSpinBox *m_tabSize = nullptr;
    QComboBox *m_autoIndent = nullptr;
    QComboBox *m_numberStyle = nullptr;
    QSpinBox *m_numberStart = nullptr;
    QSpinBox *m_undoLimit = nullptr;
    QList<QCheckBox *> m_switches;

    std::array<QColor, EditControl::ColorItemCount> m_colors;
    std::array<bool, EditControl::ColorItemCount> m_colorSet{};
    std::array<int, EditControl::FontStyleItemCount> m_styles{};
    std::array<bool, EditControl::FontStyleItemCount> m_styleSet{};
    QListWidget *m_items = nullptr;
    QLabel *m_swatch = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;

    QTableWidget *m_keys = nullptr;
    QComboBox *m_command = nullptr;
    QKeySequenceEdit *m_keyEdit = nullptr;
};
