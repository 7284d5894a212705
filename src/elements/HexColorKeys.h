// SPDX-License-Identifier: GPL-3.0-or-later
// The typing rule of the colour boxes: "#", digits and the letters A to F (typed lower case,
// written upper case), seven characters at most; every other key that types is swallowed.
// A value of another form put into the box (a colour name read from a page) stays editable.
#pragma once

#include <QObject>

class QLineEdit;

class HexColorKeys : public QObject {
    Q_OBJECT
public:
    // Applies the rule to box; the filter belongs to the box.
    static void install(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
