// SPDX-License-Identifier: GPL-3.0-or-later
// The site audit over many pages on worker threads, and its reports.
#include "check/SiteAudit.h"

#include "base/AnsiText.h"
#include "base/SafeFile.h"
#include "tools/LinkChecker.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUtf8StringView>

#include <mutex>
#include <thread>

namespace pagecheck {

namespace {

// Pages larger than this are not pages one writes by hand; they are refused, not read.
constexpr qint64 kMaxPageSize = qint64(256) << 20;

QByteArray declaredCharset(const QByteArray &head)
{
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_:.-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(head));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// Matches the first "charset=" in the given bytes, case-insensitively, with optional blanks and an
// optional opening quote, and returns the name it captures, or an empty array when there is none.
// The bytes are read as Latin-1, which maps each byte to one character, so any input can be
// searched. Example: `<meta charset='ISO-8859-1'>` gives "ISO-8859-1".
bool isEntryPage(const QString &path)
{
    // completeBaseName drops only the last suffix, so "index.html" and "Default.HTM" count as
    // entry pages, but "index.en.html" gives "index.en" and does not.
    const QString base = QFileInfo(path).completeBaseName().toLower();
    return base == u"index" || base == u"default";
}

} // namespace

// On a failed read, the page is left untouched and false is returned, with the reason in error
// when error is given. Once the bytes are read the result is always true: invalid UTF-8 is
// converted rather than refused.
bool readPage(const QString &path, Page *page, QString *error)
{
    QByteArray bytes;
    SafeFile::Error readError;
    if (!SafeFile::read(path, &bytes, &readError, kMaxPageSize)) {
        if (error)
            *error = readError.description;
        return false;
    }
    page->path = path;
    // Validated only: the checker reads the bytes, not a decoded copy.
    if (QUtf8StringView(bytes).isValidUtf8()) {
        // A leading UTF-8 byte order mark is dropped, so the text the checker sees begins with the
        // page's first character.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        page->utf8 = bytes;
        page->encoding = QStringLiteral("UTF-8");
        return true;
    }
    // Bytes that are not valid UTF-8 are always converted from Windows-1252, whatever the page
    // declares.
    page->utf8 = AnsiText::fromWindows1252(bytes).toUtf8();
    // A page in another 8-bit encoding is read as Windows-1252 for its markup; its
    // declaration is then not compared with a guess.
    const QByteArray declared = declaredCharset(bytes.left(4096)).toLower();
    // Only the first 4096 bytes are searched. A missing declaration or one of these names gives
    // "windows-1252", and so does "utf-8" on bytes that failed validation. Any other name, such as
    // "shift_jis", leaves the encoding empty (unknown).
    const bool latin = declared.isEmpty() || declared == "utf-8" || declared == "utf8"
                       || declared == "windows-1252" || declared == "iso-8859-1"
                       || declared == "us-ascii";
    page->encoding = latin ? QStringLiteral("windows-1252") : QString();
    return true;
}

AuditResult runAudit(const QStringList &pages, const AuditOptions &options,
                     const std::atomic_bool &cancel, const AuditProgress &progress)
{
    // Each worker takes the next index from next, so each page is checked by exactly one thread.
    // Each thread writes only its own slot of results, linkedBy and reached, so they need no lock.
    const int total = int(pages.size());
    std::vector<PageResult> results(pages.size());
    std::vector<QStringList> linkedBy(pages.size());
    // char rather than bool: std::vector<bool> packs bits together, and threads writing
    // neighbouring entries would then share storage.
    std::vector<char> reached(pages.size(), 0);
    std::atomic_int next = 0;
    std::atomic_int done = 0;
    int threads = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    // The thread count is clamped to between one and the page count. Example: option 0, eight
    // ideal threads and three pages give three threads. With no pages there is one thread, and it
    // returns at once.
    threads = std::clamp(threads, 1, std::max(1, total));

    // The links between pages are gathered only when the orphan rule will use them.
    const bool orphans =
        options.orphans && options.rules.enabled(QStringLiteral("orphan-page"));
    const auto work = [&] {
        // A LinkChecker per worker, as SiteContext expects one per thread.
        LinkChecker links;
        links.setSiteRoot(options.siteRoot);
        const SiteContext site{&links, options.siteRoot};
        for (;;) {
            // Cancellation is seen only between pages; a page already being checked is finished.
            if (cancel.load())
                return;
            const int i = next.fetch_add(1);
            if (i >= total)
                return;
            PageResult &result = results[size_t(i)];
            result.page = pages[i];
            Page page;
            // When the read fails, findings stay empty and the page is still reported, with its
            // readError.
            if (readPage(pages[i], &page, &result.readError))
                result.findings = checkPage(page, options.rules, site,
                                            orphans ? &linkedBy[size_t(i)] : nullptr);
            // Marks the pages actually taken, so that after a cancel the pages never started can
            // be left out of the result.
            reached[size_t(i)] = 1;
            // progress runs on whichever worker finished the page, possibly on several threads at
            // once. count is the number done so far.
            const int count = done.fetch_add(1) + 1;
            if (progress)
                progress(count, total);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    // The calling thread works too, so only threads - 1 extra threads are started.
    work();
    for (std::thread &worker : workers)
        worker.join();

    AuditResult audit;
    // A cancel that arrives after the last page has been taken still leaves the audit marked as
    // not cancelled.
    audit.cancelled = cancel.load() && done.load() < total;
    // Skipped after a cancel: pages never read would leave their targets looking unlinked.
    if (orphans && !audit.cancelled) {
        QSet<QString> linked;
        for (size_t i = 0; i < size_t(pages.size()); ++i) {
            // Paths are made absolute and cleaned, as the linked lists are, so the strings compare
            // equal. A page's links to itself are not counted.
            const QString self = QDir::cleanPath(QFileInfo(pages[int(i)]).absoluteFilePath());
            for (const QString &target : linkedBy[i]) {
                if (target != self)
                    linked.insert(target);
            }
        }
        for (size_t i = 0; i < size_t(pages.size()); ++i) {
            const QString self = QDir::cleanPath(QFileInfo(pages[int(i)]).absoluteFilePath());
            // Unreadable pages and entry pages are never reported as orphans. Targets that are not
            // in the page list are collected but never looked up.
            if (!results[i].readError.isEmpty() || isEntryPage(self) || linked.contains(self))
                continue;
            Finding orphan;
            orphan.severity = Severity::Warning;
            orphan.rule = QStringLiteral("orphan-page");
            orphan.message = QStringLiteral("No other page of the site links to this page.");
            // Inserted first, so the orphan finding leads the page's findings.
            results[i].findings.insert(results[i].findings.begin(), orphan);
        }
    }
    // Results keep the order of the pages list; pages that were never reached are dropped.
    for (size_t i = 0; i < results.size(); ++i) {
        if (reached[i])
            audit.pages.push_back(std::move(results[i]));
    }
    return audit;
}

void Counts::add(Severity severity)
{
    // The switch has no default case, so a severity value other than these three is counted
    // nowhere.
    switch (severity) {
    case Severity::Error:
        ++errors;
        break;
    case Severity::Warning:
        ++warnings;
        break;
    case Severity::Info:
        ++infos;
        break;
    }
}

Counts countAll(const AuditResult &result)
{
    Counts counts;
    for (const PageResult &page : result.pages) {
        for (const Finding &finding : page.findings)
            counts.add(finding.severity);
    }
    return counts;
}

QMap<QString, Counts> countByRule(const AuditResult &result)
{
    QMap<QString, Counts> counts;
    for (const PageResult &page : result.pages) {
        for (const Finding &finding : page.findings)
            counts[finding.rule].add(finding.severity);
    }
    return counts;
}

QString findingLine(const QString &path, const Finding &finding)
{
    // One arg() call: a path or message holding "%1" is not read as a place holder.
    return QStringLiteral("%1:%2:%3: %4: %5 [%6]")
        .arg(path, QString::number(finding.line), QString::number(finding.column),
             severityName(finding.severity), finding.message, finding.rule);
}

QString textReport(const AuditResult &result)
{
    QString text;
    for (const PageResult &page : result.pages) {
        // A page's read error comes before its findings. A page with neither contributes no text.
        if (!page.readError.isEmpty())
            text += QStringLiteral("%1: error: cannot be read: %2 [read]\n")
                        .arg(page.page, page.readError);
        for (const Finding &finding : page.findings)
            text += findingLine(page.page, finding) + u'\n';
    }
    return text;
}

QString htmlReport(const AuditResult &result, const QString &title)
{
    // The title, paths, messages, rule ids and rule titles are all escaped. The severity name is
    // inserted as it is and doubles as the cell's class, which picks its colour in the style
    // sheet.
    const auto esc = [](const QString &text) { return text.toHtmlEscaped(); };
    const Counts all = countAll(result);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, "
                           "initial-scale=1\">\n<title>%1</title>\n<style>\n"
                           "body{font-family:sans-serif;margin:2em}"
                           "table{border-collapse:collapse;margin-bottom:2em}"
                           "td,th{border:1px solid #ccc;padding:.2em .6em;text-align:left}"
                           ".error{color:#b00}.warning{color:#a60}.info{color:#357}\n"
                           "</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                .arg(esc(title));
    html += QStringLiteral("<p>%1 pages: %2 errors, %3 warnings, %4 notes.%5</p>\n")
                .arg(result.pages.size())
                .arg(all.errors)
                .arg(all.warnings)
                .arg(all.infos)
                .arg(result.cancelled ? QStringLiteral(" The check was cancelled.") : QString());
    html += QStringLiteral("<h2>By rule</h2>\n<table>\n<tr><th>Rule</th><th>What it looks for"
                           "</th><th>Errors</th><th>Warnings</th><th>Notes</th></tr>\n");
    const QMap<QString, Counts> byRule = countByRule(result);
    // QMap iterates in key order, so rules are listed by id. An id that findRule does not know
    // gets an empty description.
    for (auto it = byRule.constBegin(); it != byRule.constEnd(); ++it) {
        const Rule *rule = findRule(it.key());
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td>"
                               "</tr>\n")
                    .arg(esc(it.key()), esc(rule ? rule->title : QString()),
                         QString::number(it->errors), QString::number(it->warnings),
                         QString::number(it->infos));
    }
    html += QStringLiteral("</table>\n<h2>By page</h2>\n<table>\n<tr><th>Page</th><th>Errors"
                           "</th><th>Warnings</th><th>Notes</th></tr>\n");
    for (const PageResult &page : result.pages) {
        Counts counts;
        for (const Finding &finding : page.findings)
            counts.add(finding.severity);
        // Counts come only from findings, so a page that failed to read has none and is left out
        // of this table; it is still listed under Findings.
        if (counts.total() == 0)
            continue;
        // The page's index in result.pages forms the anchor "p<index>", the same id the Findings
        // heading below gets, so each row links to its section.
        html += QStringLiteral("<tr><td><a href=\"#p%1\">%2</a></td><td>%3</td><td>%4</td>"
                               "<td>%5</td></tr>\n")
                    .arg(QString::number(&page - result.pages.data()), esc(page.page),
                         QString::number(counts.errors), QString::number(counts.warnings),
                         QString::number(counts.infos));
    }
    html += QStringLiteral("</table>\n<h2>Findings</h2>\n");
    for (const PageResult &page : result.pages) {
        // A page with neither findings nor a read error gets no section.
        if (page.findings.empty() && page.readError.isEmpty())
            continue;
        html += QStringLiteral("<h3 id=\"p%1\">%2</h3>\n<table>\n")
                    .arg(QString::number(&page - result.pages.data()), esc(page.page));
        if (!page.readError.isEmpty())
            html += QStringLiteral("<tr><td colspan=\"4\" class=\"error\">Cannot be read: %1"
                                   "</td></tr>\n")
                        .arg(esc(page.readError));
        for (const Finding &finding : page.findings) {
            const QString severity = severityName(finding.severity);
            html += QStringLiteral("<tr><td>%1:%2</td><td class=\"%3\">%3</td><td>%4</td>"
                                   "<td>%5</td></tr>\n")
                        .arg(QString::number(finding.line), QString::number(finding.column),
                             severity, esc(finding.message), esc(finding.rule));
        }
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

} // namespace pagecheck
