// SPDX-License-Identifier: GPL-3.0-or-later
// The image size reader on real picture files written by Qt's image writer and on hand-made
// headers, and the image tag generator.
#include "projects/PictureTag.h"
#include "projects/cPicDim.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

class Pictures : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    QString write(const QString &name, const QImage &image, const QByteArray &format,
                  bool progressive = false)
    {
        const QString file = path(name);
        QImageWriter writer(file, format);
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
        return file;
    }

    QString writeBytes(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    QString writeIni(const QString &allg)
    {
        return writeBytes(QStringLiteral("pm.ini"), "[Allg]\n" + allg.toUtf8());
    }
};

struct Read {
    int type, width, height, depth;
};

Read read(const QString &file)
{
    cPicDim dim;
    EXPECT_TRUE(dim.ReadImageInfo(file));
    return {dim.ImageType(), dim.Width(), dim.Height(), dim.Depth()};
}

void expectRead(const QString &file, Read want)
{
    const Read got = read(file);
    EXPECT_EQ(got.type, want.type) << qPrintable(file);
    EXPECT_EQ(got.width, want.width) << qPrintable(file);
    EXPECT_EQ(got.height, want.height) << qPrintable(file);
    EXPECT_EQ(got.depth, want.depth) << qPrintable(file);
}

QByteArray be16(int v)
{
    return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 255));
}

// A JPEG segment: marker, length (counting itself), data.
QByteArray segment(int marker, const QByteArray &data)
{
    return QByteArray("\xFF") + char(marker) + be16(int(data.size()) + 2) + data;
}

QByteArray frame(int marker, int width, int height, int components)
{
    QByteArray data = QByteArray(1, 8) + be16(height) + be16(width) + char(components);
    for (int c = 0; c < components; ++c)
        data += QByteArray::fromHex("011100");
    return segment(marker, data);
}

} // namespace

TEST_F(Pictures, PngFromQtWriterAllColourTypes)
{
    QImage argb(5, 3, QImage::Format_ARGB32);
    argb.fill(Qt::transparent);
    expectRead(write("argb.png", argb, "png"), {cPicDim::PNG, 5, 3, 32});

    QImage indexed(7, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    indexed.fill(1);
    expectRead(write("indexed.png", indexed, "png"), {cPicDim::PNG, 7, 2, 8});

    QImage grey(4, 9, QImage::Format_Grayscale8);
    grey.fill(0);
    expectRead(write("grey.png", grey, "png"), {cPicDim::PNG, 4, 9, 8});

    QImage rgb(6, 6, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    expectRead(write("rgb.png", rgb, "png"), {cPicDim::PNG, 6, 6, 24});
}

TEST_F(Pictures, SizesAreWhole32BitFields)
{
    // 70000 is 0x11170: its low 16 bits alone would say 4464.
    QImage wide(70000, 1, QImage::Format_Grayscale8);
    wide.fill(0);
    expectRead(write("wide.png", wide, "png"), {cPicDim::PNG, 70000, 1, 8});
    QImage tall(1, 70000, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    expectRead(write("tall.bmp", tall, "bmp"), {cPicDim::BMP, 1, 70000, 24});
}

TEST_F(Pictures, BmpFromQtWriterAndTopDown)
{
    QImage rgb(10, 4, QImage::Format_RGB32);
    rgb.fill(Qt::green);
    const QString file = write("pic.bmp", rgb, "bmp");
    expectRead(file, {cPicDim::BMP, 10, 4, 24});

    // A picture stored top-down has a negative height; its size is the absolute value.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    const qint32 negative = -4;
    bytes.replace(22, 4, QByteArray(reinterpret_cast<const char *>(&negative), 4));
    expectRead(writeBytes("topdown.bmp", bytes), {cPicDim::BMP, 10, 4, 24});
}

TEST_F(Pictures, Gif)
{
    // A 2-by-1 GIF header: logical screen 2 x 1, flags 0xF2 (low bits 2: depth 3).
    const QByteArray gif = QByteArray("GIF89a") + QByteArray::fromHex("02000100f20000") +
                           QByteArray(20, 0);
    expectRead(writeBytes("tiny.gif", gif), {cPicDim::GIF, 2, 1, 3});
    cPicDim dim;
    dim.ReadImageInfo(gif);
    EXPECT_EQ(dim.TypeString(), "GIF");
}

TEST_F(Pictures, JpegFromQtWriterBaselineAndProgressive)
{
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        GTEST_SKIP() << "no JPEG writer plugin";
    QImage rgb(33, 17, QImage::Format_RGB32);
    rgb.fill(Qt::yellow);
    expectRead(write("base.jpg", rgb, "jpeg"), {cPicDim::JPEG, 33, 17, 24});
    const QString progressive = write("prog.jpg", rgb, "jpeg", true);
    QFile f(progressive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.readAll().contains("\xFF\xC2")) << "the writer made no progressive frame";
    expectRead(progressive, {cPicDim::JPEG, 33, 17, 24});
}

TEST_F(Pictures, HandMadeJpegSegmentsAreSkippedByLength)
{
    // The application segment carries the bytes of a false frame header, and the table
    // segments 0xDB and 0xC4 (Huffman tables share the frame codes' range) come before the
    // real frame: only skipping by length finds the 400 x 300 frame.
    QByteArray app = QByteArray("JFIF") + char(0) + QByteArray::fromHex("0101000001000100");
    app += QByteArray::fromHex("ffc0001108000a000b03");
    QByteArray dqt(65, 1);
    dqt[0] = 0;
    dqt[10] = char(0xFF);
    dqt[11] = char(0xC1);
    const QByteArray dht = QByteArray(1, 0) + QByteArray(16, 0);
    const QByteArray jpeg = QByteArray("\xFF\xD8") + segment(0xE0, app) + segment(0xDB, dqt) +
                            segment(0xC4, dht) + frame(0xC0, 400, 300, 3) + "\xFF\xD9";
    expectRead(writeBytes("hand.jpg", jpeg), {cPicDim::JPEG, 400, 300, 24});

    // Progressive frame (0xC2), one component.
    const QByteArray prog = QByteArray("\xFF\xD8") + segment(0xE0, app) + segment(0xDB, dqt) +
                            frame(0xC2, 640, 480, 1);
    expectRead(writeBytes("prog.jpg", prog), {cPicDim::JPEG, 640, 480, 8});

    // A frame that lies beyond the first 65536 bytes is not found.
    const QByteArray big = QByteArray("\xFF\xD8") + segment(0xE1, QByteArray(65533, 'x')) +
                           frame(0xC0, 10, 10, 3);
    expectRead(writeBytes("far.jpg", big), {cPicDim::Unknown, 0, 0, 0});
}

TEST_F(Pictures, UnknownFilesAndUnreadableFiles)
{
    expectRead(writeBytes("text.txt", QByteArray(100000, 'a')), {cPicDim::Unknown, 0, 0, 0});
    // A PNG signature with an unknown colour type is no PNG.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") +
                     QByteArray::fromHex("0000000500000003") + QByteArray::fromHex("0807");
    expectRead(writeBytes("odd.png", png), {cPicDim::Unknown, 0, 0, 0});
    cPicDim dim;
    EXPECT_FALSE(dim.ReadImageInfo(path("missing.png")));
    EXPECT_EQ(dim.Width(), 0);
    EXPECT_EQ(dim.TypeString(), "Unknown");
}

TEST_F(Pictures, GetPictureSizeRoutesByExtension)
{
    QImage rgb(12, 8, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    int w = 0;
    int h = 0;
    EXPECT_TRUE(mInsertFile::GetPictureSize(write("a.PNG", rgb, "png"), w, h));
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 8);
    // Other extensions through the image format plugins: an .xpm, and a PNG named .pic.
    EXPECT_TRUE(mInsertFile::GetPictureSize(write("a.xpm", rgb, "xpm"), w, h));
    EXPECT_EQ(w, 12);
    EXPECT_TRUE(mInsertFile::GetPictureSize(write("a.pic", rgb, "png"), w, h));
    EXPECT_EQ(h, 8);
    // WebP and SVG through the image format plugins the installer adds.
    ASSERT_TRUE(QImageWriter::supportedImageFormats().contains("webp"));
    EXPECT_TRUE(mInsertFile::GetPictureSize(write("a.webp", rgb, "webp"), w, h));
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 8);
    EXPECT_TRUE(mInsertFile::GetPictureSize(
        writeBytes("a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                            "height=\"48\"><rect width=\"64\" height=\"48\"/></svg>"),
        w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    // A .gif that is no GIF, a missing file, a text file.
    EXPECT_FALSE(mInsertFile::GetPictureSize(writeBytes("no.gif", "hello"), w, h));
    EXPECT_FALSE(mInsertFile::GetPictureSize(path("gone.jpg"), w, h));
    EXPECT_FALSE(mInsertFile::GetPictureSize(writeBytes("t.txt", "hello"), w, h));
    EXPECT_EQ(w, 0);
}

TEST(PictureSizeKb, RoundsBytesPerKilobytePlusPoint49)
{
    const struct { qint64 bytes, kb; } cases[] = {
        {0, 0}, {10, 0}, {11, 1}, {1000, 1}, {1546, 2}, {2048, 2}, {2058, 2}, {2059, 3},
        {1048576, 1024}, {5000000000LL, 4882813},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mInsertFile::PictureSizeKb(c.bytes), c.kb) << c.bytes;
}

TEST_F(Pictures, MakePictureTagTexts)
{
    ASSERT_TRUE(QDir().mkpath(path("site/img")));
    QImage rgb(3, 2, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    const QString pic = write("site/img/Pic One.png", rgb, "png");
    const QString doc = path("site/index.htm");
    const qint64 kb = mInsertFile::PictureSizeKb(QFileInfo(pic).size());
    const QString alt = QStringLiteral(" alt=\"Pic One.png - %1kb\"").arg(kb);

    const QString defaults = writeIni("");
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, doc, defaults),
              "<IMG src=\"img/Pic%20One.png\" width=\"3\" height=\"2\"" + alt + " border=\"0\">");
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, doc, defaults, false),
              "<IMG src=\"img/Pic%20One.png\" width=\"3\" height=\"2\" border=\"0\">");
    // From a sibling folder, and from an unsaved document.
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, path("site/sub/a.htm"), defaults, false),
              "<IMG src=\"../img/Pic%20One.png\" width=\"3\" height=\"2\" border=\"0\">");
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, QString(), defaults, false),
              "<IMG src=\"file://" + QString(pic).replace(" ", "%20") +
                  "\" width=\"3\" height=\"2\" border=\"0\">");

    // An HTML5 page gets an empty text to fill in and no border, whatever the alt setting.
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, doc, defaults, true, true),
              "<IMG src=\"img/Pic%20One.png\" width=\"3\" height=\"2\" alt=\"\">");
    EXPECT_EQ(mInsertFile::MakePictureTag(path("site/none.png"), doc, defaults, false, true),
              "<IMG src=\"none.png\" alt=\"\">");

    const QString settings = writeIni("PicDim=0\nAltText=0\nLCFiles=1\n");
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, doc, settings),
              "<IMG src=\"img/pic%20one.png\" border=\"0\">");
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, doc, settings, true),
              "<IMG src=\"img/pic%20one.png\"" + alt +
                  " border=\"0\">");

    // A file deleted since it was chosen: src and border only.
    EXPECT_EQ(mInsertFile::MakePictureTag(path("site/img/gone.png"), doc, defaults),
              "<IMG src=\"img/gone.png\" border=\"0\">");
}

TEST_F(Pictures, MakePictureTagEscapesNames)
{
    ASSERT_TRUE(QDir().mkpath(path("w")));
    const QString pic = writeBytes("w/a\"<&b%.gif", QByteArray(2048, 0));
    EXPECT_EQ(mInsertFile::MakePictureTag(pic, path("w/x.htm"), writeIni("")),
              "<IMG src=\"a%22%3C%26b%25.gif\" alt=\"a&quot;&lt;&amp;b%.gif - 2kb\" "
              "border=\"0\">");
}
