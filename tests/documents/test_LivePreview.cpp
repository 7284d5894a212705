// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview through the document window and the real web engine: typing shows in the
// page, the caret's element is outlined, Ctrl+click leads back to the source.
#include "TestDocumentHost.h"

#include "platform/EditControl.h"
#include "platform/PreviewBrowser.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Thirty seconds for each wait on the web engine, whose loading and script calls finish
// asynchronously.
constexpr int kTimeout = 30000;

// Builds pages in a temporary folder, opens them in the test host's document windows, and reaches
// the preview through scripts run in the page and synthetic mouse clicks on its render widget.
class LivePreview : public ::testing::Test {
protected:
    // Creates the parent folders first, so a nested site path can be written in one call.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        TestEnv::writeAll(path, bytes);
        return path;
    }
    frmDocument *open(const QString &path)
    {
        frmDocument *doc = host.commands->LoadNewDoc(path);
        if (doc)
            qobject_cast<QMdiSubWindow *>(doc->parentWidget())->resize(900, 650);
        return doc;
    }
    static QWebEngineView *view(frmDocument *doc)
    {
        return doc->webDoc()->findChild<QWebEngineView *>();
    }
    // Runs a script in the page's own world (as the page's scripts would) and waits for it.
    static QVariant js(frmDocument *doc, const QString &script)
    {
        QVariant result;
        bool done = false;
        // runJavaScript answers through a callback. The callback fills the captured locals, and
        // qWaitFor keeps the event loop running until it has fired.
        view(doc)->page()->runJavaScript(script, [&](const QVariant &v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kTimeout)) << script.toStdString();
        return result;
    }
    static bool waitFor(frmDocument *doc, const QString &condition)
    {
        // The condition is wrapped in !!( ), so any truthy value becomes a boolean, and it is
        // evaluated by a new script on every poll.
        return QTest::qWaitFor(
            [&] { return js(doc, QStringLiteral("!!(%1)").arg(condition)).toBool(); }, kTimeout);
    }
    // Everything in the temporary folder with its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        // Hidden files are included, so a temporary or backup file written beside the page would
        // also change the snapshot.
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, TestEnv::readAll(path));
        }
        return files;
    }
    // Ctrl+click at a point of the page, in CSS pixels.
    static void ctrlClick(frmDocument *doc, const QPointF &at)
    {
        QWidget *render = view(doc)->focusProxy();
        ASSERT_NE(render, nullptr);
        // CSS pixels are scaled by the view's zoom factor into widget pixels before the click goes
        // to the render widget.
        const QPoint p = (at * view(doc)->zoomFactor()).toPoint();
        QTest::mouseClick(render, Qt::LeftButton, Qt::ControlModifier, p);
    }
    // A point inside an element, near its top left corner (its padding, not its text).
    static QPointF corner(frmDocument *doc, const QString &selector)
    {
        const QVariantList r =
            js(doc, QStringLiteral("(function(){var r=document.querySelector('%1')"
                                   ".getBoundingClientRect();return [r.left,r.top];})()")
                        .arg(selector))
                .toList();
        // Three pixels in from the top-left corner lands in the padding, away from the text. A
        // missing element gives a default point.
        return r.size() == 2 ? QPointF(r[0].toDouble() + 3, r[1].toDouble() + 3) : QPointF();
    }

    QTemporaryDir m_dir;
    ScriptedPrompter prompter;
    TestDocumentHost host;
};

// Typed text and a style sheet from above the page's folder both show in the preview, and no file
// is written. The folder snapshot is unchanged after typing, after showing the preview alone, and
// after closing unsaved.
TEST_F(LivePreview, TypingShowsInThePageWithoutASaveAndWithoutAFileWritten)
{
    // The style sheet lies above the page's folder: the site is the top folder with an
    // index page.
    file(QStringLiteral("site/index.html"), "<p>home</p>");
    // Both site and site/pages have an index page. siteRoot is expected to be the outer one, which
    // is what lets ../css/s.css resolve.
    file(QStringLiteral("site/pages/index.html"), "<p>pages</p>");
    file(QStringLiteral("site/css/s.css"), "p { color: rgb(1, 2, 3) }");
    const QString page = file(QStringLiteral("site/pages/page.html"),
                              "<html><head><link rel=stylesheet href=../css/s.css></head>"
                              "<body><p id=t>before</p></body></html>");
    frmDocument *doc = open(page);
    ASSERT_NE(doc, nullptr);
    const QMap<QString, QByteArray> before = snapshot();

    doc->setLivePreview(true);
    EXPECT_TRUE(doc->webDoc()->isVisible());
    EXPECT_TRUE(doc->htmText()->isVisible());
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.getElementById('t') && "
                                            "document.getElementById('t').textContent == 'before'")));
    EXPECT_TRUE(waitFor(doc, QStringLiteral("getComputedStyle(document.getElementById('t')).color"
                                            " == 'rgb(1, 2, 3)'")));
    // Checked after the style has applied, so siteRoot reflects the page as loaded.
    EXPECT_EQ(doc->siteRoot(), QDir::cleanPath(m_dir.filePath(QStringLiteral("site"))));

    // Typing: the page follows, the file does not.
    const int at = doc->htmText()->Text().indexOf(QStringLiteral("</p>"));
    doc->htmText()->SetSel({0, at, 0, at});
    QTest::keyClicks(doc->htmText()->focusProxy(), QStringLiteral(" and after"));
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.getElementById('t').textContent == "
                                            "'before and after'")));
    // Save() still reports unsaved changes, so showing the typing did not save the document.
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(snapshot(), before);

    // F12 shows the same text alone, again with nothing written; F11 goes back.
    doc->setLivePreview(false);
    EXPECT_FALSE(doc->webDoc()->isVisible());
    // showPreview hides the source and shows only the page. showSource brings the source back.
    doc->showPreview();
    EXPECT_FALSE(doc->htmText()->isVisible());
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.getElementById('t').textContent == "
                                            "'before and after'")));
    EXPECT_EQ(snapshot(), before);
    doc->showSource();
    EXPECT_TRUE(doc->htmText()->isVisible());
    // The No answers the save question, so the edited text is dropped and the file keeps its old
    // bytes.
    prompter.answer(Prompter::No);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close());
    EXPECT_EQ(snapshot(), before);
}

// The page follows unsaved edits to its style sheet made in another window, and still follows them
// after the sheet is saved. When the sheet's window closes with changes dropped, the page falls
// back to the sheet on disk, which is then rgb(4, 5, 6).
TEST_F(LivePreview, EditingTheStyleSheetRefreshesThePage)
{
    const QString css = file(QStringLiteral("site/s.css"), "p { color: rgb(1, 2, 3) }");
    const QString page = file(QStringLiteral("site/page.html"),
                              "<link rel=stylesheet href=s.css><p id=t>text</p>");
    frmDocument *doc = open(page);
    ASSERT_NE(doc, nullptr);
    doc->setLivePreview(true);
    const QString color = QStringLiteral("getComputedStyle(document.getElementById('t')).color");
    ASSERT_TRUE(waitFor(doc, color + QStringLiteral(" == 'rgb(1, 2, 3)'")));

    frmDocument *sheet = open(css);
    ASSERT_NE(sheet, nullptr);
    sheet->htmText()->setText(QStringLiteral("p { color: rgb(4, 5, 6) }"));
    EXPECT_TRUE(waitFor(doc, color + QStringLiteral(" == 'rgb(4, 5, 6)'")));
    // The edit reaches the page while the file keeps its original rule.
    EXPECT_EQ(TestEnv::readAll(css), QByteArray("p { color: rgb(1, 2, 3) }"));
    // Saved, and the page shows it still; closed unsaved, the page goes back to the file.
    ASSERT_TRUE(sheet->SaveFile(css));
    // This change comes after the save, so the file holds 4, 5, 6 while the editor holds 7, 8, 9.
    sheet->htmText()->setText(QStringLiteral("p { color: rgb(7, 8, 9) }"));
    EXPECT_TRUE(waitFor(doc, color + QStringLiteral(" == 'rgb(7, 8, 9)'")));
    // With setSave(false) the window closes without a question and the 7, 8, 9 text is dropped.
    sheet->setSave(false);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(sheet->parentWidget())->close());
    EXPECT_TRUE(waitFor(doc, color + QStringLiteral(" == 'rgb(4, 5, 6)'")));
}

// A Ctrl+click in the preview selects the clicked element's start tag in the source and moves the
// caret to that line. A script adds a section element ahead of everything, so the page's tree
// holds an element the source has none of.
TEST_F(LivePreview, CtrlClickPutsTheCaretOnTheElementsSource)
{
    // Padding gives each element a place to click that is not its text.
    const QByteArray text =
        "<!DOCTYPE html><style>td,li,span{padding:12px;display:inline-block}</style>\n"
        "<table><tr><td>a</td><td class=b>cell</td></tr></table>\n"
        "<ul><li>one</li><li class=two>two</li></ul>\n"
        "<p><b><i>bold</b>afterwards</i></p>\n"
        "<div><span class=target>target</span></div>\n"
        "<script>document.body.insertBefore(document.createElement('section'),"
        " document.body.firstChild);</script>\n";
    const QString page = file(QStringLiteral("page.html"), text);
    frmDocument *doc = open(page);
    ASSERT_NE(doc, nullptr);
    doc->setLivePreview(true);
    // Waiting for the section element ensures the page's script has run before any click.
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.querySelector('section')")));

    struct Case {
        const char *selector;
        const char *startTag;
    } cases[] = {{"td.b", "<td class=b>"}, {"li.two", "<li class=two>"},
                 {"span.target", "<span class=target>"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selector);
        doc->htmText()->SetSel({0, 0, 0, 0});
        ctrlClick(doc, corner(doc, QLatin1String(c.selector)));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return doc->htmText()->SelText() == QLatin1String(c.startTag); }, kTimeout))
            << doc->htmText()->SelText().toStdString();
        // The expected line is the number of newlines before the start tag in the source.
        EXPECT_EQ(doc->htmText()->caretLine(), text.left(text.indexOf(c.startTag)).count('\n'));
        // Focus is checked only while the application has an active window.
        EXPECT_TRUE(doc->htmText()->focusProxy()->hasFocus() || !QApplication::activeWindow());
    }
    // The page saw none of the clicks.
    EXPECT_EQ(js(doc, QStringLiteral("document.querySelectorAll('section').length")), 1);

    // On the text after the misnested tags: the caret goes into that text.
    const QVariantList r =
        js(doc, QStringLiteral("(function(){var t=document.querySelectorAll('i')[1].firstChild;"
                               "var g=document.createRange();g.setStart(t,3);g.setEnd(t,4);"
                               "var r=g.getBoundingClientRect();return [r.left+1,r.top+r.height/2];})()"))
            .toList();
    ASSERT_EQ(r.size(), 2);
    doc->htmText()->SetSel({0, 0, 0, 0});
    // Clicks one pixel inside the fourth character of the second i element's text. The parser
    // splits the misnested i around b, so "afterwards" lies in that second i.
    ctrlClick(doc, QPointF(r[0].toDouble(), r[1].toDouble()));
    // Gives the zero-based line and column of "afterwards" in the source. The click lands near its
    // fourth character, so the caret must sit 2 to 4 columns past that start with nothing
    // selected.
    const int line = int(text.left(text.indexOf("afterwards")).count('\n'));
    const int column = int(text.indexOf("afterwards") - text.lastIndexOf('\n', text.indexOf("afterwards")) - 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc->htmText()->caretLine() == line; }, kTimeout));
    EXPECT_GE(doc->htmText()->caretColumn(), column + 2);
    EXPECT_LE(doc->htmText()->caretColumn(), column + 4);
    EXPECT_TRUE(doc->htmText()->SelText().isEmpty());
}

// Sixty 40-pixel paragraphs push the li with id far well below the first screen. Putting the caret
// inside it must scroll it into view and place the outline widget around it.
TEST_F(LivePreview, TheCaretsElementIsOutlinedAndScrolledIntoView)
{
    QByteArray text = "<body style='margin:0'>";
    for (int i = 0; i < 60; ++i)
        text += "<p style='height:40px;margin:0'>para " + QByteArray::number(i) + "</p>\n";
    text += "<ul><li>x</li><li id=far style='height:30px'>far</li></ul>";
    const QString page = file(QStringLiteral("page.html"), text);
    frmDocument *doc = open(page);
    ASSERT_NE(doc, nullptr);
    doc->setLivePreview(true);
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.getElementById('far')")));

    const int line = int(text.left(text.indexOf("far</li>")).count('\n'));
    const int column = int(text.indexOf("far</li>") - text.lastIndexOf('\n', text.indexOf("far</li>")) - 1);
    // column + 1 puts the caret inside the text "far", after its first letter.
    doc->htmText()->SetSel({line, column + 1, line, column + 1});
    QWidget *outline = doc->webDoc()->findChild<QWidget *>(QStringLiteral("previewOutline"));
    const QString rect = QStringLiteral(
        "(function(){var r=document.getElementById('far').getBoundingClientRect();"
        "return [r.left,r.top,r.width,r.height];})()");
    // The element comes into view and the outline sits around it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            outline = doc->webDoc()->findChild<QWidget *>(QStringLiteral("previewOutline"));
            if (!outline || !outline->isVisible())
                return false;
            const QVariantList r = js(doc, rect).toList();
            // The element counts as in view when its top is between 0 and the view's height.
            if (r.size() != 4 || r[1].toDouble() < 0
                || r[1].toDouble() > view(doc)->height())
                return false;
            // Adds the render widget's offset within the preview widget, so the element's page box
            // and the outline's geometry are compared in the same coordinates.
            const QPoint origin = view(doc)->focusProxy()->mapTo(doc->webDoc(), QPoint(0, 0));
            const QRect element(origin.x() + int(r[0].toDouble()), origin.y() + int(r[1].toDouble()),
                                int(r[2].toDouble()), int(r[3].toDouble()));
            // The outline is 2 pixels larger on every side. Failing an exact match, the centres
            // may differ by up to 3 pixels, and the height may be 4 pixels more than the
            // element's, give or take 3.
            return outline->geometry().adjusted(2, 2, -2, -2) == element
                   || (qAbs(outline->geometry().center().y() - element.center().y()) <= 3
                       && qAbs(outline->geometry().height() - element.height() - 4) <= 3);
        },
        kTimeout));
    // The page itself got nothing of ours: no element, no script object.
    EXPECT_EQ(js(doc, QStringLiteral("document.getElementsByTagName('*').length")).toInt(),
              js(doc, QStringLiteral("document.querySelectorAll('html,head,body,p,ul,li').length"))
                  .toInt());
    // The helper names must be undefined in the page's own world, where scripts from js() run.
    EXPECT_EQ(js(doc, QStringLiteral("typeof pmFind + typeof pmPick")),
              QStringLiteral("undefinedundefined"));
}

// A text-only edit inside an element updates the page without a reload, and the page's counter
// keeps its increment to show it. New markup, or an edit to text a script had changed, reloads the
// page and resets the counter to 41.
TEST_F(LivePreview, TypingInsideAnElementChangesThePageInPlace)
{
    // The page's own script keeps a value of its own: a reload would start it again.
    const QByteArray text = "<!DOCTYPE html><style>li{padding:12px;display:inline-block}</style>\n"
                            "<script>var counter = 41;</script>\n"
                            "<p id=t>one</p>\n<ul><li>x</li><li class=two>two</li></ul>\n";
    const QString page = file(QStringLiteral("page.html"), text);
    frmDocument *doc = open(page);
    ASSERT_NE(doc, nullptr);
    doc->setLivePreview(true);
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.querySelector('li.two')")));
    // The page's counter becomes 42. A reload would run the script again and set it back to 41.
    js(doc, QStringLiteral("counter += 1"));
    EditControl *edit = doc->htmText();
    const auto typeAt = [&](const char *after, const QString &typed) {
        const QByteArray now = edit->textUtf8();
        const int at = int(now.indexOf(after) + qstrlen(after));
        const int line = int(now.left(at).count('\n'));
        // lastIndexOf from at - 1 finds the newline before the caret, or gives -1 on the first
        // line, so the column is counted from the line's start.
        const int column = at - int(now.lastIndexOf('\n', at - 1)) - 1;
        edit->SetSel({line, column, line, column});
        QTest::keyClicks(edit->focusProxy(), typed);
    };

    typeAt("<p id=t>one", QStringLiteral(" and two"));
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.getElementById('t').textContent == "
                                            "'one and two'")));
    typeAt("class=two>two", QStringLiteral(" more"));
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.querySelector('li.two').textContent == "
                                            "'two more'")));
    EXPECT_EQ(js(doc, QStringLiteral("counter")).toInt(), 42);

    // After the edits in place Ctrl+click still finds the source, where it is now.
    edit->SetSel({0, 0, 0, 0});
    ctrlClick(doc, corner(doc, QStringLiteral("li.two")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->SelText() == QStringLiteral("<li class=two>"); },
                                kTimeout))
        << edit->SelText().toStdString();
    EXPECT_EQ(edit->caretLine(), 3);
    // The caret's element is outlined: the paragraph grown by the edit.
    typeAt("<p id=t>one an", QString());
    // The caret now sits inside the grown paragraph after "one an", so the paragraph is the
    // element to outline.
    const QString box = QStringLiteral(
        "(function(){var r=document.getElementById('t').getBoundingClientRect();"
        "return [r.left,r.top,r.width,r.height];})()");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget *outline = doc->webDoc()->findChild<QWidget *>(QStringLiteral("previewOutline"));
            const QVariantList r = js(doc, box).toList();
            if (!outline || !outline->isVisible() || r.size() != 4)
                return false;
            const QPoint origin = view(doc)->focusProxy()->mapTo(doc->webDoc(), QPoint(0, 0));
            const QRect element(origin.x() + int(r[0].toDouble()), origin.y() + int(r[1].toDouble()),
                                int(r[2].toDouble()), int(r[3].toDouble()));
            // Only the vertical centre is compared here, within 3 pixels.
            return qAbs(outline->geometry().center().y() - element.center().y()) <= 3;
        },
        kTimeout));

    // New markup changes the tree: the page reloads and its script starts again.
    typeAt("<p id=t>one", QString());
    // The markup goes right after "one", so after the reload the paragraph reads "one1 and two".
    edit->setSelText(QStringLiteral("<b>1</b>"));
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.querySelector('#t b')")));
    EXPECT_EQ(js(doc, QStringLiteral("counter")).toInt(), 41);
    EXPECT_EQ(js(doc, QStringLiteral("document.getElementById('t').textContent")).toString(),
              QStringLiteral("one1 and two"));

    // A text the page's script changed is not the source's: the edit reloads the page.
    js(doc, QStringLiteral("counter = 7; document.querySelector('li.two').firstChild.data = 'script'"));
    // The script has just changed the li's text and the counter without the source knowing.
    typeAt("class=two>two more", QStringLiteral("!"));
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.querySelector('li.two').textContent == "
                                            "'two more!'")));
    // 41 shows the page reloaded for a text-only edit, because the page's text no longer matched
    // the source.
    EXPECT_EQ(js(doc, QStringLiteral("counter")).toInt(), 41);
}

// Needs a documentation page installed on the system and is skipped without it. The page sits one
// folder below the manual folder, which must become siteRoot so the style sheet and logo
// referenced from above resolve.
TEST_F(LivePreview, TheApacheManualsJapanesePagePreviewsWithItsStyleAndPictures)
{
    const QString page = QStringLiteral("/usr/share/doc/apache2-doc/manual/ja/bind.html");
    if (!QFileInfo::exists(page))
        GTEST_SKIP() << "needs Debian's apache2-doc";
    frmDocument *doc = open(page);
    ASSERT_NE(doc, nullptr);
    doc->showPreview();
    EXPECT_EQ(doc->siteRoot(), QStringLiteral("/usr/share/doc/apache2-doc/manual"));
    ASSERT_TRUE(waitFor(doc, QStringLiteral("document.readyState == 'complete'")));
    // The manual's style sheet above the page's folder applies, and its logo loads.
    EXPECT_TRUE(waitFor(doc, QStringLiteral("Array.from(document.styleSheets).some(function(s){"
                                       "return (s.href || '').indexOf('manual.css') >= 0 && "
                                       "s.cssRules.length > 10;})")));
    // At least two pictures must have loaded with a real width, so a broken image does not count.
    EXPECT_TRUE(waitFor(doc, QStringLiteral("Array.from(document.images).filter(function(i){"
                                            "return i.complete && i.naturalWidth > 0;}).length >= 2")));
    // The title must contain the expected non-ASCII character, which shows the page's text was
    // decoded in its own encoding.
    EXPECT_NE(js(doc, QStringLiteral("document.title")).toString().indexOf(u'\u30d0'), -1);
}

} // namespace
