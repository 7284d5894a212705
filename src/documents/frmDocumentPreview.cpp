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

#include <QFontMetrics>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>

// --- source and preview -------------------------------------------------------------------

PreviewBrowser *frmDocument::webDoc()
{
    // The browser is made on first use only, hidden, as the splitter's second pane after the
    // editor. The offline flag from the settings holds until the Preview tab sets it from the
    // page's address.
    if (!m_browser) {
        m_browser = new PreviewBrowser(this);
        m_browser->setOffline(Setting::flag(iniFile(), Key::AllgOffline));
        m_browser->hide();
        // Ctrl+click in the page leads to the element's source, in either view.
        m_browser->setPicking(true);
        m_split->addWidget(m_browser);
        placeSplitter();
        connectBrowser();
    }
    return m_browser;
}

// Runs once, when webDoc makes the browser, so no signal is connected twice. With live preview the
// browser also shows beside the source, so the lambdas pass its status, title, navigation, address
// and mouse position to the main window only while the Preview tab is current.
void frmDocument::connectBrowser()
{
    connect(m_browser, &PreviewBrowser::ElementPicked, this, &frmDocument::onElementPicked);
    connect(m_browser, &PreviewBrowser::ContextMenu, this, &frmDocument::previewContextMenu);
    auto previewing = [this] { return isPreviewShown(); };
    connect(m_browser, &PreviewBrowser::StatusTextChange, this,
            [this, previewing](const QString &t) {
                if (previewing()) m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), t);
            });
    connect(m_browser, &PreviewBrowser::TitleChange, this, [this, previewing](const QString &t) {
        if (!previewing())
            return;
        // The full title is kept as tab 1's tool tip; fitPreviewTitle reads it back from there on
        // each resize.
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

// The room left for the title is the bar's width less the source tab, the preview tab's frame and
// the "Preview (F12) - [" and "]" text. For example, with a width of 600, a source tab of 50 + 20
// frame, and 110 for head and bracket: 600 - 70 - 20 - 110 = 400 px for the elided title.
void frmDocument::fitPreviewTitle()
{
    const QString title = m_tabs->tabToolTip(1);
    // There is no title yet, or the source view cleared it, so the caption stays as it is.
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
    // "&" is doubled so the tab bar shows it and does not take it as a shortcut mark.
    m_tabs->setTabText(1, head + QString(shown).replace(u'&', QStringLiteral("&&")) + u']');
}

void frmDocument::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In the source view the tab reads a plain "Preview (F12)", so there is nothing to fit.
    if (isPreviewShown())
        fitPreviewTitle();
}

bool frmDocument::isPreviewShown() const { return m_tabs->currentIndex() == 1; }

void frmDocument::showSource()
{
    // Runs the switch itself when the tab is already current, because setting the same index
    // changes nothing in the tab bar.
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
    // Guards against a nested call while a switch is under way. Both exits clear the flag.
    if (m_switchingTab) return;
    m_switchingTab = true;
    m_intelli->HideIntelli();
    Hourglass hourglass;
    // The toolbar tab in use is remembered so the return to the source view can select it again
    // (tab 0 is never reselected).
    const int toolbarTab = m_host.browserBar.toolbarTabIndex();
    if (!(toolbarTab == 7 && m_host.browserBar.toolbarTabCount() == 7))
        m_lastToolbarTab = toolbarTab;

    if (index == 0) {
        showCaretPos();
        m_tabs->setTabText(1, QStringLiteral("Preview (F12)"));
        m_tabs->setTabToolTip(1, QString());
        m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), QString());
        m_edit->show();
        // With live preview on, the browser stays beside the editor.
        if (m_browser && !m_live) m_browser->hide();
        setFocusProxy(m_edit);
        m_edit->SetFocus();
        if (m_lastToolbarTab > 0) m_host.browserBar.selectToolbarTab(m_lastToolbarTab);
        m_switchingTab = false;
        return;
    }

    PreviewBrowser *browser = webDoc();
    browser->show();
    m_edit->hide();

    PreviewRules::AddressInput in;
    in.previewFile = Filename();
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
    // The rules choose between the server's address and the text itself, and whether the browser
    // goes online. The fallback reason goes to the Browser panel, or clears it when empty.
    const PreviewRules::Address address = PreviewRules::AddressFor(in);
    browser->setOffline(!address.online);
    m_host.browserBar.setOfflineCheck(!address.online);
    m_host.statusBar.setStatusPanel(QStringLiteral("Browser"), address.fallbackReason);
    // A new document has no saved file, so it always shows the editor's text from memory.
    if (!address.plainFile && !Filename().isEmpty()) {
        // Through the web server the page is the file as saved, at the server's address.
        if (PreviewRules::ShowsAlready(browser->LocationURL(), address))
            browser->Refresh();
        else
            browser->Navigate(address.address);
    } else {
        // The text being edited, served from memory: nothing is written anywhere.
        showTextInPreview();
    }
    // The address box falls back on the file path when the browser reports no location.
    m_host.browserBar.addressBoxAdd(browser->LocationURL().isEmpty() ? Filename()
                                                                    : browser->LocationURL());
    // Focus given to the window goes to the page; the source view sets the editor back as proxy.
    setFocusProxy(browser);
    browser->setFocus();
    m_host.browserBar.selectBrowserToolbarTab();
    m_switchingTab = false;
}
