// SPDX-License-Identifier: GPL-3.0-or-later
// IntelliSense on the real edit control: typing "<" opens the list, typing filters it, Tab,
// Enter and double click insert through the insertion rules; the tooltip window's timeout.
#include "editing/IntelliSense.h"
#include "editing/IntelliSenseText.h"
#include "editing/frmIntelli.h"
#include "editing/frmToolTip.h"
#include "base/mError.h"
#include "base/mINI.h"
#include "markup/InsertApplier.h"
#include "base/Twips.h"
#include "markup/InsertEngine.h"
#include "platform/EditControl.h"
#include "support/TestEnv.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A bare editor as the document insertions go into: its indent is that of the caret's line,
// as a document window with auto-indent keeps it.
class EditorTarget : public InsertApplier::Target {
public:
    explicit EditorTarget(EditControl *edit) : m_edit(edit) {}
    EditControl *insertEditor() const override { return m_edit; }
    // Takes the indent of the line where the selection starts, so an insertion made on an indented
    // line gets that line's indent, as a document window with auto-indent would.
    int insertIndent() const override
    {
        return InsertEngine::IndentOf(m_edit->lineText(m_edit->GetSel(true).startLine));
    }
    // A bare editor has no separate source view and nothing to refresh, so these hooks do nothing;
    // only the modified flag is kept.
    void showSourceForInsert() override {}
    void setInsertModified() override { m_edit->setModified(true); }
    void refreshAfterInsert() override {}

private:
    EditControl *m_edit;
};

// Each test gets a temporary folder with a snippet file and an ini file, a shown HTML editor, and
// an IntelliSense built on it that inserts through the program's InsertApplier.
class IntelliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        tags = dir.filePath("tags.txt");
        ini = dir.filePath("pmop.ini");
        // The snippet file has a comment line and then four entries, in list order TABLE, TD,
        // &nbsp; and BR. The comment line never shows in the list, and the four blanks inside a
        // pair mark where the selection goes.
        TestEnv::writeAll(tags, "// test snippets\r\n<TABLE>    </TABLE>\r\n<TD>    </TD>\r\n"
                                "&nbsp;\r\n<BR>\r\n");
        edit = std::make_unique<EditControl>();
        edit->setLanguage(QStringLiteral("HTML"));
        edit->resize(600, 300);
        edit->show();
        intelli = makeIntelli(edit.get());
    }

    // IntelliSense is built on the editor's pointer, so it is released first; releasing the last
    // one also closes the shared list window and writes its size to the ini.
    void TearDown() override
    {
        intelli.reset();
        edit.reset();
    }

    // Settings in the ini are read when an IntelliSense is built, so tests that change the ini
    // call this again. The mode lambda reads the fixture's field on each call, so a test may
    // switch modes later without rebuilding.
    std::unique_ptr<IntelliSense> makeIntelli(EditControl *e)
    {
        IntelliSense::Context c;
        c.tagsFile = tags;
        c.iniFile = ini;
        c.mode = [this] { return mode; };
        // The program's insertion applier, on this editor.
        targets.push_back(std::make_unique<EditorTarget>(e));
        InsertApplier::Target *target = targets.back().get();
        c.einfuegen = [target, this](const QString &open, const QString &close) {
            // Lets a test make the insertion fail with error 91 before anything reaches the
            // applier, to check how IntelliSense reports errors.
            if (engineFails)
                throw mError::PmError(91, QStringLiteral("No document window is open."));
            applier.Einfuegen(*target, open, close);
        };
        c.einfuegenOne = [target, this](const QString &text) {
            applier.EinfuegenOne(*target, text);
        };
        return std::make_unique<IntelliSense>(e, c);
    }

    // Key events go to the editor's focus proxy, the widget that actually takes typing.
    QWidget *keys() const { return edit->focusProxy(); }
    void type(const QString &text) { QTest::keyClicks(keys(), text); }
    void key(Qt::Key k) { QTest::keyClick(keys(), k); }
    // keyClicks knows ASCII only.
    void typeUmlaut(QWidget *target)
    {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Adiaeresis, QStringLiteral("\u00e4"),
                            Qt::NoModifier);
    }
    // The list window is one static window shared by every IntelliSense; it is null once none is
    // left.
    frmIntelli *list() const { return IntelliSense::listWindow(); }
    bool listVisible() const { return list() && list()->isVisible(); }
    QString selected() const
    {
        // Gives an empty string when there is no list or no entry is selected, so comparisons
        // never dereference null.
        const IntelliEntry *e = list() ? list()->selectedEntry() : nullptr;
        return e ? e->text : QString();
    }

    QTemporaryDir dir;
    QString tags;
    QString ini;
    FileTypes::Mode mode = FileTypes::ModeHTML;
    bool tagLcase = false;
    bool engineFails = false;
    // The applier reads tagLcase on each insertion, so a test may set it after SetUp.
    InsertApplier applier{[this] { return tagLcase; }};
    std::vector<std::unique_ptr<EditorTarget>> targets;
    std::unique_ptr<EditControl> edit;
    std::unique_ptr<IntelliSense> intelli;
};

// Worked example: caret at column 2 of "x ", typed "<ta" filters to TABLE with a match length of
// 3. Tab removes those 3 characters, inserts "<TABLE>" and "</TABLE>", and leaves the caret at 2 +
// 7 = 9, between the pair.
TEST_F(IntelliTest, TypingLtTaThenTabWrapsTheSelectionInTheTableEntry)
{
    edit->setText(QStringLiteral("x "));
    edit->SetSel({0, 2, 0, 2});
    type(QStringLiteral("<"));
    ASSERT_TRUE(listVisible());
    EXPECT_TRUE(intelli->IntelliVisible());
    type(QStringLiteral("ta"));
    EXPECT_EQ(selected(), "<TABLE>    </TABLE>");
    EXPECT_EQ(list()->FindLen(), 3);
    EXPECT_EQ(intelli->Tag(), "<ta");
    key(Qt::Key_Tab);
    // The three typed characters are gone, the pair stands around the empty selection and the
    // Tab itself never reached the text.
    EXPECT_EQ(edit->Text(), "x <TABLE></TABLE>");
    EXPECT_EQ(edit->GetSel(true), (EditControl::Range{0, 9, 0, 9}));
    EXPECT_FALSE(listVisible());
    EXPECT_FALSE(intelli->IntelliVisible());
}

TEST_F(IntelliTest, TagCaseAppliesToTheInsertedEntry)
{
    // With lower-case tags on, the applier lowers the entry's tags when it inserts it.
    tagLcase = true;
    type(QStringLiteral("<ta"));
    key(Qt::Key_Tab);
    EXPECT_EQ(edit->Text(), "<table></table>");
}

TEST_F(IntelliTest, ArrowsPickAnEntryAndEnterInsertsItWithoutANewLine)
{
    // The caret sits after "a", so the inserted pair lands before the CRLF; the caret ends at 1 +
    // 4 = 5, between <TD> and </TD>.
    edit->setText(QStringLiteral("a\r\nb"));
    edit->SetSel({0, 1, 0, 1});
    type(QStringLiteral("<"));
    EXPECT_EQ(selected(), "<TABLE>    </TABLE>");
    key(Qt::Key_Down);
    // The arrow moved the list, not the caret, and its release did not filter again.
    EXPECT_EQ(selected(), "<TD>    </TD>");
    EXPECT_EQ(edit->caretLine(), 0);
    // Down then Up comes back to TD, so each arrow moves the list by exactly one entry.
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(selected(), "<TD>    </TD>");
    key(Qt::Key_Return);
    EXPECT_EQ(edit->Text(), "a<TD></TD>\r\nb");
    EXPECT_EQ(edit->GetSel(true), (EditControl::Range{0, 5, 0, 5}));
    EXPECT_FALSE(listVisible());
    // Enter pressed in the list window itself does the same.
    type(QStringLiteral("<"));
    ASSERT_TRUE(listVisible());
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(edit->Text(), "a<TD><TABLE></TABLE></TD>\r\nb");
    EXPECT_FALSE(listVisible());
}

TEST_F(IntelliTest, AnEntryWithoutFourBlanksIsInsertedAsItStands)
{
    type(QStringLiteral("<"));
    // Two Downs from TABLE reach &nbsp;. It has no four blanks, so it goes in whole and the caret
    // ends after its 6 characters.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(selected(), "&nbsp;");
    key(Qt::Key_Tab);
    EXPECT_EQ(edit->Text(), "&nbsp;");
    EXPECT_EQ(edit->GetSel(true), (EditControl::Range{0, 6, 0, 6}));
}

TEST_F(IntelliTest, DoubleClickInsertsTheClickedEntry)
{
    type(QStringLiteral("<"));
    QListWidget *lv = list()->lvIntelliSense();
    // Item 3 is BR. A single click selects it first, and the double click on the same spot then
    // inserts it.
    const QRect r = lv->visualItemRect(lv->item(3));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(edit->Text(), "<BR>");
    EXPECT_FALSE(listVisible());
}

TEST_F(IntelliTest, ListClosesOnEscapeSlashMouseAndWhenTheLtIsDeleted)
{
    type(QStringLiteral("<"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(listVisible());

    type(QStringLiteral("<"));
    // A slash right after the "<" starts a closing tag, and the list closes.
    type(QStringLiteral("/"));
    EXPECT_FALSE(listVisible());

    edit->setText(QString());
    type(QStringLiteral("<t"));
    // The first Backspace removes only "t" and leaves "<", so the list stays open; the second
    // removes the "<" itself.
    key(Qt::Key_Backspace);
    EXPECT_TRUE(listVisible()) << "the \"<\" is still there";
    key(Qt::Key_Backspace);
    EXPECT_FALSE(listVisible());

    type(QStringLiteral("<"));
    ASSERT_TRUE(listVisible());
    // A press in the editor's viewport counts as a click into the text, which closes the list.
    QTest::mousePress(static_cast<QAbstractScrollArea *>(keys())->viewport(), Qt::LeftButton);
    EXPECT_FALSE(listVisible());
    EXPECT_FALSE(intelli->IntelliVisible());
}

TEST_F(IntelliTest, AFailingInsertionGoesToTheErrorDialogAndTheListCloses)
{
    QStringList reported;
    // The handler records module, procedure and error number, then returns Leave so no dialog
    // waits for input.
    mError::setHandler([&](const mError::ErrInfo &e, const QString &module,
                           const QString &procedure) {
        reported << QStringLiteral("%1 %2 %3").arg(module, procedure).arg(e.number);
        return int(mError::Leave);
    });
    engineFails = true;
    type(QStringLiteral("<ta"));
    key(Qt::Key_Tab);
    // Resets the handler so later tests get the default error handling again.
    mError::setHandler(nullptr);
    EXPECT_EQ(reported, QStringList{"frmDocument InsertIntelli 91"});
    EXPECT_FALSE(listVisible());
    EXPECT_EQ(edit->Text(), "") << "the typed characters were already removed";
}

TEST_F(IntelliTest, OnlyHtmlDocumentsOpenTheList)
{
    // In CSS mode no list opens, so Tab is not consumed and adds to the text after "<ta".
    mode = FileTypes::ModeCSS;
    type(QStringLiteral("<ta"));
    EXPECT_FALSE(listVisible());
    key(Qt::Key_Tab);
    EXPECT_TRUE(edit->Text().startsWith("<ta"));
    EXPECT_GT(edit->Text().size(), 3) << "the Tab reached the text";
}

TEST_F(IntelliTest, TypedUmlautBecomesAnEntityInHtmlOnly)
{
    // In HTML mode a typed ä becomes its entity; in Java mode it stays as typed.
    typeUmlaut(keys());
    EXPECT_EQ(edit->Text(), "&auml;");
    edit->setText(QString());
    mode = FileTypes::ModeJava;
    typeUmlaut(keys());
    EXPECT_EQ(edit->Text(), "\u00e4");

    // Editor/ConvSpChar 0 types it as it is, also in HTML.
    mINI::WriteINI(ini, "Editor", "ConvSpChar", "0");
    // ConvSpChar is read at construction, so the IntelliSense is rebuilt after the ini is written.
    intelli = makeIntelli(edit.get());
    mode = FileTypes::ModeHTML;
    edit->setText(QString());
    typeUmlaut(keys());
    EXPECT_EQ(edit->Text(), "\u00e4");
}

TEST_F(IntelliTest, IntelliSenseOffInTheSettingsShowsNoList)
{
    // IntelliSense off in the ini means no list opens, and the typed text is left as it is.
    mINI::WriteINI(ini, "Editor", "IntelliSense", "0");
    intelli = makeIntelli(edit.get());
    type(QStringLiteral("<ta"));
    EXPECT_FALSE(listVisible());
    EXPECT_EQ(edit->Text(), "<ta");
}

TEST_F(IntelliTest, ListShowsBelowTheCaretWithoutTakingTheActivation)
{
    // The editor must be the active window first, so the test can check that showing the list does
    // not take the activation away.
    edit->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit.get()));
    edit->setFocus();
    edit->setText(QStringLiteral("\r\n\r\n   "));
    edit->SetSel({2, 3, 2, 3});
    type(QStringLiteral("<"));
    ASSERT_TRUE(listVisible());
    EXPECT_EQ(QApplication::activeWindow(), edit.get());
    EXPECT_EQ(QApplication::focusWidget(), keys());
    EXPECT_TRUE(list()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(list()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(list()->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect caret = edit->caretRect();
    const QPoint caretGlobal = edit->mapToGlobal(caret.topLeft());
    // The position must match listPosition for the caret's rectangle in screen coordinates and the
    // screen's available area; here that places the list below the caret line.
    EXPECT_EQ(list()->pos(),
              IntelliSenseText::listPosition(QRect(caretGlobal, caret.size()), list()->size(),
                                             edit->screen()->availableGeometry()));
    EXPECT_GE(list()->y(), caretGlobal.y() + caret.height());

    // Another window taking the focus closes the list.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(listVisible());
    EXPECT_FALSE(intelli->IntelliVisible());
}

TEST_F(IntelliTest, OneListServesAllEditorsAndItsSizeIsWrittenWhenTheLastGoes)
{
    EditControl other;
    other.setLanguage(QStringLiteral("HTML"));
    // A second editor with its own IntelliSense, to check that both share one list window.
    auto second = makeIntelli(&other);
    type(QStringLiteral("<"));
    frmIntelli *first = list();
    ASSERT_TRUE(first);
    const double dpi = first->screen()->logicalDotsPerInchX();
    // The first opening sizes the list from a width given in twips, converted at the screen's DPI.
    EXPECT_EQ(first->width(), Twips::toPixels(4455, dpi));
    // The other editor takes the list over; ours no longer counts it as shown.
    QTest::keyClicks(other.focusProxy(), QStringLiteral("<"));
    EXPECT_EQ(list(), first);
    EXPECT_TRUE(second->IntelliVisible());
    EXPECT_FALSE(intelli->IntelliVisible());

    // The new size is written to the ini only when the last IntelliSense is released, in twips at
    // the same DPI.
    first->resize(400, 250);
    second.reset();
    EXPECT_EQ(list(), first) << "still loaded while a document is open";
    EXPECT_TRUE(mINI::GetINIString(ini, "Editor", "IntelliSenseWidth", "").isEmpty());
    intelli.reset();
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "IntelliSenseWidth", ""),
              QString::number(Twips::fromPixels(400, dpi)));
    EXPECT_EQ(mINI::GetINIString(ini, "Editor", "IntelliSenseHeight", ""),
              QString::number(Twips::fromPixels(250, dpi)));
}

TEST_F(IntelliTest, MissingSnippetFileShowsFileNotFoundAndInsertsNothing)
{
    intelli.reset();
    // The snippet path points to a file that does not exist. The list then holds a single "File
    // not Found" item, and choosing it closes the list and inserts nothing, leaving the typed "<".
    tags = dir.filePath("missing.txt");
    intelli = makeIntelli(edit.get());
    type(QStringLiteral("<"));
    ASSERT_TRUE(listVisible());
    ASSERT_EQ(list()->lvIntelliSense()->count(), 1);
    EXPECT_EQ(list()->lvIntelliSense()->item(0)->text(), "File not Found");
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    EXPECT_FALSE(listVisible());
    EXPECT_EQ(edit->Text(), "<");
}

TEST(frmToolTip, ClosesItselfASecondAfterTheLastText)
{
    frmToolTip tip;
    QSignalSpy closed(&tip, &frmToolTip::closed);
    const QPoint pointer(800, 300);
    tip.setTText(QStringLiteral("#FF8000"), pointer);
    const int gap = Twips::toPixels(200, tip.screen()->logicalDotsPerInchX());
    // The tip sits left of the pointer with a gap of 200 twips. QRect::right() is left + width -
    // 1, hence the + 1.
    EXPECT_EQ(tip.geometry().right() + 1, pointer.x() - gap);
    EXPECT_EQ(tip.y(), pointer.y());
    EXPECT_GT(tip.width(), tip.fontMetrics().horizontalAdvance(QStringLiteral("#FF8000")));
    QElapsedTimer t;
    t.start();
    tip.ShowTT();
    EXPECT_TRUE(tip.Disp());
    EXPECT_TRUE(tip.isVisible());
    // Waits up to five seconds for the timer to close the tip, then checks at least Timeout
    // milliseconds went by.
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_GE(t.elapsed(), frmToolTip::Timeout);
    EXPECT_FALSE(tip.Disp());
    EXPECT_FALSE(tip.isVisible());
}

TEST(frmToolTip, HideClosesAtOnce)
{
    frmToolTip tip;
    tip.setTText(QStringLiteral("x"), QPoint(500, 500));
    tip.ShowTT();
    // HideTT closes the tip at once, without waiting for the timer.
    tip.HideTT();
    EXPECT_FALSE(tip.Disp());
    EXPECT_FALSE(tip.isVisible());
}

} // namespace
