// SPDX-License-Identifier: GPL-3.0-or-later
// The link check of a page.
#include "tools/LinkChecker.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"
#include "base/mDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// Returns the text unchanged when it holds no '%'; otherwise the text's UTF-8 bytes are
// percent-decoded, so "a%20b" becomes "a b". Callers decode after joining a path, so an encoded
// "/" also counts as a separator.
QString decodePercent(const QString &text)
{
    if (!text.contains(u'%'))
        return text;
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The extension is compared in lower case, so "INDEX.HTM" counts. Only such pages get the anchor
// after '#' looked up in checkPage; for other files the anchor is ignored.
bool isPage(const QString &path)
{
    const QString ext = mDateien::FileExtension(path).toLower();
    return ext == u"htm" || ext == u"html" || ext == u"xhtml" || ext == u"shtml"
           || ext == u"xht";
}

// Line of each offset: the starts of the lines, searched by halving.
class LineIndex {
public:
    // A line starts after each '\n' and after each '\r' that no '\n' follows, so "\r\n" ends a
    // line once and a lone '\r' ends one too. For "a\r\nb\rc" the starts are 0, 3 and 5.
    explicit LineIndex(const QString &text)
    {
        m_starts.push_back(0);
        const QChar *b = text.constData();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = b[i].unicode();
            if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || b[i + 1] != u'\n')))
                m_starts.push_back(i + 1);
        }
    }
    int lineOf(qsizetype offset) const
    {
        const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        return int(it - m_starts.begin()) - 1;
    }

private:
    std::vector<qsizetype> m_starts;
};

} // namespace

QString LinkChecker::categoryTag(Category category)
{
    switch (category) {
    case Category::Target: return QStringLiteral("target");
    case Category::Locale: return QStringLiteral("locale");
    case Category::Extern: return QStringLiteral("extern");
    }
    return {};
}

QString LinkChecker::commentText(Finding finding)
{
    switch (finding) {
    case Finding::Ok: return QStringLiteral("OK.");
    case Finding::FileNotFound: return QStringLiteral("File not found.");
    case Finding::CaseDiffers:
        return QStringLiteral("Differences between upper and lower case spelling.");
    case Finding::TargetNotFound: return QStringLiteral("Target not found.");
    case Finding::SkipExternal: return QStringLiteral("Skip external Links");
    }
    return {};
}

// Green for OK, red for a missing file or target, dark yellow for a letter-case difference and
// blue for skipped external links.
LinkChecker::Colour LinkChecker::commentColour(Finding finding)
{
    switch (finding) {
    case Finding::Ok: return {0, 170, 0};
    case Finding::FileNotFound:
    case Finding::TargetNotFound: return {255, 0, 0};
    case Finding::CaseDiffers: return {160, 160, 0};
    case Finding::SkipExternal: return {0, 0, 255};
    }
    return {0, 0, 0};
}

bool LinkChecker::isBroken(Finding finding)
{
    return finding == Finding::FileNotFound || finding == Finding::CaseDiffers
           || finding == Finding::TargetNotFound;
}

// Every value of a NAME or ID attribute found by ParseLinks becomes an anchor; repeated values
// collapse in the set.
QSet<QString> LinkChecker::Anchors(const QString &text)
{
    QList<mHTML::FoundLink> found;
    mHTML::ParseLinks(found, {}, text, QStringLiteral("NAME"));
    mHTML::ParseLinks(found, {}, text, QStringLiteral("ID"));
    QSet<QString> anchors;
    anchors.reserve(found.size());
    for (const mHTML::FoundLink &f : found)
        anchors.insert(f.address);
    return anchors;
}

// Kept per page path, so each target page is read at most once. The page being checked uses the
// editor's text instead of the file. A page that cannot be read gives empty text, so every anchor
// into it becomes TargetNotFound.
const LinkChecker::PageAnchors &LinkChecker::anchorsOf(const QString &page)
{
    auto it = m_anchors.find(page);
    if (it != m_anchors.end())
        return *it;
    QString text;
    if (page == m_docFile) {
        text = m_docText;
    } else {
        // A page a link names may be anything: regular files only, within the size bound.
        QByteArray bytes;
        SafeFile::Error error;
        if (SafeFile::read(page, &bytes, &error))
            text = AnsiText::decode(bytes);
    }
    PageAnchors anchors;
    anchors.exact = Anchors(text);
    for (const QString &a : std::as_const(anchors.exact))
        anchors.folded.insert(a.toLower());
    return *m_anchors.insert(page, anchors);
}

// An empty anchor is OK without reading the page. An exact match is tried first, then "top", then
// a lower-cased match: anchor "Intro" on a page with id "intro" gives CaseDiffers.
LinkChecker::Finding LinkChecker::checkAnchor(const QString &page, const QString &anchor)
{
    // "#" alone and "#top" lead to the top of any page.
    if (anchor.isEmpty())
        return Finding::Ok;
    const PageAnchors &anchors = anchorsOf(page);
    if (anchors.exact.contains(anchor))
        return Finding::Ok;
    if (anchor == u"top")
        return Finding::Ok;
    return anchors.folded.contains(anchor.toLower()) ? Finding::CaseDiffers
                                                     : Finding::TargetNotFound;
}

// Names that differ only in case share one key, in listing order; checkFile takes the first of
// them.
const QHash<QString, QStringList> &LinkChecker::folderNames(const QString &folder)
{
    auto it = m_folders.find(folder);
    if (it != m_folders.end())
        return *it;
    QHash<QString, QStringList> names;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries)
        names[name.toLower()].append(name);
    return *m_folders.insert(folder, names);
}

// Each step that exists as written is taken as is; otherwise the listing of the folder reached so
// far supplies a name with other letter case. For "/srv/Site/a.html" with "/srv/site/a.html" on
// disk, "Site" matches "site", and the walk then ends with CaseDiffers. A step with no match at
// all gives FileNotFound.
LinkChecker::Finding LinkChecker::checkFile(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    // A page never saved has no folder: its relative links name nothing yet.
    if (!clean.startsWith(u'/'))
        return Finding::FileNotFound;
    if (QFileInfo::exists(clean))
        return Finding::Ok;
    // Not there as written: walk down from the root, each step matching a name on disk
    // without regard to case. A web server on Linux serves nothing for such a link either.
    const QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
    QString folder = QStringLiteral("/");
    for (const QString &part : parts) {
        const QString exact = mDateien::AddBackslash(folder) + part;
        if (QFileInfo::exists(exact)) {
            folder = exact;
            continue;
        }
        const QHash<QString, QStringList> &names = folderNames(folder);
        const auto match = names.constFind(part.toLower());
        if (match == names.constEnd())
            return Finding::FileNotFound;
        folder = mDateien::AddBackslash(folder) + match->first();
    }
    return Finding::CaseDiffers;
}

// The document's path is cleaned here so that it equals the keys anchorsOf and checkAnchor use.
// The order of the tests sets the category: "//" first, then "#", then kind "file", and everything
// else is external.
QList<LinkChecker::Row> LinkChecker::checkPage(const QString &docFile, const QString &text,
                                               const mHTML::AskLycos &ask)
{
    m_docFile = QDir::cleanPath(docFile);
    m_docText = text;
    m_anchors.remove(m_docFile);   // the editor's text may have changed since the last check
    QList<mHTML::FoundLink> found;
    mHTML::ParseLinks(found, {}, text, {}, ask);
    const QString docFolder = mDateien::ExtractPath(docFile);
    const LineIndex lines(text);

    QList<Row> rows;
    rows.reserve(found.size());
    for (const mHTML::FoundLink &link : found) {
        Row row;
        row.name = link.caption;
        row.address = link.address;
        row.kind = link.kind;
        row.line = lines.lineOf(link.offset);
        if (link.address.startsWith(QLatin1String("//"))) {
            // An address without its scheme ("//host/path") is on another server.
            row.category = Category::Extern;
            row.finding = Finding::SkipExternal;
        } else if (link.address.startsWith(u'#')) {
            row.category = Category::Target;
            row.wholePath = docFile + link.address;
            row.finding = checkAnchor(m_docFile, decodePercent(link.address.mid(1)));
        } else if (link.kind == u"file") {
            row.category = Category::Locale;
            QString file = link.address;
            QString anchor;
            const qsizetype hash = file.indexOf(u'#');
            if (hash >= 0) {
                anchor = decodePercent(file.mid(hash + 1));
                file.truncate(hash);
            }
            const qsizetype query = file.indexOf(u'?');
            if (query >= 0)
                file.truncate(query);
            // With a site root "/srv/site", the address "/img/a.png" becomes
            // "/srv/site/img/a.png". The leading "/" is dropped before joining.
            if (file.startsWith(u'/'))
                row.wholePath = decodePercent(m_siteRoot.isEmpty()
                                                  ? file
                                                  : mDateien::AddBackslash(m_siteRoot)
                                                        + file.mid(1));
            else
                row.wholePath = decodePercent(mDateien::URL2File(file, docFolder));
            row.finding = checkFile(row.wholePath);
            // Anchors are checked only when the file was found exactly; a CaseDiffers file keeps
            // that finding. The path is cleaned so that a link to the document itself reaches the
            // editor's text in anchorsOf.
            if (row.finding == Finding::Ok && hash >= 0 && isPage(row.wholePath))
                row.finding = checkAnchor(QDir::cleanPath(row.wholePath), anchor);
        } else {
            row.category = Category::Extern;
            row.finding = Finding::SkipExternal;
        }
        rows.append(row);
    }
    // Only the copy of the editor's text is dropped here. Its anchors stay in the cache until the
    // next checkPage removes them.
    m_docText.clear();
    return rows;
}
