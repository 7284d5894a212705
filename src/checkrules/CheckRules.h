// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's rules and categories in one table, and the set of them switched on.
#pragma once

#include "checkrules/CheckTypes.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace pagecheck {

struct Rule {
    QString id;          // "duplicate-id"
    QString category;    // "content"
    Severity severity = Severity::Warning;   // the usual weight; some rules vary it
    bool onByDefault = true;
    QString title;       // what the rule looks for, for the options list
};

// Every rule, grouped by category in the order the options list shows them. The categories
// are parse, document, content, obsolete and site. A library that adds a category (spelling)
// adds its rows with addRules() before the first check and reports under those ids.
const std::vector<Rule> &rules();
void addRules(const std::vector<Rule> &more);
QStringList categories();
const Rule *findRule(const QString &id);

// The rules switched on. Starts from the defaults; a list like "-obsolete,+spelling,img-alt"
// switches categories and single rules off ("-") or on ("+" or nothing), left to right.
class RuleSet {
public:
    static RuleSet defaults();
    static RuleSet none();

    // Applies a list; false and a message naming the unknown entry when one is no rule or
    // category (the set is unchanged then).
    bool apply(const QString &list, QString *error);
    void setEnabled(const QString &id, bool on);
    bool enabled(const QString &id) const { return m_on.contains(id); }
    bool anyIn(const QString &category) const;

    // The ids switched off relative to the defaults and those switched on that are off by
    // default, as a list apply() reads back ("-img-alt,+spelling"): what the settings keep.
    QString toList() const;

private:
    QSet<QString> m_on;
};

} // namespace pagecheck
