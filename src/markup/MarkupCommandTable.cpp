// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the markup command catalogue, in menu order with the menus' separators.
#include "markup/MarkupCommands.h"

namespace MarkupCommands {

namespace {

// q is the double quote placed around attribute values; crlf puts CR LF line breaks inside the
// multi-line list and element texts.
const QString q = QStringLiteral("\"");
const QString crlf = QStringLiteral("\r\n");

// Rows collect in call order, and that order is the menu order MenuItems returns and the order in
// which Find, FindAction and FindByKey meet their first match.
struct Builder {
    QList<Command> rows;

    // The returned reference points at the row just appended; callers finish with it before the
    // next add, since appending to the QList can move its elements.
    Command &add(const QString &id, const QString &menu, const QString &caption, Kind kind,
                 const QString &open = {}, const QString &close = {})
    {
        Command c;
        c.id = id;
        c.menu = menu;
        c.caption = caption;
        c.kind = kind;
        c.open = open;
        c.close = close;
        // The toolbar tip: the caption without its mnemonic and dots.
        c.tooltip = QString(caption).remove(u'&');
        if (c.tooltip.endsWith(QLatin1String("...")))
            c.tooltip.chop(3);
        rows.append(c);
        return rows.last();
    }
    // A separator line in menu (a menu or submenu path).
    void separator(const QString &menu) { add({}, menu, QStringLiteral("-"), Kind::Separator); }
    Command &wrap(const QString &id, const QString &menu, const QString &caption,
                  const QString &open, const QString &close)
    {
        return add(id, menu, caption, Kind::Wrap, open, close);
    }
    // Generated rows keep open and close empty; TextsFor computes their texts from gen and the
    // Context when the command runs.
    Command &gen(const QString &id, const QString &menu, const QString &caption, Gen g)
    {
        Command &c = add(id, menu, caption, Kind::Generated);
        c.gen = g;
        return c;
    }
    Command &dialog(const QString &id, const QString &menu, const QString &caption)
    {
        return add(id, menu, caption, Kind::Dialog);
    }
};

// Puts an existing row on a toolbar and returns the same row, so callers can chain a tooltip or
// shownKey onto it; an empty shortcut means none.
Command &on(Command &c, Bar bar, const QString &key, const QString &shortcut = {})
{
    c.bar = bar;
    c.key = key;
    c.shortcut = shortcut;
    return c;
}

void addFormat(Builder &b)
{
    const QString f = QStringLiteral("Format");
    on(b.dialog("mnuFormatBody", f, "Document &Body..."), Bar::Default, "Body");
    b.add("mnuFormatExtSA", f, "Ext. Style Sheets Wizard", Kind::Program);
    b.separator(f);

    // The six headers share the id mnuFormatH with index 0 to 5; for i = 1 the caption is "&2.
    // Order", the texts "<H2>" and "</H2>", the key "H2" and the action name mnuFormatH1.
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        Command &c = on(b.wrap("mnuFormatH", f + "/Header", "&" + n + ". Order",
                               "<H" + n + ">", "</H" + n + ">"),
                        Bar::Text, "H" + n);
        c.index = i;
        // Replaces the caption-derived tip "2. Order" with the tag name.
        c.tooltip = "H" + n;
    }
    // Each pair is the menu caption and the tag it wraps, so "Code" inserts "<CODE>" before and
    // "</CODE>" after the selection.
    static const char *const textart[][2] = {
        {"Address", "ADDRESS"}, {"Emphatic", "EM"}, {"Blockquote", "BLOCKQUOTE"},
        {"Sample", "SAMP"},     {"Code", "CODE"},   {"Definition", "DFN"},
        {"Big", "BIG"},         {"Strong", "STRONG"}, {"Keyboard", "KBD"},
        {"Small", "SMALL"},     {"Comment", "COMMENT"}, {"Listing", "LISTING"},
        {"Typing", "TT"},       {"Textfile", "PRE"}, {"Variable", "VAR"},
        {"Cite", "CITE"}};
    // The bound 16 equals the table's row count; the index follows table order, so "Cite" becomes
    // mnuFormatTextart15.
    for (int i = 0; i < 16; ++i) {
        const QString tag = textart[i][1];
        b.wrap("mnuFormatTextart", f + "/Textstyle", textart[i][0], "<" + tag + ">",
               "</" + tag + ">").index = i;
    }
    b.separator(f);
    on(b.wrap("mnuFormatP", f, "Paragraph", "<P>", "</P>"), Bar::Text, "Paragraph");
    // Ctrl+Enter is only shown after the caption; the shortcut field stays empty, so no action
    // shortcut is registered for it.
    on(b.gen("mnuFormatBR", f, "Linebreak", Gen::LineBreak), Bar::Default, "Br").shownKey =
        "Ctrl+Enter";
    b.wrap("mnuFormatNOBR", f, "No Linebreak", "<NOBR>", "</NOBR>").shownKey = "Shift+Enter";
    on(b.wrap("mnuFormatPre", f, "Preformatted Text", "<PRE>", "</PRE>"), Bar::Text, "Pre");
    b.separator(f);

    // Relative and absolute sizes alike: the caption is the value itself, so "+2" wraps the
    // selection in <FONT size="+2"> and </FONT>.
    static const char *const sizes[] = {"+4", "+3", "+2", "+1", "-1", "-2", "1",
                                        "2",  "3",  "4",  "5",  "6",  "7"};
    for (int i = 0; i < 13; ++i) {
        b.wrap("mnuFormatFontSize", f + "/Fontsize", sizes[i],
               "<FONT size=" + q + sizes[i] + q + ">", "</FONT>").index = i;
    }
    b.separator(f + "/Fontsize");
    // A Single row: it inserts its text with no closing part, and the size 3 is fixed.
    b.add("mnuFormatBaseFontSize", f + "/Fontsize", "Base Fontsize...", Kind::Single,
          "<BASEFONT size=" + q + "3" + q + ">");

    static const char *const faces[] = {
        "arial", "arial, tahoma", "tahoma, arial", "courier new, courier, mono",
        "times new roman, times, serif", "arial, helvetica, sans-serif, verdana", "monospace"};
    for (int i = 0; i < 7; ++i) {
        // Index i maps to faces[i]; the lowered list goes between the quotes as it is, commas and
        // spaces included.
        b.wrap("mnuFormatFontName", f + "/Font", faces[i],
               "<FONT face=" + q + QString(faces[i]).toLower() + q + ">", "</FONT>").index = i;
    }
    b.separator(f + "/Font");
    // The tip is set to "Font" rather than the derived "Other Font".
    on(b.gen("mnuFormatFontOther", f + "/Font", "Other Font...", Gen::FontDialog), Bar::Text,
       "Font").tooltip = "Font";
    b.gen("mnuFormatBaseFont", f + "/Font", "Base Font...", Gen::BaseFontDialog);
    // No fixed texts: the colour dialog's answer supplies the color attribute when TextsFor runs.
    on(b.gen("mnuFormatFontColor", f, "Fontcolor", Gen::FontColor), Bar::Text, "FontCol");
    b.separator(f);

    on(b.wrap("mnuFormatBold", f, "Bold", "<B>", "</B>"), Bar::Text, "Bold", "Ctrl+B");
    on(b.wrap("mnuFormatItalic", f, "Italic", "<I>", "</I>"), Bar::Text, "Intalic", "Ctrl+I");
    on(b.wrap("mnuFormatUnderline", f, "Underline", "<U>", "</U>"), Bar::Text, "Underline",
       "Ctrl+T");
    on(b.wrap("mnuFormatStrike", f, "Strikethrough", "<S>", "</S>"), Bar::Text, "Strike",
       "Ctrl+D");
    b.separator(f);
    // The three alignment rows share this prefix: Left opens with <DIV align="left"> and all three
    // close with </DIV>.
    const QString div = "<DIV align=" + q;
    on(b.wrap("mnuFormatLeft", f, "Left", div + "left" + q + ">", "</DIV>"), Bar::Text, "Left",
       "Ctrl+L");
    on(b.wrap("mnuFormatCenter", f, "Center", div + "center" + q + ">", "</DIV>"), Bar::Text,
       "Center", "Ctrl+Q");
    on(b.wrap("mnuFormatRight", f, "Right", div + "right" + q + ">", "</DIV>"), Bar::Text,
       "Right", "Ctrl+R");
    on(b.wrap("mnuFormatBlock", f, "Block", "<P align=" + q + "justify" + q + ">", "</P>"),
       Bar::Text, "Block", "Ctrl+K");
    // Indent works by wrapping the selection in a UL element.
    on(b.wrap("mnuFormateinr", f, "Indent", "<UL>", "</UL>"), Bar::Text, "Indend", "Ctrl+E");
    b.separator(f);
    on(b.wrap("mnuFormatHigh", f, "Superscript", "<SUP>", "</SUP>"), Bar::Text,
       "Superscript");
    on(b.wrap("mnuFormatTief", f, "Subscript", "<SUB>", "</SUB>"), Bar::Text, "Subscript");
    b.wrap("mnuFormatBlink", f, "Blink (NS)", "<BLINK>", "</BLINK>");
    b.wrap("mnuFormatMarquee", f, "Marquee (IE)", "<MARQUEE>", "</MARQUEE>");

    // Toolbar-only rows: with an empty menu and caption they belong to no named menu, and their
    // tip must be set by hand because the derived one is empty.
    on(b.wrap("tbTextBig", {}, {}, "<BIG>", "</BIG>"), Bar::Text, "Big").tooltip = "Big";
    on(b.wrap("tbTextSmall", {}, {}, "<SMALL>", "</SMALL>"), Bar::Text, "Small").tooltip =
        "Small";
}

void addInsert(Builder &b)
{
    const QString m = QStringLiteral("Insert");
    on(b.dialog("mnuInsertExtLink", m, "External Link..."), Bar::Default, "ExternLink",
       "Ctrl+F3");
    on(b.dialog("mnuInsertLocalLink", m, "Local Link..."), Bar::Default, "LocalLink",
       "Ctrl+F4");
    // Only a shortcut is set here, so this row stays on Bar::None with no key.
    b.gen("mnuInsertOwnHP", m, "Own Homepage", Gen::OwnHomepage).shortcut = "Shift+F4";
    // The open text stops after "mailto:" and the close text starts with the closing quote, so a
    // selection x becomes <A href="mailto:x"></A>.
    on(b.wrap("mnuInsertEmail", m, "Email Link", "<A href=" + q + "mailto:", q + "></A>"),
       Bar::Default, "Email", "Ctrl+F5");
    b.gen("mnuInsertOwnEmail", m, "Own Email address", Gen::OwnEmail).shortcut = "Shift+F5";
    b.separator(m);
    // Same split: the selection becomes the anchor's name value.
    on(b.wrap("mnuInsertTarget", m, "Target", "<A name=" + q, q + "></A>"), Bar::Default,
       "Target", "Ctrl+F6");
    // Here the selection becomes the fragment after "#" in the href.
    on(b.wrap("mnuInsertGotoTargert", m, "Goto Target", "<A href=" + q + "#", q + "></A>"),
       Bar::Default, "GotoTarget", "Shift+F6");
    b.dialog("mnuInsertAllTargets", m, "All Targets...");
    b.separator(m);
    b.dialog("mnuInsertFootnotes", m, "Footnotes...");
    on(b.dialog("mnuInsertPicture", m, "Picture..."), Bar::Default, "InsertImage", "Ctrl+F8");
    b.dialog("mnuInsertFrame", m, "Frame...");
    on(b.add("mnuInsertHorRule", m, "Horizontal Rule", Kind::Single, "<HR>"), Bar::Default,
       "HorRule", "Ctrl+F9");
    on(b.wrap("mnuInsertComment", m, "Comment", "<!-- ", " -->"), Bar::Default, "Comment",
       "Ctrl+F11");
    on(b.dialog("mnuInsertSpecChar", m, "Special Character..."), Bar::Default, "SpecChar");
    on(b.gen("mnuInsertFilename", m, "Filename...", Gen::FileName), Bar::Doc, "InsertFile")
        .tooltip = "Insert Filename";
    b.separator(m);

    const QString l = m + "/List";
    // Each numbered list row appends its type letter and the closing quote, so the upper Roman row
    // opens with <OL start="1" type="I"> and CR LF.
    const QString ol = "<OL start=" + q + "1" + q + " type=" + q;
    const QString olClose = crlf + "</OL>";
    struct ListRow {
        const char *caption;
        const char *key;
        QString open;
        QString close;
    };
    // Ten rows; the "-" rows at positions 1 and 8 become separators in the List submenu and on the
    // List toolbar.
    const ListRow list[] = {
        {"Listitem <LI>", "Item", "<LI>", "</LI>"},
        {"-", "", {}, {}},
        {"Bullet List <UL>", "Bullet", "<UL>" + crlf, crlf + "</UL>"},
        {"Numeric List (1, 2, 3)", "Numeric", ol + "1" + q + ">" + crlf, olClose},
        {"Alphabetic List (A, B, C)", "AlphaUpper", ol + "A" + q + ">" + crlf, olClose},
        {"Alphabetic List (a, b, c)", "AlphaLower", ol + "a" + q + ">" + crlf, olClose},
        {"Roman List (I, II, III)", "RomanUpper", ol + "I" + q + ">" + crlf, olClose},
        {"Roman List (i, ii, iii)", "RomanLower", ol + "i" + q + ">" + crlf, olClose},
        {"-", "", {}, {}},
        {"Definition List <DL>", "Definition", "<DL>" + crlf + "<DT>", "<DD>" + crlf + "</DL>"},
    };
    // Every row, separators included, gets id mnuInsertList and its position as index, so Bullet
    // List is mnuInsertList2.
    for (int i = 0; i < 10; ++i) {
        const bool sep = QLatin1String(list[i].caption) == QLatin1String("-");
        // These separators, unlike those from separator(), carry an id and index; FindAction and
        // FindByKey still exclude them by kind.
        Command &c = sep ? b.add("mnuInsertList", l, "-", Kind::Separator)
                         : b.wrap("mnuInsertList", l, list[i].caption, list[i].open,
                                  list[i].close);
        c.index = i;
        // Only Listitem at index 0 gets Ctrl+Shift+L; the rest receive an empty shortcut, and
        // separators also land on Bar::List with an empty key.
        on(c, Bar::List, list[i].key, i == 0 ? "Ctrl+Shift+L" : "");
    }

    b.dialog("mnuInsertMeta", m, "Metatags...");
    b.dialog("mnuInsertStyle", m, "Style Sheet...");
    b.gen("mnuInsertScriptHead", m, "Script...", Gen::Script);
    b.dialog("mnuInsertDefScritpL", m, "Define Scriptlanguage...");
    static const char *const events[] = {
        "onLoad", "onUnload", "onClick", "onDBLClick", "onMouseDown", "onMouseUp",
        "onMouseOver", "onMouseMove", "onMouseOut", "onFocus", "onBlur", "onKeyDown",
        "onKeyPress", "onKeyUp", "onSubmit", "onReset", "onSelect", "onChange"};
    // The bound 18 equals the event count; onClick opens with onClick=" and closes with a quote,
    // so the selection becomes the handler text.
    for (int i = 0; i < 18; ++i)
        b.wrap("mnuInsertEvent", m + "/Events", events[i], QString(events[i]) + "=" + q, q)
            .index = i;
    b.dialog("mnuInsertApplet", m, "Java Applet...");
}

// Today's elements, in lower case as HTML5 pages write them: the Insert menu's HTML5 submenu
// and the HTML5 toolbar. Wherever a value must be filled in, the selection goes there, so
// every command gives a valid element once the selection holds the value.
void addHtml5(Builder &b)
{
    // A nested path, so these rows come from MenuItems("Insert/HTML5") and not from
    // MenuItems("Insert").
    const QString m = QStringLiteral("Insert/HTML5");
    struct Row {
        const char *id;       // mnuH5<id>
        const char *caption;
        Kind kind;
        QString open;
        QString close;
    };
    // Builds the matching start and end tag for a name: "nav" gives <nav> and </nav>.
    auto el = [](const char *name) {
        return std::pair{"<" + QString::fromLatin1(name) + ">",
                         "</" + QString::fromLatin1(name) + ">"};
    };
    // The open text ends inside the name value; each input row closes with a quote and ">", so the
    // selection becomes the field name.
    auto input = [](const char *type) {
        return "<input type=\"" + QString::fromLatin1(type) + "\" name=\"";
    };
    // Rows with id "-" are separators and carry no texts; "Time" is the only Generated row, its
    // texts left empty here.
    const Row rows[] = {
        {"Header", "header", Kind::Wrap, el("header").first, el("header").second},
        {"Nav", "nav", Kind::Wrap, el("nav").first, el("nav").second},
        {"Main", "main", Kind::Wrap, el("main").first, el("main").second},
        {"Article", "article", Kind::Wrap, el("article").first, el("article").second},
        {"Section", "section", Kind::Wrap, el("section").first, el("section").second},
        {"Aside", "aside", Kind::Wrap, el("aside").first, el("aside").second},
        {"Footer", "footer", Kind::Wrap, el("footer").first, el("footer").second},
        {"-", "", Kind::Separator, {}, {}},
        {"Figure", "figure + figcaption", Kind::Wrap, "<figure>" + crlf,
         crlf + "<figcaption></figcaption>" + crlf + "</figure>"},
        {"Details", "details + summary", Kind::Wrap,
         "<details>" + crlf + "<summary>Details</summary>" + crlf, crlf + "</details>"},
        {"Dialog", "dialog", Kind::Wrap, el("dialog").first, el("dialog").second},
        {"Template", "template", Kind::Wrap, el("template").first, el("template").second},
        {"-", "", Kind::Separator, {}, {}},
        {"Mark", "mark", Kind::Wrap, el("mark").first, el("mark").second},
        {"Time", "time (today)", Kind::Generated, {}, {}},
        {"Output", "output", Kind::Wrap, el("output").first, el("output").second},
        {"Progress", "progress", Kind::Wrap, "<progress value=" + q + "0" + q + " max=" + q
                                                  + "100" + q + ">", "</progress>"},
        {"Meter", "meter", Kind::Wrap, "<meter value=" + q + "0" + q + " min=" + q + "0" + q
                                           + " max=" + q + "1" + q + ">", "</meter>"},
        {"-", "", Kind::Separator, {}, {}},
        {"Picture", "picture with source", Kind::Wrap,
         "<picture>" + crlf + "<source srcset=" + q + "image.webp" + q + " type=" + q
             + "image/webp" + q + ">" + crlf + "<img src=" + q,
         q + " alt=" + q + q + " loading=" + q + "lazy" + q + " decoding=" + q + "async" + q
             + ">" + crlf + "</picture>"},
        {"Video", "video with source", Kind::Wrap,
         "<video controls>" + crlf + "<source src=" + q,
         q + " type=" + q + "video/mp4" + q + ">" + crlf + "</video>"},
        {"Audio", "audio with source", Kind::Wrap,
         "<audio controls>" + crlf + "<source src=" + q,
         q + " type=" + q + "audio/mpeg" + q + ">" + crlf + "</audio>"},
        {"Source", "source", Kind::Wrap, "<source src=" + q, q + ">"},
        {"Track", "track", Kind::Wrap,
         "<track kind=" + q + "captions" + q + " srclang=" + q + "en" + q + " label=" + q
             + "English" + q + " src=" + q,
         q + ">"},
        {"-", "", Kind::Separator, {}, {}},
        {"Email", "input email", Kind::Wrap, input("email"), q + ">"},
        {"Url", "input url", Kind::Wrap, input("url"), q + ">"},
        {"Tel", "input tel", Kind::Wrap, input("tel"), q + ">"},
        {"Number", "input number", Kind::Wrap, input("number"), q + ">"},
        {"Range", "input range", Kind::Wrap, input("range"), q + ">"},
        {"Date", "input date", Kind::Wrap, input("date"), q + ">"},
        {"TimeInput", "input time", Kind::Wrap, input("time"), q + ">"},
        {"Color", "input color", Kind::Wrap, input("color"), q + ">"},
        {"Search", "input search", Kind::Wrap, input("search"), q + ">"},
        {"Datalist", "datalist", Kind::Wrap, "<datalist id=" + q,
         q + ">" + crlf + "<option value=" + q + "One" + q + "></option>" + crlf
             + "<option value=" + q + "Two" + q + "></option>" + crlf + "</datalist>"},
        {"-", "", Kind::Separator, {}, {}},
        {"Icon", "link rel=icon", Kind::Wrap, "<link rel=" + q + "icon" + q + " href=" + q,
         q + ">"},
        {"Module", "script type=module", Kind::Wrap,
         "<script type=" + q + "module" + q + " src=" + q, q + "></script>"},
    };
    // Separators go through separator(), so in this submenu they have an empty id, unlike the list
    // separators of addInsert.
    for (const Row &r : rows) {
        if (r.kind == Kind::Separator) {
            b.separator(m);
            continue;
        }
        // The Nav row, for example, gets id mnuH5Nav, caption "nav" and toolbar key "Nav".
        const QString id = QStringLiteral("mnuH5") + QLatin1String(r.id);
        // Any Generated row here maps to Gen::IsoTime; in the table that is the Time row alone.
        Command &c = r.kind == Kind::Generated
                         ? b.gen(id, m, QLatin1String(r.caption), Gen::IsoTime)
                         : b.wrap(id, m, QLatin1String(r.caption), r.open, r.close);
        // The key equals r.id, so FindByKey(Bar::Html5, "Time") returns the time row.
        on(c, Bar::Html5, QLatin1String(r.id));
    }
}

void addToolbars(Builder &b)
{
    // "Default" toolbar commands without a menu item.
    Command &space = on(b.add("tbDefaultSpace", {}, {}, Kind::Single, "&nbsp;"), Bar::Default,
                        "Space");
    space.tooltip = "Space";
    // The button row has index -1; the drop-down rows below share its id with index 0 to 5, so
    // their action names are tbDefaultDiv0 to tbDefaultDiv5 and Find("tbDefaultDiv") returns the
    // button.
    on(b.wrap("tbDefaultDiv", {}, {}, "<>", "</>"), Bar::Default, "Div").tooltip = "Div";
    const QStringList items = DivItems();
    for (int i = 0; i < items.size(); ++i) {
        // These rows get no on() call, so they stay on Bar::None with no key; open holds the whole
        // item, and TextsFor splits it with SplitDivItem(index + 1).
        Command &c = b.gen("tbDefaultDiv", {}, {}, Gen::DivItem);
        c.index = i;
        c.open = items[i];
        c.tooltip = items[i];
    }
    on(b.gen("tbDefaultPasteTag", {}, {}, Gen::PasteTag), Bar::Default, "PasteTag").tooltip =
        "Insert Tag";
    on(b.gen("tbDefaultPasteBrace", {}, {}, Gen::PasteBrace), Bar::Default, "PasteBrace")
        .tooltip = "Insert parenthesis";

    // "Form" toolbar.
    const QString in = "<INPUT type=" + q;
    // Closes the name value and adds empty value, size and maxlength attributes after it.
    const QString textClose = q + " value=" + q + q + " size=" + q + q + " maxlength=" + q + q
                              + ">";
    struct FormRow {
        const char *key;
        const char *tip;
        Kind kind;
        QString open;
        QString close;
    };
    // Reset is the only Single row and has no close text; the others wrap the selection.
    const FormRow form[] = {
        {"Submit", "Submit Button", Kind::Wrap, in + "submit" + q + " name=" + q,
         q + " value=" + q + q + ">"},
        {"Reset", "Reset Button", Kind::Single, in + "reset" + q + ">", {}},
        {"Button", "Button", Kind::Wrap, in + "button" + q + " value=" + q, q + ">"},
        {"Textbox", "Textbox", Kind::Wrap, in + "text" + q + " name=" + q, textClose},
        {"Passbox", "Password Textbox", Kind::Wrap, in + "password" + q + " name=" + q,
         textClose},
        {"Browse", "Browseform", Kind::Wrap, in + "file" + q + " value=" + q, q + ">"},
        {"Editor", "Editor field", Kind::Wrap,
         "<TEXTAREA name=" + q + q + " cols=" + q + q + " rows=" + q + q + ">", "</TEXTAREA>"},
        {"Option", "Option Button", Kind::Wrap, in + "radio" + q + " name=" + q,
         q + " value=" + q + "v" + q + ">"},
        {"Check", "CheckBox", Kind::Wrap, in + "checkbox" + q + " name=" + q,
         q + " value=" + q + "v" + q + ">"},
        {"List", "ListBox", Kind::Wrap, "<SELECT name=" + q + q + " size=" + q + q + ">",
         "</SELECT>"},
    };
    for (const FormRow &r : form) {
        // The id joins "tbForm" and the key, as in tbFormSubmit; the empty caption leaves the tip
        // empty until the next line sets it.
        Command &c = on(b.add(QStringLiteral("tbForm") + r.key, {}, {}, r.kind, r.open,
                              r.close),
                        Bar::Form, r.key);
        c.tooltip = r.tip;
    }

    // Date and time on the document toolbar, with its drop-down items.
    on(b.gen("tbDocDateTime", {}, {}, Gen::DateTime), Bar::Doc, "DateTime").tooltip =
        "Insert Date / Time";
    // These rows sit on Bar::None but keep a key, so FindByKey(Bar::None, "Year") still finds
    // them.
    on(b.gen("tbDocDate", {}, {}, Gen::Date), Bar::None, "Date").tooltip = "Date";
    on(b.gen("tbDocYear", {}, {}, Gen::Year), Bar::None, "Year").tooltip = "Year";
    on(b.gen("tbDocTime", {}, {}, Gen::Time), Bar::None, "Time").tooltip = "Time";
}

} // namespace

// Builds the catalogue once, on the first call, in a function-local static; the rows are never
// changed afterwards, so the returned reference and pointers into it stay valid.
const QList<Command> &All()
{
    static const QList<Command> rows = [] {
        Builder b;
        // The call order fixes the catalogue order: Format, Insert, the HTML5 submenu, then the
        // toolbar-only rows.
        addFormat(b);
        addInsert(b);
        addHtml5(b);
        addToolbars(b);
        return b.rows;
    }();
    return rows;
}

} // namespace MarkupCommands
