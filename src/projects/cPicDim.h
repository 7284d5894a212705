// SPDX-License-Identifier: GPL-3.0-or-later
// Image size reader: recognises GIF, JPEG, PNG and BMP files by their first bytes and reads
// width, height and colour depth from the header without decoding the picture.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

class cPicDim {
public:
    enum Type { Unknown = 0, GIF = 1, JPEG = 2, PNG = 3, BMP = 4 };
    // The reader looks at no more than this many bytes from the start of a file.
    static constexpr int kBufferSize = 65536;

    // Reads the header of the file; a file that cannot be opened leaves everything at 0 and
    // returns false (the caller reports it).
    bool ReadImageInfo(const QString &path);
    // The same on the first bytes of a file (bytes past the end count as 0).
    void ReadImageInfo(const QByteArray &head);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Depth() const { return m_depth; }
    int ImageType() const { return m_type; }
    QString TypeString() const;

    // high * 256 + low
    static int Mult(unsigned char low, unsigned char high) { return high * 256 + low; }

private:
    void readJpeg(const QByteArray &head);

    int m_width = 0;
    int m_height = 0;
    int m_depth = 0;
    int m_type = Unknown;
};
