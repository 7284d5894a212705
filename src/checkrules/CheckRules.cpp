// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's rule table and the set of rules switched on.
#include "checkrules/CheckRules.h"

#include <QRegularExpression>

#include <mutex>

namespace pagecheck {

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Info:
        return QStringLiteral("info");
    }
    // Reached only for a value outside the enum, giving an empty name.
    return {};
}

namespace {

std::vector<Rule> &table()
{
    // Built once, on first use. The row order here is the order that categories(), toList() and
    // the reports follow.
    static std::vector<Rule> rows = [] {
        const auto row = [](const char *id, const char *category, Severity severity,
                            const char *title) {
            // The fourth field, onByDefault, is true for every built-in rule.
            return Rule{QString::fromLatin1(id), QString::fromLatin1(category), severity, true,
                        QString::fromUtf8(title)};
        };
        using S = Severity;
        return std::vector<Rule>{
            row("parse-error", "parse", S::Error,
                "Syntax: stray, unclosed and misnested tags, broken tags and comments"),
            row("duplicate-attribute", "parse", S::Error, "An attribute written twice"),
            row("char-ref", "parse", S::Error,
                "Character references: “&” that starts none, a missing “;”"),
            row("doctype", "parse", S::Error, "A missing or obsolete doctype"),
            row("html-lang", "document", S::Warning, "The language of the page (<html lang>)"),
            row("title", "document", S::Error, "A title, not empty"),
            row("charset", "document", S::Error,
                "One character encoding declaration that agrees with the file"),
            row("viewport", "document", S::Warning, "A viewport for HTML5 pages"),
            row("duplicate-id", "content", S::Error, "An id used twice"),
            row("img-alt", "content", S::Error, "Pictures without alternative text"),
            row("link-text", "content", S::Warning, "Links without text"),
            row("form-label", "content", S::Warning, "Form controls without a label"),
            row("heading-order", "content", S::Warning, "Headings that skip a level"),
            row("heading-empty", "content", S::Warning, "Empty headings"),
            row("obsolete-element", "obsolete", S::Error,
                "Obsolete elements (font, center, ...)"),
            row("obsolete-attribute", "obsolete", S::Warning,
                "Obsolete attributes (bgcolor, align, ...)"),
            row("missing-file", "site", S::Warning, "Links to files that do not exist"),
            row("missing-anchor", "site", S::Warning, "Links to anchors that do not exist"),
            row("link-case", "site", S::Warning,
                "Links whose letter case differs from the file's"),
            row("picture-missing", "site", S::Warning, "Pictures that do not exist"),
            row("picture-size", "site", S::Warning,
                "Picture width and height that differ from the file"),
            row("orphan-page", "site", S::Warning, "Pages no other page links to"),
        };
    }();
    return rows;
}

std::mutex &tableMutex()
{
    // Serialises addRules() calls with each other.
    static std::mutex mutex;
    return mutex;
}

} // namespace

const std::vector<Rule> &rules()
{
    return table();
}

// Appends only rules whose id is not yet in the table. A repeated id, even one repeated within
// more, keeps its first entry. Growing the vector can invalidate Rule pointers from findRule() and
// references from rules() taken earlier. RuleSets built before the call do not gain the new rules.
void addRules(const std::vector<Rule> &more)
{
    const std::lock_guard lock(tableMutex());
    for (const Rule &rule : more) {
        if (!findRule(rule.id))
            table().push_back(rule);
    }
}

// Names in order of first appearance. The built-in table gives parse, document, content, obsolete,
// site.
QStringList categories()
{
    QStringList names;
    for (const Rule &rule : rules()) {
        if (!names.contains(rule.category))
            names.append(rule.category);
    }
    return names;
}

// Linear search by exact id, returning nullptr when no rule matches.
const Rule *findRule(const QString &id)
{
    for (const Rule &rule : rules()) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

RuleSet RuleSet::defaults()
{
    RuleSet set;
    for (const Rule &rule : rules()) {
        if (rule.onByDefault)
            set.m_on.insert(rule.id);
    }
    return set;
}

RuleSet RuleSet::none()
{
    // An empty set: every rule off.
    return {};
}

// Entries are split on commas or whitespace. A leading '-' switches off, while '+' or no sign
// switches on. A name matches a rule id, a category, or "all". Entries apply left to right, so
// "all,-site,+picture-size" leaves everything on except the site rules other than picture-size.
// Work happens on a copy, so an unknown name, or a bare "-", leaves the set unchanged and returns
// false.
bool RuleSet::apply(const QString &list, QString *error)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QSet<QString> on = m_on;
    for (const QString &entry : list.split(separators, Qt::SkipEmptyParts)) {
        const bool enable = !entry.startsWith(u'-');
        const QString name =
            (entry.startsWith(u'-') || entry.startsWith(u'+')) ? entry.mid(1) : entry;
        bool known = false;
        for (const Rule &rule : rules()) {
            if (rule.id == name || rule.category == name || name == QLatin1String("all")) {
                known = true;
                if (enable)
                    on.insert(rule.id);
                else
                    on.remove(rule.id);
            }
        }
        if (!known) {
            if (error) {
                *error = QStringLiteral("unknown rule or category \"%1\" (known: %2)")
                             .arg(name, categories().join(QStringLiteral(", ")));
            }
            return false;
        }
    }
    m_on = on;
    return true;
}

void RuleSet::setEnabled(const QString &id, bool on)
{
    // Takes any id, including one the table does not know.
    if (on)
        m_on.insert(id);
    else
        m_on.remove(id);
}

bool RuleSet::anyIn(const QString &category) const
{
    // False for an unknown category or one whose rules are all off.
    for (const Rule &rule : rules()) {
        if (rule.category == category && m_on.contains(rule.id))
            return true;
    }
    return false;
}

QString RuleSet::toList() const
{
    // Lists only the rules that differ from their default, in table order. So applying the string
    // to defaults() restores the set for every id in the table, for example
    // "-viewport,-link-case".
    QStringList entries;
    for (const Rule &rule : rules()) {
        const bool on = m_on.contains(rule.id);
        if (on != rule.onByDefault)
            entries.append((on ? u'+' : u'-') + rule.id);
    }
    return entries.join(u',');
}

} // namespace pagecheck
