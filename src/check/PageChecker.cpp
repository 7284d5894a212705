// SPDX-License-Identifier: GPL-3.0-or-later
// The page checker's driver: one parse, the rule groups over it, silencing and positions.
#include "check/PageChecker.h"

#include "check/CheckContext.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace pagecheck {

QString quoted(const QByteArray &name)
{
    // Wraps the name in the curly quotes the messages use; the QString overload below does the
    // same without decoding UTF-8.
    return QStringLiteral("“%1”").arg(QString::fromUtf8(name));
}

QString quoted(const QString &name)
{
    return QStringLiteral("“%1”").arg(name);
}

CheckContext::CheckContext(const Page &page, const RuleSet &rules, const html5::Tree &tree,
                           const std::vector<html5::ParseError> &errors,
                           const QSet<QString> &silenced)
    : page(page), tree(tree), errors(errors), m_rules(rules), m_silenced(silenced)
{
    // A public identifier belongs to the doctypes before HTML5 ("-//W3C//DTD HTML 4.01//EN");
    // "about:legacy-compat" is HTML5's own system identifier.
    legacyDoctype = tree.hasDoctype() && !tree.publicId().isEmpty();
}

bool CheckContext::on(const QString &rule) const
{
    // A rule reports only when the rule set enables it and no comment in the page silenced it.
    return m_rules.enabled(rule) && !m_silenced.contains(rule);
}

void CheckContext::add(const QString &rule, Severity severity, int offset, int length,
                       const QString &message)
{
    // Checked here as well, so a finding of a switched-off rule is dropped whoever adds it.
    if (!on(rule))
        return;
    Finding finding;
    // Clamped into the page: an offset of -1 becomes 0, and one past the end becomes the page
    // size. A negative length becomes 0.
    finding.offset = std::clamp(offset, 0, int(page.utf8.size()));
    finding.length = std::max(0, length);
    finding.severity = severity;
    finding.rule = rule;
    finding.message = message;
    m_findings.push_back(std::move(finding));
}

void CheckContext::add(const QString &rule, int offset, int length, const QString &message)
{
    // Rules not found in the registry fall back to Warning.
    const Rule *known = findRule(rule);
    add(rule, known ? known->severity : Severity::Warning, offset, length, message);
}

Findings CheckContext::take()
{
    // A stable sort, so findings at the same offset keep the order checkPage added them in.
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const Finding &a, const Finding &b) { return a.offset < b.offset; });
    // The same fault found twice (two parser errors on one token) is reported once.
    m_findings.erase(std::unique(m_findings.begin(), m_findings.end(),
                                 [](const Finding &a, const Finding &b) {
                                     // Only neighbours after the sort are compared. To be merged,
                                     // two findings must share offset, rule and message; severity
                                     // and length are not compared.
                                     return a.offset == b.offset && a.rule == b.rule
                                            && a.message == b.message;
                                 }),
                     m_findings.end());
    // With no findings, it returns without building the line index.
    if (m_findings.empty())
        return {};
    // One line index over the text serves all findings, using the clamped offsets.
    const html5::LineIndex lines(page.utf8);
    for (Finding &finding : m_findings) {
        finding.line = lines.line(finding.offset);
        finding.column = lines.column(finding.offset);
    }
    // Moves the list out, so take() is called once, after every rule has added its findings.
    return std::move(m_findings);
}

QByteArray CheckContext::textOf(int element) const
{
    QByteArray text;
    // Uses an explicit stack instead of recursion. Children are pushed in reverse so they are
    // popped, and their text joined, in document order.
    std::vector<int> pending{element};
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        const html5::Node &node = tree.node(index);
        // Text, whitespace and CDATA nodes count; comments and attribute values do not.
        if (node.kind == html5::NodeKind::Text || node.kind == html5::NodeKind::Whitespace
            || node.kind == html5::NodeKind::CData)
            text += node.text;
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back(*child);
    }
    return text;
}

int CheckContext::placeOf(int element) const
{
    int index = element;
    // Walks up from the element: its own start tag, else its first child's start, else the same
    // test on the parent. An implied tbody without a start tag points at its first tr. Reaching
    // index 0 stops the walk, and 0, the start of the text, is returned.
    while (index > 0) {
        const html5::Node &node = tree.node(index);
        if (node.start >= 0)
            return node.start;
        if (!node.children.empty() && tree.node(node.children.front()).start >= 0)
            return tree.node(node.children.front()).start;
        index = node.parent;
    }
    return 0;
}

namespace {

// The rules the page's own comments switch off.
QSet<QString> silencedRules(const html5::Tree &tree)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QSet<QString> silenced;
    // Every comment node is searched, wherever it stands in the page.
    for (const html5::Node &node : tree.nodes()) {
        if (node.kind != html5::NodeKind::Comment)
            continue;
        // A comment without the marker is skipped; the rule names follow the marker up to the
        // comment's end.
        const qsizetype at = node.text.indexOf(kIgnoreMarker);
        if (at < 0)
            continue;
        const QString list =
            QString::fromUtf8(node.text.mid(at + qsizetype(sizeof kIgnoreMarker) - 1));
        // Splits on commas and whitespace and matches each name against every rule's id and
        // category. A category name silences all its rules; an unknown name silences nothing.
        for (const QString &name : list.split(separators, Qt::SkipEmptyParts)) {
            for (const Rule &rule : rules()) {
                if (rule.id == name || rule.category == name)
                    silenced.insert(rule.id);
            }
        }
    }
    return silenced;
}

// The rules checkSite() reports; it also lists the files a page links to.
const char *const kSiteRules[] = {"missing-file", "missing-anchor", "link-case",
                                  "picture-missing", "picture-size"};

std::vector<Provider> &providers()
{
    // A function-local static, so the list exists from the first call whatever the order of
    // initialisation.
    static std::vector<Provider> list;
    return list;
}

} // namespace

void addProvider(Provider provider)
{
    // Providers run after the built-in groups, in the order they were added.
    providers().push_back(std::move(provider));
}

Findings checkPage(const Page &page, const RuleSet &rules, const SiteContext &site,
                   QStringList *linked)
{
    std::vector<html5::ParseError> errors;
    // Parses the text once and hands the tree and its errors to the overload below.
    const html5::Tree tree = html5::Tree::parse(page.utf8, &errors);
    return checkPage(page, tree, errors, rules, site, linked);
}

Findings checkPage(const Page &page, const html5::Tree &tree,
                   const std::vector<html5::ParseError> &errors, const RuleSet &rules,
                   const SiteContext &site, QStringList *linked)
{
    // The silenced rules are read from the same tree before any rule runs.
    CheckContext context(page, rules, tree, errors, silencedRules(tree));
    // The order of the groups only shows for findings at equal offsets, which take() keeps in this
    // order.
    checkParseErrors(context);
    checkDocument(context);
    checkContent(context);
    checkObsolete(context);
    // The site rules read the file system: skipped when none of them would report.
    const bool siteRules =
        std::any_of(std::begin(kSiteRules), std::end(kSiteRules),
                    [&context](const char *rule) { return context.on(QLatin1String(rule)); });
    // The site check also runs whenever the caller asks for the linked files, even with no link
    // checker or path.
    if ((site.links && !page.path.isEmpty() && siteRules) || linked)
        checkSite(context, site, linked);
    for (const Provider &provider : providers()) {
        // Each provider fills its own list. Adding its findings again through add() applies rule
        // switches, silencing and offset clamping to them too.
        Findings more;
        provider(page, tree, rules, more);
        for (const Finding &finding : more)
            context.add(finding.rule, finding.severity, finding.offset, finding.length,
                        finding.message);
    }
    // Returns the findings sorted, with duplicates merged and lines and columns filled in.
    return context.take();
}

} // namespace pagecheck
