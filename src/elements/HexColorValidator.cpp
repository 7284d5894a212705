// SPDX-License-Identifier: GPL-3.0-or-later
// The input rule of the colour boxes: "#" and hexadecimal digits, letters turned to upper case,
// at most seven characters. Other keys are swallowed.
#include "elements/HexColorValidator.h"

QValidator::State HexColorValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    if (input.size() > 7)
        return Invalid;
    for (QChar &c : input) {
        if (c >= u'a' && c <= u'f')
            c = c.toUpper();
        else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || c == u'#'))
            return Invalid;
    }
    return Acceptable;
}
