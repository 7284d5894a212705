// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/PictureTag.h"

#include "base/mMain.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "projects/cPicDim.h"
#include "base/mDateien.h"
#include "projects/InsertFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// The '&' is replaced first so that the '&' of the entities added by the later replacements is not
// escaped again: a"b&c becomes a&quot;b&amp;c.
QString escapeAttribute(const QString &text)
{
    QString out = text;
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'"', QLatin1String("&quot;"));
    out.replace(u'<', QLatin1String("&lt;"));
    out.replace(u'>', QLatin1String("&gt;"));
    return out;
}

} // namespace

namespace mInsertFile {

bool GetPictureSize(const QString &path, int &width, int &height)
{
    // Both values are zeroed first, so a false result always leaves width and height at 0.
    width = height = 0;
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("bmp") || ext == QLatin1String("png") || ext == QLatin1String("gif")) {
        cPicDim dim;
        // cPicDim must both read the file and recognise its type; a readable file of an unknown
        // type still fails.
        if (!dim.ReadImageInfo(path) || dim.ImageType() == cPicDim::Unknown)
            return false;
        width = dim.Width();
        height = dim.Height();
        return true;
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    // QImageReader gives an invalid size when no plugin can read the file or its header has no
    // size, and that case is the false result.
    if (!size.isValid())
        return false;
    width = size.width();
    height = size.height();
    return true;
}

qint64 PictureSizeKb(qint64 bytes)
{
    // bytes / 1024 + 0.49 == (100 * bytes + 50176) / 102400
    const qint64 n = 100 * bytes + 50176;
    const qint64 d = 102400;
    qint64 q = n / d;
    const qint64 r2 = 2 * (n % d);
    // The remainder is doubled so that it can be compared with half the divisor without fractions.
    // For 512 bytes, n is 101376, q is 0 and r2 is 202752, more than d, so the result is 1 (0.5 +
    // 0.49 = 0.99). For 1024 bytes, r2 is 100352, less than d, so the result stays 1.
    if (r2 > d || (r2 == d && q % 2 != 0))
        ++q;
    return q;
}

QString MakePictureTag(const QString &file, const QString &docFilename, const QString &iniFile,
                       std::optional<bool> altText, bool html5)
{
    const QString link = FileLink(file, docFilename, iniFile);
    const QString q = QStringLiteral("\"");
    const QString border = html5 ? QStringLiteral(">") : QStringLiteral(" border=\"0\">");
    const QFileInfo info(file);
    // A missing file or a folder still gets a tag, but one without width, height or file-name
    // alternative text.
    if (!info.exists() || info.isDir())
        return QStringLiteral("<IMG src=") + q + link + q
               + (html5 ? QStringLiteral(" alt=\"\"") : QString()) + border;

    QString size;
    int width = 0;
    int height = 0;
    // Width and height are written only when the setting is on, the size could be read and both
    // values are positive.
    if (Setting::flag(iniFile, Key::AllgPicDim) && GetPictureSize(file, width, height)
        && width > 0 && height > 0) {
        size = QStringLiteral(" width=\"%1\" height=\"%2\"").arg(width).arg(height);
    }
    QString alt;
    if (html5) {
        // An empty text for the author to fill in: a page needs one on every picture.
        alt = QStringLiteral(" alt=\"\"");
    } else if (altText.value_or(Setting::flag(iniFile, Key::AllgAltText))) {
        alt = QStringLiteral(" alt=\"%1 - %2kb\"")
                  .arg(escapeAttribute(info.fileName()))
                  .arg(PictureSizeKb(info.size()));
    }
    return QStringLiteral("<IMG src=") + q + link + q + size + alt + border;
}

} // namespace mInsertFile
