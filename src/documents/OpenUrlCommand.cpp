// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open > "URL...": asks for an address, downloads the page in the background and opens
// it as a new document, saved to a local file when asked.
#include "documents/OpenUrlCommand.h"

#include "documents/DocumentHost.h"
#include "documents/StatusBarRole.h"
#include "documents/Workspace.h"
#include "documents/FileCommands.h"
#include "documents/PageText.h"
#include "documents/frmCancelURL.h"
#include "documents/frmDocument.h"
#include "documents/frmEnterURL.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalBlocker>
#include <QUrl>

OpenUrlCommand::OpenUrlCommand(FileCommands &files, const PageDownload::Limits &limits,
                               QObject *parent)
    : QObject(parent), m_files(files), m_download(new PageDownload(AgentName(), limits, this)),
      m_maxBytes(limits.maxBytes)
{
    connect(m_download, &PageDownload::finished, this, &OpenUrlCommand::arrived);
}

OpenUrlCommand::~OpenUrlCommand()
{
    delete m_cancelWindow;
}

QString OpenUrlCommand::AgentName()
{
    QStringList parts = QCoreApplication::applicationVersion().split(u'.');
    while (parts.size() < 3) parts << QStringLiteral("0");
    return QStringLiteral("Pennimore V. ") + parts.mid(0, 3).join(u'.') + QStringLiteral(" [en]");
}

bool OpenUrlCommand::isRunning() const { return m_download->isRunning(); }

void OpenUrlCommand::run()
{
    const Workspace &workspace = m_files.host().workspace;
    frmDocument *active = m_files.activeDocument();
    frmEnterURL dialog([&workspace](const QString &name) { return workspace.IsInProject(name); },
                       active ? active->Filename() : QString(), Prompter::parentWindow());
    dialog.exec();
    if (dialog.Cancel()) return;
    open(dialog.address(), dialog.saveChosen() ? dialog.saveAs() : QString());
}

void OpenUrlCommand::open(const QString &address, const QString &saveAs)
{
    if (m_download->isRunning()) {
        // A new address replaces the running download; the old page is dropped unseen.
        const QSignalBlocker quiet(m_download);
        m_download->cancel();
    }
    m_saveAs = saveAs;
    setStatus(QStringLiteral("Connecting to ") + address + QStringLiteral("..."));
    // There is no dial-up to ask for here: the download itself finds out whether the network
    // answers.
    setStatus(QStringLiteral("Downloading Site from ") + address + QStringLiteral("..."));
    if (!m_cancelWindow) {
        m_cancelWindow = new frmCancelURL(Prompter::parentWindow());
        connect(m_cancelWindow, &frmCancelURL::cancelRequested, m_download,
                &PageDownload::cancel);
    }
    m_cancelWindow->show();
    m_download->start(QUrl::fromUserInput(address));
}

void OpenUrlCommand::arrived(const PageDownload::Result &result)
{
    if (m_cancelWindow) m_cancelWindow->hide();
    setStatus(QString());
    // A cancelled or cut-off download keeps what was read; a failed one (an HTTP error page,
    // a timeout, a redirect loop) has no page to show.
    const bool usable = result.ok || result.cancelled || result.tooLarge;
    if (!usable || result.bytes.isEmpty()) {
        Prompter::instance().message(QStringLiteral("Can't open this Site."), Prompter::Critical,
                                     Prompter::OkOnly);
        emit finished(nullptr);
        return;
    }
    const QString size = QLocale::system().formattedDataSize(result.bytes.size());
    // A part of a page is opened only when the user wants it.
    if (result.cancelled
        && Prompter::instance().message(
               QStringLiteral("The download was cancelled after ") + size
                   + QStringLiteral(".\n\nOpen the part of the page that was read?"),
               Prompter::Question, Prompter::YesNo)
               != Prompter::Yes) {
        emit finished(nullptr);
        return;
    }
    Document::Encoding encoding;
    const QString text = PageText::Decode(result.bytes, result.contentType, &encoding);
    frmDocument *doc = m_files.NewWithText(text, encoding, m_saveAs);
    if (doc && result.tooLarge)
        Prompter::instance().message(
            QStringLiteral("The page is larger than ")
                + QLocale::system().formattedDataSize(m_maxBytes)
                + QStringLiteral(": only its first ") + size
                + QStringLiteral(" were read, so the document holds a part of the page."),
            Prompter::Exclamation, Prompter::OkOnly);
    emit finished(doc);
}

void OpenUrlCommand::setStatus(const QString &text)
{
    m_files.host().statusBar.setStatusPanel(QStringLiteral("Browser"), text);
}
