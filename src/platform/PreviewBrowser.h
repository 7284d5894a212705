// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded web browser of previews, built on Qt WebEngine and created on first use.
#pragma once

#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>
#include <memory>

class QPrinter;
class QTemporaryFile;
class QTimer;
class QWebEnginePage;
class QWebEngineView;
class PreviewRequestFilter;

// The web engine starts only when the browser is first shown or navigated, so a document
// window that never previews costs nothing.
class PreviewBrowser : public QWidget {
    Q_OBJECT

public:
    // CommandStateChange command numbers.
    enum { CommandForward = 1, CommandBack = 2 };
    // ExecWB command and options.
    enum { CmdPrint = 6, PromptUser = 1, DontPromptUser = 2 };

    explicit PreviewBrowser(QWidget *parent = nullptr);
    ~PreviewBrowser() override;

    // A file path, a file or web address, or "about:blank". A bare path becomes a file address.
    // A file's page may load the files in its own folder tree and in the project's root folder
    // tree, no others; pages it opens itself stay inside those folders.
    void Navigate(const QString &address);
    // The root folder of the open project ("" when none), for the pages navigated to next.
    void setProjectRoot(const QString &folder);
    // Shows text as the page at path of the site whose folder is siteRoot ("" for a page
    // alone), through the previews' own scheme: the text is served from memory, the site's
    // other files from disk, nothing outside the site. Showing the same page again reloads it
    // where it was scrolled to; text given while a load runs replaces that load at once.
    void showPage(const QString &siteRoot, const QString &path, const QByteArray &utf8);
    // Changes the page shown by showPage in place to show utf8, its new text: patch names a
    // text node and its old and new text ("path", "locator", "child", "childCount", "oldData",
    // "newData"; see LivePage::Patch). The page keeps its scripts' state and where it is
    // scrolled. False when the page cannot take it (another page or site shows): call
    // showPage then. When the page's text node is not as the patch expects (its
    // scripts changed it), the page reloads with the text and PatchFailed tells it.
    bool patchPage(const QString &siteRoot, const QString &path, const QByteArray &utf8,
                   const QVariantMap &patch);
    // The site folder of the page shown by showPage ("" when none or another page shows).
    QString siteRoot() const;
    // True while the page of showPage shows (not another address the user went to).
    bool showsPage() const;
    // Outlines an element of the page (an overlay above the page, which changes nothing in
    // it) and with reveal scrolls it into view when it is off screen. The element is named by
    // where a parse of the page's text has it: its place among all elements (index), its tag
    // and its place among the elements of that tag (ordinal), and its id. An empty locator
    // removes the outline.
    void outlineElement(const QVariantMap &locator, bool reveal);
    // Ctrl+click on the page picks the element under the mouse (ElementPicked) instead of
    // giving the click to the page.
    void setPicking(bool on);
    void Refresh();
    void Stop();
    void GoBack();
    void GoForward();
    bool canGoBack() const;
    bool canGoForward() const;
    // The address shown now ("" before the first navigation).
    QString LocationURL() const;
    // Offline refuses every request that is not file:, about:, data:, blob:, qrc: or the
    // previews' own scheme (the site's files on disk).
    bool Offline() const;
    void setOffline(bool offline);

    // Prints the page as the browser engine lays it out in PDF (text stays text): a PDF
    // printer gets that file, another printer gets it through lp. The result comes with
    // PrintFinished. The printer must live until then.
    void print(QPrinter *printer);
    // Paints pictures of the pages onto printer (Print Preview's); the end comes with
    // PrintFinished. The printer must live until then.
    void paintPages(QPrinter *printer);
    // Writes the page as PDF; the result comes with PdfFinished.
    void printToPdf(const QString &path);
    // ExecWB(CmdPrint, PromptUser) asks with the print dialog, DontPromptUser prints to the
    // default printer. Returns false for other commands or when cancelled.
    bool ExecWB(int command, int option);

    // True once the web engine view exists.
    bool isEngineCreated() const;

signals:
    void BeforeNavigate(const QString &url);
    void NavigateComplete(const QString &url);
    void DocumentComplete(const QString &url, bool ok);
    void TitleChange(const QString &title);
    void StatusTextChange(const QString &text);
    void ProgressChange(int percent);
    void CommandStateChange(int command, bool enable);
    // A page asked for a new window; unless a listener sets *cancel, the address opens here.
    void NewWindow(const QString &url, bool *cancel);
    // Mouse movements over the rendered page, in this widget's coordinates.
    void MouseMove(const QPoint &pos);
    void PrintFinished(bool ok);
    void PdfFinished(const QString &path, bool ok);
    // A Ctrl+click picked an element: "count" (elements in the page), "chain" (the element
    // and its ancestors, innermost first, each with "index", "tag", "ordinal", "tagCount" and
    // "id") and, on text, "text" (the text node's place among the element's child nodes) and
    // "offset" (the position in it, in UTF-16 units).
    void ElementPicked(const QVariantMap &info);
    // The outline could not find its element in the page (its scripts changed it) or found
    // only a near one.
    void OutlineResult(bool found, bool exact);
    // A patchPage found the page other than expected and reloaded it instead.
    void PatchFailed();
    // The page's context menu is about to show: listeners may add their items.
    void ContextMenu(QMenu *menu);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A print job's PDF is written: the job ends, or the PDF goes on to the printer.
    void printPdfWritten(bool ok);
    QWebEngineView *view();
    void ensureEngine();
    // Shows a new page whose files come from the folders: the page that showed before keeps
    // its own filter until it is gone, so it never reaches the new folders.
    void usePage(const QStringList &folders);
    void watchRenderWidget();
    void pickAt(const QPointF &pos);
    void placeOutline(bool reveal);
    void reloadKeepingScroll();
    // True when the site of the page shown is the one of folder siteRoot.
    bool sameSite(const QString &siteRoot) const;

    QWebEngineView *m_view = nullptr;
    QWebEnginePage *m_page = nullptr;
    PreviewRequestFilter *m_filter = nullptr;   // the filter of m_page
    QStringList m_folders;                      // where the next page's files may come from
    QString m_projectRoot;
    QObject *m_renderWidget = nullptr;
    QPrinter *m_printer = nullptr;
    std::unique_ptr<QPrinter> m_ownPrinter;      // the printer of ExecWB
    QString m_printPdf;                          // the PDF a print job is writing
    std::unique_ptr<QTemporaryFile> m_spool;     // a printer's PDF until lp has it
    QString m_lpProgram;
    bool m_offline = false;
    bool m_canBack = false;
    bool m_canForward = false;
    QString m_siteToken;          // the site of showPage's page
    QUrl m_pageUrl;               // its address
    bool m_loading = false;
    bool m_reloadWhenLoaded = false;
    QPointF m_keepScroll{-1, -1};    // where to scroll once the reload ends
    QVariantMap m_outline;        // the element outlined
    bool m_revealAfterLoad = false;
    bool m_outlinePlaced = false; // m_outline's box is shown for the page as it is
    QTimer *m_settle = nullptr;   // edits in place have paused: the outline's box follows
    QWidget *m_overlay = nullptr;
    bool m_picking = false;
    bool m_eatRelease = false;
};
