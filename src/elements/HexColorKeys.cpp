// SPDX-License-Identifier: GPL-3.0-or-later
// The typing rule of the colour boxes: "#", digits and the letters A to F (typed lower case,
// written upper case), seven characters at most; every other key that types is swallowed.
// A value of another form put into the box (a colour name read from a page) stays editable.
#include "elements/HexColorKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

void HexColorKeys::install(QLineEdit *box)
{
    box->installEventFilter(new HexColorKeys(box));
}

bool HexColorKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *box = static_cast<QLineEdit *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    // Keys that type nothing (Backspace, Delete, arrows, shortcuts) do what they always do.
    if (text.isEmpty() || !text.at(0).isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = text.at(0).toUpper();
    const bool allowed = text.size() == 1
                         && ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || c == u'#');
    const bool full = box->text().size() - box->selectedText().size() >= 7;
    if (allowed && !full)
        box->insert(QString(c));
    return true;
}
