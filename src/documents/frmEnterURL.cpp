// SPDX-License-Identifier: GPL-3.0-or-later
// "Open URL": the address to fetch, typed or picked from bookmarks or a link file, and where
// to save the page.
#include "documents/frmEnterURL.h"

#include "documents/Favourites.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "base/mDateien.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// isInProject may be empty, in which case chooseSaveName skips the project check; activeFile is
// read only by bookmarkClicked, to build the address for an anchor inside the bookmark file.
frmEnterURL::frmEnterURL(std::function<bool(const QString &)> isInProject,
                         const QString &activeFile, QWidget *parent)
    : QDialog(parent), m_isInProject(std::move(isInProject)), m_activeFile(activeFile)
{
    setObjectName(QStringLiteral("frmEnterURL"));
    setWindowTitle(QStringLiteral("Open URL"));

    m_address = new QLineEdit;
    m_address->setObjectName(QStringLiteral("txtAddress"));
    m_address->setMinimumWidth(360);
    m_save = new QCheckBox(QStringLiteral("Save to &local system"));
    m_save->setObjectName(QStringLiteral("chkSave"));
    m_saveAs = new QLineEdit;
    m_saveAs->setObjectName(QStringLiteral("txtSaveAs"));
    auto *browse = new QPushButton;
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    browse->setToolTip(QStringLiteral("Save as"));
    auto *ns = new QPushButton(QStringLiteral("&NS Bookmark"));
    ns->setObjectName(QStringLiteral("cmdNS"));
    auto *ie = new QPushButton(QStringLiteral("&Favorites"));
    ie->setObjectName(QStringLiteral("cmdIE"));

    auto *form = new QFormLayout;
    auto *addressLabel = new QLabel(QStringLiteral("&Address:"));
    addressLabel->setBuddy(m_address);
    form->addRow(addressLabel, m_address);
    form->addRow(m_save);
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(m_saveAs, 1);
    saveRow->addWidget(browse);
    auto *fileLabel = new QLabel(QStringLiteral("&Filename:"));
    fileLabel->setBuddy(m_saveAs);
    form->addRow(fileLabel, saveRow);
    auto *sources = new QHBoxLayout;
    sources->addWidget(ns);
    sources->addWidget(ie);
    sources->addStretch(1);
    form->addRow(sources);

    // Return in a text box means "Open", never one of these.
    for (QPushButton *b : {browse, ns, ie}) b->setAutoDefault(false);

    // The bookmark frame stays hidden until showBookmarks fills it, and it is added with stretch
    // 1, so once shown the list takes any extra height.
    auto *frame = new QGroupBox(QStringLiteral("Netscape Bookmarks"));
    m_bookmarkFrame = frame;
    m_fileName = new QLabel;
    m_fileName->setObjectName(QStringLiteral("lblFileName"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lstNSBookmark"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_fileName);
    frameLayout->addWidget(m_list);
    frame->hide();

    auto *buttons = new QDialogButtonBox;
    m_open = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    // Open is the default button, so Return in any text box accepts; it starts disabled because
    // the address box starts empty.
    m_open->setDefault(true);
    m_open->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    QPushButton *help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [] { mHelpView::ShowHelp(mHelp::CtxOpenURL); });
    mHelpView::InstallF1(this, mHelp::CtxOpenURL);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frame, 1);
    layout->addWidget(buttons);

    // textChanged fires for setText as well as for typing, so an address set from a bookmark or a
    // link file enables Open too, and clearing the box disables it again.
    connect(m_address, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_open->setEnabled(!text.isEmpty()); });
    // A non-empty file name checks the save box and clearing the name unchecks it; the box can
    // still be toggled by hand.
    connect(m_saveAs, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_save->setChecked(!text.isEmpty()); });
    connect(browse, &QPushButton::clicked, this, &frmEnterURL::chooseSaveName);
    connect(ns, &QPushButton::clicked, this, &frmEnterURL::chooseBookmarkFile);
    connect(ie, &QPushButton::clicked, this, &frmEnterURL::chooseLinkFile);
    // currentRowChanged fires for keyboard moves as well as clicks, and with -1 when the list
    // loses its current row; bookmarkClicked ignores that.
    connect(m_list, &QListWidget::currentRowChanged, this, &frmEnterURL::bookmarkClicked);
    // Both roles go through QDialog::accept or reject and so through done, which is where m_cancel
    // is set.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// These read straight from the widgets, so they are meant for use after exec returns and while the
// dialog still exists.
QString frmEnterURL::address() const { return m_address->text(); }
bool frmEnterURL::saveChosen() const { return m_save->isChecked(); }
QString frmEnterURL::saveAs() const { return m_saveAs->text(); }

// m_cancel is false only for an accepted close; Escape, Cancel and the window's close button all
// reach here with another result.
void frmEnterURL::done(int result)
{
    m_cancel = result != QDialog::Accepted;
    QDialog::done(result);
}

void frmEnterURL::chooseBookmarkFile()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Bookmarkfile");
    request.filter = QStringLiteral("HTML Files (*.htm *.html);;All Files (*)");
    // The file dialog opens in the folder Favourites::BookmarkFolder gives for the home directory;
    // only the first chosen file is loaded, and choosing none leaves the current list as it was.
    request.directory = Favourites::BookmarkFolder(QDir::homePath());
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (!chosen.isEmpty()) showBookmarks(chosen.first());
}

void frmEnterURL::showBookmarks(const QString &bookmarkFile)
{
    Hourglass busy;
    // The bookmark file is kept because bookmarkClicked needs it to turn '#' anchors into full
    // addresses.
    m_bookmarkFile = bookmarkFile;
    m_fileName->setText(bookmarkFile);
    // The list is cleared and m_bookmarks replaced together, so list row n is always
    // m_bookmarks[n], which is the pairing bookmarkClicked indexes by.
    m_list->clear();
    m_bookmarks = Favourites::BookmarkLinks(bookmarkFile);
    QStringList captions;
    captions.reserve(m_bookmarks.size());
    for (const mHTML::FoundLink &link : std::as_const(m_bookmarks)) captions << link.caption;
    m_list->addItems(captions);
    m_bookmarkFrame->show();
}

void frmEnterURL::bookmarkClicked(int row)
{
    // Rejects the -1 of a list with no current row and any row without a matching link.
    if (row < 0 || row >= m_bookmarks.size()) return;
    const QString target = m_bookmarks.at(row).address;
    // An address starting with '#' is an anchor inside the bookmark file itself, so the URL
    // mDateien::File2URL makes for that file against the active file goes in front: '#top' becomes
    // that URL followed by '#top'.
    if (target.startsWith(u'#'))
        m_address->setText(mDateien::File2URL(m_bookmarkFile, m_activeFile, true) + target);
    else
        m_address->setText(target);
}

// Takes an Internet shortcut (.url) or a .desktop entry from a dialog opened in the home
// directory; only the first chosen file is used.
void frmEnterURL::chooseLinkFile()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Internet Shortcut");
    request.filter = QStringLiteral(
        "Internet Shortcuts (*.url *.desktop);;All Files (*)");
    request.directory = QDir::homePath();
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (!chosen.isEmpty()) takeLinkFile(chosen.first());
}

void frmEnterURL::takeLinkFile(const QString &linkFile)
{
    // Whatever address the link file yields replaces the box, even an empty one, and an empty one
    // then disables Open.
    m_address->setText(Favourites::LinkFileAddress(linkFile));
}

void frmEnterURL::chooseSaveName()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save as");
    request.filter = QStringLiteral("HTML Files (*.htm);;All Files (*)");
    // The save dialog starts from the name already in the field.
    request.fileName = m_saveAs->text();
    const QString name = Prompter::instance().saveFile(request);
    if (name.isEmpty()) return;
    // A name the project already holds is refused with a message and not written to the field.
    if (m_isInProject && m_isInProject(name)) {
        Prompter::instance().message(
            QStringLiteral("There is already a file with this name in the project.\n"
                           "Choose another name, or remove this file from the project."),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    // Setting the name also checks the save box through the textChanged connection.
    m_saveAs->setText(name);
}
