// SPDX-License-Identifier: GPL-3.0-or-later
// Typing aids of an HTML editor: end tags on ">", "</" completion, abbreviations on Tab, and
// the element commands of the Format menu.
#include "editing/TagTyping.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "editing/Abbreviation.h"
#include "editing/CssAssist.h"
#include "editing/TagPairs.h"
#include "platform/EditMarks.h"
#include "platform/EditTyping.h"

#include <QListWidget>
#include <QStringList>

#include <algorithm>
#include <QTimer>

namespace {

// How much text before the caret the ">" and Tab rules read: enough for a start tag and for
// the comment or script opener an author keeps in view, and the same small cost in any page.
constexpr int kTypingWindow = 4 * 1024;

EditControl::Range rangeAt(int line, int col) { return {line, col, line, col}; }

// The line and column of a character offset of text.
EditControl::Range lineColumn(QStringView text, qsizetype offset)
{
    int line = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = text.indexOf(u'\n'); i >= 0 && i < offset; i = text.indexOf(u'\n', i + 1)) {
        ++line;
        lineStart = i + 1;
    }
    return rangeAt(line, int(offset - lineStart));
}

EditControl::Range span(QStringView text, qsizetype from, qsizetype to)
{
    const EditControl::Range a = lineColumn(text, from);
    const EditControl::Range b = lineColumn(text, to);
    return {a.startLine, a.startCol, b.startLine, b.startCol};
}

// The whole text and the caret's offset in it.
struct Snapshot {
    QString text;
    qsizetype caret;
    explicit Snapshot(EditControl *e) : text(e->Text()), caret(e->SelStart()) {}
};

bool isTagNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u'-' || c == u':' || c == u'_' || c == u'.';
}

// How far after the caret's line a start tag that spans lines may end to be renamed.
constexpr int kTagWindow = 2 * 1024;

} // namespace

TagTyping *TagTyping::attach(EditControl *editor, Context context)
{
    return new TagTyping(editor, std::move(context));
}

TagTyping::TagTyping(EditControl *editor, Context context)
    : QObject(editor), m_editor(editor), m_context(std::move(context))
{
    connect(editor, &EditControl::KeyDown, this, &TagTyping::onKeyDown);
    connect(editor, &EditControl::KeyPress, this, &TagTyping::onKeyPress);
    // The list closes when the editor has lost the focus for good, not while a window of the
    // program (the tag list) takes it for a moment.
    connect(editor, &EditControl::FocusOut, this, [this] {
        QTimer::singleShot(100, this, [this] {
            if (m_editor && !m_editor->hasFocus())
                hideCss();
        });
    });
    connect(editor, &EditControl::MouseDown, this, &TagTyping::hideCss);
    // Finding a partner may read the page: it waits until the caret rests.
    m_markTimer = new QTimer(this);
    m_markTimer->setSingleShot(true);
    m_markTimer->setInterval(150);
    connect(m_markTimer, &QTimer::timeout, this, &TagTyping::markTags);
    connect(editor, &EditControl::SelChange, m_markTimer, qOverload<>(&QTimer::start));
    connect(editor, &EditControl::TextChange, this, [this] { ++m_changes; });
}

TagTyping::~TagTyping()
{
    delete m_css;
}

bool TagTyping::htmlDocument() const
{
    return m_editor && m_editor->language() == QLatin1String("HTML") && !m_editor->isReadOnly();
}

QString TagTyping::textBeforeCaret(int maxChars) const
{
    const int line = m_editor->caretLine();
    QStringList lines{m_editor->lineText(line).left(m_editor->caretColumn())};
    qsizetype size = lines.first().size();
    for (int l = line - 1; l >= 0 && size < maxChars; --l) {
        lines.append(m_editor->lineText(l));
        size += lines.last().size() + 1;
    }
    std::reverse(lines.begin(), lines.end());
    return lines.join(u'\n');
}

void TagTyping::onKeyDown(EditControl::KeyEvent *event)
{
    if (!event->cancel && (event->key == Qt::Key_Backspace || event->key == Qt::Key_Delete)
        && event->modifiers == Qt::NoModifier && !(m_css && m_css->isVisible())
        && renamePair(QString(), event->key)) {
        event->cancel = true;
        return;
    }
    if (!event->cancel && (event->key == Qt::Key_Return || event->key == Qt::Key_Enter)
        && event->modifiers == Qt::NoModifier && !(m_css && m_css->isVisible())
        && htmlDocument() && Setting::flag(m_context.iniFile, Key::EditorPairedTags)
        && splitElement()) {
        event->cancel = true;
        return;
    }
    if (!event->cancel && m_css && m_css->isVisible()) {
        switch (event->key) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int row = m_css->currentRow() + (event->key == Qt::Key_Up ? -1 : 1);
            m_css->setCurrentRow(std::clamp(row, 0, m_css->count() - 1));
            event->cancel = true;
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            acceptCss();
            event->cancel = true;
            return;
        case Qt::Key_Escape:
            hideCss();
            event->cancel = true;
            return;
        case Qt::Key_Backspace:
            QTimer::singleShot(0, this, &TagTyping::updateCss);
            break;
        default:
            hideCss();
        }
    }
    if (event->cancel || event->key != Qt::Key_Tab || event->modifiers != Qt::NoModifier
        || !htmlDocument() || !Setting::flag(m_context.iniFile, Key::EditorAbbreviations))
        return;
    const EditControl::Range sel = m_editor->GetSel(true);
    if (sel.startLine != sel.endLine || sel.startCol != sel.endCol)
        return;
    if (nextPlace() || expandAbbreviation())
        event->cancel = true;
}

void TagTyping::onKeyPress(EditControl::KeyEvent *event)
{
    if (!event->cancel && event->text.size() == 1 && isTagNameChar(event->text[0])
        && renamePair(event->text, 0)) {
        event->cancel = true;
        return;
    }
    // A word, a ":" or a blank in CSS may change what the list offers once the key is in
    // (typed here or by another aid that took the key).
    if (event->text.size() == 1 && m_editor
        && (event->text[0].isLetterOrNumber() || QStringView(u"-:; {").contains(event->text[0]))
        && (m_editor->language() == u"CSS" || m_editor->language() == u"HTML"))
        QTimer::singleShot(0, this, &TagTyping::updateCss);
    if (event->cancel || (event->text != u">" && event->text != u"/") || !htmlDocument()
        || !Setting::flag(m_context.iniFile, Key::EditorPairedTags))
        return;
    const EditControl::Range sel = m_editor->GetSel(true);
    if (sel.startLine != sel.endLine || sel.startCol != sel.endCol || m_editor->Overtype())
        return;
    if (event->text == u">" ? closeStartTag() : completeEndTag())
        event->cancel = true;
}

bool TagTyping::closeStartTag()
{
    const QString before = textBeforeCaret(kTypingWindow);
    if (TagPairs::InRawText(before))
        return false;
    const std::optional<QString> name = TagPairs::StartTagToClose(before);
    if (!name)
        return false;
    const int line = m_editor->caretLine();
    const int col = m_editor->caretColumn();
    const QString close = QStringLiteral("</") + *name + u'>';
    // A ">" typed again into a tag that has its end tag already only closes the tag.
    if (QStringView(m_editor->lineText(line)).mid(col).startsWith(close, Qt::CaseInsensitive))
        return false;
    EditTyping::insertAtCaret(m_editor, u'>' + close);
    m_editor->SetSel(rangeAt(line, col + 1));
    return true;
}

bool TagTyping::completeEndTag()
{
    const int line = m_editor->caretLine();
    const int col = m_editor->caretColumn();
    if (col == 0 || m_editor->lineText(line).at(col - 1) != u'<')
        return false;
    const QString before = textBeforeCaret(kTypingWindow);
    if (before.lastIndexOf(QLatin1String("<!--")) > before.lastIndexOf(QLatin1String("-->")))
        return false;
    const Snapshot s(m_editor);
    const std::optional<QString> name = TagPairs::OpenElementAt(s.text, s.caret);
    if (!name)
        return false;
    EditTyping::insertAtCaret(m_editor, u'/' + *name + u'>');
    return true;
}

bool TagTyping::expandAbbreviation()
{
    const int line = m_editor->caretLine();
    const int col = m_editor->caretColumn();
    const QString lineText = m_editor->lineText(line);
    const QString before = lineText.left(col);
    const qsizetype start = Abbreviation::Start(before);
    if (start < 0)
        return false;
    Abbreviation::Options o;
    o.lowerCase = !m_context.tagLcase || m_context.tagLcase();
    o.indentUnit = m_editor->ExpandTabs() ? QString(std::max(1, m_editor->TabSize()), u' ')
                                          : QStringLiteral("\t");
    o.newline = m_editor->lineEndingCRLF() ? QStringLiteral("\r\n") : QStringLiteral("\n");
    qsizetype indent = 0;
    while (indent < lineText.size() && (lineText[indent] == u' ' || lineText[indent] == u'\t'))
        ++indent;
    o.baseIndent = lineText.left(indent);
    const std::optional<Abbreviation::Expansion> e =
        Abbreviation::Expand(QStringView(before).mid(start), o);
    // Not inside a comment, script or style, where a Tab is text.
    if (!e || TagPairs::InRawText(textBeforeCaret(kTypingWindow)))
        return false;
    m_editor->SetSel({line, int(start), line, col});
    m_editor->setSelText(e->text);
    m_places.clear();
    for (qsizetype stop : e->stops) {
        const EditControl::Range at = lineColumn(e->text, stop);
        m_places.append({line + at.startLine, at.startLine == 0 ? int(start) + at.startCol
                                                                 : at.startCol});
    }
    if (m_places.isEmpty()) {
        m_at = {-1, -1};
        return true;
    }
    m_at = m_places.takeFirst();
    m_editor->SetSel(rangeAt(m_at.line, m_at.col));
    return true;
}

bool TagTyping::splitElement()
{
    const EditControl::Range sel = m_editor->GetSel(true);
    if (sel.startLine != sel.endLine || sel.startCol != sel.endCol)
        return false;
    const QString line = m_editor->lineText(sel.startLine);
    const QStringView before = QStringView(line).left(sel.startCol);
    const QStringView after = QStringView(line).mid(sel.startCol);
    // Only right between "<name ...>" and "</name>".
    if (!before.endsWith(u'>') || !after.startsWith(u"</"))
        return false;
    const std::optional<TagPairs::Tag> open = TagPairs::TagAt(before, before.size() - 1);
    if (!open || open->closing || open->selfClosing
        || !after.mid(2).startsWith(QString(open->name + u'>'), Qt::CaseInsensitive))
        return false;
    qsizetype indent = 0;
    while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t'))
        ++indent;
    const QString base = line.left(indent);
    const QString unit = m_editor->ExpandTabs() ? QString(std::max(1, m_editor->TabSize()), u' ')
                                                : QStringLiteral("\t");
    const QString nl = m_editor->lineEndingCRLF() ? QStringLiteral("\r\n") : QStringLiteral("\n");
    m_editor->setSelText(nl + base + unit + nl + base);
    m_editor->SetSel(rangeAt(sel.startLine + 1, int(base.size() + unit.size())));
    return true;
}

bool TagTyping::nextPlace()
{
    if (m_places.isEmpty())
        return false;
    // What was typed at the last place moved the places after it on its line.
    const int line = m_editor->caretLine();
    const int col = m_editor->caretColumn();
    if (line != m_at.line || col < m_at.col) {
        m_places.clear();
        return false;
    }
    const int moved = col - m_at.col;
    for (Place &p : m_places) {
        if (p.line == line)
            p.col += moved;
    }
    m_at = m_places.takeFirst();
    m_editor->SetSel(rangeAt(m_at.line, m_at.col));
    return true;
}

bool TagTyping::renamePair(const QString &typed, int deleteKey)
{
    if (!m_editor)
        return false;
    const EditControl::Range sel = m_editor->GetSel(true);
    Rename &r = m_rename;
    // Still the same rename while nothing else changed the text and the key edits its name.
    const bool going = r.line >= 0 && r.changes == m_changes && sel.startLine == r.line
                       && sel.endLine == r.line && sel.startCol >= r.col
                       && sel.endCol <= r.col + r.name.size();
    if (!going && !startRename(sel))
        return false;
    qsizetype from = sel.startCol - r.col;
    qsizetype to = sel.endCol - r.col;
    if (from == to && deleteKey == Qt::Key_Backspace) {
        if (from == 0)
            return false;
        --from;
    } else if (from == to && deleteKey == Qt::Key_Delete) {
        if (to == r.name.size())
            return false;
        ++to;
    }
    const QString name = r.name.left(from) + typed + r.name.mid(to);
    // Back to the names before the rename, then one step to the new ones.
    if (r.applied)
        m_editor->Undo();
    r.applied = false;
    r.name = name;
    if (name != r.original) {
        EditTyping::UndoStep step(m_editor);
        const int length = int(r.original.size());
        // The end tag first: it comes later in the text, so the start tag's place holds.
        m_editor->SetSel({r.endLine, r.endCol, r.endLine, r.endCol + length}, false);
        EditTyping::insertAtCaret(m_editor, name);
        m_editor->SetSel({r.line, r.col, r.line, r.col + length}, false);
        EditTyping::insertAtCaret(m_editor, name);
        r.applied = true;
    }
    m_editor->SetSel(rangeAt(r.line, r.col + int(from + typed.size())));
    r.changes = m_changes;
    return true;
}

bool TagTyping::startRename(const EditControl::Range &sel)
{
    m_rename.line = -1;
    if (sel.startLine != sel.endLine || !htmlDocument()
        || !Setting::flag(m_context.iniFile, Key::EditorPairedTags) || m_editor->Overtype())
        return false;
    // First from the caret's line (and the lines a start tag may run on over): only a key in
    // the name of a whole start tag goes on to read the page.
    QString near = m_editor->lineText(sel.startLine);
    std::optional<TagPairs::Tag> local = TagPairs::TagAt(near, sel.startCol);
    auto inName = [&] {
        return local && !local->closing && !local->selfClosing && !local->name.isEmpty()
               && sel.startCol >= local->nameStart() && sel.endCol <= local->nameEnd();
    };
    if (!inName())
        return false;
    // A start tag that goes on over the line's end.
    if (near[local->end - 1] != u'>') {
        for (int l = sel.startLine + 1; l < m_editor->LineCount() && near.size() < kTagWindow;
             ++l)
            near += u'\n' + m_editor->lineText(l);
        local = TagPairs::TagAt(near, sel.startCol);
    }
    if (!inName() || near[local->end - 1] != u'>'
        || QStringView(near).mid(local->nameEnd(), local->end - local->nameEnd()).contains(u'<'))
        return false;
    if (TagPairs::InRawText(textBeforeCaret(kTypingWindow)))
        return false;
    const Snapshot s(m_editor);
    const qsizetype lineStart = s.caret - m_editor->caretColumn();
    const std::optional<TagPairs::Tag> tag = TagPairs::TagAt(s.text, lineStart + local->start);
    if (!tag || tag->start != lineStart + local->start || tag->closing)
        return false;
    // Only a pair that closes each other: an end tag that belongs to another start tag (or a
    // start tag without one) is left alone.
    const std::optional<TagPairs::Tag> end = TagPairs::MatchingTag(s.text, *tag);
    const std::optional<TagPairs::Tag> back =
        end ? TagPairs::MatchingTag(s.text, *end) : std::nullopt;
    if (!back || back->start != tag->start || end->name.size() != tag->name.size())
        return false;
    const EditControl::Range at = lineColumn(s.text, end->nameStart());
    m_rename = {sel.startLine, int(local->nameStart()), at.startLine, at.startCol,
                tag->name, tag->name, false, m_changes};
    return true;
}

bool TagTyping::cssBeforeCaret(QString *css, bool *declarations) const
{
    const int line = m_editor->caretLine();
    QString text = m_editor->lineText(line).left(m_editor->caretColumn());
    if (m_editor->language() == u"CSS") {
        // Back to the line that opens or closes the rule the caret is in.
        for (int l = line - 1; l >= 0 && text.size() < kTypingWindow
                               && !text.contains(u'{') && !text.contains(u'}');
             --l)
            text.prepend(m_editor->lineText(l) + u'\n');
        *css = text;
        *declarations = false;
        return true;
    }
    // In a page, back to the nearest line with a tag: in running text that is the caret's own
    // line, in a style element the line of its start tag.
    for (int l = line - 1; l >= 0 && text.size() < kTypingWindow && !text.contains(u'<'); --l)
        text.prepend(m_editor->lineText(l) + u'\n');
    const CssAssist::Embedded e = CssAssist::InHtml(text);
    *css = e.css;
    *declarations = e.inDeclarations;
    return e.found;
}

void TagTyping::updateCss()
{
    if (!m_editor || m_context.cssTable.isEmpty()
        || !Setting::flag(m_context.iniFile, Key::EditorIntelliSense)) {
        hideCss();
        return;
    }
    QString css;
    bool declarations = false;
    if (!cssBeforeCaret(&css, &declarations)) {
        hideCss();
        return;
    }
    const CssAssist::Place place = CssAssist::At(css, declarations);
    // Property names once a letter is typed; keywords right after the ":".
    if (place.kind == CssAssist::Kind::None
        || (place.kind == CssAssist::Kind::Property && place.prefix.isEmpty())) {
        hideCss();
        return;
    }
    const QStringList offer = CssAssist::Offer(CssAssist::Load(m_context.cssTable), place);
    if (offer.isEmpty()) {
        hideCss();
        return;
    }
    if (!m_css) {
        m_css = new QListWidget;
        m_css->setObjectName(QStringLiteral("lstCss"));
        m_css->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        m_css->setFocusPolicy(Qt::NoFocus);
        m_css->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(m_css, &QListWidget::itemClicked, this, [this] { acceptCss(); });
    }
    if (m_context.hideTagList)
        m_context.hideTagList();
    m_css->clear();
    m_css->addItems(offer);
    m_css->setCurrentRow(0);
    m_cssPrefix = place.prefix;
    m_cssProperty = place.kind == CssAssist::Kind::Property;
    const int rows = std::min<int>(int(offer.size()), 10);
    m_css->resize(m_css->sizeHintForColumn(0) + 30, m_css->sizeHintForRow(0) * rows + 6);
    const QRect caret = m_editor->caretRect();
    m_css->move(m_editor->mapToGlobal(caret.bottomLeft()));
    m_css->show();
}

void TagTyping::acceptCss()
{
    if (!m_editor || !m_css || !m_css->currentItem()) {
        hideCss();
        return;
    }
    const QString entry = m_css->currentItem()->text();
    const bool property = m_cssProperty;
    hideCss();
    const int line = m_editor->caretLine();
    const int col = m_editor->caretColumn();
    m_editor->SetSel({line, col - int(m_cssPrefix.size()), line, col});
    m_editor->setSelText(property ? entry + QStringLiteral(": ") : entry);
    // After a property name its keywords follow at once.
    if (property)
        updateCss();
}

void TagTyping::markTags()
{
    QList<EditMarks::Span> spans;
    // Only a caret in a tag of its line reads the page (in running text nothing is boxed).
    if (htmlDocument() && Setting::flag(m_context.iniFile, Key::EditorPairedTags)
        && TagPairs::TagAt(m_editor->lineText(m_editor->caretLine()), m_editor->caretColumn())) {
        const Snapshot s(m_editor);
        const std::optional<TagPairs::Tag> tag = TagPairs::TagAt(s.text, s.caret);
        const std::optional<TagPairs::Tag> partner =
            tag ? TagPairs::MatchingTag(s.text, *tag) : std::nullopt;
        if (partner) {
            for (const TagPairs::Tag &t : {*tag, *partner}) {
                const EditControl::Range at = lineColumn(s.text, t.nameStart());
                spans.append({at.startLine, at.startCol, at.startCol + int(t.name.size())});
            }
        }
    }
    if (spans.isEmpty() && !m_marked)
        return;
    EditMarks::showTagMarks(m_editor, spans);
    m_marked = !spans.isEmpty();
}

void TagTyping::hideCss()
{
    if (m_css)
        m_css->hide();
}

bool TagTyping::goToMatchingTag(EditControl *editor)
{
    const Snapshot s(editor);
    const std::optional<TagPairs::Tag> tag = TagPairs::TagAt(s.text, s.caret);
    const std::optional<TagPairs::Tag> partner =
        tag ? TagPairs::MatchingTag(s.text, *tag) : std::nullopt;
    if (!partner)
        return false;
    const EditControl::Range at = lineColumn(s.text, partner->start);
    editor->SetSel(at);
    return true;
}

bool TagTyping::selectElement(EditControl *editor)
{
    const Snapshot s(editor);
    const std::optional<TagPairs::Element> e = TagPairs::ElementAt(s.text, s.caret);
    if (!e)
        return false;
    editor->SetSel(span(s.text, e->start(), e->end()));
    return true;
}

bool TagTyping::selectElementContents(EditControl *editor)
{
    const Snapshot s(editor);
    const std::optional<TagPairs::Element> e = TagPairs::ElementAt(s.text, s.caret);
    if (!e)
        return false;
    editor->SetSel(span(s.text, e->contentStart(), e->contentEnd()));
    return true;
}

bool TagTyping::removeTag(EditControl *editor)
{
    const Snapshot s(editor);
    const std::optional<TagPairs::Element> e = TagPairs::ElementAt(s.text, s.caret);
    if (!e)
        return false;
    // One replacement of the element by its contents: one undo step, and the contents stay
    // selected.
    const QString contents = s.text.mid(e->contentStart(), e->contentEnd() - e->contentStart());
    const EditControl::Range r = span(s.text, e->start(), e->end());
    editor->SetSel(r);
    editor->setSelText(contents);
    const EditControl::Range after = lineColumn(contents, contents.size());
    editor->SetSel({r.startLine, r.startCol, r.startLine + after.startLine,
                    after.startLine == 0 ? r.startCol + after.startCol : after.startCol});
    return true;
}

bool TagTyping::wrapWithTag(EditControl *editor, const QString &startTag)
{
    QString open = startTag.trimmed();
    if (open.startsWith(u'<'))
        open.remove(0, 1);
    if (open.endsWith(u'>'))
        open.chop(1);
    qsizetype nameEnd = 0;
    while (nameEnd < open.size() && !open[nameEnd].isSpace() && open[nameEnd] != u'/')
        ++nameEnd;
    const QString name = open.left(nameEnd);
    if (name.isEmpty() || !name[0].isLetter())
        return false;
    const EditControl::Range sel = editor->GetSel(true);
    const QString selected = editor->SelText();
    const QString start = u'<' + open + u'>';
    const QString text =
        TagPairs::IsVoid(name) ? start + selected : start + selected + "</" + name + u'>';
    editor->setSelText(text);
    const EditControl::Range inner = lineColumn(selected, selected.size());
    const int startCol = sel.startCol + int(start.size());
    editor->SetSel({sel.startLine, startCol, sel.startLine + inner.startLine,
                    inner.startLine == 0 ? startCol + inner.startCol : inner.startCol});
    return true;
}
