// SPDX-License-Identifier: GPL-3.0-or-later
// frmUpdate: the window "Update found" with the download links and the news.
#include "tools/frmUpdate.h"

#include "platform/Shell.h"
#include "tools/UpdateFile.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Only builds and wires the widgets; the texts come later from Form_Load, so the public fields can
// still be set between construction and the first show.
frmUpdate::frmUpdate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Update found"));
    auto *layout = new QVBoxLayout(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    // The message breaks its own lines; the window is at least as large as it needs.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(m_message);

    auto *links = new QGridLayout;
    links->addWidget(new QLabel(QStringLiteral("English:"), this), 0, 0);
    links->addWidget(new QLabel(QStringLiteral("German:"), this), 1, 0);
    m_english = new QLabel(this);
    m_english->setObjectName(QStringLiteral("lblEnglish"));
    m_german = new QLabel(this);
    m_german->setObjectName(QStringLiteral("lblGerman"));
    links->addWidget(m_english, 0, 1);
    links->addWidget(m_german, 1, 1);
    // Only the column of link labels takes extra width, so the captions in column 0 stay as narrow
    // as their text.
    links->setColumnStretch(1, 1);
    layout->addLayout(links);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cmdNews = new QPushButton(QStringLiteral("&News >>"), this);
    m_cmdNews->setObjectName(QStringLiteral("cmdNews"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Being the default button, Close also takes Enter, which accepts the dialog.
    close->setDefault(true);
    buttons->addWidget(m_cmdNews);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_news = new QGroupBox(this);
    m_news->setObjectName(QStringLiteral("fraNews"));
    auto *newsLayout = new QVBoxLayout(m_news);
    m_newsText = new QPlainTextEdit(m_news);
    m_newsText->setObjectName(QStringLiteral("txtNews"));
    m_newsText->setReadOnly(true);
    newsLayout->addWidget(m_newsText);
    layout->addWidget(m_news);
    // The news box stays hidden until cmdNews_Click shows it, so the window first opens without
    // the news area.
    m_news->hide();

    connect(m_cmdNews, &QPushButton::clicked, this, &frmUpdate::cmdNews_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Both link labels send their href to openLink, which checks the address a second time before
    // anything is opened.
    connect(m_english, &QLabel::linkActivated, this, &frmUpdate::openLink);
    connect(m_german, &QLabel::linkActivated, this, &frmUpdate::openLink);
}

// An address that isOpenableLink accepts becomes an anchor whose href and text are both
// HTML-escaped, so quotes or ampersands in it cannot break the markup. Any other address is set as
// plain text, and the cursor and tooltip are reset so a label reused after an earlier link keeps
// none of them.
void frmUpdate::setLink(QLabel *label, const QString &address, const QString &tip)
{
    if (UpdateRules::isOpenableLink(address)) {
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("<a href=\"%1\" style=\"color:blue\">%2</a>")
                           .arg(address.toHtmlEscaped(), address.toHtmlEscaped()));
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(tip);
    } else {
        // Anything but a web address is shown, never opened.
        label->setTextFormat(Qt::PlainText);
        label->setText(address);
        label->unsetCursor();
        label->setToolTip(QString());
    }
}

// Reads CurrentVersion, the two download addresses and strNews. News that is empty or only
// whitespace is replaced by a fixed notice.
void frmUpdate::Form_Load()
{
    m_message->setText(
        QStringLiteral("A newer version is for download available as currently in use.\n"
                       "Click on one of the Links below to download the current version.\n"
                       "Current Version is ")
        + CurrentVersion);
    setLink(m_english, DownloadAddEn, QStringLiteral("Click to download the English version"));
    setLink(m_german, DownloadAddDe, QStringLiteral("Click to download the German version"));
    m_news->setTitle(QStringLiteral("News in Version ") + CurrentVersion + QLatin1Char(':'));
    m_newsText->setPlainText(strNews.trimmed().isEmpty() ? QStringLiteral("No News available.")
                                                         : strNews);
    // Once this is set, later shows leave the texts alone, including texts filled by an earlier
    // direct call.
    m_loaded = true;
}

void frmUpdate::showEvent(QShowEvent *event)
{
    if (!m_loaded) Form_Load();
    QDialog::showEvent(event);
}

// Disabling the button stops a second click from growing the window again. adjustSize fits the
// window to the news box just shown, and 150 pixels more give the news text room. The window then
// moves only vertically, centred on the owner: an owner at top 100 with height 600 and a dialog
// 400 high gives a top of 100 + (600 - 400) / 2 = 200.
void frmUpdate::cmdNews_Click()
{
    m_news->show();
    m_cmdNews->setEnabled(false);
    adjustSize();
    resize(width(), height() + 150);
    if (QWidget *owner = parentWidget()) {
        const QRect o = owner->frameGeometry();
        move(x(), o.top() + (o.height() - frameGeometry().height()) / 2);
    }
}

void frmUpdate::openLink(const QString &address)
{
    // The href from linkActivated is checked again, so an address that is not openable never
    // reaches the shell.
    if (UpdateRules::isOpenableLink(address)) mDateien::ShellOpen(this, address);
}
