// SPDX-License-Identifier: GPL-3.0-or-later
// The site audit: many pages checked on all cores, pages no other page links to, and the
// reports (text lines and an HTML page) with summaries per rule and per page. No widgets.
#pragma once

#include "checkrules/CheckRules.h"
#include "check/PageChecker.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace pagecheck {

// Reads a page file for checking: UTF-8 when its bytes are valid UTF-8 (a BOM dropped), else
// Windows-1252 turned into UTF-8. False and a message when the file cannot be read.
bool readPage(const QString &path, Page *page, QString *error);

struct PageResult {
    QString page;
    Findings findings;
    QString readError;   // the page could not be read; no findings then
};

struct AuditOptions {
    QString siteRoot;     // where "/..." links are resolved; "" the file system's root
    RuleSet rules = RuleSet::defaults();
    // Reports pages among these that no other checked page links to (an index or default
    // page is where a folder is entered, so it is never reported).
    bool orphans = true;
    int threads = 0;      // 0: one per core
};

// Called from the worker threads after each page with the number done and the total.
using AuditProgress = std::function<void(int done, int total)>;

struct AuditResult {
    std::vector<PageResult> pages;   // in the order given; pages not reached when cancelled
                                     // are left out
    bool cancelled = false;
};

// Checks the pages; stops starting pages once cancel is set.
AuditResult runAudit(const QStringList &pages, const AuditOptions &options,
                     const std::atomic_bool &cancel, const AuditProgress &progress = {});

struct Counts {
    int errors = 0, warnings = 0, infos = 0;
    int total() const { return errors + warnings + infos; }
    void add(Severity severity);
};
Counts countAll(const AuditResult &result);
QMap<QString, Counts> countByRule(const AuditResult &result);

// One line per finding: "path:line:col: severity: message [rule]".
QString findingLine(const QString &path, const Finding &finding);
QString textReport(const AuditResult &result);
// A page of its own: totals, a table per rule, a table per page and every finding.
QString htmlReport(const AuditResult &result, const QString &title);

} // namespace pagecheck
