// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmProjOptions.h"

#include "platform/Prompter.h"
#include "projects/ProjectModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds every page from the project's current values, so the dialog shows the stored settings;
// the project only changes on OK, and Cancel leaves it untouched.
frmProjOptions::frmProjOptions(ProjectModel &project, std::function<void(int)> showHelp,
                               QWidget *parent)
    : QDialog(parent), m_project(project), m_showHelp(std::move(showHelp))
{
    setObjectName(QStringLiteral("frmProjOptions"));
    setWindowTitle(QStringLiteral("Projectoptions"));
    m_tabs = new QTabWidget(this);

    auto *dirs = new QWidget;
    auto *grid = new QGridLayout(dirs);
    int row = 0;
    // Adds a caption spanning both columns and, below it, the edit with its browse button, so each
    // call advances row (captured by reference) by two; the button's name comes from the edit's,
    // e.g. "txtRootDir" gives "cmdBrowseRootDir".
    auto folderRow = [&](const QString &caption, const QString &value, const char *name) {
        auto *edit = new QLineEdit(value);
        edit->setObjectName(QLatin1String(name));
        auto *browse = new QToolButton;
        browse->setObjectName(
            QString::fromLatin1(name).replace(QLatin1String("txt"), QLatin1String("cmdBrowse")));
        browse->setText(QStringLiteral("..."));
        browse->setToolTip(QStringLiteral("Browse"));
        grid->addWidget(new QLabel(caption), row++, 0, 1, 2);
        grid->addWidget(edit, row, 0);
        grid->addWidget(browse, row++, 1);
        // The click hands over this row's own edit and caption, so each browse button fills only
        // its own field.
        connect(browse, &QToolButton::clicked, this,
                [this, edit, caption] { browseFolder(edit, caption); });
        return edit;
    };
    m_rootDir = folderRow(QStringLiteral("Root Directory from your Homepage:"),
                          project.rootDir(), "txtRootDir");
    m_imageDir = folderRow(QStringLiteral("Picturesdirectory:"), project.imageDir(),
                           "txtImageDir");
    m_cssDir = folderRow(QStringLiteral("Style Sheets Directory:"), project.cssDir(),
                         "txtCSSDir");
    m_jsDir = folderRow(QStringLiteral("JavaScript Directory:"), project.jsDir(), "txtJSDir");

    m_indexFile = new QComboBox;
    m_indexFile->setObjectName(QStringLiteral("cboIndexFile"));
    // Editable, so the index file may be any text, not only a member name.
    m_indexFile->setEditable(true);
    QStringList members = project.members();
    members.sort();
    m_indexFile->addItems(members);
    // Set after the items are added; a stored index file that is not among the members still shows
    // as the text.
    m_indexFile->setCurrentText(project.indexFile());
    // Counts the project's members, e.g. 12 members gives "12 Files"; the label sits beside the
    // Indexfile caption.
    m_fileCount = new QLabel(QString::number(members.size()) + QStringLiteral(" Files"));
    auto *browseIndexButton = new QToolButton;
    browseIndexButton->setObjectName(QStringLiteral("cmdBrowseIndexFile"));
    browseIndexButton->setText(QStringLiteral("..."));
    browseIndexButton->setToolTip(QStringLiteral("Browse"));
    connect(browseIndexButton, &QToolButton::clicked, this, &frmProjOptions::browseIndex);
    grid->addWidget(new QLabel(QStringLiteral("Indexfile:")), row, 0);
    grid->addWidget(m_fileCount, row++, 1);
    grid->addWidget(m_indexFile, row, 0);
    grid->addWidget(browseIndexButton, row++, 1);
    // Stretch on the row after the last one keeps the fields packed at the top of the page.
    grid->setRowStretch(row, 1);
    m_tabs->addTab(dirs, QStringLiteral("Directories"));

    auto *http = new QWidget;
    auto *httpLayout = new QVBoxLayout(http);
    auto *note = new QLabel(QStringLiteral("This works only with already saved files."));
    note->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_replaceRoot =
        new QCheckBox(QStringLiteral("Replace the Root Directory with the HTTP Address"));
    m_replaceRoot->setObjectName(QStringLiteral("chkReplaceRoot"));
    m_replaceRoot->setChecked(project.replaceRoot());
    m_serverAdd = new QLineEdit(project.serverAdd());
    m_serverAdd->setObjectName(QStringLiteral("txtServerAdd"));
    httpLayout->addWidget(note);
    httpLayout->addWidget(m_replaceRoot);
    httpLayout->addWidget(new QLabel(QStringLiteral("Address (with \"http://\"):")));
    httpLayout->addWidget(m_serverAdd);
    httpLayout->addStretch(1);
    m_tabs->addTab(http, QStringLiteral("HTTP Server"));

    auto *various = new QWidget;
    auto *variousLayout = new QVBoxLayout(various);
    m_lineDel = new QComboBox;
    m_lineDel->setObjectName(QStringLiteral("cboLineDel"));
    m_lineDel->addItems({QStringLiteral("Windows (CR + LF)"), QStringLiteral("UNIX (LF)")});
    // A stored value of 1 picks the UNIX entry; any other value shows Windows, and OK then saves
    // index 0 for it.
    m_lineDel->setCurrentIndex(project.lineDel() == 1 ? 1 : 0);
    variousLayout->addWidget(new QLabel(QStringLiteral("Linebreak:")));
    variousLayout->addWidget(m_lineDel);
    variousLayout->addStretch(1);
    m_tabs->addTab(various, QStringLiteral("Various"));

    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // The Help role neither accepts nor rejects, so this button is wired through its own clicked
    // signal.
    QPushButton *help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmProjOptions::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // An empty callback makes Help do nothing; 71 is the context number handed to it.
        if (m_showHelp)
            m_showHelp(71);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    // Fixes the size to the layout's natural size, widened to at least 480 pixels; the height
    // stays as the hint gives it.
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

void frmProjOptions::browseFolder(QLineEdit *field, const QString &caption)
{
    // An empty field starts the folder prompt at the root directory's current text, which may
    // itself be empty.
    const QString start = field->text().isEmpty() ? m_rootDir->text() : field->text();
    const QString folder = Prompter::instance().folder(caption, start);
    // An empty result, as from a cancelled prompt, leaves the field as it was.
    if (!folder.isEmpty())
        field->setText(folder);
}

void frmProjOptions::browseIndex()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Browse");
    request.filter = QStringLiteral("HTML Files (*.htm *.html);;All Files (*)");
    request.fileName = m_indexFile->currentText();
    // Only the first chosen file is used; choosing none leaves the combo unchanged.
    const QStringList files = Prompter::instance().openFiles(request);
    if (files.isEmpty())
        return;
    const QString file = files.constFirst();
    // A project member is taken at once; any other file needs a Yes, and any other answer keeps
    // the previous text.
    if (!m_project.isMember(file)
        && Prompter::instance().message(
               QStringLiteral("This file isn't a member of your current Project, use it anyway?"),
               Prompter::Question, Prompter::YesNo)
            != Prompter::Yes)
        return;
    m_indexFile->setCurrentText(file);
}

void frmProjOptions::cmdOK_Click()
{
    // Writes every field, changed or not, straight from the widgets; text is stored as typed.
    m_project.setRootDir(m_rootDir->text());
    m_project.setImageDir(m_imageDir->text());
    m_project.setCssDir(m_cssDir->text());
    m_project.setJsDir(m_jsDir->text());
    m_project.setIndexFile(m_indexFile->currentText());
    m_project.setReplaceRoot(m_replaceRoot->isChecked());
    m_project.setServerAdd(m_serverAdd->text());
    // The combo index is the stored value: 0 for Windows, 1 for UNIX.
    m_project.setLineDel(m_lineDel->currentIndex());
    // Marks the project as changed even when no value differs, then closes with the Accepted
    // result.
    m_project.setSaved(false);
    accept();
}
