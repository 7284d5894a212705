// SPDX-License-Identifier: GPL-3.0-or-later
// The command line check: options, the pages named, the audit over them and its output.
#include "check/CheckCommand.h"

#include "check/SiteAudit.h"
#include "tools/ProjectLinkCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pagecheck {

namespace {

// Printed alone on standard output for --help or -h, and appended to every usage error on standard
// error.
const char kUsage[] =
    "Usage: pennimore --check [--format gnu|json] [--rules LIST] PATHS...\n"
    "Checks HTML pages, and the pages in folders (recursively), and prints one line per\n"
    "finding: path:line:col: severity: message [rule]\n"
    "  --format gnu|json  the output: lines (the default) or one JSON document\n"
    "  --rules LIST       rules or categories switched off (-name) or on (+name), e.g.\n"
    "                     -obsolete,+orphan-page,-img-alt\n"
    "Exit status: 0 no errors, 1 errors were found, 2 bad usage.\n";

// Puts the message after the command's prefix, then the whole usage text, and gives exit status 2;
// out stays empty, so nothing on standard output looks like a finding.
CommandOutput usageError(const QString &message)
{
    CommandOutput output;
    output.err = QStringLiteral("pennimore --check: %1\n").arg(message).toUtf8() + kUsage;
    output.exitCode = 2;
    return output;
}

// Flattens the findings of all pages into one array, in page order, each carrying its page path;
// the totals come from countAll over the same audit.
QByteArray jsonOf(const AuditResult &audit)
{
    QJsonArray findings;
    for (const PageResult &page : audit.pages) {
        for (const Finding &finding : page.findings) {
            findings.append(QJsonObject{{QStringLiteral("path"), page.page},
                                        {QStringLiteral("line"), finding.line},
                                        {QStringLiteral("column"), finding.column},
                                        {QStringLiteral("severity"),
                                         severityName(finding.severity)},
                                        {QStringLiteral("rule"), finding.rule},
                                        {QStringLiteral("message"), finding.message}});
        }
    }
    const Counts counts = countAll(audit);
    const QJsonObject root{{QStringLiteral("findings"), findings},
                           {QStringLiteral("errors"), counts.errors},
                           {QStringLiteral("warnings"), counts.warnings},
                           {QStringLiteral("infos"), counts.infos}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

// Only the second argument counts, since the first is the program's name: "pennimore --check
// a.html" matches, "pennimore a.html --check" does not.
bool isCheckCommand(const QStringList &arguments)
{
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("--check");
}

CommandOutput runCheckCommand(const QStringList &arguments)
{
    QString format = QStringLiteral("gnu");
    RuleSet rules = RuleSet::defaults();
    QStringList paths;
    bool optionsEnd = false;
    // Parsing starts right after "--check", so options and paths may come in any order after it.
    for (int i = arguments.indexOf(QStringLiteral("--check")) + 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A lone "-", anything after "--", and any argument without a leading dash are taken as
        // paths.
        if (optionsEnd || !arg.startsWith(u'-') || arg == u"-") {
            paths.append(arg);
            continue;
        }
        if (arg == u"--") {
            optionsEnd = true;
            continue;
        }
        if (arg == u"--help" || arg == u"-h") {
            CommandOutput output;
            output.out = kUsage;
            return output;
        }
        QString value;
        QString name = arg;
        // Handles the "--name=value" form: "--format=json" gives name "--format" and value "json".
        // An argument starting with "=" is not split, because eq must be above 0.
        if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
        } else if (arg == u"--format" || arg == u"--rules") {
            if (i + 1 >= arguments.size())
                return usageError(QStringLiteral("%1 needs a value").arg(arg));
            value = arguments.at(++i);
        }
        if (name == u"--format") {
            if (value != u"gnu" && value != u"json")
                return usageError(QStringLiteral("unknown format \"%1\" (gnu or json)")
                                      .arg(value));
            format = value;
        } else if (name == u"--rules") {
            // Each --rules list changes the rule set in the order given, starting from the
            // defaults, so a later list can undo an earlier one.
            QString error;
            if (!rules.apply(value, &error))
                return usageError(error);
        } else {
            // Other single-dash arguments such as "-x" land here too; only "-h" and "-" have a
            // meaning.
            return usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
        }
    }
    if (paths.isEmpty())
        return usageError(QStringLiteral("no files or folders to check"));

    QStringList pages;
    QString siteRoot;
    bool anyFolder = false;
    // A missing path ends the command with status 2 before any page is checked. Only the first
    // folder named becomes the site root, while the pages of every folder are added.
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            if (!anyFolder)
                siteRoot = info.absoluteFilePath();
            anyFolder = true;
            pages += ProjectLinkCheck::pagesIn(path);
        } else if (info.exists()) {
            pages.append(path);
        } else {
            return usageError(QStringLiteral("\"%1\" does not exist").arg(path));
        }
    }

    AuditOptions options;
    options.rules = rules;
    options.siteRoot = siteRoot;
    // Pages nothing links to mean something only when a whole folder was named.
    options.orphans = anyFolder;
    // Stays false: nothing cancels a command-line run.
    const std::atomic_bool cancel = false;
    const AuditResult audit = runAudit(pages, options, cancel);

    CommandOutput output;
    for (const PageResult &page : audit.pages) {
        // Read errors go to standard error in both formats, so JSON output stays one document.
        if (!page.readError.isEmpty()) {
            output.err += QStringLiteral("pennimore --check: %1: %2\n")
                              .arg(page.page, page.readError)
                              .toUtf8();
        }
    }
    if (format == u"json") {
        output.out = jsonOf(audit);
    } else {
        for (const PageResult &page : audit.pages) {
            for (const Finding &finding : page.findings)
                output.out += findingLine(page.page, finding).toUtf8() + '\n';
        }
    }
    const Counts counts = countAll(audit);
    bool unreadable = false;
    for (const PageResult &page : audit.pages)
        unreadable = unreadable || !page.readError.isEmpty();
    // Warnings and infos alone give 0; an error finding or any unreadable page gives 1.
    output.exitCode = (counts.errors > 0 || unreadable) ? 1 : 0;
    return output;
}

} // namespace pagecheck
