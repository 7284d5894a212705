// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/frmExternLink.h"

#include "elements/Bookmarks.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// showHelp may be empty, in which case the help button does nothing. The displayed-name field
// starts with selectedText.
frmExternLink::frmExternLink(const QString &selectedText, const QString &docFilename,
                             const QString &home, std::function<void(int)> showHelp,
                             QWidget *parent)
    : QDialog(parent), m_selectedText(selectedText), m_docFilename(docFilename), m_home(home),
      m_showHelp(std::move(showHelp))
{
    setObjectName(QStringLiteral("frmExternLink"));
    setWindowTitle(QStringLiteral("Insert external Link"));

    // Sets the object name and hands the same pointer back with its type kept, so a widget can be
    // made and named in one expression.
    auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    m_service = named(new QComboBox, "cboService");
    // chooseService passes this combo's index straight to ServicePrefix.
    m_service->addItems(ExternLink::Services());
    m_url = named(new QLineEdit, "txtURL");
    m_name = named(new QLineEdit, "txtName");
    m_target = named(new QComboBox, "cboTarget");
    m_target->setEditable(true);
    m_target->addItems({QStringLiteral("_blank"), QStringLiteral("_parent"),
                        QStringLiteral("_self"), QStringLiteral("_top")});
    // With no item chosen and no text, fields().target is empty unless the user picks or types a
    // target.
    m_target->setCurrentIndex(-1);
    m_target->setEditText(QString());
    m_desc = named(new QLineEdit(selectedText), "txtDesc");
    m_title = named(new QLineEdit, "txtLinkTitle");
    m_statbar = named(new QLineEdit, "txtStatbar");

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Protocol:"), m_service);
    form->addRow(QStringLiteral("&URL:"), m_url);
    form->addRow(QStringLiteral("N&ame:"), m_name);
    form->addRow(QStringLiteral("&Target:"), m_target);
    form->addRow(QStringLiteral("D&isplayed Name:"), m_desc);
    form->addRow(QStringLiteral("T&itle:"), m_title);
    form->addRow(QStringLiteral("&Statusbar:"), m_statbar);

    auto *style = new QGroupBox(QStringLiteral("Style"));
    m_styleDefault = named(new QRadioButton(QStringLiteral("&Default")), "optStyle0");
    m_styleButton = named(new QRadioButton(QStringLiteral("B&utton")), "optStyle1");
    m_styleDefault->setChecked(true);
    auto *styleRow = new QHBoxLayout(style);
    styleRow->addWidget(m_styleDefault);
    styleRow->addWidget(m_styleButton);
    styleRow->addStretch();

    auto *buttons = new QDialogButtonBox;
    // OK accepts through its own handler, which clears m_cancel first; the box's accepted signal
    // is not connected. Any other way of closing leaves m_cancel set.
    QPushButton *ok = named(buttons->addButton(QStringLiteral("OK"),
                                               QDialogButtonBox::AcceptRole), "cmdInsert");
    ok->setDefault(true);
    named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole),
          "cmdCancel");
    QPushButton *help = named(buttons->addButton(QStringLiteral("&Help"),
                                                 QDialogButtonBox::HelpRole), "cmdHelp");
    // Action-role buttons do not close the dialog; they only open file choosers.
    QPushButton *ie = named(buttons->addButton(QStringLiteral("&Favorites..."),
                                               QDialogButtonBox::ActionRole), "cmdIE");
    QPushButton *ns = named(buttons->addButton(QStringLiteral("&Bookmarks..."),
                                               QDialogButtonBox::ActionRole), "cmdNS");
    ie->setToolTip(QStringLiteral("Address of an Internet shortcut (.url) or link (.desktop)"));
    ns->setToolTip(QStringLiteral("Links of an exported bookmarks file (HTML)"));

    // Hidden until loadBookmarks fills and shows it.
    m_bookmarkFrame = named(new QGroupBox(QStringLiteral("Bookmarks")), "fraBookmarks");
    m_fileName = named(new QLabel, "lblFileName");
    m_bookmarkList = named(new QListWidget, "lstNSBookmark");
    m_bookmarkList->setUniformItemSizes(true);
    auto *bookmarkLayout = new QVBoxLayout(m_bookmarkFrame);
    bookmarkLayout->addWidget(m_fileName);
    bookmarkLayout->addWidget(m_bookmarkList);
    m_bookmarkFrame->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(style);
    layout->addWidget(buttons);
    layout->addWidget(m_bookmarkFrame, 1);

    // Picking a protocol replaces the whole address with that protocol's prefix, dropping whatever
    // was typed.
    connect(m_service, &QComboBox::currentIndexChanged, this, &frmExternLink::chooseService);
    connect(m_styleDefault, &QRadioButton::toggled, this, &frmExternLink::chooseStyle);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_cancel = false;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Topic 59 is requested only when a callback was given.
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_showHelp)
            m_showHelp(59);
    });
    connect(ie, &QPushButton::clicked, this, &frmExternLink::cmdIE_Click);
    connect(ns, &QPushButton::clicked, this, &frmExternLink::cmdNS_Click);
    // clear() in loadBookmarks moves the current row to -1, which chooseBookmark ignores.
    connect(m_bookmarkList, &QListWidget::currentRowChanged, this,
            &frmExternLink::chooseBookmark);
    // addItems chose item 0 before this connection existed, so its prefix is set here by hand.
    chooseService(0);
    // The caret after the protocol's prefix, ready for the rest of the address.
    m_url->setFocus();
    m_url->end(false);
}

void frmExternLink::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing hands the focus over as a Tab would, which selects the whole prefix; the
    // address goes on after it instead.
    if (visible)
        m_url->end(false);
}

// currentText includes text typed into the editable target combo. Fields disabled by the Button
// style are still read.
ExternLinkFields frmExternLink::fields() const
{
    ExternLinkFields f;
    f.url = m_url->text();
    f.name = m_name->text();
    f.target = m_target->currentText();
    f.displayed = m_desc->text();
    f.title = m_title->text();
    f.statusbar = m_statbar->text();
    f.button = m_styleButton->isChecked();
    return f;
}

void frmExternLink::chooseService(int index)
{
    m_url->setText(ExternLink::ServicePrefix(index));
    m_url->end(false);
}

void frmExternLink::chooseStyle()
{
    // Name, status bar, title and target are enabled only with the Default style. toggled fires on
    // both checking and unchecking, and the state is read rather than taken from the signal, so
    // either change applies.
    const bool anchor = m_styleDefault->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_statbar),
                       static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_target)})
        w->setEnabled(anchor);
}

void frmExternLink::chooseBookmark(int row)
{
    // Guards against -1 from a cleared list and any row beyond the loaded bookmarks.
    if (row < 0 || row >= m_bookmarks.size())
        return;
    const mHTML::FoundLink &link = m_bookmarks.at(row);
    m_url->setText(ExternLink::BookmarkAddress(link.address, m_bookmarkFile, m_docFilename));
    // The displayed name keeps the selection the dialog opened with, but anything else is replaced
    // by the bookmark's caption. With selection "Home", a field reading "Home" stays, while an
    // empty field or one holding an earlier caption takes the new one.
    if (m_desc->text().isEmpty() || m_desc->text() != m_selectedText)
        m_desc->setText(link.caption);
}

void frmExternLink::cmdIE_Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Insert Link");
    request.directory = m_home;
    request.filter = QStringLiteral("Internet Shortcuts (*.url *.desktop);;All Files (*)");
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (chosen.isEmpty())
        return;
    // Only the first chosen file counts, and its URL replaces the address.
    m_url->setText(Bookmarks::ShortcutURL(chosen.first()));
    // The name is filled only when blank, using the file name without its last suffix:
    // "news.site.url" gives "news.site".
    if (m_desc->text().trimmed().isEmpty())
        m_desc->setText(QFileInfo(chosen.first()).completeBaseName());
}

void frmExternLink::cmdNS_Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Insert Link");
    // Starts in the bookmark folder derived from home; only the first chosen file is loaded.
    request.directory = Bookmarks::BookmarkFolder(m_home);
    request.filter = QStringLiteral("HTML Files (*.htm *.html);;All Files (*)");
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (chosen.isEmpty())
        return;
    loadBookmarks(chosen.first());
}

void frmExternLink::loadBookmarks(const QString &file)
{
    // busy lives until the method returns, covering the file read.
    Hourglass busy;
    m_bookmarkFile = file;
    m_fileName->setText(file);
    // m_bookmarks and the list rows stay parallel: row i of the list is m_bookmarks[i], which
    // chooseBookmark relies on. A second call replaces both.
    m_bookmarks = Bookmarks::ReadBookmarkFile(file);
    m_bookmarkList->clear();
    QStringList captions;
    captions.reserve(m_bookmarks.size());
    for (const mHTML::FoundLink &link : std::as_const(m_bookmarks))
        captions << link.caption;
    m_bookmarkList->addItems(captions);
    m_bookmarkFrame->show();
    // Resizes the dialog to take in the frame now shown.
    adjustSize();
}
