// SPDX-License-Identifier: GPL-3.0-or-later
// The input rule of the colour boxes: "#" and hexadecimal digits, letters turned to upper case,
// at most seven characters. Other keys are swallowed.
#pragma once

#include <QValidator>

class HexColorValidator : public QValidator {
    Q_OBJECT
public:
    explicit HexColorValidator(QObject *parent = nullptr) : QValidator(parent) {}
    State validate(QString &input, int &pos) const override;
};
