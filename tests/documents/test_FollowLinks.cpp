// SPDX-License-Identifier: GPL-3.0-or-later
// Following links in real document windows: a linked page opens at its anchor, an anchor of
// the page itself is selected, a colour value goes to the colour dialog, a missing file and a
// script document do nothing.
#include "TestDocumentHost.h"

#include "documents/LinkFollower.h"
#include "markup/PrintQString.h"
#include "platform/EditControl.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FollowLinks : public ::testing::Test {
protected:
    // Parent folders are created first, so names such as "sub/page.htm" can be written.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        TestEnv::writeAll(path, bytes);
        return path;
    }
    // Caret on the first occurrence of what, in the active document, and follow.
    void followAt(frmDocument *doc, const QString &what, int into = 2)
    {
        EditControl *edit = doc->htmText();
        const QString text = edit->Text();
        const qsizetype at = text.indexOf(what);
        ASSERT_GE(at, 0) << what.toStdString();
        // Counts the line breaks before the match to get its line, and remembers where that line
        // starts to get the column.
        int line = 0;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < at; ++i) {
            if (text.at(i) == u'\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // into moves the caret past the start of the match. For "sub/page.htm" in index.htm,
        // "<p><a href=\"" is twelve characters, so the caret lands on column 14.
        const int col = int(at - lineStart) + into;
        edit->SetSel({line, col, line, col});
        LinkFollower::OpenFileFromLink(*host.commands, doc);
    }
    // Returns an empty string when no document is active.
    QString selected() const
    {
        frmDocument *doc = host.commands->activeDocument();
        return doc ? doc->htmText()->SelText() : QString();
    }

    // Members are destroyed in reverse order of declaration, so the host goes before the prompter
    // and the directory it uses.
    QTemporaryDir m_dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

TEST_F(FollowLinks, LocalPageOpensAtItsAnchor)
{
    const QString target = file(QStringLiteral("sub/page.htm"),
                                "<html>\n<p>one</p>\n<h2 class=\"x\" id=\"sec\">Sec</h2>\n");
    const QString page = file(QStringLiteral("index.htm"),
                              "<p><a href=\"sub/page.htm#sec\">go</a>\n"
                              "<a href=\"sub/none.htm\">none</a></p>\n");
    frmDocument *doc = host.commands->LoadNewDoc(page);
    ASSERT_NE(doc, nullptr);
    QString t;
    doc->htmText()->SetSel({0, 14, 0, 14});
    // GetLink resolves the href against the page's folder into the target path, and hands back the
    // fragment separately through t.
    EXPECT_EQ(doc->GetLink(&t), target);
    EXPECT_EQ(t, QStringLiteral("#sec"));

    followAt(doc, QStringLiteral("sub/page.htm"));
    ASSERT_EQ(host.docs().size(), 2);
    frmDocument *opened = host.commands->activeDocument();
    EXPECT_EQ(opened->Filename(), target);
    EXPECT_EQ(selected(), QStringLiteral("id=\"sec\""));
    // The anchor's attribute is selected on the target's third line (index 2).
    EXPECT_EQ(opened->htmText()->caretLine(), 2);

    // A missing file: nothing opens, nothing is asked; the status bar says so.
    host.commands->activateDocument(doc);
    followAt(doc, QStringLiteral("sub/none.htm"));
    EXPECT_EQ(host.docs().size(), 2);
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_TRUE(host.panels.value("Browser").startsWith("File not found: ")) << host.panels.value("Browser").toStdString();
}

TEST_F(FollowLinks, CtrlClickFollowsTheLinkUnderTheMouse)
{
    // The target's file name holds a non-ASCII character, so the href and the opened file name
    // have to agree through UTF-8.
    const QString target = file(QString::fromUtf8("t\xc3\xa9st.htm"), "<p id=\"end\">t</p>\n");
    const QString page = file(QStringLiteral("index.htm"),
                              "<p>first</p>\n<p><a href=\"t\xc3\xa9st.htm#end\">go</a></p>\n");
    frmDocument *doc = host.commands->LoadNewDoc(page);
    ASSERT_NE(doc, nullptr);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EditControl *edit = doc->htmText();
    edit->SetSel({1, 14, 1, 14});
    const QPoint onLink = edit->caretRect().center();
    edit->SetSel({0, 0, 0, 0});
    // Mouse events go to the scroll area's viewport, which is the widget that receives clicks on
    // the text.
    auto *area = edit->findChild<QAbstractScrollArea *>();
    ASSERT_NE(area, nullptr);
    QWidget *viewport = area->viewport();

    // A plain click only moves the caret.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(edit, onLink));
    EXPECT_EQ(host.docs().size(), 1);

    // Pressing Ctrl as the desktop reports it: the state before the press (Qt adds the Ctrl
    // modifier of the key itself).
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(area, &ctrl);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier,
                      viewport->mapFrom(edit, onLink));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(area, &release);
    ASSERT_EQ(host.docs().size(), 2);
    EXPECT_EQ(host.commands->activeDocument()->Filename(), target);
    EXPECT_EQ(selected(), QStringLiteral("id=\"end\""));
}

TEST_F(FollowLinks, AnchorOfThePageSearchedFromTheTop)
{
    const QString page = file(QStringLiteral("a.htm"),
                              "<p><a name='intro'>I</a></p>\n"
                              "<p><a href=\"#intro\">back</a> <a href=\"#FF0000\">c</a></p>\n");
    frmDocument *doc = host.commands->LoadNewDoc(page);
    ASSERT_NE(doc, nullptr);
    followAt(doc, QStringLiteral("#intro"), 1);
    EXPECT_EQ(selected(), QStringLiteral("name='intro'"));
    EXPECT_EQ(doc->htmText()->caretLine(), 0);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST_F(FollowLinks, ColourValueGoesToTheColourDialog)
{
    const QString page = file(QStringLiteral("c.htm"),
                              "<body bgcolor=\"#FF0000\" text=\"#abc\">\n<a href=\"#sec1\">x</a>\n");
    frmDocument *doc = host.commands->LoadNewDoc(page);
    ASSERT_NE(doc, nullptr);
    prompter.answer(QColor(0, 0, 255));
    // "<body bgcolor=\"" is fifteen characters, so the caret sits at column 18, inside the value.
    // The dialog's answer replaces only that value, and text="#abc" is kept.
    followAt(doc, QStringLiteral("#FF0000"), 3);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].kind, QStringLiteral("color"));
    EXPECT_EQ(doc->htmText()->lineText(0),
              QStringLiteral("<body bgcolor=\"#0000FF\" text=\"#abc\">"));

    // "#sec1" is no colour and no anchor: nothing happens.
    prompter.clear();
    followAt(doc, QStringLiteral("#sec1"), 2);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

TEST_F(FollowLinks, ScriptDocumentsFollowNothing)
{
    file(QStringLiteral("page.htm"), "<p>x</p>");
    const QString script = file(QStringLiteral("s.js"), "var u = \"page.htm\";\n");
    frmDocument *doc = host.commands->LoadNewDoc(script);
    ASSERT_NE(doc, nullptr);
    // Mode 0 is what the HTML pages above load with. A non-zero mode makes the string literal that
    // names an existing page open nothing.
    ASSERT_NE(doc->Mode(), 0);
    followAt(doc, QStringLiteral("page.htm"));
    EXPECT_EQ(host.docs().size(), 1);
}

} // namespace
