// SPDX-License-Identifier: GPL-3.0-or-later
// The workspace of the main window (documents, counters, temporary files, project members)
// and the document state its windows write through.
#include "documents/Document.h"
#include "documents/FileTypes.h"
#include "documents/Workspace.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Workspace, DocumentsCountOnceInTheOrderTheyCame)
{
    Workspace w;
    Document a;
    Document b;
    w.addDocument(&a);
    w.addDocument(&b);
    w.addDocument(&a);      // a window registers once however often it loads
    EXPECT_EQ(w.DocCount(), 2);
    EXPECT_EQ(w.documents(), (QList<Document *>{&a, &b}));
    w.removeDocument(&a);
    w.removeDocument(&a);
    EXPECT_EQ(w.DocCount(), 1);
    EXPECT_EQ(w.documents(), (QList<Document *>{&b}));
}

TEST(Workspace, NewDocumentNumbersNeverRepeat)
{
    Workspace w;
    Document doc;
    EXPECT_EQ(w.NewDocCount(), 0);
    EXPECT_EQ(w.takeNewDocNumber(), 1);
    w.addDocument(&doc);
    w.removeDocument(&doc);
    // Closing a window gives no number back: the next new document is "Unknown 2".
    EXPECT_EQ(w.takeNewDocNumber(), 2);
    EXPECT_EQ(w.NewDocCount(), 2);
    EXPECT_EQ(w.DocCount(), 0);
}

TEST(Workspace, ProjectMembersAreCleanedPathsWithTheirCase)
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Page.htm"));
    TestEnv::writeAll(page, "p");
    Workspace w;
    w.AddProjFile(page);
    w.AddProjFile(QStringLiteral("Unknown 1"));   // a new document's caption is no file
    w.AddProjFile(dir.filePath(QStringLiteral("missing.htm")));
    EXPECT_EQ(w.project().members(), QStringList({page}));
    EXPECT_TRUE(w.HasProjectFiles());

    struct Row {
        const char *name;
        QString caption;
        bool member;
    };
    const Row rows[] = {
        {"same path", page, true},
        {"dot segment", dir.path() + QStringLiteral("/./Page.htm"), true},
        {"parent segment", dir.path() + QStringLiteral("/sub/../Page.htm"), true},
        {"double slash", dir.path() + QStringLiteral("//Page.htm"), true},
        {"other case", dir.filePath(QStringLiteral("page.htm")), false},
        {"other file", dir.filePath(QStringLiteral("Page.html")), false},
        {"new document", QStringLiteral("Unknown 1"), false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(w.IsInProject(r.caption), r.member) << r.name;

    w.RemoveProjFile(dir.path() + QStringLiteral("/./Page.htm"));
    EXPECT_FALSE(w.IsInProject(page));
    EXPECT_FALSE(w.HasProjectFiles());
}

// The mode decides whether a Windows-1252 page writes what it can't hold as references.
TEST(DocumentState, ModeDecidesCharacterReferences)
{
    struct Row {
        const char *name;
        int mode;
        bool charRefs;
    };
    const Row rows[] = {
        {"html", FileTypes::ModeHTML, true},
        {"xml", FileTypes::ModeXML, true},
        {"css", FileTypes::ModeCSS, false},
        {"other", FileTypes::ModeOther, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.htm"));
    const QString text = QStringLiteral("\u00e9\u2192");   // é is in 1252, the arrow is not
    for (const Row &r : rows) {
        TestEnv::writeAll(path, "\xe9");
        Document doc;
        QString read;
        Document::Error error;
        ASSERT_TRUE(doc.load(path, &read, &error)) << r.name;
        ASSERT_EQ(doc.encoding(), Document::Encoding::Windows1252) << r.name;
        doc.setMode(r.mode);
        EXPECT_EQ(doc.mode(), r.mode) << r.name;
        EXPECT_EQ(doc.charRefs(), r.charRefs) << r.name;
        EXPECT_EQ(doc.needsEncodingChange(text), !r.charRefs) << r.name;
        if (r.charRefs) {
            ASSERT_TRUE(doc.save(path, text, &error)) << r.name;
            EXPECT_EQ(TestEnv::readAll(path), QByteArray("\xe9&#8594;")) << r.name;
        }
    }
}

} // namespace
