// SPDX-License-Identifier: GPL-3.0-or-later
// The picture open dialog of the real prompter: its extra check box, its Insert button and
// its preview pane.
#include "platform/PicturePreview.h"
#include "platform/Prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Creates or truncates name inside dir and writes bytes; the file closes when f goes out of scope,
// so it is complete on disk before the caller opens it. EXPECT is used because gtest's ASSERT can
// only return from a void function.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

// Both finders look the widget up by object name, so they depend on PicturePreview giving its
// label and check box exactly these names.
QLabel *view(PicturePreview &p)
{
    return p.findChild<QLabel *>(QStringLiteral("picPreviewView"));
}

QCheckBox *stretch(PicturePreview &p)
{
    return p.findChild<QCheckBox *>(QStringLiteral("chkStretch"));
}

} // namespace

TEST(PicturePreview, ShowsPicturesScaledOrNotAndTheStartOfOtherFiles)
{
    QTemporaryDir dir;
    PicturePreview preview;
    // Showing the pane at a fixed size gives the label a real width, smaller than the 600-pixel
    // picture, so the scaling check below has something to compare against.
    preview.resize(240, 260);
    preview.show();
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir.filePath("big.png");
    ASSERT_TRUE(image.save(png));

    preview.showFile(png);
    ASSERT_FALSE(view(preview)->pixmap().isNull());
    EXPECT_TRUE(stretch(preview)->isEnabled());
    // The stretch box starts checked, so the picture must be shrunk to fit the label; unchecking
    // it makes the pane redraw the picture at 600 by 300.
    EXPECT_LE(view(preview)->pixmap().width(), view(preview)->width());
    stretch(preview)->setChecked(false);
    EXPECT_EQ(view(preview)->pixmap().size(), QSize(600, 300));

    // A folder or a missing file leaves the pane as it is.
    preview.showFile(dir.path());
    preview.showFile(dir.filePath("gone.png"));
    EXPECT_EQ(view(preview)->pixmap().size(), QSize(600, 300));

    // Bytes that no image reader accepts give the fixed message instead of a pixmap, and
    // stretching is switched off since there is nothing to scale.
    preview.showFile(writeFile(dir, "broken.png", "not a picture"));
    EXPECT_EQ(view(preview)->text(), "Fileformat not\nsupported.");
    EXPECT_FALSE(stretch(preview)->isEnabled());

    // Other files show as text, only as much as the pane can hold.
    preview.showFile(writeFile(dir, "notes.txt", "first line\n" + QByteArray(1 << 20, 'x')));
    EXPECT_TRUE(view(preview)->text().startsWith("first line\n"));
    // The notes file holds over a megabyte, yet the pane keeps at most 4096 characters of its
    // start.
    EXPECT_LE(view(preview)->text().size(), 4096);
}

TEST(PictureDialog, OptionBoxInsertButtonAndPreview)
{
    QTemporaryDir dir;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString png = dir.filePath("p.png");
    ASSERT_TRUE(image.save(png));

    bool checkedAtStart = false;
    QString acceptText;
    bool previewShown = false;
    // openFiles blocks in the dialog's own event loop, so this zero-delay timer first runs once
    // that dialog is open and drives it from inside.
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "no file dialog";
            // Any other modal window is closed so that openFiles returns and the test does not
            // hang.
            if (QWidget *w = QApplication::activeModalWidget()) w->close();
            return;
        }
        if (auto *box = dlg->findChild<QCheckBox *>(QStringLiteral("chkOption"))) {
            EXPECT_EQ(box->text(), "Insert Alttext");
            checkedAtStart = box->isChecked();
            // Unchecking the box must be written back to request.option, which started true and is
            // expected false afterwards.
            box->setChecked(false);
        } else {
            ADD_FAILURE() << "no option box";
        }
        for (QPushButton *b : dlg->findChildren<QPushButton *>()) {
            if (b->text().contains("Insert")) acceptText = b->text();
        }
        dlg->selectFile(png);
        if (auto *preview = dlg->findChild<PicturePreview *>()) {
            auto *label = preview->findChild<QLabel *>(QStringLiteral("picPreviewView"));
            previewShown = label && !label->pixmap().isNull();
        }
        // The call goes through QDialog, where accept is public, and reaches QFileDialog's
        // override virtually, which returns the selected file.
        static_cast<QDialog *>(dlg)->accept();
    });
    Prompter::FileRequest request;
    request.title = QStringLiteral("Insert Picture");
    request.directory = dir.path();
    request.filter = QStringLiteral("Pictures (*.png);;All Files (*)");
    request.acceptLabel = QStringLiteral("Insert");
    request.optionBox = QStringLiteral("Insert Alttext");
    request.option = true;
    request.picturePreview = true;
    const QStringList chosen = Prompter::instance().openFiles(request);
    ASSERT_EQ(chosen, QStringList{png});
    EXPECT_TRUE(checkedAtStart);
    EXPECT_FALSE(request.option);
    EXPECT_EQ(acceptText, "Insert");
    EXPECT_TRUE(previewShown);
}
