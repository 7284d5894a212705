// SPDX-License-Identifier: GPL-3.0-or-later
// Site rules: the link checker's findings (missing files and anchors, letter case that works
// on a case-insensitive server only), pictures that are missing or whose width and height
// differ from the file's, and the local files a page links to.
#include "check/CheckContext.h"

#include "projects/cPicDim.h"
#include "tools/LinkChecker.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace pagecheck {

namespace {

// The byte offset of address in the page's line (from 0), else the line's start.
int offsetInLine(const CheckContext &c, const html5::LineIndex &lines, int line,
                 const QString &address)
{
    // Row lines count from 0, so line + 1 with column 1 asks the index for the byte where that
    // line starts. The search is kept to that line's bytes, up to the next '\n' or the page's end.
    // It returns the first place the address occurs there, else the line's start. For example, a
    // line starting at byte 120 with the address 15 bytes in gives 135.
    const int start = lines.offsetOf(line + 1, 1);
    const QByteArray &text = c.page.utf8;
    qsizetype end = text.indexOf('\n', start);
    if (end < 0)
        end = text.size();
    const qsizetype at = QByteArrayView(text).sliced(start, end - start)
                             .indexOf(QByteArrayView(address.toUtf8()));
    return at < 0 ? start : int(start + at);
}

// One img element: its index in the tree, and its width and height attributes as parsed by
// pixels().
struct Picture {
    int element = -1;
    int width = -1;    // as written; -1 when absent or not a number of pixels
    int height = -1;
};

// Reads an attribute as a whole number after trimming. "120" gives 120, while "50%", "auto" or a
// missing attribute give -1. A written negative number comes back as itself and then counts as
// absent in the >= 0 tests of checkSite.
int pixels(const html5::Attr *attr)
{
    if (!attr)
        return -1;
    bool ok = false;
    const int value = attr->value.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Fills the message's size for an attribute that was not written: width 200 with no height reads
// "200 × ?".
QString writtenSize(int pixels)
{
    return pixels >= 0 ? QString::number(pixels) : QStringLiteral("?");
}

} // namespace

// Uses the shared checker when site.links is set, else a local one rooted at site.siteRoot. Every
// non-external row can add to linked. Findings are added only with a shared checker and a page
// that has a path.
void checkSite(CheckContext &c, const SiteContext &site, QStringList *linked)
{
    LinkChecker ownChecker;
    LinkChecker *links = site.links ? site.links : &ownChecker;
    if (!site.links)
        ownChecker.setSiteRoot(site.siteRoot);
    const QString text = QString::fromUtf8(c.page.utf8);
    const QList<LinkChecker::Row> rows = links->checkPage(c.page.path, text);

    // Pictures by their address: their rows are reported as pictures.
    QHash<QString, Picture> pictures;
    // The hash key is the trimmed src. A later img with the same src replaces an earlier one, so
    // size checks compare against the last such element. A row counts as a picture only when its
    // address equals that key exactly.
    for (const int index : c.tree.elementsInOrder()) {
        const html5::Node &node = c.tree.node(index);
        if (node.ns != html5::Namespace::Html || node.tag != "img")
            continue;
        if (const html5::Attr *src = node.attr("src")) {
            pictures.insert(QString::fromUtf8(src->value).trimmed(),
                            {index, pixels(node.attr("width")), pixels(node.attr("height"))});
        }
    }

    const html5::LineIndex lines(c.page.utf8);
    QSet<QString> sizeChecked;
    for (const LinkChecker::Row &row : rows) {
        // External links are neither collected in linked nor reported.
        if (row.category == LinkChecker::Category::Extern)
            continue;
        // Local rows whose file exists count as links, even with a missing anchor or a letter-case
        // difference. cleanPath makes "a/../b.html" and "b.html" the same entry.
        if (linked && row.category == LinkChecker::Category::Locale
            && row.finding != LinkChecker::Finding::FileNotFound)
            linked->append(QDir::cleanPath(row.wholePath));
        if (!site.links || c.page.path.isEmpty())
            continue;
        const int at = offsetInLine(c, lines, row.line, row.address);
        // The length is in UTF-8 bytes, to match the byte offset from offsetInLine.
        const int length = int(row.address.toUtf8().size());
        const auto picture = pictures.constFind(row.address);
        const bool isPicture = picture != pictures.constEnd();
        switch (row.finding) {
        case LinkChecker::Finding::FileNotFound:
            if (isPicture)
                c.add(QStringLiteral("picture-missing"), at, length,
                      QStringLiteral("Picture %1 does not exist.").arg(quoted(row.address)));
            else
                c.add(QStringLiteral("missing-file"), at, length,
                      QStringLiteral("Link to a file that does not exist: %1.")
                          .arg(quoted(row.address)));
            break;
        case LinkChecker::Finding::TargetNotFound:
            c.add(QStringLiteral("missing-anchor"), at, length,
                  QStringLiteral("Link to an anchor that does not exist: %1.")
                      .arg(quoted(row.address)));
            break;
        case LinkChecker::Finding::CaseDiffers:
            c.add(QStringLiteral("link-case"), at, length,
                  QStringLiteral("The letter case of %1 differs from the file's: the link "
                                 "works on a case-insensitive server only.")
                      .arg(quoted(row.address)));
            break;
        case LinkChecker::Finding::Ok:
            // A size is compared only when at least one of width or height is written and the rule
            // is on. Each file and element pair is checked once, with the key made of the path
            // followed by the element index. So one img listed in several rows is read once.
            if (isPicture && (picture->width >= 0 || picture->height >= 0)
                && !sizeChecked.contains(row.wholePath + QString::number(picture->element))
                && c.on(QStringLiteral("picture-size"))) {
                sizeChecked.insert(row.wholePath + QString::number(picture->element));
                cPicDim dim;
                // No finding when the file's size cannot be read or is not positive, and a size
                // left unwritten is never compared. For example, width 100 with no height, against
                // a 120 × 80 file, reports "120 × 80 pixels, but the page gives 100 × ?".
                if (dim.ReadImageInfo(row.wholePath) && dim.Width() > 0 && dim.Height() > 0
                    && ((picture->width >= 0 && picture->width != dim.Width())
                        || (picture->height >= 0 && picture->height != dim.Height()))) {
                    c.add(QStringLiteral("picture-size"), at, length,
                          QStringLiteral("Picture %1 is %2 × %3 pixels, but the page gives "
                                         "%4 × %5.")
                              .arg(quoted(row.address), QString::number(dim.Width()),
                                   QString::number(dim.Height()), writtenSize(picture->width),
                                   writtenSize(picture->height)));
                }
            }
            break;
        case LinkChecker::Finding::SkipExternal:
            break;
        }
    }
}

} // namespace pagecheck
