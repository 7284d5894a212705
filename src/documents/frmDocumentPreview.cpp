// SPDX-License-Identifier: GPL-3.0-or-later
// The document window's preview: the preview file, its address and the browser's events.
#include "documents/frmDocument.h"

#include "base/ServerAddress.h"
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

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryFile>

namespace {

// A new temporary file "pm....tmp"; it stays as the companion ".tmp" that closing deletes.
QString newTemporaryFile()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/pmXXXXXX.tmp"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

} // namespace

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

    if (m_previewFile.isEmpty()) {
        m_previewOwner = Filename();
        m_previewFile = PreviewRules::PreviewFileFor(
            m_previewOwner, m_previewOwner.isEmpty() ? newTemporaryFile() : QString());
    }
    const QString text = m_convertLineEnds ? m_edit->textForSaving() : m_edit->Text();
    Document::Error error;
    bool written = m_document.saveCopy(m_previewFile, text, &error);
    if (!written && !Filename().isEmpty()) {
        // A folder we cannot write to still gets a preview, from a temporary file.
        const QString temp = newTemporaryFile();
        if (!temp.isEmpty()) {
            m_previewFile = PreviewRules::PreviewFileFor(QString(), temp);
            written = m_document.saveCopy(m_previewFile, text, &error);
        }
    }
    if (!written) {
        NormalCursor normal;
        Prompter::instance().message(
            ErrorText::message(
                ErrorText::fileHeadline(QStringLiteral("Can't create file"), m_previewFile),
                error.description, error.number),
            Prompter::Critical, Prompter::OkOnly);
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
    for (const QString &file : {m_previewFile, PreviewRules::CompanionTmp(m_previewFile)}) {
        QFile f(file);
        if (f.exists() && !f.remove()) {
            Prompter::instance().message(
                ErrorText::message(QStringLiteral("Can't delete temporary file."),
                                   f.errorString(), int(f.error())),
                Prompter::Exclamation, Prompter::OkOnly);
        }
    }
    m_previewFile.clear();
}
