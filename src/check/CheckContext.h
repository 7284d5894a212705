// SPDX-License-Identifier: GPL-3.0-or-later
// What the rule groups of the page checker share while one page is checked.
#pragma once

#include "checkrules/CheckRules.h"
#include "check/PageChecker.h"
#include "html5/HtmlTree.h"
#include "html5/LineIndex.h"
#include "html5/ParseError.h"

#include <QSet>

namespace pagecheck {

class CheckContext {
public:
    CheckContext(const Page &page, const RuleSet &rules, const html5::Tree &tree,
                 const std::vector<html5::ParseError> &errors, const QSet<QString> &silenced);

    const Page &page;
    const html5::Tree &tree;
    const std::vector<html5::ParseError> &errors;
    // An HTML 4 or XHTML 1 doctype: obsolete markup is information there, not a fault.
    bool legacyDoctype = false;

    bool on(const QString &rule) const;
    // Adds a finding at [offset, offset + length) when its rule is on and not silenced.
    void add(const QString &rule, Severity severity, int offset, int length,
             const QString &message);
    // The same with the rule's usual severity.
    void add(const QString &rule, int offset, int length, const QString &message);
    Findings take();

    // The text of an element and its descendants, character references decoded.
    QByteArray textOf(int element) const;
    // The element's own start tag offset, or where the parser placed it when implied.
    int placeOf(int element) const;

private:
    const RuleSet &m_rules;
    QSet<QString> m_silenced;
    Findings m_findings;
    std::vector<int> m_offsets;
};

// The rule groups, each adding its findings to the context.
void checkParseErrors(CheckContext &context);
void checkDocument(CheckContext &context);
void checkContent(CheckContext &context);
void checkObsolete(CheckContext &context);
void checkSite(CheckContext &context, const SiteContext &site, QStringList *linked);

// “name”: how messages quote names of elements, attributes and values.
QString quoted(const QByteArray &name);
QString quoted(const QString &name);

} // namespace pagecheck
