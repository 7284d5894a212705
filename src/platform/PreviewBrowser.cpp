// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewBrowser: a QWebEngineView made on first use, with offline filtering and printing.
#include "platform/PreviewBrowser.h"

#include "platform/PreviewRendering.h"
#include "platform/PreviewRequestFilter.h"
#include "platform/PreviewSites.h"

#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QJsonDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

// The stages of an edit on its way to the page, for whoever times them
// (QT_LOGGING_RULES="pennimore.preview.debug=true").
Q_LOGGING_CATEGORY(lcPreviewPage, "pennimore.preview", QtWarningMsg)

namespace {

// A bare path becomes a file address; anything with a scheme stays as it is.
QUrl toUrl(const QString &address)
{
    if (address.isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    if (address.startsWith(u'/') || QFileInfo(address).isAbsolute())
        return QUrl::fromLocalFile(address);
    const QUrl url(address);
    if (url.scheme().size() > 1)
        return url;
    return QUrl::fromUserInput(address, QDir::currentPath());
}

// Offline, no packet may leave, and some ways out of a page never pass the request filter:
// WebRTC sends its STUN and media packets itself, and DNS prefetching asks the resolver. So a
// page shown offline runs without the WebRTC interfaces, in its own window and in every frame
// it reaches, and without prefetching.
const QString kOfflineScript = QStringLiteral("pennimore-offline");

const char *const kWithoutWebRtc = R"js(
(function () {
  'use strict';
  var names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel',
               'RTCIceCandidate', 'RTCSessionDescription', 'RTCRtpSender', 'RTCRtpReceiver',
               'RTCRtpTransceiver', 'RTCIceTransport', 'RTCDtlsTransport', 'RTCSctpTransport',
               'RTCCertificate', 'RTCDTMFSender', 'RTCRtpScriptTransform'];
  var done = typeof WeakSet === 'function' ? new WeakSet() : null;
  function scrub(w) {
    try {
      if (!w || (done && done.has(w))) return;
      if (done) done.add(w);
      names.forEach(function (n) {
        try {
          Object.defineProperty(w, n, {value: undefined, writable: false,
                                       configurable: false, enumerable: false});
        } catch (e) {}
      });
      // A frame made by the page (about:blank) has fresh interfaces: scrubbed when reached.
      ['HTMLIFrameElement', 'HTMLFrameElement', 'HTMLObjectElement'].forEach(function (type) {
        var proto = w[type] && w[type].prototype;
        if (!proto) return;
        ['contentWindow', 'contentDocument'].forEach(function (prop) {
          var d = Object.getOwnPropertyDescriptor(proto, prop);
          if (!d || !d.get || !d.configurable) return;
          Object.defineProperty(proto, prop, {
            configurable: false, enumerable: d.enumerable,
            get: function () {
              var v = d.get.call(this);
              scrub(prop === 'contentWindow' ? v : (v && v.defaultView));
              return v;
            }
          });
        });
      });
      var open = w.open;
      if (typeof open === 'function') {
        w.open = function () { var v = open.apply(this, arguments); scrub(v); return v; };
      }
    } catch (e) {}
  }
  scrub(window);
})();
)js";

void applyOffline(QWebEnginePage *page, bool offline)
{
    QWebEngineScriptCollection &scripts = page->scripts();
    for (const QWebEngineScript &script : scripts.find(kOfflineScript))
        scripts.remove(script);
    QWebEngineSettings *settings = page->settings();
    if (!offline) {
        settings->resetAttribute(QWebEngineSettings::DnsPrefetchEnabled);
        return;
    }
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    QWebEngineScript script;
    script.setName(kOfflineScript);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromUtf8(kWithoutWebRtc));
    scripts.insert(script);
}
// Our scripts run in a world of their own: they see the page's elements but none of its
// script objects, and the page's scripts see nothing of them. Their results come back only
// through runJavaScript's answer, which no script of the page can reach.
constexpr quint32 kOurWorld = QWebEngineScript::ApplicationWorld;

// The page's elements in document order with their places among the elements of their tag,
// made once per page in our world and made again only after the page's scripts added or
// removed elements (a mutation observer, also in our world, says so): looking an element up
// or naming one then costs no walk over a large page. Edits in place change text alone and
// keep it.
const char kIndex[] = R"(
var pmIx;
function pmIndex() {
  if (pmIx && !pmIx.stale) return pmIx;
  var all = document.getElementsByTagName('*');
  var ix = {order: new Array(all.length), at: new Map(), byTag: new Map(), stale: false};
  for (var i = 0; i < all.length; ++i) {
    var e = all[i], tag = e.localName.toLowerCase();
    var same = ix.byTag.get(tag);
    if (!same) ix.byTag.set(tag, same = []);
    ix.order[i] = e;
    ix.at.set(e, [i, same.length]);
    same.push(e);
  }
  var watch = new MutationObserver(function () { ix.stale = true; watch.disconnect(); });
  watch.observe(document, {childList: true, subtree: true});
  pmIx = ix;
  return ix;
}
)";

// Finds the element a locator names (see outlineElement): by its place among all elements
// when the page still has the parsed tree's elements there, else by its id, else by its
// place among the elements of its tag. Answers the element or null, and whether the match
// is exact ("how").
const char kFindElement[] = R"(
function pmFind(loc) {
  var ix = pmIndex();
  var e = ix.order[loc.index];
  if (e && e.localName.toLowerCase() === loc.tag && ix.order.length === loc.count)
    return {e: e, exact: true};
  if (loc.id) {
    e = document.getElementById(loc.id);
    if (e && e.localName.toLowerCase() === loc.tag) return {e: e, exact: true};
  }
  var same = ix.byTag.get(loc.tag) || [];
  if (same.length === loc.tagCount && same[loc.ordinal])
    return {e: same[loc.ordinal], exact: true};
  e = same[loc.ordinal];
  return e ? {e: e, exact: false} : null;
}
)";

// The element under a point with its ancestors, and the text position under it.
const char kPick[] = R"(
function pmPick(x, y) {
  var e = document.elementFromPoint(x, y);
  if (!e) return null;
  var ix = pmIndex();
  var indexOf = Array.prototype.indexOf;
  var info = {count: ix.order.length, chain: []};
  for (var a = e; a && a.nodeType === 1; a = a.parentElement) {
    var tag = a.localName.toLowerCase();
    var at = ix.at.get(a) || [-1, -1];
    info.chain.push({index: at[0], tag: tag, ordinal: at[1],
                     tagCount: (ix.byTag.get(tag) || []).length, id: a.id || ''});
  }
  // On the text itself (not beside it, in the element's padding): the place in the text.
  var c = document.caretRangeFromPoint(x, y);
  if (c && c.startContainer.nodeType === 3 && c.startContainer.parentNode === e) {
    var whole = document.createRange();
    whole.selectNodeContents(c.startContainer);
    var on = Array.prototype.some.call(whole.getClientRects(), function(r) {
      return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
    });
    if (on) {
      info.text = indexOf.call(e.childNodes, c.startContainer);
      info.offset = c.startOffset;
    }
  }
  return info;
}
)";

// Gives a text node of the page its new text when it still holds the old: found by its path
// from the document element or, when the page's scripts moved elements, by its element's
// locator. Answers whether the page took it.
const char kPatch[] = R"(
function pmPatch(p) {
  function node(e) {
    if (!e || e.childNodes.length !== p.childCount) return null;
    var t = e.childNodes[p.child];
    return t && t.nodeType === 3 && t.data === p.oldData ? t : null;
  }
  var e = document.documentElement;
  for (var i = 0; e && i + 1 < p.path.length; ++i) e = e.childNodes[p.path[i]];
  var t = node(e);
  if (!t) {
    var f = pmFind(p.locator);
    t = f && f.exact ? node(f.e) : null;
  }
  if (!t) return false;
  t.data = p.newData;
  return true;
}
)";

// The type the page's text is served with: the edit control's text is UTF-8 whatever the
// page's own meta tag says, and pages of any other type (a script language's, a server's)
// show as HTML.
QByteArray pageMime(const QString &path)
{
    QByteArray mime = PreviewSites::mimeFor(path);
    if (mime == "text/css" || mime == "text/javascript" || mime == "text/plain")
        mime = "text/plain";
    else if (mime != "application/xhtml+xml" && mime != "image/svg+xml")
        mime = "text/html";
    if (mime.startsWith("text/"))
        mime += ";charset=utf-8";
    return mime;
}

// Draws the outline of the element the caret is in, above the page: the page itself is
// never touched, so its layout and its scripts see nothing of it.
class OutlineOverlay : public QWidget {
public:
    explicit OutlineOverlay(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("previewOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(QColor(0x1a, 0x73, 0xe8));
        pen.setWidth(2);
        p.setPen(pen);
        p.fillRect(rect(), QColor(0x1a, 0x73, 0xe8, 0x20));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

// How long edits in place rest before the outline is placed again around its element, which
// the edits may have grown: asking the element's box while the page still lays out the edit
// would make the page lay out once more for us and hold whatever comes next behind it.
constexpr int kSettleMs = 100;

PreviewBrowser::PreviewBrowser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] { placeOutline(false); });
}

PreviewBrowser::~PreviewBrowser()
{
    if (!m_siteToken.isEmpty())
        PreviewSites::instance().removeSite(m_siteToken);
    // The page goes before the interceptor it uses (the interceptor is the page's child).
    delete m_view;
    delete m_page;
}

bool PreviewBrowser::isEngineCreated() const
{
    return m_view != nullptr;
}

QWebEngineView *PreviewBrowser::view()
{
    ensureEngine();
    return m_view;
}

void PreviewBrowser::ensureEngine()
{
    if (m_view)
        return;
    PreviewRendering::chooseForFirstView();
    m_view = new QWebEngineView(this);
    layout()->addWidget(m_view);
    setFocusProxy(m_view);
    // Our page before anything else: the view's own page would have no filter.
    usePage(m_folders);
    m_view->installEventFilter(this);
    watchRenderWidget();
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = m_view->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        emit ContextMenu(menu);
        menu->popup(m_view->mapToGlobal(pos));
    });
    // A style sheet (or any file of the site) whose text changed in its own document window.
    connect(&PreviewSites::instance(), &PreviewSites::fileChanged, this,
            [this](const QString &path) {
                if (m_siteToken.isEmpty() || m_view->url() != m_pageUrl
                    || !PreviewSites::instance().isServed(path, m_siteToken))
                    return;
                if (m_loading)
                    m_reloadWhenLoaded = true;
                else
                    reloadKeepingScroll();
            });

    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        m_loading = true;
        m_outlinePlaced = false;
        watchRenderWidget();
        if (!m_siteToken.isEmpty())
            PreviewSites::instance().clearServed(m_siteToken);
        emit BeforeNavigate(m_view->url().toString());
    });
    connect(m_view, &QWebEngineView::loadProgress, this, &PreviewBrowser::ProgressChange);
    connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        emit NavigateComplete(url.toString());
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_loading = false;
        if (m_reloadWhenLoaded) {
            // Text came while this load ran: show it now, one reload however much came.
            m_reloadWhenLoaded = false;
            reloadKeepingScroll();
            return;
        }
        if (m_keepScroll.x() >= 0) {
            const QPointF at = m_keepScroll;
            m_keepScroll = QPointF(-1, -1);
            m_page->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(at.x()).arg(at.y()),
                                  kOurWorld, [](const QVariant &) {});
        }
        // After the scroll position is back: an outline asked to show while the page
        // loaded comes into view now.
        placeOutline(std::exchange(m_revealAfterLoad, false));
        // The index of the page's elements, made now that the page is whole, so that the
        // first Ctrl+click finds it ready.
        if (ok && m_view->url() == m_pageUrl)
            m_page->runJavaScript(QLatin1String(kIndex) + QStringLiteral("pmIndex(); true;"),
                                  kOurWorld, [](const QVariant &) {});
        const bool back = m_view->history()->canGoBack();
        const bool forward = m_view->history()->canGoForward();
        if (back != m_canBack) {
            m_canBack = back;
            emit CommandStateChange(CommandBack, back);
        }
        if (forward != m_canForward) {
            m_canForward = forward;
            emit CommandStateChange(CommandForward, forward);
        }
        emit DocumentComplete(m_view->url().toString(), ok);
    });
    connect(m_view, &QWebEngineView::titleChanged, this, &PreviewBrowser::TitleChange);
    connect(m_view, &QWebEngineView::printFinished, this, [this](bool ok) {
        m_printer = nullptr;
        emit PrintFinished(ok);
    });
    connect(m_view, &QWebEngineView::pdfPrintingFinished, this,
            [this](const QString &path, bool ok) {
                if (m_printer && path == m_printPdf) {
                    printPdfWritten(ok);
                    return;
                }
                emit PdfFinished(path, ok);
            });
}

void PreviewBrowser::printPdfWritten(bool ok)
{
    QPrinter *printer = m_printer;
    m_printPdf.clear();
    if (!m_spool) {
        m_printer = nullptr;
        emit PrintFinished(ok);
        return;
    }
    // The PDF goes to the print system as it is, so a printer gets text and vector pictures.
    const QString spooled = m_spool->fileName();
    QStringList args;
    if (!printer->printerName().isEmpty()) args << QStringLiteral("-d") << printer->printerName();
    const QString title = printer->docName().isEmpty()
                              ? QFileInfo(m_view->url().path()).fileName() : printer->docName();
    args << QStringLiteral("-n") << QString::number(qMax(1, printer->copyCount()))
         << QStringLiteral("-t") << title << QStringLiteral("--") << spooled;
    auto *lp = new QProcess(this);
    connect(lp, &QProcess::finished, this, [this, lp](int code, QProcess::ExitStatus status) {
        lp->deleteLater();
        m_spool.reset();
        m_printer = nullptr;
        emit PrintFinished(status == QProcess::NormalExit && code == 0);
    });
    connect(lp, &QProcess::errorOccurred, this, [this, lp](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        lp->deleteLater();
        m_spool.reset();
        m_printer = nullptr;
        emit PrintFinished(false);
    });
    if (!ok) {
        lp->deleteLater();
        m_spool.reset();
        m_printer = nullptr;
        emit PrintFinished(false);
        return;
    }
    lp->start(m_lpProgram, args);
}

void PreviewBrowser::usePage(const QStringList &folders)
{
    auto *page = new QWebEnginePage(this);
    PreviewSites::instance().install(page->profile());
    connect(page, &QWebEnginePage::scrollPositionChanged, this, [this] { placeOutline(false); });
    m_filter = new PreviewRequestFilter(folders, page);
    m_filter->setOffline(m_offline);
    page->setUrlRequestInterceptor(m_filter);
    applyOffline(page, m_offline);
    connect(page, &QWebEnginePage::linkHovered, this, &PreviewBrowser::StatusTextChange);
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) {
                bool cancel = false;
                const QUrl url = request.requestedUrl();
                emit NewWindow(url.toString(), &cancel);
                // Previews never open windows of their own: the page opens here instead,
                // within the folders of the page that asked.
                if (!cancel && m_view)
                    m_view->setUrl(url);
            });
    QWebEnginePage *old = m_page;
    m_page = page;
    m_view->setPage(page);
    // Later, not now: this may run inside one of the old page's own signals.
    if (old)
        old->deleteLater();
}

// The page is drawn by a child widget that appears after the view; its mouse moves are ours.
void PreviewBrowser::watchRenderWidget()
{
    QWidget *render = m_view->focusProxy();
    if (render && render != m_renderWidget) {
        render->installEventFilter(this);
        render->setMouseTracking(true);
        m_renderWidget = render;
    }
}

bool PreviewBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::ChildAdded) {
        watchRenderWidget();
        // The view names its drawing widget its focus proxy only after adding it.
        QTimer::singleShot(0, this, [this] {
            if (m_view)
                watchRenderWidget();
        });
    }
    if (watched == m_view && event->type() == QEvent::Resize)
        placeOutline(false);
    if (watched == m_renderWidget && m_picking) {
        // A Ctrl+click is ours alone: the page sees neither the press nor the release.
        if (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick) {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ControlModifier)) {
                m_eatRelease = true;
                if (event->type() == QEvent::MouseButtonPress)
                    pickAt(me->position());
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonRelease && m_eatRelease) {
            m_eatRelease = false;
            return true;
        }
    }
    if (watched == m_renderWidget && event->type() == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(event);
        emit MouseMove(static_cast<QWidget *>(watched)->mapTo(this, me->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewBrowser::showEvent(QShowEvent *event)
{
    ensureEngine();
    QWidget::showEvent(event);
}

void PreviewBrowser::Navigate(const QString &address)
{
    const QUrl url = toUrl(address);
    if (url.isLocalFile()) {
        QStringList folders{QFileInfo(url.toLocalFile()).absolutePath()};
        if (!m_projectRoot.isEmpty())
            folders << m_projectRoot;
        m_folders = folders;
        if (m_view && m_filter->folders() != folders)
            usePage(folders);
    }
    view()->setUrl(url);
}

void PreviewBrowser::setProjectRoot(const QString &folder)
{
    m_projectRoot = folder;
}

void PreviewBrowser::Refresh()
{
    if (!m_view)
        return;
    if (!m_siteToken.isEmpty() && m_view->url() == m_pageUrl)
        reloadKeepingScroll();
    else
        m_view->reload();
}

void PreviewBrowser::Stop()
{
    if (m_view)
        m_view->stop();
}

void PreviewBrowser::GoBack()
{
    if (m_view)
        m_view->back();
}

void PreviewBrowser::GoForward()
{
    if (m_view)
        m_view->forward();
}

bool PreviewBrowser::canGoBack() const
{
    return m_view && m_view->history()->canGoBack();
}

bool PreviewBrowser::canGoForward() const
{
    return m_view && m_view->history()->canGoForward();
}

QString PreviewBrowser::LocationURL() const
{
    return m_view ? m_view->url().toString() : QString();
}

bool PreviewBrowser::Offline() const
{
    return m_offline;
}

void PreviewBrowser::setOffline(bool offline)
{
    const bool changed = m_offline != offline;
    m_offline = offline;
    if (m_filter)
        m_filter->setOffline(offline);
    // Scripts and settings take effect from the next page on (callers navigate next).
    if (m_page && changed)
        applyOffline(m_page, offline);
}

void PreviewBrowser::print(QPrinter *printer)
{
    m_printer = printer;
    // The page is laid out as PDF by the browser engine itself: text stays text. A PDF file
    // is that PDF; a printer gets it through the print system (lp), which takes PDF. Only
    // without lp does the engine paint pictures of the pages onto the printer.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        m_printPdf = QFileInfo(printer->outputFileName()).absoluteFilePath();
        view()->printToPdf(m_printPdf, printer->pageLayout(), printer->pageRanges());
        return;
    }
    m_lpProgram = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (!m_lpProgram.isEmpty()) {
        m_spool = std::make_unique<QTemporaryFile>(QDir::tempPath()
                                                   + QStringLiteral("/pennimore-print-XXXXXX.pdf"));
        if (m_spool->open()) {
            m_spool->close();
            m_printPdf = m_spool->fileName();
            view()->printToPdf(m_printPdf, printer->pageLayout(), printer->pageRanges());
            return;
        }
        m_spool.reset();
    }
    view()->print(printer);
}

void PreviewBrowser::paintPages(QPrinter *printer)
{
    m_printer = printer;
    view()->print(printer);
}

void PreviewBrowser::printToPdf(const QString &path)
{
    view()->printToPdf(path);
}

bool PreviewBrowser::ExecWB(int command, int option)
{
    if (command != CmdPrint)
        return false;
    if (m_printer)
        return false;       // one print job at a time
    // The printer lives with the browser: printing finishes after this returns.
    m_ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (option == PromptUser) {
        QPrintDialog dialog(m_ownPrinter.get(), this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    print(m_ownPrinter.get());
    return true;
}

void PreviewBrowser::showPage(const QString &siteRoot, const QString &path,
                              const QByteArray &utf8)
{
    PreviewSites &sites = PreviewSites::instance();
    ensureEngine();
    if (!sameSite(siteRoot)) {
        const QString wanted =
            siteRoot.isEmpty() ? QString() : QFileInfo(siteRoot).canonicalFilePath();
        if (!m_siteToken.isEmpty())
            sites.removeSite(m_siteToken);
        m_siteToken = sites.addSite(wanted);
    }
    // A page of the scheme reaches no file: address at all.
    m_folders.clear();
    if (!m_filter->folders().isEmpty())
        usePage({});
    sites.setPage(m_siteToken, path, utf8, pageMime(path));
    const QUrl url = sites.urlFor(m_siteToken, path);
    if (m_view->url() == url && url == m_pageUrl) {
        // A load still running shows older text: it gives way to this one at once (the
        // engine drops it), so a large page never shows text one refresh behind.
        reloadKeepingScroll();
        return;
    }
    m_pageUrl = url;
    m_keepScroll = QPointF(-1, -1);
    m_view->setUrl(url);
}

bool PreviewBrowser::sameSite(const QString &siteRoot) const
{
    if (m_siteToken.isEmpty())
        return false;
    const QString wanted = siteRoot.isEmpty() ? QString() : QFileInfo(siteRoot).canonicalFilePath();
    QString have = PreviewSites::instance().siteRoot(m_siteToken);
    if (have.endsWith(u'/'))
        have.chop(1);
    return have == wanted;
}

bool PreviewBrowser::patchPage(const QString &siteRoot, const QString &path,
                               const QByteArray &utf8, const QVariantMap &patch)
{
    // A page still loading takes it too: its text is the one the patch starts from, and a
    // node the parser has not finished does not hold the old text yet, so the page refuses.
    if (!showsPage() || !sameSite(siteRoot)
        || PreviewSites::instance().urlFor(m_siteToken, path) != m_pageUrl)
        return false;
    // Served from now on, so that any reload (a style sheet's change, Refresh) shows it too.
    PreviewSites::instance().setPage(m_siteToken, path, utf8, pageMime(path));
    const QString call =
        QStringLiteral("%1 %2 %3 pmPatch(%4);")
            .arg(QLatin1String(kIndex), QLatin1String(kFindElement), QLatin1String(kPatch),
                 QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(patch))
                                       .toJson(QJsonDocument::Compact)));
    QPointer<PreviewBrowser> self(this);
    qCDebug(lcPreviewPage, "patch: sent to the page");
    m_page->runJavaScript(call, kOurWorld, [self](const QVariant &result) {
        if (!self)
            return;
        qCDebug(lcPreviewPage, "patch: the page answered %s", result.toBool() ? "done" : "refused");
        if (result.toBool()) {
            // The element's box may have grown or shrunk with its text: placed again once
            // the edits pause. The caret staying in the element asks nothing meanwhile.
            if (!self->m_outline.isEmpty())
                self->m_settle->start();
            return;
        }
        emit self->PatchFailed();
        if (self->m_loading)
            self->m_reloadWhenLoaded = true;
        else
            self->reloadKeepingScroll();
    });
    return true;
}

bool PreviewBrowser::showsPage() const
{
    return !m_siteToken.isEmpty() && m_view && m_view->url() == m_pageUrl;
}

QString PreviewBrowser::siteRoot() const
{
    if (m_siteToken.isEmpty() || !m_view || m_view->url() != m_pageUrl)
        return {};
    QString root = PreviewSites::instance().siteRoot(m_siteToken);
    if (root.endsWith(u'/'))
        root.chop(1);
    return root;
}

void PreviewBrowser::reloadKeepingScroll()
{
    if (m_keepScroll.x() < 0)
        m_keepScroll = m_page->scrollPosition();
    // Past the engine's memory cache: a style sheet may have changed since.
    m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}

void PreviewBrowser::setPicking(bool on)
{
    m_picking = on;
}

void PreviewBrowser::pickAt(const QPointF &pos)
{
    const double zoom = m_view->zoomFactor();
    const QString call = QStringLiteral("%1 %2 pmPick(%3, %4);")
                             .arg(QLatin1String(kIndex), QLatin1String(kPick))
                             .arg(pos.x() / zoom)
                             .arg(pos.y() / zoom);
    QPointer<PreviewBrowser> self(this);
    m_page->runJavaScript(call, kOurWorld, [self](const QVariant &result) {
        if (self && result.typeId() == QMetaType::QVariantMap)
            emit self->ElementPicked(result.toMap());
    });
}

void PreviewBrowser::outlineElement(const QVariantMap &locator, bool reveal)
{
    // The caret moving inside the element outlined (typing, mostly) asks the page nothing.
    if (locator == m_outline && m_outlinePlaced && !m_loading)
        return;
    m_outline = locator;
    m_outlinePlaced = false;
    if (reveal && m_loading)
        m_revealAfterLoad = true;
    placeOutline(reveal);
}

void PreviewBrowser::placeOutline(bool reveal)
{
    if (m_outline.isEmpty() || !m_view) {
        if (m_overlay)
            m_overlay->hide();
        return;
    }
    const QString call =
        QStringLiteral("%1 %2 (function(loc, reveal) { var f = pmFind(loc); if (!f) return null;"
                       " var r = f.e.getBoundingClientRect();"
                       " if (reveal && (r.bottom < 0 || r.top > innerHeight || r.right < 0"
                       " || r.left > innerWidth)) {"
                       " f.e.scrollIntoView({block: 'center', inline: 'nearest'});"
                       " r = f.e.getBoundingClientRect(); }"
                       " return [r.left, r.top, r.width, r.height, f.exact]; })(%3, %4);")
            .arg(QLatin1String(kIndex), QLatin1String(kFindElement),
                 QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(m_outline))
                                       .toJson(QJsonDocument::Compact)),
                 reveal ? QStringLiteral("true") : QStringLiteral("false"));
    QPointer<PreviewBrowser> self(this);
    const QVariantMap asked = m_outline;
    m_page->runJavaScript(call, kOurWorld, [self, asked](const QVariant &result) {
        if (!self || self->m_outline != asked)
            return;
        const QVariantList r = result.toList();
        if (r.size() != 5) {
            if (self->m_overlay)
                self->m_overlay->hide();
            emit self->OutlineResult(false, false);
            return;
        }
        if (!self->m_overlay)
            self->m_overlay = new OutlineOverlay(self);
        const double zoom = self->m_view->zoomFactor();
        QWidget *render = self->m_renderWidget ? static_cast<QWidget *>(self->m_renderWidget)
                                               : self->m_view;
        const QPoint origin = render->mapTo(self.data(), QPoint(0, 0));
        QRect box(qRound(r[0].toDouble() * zoom) - 2, qRound(r[1].toDouble() * zoom) - 2,
                  qRound(r[2].toDouble() * zoom) + 4, qRound(r[3].toDouble() * zoom) + 4);
        box.translate(origin);
        // Only the part over the page: an outline never covers the rest of the window.
        box = box.intersected(QRect(origin, render->size()));
        self->m_overlay->setGeometry(box);
        self->m_overlay->setVisible(!box.isEmpty());
        self->m_overlay->raise();
        self->m_outlinePlaced = true;
        emit self->OutlineResult(true, r[4].toBool());
    });
}
