// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on a real editor go in as the explorer's default insertion: a link around the
// selection, a picture at the caret, style sheets and scripts above </HEAD>.
#include "base/AppPaths.h"
#include "app/frmMain.h"
#include "documents/DocumentInsertion.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "platform/EditControl.h"
#include "markup/PrintQString.h"
#include "support/MainWindowTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainInsertFile : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("site/css")));
    }
    frmDocument *open(const QByteArray &text)
    {
        const QString page = m_dir.filePath("site/page.htm");
        QFile f(page);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        return m_main->fileCommands()->LoadNewDoc(page);
    }
    QString site(const char *name) const { return m_dir.filePath(QLatin1String("site/") + name); }

};

TEST_F(MainInsertFile, DroppedFilesGoWhereTheirKindBelongs)
{
    frmDocument *doc = open("<html>\r\n<head>\r\n  <title>T</title>\r\n  </Head>\r\n"
                            "<body>see here</body>\r\n</html>");
    ASSERT_NE(doc, nullptr);
    EditControl *e = doc->htmText();
    e->setFindText(QStringLiteral("user's search"));
    e->SetSel({4, 10, 4, 14});  // "here"
    // Each file in turn: the link wraps the selection, then the style sheet moves the caret.
    emit e->FilesDropped({site("other page.htm"), site("css/main.css"), site("README")});
    EXPECT_EQ(e->Text(),
              "<html>\r\n<head>\r\n  <title>T</title>\r\n"
              "  <LINK rel=\"stylesheet\" href=\"css/main.css\" type=\"text/css\">\r\n"
              "  </Head>\r\n<body>see <A href=\"other%20page.htm\">here</A></body>\r\n</html>");
    EXPECT_EQ(e->FindText(), "user's search");
    EXPECT_TRUE(doc->Save());

    // Without </HEAD> the script goes to the very start.
    e->setText(QStringLiteral("<p>x</p>"));
    e->SetSel({0, 3, 0, 3});
    emit e->FilesDropped({site("app.JS")});
    EXPECT_EQ(e->Text(), "<SCRIPT language=\"JavaScript 1.1\" src=\"app.JS\" "
                         "type=\"text/javascript\"></SCRIPT>\r\n<p>x</p>");

    // A picture that does not exist: the bare tag at the caret.
    e->setText(QStringLiteral("<p></p>"));
    e->SetSel({0, 3, 0, 3});
    EXPECT_EQ(m_main->fileCommands()->insertion().InsertFileByType(site("gone.gif"), doc->Filename()),
              "<IMG src=\"gone.gif\" border=\"0\">");
    EXPECT_EQ(e->Text(), "<p><IMG src=\"gone.gif\" border=\"0\"></p>");
}

} // namespace
