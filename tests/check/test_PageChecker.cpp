// SPDX-License-Identifier: GPL-3.0-or-later
// The page checker: one small page per rule with the finding's place and weight, silencing
// comments and switched-off rules.
#include "check/PageChecker.h"

#include <gtest/gtest.h>

using pagecheck::Finding;
using pagecheck::Findings;
using pagecheck::RuleSet;
using pagecheck::Severity;

namespace {

// A page that passes every rule; the body's text starts on line 9.
QByteArray wrap(const QByteArray &body)
{
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width\">\n"
           "<title>T</title>\n"
           "</head>\n"
           "<body>\n"
           + body + "\n</body>\n</html>\n";
}

// Builds a Page from an empty string, the raw bytes and an encoding name, and checks it against
// the given rules. The defaults are the default rule set and UTF-8, which agrees with the charset
// that wrap declares.
Findings checked(const QByteArray &text, const RuleSet &rules = RuleSet::defaults(),
                 const QString &encoding = QStringLiteral("UTF-8"))
{
    return pagecheck::checkPage({QString(), text, encoding}, rules);
}

// Formats each finding as "line:column severity message [rule]", one per line. It is used only in
// failure messages, so that a failed expectation prints everything the checker found.
QString describe(const Findings &findings)
{
    QString text;
    for (const Finding &f : findings) {
        text += QStringLiteral("%1:%2 %3 %4 [%5]\n")
                    .arg(f.line)
                    .arg(f.column)
                    .arg(pagecheck::severityName(f.severity), f.message, f.rule);
    }
    return text;
}

} // namespace

// An unknown name such as "&chips;", and "</em>" or "</b>" inside a comment, a script string or an
// attribute value, must all pass without a finding. Any finding fails the test and is printed.
TEST(PageChecker, ACleanPageHasNoFindings)
{
    // A name that is no character reference stays text, as browsers show it.
    // End tags in a comment, a script and an attribute are text, not stray tags.
    const Findings findings = checked(wrap("<h1>A</h1>\n<p>Text &amp; more &chips;.</p>\n"
                                           "<div><form action=\"s\"><label>Q <input name=\"q\">"
                                           "</label></form></div>\n<!-- </em> -->"
                                           "<script>let s = \"</em>\";</script>"
                                           "<p title=\"</b>\">x</p>"));
    EXPECT_TRUE(findings.empty()) << describe(findings).toStdString();
}

TEST(PageChecker, EachRuleFindsItsFaultAtItsPlace)
{
    // Line and column are counted from 1. The message field only has to be contained in the
    // finding's message, so the misnested row, whose message is empty, matches on rule and place
    // alone.
    struct Row {
        const char *name;
        QByteArray page;
        const char *rule;
        int line, column;
        Severity severity;
        const char *message;   // a part of the message
    };
    const QByteArray head4 =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
        "\"http://www.w3.org/TR/html4/strict.dtd\">\n<html lang=\"en\"><head><title>T</title>"
        "</head><body>\n";
    const Row rows[] = {
        {"stray end tag", wrap("<p>a</span></p>"), "parse-error", 9, 5, Severity::Error,
         "Stray end tag “span”"},
        {"stray end tag the parser drops silently", wrap("<p>a</p>\n</em>"), "parse-error",
         10, 1, Severity::Error, "Stray end tag “em”"},
        {"stray end tag inside text", wrap("<p>a </a> b</p>"), "parse-error", 9, 6,
         Severity::Error, "Stray end tag “a”"},
        {"text directly in a table", wrap("<table>x<tr><td>a</td></tr></table>"),
         "parse-error", 9, 8, Severity::Error, "Text not allowed in element “table”"},
        {"end tag with open elements", wrap("<div><span>a</div>"), "parse-error", 9, 13,
         Severity::Error, "End tag “div” seen, but there were open elements"},
        {"unclosed element", wrap("<div><span>a</div>"), "parse-error", 9, 6, Severity::Error,
         "Unclosed element “span”"},
        {"p end tag without p", wrap("</p>"), "parse-error", 9, 1, Severity::Error,
         "No “p” element in scope"},
        {"misnested", wrap("<b><i>x</b></i>"), "parse-error", 9, 8, Severity::Error, ""},
        {"self-closing div", wrap("<div/>x</div>"), "parse-error", 9, 1, Severity::Error,
         "Self-closing"},
        {"duplicate attribute", wrap("<p class=\"a\" class=\"b\">x</p>"),
         "duplicate-attribute", 9, 14, Severity::Error, "Duplicate attribute “class”"},
        {"reference without digits", wrap("<p>a &#; b</p>"), "char-ref", 9, 6,
         Severity::Error, "no digits"},
        {"heading closed by another level", wrap("<h2>a</h3>"), "parse-error", 9, 6,
         Severity::Error, "End tag “h3” seen, but there were open elements"},
        {"reference without semicolon", wrap("<p>&copy 2020</p>"), "char-ref", 9, 4,
         Severity::Error, "semicolon"},
        {"no doctype", "<html lang=\"en\"><head><title>T</title></head><body></body></html>",
         "doctype", 1, 1, Severity::Error, "Expected “<!DOCTYPE html>”"},
        {"HTML 4 doctype", head4 + "<p>x</p></body></html>", "doctype", 1, 1,
         Severity::Error, "doctype. Expected"},
        {"no language", "<!DOCTYPE html>\n<html><head><title>T</title></head></html>",
         "html-lang", 2, 1, Severity::Warning, "“lang”"},
        {"no title", "<!DOCTYPE html>\n<html lang=\"en\"><head>\n</head></html>", "title", 3,
         1, Severity::Error, "“title”"},
        {"empty title", "<!DOCTYPE html>\n<html lang=\"en\"><head><title> </title></head>",
         "title", 2, 31, Severity::Error, "must not be empty"},
        {"two charsets",
         wrap("").replace("<title>", "<meta charset=\"utf-8\">\n<title>"), "charset", 6, 1,
         Severity::Error, "More than one"},
        {"no viewport", wrap("").replace("<meta name=\"viewport\" content=\"width=device-width\">",
                                         ""),
         "viewport", 7, 1, Severity::Warning, "viewport"},
        {"duplicate id", wrap("<p id=\"a\">x</p><p id=\"a\">y</p>"), "duplicate-id", 9, 16,
         Severity::Error, "Duplicate ID “a”"},
        {"picture without alt", wrap("<img src=\"a.png\">"), "img-alt", 9, 1, Severity::Error,
         "“alt”"},
        {"link without text", wrap("<a href=\"b.html\"> </a>"), "link-text", 9, 1,
         Severity::Warning, "without text"},
        {"control without label", wrap("<form><input name=\"q\"></form>"), "form-label", 9,
         7, Severity::Warning, "“input”"},
        {"heading skips", wrap("<h1>a</h1><h3>b</h3>"), "heading-order", 9, 11,
         Severity::Warning, "“h2”"},
        {"empty heading", wrap("<h2> </h2>"), "heading-empty", 9, 1, Severity::Warning,
         "Empty heading"},
        {"obsolete element", wrap("<center>x</center>"), "obsolete-element", 9, 1,
         Severity::Error, "CSS"},
        {"obsolete element in HTML 4", head4 + "<center>x</center></body></html>",
         "obsolete-element", 3, 1, Severity::Info, "obsolete"},
        {"obsolete attribute", wrap("<table bgcolor=\"red\"><tr><td>x</td></tr></table>"),
         "obsolete-attribute", 9, 8, Severity::Warning, "“bgcolor”"},
        {"border on a picture", wrap("<img src=\"a.png\" alt=\"\" border=\"0\">"),
         "obsolete-attribute", 9, 25, Severity::Warning, "“border”"},
    };
    // A row passes when any finding matches its rule, line, column and message part; other
    // findings on the same page are allowed.
    for (const Row &row : rows) {
        const Findings findings = checked(row.page);
        const auto it = std::find_if(findings.begin(), findings.end(), [&](const Finding &f) {
            return f.rule == QLatin1String(row.rule) && f.line == row.line
                   && f.column == row.column && f.message.contains(QString::fromUtf8(row.message));
        });
        // ASSERT ends the test here, because the next line would dereference end() if nothing
        // matched. Severity is checked separately, so a wrong weight is reported as such rather
        // than as a missing finding.
        ASSERT_NE(it, findings.end()) << row.name << ":\n" << describe(findings).toStdString();
        EXPECT_EQ(it->severity, row.severity) << row.name;
    }
}

TEST(PageChecker, EncodingDeclarationMustAgreeWithTheFile)
{
    const QByteArray page = wrap("<p>x</p>");
    EXPECT_TRUE(checked(page, RuleSet::defaults(), QStringLiteral("UTF-8")).empty());
    const Findings findings = checked(page, RuleSet::defaults(), QStringLiteral("windows-1252"));
    ASSERT_EQ(findings.size(), 1u) << describe(findings).toStdString();
    EXPECT_EQ(findings[0].rule, QStringLiteral("charset"));
    EXPECT_EQ(findings[0].line, 4);
}

TEST(PageChecker, CommentsAndRuleSetsSwitchRulesOff)
{
    const QByteArray faulty = wrap("<img src=\"a.png\"><center>x</center>");
    // Joins the rule ids in finding order. The img element comes before center in the page, so
    // img-alt is listed first.
    const auto rulesOf = [](const Findings &findings) {
        QStringList ids;
        for (const Finding &f : findings)
            ids.append(f.rule);
        return ids.join(u' ');
    };
    EXPECT_EQ(rulesOf(checked(faulty)), QStringLiteral("img-alt obsolete-element"));
    // A comment silences rules and categories on its page only.
    QByteArray silenced = faulty;
    // The comment names one rule id and one category, "obsolete", which covers obsolete-element.
    // It is placed right after the body tag.
    silenced.replace("<body>", "<body><!-- pennimore-ignore: img-alt obsolete -->");
    EXPECT_EQ(rulesOf(checked(silenced)), QString());

    RuleSet rules = RuleSet::defaults();
    QString error;
    // Switching a category off turns off each of its rules. toList then lists them one by one,
    // each with a minus.
    ASSERT_TRUE(rules.apply(QStringLiteral("-obsolete"), &error)) << error.toStdString();
    EXPECT_EQ(rulesOf(checked(faulty, rules)), QStringLiteral("img-alt"));
    EXPECT_EQ(rules.toList(), QStringLiteral("-obsolete-element,-obsolete-attribute"));
    // Entries are separated by commas, and a space after a comma is accepted. Later entries
    // override earlier ones, rule by rule.
    ASSERT_TRUE(rules.apply(QStringLiteral("+obsolete-element, -img-alt"), &error));
    EXPECT_EQ(rulesOf(checked(faulty, rules)), QStringLiteral("obsolete-element"));

    // An unknown name makes apply fail and puts the name in the error text. The set keeps its
    // earlier state, as obsolete-element still being on shows.
    EXPECT_FALSE(rules.apply(QStringLiteral("-img-alt,+nosuch"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nosuch")));
    EXPECT_TRUE(rules.enabled(QStringLiteral("obsolete-element")));   // unchanged
}

TEST(PageChecker, ALibraryAddsACategoryOffByDefault)
{
    // The fields are the rule id, its category, its weight, whether it is on by default (here
    // false) and a description. Enabling the category "+extra" turns the rule on, and toList then
    // records that as "+test-extra".
    pagecheck::addRules({{QStringLiteral("test-extra"), QStringLiteral("extra"),
                      Severity::Info, false, QStringLiteral("A later category")}});
    RuleSet rules = RuleSet::defaults();
    EXPECT_FALSE(rules.enabled(QStringLiteral("test-extra")));
    QString error;
    ASSERT_TRUE(rules.apply(QStringLiteral("+extra"), &error));
    EXPECT_TRUE(rules.enabled(QStringLiteral("test-extra")));
    EXPECT_EQ(rules.toList(), QStringLiteral("+test-extra"));

    // Its checks run on every page; their findings count only while the rule is on.
    pagecheck::addProvider([](const pagecheck::Page &, const html5::Tree &, const RuleSet &,
                          Findings &findings) {
        Finding extra;
        extra.offset = 16;   // line 2, column 1
        extra.severity = Severity::Info;
        extra.rule = QStringLiteral("test-extra");
        extra.message = QStringLiteral("extra");
        findings.push_back(extra);
    });
    const QByteArray text = wrap("<p>x</p>");
    EXPECT_TRUE(checked(text).empty());
    const Findings findings = checked(text, rules);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[0].column, 1);
}
