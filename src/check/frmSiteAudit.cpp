// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Project" window over the site audit.
#include "check/frmSiteAudit.h"

#include "base/SafeFile.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Set on column 0 of finding rows and page rows only. The activation handlers read them back to
// open the page.
constexpr int kPageRole = Qt::UserRole;       // the page's path
constexpr int kLineRole = Qt::UserRole + 1;   // the finding's line, from 1

// A flat, sortable list. Callers that need the insertion order turn sorting off afterwards.
QTreeWidget *makeList(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels(headers);
    list->setSortingEnabled(true);
    return list;
}

// A number column that sorts as a number.
void setNumber(QTreeWidgetItem *item, int column, int value)
{
    // Storing an int rather than text makes the column compare as numbers, so 10 sorts after 9
    // instead of before it.
    item->setData(column, Qt::DisplayRole, value);
}

} // namespace

// Only builds the widgets. No audit runs until start() is called.
frmSiteAudit::frmSiteAudit(QStringList pages, pagecheck::AuditOptions options, OpenAt openAt,
                           QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages)), m_options(std::move(options)),
      m_openAt(std::move(openAt))
{
    setObjectName(QStringLiteral("frmSiteAudit"));
    setWindowTitle(QStringLiteral("Check Project"));
    resize(900, 520);

    m_tabs = new QTabWidget(this);
    m_findings = makeList(m_tabs, "lvFindings",
                          {QStringLiteral("Page"), QStringLiteral("Line"), QStringLiteral("Col"),
                           QStringLiteral("Severity"), QStringLiteral("Message"),
                           QStringLiteral("Rule")});
    m_findings->header()->resizeSection(ColPage, 220);
    m_findings->header()->resizeSection(ColLine, 50);
    m_findings->header()->resizeSection(ColColumn, 40);
    m_findings->header()->resizeSection(ColSeverity, 70);
    m_findings->header()->resizeSection(ColMessage, 400);
    // Rows stay in the order finished() adds them: pages in result order, each followed by its
    // findings.
    m_findings->setSortingEnabled(false);   // page and line order
    m_rules = makeList(m_tabs, "lvRules",
                       {QStringLiteral("Rule"), QStringLiteral("Errors"),
                        QStringLiteral("Warnings"), QStringLiteral("Notes"),
                        QStringLiteral("What it looks for")});
    m_pagesList = makeList(m_tabs, "lvPages",
                           {QStringLiteral("Page"), QStringLiteral("Errors"),
                            QStringLiteral("Warnings"), QStringLiteral("Notes")});
    m_pagesList->header()->resizeSection(0, 420);
    m_tabs->addTab(m_findings, QStringLiteral("Findings"));
    m_tabs->addTab(m_rules, QStringLiteral("By rule"));
    m_tabs->addTab(m_pagesList, QStringLiteral("By page"));
    // kLineRole holds a line from 1, while OpenAt takes lines from 0, hence the - 1.
    connect(m_findings, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item && m_openAt)
            m_openAt(item->data(0, kPageRole).toString(), item->data(0, kLineRole).toInt() - 1);
    });
    // A page row opens its page at the first line.
    connect(m_pagesList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item && m_openAt)
            m_openAt(item->data(0, kPageRole).toString(), 0);
    });

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_exportHtml = new QPushButton(QStringLiteral("Export HTML..."), this);
    m_exportHtml->setObjectName(QStringLiteral("cmdExportHtml"));
    m_exportText = new QPushButton(QStringLiteral("Export Text..."), this);
    m_exportText->setObjectName(QStringLiteral("cmdExportText"));
    // Both stay disabled until finished() has stored a result to export.
    m_exportHtml->setEnabled(false);
    m_exportText->setEnabled(false);
    connect(m_exportHtml, &QPushButton::clicked, this, [this] { exportReport(true); });
    connect(m_exportText, &QPushButton::clicked, this, [this] { exportReport(false); });
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &frmSiteAudit::cancelOrClose);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_exportHtml);
    bottom->addWidget(m_exportText);
    bottom->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_status);
    layout->addLayout(bottom);
}

frmSiteAudit::~frmSiteAudit()
{
    // Stops runAudit from starting more pages, then blocks until the worker thread returns. The
    // thread's lambda uses this and m_cancel, so the window must outlive it.
    m_cancel = true;
    if (m_worker)
        m_worker->wait();
}

bool frmSiteAudit::running() const
{
    // True from start() until finished() runs on the window's thread, not merely until the worker
    // thread ends. m_done starts as true, so a new window is not running.
    return !m_done;
}

void frmSiteAudit::start()
{
    // A second start while an audit is running does nothing.
    if (running())
        return;
    // The previous run has already posted finished(), but its thread may still be returning. Wait
    // for it before deleting the QThread.
    if (m_worker)
        m_worker->wait();
    delete m_worker;
    m_done = false;
    m_cancel = false;
    m_findings->clear();
    m_rules->clear();
    m_pagesList->clear();
    m_exportHtml->setEnabled(false);
    m_exportText->setEnabled(false);
    // The range is the page count. pageDone() may still adjust the maximum to the total runAudit
    // reports.
    m_progress->setRange(0, int(m_pages.size()));
    m_progress->setValue(0);
    m_status->setText(QStringLiteral("Checking %1 pages...").arg(m_pages.size()));
    m_cancelButton->setText(QStringLiteral("Cancel"));
    // The audit runs on its own threads; progress and the result reach the window through
    // queued calls, which are dropped once the window is gone.
    m_worker = QThread::create([this, pages = m_pages, options = m_options] {
        // Pages and options are copied into the lambda, so changing the window's members does not
        // affect a running audit. m_cancel is shared by reference with the Cancel button.
        pagecheck::AuditResult result =
            pagecheck::runAudit(pages, options, m_cancel, [this](int done, int total) {
                QMetaObject::invokeMethod(
                    this, [this, done, total] { pageDone(done, total); },
                    Qt::QueuedConnection);
            });
        // The result is moved into the posted call, and finished() runs only after runAudit has
        // returned.
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)] { finished(result); },
            Qt::QueuedConnection);
    });
    m_worker->start();
}

void frmSiteAudit::pageDone(int done, int total)
{
    m_progress->setMaximum(total);
    // Calls from several threads can arrive out of order, so the bar only moves forward: a done of
    // 7 arriving after 8 leaves 8.
    m_progress->setValue(std::max(m_progress->value(), done));
}

void frmSiteAudit::finished(const pagecheck::AuditResult &result)
{
    // Kept for exportReport(). m_done is set here, so running() turns false only once the lists
    // are built.
    m_result = result;
    m_done = true;
    // Indexed by int(finding.severity), which relies on Error, Warning and Info being 0, 1 and 2.
    const QString severityText[] = {QStringLiteral("error"), QStringLiteral("warning"),
                                    QStringLiteral("info")};
    QList<QTreeWidgetItem *> rows;
    for (const pagecheck::PageResult &page : result.pages) {
        const QString shown = QDir::toNativeSeparators(page.page);
        // A read error becomes one error row with no line, column, rule or roles. The per-page
        // counts below include findings only.
        if (!page.readError.isEmpty()) {
            auto *item = new QTreeWidgetItem;
            item->setText(ColPage, shown);
            item->setText(ColSeverity, severityText[0]);
            item->setText(ColMessage, QStringLiteral("Cannot be read: ") + page.readError);
            rows.append(item);
        }
        for (const pagecheck::Finding &finding : page.findings) {
            auto *item = new QTreeWidgetItem;
            item->setText(ColPage, shown);
            item->setText(ColLine, QString::number(finding.line));
            item->setText(ColColumn, QString::number(finding.column));
            item->setText(ColSeverity, severityText[int(finding.severity)]);
            item->setText(ColMessage, finding.message);
            item->setToolTip(ColMessage, finding.message);
            item->setText(ColRule, finding.rule);
            item->setData(0, kPageRole, page.page);
            item->setData(0, kLineRole, finding.line);
            rows.append(item);
        }
        pagecheck::Counts counts;
        for (const pagecheck::Finding &finding : page.findings)
            counts.add(finding.severity);
        // Pages without findings are left out of the By page tab.
        if (counts.total() > 0) {
            auto *item = new QTreeWidgetItem(m_pagesList);
            item->setText(0, shown);
            setNumber(item, 1, counts.errors);
            setNumber(item, 2, counts.warnings);
            setNumber(item, 3, counts.infos);
            item->setData(0, kPageRole, page.page);
        }
    }
    // Collected first and added in one call, keeping result order, since sorting is off on this
    // list.
    m_findings->addTopLevelItems(rows);
    const QMap<QString, pagecheck::Counts> byRule = pagecheck::countByRule(result);
    for (auto it = byRule.constBegin(); it != byRule.constEnd(); ++it) {
        auto *item = new QTreeWidgetItem(m_rules);
        item->setText(0, it.key());
        setNumber(item, 1, it->errors);
        setNumber(item, 2, it->warnings);
        setNumber(item, 3, it->infos);
        // A rule id not found in the rule table gets an empty description.
        const pagecheck::Rule *rule = pagecheck::findRule(it.key());
        item->setText(4, rule ? rule->title : QString());
    }
    // Both summaries start sorted by error count, most first. The user can re-sort them by any
    // column.
    m_rules->sortByColumn(1, Qt::DescendingOrder);
    m_pagesList->sortByColumn(1, Qt::DescendingOrder);

    const pagecheck::Counts all = pagecheck::countAll(result);
    const QString totals = QStringLiteral("%1 errors, %2 warnings, %3 notes.")
                               .arg(all.errors)
                               .arg(all.warnings)
                               .arg(all.infos);
    if (result.cancelled) {
        // result.pages.size() is the number of pages reached before the cancel took effect.
        m_status->setText(QStringLiteral("Cancelled after %1 of %2 pages; %3")
                              .arg(result.pages.size())
                              .arg(m_pages.size())
                              .arg(totals));
    } else {
        m_status->setText(
            QStringLiteral("%1 pages checked; %2").arg(m_pages.size()).arg(totals));
    }
    // On a cancel, the bar ends at the pages reached rather than the full count.
    m_progress->setValue(int(result.pages.size()));
    m_exportHtml->setEnabled(true);
    m_exportText->setEnabled(true);
    m_cancelButton->setText(QStringLiteral("Close"));
}

void frmSiteAudit::exportReport(bool html)
{
    Prompter::FileRequest request;
    request.title = html ? QStringLiteral("Export HTML Report") : QStringLiteral("Export Text");
    request.fileName = html ? QStringLiteral("check-report.html")
                            : QStringLiteral("check-report.txt");
    request.filter = html ? QStringLiteral("HTML pages (*.html *.htm);;All files (*)")
                          : QStringLiteral("Text files (*.txt);;All files (*)");
    const QString path = Prompter::instance().saveFile(request);
    // An empty path means the file dialog was dismissed, so nothing is written.
    if (path.isEmpty())
        return;
    const QString text = html ? pagecheck::htmlReport(m_result, QStringLiteral("Check Project"))
                              : pagecheck::textReport(m_result);
    SafeFile::Error error;
    // Both reports are written as UTF-8. A failed write is shown to the user and leaves no other
    // trace.
    if (!SafeFile::write(path, text.toUtf8(), &error)) {
        Prompter::instance().message(QStringLiteral("The report could not be written to '%1': "
                                                    "%2")
                                         .arg(path, error.description),
                                     Prompter::Exclamation, Prompter::OkOnly);
    }
}

void frmSiteAudit::cancelOrClose()
{
    // While running, the button only sets the flag. finished() later relabels it Close, and the
    // next click closes the dialog.
    if (running())
        m_cancel = true;
    else
        accept();
}
