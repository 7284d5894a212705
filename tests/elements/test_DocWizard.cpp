// SPDX-License-Identifier: GPL-3.0-or-later
// The document wizard's page and its remembered answers, and the list files it reads.
#include "markup/PrintQString.h"
#include "base/mINI.h"
#include "elements/DocWizard.h"
#include "markup/ListFile.h"

#include "support/TestEnv.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// With no user name in the context, the author meta has empty content.
const QString kAuthor = QStringLiteral("\t<META name=\"author\" content=\"\">");
// The generator line carries the context's version 1.2.3 and the fixed "[de]".
const QString kGenerator =
    QStringLiteral("\t<META name=\"generator\" content=\"Pennimore V.1.2.3 [de]\">");

// Context with the given tag case and version 1.2.3. All other fields keep their defaults.
DocWizard::Context context(bool lower = false)
{
    DocWizard::Context c;
    c.tagLcase = lower;
    c.version = QStringLiteral("1.2.3");
    return c;
}

// The smallest useful input: an HTML5 doctype and a title, with every other field empty.
DocWizard::Fields titleOnly()
{
    DocWizard::Fields f;
    f.docType = QStringLiteral("<!DOCTYPE html>");
    f.title = QStringLiteral("Home");
    return f;
}

// Joins with CRLF and adds none after the last line, matching the Build output.
QString lines(const QStringList &l) { return l.join(QStringLiteral("\r\n")); }

} // namespace

TEST(DocWizardBuild, PagesOfTheEdgeCases)
{
    struct Row {
        const char *name;
        std::function<void(DocWizard::Fields &)> edit;
        bool lower;
        QString expected;
    };
    // Common first lines of an HTML5 page. With tag case off, tag names are upper case.
    const QStringList head{"<!DOCTYPE html>", "<HTML>", "<HEAD>", "\t<TITLE>Home</TITLE>"};
    // HTML 4 pages take the colours as body attributes.
    const QString html4 = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">");
    const QStringList head4{html4, "<HTML>", "<HEAD>", "\t<TITLE>Home</TITLE>"};
    // Three empty lines between the body tags. Joined with CRLF, the page ends in "</HTML>" with
    // no line break after it.
    const QStringList tail{"", "", "", "</BODY>", "</HTML>"};
    const Row rows[] = {
        {"title only", [](DocWizard::Fields &) {}, false,
         lines(head + QStringList{kAuthor, kGenerator, "</HEAD>", "<BODY>"} + tail)},
        {"tag case on lowers the six names only", [](DocWizard::Fields &f) {
             // The stylesheet path is made relative to the page's folder, with the space
             // percent-encoded: "/site/css/a b.css" from "/site/index.htm" gives "css/a%20b.css".
             // Tag case changes only html, head, title, meta, link and body, not attribute values.
             f.language = "de"; f.css = "/site/css/a b.css"; f.fileName = "/site/index.htm";
         }, true,
         lines({"<!DOCTYPE html>", "<html>", "<head>", "\t<title>Home</title>",
                "\t<meta http-equiv=\"content-language\" content=\"de\">",
                "\t<meta name=\"author\" content=\"\">",
                "\t<meta name=\"generator\" content=\"Pennimore V.1.2.3 [de]\">",
                "\t<link rel=\"stylesheet\" href=\"css/a%20b.css\" type=\"text/css\">",
                "</head>", "<body>", "", "", "", "</body>", "</html>"})},
        {"both search engine boxes", [](DocWizard::Fields &f) {
             // Both boxes give a single robots meta with "noindex,nofollow". A single box gives
             // just its own word.
             f.noIndex = f.noFollow = true;
         }, false,
         lines(head + QStringList{kAuthor, kGenerator,
                                  "\t<META name=\"robots\" content=\"noindex,nofollow\">",
                                  "</HEAD>", "<BODY>"} + tail)},
        {"only nofollow", [](DocWizard::Fields &f) { f.noFollow = true; }, false,
         lines(head + QStringList{kAuthor, kGenerator,
                                  "\t<META name=\"robots\" content=\"nofollow\">", "</HEAD>",
                                  "<BODY>"} + tail)},
        {"white background only", [html4](DocWizard::Fields &f) {
             // In HTML 4 the background colour goes into the body tag as bgcolor, and empty
             // colours are left out.
             f.docType = html4; f.colors[0] = "#FFFFFF";
         }, false,
         lines(head4 + QStringList{kAuthor, kGenerator, "</HEAD>", "<BODY bgcolor=\"#FFFFFF\">"}
               + tail)},
        {"html5 colours and background in a style element", [](DocWizard::Fields &f) {
             f.fileName = "/w/p.htm"; f.backPic = "/w/img/bg.png";
             // Colour slots are background, text, link, visited and active. Slot 3 is empty here,
             // so no a:visited rule is written. For HTML5 the colours and the background image go
             // into a style element instead of body attributes.
             f.colors = {"#000000", "#111111", "#222222", "", "#444444"};
         }, true,
         lines({"<!DOCTYPE html>", "<html>", "<head>", "\t<title>Home</title>",
                "\t<meta name=\"author\" content=\"\">",
                "\t<meta name=\"generator\" content=\"Pennimore V.1.2.3 [de]\">",
                "\t<style>",
                "\tbody { background-image: url(\"img/bg.png\"); background-color: #000000; "
                "color: #111111 }",
                "\ta:link { color: #222222 }", "\ta:active { color: #444444 }", "\t</style>",
                "</head>", "<body>", "", "", "", "</body>", "</html>"})},
        {"every field in its order", [html4](DocWizard::Fields &f) {
             // Shows the order of the head lines, http-equiv metas first and name metas after the
             // author and generator lines. Quotes in the description become &quot;.
             f.docType = html4;
             f.fileName = "/w/p.htm"; f.backPic = "/w/img/bg.png";
             f.colors = {"#000000", "#111111", "#222222", "#333333", "#444444"};
             f.language = "en"; f.copyright = "Ann - 2026"; f.email = "a@b.c";
             f.creationDate = "1.1.2026"; f.expiresDate = "2.2.2026";
             f.type = "text/html; charset=utf-8"; f.keywords = "a,b";
             f.description = "Say \"hi\""; f.noIndex = true; f.revisit = "30 days";
         }, false,
         lines(head4 + QStringList{
             "\t<META http-equiv=\"content-language\" content=\"en\">",
             "\t<META http-equiv=\"copyright\" content=\"Ann - 2026\">",
             "\t<META http-equiv=\"reply-to\" content=\"a@b.c\">",
             "\t<META http-equiv=\"creation-date\" content=\"1.1.2026\">",
             "\t<META http-equiv=\"expires\" content=\"2.2.2026\">",
             "\t<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">",
             kAuthor, kGenerator,
             "\t<META name=\"keywords\" content=\"a,b\">",
             "\t<META name=\"description\" content=\"Say &quot;hi&quot;\">",
             "\t<META name=\"robots\" content=\"noindex\">",
             "\t<META name=\"revisit-after\" content=\"30 days\">",
             "</HEAD>",
             "<BODY background=\"img/bg.png\" bgcolor=\"#000000\" text=\"#111111\" "
             "link=\"#222222\" vlink=\"#333333\" alink=\"#444444\">"} + tail)},
    };
    // Each row starts from the title-only fields, applies its own edit and builds with its own tag
    // case.
    for (const Row &r : rows) {
        DocWizard::Fields f = titleOnly();
        r.edit(f);
        EXPECT_EQ(DocWizard::Build(f, context(r.lower)), r.expected) << r.name;
    }
}

TEST(DocWizardBuild, AuthorIsTheUsersNameAndAnUnsavedPageLinksAbsolutely)
{
    DocWizard::Fields f = titleOnly();
    f.docType = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">");
    f.backPic = "/pics/bg.gif";
    DocWizard::Context c = context();
    c.userName = "Ann";
    const QString page = DocWizard::Build(f, c);
    EXPECT_TRUE(page.contains("\t<META name=\"author\" content=\"Ann\">\r\n"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("<BODY background=\"file:///pics/bg.gif\">")) << page.toStdString();
    EXPECT_FALSE(page.endsWith("\r\n"));
}

TEST(DocWizardSettings, DefaultsFillEmptyValuesAndSavedAnswersComeBack)
{
    QTemporaryDir dir;
    // The wizard's own answers are kept in wizard.ini. The user's name and e-mail are read from
    // the main settings file.
    const QString wiz = dir.filePath("wizard.ini"), main = dir.filePath("pmop.ini");
    mINI::WriteINI(main, "Pers", "Name", "Ann");
    mINI::WriteINI(main, "Pers", "Email", "ann@example.org");
    // An empty value counts as missing.
    mINI::WriteINI(wiz, "Main", "Title", "");
    mINI::WriteINI(wiz, "MetaTag", "Language", "");
    DocWizard::Lists lists;
    // Seventeen document types, so the default index 15 used below lies inside the list.
    for (int i = 0; i < 17; ++i)
        lists.docTypes << QStringLiteral("type %1").arg(i);
    lists.languages = QStringList{"fr", "de"};
    lists.contentTypes = QStringList{"text/html; charset=utf-8", "text/plain"};

    const DocWizard::Fields f = DocWizard::LoadSettings(wiz, main, 2031, lists);
    EXPECT_EQ(f.title, "Enter here the title from the site");
    EXPECT_EQ(f.docType, "type 15");
    EXPECT_EQ(f.copyright, "Ann - 2031");
    EXPECT_EQ(f.email, "ann@example.org");
    EXPECT_EQ(f.revisit, "30 days");
    // The default language is "en" even though the given list holds only fr and de. The default
    // content type is the first entry of its list.
    EXPECT_EQ(f.language, "en");
    EXPECT_EQ(f.type, "text/html; charset=utf-8");
    EXPECT_FALSE(f.noIndex);
    EXPECT_FALSE(f.noFollow);

    DocWizard::Fields changed = f;
    changed.title = "Mine";
    changed.type = "text/plain";
    changed.colors[3] = "#ABCDEF";
    changed.noFollow = true;
    changed.keywords = "k1,k2";
    // Booleans are stored as "1" and "0".
    DocWizard::SaveSettings(wiz, changed);
    EXPECT_EQ(mINI::GetINIString(wiz, "MetaTag", "NoFollow", "?"), "1");
    EXPECT_EQ(mINI::GetINIString(wiz, "MetaTag", "NoIndex", "?"), "0");
    const DocWizard::Fields again = DocWizard::LoadSettings(wiz, main, 2031, lists);
    // Loading the saved answers gives back every field, the changed ones included.
    EXPECT_EQ(again, changed);
}

TEST(WizardListFiles, ShippedListsHoldTheExpectedEntries)
{
    const QString config = TestEnv::programDir() + "/config/";
    const QStringList types = mMain::ReadListFile(config + "type.txt").entries;
    // At least sixteen types must be shipped, and the one at the default index must be the HTML5
    // doctype.
    ASSERT_GE(types.size(), 16);
    EXPECT_EQ(types.at(DocWizard::kDefaultTypeIndex), "<!DOCTYPE html>");
    for (const QString &t : types)
        EXPECT_TRUE(t.startsWith("<!DOCTYPE ")) << t.toStdString();
    // doctype.txt holds the content-type strings, and the default one comes first.
    EXPECT_EQ(mMain::ReadListFile(config + "doctype.txt").entries.value(0),
              "text/html; charset=utf-8");
    EXPECT_TRUE(mMain::ReadListFile(config + "lang.txt").entries.contains("en"));
    EXPECT_TRUE(mMain::ReadListFile(config + "metan.txt").entries.contains("viewport"));
    EXPECT_TRUE(mMain::ReadListFile(config + "metae.txt").entries.contains("content-type"));
}

TEST(WizardListFiles, DefaultPageIsWellFormedHtmlForXmllint)
{
    // The test is skipped, not failed, on a system without xmllint.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    const QString config = TestEnv::programDir() + "/config/";
    QTemporaryDir dir;
    // Lists are given in the order docTypes, languages, contentTypes.
    DocWizard::Lists lists{mMain::ReadListFile(config + "type.txt").entries,
                           mMain::ReadListFile(config + "lang.txt").entries,
                           mMain::ReadListFile(config + "doctype.txt").entries};
    // Both ini files are missing, so every field takes its default.
    DocWizard::Fields f = DocWizard::LoadSettings(dir.filePath("w.ini"), dir.filePath("p.ini"),
                                                  2026, lists);
    f.noIndex = true;
    f.colors[0] = "#FFFFFF";
    for (bool lower : {false, true}) {
        const QString page = dir.filePath(lower ? "lower.htm" : "upper.htm");
        TestEnv::writeAll(page, DocWizard::Build(f, context(lower)).toUtf8());
        QProcess p;
        // With --noout, xmllint prints only its diagnostics. Empty stdout and stderr together with
        // exit code 0 mean the page parsed without warnings.
        p.start(xmllint, {"--html", "--noout", page});
        // Waits up to 30 seconds for xmllint to finish.
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAllStandardError(), QByteArray()) << lower;
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
    }
}
