// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the size of 2,000 pictures (500 each of JPEG, PNG, GIF, BMP, written here) through
// GetPictureSize and cPicDim, and runs `file -b` on the same files; the ratio comes last.
// Usage: pictures_bench [count]
#include "projects/PictureTag.h"
#include "projects/cPicDim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// GIF cannot be written by Qt; a minimal one-colour GIF of the given size.
QByteArray gif(int w, int h)
{
    // Starts with "GIF89a" and then width and height as little-endian 16-bit values. For example,
    // w = 130 gives the bytes 130 and 0. The same sizes are written a second time between fixed
    // byte runs.
    QByteArray b("GIF89a");
    b += char(w & 255); b += char(w >> 8); b += char(h & 255); b += char(h >> 8);
    b += QByteArray::fromHex("800000000000ffffff2c00000000");
    b += char(w & 255); b += char(w >> 8); b += char(h & 255); b += char(h >> 8);
    b += QByteArray::fromHex("0002024401003b");
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Never fewer than four files, so each format appears at least once. A non-numeric argument
    // makes atoi return 0, which then gives 4.
    const int count = argc > 1 ? std::max(4, atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    QStringList files;
    const char *formats[] = {"jpg", "png", "gif", "bmp"};
    for (int i = 0; i < count; ++i) {
        // i % 4 == 2 selects "gif", which matches the branch below that writes GIF bytes by hand.
        const char *ext = formats[i % 4];
        // Sizes vary from file to file: width 40 to 136 and height 30 to 90. For example, i = 100
        // gives 43 x 69.
        const int w = 40 + i % 97;
        const int h = 30 + i % 61;
        const QString path = dir.filePath(QStringLiteral("p%1.%2").arg(i).arg(ext));
        if (i % 4 == 2) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) return 1;
            f.write(gif(w, h));
        } else {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(qRgb(i % 255, 80, 160));
            if (!QImageWriter(path, ext).write(image)) {
                fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        files << path;
    }

    // The sum of width plus height makes the two readers' results comparable and keeps their work
    // from being unused. With routed set, a file adds nothing when GetPictureSize fails.
    auto ours = [&](bool routed) {
        QElapsedTimer t;
        t.start();
        qint64 sum = 0;
        for (const QString &f : files) {
            if (routed) {
                int w = 0, h = 0;
                if (mInsertFile::GetPictureSize(f, w, h)) sum += w + h;
            } else {
                cPicDim dim;
                dim.ReadImageInfo(f);
                sum += dim.Width() + dim.Height();
            }
        }
        return std::pair{t.nsecsElapsed() / 1e6, sum};
    };
    auto peer = [&] {
        QElapsedTimer t;
        t.start();
        QProcess file;
        // All files go to a single process, so the peer pays for one process start per round.
        file.start(QStringLiteral("file"), QStringList{QStringLiteral("-b")} + files);
        file.waitForFinished(-1);
        // Counts output lines, one per file when file describes each of them.
        return std::pair{t.nsecsElapsed() / 1e6, file.readAllStandardOutput().count('\n')};
    };
    double bestRaw = 1e18, bestRouted = 1e18, bestPeer = 1e18;
    qint64 sumRaw = 0, sumRouted = 0, lines = 0;
    // Keeps the best time of three rounds for each method. The sums and line count come from the
    // last round, since each round reads the same files.
    for (int round = 0; round < 3; ++round) {
        auto [a, s1] = ours(false);
        auto [b, s2] = ours(true);
        auto [c, n] = peer();
        bestRaw = std::min(bestRaw, a);
        bestRouted = std::min(bestRouted, b);
        bestPeer = std::min(bestPeer, c);
        sumRaw = s1; sumRouted = s2; lines = n;
    }
    printf("%d pictures (jpg/png/gif/bmp)\n", count);
    printf("cPicDim::ReadImageInfo: %.1f ms (size sum %lld)\n", bestRaw, (long long)sumRaw);
    printf("GetPictureSize:         %.1f ms (size sum %lld)\n", bestRouted, (long long)sumRouted);
    printf("file -b:                %.1f ms (%lld lines)\n", bestPeer, (long long)lines);
    // A ratio above 1 means slower than file -b.
    printf("ratio cPicDim / file -b: %.2fx\n", bestRaw / bestPeer);
    printf("ratio GetPictureSize / file -b: %.2fx\n", bestRouted / bestPeer);
    return 0;
}
