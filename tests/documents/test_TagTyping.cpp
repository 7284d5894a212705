// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in a real document window: end tags on ">", "</" completion, abbreviations on Tab,
// each one undo step, each off with its setting.
#include "TestDocumentHost.h"

#include "base/mINI.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <ostream>

// gtest looks for a PrintTo overload matching the value's type, so a failing EXPECT_EQ on two
// QStrings prints both texts in quotes instead of raw bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test gets its own prompter and document host; members are built in declaration order, so
// the prompter exists before the host and is destroyed after it.
class TagTyping : public ::testing::Test {
public:
    // Opens an empty document of the given extension through the host's commands and fixes the
    // editor's settings: expanded tabs of size 2 and LF line endings. These are why the expected
    // texts use "\n" and indent two blanks a level; for example, Return inside "  <main></main>"
    // gives a caret line of four blanks.
    frmDocument *newDoc(const QString &ext = QStringLiteral("htm"))
    {
        frmDocument *doc = host.commands->LoadNewDoc(QString(), false, true, ext);
        EditControl *e = doc->htmText();
        e->SetFocus();
        e->setExpandTabs(true);
        e->setTabSize(2);
        e->setLineEndingCRLF(false);
        return doc;
    }
    // Key events go to the editor's focus proxy, so QTest clicks reach the same widget that real
    // typing reaches.
    static QWidget *keys(frmDocument *doc) { return doc->htmText()->focusProxy(); }
    // The text with "|" at the caret.
    static QString withCaret(EditControl *e)
    {
        const QString text = e->Text();
        return text.left(e->SelStart()) + u'|' + text.mid(e->SelStart());
    }
    static void putText(EditControl *e, const QString &text)
    {
        e->setText(text);
        const int last = e->LineCount() - 1;
        e->SetSel({last, e->lineLength(last), last, e->lineLength(last)});
    }

    ScriptedPrompter prompter;
    TestDocumentHost host;
};

TEST_F(TagTyping, GreaterThanClosesStartTagsAndSlashCompletesTheOpenElement)
{
    struct Row {
        const char *before;   // the text, caret at its end
        const char *typed;
        const char *expected; // "|" is the caret
    };
    // Each row pins one rule. A ">" inside a quoted attribute value does not end the tag. Void and
    // self-closed elements get no end tag. Nothing is added inside a comment, script or style.
    // "</" after a closed element stays as typed, and after an open one it names the innermost
    // open element.
    const Row rows[] = {
        {"", "<p>", "<p>|</p>"},
        {"", "<DIV class=\"a\">", "<DIV class=\"a\">|</DIV>"},
        {"", "<a title=\"x>y\">", "<a title=\"x>y\">|</a>"},
        {"", "<br>", "<br>|"},
        {"", "<img src=\"a.png\"/>", "<img src=\"a.png\"/>|"},
        {"<!-- ", "<b>", "<!-- <b>|"},
        {"<script>\nif (a ", "<b>", "<script>\nif (a <b>|"},
        {"<style>\n", "<p>", "<style>\n<p>|"},
        {"<p>x</p>", "</", "<p>x</p></|"},
        {"<ul>\n<li><em>x", "</", "<ul>\n<li><em>x</em>|"},
        {"<ul>\n<li><em>x</em>", "</", "<ul>\n<li><em>x</em></li>|"},
    };
    // Each row starts from a fresh document, so no text or undo history carries over between rows.
    for (const Row &r : rows) {
        // Puts the row's starting text and typed keys into any failure message, because all rows
        // share one EXPECT line.
        SCOPED_TRACE(r.before + std::string(" + ") + r.typed);
        frmDocument *doc = newDoc();
        putText(doc->htmText(), QString::fromUtf8(r.before));
        QTest::keyClicks(keys(doc), QString::fromUtf8(r.typed));
        EXPECT_EQ(withCaret(doc->htmText()), QString::fromUtf8(r.expected));
        doc->setSave(false);
    }
}

TEST_F(TagTyping, AnAddedEndTagIsOneUndoStepAndTheSettingTurnsItOff)
{
    frmDocument *doc = newDoc();
    EditControl *e = doc->htmText();
    QTest::keyClicks(keys(doc), QStringLiteral("<p>"));
    EXPECT_EQ(e->Text(), QStringLiteral("<p></p>"));
    // A single undo takes back both the typed ">" and the "</p>" added for it, which leaves "<p".
    e->Undo();
    EXPECT_EQ(e->Text(), QStringLiteral("<p"));

    // Return between the tags puts the end tag on its own line, the caret indented between.
    putText(e, QStringLiteral("  <main></main>"));
    // Column 8 is just after "  <main>" (two blanks plus six characters). The end tag keeps the
    // line's two-blank indent, and the caret line gets one level more.
    e->SetSel({0, 8, 0, 8});
    QTest::keyClick(keys(doc), Qt::Key_Return);
    EXPECT_EQ(withCaret(e), QStringLiteral("  <main>\n    |\n  </main>"));
    putText(e, QStringLiteral("<p"));

    // Text documents and a switched-off setting type plain characters.
    mINI::WriteINI(host.iniFile(), "Editor", "PairedTags", "0");
    QTest::keyClicks(keys(doc), QStringLiteral("><b></"));
    EXPECT_EQ(e->Text(), QStringLiteral("<p><b></"));
    doc->setSave(false);
    // With the setting back on, the plain-text document shows that the document type alone also
    // turns the aids off.
    mINI::WriteINI(host.iniFile(), "Editor", "PairedTags", "1");
    frmDocument *text = newDoc(QStringLiteral("txt"));
    QTest::keyClicks(keys(text), QStringLiteral("<p>"));
    EXPECT_EQ(text->htmText()->Text(), QStringLiteral("<p>"));
    text->setSave(false);
}

TEST_F(TagTyping, ALargePageGetsItsEndTagsAndCaretAsASmallOne)
{
    // Above a few hundred kilobytes the aids insert the way a typed key does.
    frmDocument *doc = newDoc();
    EditControl *e = doc->htmText();
    QString page;
    // Each row has at most 49 characters, so the page comes to nearly 294,000 characters.
    for (int i = 0; i < 6000; ++i)
        page += QStringLiteral("<p class=\"row\">Row %1 with \u00e4 text and more</p>\n").arg(i);
    putText(e, page + QStringLiteral("<div>"));
    // Typing "<em>" adds "</em>" after the caret. "x" goes inside, and "</" then completes the
    // open em. That is why the text ends with two "</em>" and the caret sits between them when "y"
    // is typed.
    QTest::keyClicks(keys(doc), QStringLiteral("<em>x</"));
    QTest::keyClicks(keys(doc), QStringLiteral("y"));
    const QString text = e->Text();
    EXPECT_TRUE(text.endsWith(QStringLiteral("<div><em>x</em>y</em>")))
        << text.right(40).toStdString();
    EXPECT_EQ(e->caretColumn(), e->lineText(e->caretLine()).indexOf(QStringLiteral("y</em>")) + 1);
    // The first undo takes back "y". The second takes back the "/" together with the "em>" it
    // completed, while the "<" typed before it stays.
    e->Undo();
    e->Undo();
    EXPECT_TRUE(e->Text().endsWith(QStringLiteral("<div><em>x<</em>")))
        << e->Text().right(30).toStdString();
    doc->setSave(false);
}

TEST_F(TagTyping, TabExpandsAnAbbreviationAndThenVisitsItsEmptyPlaces)
{
    // Makes the expansion use lower-case tags.
    host.tagLcase = true;
    frmDocument *doc = newDoc();
    EditControl *e = doc->htmText();
    // Only "ul>li*2>a" after "<nav>" expands. The expansion's lines take the line's two-blank
    // indent, and the caret lands on the first empty place, the first href.
    putText(e, QStringLiteral("  <nav>ul>li*2>a"));
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    EXPECT_EQ(withCaret(e), QStringLiteral("  <nav><ul>\n"
                                           "    <li><a href=\"|\"></a></li>\n"
                                           "    <li><a href=\"\"></a></li>\n"
                                           "  </ul>"));
    QTest::keyClicks(keys(doc), QStringLiteral("/a"));
    // Tab after the expansion moves to the next empty place instead of indenting: first the inside
    // of the first link, then the second href.
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    QTest::keyClicks(keys(doc), QStringLiteral("One"));
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    EXPECT_EQ(withCaret(e), QStringLiteral("  <nav><ul>\n"
                                           "    <li><a href=\"/a\">One</a></li>\n"
                                           "    <li><a href=\"|\"></a></li>\n"
                                           "  </ul>"));
    // Undo takes back the typing, then the whole expansion in one step.
    for (int i = 0; i < 10 && e->Text().contains(u'\n'); ++i)
        e->Undo();
    EXPECT_EQ(e->Text(), QStringLiteral("  <nav>ul>li*2>a"));
    doc->setSave(false);
}

TEST_F(TagTyping, TabIndentsWhereNothingExpandsAndWhenAbbreviationsAreOff)
{
    frmDocument *doc = newDoc();
    EditControl *e = doc->htmText();
    putText(e, QStringLiteral("hello"));
    // "hello" expands to nothing, so Tab inserts indentation: the text grows but gains no tag.
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    EXPECT_TRUE(e->Text().startsWith(QStringLiteral("hello")));
    EXPECT_FALSE(e->Text().contains(u'<'));
    EXPECT_GT(e->Text().size(), 5);

    mINI::WriteINI(host.iniFile(), "Editor", "Abbreviations", "0");
    putText(e, QStringLiteral("p"));
    // "p" would expand to "<p></p>" with abbreviations on; switched off, Tab only indents.
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    EXPECT_FALSE(e->Text().contains(u'<'));
    doc->setSave(false);
}

// The CSS list when it is shown.
QListWidget *cssList()
{
    // The list is a top-level widget found by its object name. It counts only while visible, so a
    // null return means either never shown or closed again; qobject_cast also gives null for any
    // other widget type.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("lstCss") && w->isVisible())
            return qobject_cast<QListWidget *>(w);
    }
    return nullptr;
}

QStringList entries(QListWidget *list)
{
    QStringList out;
    // The loop checks the list before using it, so a null list gives an empty result. This lets
    // the wait for two entries poll before the list exists.
    for (int i = 0; list && i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

TEST_F(TagTyping, StyleSheetsOfferPropertiesThenTheirKeywords)
{
    QDir().mkpath(host.programDir() + QStringLiteral("config"));
    // The test reads the property data file from the source tree named by PM_SOURCE_DIR, copied
    // into the host's program folder.
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("PM_SOURCE_DIR")
                                + QStringLiteral("/data/config/cssprops.txt"),
                            host.programDir() + QStringLiteral("config/cssprops.txt")));
    frmDocument *doc = newDoc(QStringLiteral("css"));
    EditControl *e = doc->htmText();
    QTest::keyClicks(keys(doc), QStringLiteral("p { disp"));
    // The list may appear only after events are processed; qWaitFor keeps processing events until
    // the check passes or its default timeout of 5 seconds runs out.
    ASSERT_TRUE(QTest::qWaitFor([] { return cssList() != nullptr; }));
    EXPECT_EQ(entries(cssList()), QStringList({"display"}));
    // Return takes "display" and adds ": ", which moves the offer from properties to that
    // property's keywords.
    QTest::keyClick(keys(doc), Qt::Key_Return);
    EXPECT_EQ(e->Text(), QStringLiteral("p { display: "));
    QTest::keyClicks(keys(doc), QStringLiteral("fl"));
    ASSERT_TRUE(QTest::qWaitFor([] { return entries(cssList()).size() == 2; }));
    EXPECT_EQ(entries(cssList()), QStringList({"flex", "flow-root"}));
    // Down moves to the second entry, "flow-root", and Tab takes it and closes the list.
    QTest::keyClick(keys(doc), Qt::Key_Down);
    QTest::keyClick(keys(doc), Qt::Key_Tab);
    EXPECT_EQ(e->Text(), QStringLiteral("p { display: flow-root"));
    EXPECT_EQ(cssList(), nullptr);
    // Escape closes the list and the key goes nowhere else; in a selector nothing is offered.
    QTest::keyClicks(keys(doc), QStringLiteral("; col"));
    ASSERT_TRUE(QTest::qWaitFor([] { return cssList() != nullptr; }));
    QTest::keyClick(keys(doc), Qt::Key_Escape);
    EXPECT_EQ(cssList(), nullptr);
    QTest::keyClicks(keys(doc), QStringLiteral(": red }"));
    QTest::keyClick(keys(doc), Qt::Key_Return);
    // "a:ho" follows the closed rule, so it is a selector; processEvents gives any delayed list a
    // chance to show before the check that none did.
    QTest::keyClicks(keys(doc), QStringLiteral("a:ho"));
    QCoreApplication::processEvents();
    EXPECT_EQ(cssList(), nullptr);
    doc->setSave(false);

    // In a page: a style attribute's value.
    frmDocument *page = newDoc();
    // Inside a page, an open style attribute's value gets the same property list as a style sheet.
    QTest::keyClicks(keys(page), QStringLiteral("<p style=\"margin-t"));
    ASSERT_TRUE(QTest::qWaitFor([] { return cssList() != nullptr; }))
        << page->htmText()->Text().toStdString();
    EXPECT_EQ(entries(cssList()), QStringList({"margin-top"}));
    page->setSave(false);
}

} // namespace
