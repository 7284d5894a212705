// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box that says when its list is about to drop down (lists filled on first use).
#pragma once

#include <QComboBox>

class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget *parent = nullptr);

    void showPopup() override;
    bool popupShown() const { return m_popupShown; }
    void hidePopup() override;

signals:
    // Before the list opens: the last moment to fill it.
    void droppingDown();

private:
    bool m_popupShown = false;
};
