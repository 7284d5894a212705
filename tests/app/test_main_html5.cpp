// SPDX-License-Identifier: GPL-3.0-or-later
// Writing today's HTML through the main window: the element commands of the Format menu with
// undo, and a page made only with the HTML5 commands, abbreviations and paired tags, checked
// by the Nu Html Checker.
#include "base/mINI.h"
#include "check/PageChecker.h"
#include "platform/EditControl.h"
#include "support/MainWindowTest.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class MainHtml5 : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        mINI::WriteINI(ini(), "Editor", "TagLCase", "1");
        start();
        m_doc = files().LoadNewDoc(QString(), false, true);
        ASSERT_NE(m_doc, nullptr);
        m_edit = m_doc->htmText();
        m_edit->setExpandTabs(true);
        m_edit->setTabSize(2);
        m_edit->setLineEndingCRLF(false);
        m_edit->SetFocus();
    }
    void type(const QString &text) { QTest::keyClicks(m_edit->focusProxy(), text); }
    void key(Qt::Key k) { QTest::keyClick(m_edit->focusProxy(), k); }
    // Puts text in the editor with the caret at the "|" it holds.
    void putText(const QString &marked)
    {
        const qsizetype at = marked.indexOf(u'|');
        m_edit->setText(QString(marked).remove(at, 1));
        const QString before = marked.left(at);
        const int line = int(before.count(u'\n'));
        const int col = int(before.size() - before.lastIndexOf(u'\n') - 1);
        m_edit->SetSel({line, col, line, col});
    }
    // Puts the caret after the last s in the text, as a user would with a click.
    void caretAfterLast(const QString &s)
    {
        const QString text = m_edit->Text();
        const qsizetype end = text.lastIndexOf(s) + s.size();
        const int line = int(text.left(end).count(u'\n'));
        const int col = int(end - text.lastIndexOf(u'\n', end - 1) - 1);
        m_edit->SetSel({line, col, line, col});
    }
    // Selects the last n characters before the caret, as a user would with Shift+Left.
    void selectBack(int n)
    {
        const EditControl::Range r = m_edit->GetSel(true);
        m_edit->SetSel({r.endLine, r.endCol - n, r.endLine, r.endCol});
    }

    frmDocument *m_doc = nullptr;
    EditControl *m_edit = nullptr;
};

TEST_F(MainHtml5, ElementCommandsSelectRemoveAndWrapWithOneUndoStep)
{
    struct Row {
        CommandName action;
        const char *text;       // "|" is the caret
        const char *expected;   // the text afterwards
        const char *selected;   // the selection afterwards
    };
    const Row rows[] = {
        {"mnuFormatSelElement", "<ul><li>o|ne</li></ul>", "<ul><li>one</li></ul>",
         "<li>one</li>"},
        {"mnuFormatSelContents", "<div>\nx|y<p>a</p>\n</div>", "<div>\nxy<p>a</p>\n</div>",
         "\nxy<p>a</p>\n"},
        {"mnuFormatRemoveTag", "<p>say <b>bo|ld</b> now</p>", "<p>say bold now</p>", "bold"},
        {"mnuFormatRemoveTag", "<p>x</p|>", "x", "x"},
        {"mnuFormatSelElement", "plain| text", "plain text", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.action.text()) + " on " + r.text);
        putText(QString::fromUtf8(r.text));
        trigger(r.action);
        EXPECT_EQ(m_edit->Text(), QString::fromUtf8(r.expected));
        EXPECT_EQ(m_edit->SelText(), QString::fromUtf8(r.selected));
        if (m_edit->Text() != QString::fromUtf8(r.text).remove(u'|')) {
            m_edit->Undo();
            EXPECT_EQ(m_edit->Text(), QString::fromUtf8(r.text).remove(u'|'));
        }
    }

    // The caret jumps between partners, counting nested elements of the same name.
    putText(QStringLiteral("<d|iv><div>x</div></div>"));
    trigger("mnuFormatMatchTag");
    EXPECT_EQ(m_edit->caretColumn(), 17);
    trigger("mnuFormatMatchTag");
    EXPECT_EQ(m_edit->caretColumn(), 0);
    m_edit->SetSel({0, 7, 0, 7});
    trigger("mnuFormatMatchTag");
    EXPECT_EQ(m_edit->caretColumn(), 11);

    // Wrap asks for the tag, keeps the selection on the wrapped text and is one undo step.
    putText(QStringLiteral("a word|"));
    selectBack(4);
    m_prompter.answer(QStringLiteral("span class=\"k\""), QStringLiteral("Wrap with Tag"));
    trigger("mnuFormatWrapTag");
    EXPECT_EQ(m_edit->Text(), QStringLiteral("a <span class=\"k\">word</span>"));
    EXPECT_EQ(m_edit->SelText(), QStringLiteral("word"));
    m_edit->Undo();
    EXPECT_EQ(m_edit->Text(), QStringLiteral("a word"));
    EXPECT_EQ(m_prompter.pending(), 0);
}

TEST_F(MainHtml5, TypingInAStartTagsNameRenamesItsEndTagAndOneUndoTakesItBack)
{
    // The whole name typed anew: the end tag follows each key; one Ctrl+Z restores both.
    putText(QStringLiteral("<div|>\n  <p>x</p>\n</div>"));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    type(QStringLiteral("section"));
    EXPECT_EQ(m_edit->Text(), QStringLiteral("<section>\n  <p>x</p>\n</section>"));
    EXPECT_EQ(m_edit->caretColumn(), 8);
    trigger("mnuEditUndo");
    EXPECT_EQ(m_edit->Text(), QStringLiteral("<div>\n  <p>x</p>\n</div>"));
    // After the undo a new rename begins: its own undo step, not the one before.
    putText(QStringLiteral("<div>\n  <p|>x</p>\n</div>"));
    type(QStringLiteral("re"));
    EXPECT_EQ(m_edit->Text(), QStringLiteral("<div>\n  <pre>x</pre>\n</div>"));
    trigger("mnuEditUndo");
    EXPECT_EQ(m_edit->Text(), QStringLiteral("<div>\n  <p>x</p>\n</div>"));

    struct Row {
        const char *text;       // "|" is the caret
        const char *typed;      // "\b" is Backspace, "\x7f" Delete, "\x01" the Left key
        const char *expected;
    };
    const Row rows[] = {
        {"<b|>x</b>", "\bi", "<i>x</i>"},
        {"<s|pan>x</span>", "\x7f", "<san>x</san>"},
        {"<d|iv><div></div></div>", "l", "<dliv><div></div></dliv>"},
        {"<ul|\n  class=\"a\">\n</ul>", "\b\bol", "<ol\n  class=\"a\">\n</ol>"},
        // The caret away from the name, or out of it after a key: only the start tag.
        {"<div class=\"a|\"></div>", "b", "<div class=\"ab\"></div>"},
        {"<div|></div>", "x ", "<divx ></divx>"},
        {"<div|>x</div>", "\x01\x01\x01\x01y", "y<div>x</div>"},
        // Comments and scripts hold no tags.
        {"<!-- <d|iv></div> -->", "x", "<!-- <dxiv></div> -->"},
        {"<script>\nvar s = '<d|iv></div>';\n</script>", "x",
         "<script>\nvar s = '<dxiv></div>';\n</script>"},
        // A start tag without its own end tag is left alone, as is the end tag of another.
        {"<p|>text", "re", "<pre>text"},
        {"<div><sp|an></div></span>", "x", "<div><spxan></div></span>"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        putText(QString::fromUtf8(r.text));
        for (const char c : std::string(r.typed)) {
            if (c == '\b')
                key(Qt::Key_Backspace);
            else if (c == '\x7f')
                key(Qt::Key_Delete);
            else if (c == '\x01')
                key(Qt::Key_Left);
            else
                type(QString(QChar(c)));
        }
        EXPECT_EQ(m_edit->Text(), QString::fromUtf8(r.expected));
    }
}

TEST_F(MainHtml5, AColourSwatchOpensTheColourDialogAndReplacesItsValueInOneUndoStep)
{
    struct Row {
        const char *ext;
        const char *text;
        int line;           // the value's line; its swatch is the first of the line
        const char *expected;
    };
    const Row rows[] = {
        {"css", "p {\n  margin: 0;\n  color: #F00; border: 1px solid red;\n}\n", 2,
         "p {\n  margin: 0;\n  color: #112233; border: 1px solid red;\n}\n"},
        {"htm", "<style>\nh1 { color: rgb(0, 0, 255) }\n</style>\n<p style=\"color: red\">x</p>\n",
         1, "<style>\nh1 { color: rgb(17, 34, 51) }\n</style>\n<p style=\"color: red\">x</p>\n"},
        {"htm", "<style>\nh1 { color: rgb(0, 0, 255) }\n</style>\n<p style=\"color: red\">x</p>\n",
         3, "<style>\nh1 { color: rgb(0, 0, 255) }\n</style>\n<p style=\"color: #112233\">x</p>\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        frmDocument *doc = m_main->fileCommands()->LoadNewDoc(QString(), false, true,
                                                              QString::fromLatin1(r.ext));
        ASSERT_NE(doc, nullptr);
        EditControl *edit = doc->htmText();
        edit->setText(QString::fromUtf8(r.text));
        QWidget *strip = edit->findChild<QWidget *>(QStringLiteral("swatchStrip"));
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([strip] { return !strip->isHidden() && strip->width() > 0; }));
        // A click on the square at the start of the value's line, in the middle of the line.
        edit->SetSel({r.line, 0, r.line, 0});
        const QPoint lineMiddle = strip->mapFrom(edit, edit->caretRect().center());
        m_prompter.answer(QColor(0x11, 0x22, 0x33), QStringLiteral("Color"));
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(6, lineMiddle.y()));
        EXPECT_EQ(m_prompter.pending(), 0);
        EXPECT_EQ(edit->Text(), QString::fromUtf8(r.expected));
        edit->Undo();
        EXPECT_EQ(edit->Text(), QString::fromUtf8(r.text));
        // Away from the squares a click asks nothing.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(6, lineMiddle.y() + 200));
        doc->setSave(false);
    }
}

// The Nu Html Checker (vnu.jar from the npm package vnu-jar on a Java runtime) comes from
// scripts/install-vnu; PM_VNU_JAR names it elsewhere.
QString vnuJar()
{
    QStringList candidates{qEnvironmentVariable("PM_VNU_JAR")};
    const QString tail = QStringLiteral("/vnu/node_modules/vnu-jar/build/dist/vnu.jar");
    candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/..") + tail
               << qEnvironmentVariable("PM_SOURCE_DIR") + QStringLiteral("/build") + tail;
    for (const QString &c : candidates) {
        if (!c.isEmpty() && QFileInfo(c).isFile())
            return c;
    }
    return {};
}

TEST_F(MainHtml5, APageMadeWithTheseCommandsPassesOurCheckerAndTheNuHtmlChecker)
{
    // The page, from an empty document: the page abbreviation, its title, then the body.
    type(QStringLiteral("!"));
    key(Qt::Key_Tab);
    type(QStringLiteral("Made here"));
    key(Qt::Key_Tab);
    type(QStringLiteral("header>h1{Welcome}+nav>a[href=#news]{News}"));
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    type(QStringLiteral("main>article#news>h2{News}+p>lorem12"));
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    // The HTML5 commands wrap a selection that holds their value.
    type(QStringLiteral("<section>"));
    key(Qt::Key_Return);
    type(QStringLiteral("img/photo.jpg"));
    selectBack(13);
    trigger(QStringLiteral("mnuH5Picture"));
    caretAfterLast(QStringLiteral("</section>"));
    key(Qt::Key_Return);
    type(QStringLiteral("clips/intro.mp4"));
    selectBack(15);
    trigger(QStringLiteral("mnuH5Video"));
    caretAfterLast(QStringLiteral("</video>"));
    key(Qt::Key_Return);
    type(QStringLiteral("Today"));
    selectBack(5);
    trigger(QStringLiteral("mnuH5Time"));
    caretAfterLast(QStringLiteral("</time>"));
    type(QStringLiteral(" <p>Done: 70"));
    selectBack(2);
    trigger(QStringLiteral("mnuH5Progress"));
    caretAfterLast(QStringLiteral("</p>"));
    key(Qt::Key_Return);
    type(QStringLiteral("form>label[for=mail]{Mail}+input:email#mail+button:submit{Send}"));
    key(Qt::Key_Tab);
    type(QStringLiteral("/subscribe"));
    key(Qt::Key_Tab);
    type(QStringLiteral("mail"));
    caretAfterLast(QStringLiteral("</form>"));
    key(Qt::Key_Return);
    type(QStringLiteral("footer>p{Written with Pennimore}"));
    key(Qt::Key_Tab);

    const QString page = m_edit->Text();
    SCOPED_TRACE(page.toStdString());
    for (const char *part : {"<!DOCTYPE html>", "<title>Made here</title>", "<header>",
                             "<picture>", "<video controls>", "<time datetime=\"",
                             "<progress value=\"0\" max=\"100\">70</progress>",
                             "<form action=\"/subscribe\">",
                             "<input type=\"email\" name=\"mail\" id=\"mail\">", "<footer>"})
        EXPECT_TRUE(page.contains(QLatin1String(part))) << part;

    const QString file = m_dir.filePath(QStringLiteral("page.html"));
    ASSERT_TRUE(m_doc->SaveFile(file));

    // Our own checker finds no error in it either (warnings are advice, not faults).
    QString errors;
    for (const pagecheck::Finding &f :
         pagecheck::checkPage({file, page.toUtf8(), QStringLiteral("UTF-8")},
                              pagecheck::RuleSet::defaults())) {
        if (f.severity == pagecheck::Severity::Error)
            errors += QStringLiteral("%1:%2 %3 [%4]\n")
                          .arg(f.line)
                          .arg(f.column)
                          .arg(f.message, f.rule);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();

    const QString jar = vnuJar();
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    if (jar.isEmpty() || java.isEmpty())
        GTEST_SKIP() << "The Nu Html Checker needs Java and vnu.jar: run scripts/install-vnu";
    QProcess vnu;
    vnu.start(java, {QStringLiteral("-jar"), jar, QStringLiteral("--errors-only"), file});
    ASSERT_TRUE(vnu.waitForFinished(120000));
    EXPECT_EQ(vnu.exitCode(), 0) << vnu.readAllStandardError().toStdString();
}

} // namespace
