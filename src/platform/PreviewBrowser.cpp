// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewBrowser: a QWebEngineView made on first use, with offline filtering and printing.
#include "platform/PreviewBrowser.h"

#include "platform/PreviewRequestFilter.h"

#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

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

} // namespace

PreviewBrowser::PreviewBrowser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

PreviewBrowser::~PreviewBrowser()
{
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
    m_view = new QWebEngineView(this);
    layout()->addWidget(m_view);
    setFocusProxy(m_view);
    // Our page before anything else: the view's own page would have no filter.
    usePage(m_folders);
    m_view->installEventFilter(this);
    watchRenderWidget();

    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        emit BeforeNavigate(m_view->url().toString());
    });
    connect(m_view, &QWebEngineView::loadProgress, this, &PreviewBrowser::ProgressChange);
    connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        emit NavigateComplete(url.toString());
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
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
    if (watched == m_view && event->type() == QEvent::ChildAdded)
        watchRenderWidget();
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
    if (m_view)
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
