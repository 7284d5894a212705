// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/InsertFile.h"

#include "app/mMain.h"
#include "projects/PictureTag.h"
#include "projects/mDateien.h"

#include <QUrl>


namespace {

// Percent-encodes a path, keeping its separators; quotes, "<", "&", "%", "#", "?" and blanks
// are encoded, so a file of any name gives a link that names it and stays inside its quotes.
// Both ends of a link are encoded alike, so the folder comparison of File2URL is unchanged.
QString encodePath(const QString &path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/!$'()*+,;=@:"));
}

// Wraps a link in double quotes for an attribute value; encodePath has already encoded every
// double quote in the link, so none can end the value early.
QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// Matches the extension exactly against the six kinds, so it must already be lower-cased, as
// InsertFileByType does: "JPG" only matches once it has become "jpg".
bool isPicture(const QString &ext)
{
    static const char *const kinds[] = {"bmp", "jpg", "jpeg", "gif", "png", "dib"};
    for (const char *kind : kinds) {
        if (ext == QLatin1String(kind))
            return true;
    }
    return false;
}

// Lower-cases ASCII letters only and leaves every other byte as it is, UTF-8 lead and continuation
// bytes included. That is enough because "</head>" is pure ASCII, and it does not depend on the
// locale.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

namespace mInsertFile {

// Both paths are percent-encoded before File2URL compares their folders, so the comparison sees
// the same form on both sides; FileLCase may then lower-case the finished link, depending on the
// settings in iniFile.
QString FileLink(const QString &file, const QString &docFilename, const QString &iniFile)
{
    const QString link = mDateien::File2URL(encodePath(file), encodePath(docFilename), true);
    return mMain::FileLCase(link, iniFile);
}

FileTag MakeLinkTag(const QString &file, const QString &docFilename, const QString &iniFile)
{
    return {FileTag::Place::WrapSelection,
            QStringLiteral("<A href=") + quoted(FileLink(file, docFilename, iniFile)) + u'>',
            QStringLiteral("</A>")};
}

FileTag MakeStyleLinkTag(const QString &file, const QString &docFilename,
                         const QString &iniFile)
{
    return {FileTag::Place::AboveHead,
            QStringLiteral("<LINK rel=\"stylesheet\" href=") +
                quoted(FileLink(file, docFilename, iniFile)) +
                QStringLiteral(" type=\"text/css\">"),
            QString()};
}

FileTag MakeScriptTag(const QString &file, const QString &docFilename, const QString &iniFile)
{
    return {FileTag::Place::AboveHead,
            QStringLiteral("<SCRIPT language=\"JavaScript 1.1\" src=") +
                quoted(FileLink(file, docFilename, iniFile)) +
                QStringLiteral(" type=\"text/javascript\"></SCRIPT>"),
            QString()};
}

// The order of the checks decides the tag: no extension gives an empty tag, then css and js, then
// pictures, and any other extension falls through to a plain link. For example, "Logo.PNG" gives
// "png" and a picture tag at the caret.
FileTag InsertFileByType(const QString &file, const QString &docFilename,
                         const QString &iniFile)
{
    const QString ext = mDateien::FileExtension(file).toLower();
    if (ext.isEmpty())
        return {};
    if (ext == QLatin1String("css"))
        return MakeStyleLinkTag(file, docFilename, iniFile);
    if (ext == QLatin1String("js"))
        return MakeScriptTag(file, docFilename, iniFile);
    if (isPicture(ext))
        return {FileTag::Place::AtCaret, MakePictureTag(file, docFilename, iniFile), QString()};
    return MakeLinkTag(file, docFilename, iniFile);
}

TextPoint HeadEndPoint(QByteArrayView utf8)
{
    // kLength is 7: sizeof counts the terminating NUL, and the 1 is subtracted for it.
    static constexpr char kHeadEnd[] = "</head>";
    constexpr qsizetype kLength = sizeof(kHeadEnd) - 1;
    const char *const data = utf8.data();
    const qsizetype size = utf8.size();

    // Lines are counted on the way, so the page is read once up to the hit.
    TextPoint point;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            // A CR directly followed by LF is one line break, so the LF is skipped and the line is
            // counted only once.
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
                ++i;
            ++point.line;
            lineStart = i + 1;
            continue;
        }
        // Only a '<' can start a match, and at least 7 bytes must remain so that data[i + k] below
        // never reads past size.
        if (c != '<' || size - i < kLength)
            continue;
        // k starts at 1 because data[i] is already the '<'. The loop stops at the first byte that
        // differs from "/head>" after lower-casing, so "</HEAD>" and "</Head>" both match.
        qsizetype k = 1;
        while (k < kLength && lower(data[i + k]) == kHeadEnd[k])
            ++k;
        if (k == kLength) {
            // The column is counted in UTF-16 units, the way the edit control counts. The bytes
            // from the line start are decoded to get it: for the line "  é</head>", the 4 bytes
            // before '<' decode to 3 units, so the column is 3.
            point.column = int(QString::fromUtf8(data + lineStart, i - lineStart).size());
            return point;
        }
    }
    return {};
}

} // namespace mInsertFile
