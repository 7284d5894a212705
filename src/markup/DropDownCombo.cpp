// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box that says when its list is about to drop down (lists filled on first use).
#include "markup/DropDownCombo.h"

#include <QAbstractItemView>
#include <QStyle>

DropDownCombo::DropDownCombo(QWidget *parent) : QComboBox(parent) {}

void DropDownCombo::showPopup()
{
    emit droppingDown();
    m_popupShown = true;
    // The list is as wide as its longest entry (and its scroll bar), even where that is wider
    // than the box itself.
    QAbstractItemView *list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    QComboBox::showPopup();
}

void DropDownCombo::hidePopup()
{
    m_popupShown = false;
    QComboBox::hidePopup();
}
