// SPDX-License-Identifier: GPL-3.0-or-later
// The document window's live preview: the page beside the source, refreshed as typing
// pauses, the caret's element outlined in it and Ctrl+click in it leading to the source.
#include "documents/frmDocument.h"

#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/DocumentHost.h"
#include "documents/StatusBarRole.h"
#include "documents/Workspace.h"
#include "livepreview/LivePage.h"
#include "livepreview/PageMap.h"
#include "livepreview/PageMapper.h"
#include "livepreview/SiteRoot.h"
#include "livepreview/TextPlace.h"
#include "platform/EditControl.h"
#include "platform/PreviewBrowser.h"
#include "platform/PreviewSites.h"
#include "platform/Prompter.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMenu>
#include <QSplitter>
#include <QTimer>

// What the live preview does, for whoever runs the program with this category on
// (QT_LOGGING_RULES="pennimore.preview.debug=true"): the benchmark times Ctrl+click with it.
Q_LOGGING_CATEGORY(lcLivePreview, "pennimore.preview", QtWarningMsg)

namespace {

// How long the caret rests before its element is outlined: moving through the text with the
// arrow keys asks the page nothing on the way.
constexpr int kCaretPauseMs = 60;

QString chosenRootsFile(const AppPaths &paths)
{
    return paths.profileFile(QStringLiteral("siteroots.txt"));
}

} // namespace

void frmDocument::setUpLive()
{
    m_textTimer = new QTimer(this);
    m_textTimer->setSingleShot(true);
    // The pause is the one wait between a key and the page: a coarse timer may add 5% to it.
    m_textTimer->setTimerType(Qt::PreciseTimer);
    m_textTimer->setInterval(qMax(0, Setting::number(iniFile(), Key::PreviewLiveDelay)));
    connect(m_textTimer, &QTimer::timeout, this, &frmDocument::onTextPause);
    m_caretTimer = new QTimer(this);
    m_caretTimer->setSingleShot(true);
    m_caretTimer->setInterval(kCaretPauseMs);
    connect(m_caretTimer, &QTimer::timeout, this, &frmDocument::outlineCaretElement);
    m_mapper = new PageMapper(this);
    connect(m_mapper, &PageMapper::parsed, this, [this] {
        if (m_live) outlineCaretElement();
    });
    // A pause that came while the page's parse ran is decided now, in place if it can.
    connect(m_mapper, &PageMapper::refreshDue, this, &frmDocument::onTextPause);
    connect(m_edit, &EditControl::TextChange, this, &frmDocument::onTextChange);
    // A caret moved by typing is outlined when typing pauses (onTextPause): while keys come,
    // the page is asked nothing for it.
    connect(m_edit, &EditControl::SelChange, this, [this] {
        if (m_live && !m_textTimer->isActive()) m_caretTimer->start();
    });
    connect(m_split, &QSplitter::splitterMoved, this, [this] {
        if (!m_live || !m_browser || !m_edit->isVisible()) return;
        const QList<int> sizes = m_split->sizes();
        Setting::write(iniFile(), Key::PreviewLiveSizes,
                         QStringLiteral("%1,%2").arg(sizes.value(0)).arg(sizes.value(1)));
    });
}

void frmDocument::setLivePreview(bool on)
{
    if (on == m_live) return;
    m_live = on;
    PreviewBrowser *browser = webDoc();
    if (on) {
        m_textTimer->setInterval(qMax(0, Setting::number(iniFile(), Key::PreviewLiveDelay)));
        if (isPreviewShown()) showSource();
        // Sizes are given to shown widgets only: a hidden one would keep none.
        browser->show();
        placeSplitter();
        showTextInPreview();
        m_caretTimer->start();
    } else {
        browser->outlineElement({}, false);
        if (!isPreviewShown()) browser->hide();
    }
    m_edit->SetFocus();
}

void frmDocument::placeSplitter()
{
    const QString file = iniFile();
    m_split->setOrientation(Setting::flag(file, Key::PreviewLiveBelow) ? Qt::Vertical
                                                                       : Qt::Horizontal);
    const QStringList sizes = Setting::text(file, Key::PreviewLiveSizes).split(u',');
    const int first = sizes.value(0).toInt();
    const int second = sizes.value(1).toInt();
    if (first > 0 && second > 0) {
        m_split->setSizes({first, second});
    } else {
        const int whole = m_split->orientation() == Qt::Horizontal ? m_split->width()
                                                                   : m_split->height();
        m_split->setSizes({whole / 2, whole - whole / 2});
    }
}

void frmDocument::onTextChange()
{
    // Every window waits for a pause: a style sheet's text goes to the pages that use it,
    // the live page to its preview.
    m_textTimer->start();
    if (m_live) qCDebug(lcLivePreview, "text changed");
}

void frmDocument::onTextPause()
{
    if (m_live) {
        qCDebug(lcLivePreview, "text pause");
        // The caret typing moved is outlined now that the page gets the text.
        m_caretTimer->start();
    }
    const bool served = !Filename().isEmpty() && PreviewSites::instance().isServed(Filename());
    // The page alone follows the text too, unless it shows a server's address or one the
    // user went to.
    const bool follows = m_live || (isPreviewShown() && m_browser && m_browser->showsPage());
    // Nobody reads the text: a large page pays for no copy after each pause.
    if (!served && !follows)
        return;
    // The one copy of the text per pause: the preview's, the style sheets' and the mapping's.
    const QByteArray utf8 = m_edit->textUtf8();
    if (served)
        PreviewSites::instance().publish(Filename(), utf8);
    if (!follows)
        return;
    LivePage &page = m_mapper->page();
    if (m_browser && m_browser->showsPage()) {
        if (page.isCurrent() && page.shown() == utf8)
            return;
        // The parse of the page shown is on its way: whether the edit can go in place is
        // known then, and a parse takes less than a reload of the same text.
        if (!page.isCurrent() && m_mapper->isParsing()) {
            m_mapper->holdRefresh();
            qCDebug(lcLivePreview, "text pause: waits for the page's parse");
            return;
        }
        // An edit inside one text node reaches the page in place, without a reload.
        if (const std::optional<LivePage::Patch> patch = page.patchTo(utf8)) {
            qCDebug(lcLivePreview, "text pause: edit found in one text node");
            const QVariantMap asked{
                {QStringLiteral("path"), patch->path},
                {QStringLiteral("locator"), patch->locator},
                {QStringLiteral("child"), patch->child},
                {QStringLiteral("childCount"), patch->childCount},
                {QStringLiteral("oldData"), patch->oldData},
                {QStringLiteral("newData"), patch->newData}};
            if (m_browser->patchPage(siteRoot(), pagePath(), utf8, asked)) {
                page.patched(utf8);
                qCDebug(lcLivePreview, "text pause: changed in place");
                return;
            }
        }
    }
    webDoc()->showPage(siteRoot(), pagePath(), utf8);
    page.reload(utf8);
    m_mapper->parse(utf8);
    qCDebug(lcLivePreview, "text pause: reloaded");
}

QString frmDocument::pagePath() const
{
    if (!Filename().isEmpty()) return Filename();
    // A new document lies in its site's folder (the project's) under a name of its own, so
    // its relative links resolve from there.
    const QString name = QStringLiteral("new-document.html");
    const QString root = siteRoot();
    return root.isEmpty() ? name : root + u'/' + name;
}

QString frmDocument::siteRoot() const
{
    const ProjectModel &project = m_host.workspace.project();
    const QString projectRoot = project.name().isEmpty() ? QString() : project.rootDir();
    const QString key = Filename() + u'\n' + projectRoot;
    if (key != m_siteRootFor || m_siteRootFor.isEmpty()) {
        SiteRoot::Input in;
        in.page = Filename();
        in.projectRoot = projectRoot;
        in.chosen = SiteRoot::readChosen(chosenRootsFile(m_host.paths));
        in.home = QDir::homePath();
        m_siteRoot = SiteRoot::rootFor(in);
        m_siteRootFor = key;
    }
    return m_siteRoot;
}

void frmDocument::showTextInPreview()
{
    const QByteArray utf8 = m_edit->textUtf8();
    webDoc()->showPage(siteRoot(), pagePath(), utf8);
    m_mapper->page().reload(utf8);
    m_mapper->parse(utf8);
}

void frmDocument::outlineCaretElement()
{
    if (!m_live || !m_browser) return;
    const LivePage &page = m_mapper->page();
    const QByteArray text = page.placesText();
    if (text.isEmpty()) return;
    // A selection's start: a selected start tag outlines its own element.
    const EditControl::Range caret = m_edit->GetSel(true);
    const int offset = TextPlace::byteOffset(text, caret.startLine, caret.startCol);
    m_browser->outlineElement(page.locatorAt(offset), true);
}

void frmDocument::onElementPicked(const QVariantMap &info)
{
    const LivePage &page = m_mapper->page();
    const PageMap::Place place = page.placeOf(info);
    if (place.start < 0) {
        m_host.statusBar.setStatusPanel(
            QStringLiteral("Browser"),
            QStringLiteral("The page's own scripts made this element; it is not in the source."));
        return;
    }
    if (isPreviewShown()) showSource();
    // The places count in the text the preview shows: the same as the editor's but for
    // typing since the last refresh.
    const QByteArray text = page.placesText();
    int startLine = 0, startCol = 0, endLine = 0, endCol = 0;
    TextPlace::lineColumn(text, place.start, &startLine, &startCol);
    TextPlace::lineColumn(text, place.end, &endLine, &endCol);
    m_edit->SetSel({startLine, startCol, endLine, endCol}, true);
    m_edit->SetFocus();
    qCDebug(lcLivePreview, "picked: caret on line %d, column %d", startLine + 1, startCol + 1);
    m_host.statusBar.setStatusPanel(
        QStringLiteral("Browser"),
        place.exact ? QString()
                    : QStringLiteral("The page's scripts changed this part: the caret is on the "
                                     "nearest element that matches the source."));
}

void frmDocument::previewContextMenu(QMenu *menu)
{
    menu->addSeparator();
    QAction *below = menu->addAction(QStringLiteral("Live Preview Below the Source"));
    below->setCheckable(true);
    below->setChecked(Setting::flag(iniFile(), Key::PreviewLiveBelow));
    connect(below, &QAction::triggered, this, [this](bool on) {
        Setting::writeFlag(iniFile(), Key::PreviewLiveBelow, on);
        Setting::write(iniFile(), Key::PreviewLiveSizes, QString());
        placeSplitter();
    });
    const QString root = siteRoot();
    QAction *choose = menu->addAction(
        root.isEmpty() ? QStringLiteral("Site Folder: none (the page alone)...")
                       : QStringLiteral("Site Folder: %1...").arg(root));
    choose->setEnabled(!Filename().isEmpty());
    connect(choose, &QAction::triggered, this, &frmDocument::chooseSiteRoot);
}

void frmDocument::chooseSiteRoot()
{
    const QString folder = QFileInfo(Filename()).absolutePath();
    const QString chosen =
        Prompter::instance().folder(QStringLiteral("Site Folder"), siteRoot().isEmpty()
                                                                             ? folder
                                                                             : siteRoot());
    if (chosen.isEmpty()) return;
    const QString root = QDir::cleanPath(chosen);
    if (!(folder == root || folder.startsWith(root == u"/" ? root : root + u'/'))) {
        Prompter::instance().message(
            QStringLiteral("The site folder must hold the page: '%1' is not above '%2'.")
                .arg(root, folder),
            Prompter::Exclamation, Prompter::OkOnly);
        return;
    }
    QHash<QString, QString> all = SiteRoot::readChosen(chosenRootsFile(m_host.paths));
    all.insert(QDir::cleanPath(folder), root);
    if (!SiteRoot::writeChosen(chosenRootsFile(m_host.paths), all)) {
        Prompter::instance().message(
            QStringLiteral("Can't write '%1'.").arg(chosenRootsFile(m_host.paths)),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    m_siteRootFor.clear();
    if (m_live || isPreviewShown()) showTextInPreview();
}
