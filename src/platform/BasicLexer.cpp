// SPDX-License-Identifier: GPL-3.0-or-later
// BasicLexer: names, keywords and default colours of the VB lexer's styles.
#include "platform/BasicLexer.h"

// Nothing to set up: the lexing is done by the control's lexer named in lexer(), and this class
// only supplies names, word lists and defaults.
BasicLexer::BasicLexer(QObject *parent) : QsciLexer(parent)
{
}

const char *BasicLexer::language() const
{
    return "Basic";
}

// The control picks its lexer by this name, so the style numbers in the enum must be the ones that
// lexer assigns.
const char *BasicLexer::lexer() const
{
    return "vb";
}

QString BasicLexer::description(int style) const
{
    // tr() makes the names translatable.
    switch (style) {
    case Default: return tr("Default");
    case Comment: return tr("Comment");
    case Number: return tr("Number");
    case Keyword: return tr("Keyword");
    case String: return tr("String");
    case PreProcessor: return tr("Preprocessor");
    case Operator: return tr("Operator");
    case Identifier: return tr("Identifier");
    case Date: return tr("Date");
    case UnclosedString: return tr("Unclosed string");
    case Keyword2: return tr("Keyword set 2");
    case Keyword3: return tr("Keyword set 3");
    case Keyword4: return tr("Keyword set 4");
    case Constant: return tr("Constant");
    case Asm: return tr("Inline assembler");
    case Label: return tr("Label");
    case Error: return tr("Error");
    case HexNumber: return tr("Hexadecimal number");
    case BinNumber: return tr("Binary number");
    // A number outside the enum gets an empty description.
    default: return QString();
    }
}

// The lexer compares lower-case words.
const char *BasicLexer::keywords(int set) const
{
    // QScintilla counts sets from 1. Set 1 holds the statement words styled as Keyword, and set 2
    // the built-in functions styled as Keyword2.
    if (set == 1)
        return "addressof alias and as attribute base begin boolean byref byte byval call case "
               "cbool cbyte ccur cdate cdbl cdec cint class clng close compare const csng cstr "
               "currency cvar date debug declare defbool defbyte defcur defdate defdbl defdec "
               "defint deflng defobj defsng defstr defvar dim do double each else elseif empty "
               "end enum eqv erase error event exit explicit false for friend function get "
               "global gosub goto if imp implements in input integer is let lib like line "
               "lock long loop lset me mod new next not nothing null object on open option "
               "optional or paramarray preserve print private property public put raiseevent "
               "randomize redim rem resume return rset seek select set single static step "
               "stop string sub then to true type typeof unlock until variant wend while with "
               "withevents write xor";
    if (set == 2)
        return "abs array asc atn chr chr$ cos createobject dateadd datediff datepart "
               "dateserial day dir doevents eof exp filelen fix format hex hour iif instr "
               "instrrev int isarray isdate isempty isnull isnumeric isobject join lbound lcase "
               "left len loadpicture log ltrim mid minute month msgbox now oct replace rgb "
               "right rnd round rtrim second sgn shell sin space split sqr str strcomp "
               "strconv string tan time timer trim ubound ucase val weekday year";
    // Sets 3 and 4, and any other number, give no words, so no word list produces Keyword3 or
    // Keyword4.
    return nullptr;
}

bool BasicLexer::caseSensitive() const
{
    // Together with the lower-case lists, "Dim", "DIM" and "dim" all count as the keyword dim.
    return false;
}

QColor BasicLexer::defaultColor(int style) const
{
    // Number, HexNumber, BinNumber and Date share one colour, and the three extra keyword sets
    // share another.
    switch (style) {
    case Comment: return QColor(0x00, 0x7f, 0x00);
    case Number: case HexNumber: case BinNumber: case Date: return QColor(0x00, 0x7f, 0x7f);
    case Keyword: return QColor(0x00, 0x00, 0x7f);
    case Keyword2: case Keyword3: case Keyword4: return QColor(0x00, 0x60, 0xa0);
    case String: case UnclosedString: return QColor(0x7f, 0x00, 0x7f);
    case PreProcessor: return QColor(0x7f, 0x7f, 0x00);
    case Operator: return QColor(0x00, 0x00, 0x00);
    case Error: return QColor(0xff, 0x00, 0x00);
    // Default, Identifier, Constant, Asm and Label keep the base class's colour.
    default: return QsciLexer::defaultColor(style);
    }
}

QFont BasicLexer::defaultFont(int style) const
{
    // Every style starts from the base font; only Keyword turns bold and only Comment italic.
    QFont f = QsciLexer::defaultFont(style);
    if (style == Keyword)
        f.setBold(true);
    if (style == Comment)
        f.setItalic(true);
    return f;
}
