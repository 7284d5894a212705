// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box that says when its list is about to drop down (lists filled on first use).
#include "markup/DropDownCombo.h"

DropDownCombo::DropDownCombo(QWidget *parent) : QComboBox(parent) {}

void DropDownCombo::showPopup()
{
    emit droppingDown();
    m_popupShown = true;
    QComboBox::showPopup();
}

void DropDownCombo::hidePopup()
{
    m_popupShown = false;
    QComboBox::hidePopup();
}
