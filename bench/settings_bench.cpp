// SPDX-License-Identifier: GPL-3.0-or-later
// 2,000 settings keys written as one group (one read and one atomic replacement of the file)
// against writing the same bytes with one QSaveFile. Prints both times and the ratio last.
#include "base/mINI.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    const int keys = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int runs = 5;
    QTemporaryDir dir;
    const QString file = dir.filePath("pmop.ini");
    QList<mINI::Entry> entries;
    for (int i = 0; i < keys; ++i)
        entries.append({QStringLiteral("Section%1").arg(i / 50), QStringLiteral("Key%1").arg(i),
                        QStringLiteral("value number %1").arg(i)});

    // Each run writes into the file the last run left, so every key is replaced in place.
    qint64 groupNs = -1;
    for (int r = 0; r < runs; ++r) {
        for (auto &e : entries) e.value = QStringLiteral("value %1 of run %2").arg(e.key).arg(r);
        QElapsedTimer t;
        t.start();
        if (!mINI::WriteINIGroup(file, entries)) {
            std::fprintf(stderr, "group write failed\n");
            return 1;
        }
        const qint64 ns = t.nsecsElapsed();
        groupNs = groupNs < 0 ? ns : std::min(groupNs, ns);
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = in.readAll();

    const QString plain = dir.filePath("plain.ini");
    qint64 saveNs = -1;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        QSaveFile out(plain);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return 1;
        const qint64 ns = t.nsecsElapsed();
        saveNs = saveNs < 0 ? ns : std::min(saveNs, ns);
    }
    std::printf("keys: %d, file: %lld bytes, best of %d\n", keys, qlonglong(bytes.size()), runs);
    std::printf("group write (mINI::WriteINIGroup): %.2f ms\n", groupNs / 1e6);
    std::printf("same bytes with one QSaveFile:     %.2f ms\n", saveNs / 1e6);
    std::printf("ratio group/QSaveFile: %.2f\n",
                double(groupNs) / double(std::max<qint64>(1, saveNs)));
    return 0;
}
