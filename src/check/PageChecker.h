// SPDX-License-Identifier: GPL-3.0-or-later
// The page checker: one page's text in, its findings out, sorted by place. No widgets; safe to
// run on any thread (each call works on its own data).
#pragma once

#include "checkrules/CheckRules.h"
#include "checkrules/CheckTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class LinkChecker;

namespace html5 {
class Tree;
struct ParseError;
}

namespace pagecheck {

struct Page {
    QString path;        // the file; "" for a page never saved (no site rules then)
    QByteArray utf8;     // the text as UTF-8 (the edit control's bytes)
    QString encoding;    // what the file is stored in ("UTF-8", "windows-1252"); "" unknown
};

struct SiteContext {
    LinkChecker *links = nullptr;   // one per thread; keeps folder listings between pages
    QString siteRoot;               // where links starting with "/" are resolved; "" none
};

// The comment that silences rules on its page: <!-- pennimore-ignore: img-alt, link-text -->
// (rule ids or categories, separated by commas or blanks).
inline constexpr char kIgnoreMarker[] = "pennimore-ignore:";

// Checks the page with the rules switched on. Site rules run when site.links is set and the
// page has a path. linked, when given, receives the local files the page links to (absolute,
// cleaned), for the audit's "not linked from anywhere".
Findings checkPage(const Page &page, const RuleSet &rules, const SiteContext &site = {},
                   QStringList *linked = nullptr);

// The same over a parse the caller keeps between checks (the page being typed): tree and
// errors are the parse of page.utf8.
Findings checkPage(const Page &page, const html5::Tree &tree,
                   const std::vector<html5::ParseError> &errors, const RuleSet &rules,
                   const SiteContext &site = {}, QStringList *linked = nullptr);

// The checks of a library above this one (spelling): called for every page with its parse,
// it appends findings with offset, length, severity, rule and message (line and column are
// filled in here). Its rules come from addRules(); findings of rules switched off or silenced
// on the page are dropped. Register at start-up, before the first check.
using Provider = std::function<void(const Page &page, const html5::Tree &tree,
                                    const RuleSet &rules, Findings &findings)>;
void addProvider(Provider provider);

} // namespace pagecheck
