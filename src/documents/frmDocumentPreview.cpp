// SPDX-License-Identifier: GPL-3.0-or-later
// The document window's preview: the preview file, its address and the browser's events.
#include "documents/frmDocument.h"

#include "base/ServerAddress.h"
#include "base/mINI.h"
#include "base/ErrorText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/DocumentHost.h"
#include "editing/IntelliSense.h"
#include "documents/BrowserBarRole.h"
#include "documents/StatusBarRole.h"
#include "documents/Workspace.h"
#include "documents/PreviewRules.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/PreviewBrowser.h"
#include "platform/Prompter.h"

#include <QFontMetrics>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>

// --- source and preview -------------------------------------------------------------------

PreviewBrowser *frmDocument::webDoc()
{
    if (!m_browser) {
        m_browser = new PreviewBrowser(this);
        m_browser->setOffline(Setting::flag(iniFile(), Key::AllgOffline));
        m_stack->addWidget(m_browser);
        connectBrowser();
    }
    return m_browser;
}

void frmDocument::connectBrowser()
{
    auto previewing = [this] { return isPreviewShown(); };
    connect(m_browser, &PreviewBrowser::StatusTextChange, this,
            [this, previewing](const QString &t) {
                if (previewing()) m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), t);
            });
    connect(m_browser, &PreviewBrowser::TitleChange, this, [this, previewing](const QString &t) {
        if (!previewing())
            return;
        m_tabs->setTabToolTip(1, t);
        fitPreviewTitle();
    });
    connect(m_browser, &PreviewBrowser::CommandStateChange, this, [this, previewing](int, bool) {
        if (previewing()) m_host.browserBar.setBrowserNavigation(m_browser->canGoBack(),
                                                      m_browser->canGoForward());
    });
    connect(m_browser, &PreviewBrowser::DocumentComplete, this,
            [this, previewing](const QString &url, bool) {
                if (previewing()) m_host.browserBar.setAddressText(url);
            });
    connect(m_browser, &PreviewBrowser::MouseMove, this, [this, previewing](const QPoint &pos) {
        if (!previewing()) return;
        if (isActiveDocument())
            m_host.statusBar.setStatusPanel(QStringLiteral("Pos"),
                QStringLiteral("Pos: x %1, y %2 Pixel").arg(pos.x()).arg(pos.y()));
        onMouseMove(pos);
    });
}

void frmDocument::fitPreviewTitle()
{
    const QString title = m_tabs->tabToolTip(1);
    if (title.isEmpty())
        return;
    const QString head = QStringLiteral("Preview (F12) - [");
    const QFontMetrics fm(m_tabs->font());
    // Each tab's room beyond its caption, with a little to spare for the style's own frame.
    const int frame =
        m_tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, m_tabs) + 8;
    const int sourceTab = fm.horizontalAdvance(m_tabs->tabText(0)) + frame;
    const int room = m_tabs->width() - sourceTab - frame - fm.horizontalAdvance(head + u']');
    const QString shown = fm.elidedText(title, Qt::ElideRight, qMax(room, 0));
    m_tabs->setTabText(1, head + QString(shown).replace(u'&', QStringLiteral("&&")) + u']');
}

void frmDocument::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isPreviewShown())
        fitPreviewTitle();
}

bool frmDocument::isPreviewShown() const { return m_tabs->currentIndex() == 1; }

void frmDocument::showSource()
{
    if (m_tabs->currentIndex() == 0) onTabChanged(0);
    else m_tabs->setCurrentIndex(0);
}

void frmDocument::showPreview()
{
    if (m_tabs->currentIndex() == 1) onTabChanged(1);
    else m_tabs->setCurrentIndex(1);
}

void frmDocument::onTabChanged(int index)
{
    if (m_switchingTab) return;
    m_switchingTab = true;
    m_intelli->HideIntelli();
    Hourglass hourglass;
    const int toolbarTab = m_host.browserBar.toolbarTabIndex();
    if (!(toolbarTab == 7 && m_host.browserBar.toolbarTabCount() == 7))
        m_lastToolbarTab = toolbarTab;

    if (index == 0) {
        showCaretPos();
        m_tabs->setTabText(1, QStringLiteral("Preview (F12)"));
        m_tabs->setTabToolTip(1, QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), QString());
        m_stack->setCurrentWidget(m_edit);
        setFocusProxy(m_edit);
        m_edit->SetFocus();
        if (m_lastToolbarTab > 0) m_host.browserBar.selectToolbarTab(m_lastToolbarTab);
        m_switchingTab = false;
        return;
    }

    if (m_previewFile.isEmpty())
        m_previewOwner = Filename();
    const QString text = m_convertLineEnds ? m_edit->textForSaving() : m_edit->Text();
    const QByteArray bytes = m_document.copyBytes(text);
    // The copy beside the page (so its relative links work) is a file of our own; a folder we
    // cannot write to, and a new document, get one in the temporary folder.
    PreviewCopies &copies = m_host.workspace.previewCopies();
    const QString wanted = m_previewOwner.isEmpty()
                               ? PreviewCopies::temporaryName()
                               : PreviewRules::PreviewFileFor(m_previewOwner);
    SafeFile::Error error;
    QString written = copies.write(wanted, m_previewFile, bytes, &error);
    if (written.isEmpty() && !m_previewOwner.isEmpty())
        written = copies.write(PreviewCopies::temporaryName(), QString(), bytes, nullptr);
    if (written.isEmpty()) {
        NormalCursor normal;
        Prompter::instance().message(
            ErrorText::message(
                ErrorText::fileHeadline(QStringLiteral("Can't create file"), wanted),
                error.description, error.number),
            Prompter::Critical, Prompter::OkOnly);
    } else {
        m_previewFile = written;
    }
    PreviewBrowser *browser = webDoc();
    m_stack->setCurrentWidget(browser);

    PreviewRules::AddressInput in;
    in.previewFile = m_previewFile;
    const ProjectModel &project = m_host.workspace.project();
    in.projectOpen = !project.name().isEmpty();
    in.psReplaceRoot = project.replaceRoot();
    in.psRootDir = project.rootDir();
    in.psServerAdd = project.serverAdd();
    const QString file = iniFile();
    in.serverReplace = Setting::flag(file, Key::ServerReplace);
    in.serverRoot = Setting::text(file, Key::ServerRoot);
    in.serverAddress = Setting::text(file, Key::ServerAddress);
    in.offlineSetting = Setting::flag(file, Key::AllgOffline);
    const PreviewRules::Address address = PreviewRules::AddressFor(in);
    browser->setOffline(!address.online);
    // The page's files come from its own folder tree and, in a project, the site's root.
    browser->setProjectRoot(in.projectOpen ? in.psRootDir : QString());
    m_host.browserBar.setOfflineCheck(!address.online);
    if (PreviewRules::ShowsAlready(browser->LocationURL(), address))
        browser->Refresh();
    else
        browser->Navigate(PreviewRules::NavigationUrl(address, m_previewFile));
    m_host.browserBar.addressBoxAdd(m_previewFile);
    setFocusProxy(browser);
    browser->setFocus();
    m_host.browserBar.selectBrowserToolbarTab();
    m_switchingTab = false;
}

void frmDocument::deletePreviewFiles()
{
    if (m_previewFile.isEmpty()) return;
    // Only the copy this run made goes; a file that has taken its name since stays.
    m_host.workspace.previewCopies().remove(m_previewFile);
    m_previewFile.clear();
}
