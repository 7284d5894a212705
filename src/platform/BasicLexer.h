// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring for Visual Basic style sources, on the control's own VB lexer.
#pragma once

#include <Qsci/qscilexer.h>

class BasicLexer : public QsciLexer {
    Q_OBJECT

public:
    // The styles run from 0 to 18 in this order. description, defaultColor and defaultFont look
    // styles up by these numbers, so they must match the numbers of the VB lexer named in lexer().
    enum { Default = 0, Comment, Number, Keyword, String, PreProcessor, Operator, Identifier,
           Date, UnclosedString, Keyword2, Keyword3, Keyword4, Constant, Asm, Label, Error,
           HexNumber, BinNumber };

    explicit BasicLexer(QObject *parent = nullptr);

    const char *language() const override;
    const char *lexer() const override;
    QString description(int style) const override;
    const char *keywords(int set) const override;
    bool caseSensitive() const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
};
