// SPDX-License-Identifier: GPL-3.0-or-later
// A colour field of the element dialogs: its text ("#RRGGBB" or a name) and the button that
// opens the colour dialog.
#include "elements/ColorField.h"

#include "base/mMain.h"
#include "elements/BodyTag.h"
#include "elements/HexColorKeys.h"
#include "markup/mColor.h"
#include "platform/Prompter.h"
#include "widgets/ToolbarIcons.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// The edit and the button get their parent when the layout made on this widget takes them; the
// object names let callers find them.
ColorField::ColorField(const QString &text, int index, QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(text))
{
    m_edit->setObjectName(QStringLiteral("txtColor%1").arg(index));
    HexColorKeys::install(m_edit);
    auto *button = new QPushButton;
    button->setObjectName(QStringLiteral("cmdColor%1").arg(index));
    button->setIcon(ToolbarIcons::drawn(QStringLiteral("colour-dialog")));
    button->setToolTip(QStringLiteral("Choose Color"));
    // Not an auto-default button, so Enter in the dialog still goes to the dialog's default
    // button.
    button->setAutoDefault(false);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_edit, 1);
    row->addWidget(button);
    // Focus given to the field, as a label's buddy or by Tab, lands in the line edit.
    setFocusProxy(m_edit);
    connect(button, &QPushButton::clicked, this, &ColorField::choose);
    // On Return or loss of focus the text is put in its usual form and colorChanged is emitted,
    // even when the text did not change.
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        m_edit->setText(BodyTag::NormalizeColor(m_edit->text()));
        emit colorChanged();
    });
}

QString ColorField::text() const
{
    return m_edit->text();
}

void ColorField::choose()
{
    // Each channel is cut to its low byte, so QColor gets values from 0 to 255.
    const mMain::RGB rgb = mMain::Hex2RGB(m_edit->text());
    const auto c = Prompter::instance().color(
        QColor(rgb.red & 0xFF, rgb.green & 0xFF, rgb.blue & 0xFF), QString());
    // A cancelled dialog leaves the text alone and emits nothing.
    if (!c)
        return;
    m_edit->setText(mMain::RGB2Hex(mMain::ColorValue(c->red(), c->green(), c->blue())));
    emit colorChanged();
}
