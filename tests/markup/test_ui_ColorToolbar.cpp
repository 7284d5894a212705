// SPDX-License-Identifier: GPL-3.0-or-later
// The Color toolbar: sliders to colour text, the slider tip, palette picking and loading,
// the colour dialog and picking from the screen.
#include "markup/ColorToolbarWidget.h"

#include "PrintQString.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnv.h"

#include "base/mINI.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Three bands of ten pixels: red, the 0/12/255 of the colour text rule, and #123456.
QImage bands()
{
    // Thirty columns by ten rows. The band edges at x 10 and x 20 put a mouse at x 25 in the third
    // band and one at x 12 in the second, and the palette tests below rely on this.
    QImage image(30, 10, QImage::Format_RGB32);
    for (int x = 0; x < 30; ++x) {
        // Columns 0 to 9 are red, 10 to 19 are 0/12/255 and 20 to 29 are 0x12/0x34/0x56. For
        // example x 12 gives 0/12/255, whose colour text is #000CFF.
        const QColor c = x < 10 ? QColor(255, 0, 0) : x < 20 ? QColor(0, 12, 255)
                                                             : QColor(0x12, 0x34, 0x56);
        for (int y = 0; y < 10; ++y)
            image.setPixelColor(x, y, c);
    }
    return image;
}

// The temporary folder holds both the ini and the palette picture. The scripted prompter answers
// dialogs in the order they were queued, and host owns the window the bar is placed on.
struct ColorFixture : ::testing::Test {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    // Members are initialised in declaration order, so dir already exists here and the ini path
    // lies inside it.
    QString ini = dir.filePath("pmop.ini");
    QString palette = dir.filePath("bands.bmp");
    std::unique_ptr<QMainWindow> host;
    ColorToolbarWidget *bar = nullptr;
    // Records each insertText emission. It is rebuilt in make so that it always watches the
    // current bar.
    std::unique_ptr<QSignalSpy> inserts;

    void SetUp() override
    {
        // Written before make, so the bar finds a readable palette through ColorPal when it is
        // built.
        ASSERT_TRUE(bands().save(palette));
        mINI::WriteINI(ini, "Allg", "ColorPal", palette);
    }
    // Can run more than once in a test. Resetting host first deletes the old window, and with it
    // the toolbar and the bar placed on it.
    void make(const QString &programDir = QString())
    {
        host.reset();
        bar = new ColorToolbarWidget(ini, programDir);
        // The spy is attached before the window is shown, so no emission from the new bar is
        // missed.
        inserts = std::make_unique<QSignalSpy>(bar, &ColorToolbarWidget::insertText);
        // On a toolbar, as in the main window.
        host = std::make_unique<QMainWindow>();
        host->addToolBar(QStringLiteral("Color"))->addWidget(bar);
        host->move(0, 0);
        host->show();
        // Grabs, mouse moves and clicks below need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    // Returns the first argument of every recorded insertText, in emission order.
    QStringList inserted() const
    {
        QStringList out;
        for (const QList<QVariant> &i : *inserts)
            out << i.at(0).toString();
        return out;
    }
    // The colour the swatch shows, in the middle of it.
    QColor swatch() const
    {
        QLabel *s = bar->Picture2();
        // The centre pixel is read so that a frame around the label does not affect the colour.
        return s->grab().toImage().pixelColor(s->width() / 2, s->height() / 2);
    }
    QList<int> sliders() const
    {
        // Red, green and blue slider values, in that order.
        return {bar->hsColor(0)->value(), bar->hsColor(1)->value(), bar->hsColor(2)->value()};
    }
};

} // namespace

TEST_F(ColorFixture, SlidersGiveSwatchAndColourText)
{
    make();
    // Before any slider moves, the colour text is black and cannot be typed into.
    EXPECT_EQ(bar->txtColor()->text(), "#000000");
    EXPECT_TRUE(bar->txtColor()->isReadOnly());
    struct Row { const char *name; int r, g, b; QString text; };
    // The middle row checks that each channel is written as two upper-case hex digits: 12 becomes
    // 0C and 255 becomes FF.
    const Row rows[] = {{"white", 255, 255, 255, "#FFFFFF"},
                        {"one digit gets its 0", 0, 12, 255, "#000CFF"},
                        {"red only", 200, 0, 0, "#C80000"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        bar->hsColor(0)->setValue(row.r);
        bar->hsColor(1)->setValue(row.g);
        bar->hsColor(2)->setValue(row.b);
        EXPECT_EQ(bar->txtColor()->text(), row.text);
        // The swatch itself must show the slider colour, not only the text.
        EXPECT_EQ(swatch(), QColor(row.r, row.g, row.b));
    }

    // The large step is 10.
    bar->hsColor(0)->setValue(0);
    // The key press only reaches a slider that has focus.
    bar->hsColor(0)->setFocus();
    // PageUp from 0 adds the page step of 10, which is 0A in hex, so the text reads #0A0000.
    QTest::keyClick(bar->hsColor(0), Qt::Key_PageUp);
    EXPECT_EQ(bar->txtColor()->text(), "#0A0000");

    // A click on the swatch inserts its colour text.
    QTest::mouseClick(bar->Picture2(), Qt::LeftButton);
    EXPECT_EQ(inserted(), QStringList({"#0A0000"}));
}

TEST_F(ColorFixture, DraggedSliderShowsItsTipInItsColours)
{
    make();
    struct Row { int slider; QString text; QColor back, fore; };
    // The tip text contrasts with its background: white on red and blue, black on green.
    const Row rows[] = {{0, "Red: 200", QColor(255, 0, 0), Qt::white},
                        {1, "Green: 200", QColor(0, 255, 0), Qt::black},
                        {2, "Blue: 200", QColor(0, 0, 255), Qt::white}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        QSlider *s = bar->hsColor(row.slider);
        // Holding the slider down counts as a drag, and the tip shows only during a drag.
        s->setSliderDown(true);
        // 200 is C8 in hex. After all three rows every channel is 200, which gives #C8C8C8 at the
        // end.
        s->setSliderPosition(200);
        QLabel *tip = bar->sliderTip();
        ASSERT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->text(), row.text);
        const QImage shot = tip->grab().toImage();
        // The corner pixel is taken as the background; text pixels are searched for anywhere in
        // the grab.
        EXPECT_EQ(shot.pixelColor(0, 0), row.back);
        bool hasFore = false;
        for (int y = 0; y < shot.height() && !hasFore; ++y)
            for (int x = 0; x < shot.width() && !hasFore; ++x)
                hasFore = shot.pixelColor(x, y) == row.fore;
        EXPECT_TRUE(hasFore) << "the text is drawn in its colour";
        // Releasing the slider ends the drag and must hide the tip.
        s->setSliderDown(false);
        EXPECT_FALSE(tip->isVisible());
    }
    EXPECT_EQ(bar->txtColor()->text(), "#C8C8C8");
}

TEST_F(ColorFixture, PalettePixelUnderTheMouseBecomesTheColourAndAClickInsertsIt)
{
    make();
    QLabel *pic = bar->picColor();
    ASSERT_FALSE(pic->isHidden());
    EXPECT_EQ(pic->width(), 30) << "the palette is as wide as its picture";
    // x 25 is in the third band. The colour follows the mouse without any click, and the sliders
    // move to 0x12, 0x34 and 0x56.
    QTest::mouseMove(pic, QPoint(25, 5));
    EXPECT_EQ(bar->txtColor()->text(), "#123456");
    EXPECT_EQ(sliders(), QList<int>({0x12, 0x34, 0x56}));
    QTest::mouseMove(pic, QPoint(12, 3));
    EXPECT_EQ(bar->txtColor()->text(), "#000CFF");
    // Only the click inserts, and it inserts the colour of the pixel under it.
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(12, 3));
    EXPECT_EQ(inserted(), QStringList({"#000CFF"}));

    // With no document open a click picks but inserts nothing.
    bar->setCanInsert([] { return false; });
    QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(3, 3));
    // x 3 is in the red band. The click still picks red, but the insert count stays at 1.
    EXPECT_EQ(bar->txtColor()->text(), "#FF0000");
    EXPECT_EQ(inserted().size(), 1);
}

TEST_F(ColorFixture, PaletteHiddenWithoutAPictureShownFromTheProgramFolderByDefault)
{
    // Begins with "BM" but cannot be loaded as a picture.
    TestEnv::writeAll(dir.filePath("broken.bmp"), "BM not a picture");
    struct Row { const char *name; QString setting; bool removeKey; QString programDir;
                 bool shown; };
    // Only a missing key falls back to a default palette found in programDir. An empty, missing or
    // unreadable setting hides the palette.
    const Row rows[] = {
        {"empty setting", "", false, TestEnv::programDir(), false},
        {"missing file", dir.filePath("gone.bmp"), false, TestEnv::programDir(), false},
        {"unreadable file", dir.filePath("broken.bmp"), false, TestEnv::programDir(), false},
        {"default: the shipped palette", "", true, TestEnv::programDir(), true},
        {"default in a folder without one", "", true, dir.path(), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The ini is removed each round so that a key from the previous row does not carry over.
        QFile::remove(ini);
        if (!row.removeKey)
            mINI::WriteINI(ini, "Allg", "ColorPal", row.setting);
        // A fresh bar is built for each row because the palette is decided when the bar is made.
        make(row.programDir);
        EXPECT_EQ(!bar->picColor()->isHidden(), row.shown);
    }
    // Even the failing rows must raise no prompt while the bar is being built.
    EXPECT_TRUE(prompter.asked().isEmpty()) << "the start says nothing about the palette";
}

TEST_F(ColorFixture, ChoosePalLoadsAndRemembersOrRefusesWithTheMessage)
{
    mINI::WriteINI(ini, "Allg", "ColorPal", dir.filePath("gone.bmp"));
    make();
    ASSERT_TRUE(bar->picColor()->isHidden());

    TestEnv::writeAll(dir.filePath("broken.bmp"), "BM not a picture");
    // Answers are used in order: first the file chooser returns the broken file, then the error
    // box is acknowledged.
    prompter.answer(QStringList{dir.filePath("broken.bmp")});
    prompter.answer(Prompter::Ok, QStringLiteral("This File is not supported."));
    QTest::mouseClick(bar->button("ChoosePal"), Qt::LeftButton);
    ASSERT_EQ(prompter.asked().size(), 2);
    EXPECT_EQ(prompter.asked().at(0).kind, "openFiles");
    EXPECT_EQ(prompter.asked().at(0).text, "Choose Palette");
    // The message joins its two parts with CR LF.
    EXPECT_EQ(prompter.asked().at(1).text,
              "This File is not supported.\r\n*.png Pictures are not supported.");
    EXPECT_EQ(prompter.asked().at(1).icon, Prompter::Critical);
    EXPECT_TRUE(bar->picColor()->isHidden());
    // A refused file leaves the stored setting unchanged.
    EXPECT_EQ(mINI::GetINIString(ini, "Allg", "ColorPal", ""), dir.filePath("gone.bmp"));

    prompter.clear();
    prompter.answer(QStringList{palette});
    QTest::mouseClick(bar->button("ChoosePal"), Qt::LeftButton);
    // A readable picture loads with no message, shows the palette at the picture's width and is
    // stored as the new ColorPal.
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(bar->picColor()->isHidden());
    EXPECT_EQ(bar->picColor()->width(), 30);
    EXPECT_EQ(mINI::GetINIString(ini, "Allg", "ColorPal", ""), palette);

    // Cancelled: nothing changes.
    prompter.clear();
    // A null answer to the file chooser stands for cancel.
    prompter.answer(QVariant(), QStringLiteral("Choose Palette"));
    QTest::mouseClick(bar->button("ChoosePal"), Qt::LeftButton);
    EXPECT_EQ(mINI::GetINIString(ini, "Allg", "ColorPal", ""), palette);
}

TEST_F(ColorFixture, ColPickTakesTheChosenColourAndInsertsIt)
{
    make();
    // The colour-dialog answer. The chosen colour sets the text and sliders and is inserted as
    // well.
    prompter.answer(QColor(1, 2, 0xAB));
    QTest::mouseClick(bar->button("ColPick"), Qt::LeftButton);
    EXPECT_EQ(bar->txtColor()->text(), "#0102AB");
    EXPECT_EQ(sliders(), QList<int>({1, 2, 0xAB}));
    EXPECT_EQ(inserted(), QStringList({"#0102AB"}));

    prompter.answer(QVariant());
    QTest::mouseClick(bar->button("ColPick"), Qt::LeftButton);   // cancelled
    EXPECT_EQ(bar->txtColor()->text(), "#0102AB");
    EXPECT_EQ(inserted().size(), 1);
}

TEST_F(ColorFixture, ScreenPickerReadsThePixelUnderTheCursorUntilTheNextClick)
{
    make();
    // A plain window filled with 0x65/0x43/0x21, placed away from the toolbar at 0,0.
    QWidget target;
    target.setAutoFillBackground(true);
    QPalette pal = target.palette();
    pal.setColor(QPalette::Window, QColor(0x65, 0x43, 0x21));
    target.setPalette(pal);
    target.setGeometry(600, 400, 120, 80);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));

    // The cursor is placed over the target before picking starts, so the first sample reads the
    // target's colour.
    QCursor::setPos(target.mapToGlobal(QPoint(60, 40)));
    // The spy is created before the button press so that the first colorChanged is caught.
    QSignalSpy changed(bar, &ColorToolbarWidget::colorChanged);
    QTest::mouseClick(bar->button("Screen"), Qt::LeftButton);
    // Picking is a mode that stays on after the button click. The colour arrives later, hence the
    // wait of up to five seconds.
    ASSERT_TRUE(bar->picking());
    EXPECT_TRUE(bar->button("Screen")->isChecked()) << "the button stays pressed";
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(bar->txtColor()->text(), "#654321");
    EXPECT_EQ(sliders(), QList<int>({0x65, 0x43, 0x21}));

    // The next click, wherever it is, ends picking and inserts nothing.
    // Through the window system, as a real click comes, so the grab decides who gets it.
    QTest::mouseClick(target.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(bar->picking());
    EXPECT_FALSE(bar->button("Screen")->isChecked());
    // Ending picking must also release the mouse grab.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(inserted().isEmpty());
}
