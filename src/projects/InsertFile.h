// SPDX-License-Identifier: GPL-3.0-or-later
// The file-insertion generators: the link, style sheet, script or picture tag that puts a file
// into a page, and where in the page it goes.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace mInsertFile {

// A generated tag and how the insertion engine places it.
struct FileTag {
    enum class Place {
        Nothing,        // nothing to insert (a file without an extension)
        WrapSelection,  // Einfuegen(open, close): the selection becomes the link text
        AtCaret,        // EinfuegenOne(open)
        AboveHead,      // the caret to HeadEndPoint, then EinfuegenOne of a line break, then
                        // of the tag and a line break
    };
    Place place = Place::Nothing;
    QString open;   // the whole tag, or the opening tag when it wraps the selection
    QString close;  // the closing tag when it wraps the selection

    // The markup as text only (what a drag carries): a link is the opening and closing tag
    // with nothing between.
    QString markup() const { return open + close; }
    bool operator==(const FileTag &) const = default;
};

// The link to file from the document docFilename: relative when both share a folder, else
// "file:///" and the path; every character that cannot stand in a link path is
// percent-encoded, so the link is safe inside a quoted attribute. Lower-cased when
// Allg/LCFiles of iniFile is non-zero.
QString FileLink(const QString &file, const QString &docFilename, const QString &iniFile);

// <A href="LINK"> and </A> around the selection.
FileTag MakeLinkTag(const QString &file, const QString &docFilename, const QString &iniFile);
// <LINK rel="stylesheet" href="LINK" type="text/css"> above "</HEAD>".
FileTag MakeStyleLinkTag(const QString &file, const QString &docFilename,
                         const QString &iniFile);
// <SCRIPT language="JavaScript 1.1" src="LINK" type="text/javascript"></SCRIPT> above "</HEAD>".
FileTag MakeScriptTag(const QString &file, const QString &docFilename, const QString &iniFile);
// By the lower-cased extension: css a style sheet link, js a script, bmp/jpg/jpeg/gif/png/dib
// the picture tag at the caret (MakePictureTag), any other extension a link; a file without
// an extension gives Place::Nothing.
FileTag InsertFileByType(const QString &file, const QString &docFilename,
                         const QString &iniFile);

// A place in the edit control: line and column count characters from 0 (UTF-16 units).
struct TextPoint {
    int line = 0;
    int column = 0;
    bool operator==(const TextPoint &) const = default;
};

// Where a tag placed above "</HEAD>" goes in a page given as UTF-8: the start of the first
// "</HEAD>", found without regard to case, or the start of the page when it has none. Lines
// end at CR LF, CR or LF, as in the edit control. One pass, no copy of the page.
TextPoint HeadEndPoint(QByteArrayView utf8);

} // namespace mInsertFile
