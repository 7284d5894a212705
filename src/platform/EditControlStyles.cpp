// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: languages, colours and font styles, margins and line numbers.
#include "platform/EditControl.h"

#include "platform/BasicLexer.h"
#include "platform/EditControlPrivate.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerpascal.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>

#include <QPalette>

using Sci = QsciScintillaBase;
using TC = TokenClass;

namespace {

// Upper bound on the lexer style numbers that the style loops scan. A style number only counts
// when the lexer gives it a non-empty description.
constexpr int MaxStyle = 128;

// Which token class each style of a lexer belongs to.
TC classOf(const QString &language, int style)
{
    // Checks whether the current style number is one of the listed numbers.
    auto in = [style](std::initializer_list<int> list) {
        return std::find(list.begin(), list.end(), style) != list.end();
    };
    if (language == u"HTML" || language == u"XML") {
        if (in({1, 2, 11, 12, 13})) return TC::TagElementName;
        if (in({3, 4, 23})) return TC::TagAttributeName;
        if (in({8, 19})) return TC::TagText;
        if (in({10, 28})) return TC::TagEntity;
        if (in({5, 45, 60, 73, 83, 93, 108, 122})) return TC::Number;
        if (in({6, 7, 24, 25, 48, 49, 51, 52, 63, 64, 66, 67, 75, 77, 85, 87, 94, 95, 97, 98,
                109, 110, 112, 113, 119, 120, 126}))
            return TC::String;
        if (in({9, 20, 29, 30, 42, 43, 44, 57, 58, 59, 72, 82, 92, 107, 124, 125}))
            return TC::Comment;
        if (in({14, 15, 16, 18, 40, 55, 70, 80, 90, 105})) return TC::ScopeKeyword;
        if (in({22, 47, 62, 74, 84, 96, 111, 121})) return TC::Keyword;
        if (in({27, 50, 65, 101, 116, 127})) return TC::Operator;
        return TC::Text;
    }
    if (language == u"Java" || language == u"C/C++") {
        // The mask maps style 64 + n back onto n. For example, style 69 becomes 5 and so counts as
        // a Keyword, the same as style 5.
        const int s = style & 0x3f;     // inactive (preprocessed-out) styles mirror active ones
        switch (s) {
        case 1: case 2: case 3: case 15: case 17: case 18: case 23: case 24: case 26:
            return TC::Comment;
        case 4: case 8: return TC::Number;
        case 5: return TC::Keyword;
        case 6: case 7: case 12: case 13: case 14: case 20: case 21: case 22: case 27:
            return TC::String;
        case 9: case 16: return TC::ScopeKeyword;
        case 10: return TC::Operator;
        default: return TC::Text;
        }
    }
    if (language == u"Pascal") {
        if (in({2, 3, 4})) return TC::Comment;
        if (in({5, 6})) return TC::ScopeKeyword;
        if (in({7, 8})) return TC::Number;
        if (in({9})) return TC::Keyword;
        if (in({10, 11, 12})) return TC::String;
        if (in({13})) return TC::Operator;
        return TC::Text;
    }
    if (language == u"SQL") {
        if (in({1, 2, 3, 13, 15, 17, 18})) return TC::Comment;
        if (in({4})) return TC::Number;
        if (in({5, 8, 19, 20, 21, 22})) return TC::Keyword;
        if (in({6, 7, 23})) return TC::String;
        if (in({10, 24})) return TC::Operator;
        return TC::Text;
    }
    if (language == u"CSS") {
        if (in({1, 2, 3, 4, 10, 16, 18, 20, 21})) return TC::TagElementName;
        if (in({6, 7, 15, 17, 19})) return TC::TagAttributeName;
        if (in({8})) return TC::TagText;
        if (in({9})) return TC::Comment;
        if (in({11, 12, 22})) return TC::Keyword;
        if (in({13, 14})) return TC::String;
        if (in({5})) return TC::Operator;
        return TC::Text;
    }
    if (language == u"Basic") {
        if (in({1, 19, 20, 21, 22})) return TC::Comment;
        if (in({2, 8, 17, 18})) return TC::Number;
        if (in({3, 10, 11, 12})) return TC::Keyword;
        if (in({4, 9})) return TC::String;
        if (in({5})) return TC::ScopeKeyword;
        if (in({6})) return TC::Operator;
        return TC::Text;
    }
    return TC::Text;
}

// Gives the foreground colour item for a token class. The array follows the order of TokenClass,
// so TC::Number gives ColForeNumb. Callers take foreItem(c) + 1 as the matching background item.
int foreItem(TC c)
{
    static const int items[] = {
        EditControl::ColForeText, EditControl::ColForeNumb, EditControl::ColForeKeyw,
        EditControl::ColForeOperator, EditControl::ColForeScopeK, EditControl::ColForeComment,
        EditControl::ColForeString, EditControl::ColForeTagText, EditControl::ColForeTagEnt,
        EditControl::ColForeTagElName, EditControl::ColForeTagAttName};
    return items[int(c)];
}

// The font style item for a token class is the class's own number. GetFontStyle also compares item
// numbers directly with classOf results.
int styleItem(TC c)
{
    return int(c);      // FontStyleItem follows the order of TokenClass
}

// The item that a colour item's token class has, or -1 for items that are not token classes.
int classOfColorItem(int item, bool *fore)
{
    // Only items from ColForeText to ColBackTagAttName count as token colours. Within that range,
    // fore and back items alternate. For example, ColForeText + 5 is odd, so it is a background,
    // and 5 / 2 = 2 gives class 2.
    if (item < EditControl::ColForeText || item > EditControl::ColBackTagAttName)
        return -1;
    *fore = (item - EditControl::ColForeText) % 2 == 0;
    return (item - EditControl::ColForeText) / 2;
}

// The HTML lexer with today's elements and attributes among the known words, so that
// <section> or loading="lazy" colour as tags and attributes instead of as unknown ones.
class Html5Lexer : public QsciLexerHTML {
public:
    using QsciLexerHTML::QsciLexerHTML;
    // Only keyword set 1 is widened; every other set is passed through unchanged.
    const char *keywords(int set) const override
    {
        if (set != 1)
            return QsciLexerHTML::keywords(set);
        // The list is built once, on the first call. Because it is a function-local static, the
        // pointer returned below stays valid after the call.
        static const QByteArray words =
            QByteArray(QsciLexerHTML::keywords(1))
            + " article aside audio bdi canvas data datalist details dialog figcaption figure"
              " footer header hgroup main mark meter nav output picture progress rp rt ruby"
              " search section slot source summary template time track video wbr embed"
              " async autocomplete autofocus autoplay controls crossorigin datetime decoding"
              " defer download form formaction hidden inputmode integrity itemprop itemscope"
              " itemtype loading list loop max min minlength muted novalidate open pattern"
              " placeholder playsinline poster preload required reversed role sizes srcset"
              " srclang step translate wrap spellcheck contenteditable draggable";
        return words.constData();
    }
};

// Returns a new lexer owned by parent, or nullptr for any other name, including the empty one.
// With nullptr, the view shows plain text.
QsciLexer *makeLexer(const QString &name, QObject *parent)
{
    if (name == u"HTML") return new Html5Lexer(parent);
    if (name == u"XML") return new QsciLexerXML(parent);
    if (name == u"Java") return new QsciLexerJava(parent);
    if (name == u"Basic") return new BasicLexer(parent);
    if (name == u"C/C++") return new QsciLexerCPP(parent);
    if (name == u"Pascal") return new QsciLexerPascal(parent);
    if (name == u"SQL") return new QsciLexerSQL(parent);
    if (name == u"CSS") return new QsciLexerCSS(parent);
    return nullptr;
}

QString formatNumber(int n, int base)
{
    // Any base other than 2, 8 or 16 is written in decimal. toUpper writes hex digits in capitals,
    // so formatNumber(255, 16) gives "FF".
    return QString::number(n, base == 2 || base == 8 || base == 16 ? base : 10).toUpper();
}

} // namespace

QStringList EditControl::languages()
{
    return {QStringLiteral("HTML"), QStringLiteral("XML"), QStringLiteral("Java"),
            QStringLiteral("Basic"), QStringLiteral("C/C++"), QStringLiteral("Pascal"),
            QStringLiteral("SQL"), QStringLiteral("CSS")};
}

QString EditControl::language() const
{
    return d->language;
}

void EditControl::setLanguage(const QString &name)
{
    // A name outside languages() is stored as the empty language, which means no lexer.
    const QString language = languages().contains(name) ? name : QString();
    // Nothing is rebuilt when the language is unchanged and either a lexer is already in place or
    // none is wanted. The same name with no lexer while colouring is on still goes on to build
    // one.
    if (language == d->language && (d->primary->lexer || language.isEmpty() || !d->colorSyntax))
        return;
    d->language = language;
    d->applyLexer();
}

int EditControl::styleAt(int line, int column) const
{
    // Scintilla styles text lazily. SCI_GETENDSTYLED tells how far styling has already reached.
    const long pos = d->posFromLineCol(line, column);
    const long styled = d->send(Sci::SCI_GETENDSTYLED);
    if (styled <= pos) {
        // Whole lines, so that a keyword is seen as one word.
        const long line = d->send(Sci::SCI_LINEFROMPOSITION, pos);
        // Styles from the end of the styled text to the end of the line that holds pos. This makes
        // the style read below valid even for text that has not been drawn yet.
        d->send(Sci::SCI_COLOURISE, styled, d->send(Sci::SCI_GETLINEENDPOSITION, line));
    }
    return int(d->send(Sci::SCI_GETSTYLEAT, pos));
}

void EditControl::Private::applyLexer()
{
    for (EditView *v : views())
        applyLexer(v);
}

void EditControl::Private::applyLexer(EditView *v)
{
    // The old lexer is deleted only after setLexer has installed its replacement, so the view
    // never holds a deleted lexer.
    QsciLexer *old = v->lexer;
    // The view parents the new lexer, but replacing it still deletes the previous one explicitly.
    v->lexer = colorSyntax ? makeLexer(language, v) : nullptr;
    if (v->lexer) {
        v->lexer->setAutoIndentStyle(autoIndentMode == AutoIndentScope
                                         ? QsciScintilla::AiOpening | QsciScintilla::AiClosing
                                         : QsciScintilla::AiMaintain);
    }
    // Styles the new lexer before it is installed, so the view takes on the chosen fonts and
    // colours when the lexer is set.
    applyStyles(v);
    v->setLexer(v->lexer);
    if (!v->lexer)
        v->SendScintilla(Sci::SCI_CLEARDOCUMENTSTYLE);  // no colours left from the last one
    delete old;
    applyStyles(v);     // setLexer resets the margins' look
    applyMargins(v);
}

void EditControl::Private::applyStyles()
{
    for (EditView *v : views())
        applyStyles(v);
}

void EditControl::Private::applyStyles(EditView *v)
{
    QsciLexer *lexer = v->lexer;
    EditView *view = v;
    const QColor window = colors[ColWindow].value_or(QColor());
    // Applies the user's bold, italic and underline choice for a font style item when one is set.
    // Otherwise the font passed in is kept unchanged.
    auto fontFor = [this](int item, QFont f) {
        if (fontStyles[item]) {
            f.setBold(*fontStyles[item] & StyleBold);
            f.setItalic(*fontStyles[item] & StyleItalic);
            f.setUnderline(*fontStyles[item] & StyleUnderline);
        }
        return f;
    };
    if (lexer) {
        lexer->setDefaultFont(font);
        if (window.isValid())
            lexer->setDefaultPaper(window);
        for (int style = 0; style < MaxStyle; ++style) {
            // Skips numbers that this lexer does not define as styles.
            if (lexer->description(style).isEmpty())
                continue;
            const TC c = classOf(language, style);
            QFont f = font;
            // Each style keeps the lexer's own bold, italic and underline unless the user chose a
            // font style for its class. The face and size always come from the control font.
            const QFont own = lexer->defaultFont(style);
            f.setBold(own.bold());
            f.setItalic(own.italic());
            f.setUnderline(own.underline());
            lexer->setFont(fontFor(styleItem(c), f), style);
            if (colors[foreItem(c)])
                lexer->setColor(*colors[foreItem(c)], style);
            // The background is the class's own back colour if one was chosen, otherwise the
            // window colour. If neither is set, the lexer keeps its own paper.
            if (colors[foreItem(c) + 1])
                lexer->setPaper(*colors[foreItem(c) + 1], style);
            else if (window.isValid())
                lexer->setPaper(window, style);
        }
    } else {
        // Without a lexer, the whole view takes the text class's colours, falling back to the
        // palette when no colour was chosen.
        view->setFont(fontFor(FntStyleText, font));
        view->setColor(colors[ColForeText].value_or(QPalette().color(QPalette::Text)));
        const QColor back = colors[ColBackText].value_or(window);
        view->setPaper(back.isValid() ? back : QPalette().color(QPalette::Base));
    }
    // The line numbers take the text font in their own style.
    const QFont numbers = fontFor(FntStyleLineNumb, font);
    // Custom numbering writes text margins in STYLE_LINENUMBER, so that style gets the family and
    // flags directly as well as through setMarginsFont.
    view->setMarginsFont(numbers);
    const QByteArray family = numbers.family().toUtf8();
    view->SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_LINENUMBER, family.constData());
    view->SendScintilla(Sci::SCI_STYLESETBOLD, Sci::STYLE_LINENUMBER, long(numbers.bold()));
    view->SendScintilla(Sci::SCI_STYLESETITALIC, Sci::STYLE_LINENUMBER,
                        long(numbers.italic()));
    view->SendScintilla(Sci::SCI_STYLESETUNDERLINE, Sci::STYLE_LINENUMBER,
                        long(numbers.underline()));
    view->setMarginsForegroundColor(q->GetColor(ColForeLineNumb));
    view->setMarginsBackgroundColor(q->GetColor(ColBackLineNumb));
    // Margin 1 is the bookmark margin set up in applyMargins.
    view->setMarginBackgroundColor(1, q->GetColor(ColBackLeftMargin));
    view->setMarkerForegroundColor(q->GetColor(ColForeBook), BookmarkMarker);
    view->setMarkerBackgroundColor(q->GetColor(ColBackBook), BookmarkMarker);
    view->setMarkerBackgroundColor(q->GetColor(ColBackHighlLine), HighlightMarker);
    view->setIndentationGuidesForegroundColor(q->GetColor(ColForeVertDivLine));
    view->setEdgeColor(q->GetColor(ColForeHorzDivLine));
}

QColor EditControl::GetColor(int item) const
{
    if (item < 0 || item >= ColorItemCount)
        return QColor();
    // A colour the user set always wins. The fixed defaults below apply only to items never set.
    if (d->colors[item])
        return *d->colors[item];
    const QsciLexer *lexer = d->primary->lexer;
    const QPalette pal;
    switch (item) {
    case ColWindow: return lexer ? lexer->defaultPaper() : d->primary->paper();
    case ColBackLeftMargin: return pal.color(QPalette::Window);
    case ColForeBook: return QColor(0, 0, 128);
    case ColBackBook: return QColor(96, 160, 255);
    case ColForeLineNumb: return pal.color(QPalette::WindowText);
    case ColBackLineNumb: return pal.color(QPalette::Window);
    case ColForeHorzDivLine: return QColor(192, 192, 192);
    case ColForeVertDivLine: return QColor(192, 192, 192);
    case ColBackHighlLine: return QColor(255, 255, 160);
    default: break;
    }
    bool fore = true;
    const int cls = classOfColorItem(item, &fore);
    // A token colour with no user value is read from the first defined style of that class in the
    // primary view's lexer. If no style has that class, the lexer's default colour or paper is
    // used.
    if (lexer) {
        for (int style = 0; style < MaxStyle; ++style) {
            if (!lexer->description(style).isEmpty() && int(classOf(d->language, style)) == cls)
                return fore ? lexer->color(style) : lexer->paper(style);
        }
        return fore ? lexer->defaultColor() : lexer->defaultPaper();
    }
    // With no lexer, the view's own colour or paper is used.
    return fore ? d->primary->color() : d->primary->paper();
}

void EditControl::SetColor(int item, const QColor &color)
{
    if (item < 0 || item >= ColorItemCount)
        return;
    // The colour is stored and then applied to every view at once.
    d->colors[item] = color;
    d->applyStyles();
}

int EditControl::GetFontStyle(int item) const
{
    if (item < 0 || item >= FontStyleItemCount)
        return StyleNormal;
    if (d->fontStyles[item])
        return *d->fontStyles[item];
    QFont f = d->font;
    const QsciLexer *lexer = d->primary->lexer;
    // The line-number item skips the lexer and reports the flags of the control font.
    if (lexer && item != FntStyleLineNumb) {
        for (int style = 0; style < MaxStyle; ++style) {
            if (!lexer->description(style).isEmpty()
                && int(classOf(d->language, style)) == item) {
                f = lexer->font(style);
                break;
            }
        }
    }
    return (f.bold() ? StyleBold : 0) | (f.italic() ? StyleItalic : 0)
        | (f.underline() ? StyleUnderline : 0);
}

void EditControl::SetFontStyle(int item, int style)
{
    if (item < 0 || item >= FontStyleItemCount)
        return;
    // Only the bold, italic and underline bits are kept. Any other bits passed in are dropped.
    d->fontStyles[item] = style & (StyleBold | StyleItalic | StyleUnderline);
    d->applyStyles();
}

// --- margins and line numbers ---

void EditControl::Private::applyMargins()
{
    for (EditView *v : views())
        applyMargins(v);
}

void EditControl::Private::applyMargins(EditView *view)
{
    // Any start other than 1, or any numbering style other than decimal, switches margin 0 to text
    // that updateLineNumberText writes line by line.
    const bool custom = lineNumberStart != 1 || lineNumberStyle != LineNumbersDecimal;
    view->setMarginType(0, custom ? QsciScintilla::TextMargin : QsciScintilla::NumberMargin);
    if (lineNumbering) {
        // The width is sized for the widest label, with at least 3 digits plus one spare, measured
        // as a string of 9s. With 12345 lines the margin fits "999999". The character count is
        // stored so fitNumberMargin can tell when the width needs to change.
        numberMarginChars = int(numberMarginText().size());
        view->setMarginWidth(0, QString(std::max(numberMarginChars, 3) + 1, u'9'));
    } else {
        view->setMarginWidth(0, 0);
    }
    view->setMarginType(1, QsciScintilla::SymbolMarginColor);
    view->setMarginWidth(1, leftMargin ? 16 : 0);
    // Bookmarks and problem marks show in margin 1. Margin 0 shows no markers over the numbers.
    view->setMarginMarkerMask(1, (1 << BookmarkMarker) | ProblemMarkerMask);
    view->setMarginMarkerMask(0, 0);
    // Pages and style sheets fold by element and by rule in margin 2; the lexers know where
    // an element or a rule begins and ends.
    const bool folds = language == u"HTML" || language == u"XML" || language == u"CSS";
    view->setFolding(folds ? QsciScintilla::BoxedTreeFoldStyle : QsciScintilla::NoFoldStyle, 2);
    // Refreshes the margin text after the margin type may have changed.
    updateLineNumberText(view);
}

QString EditControl::Private::numberMarginText() const
{
    const int lines = q->LineCount();
    // The last line's label is the widest one. For example, 300 lines starting at 100 in base 16
    // gives 399, written "18F". The max keeps the result from dropping below the start when there
    // are no lines.
    if (lineNumberStart != 1 || lineNumberStyle != LineNumbersDecimal)
        return formatNumber(std::max(lines - 1 + lineNumberStart, lineNumberStart),
                            lineNumberStyle);
    return QString::number(lines);
}

void EditControl::Private::fitNumberMargin()
{
    // Rebuilds the margins only when the widest label changes length, for example when the line
    // count goes from 99 to 100.
    if (lineNumbering && numberMarginText().size() != numberMarginChars)
        applyMargins();
}

void EditControl::Private::updateLineNumberText()
{
    for (EditView *v : views())
        updateLineNumberText(v);
}

void EditControl::Private::updateLineNumberText(EditView *view)
{
    if (!lineNumbering || (lineNumberStart == 1 && lineNumberStyle == LineNumbersDecimal))
        return;
    // Only the lines on screen get a number; scrolling asks again.
    const int lines = q->LineCount();
    // The top display line is turned into a document line, so folded or wrapped lines still start
    // numbering at the right place.
    const int first = int(view->SendScintilla(
        Sci::SCI_DOCLINEFROMVISIBLE, view->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)));
    // Two extra lines are numbered to cover a partly shown line at the bottom.
    const int count = int(view->SendScintilla(Sci::SCI_LINESONSCREEN)) + 2;
    for (int line = first; line < std::min(lines, first + count); ++line) {
        // Each line is labelled with its index plus the start. With a start of 0, the first line
        // reads "0".
        const QByteArray text = formatNumber(line + lineNumberStart, lineNumberStyle).toUtf8();
        view->SendScintilla(Sci::SCI_MARGINSETTEXT, line, text.constData());
        view->SendScintilla(Sci::SCI_MARGINSETSTYLE, line, long(Sci::STYLE_LINENUMBER));
    }
}
