// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/frmCheckProject.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The full path is kept in data because the shown text uses native separators.
constexpr int kPageRole = Qt::UserRole;       // the page's full path
constexpr int kLineRole = Qt::UserRole + 1;   // the link's line, from 0
} // namespace

frmCheckProject::frmCheckProject(QStringList pages, QString siteRoot, OpenAt openAt,
                                 QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages)), m_siteRoot(std::move(siteRoot)),
      m_openAt(std::move(openAt))
{
    setObjectName(QStringLiteral("frmCheckProject"));
    setWindowTitle(QStringLiteral("Check Project"));
    resize(820, 460);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvBroken"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Line"),
                             QStringLiteral("Link"), QStringLiteral("Comment")});
    m_list->header()->resizeSection(ColPage, 260);
    m_list->header()->resizeSection(ColLine, 50);
    m_list->header()->resizeSection(ColLink, 200);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item && m_openAt)
            m_openAt(item->data(0, kPageRole).toString(), item->data(0, kLineRole).toInt());
    });

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &frmCheckProject::cancelOrClose);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    layout->addLayout(bottom);
}

frmCheckProject::~frmCheckProject()
{
    // Asks the worker to stop, then waits for it before deleting it, because its lambda and the
    // calls it queues use this window.
    m_cancel = true;
    if (m_worker)
        m_worker->wait();
    delete m_worker;   // no parent: the thread object is the window's own
}

bool frmCheckProject::running() const
{
    // A thread object that has ended counts as not running, so start() may run again.
    return m_worker && !m_worker->isFinished();
}

void frmCheckProject::start()
{
    if (running())
        return;
    // Only a finished worker, or none, reaches this line, so deleting it never cuts a running
    // thread short.
    delete m_worker;
    m_cancel = false;
    m_pagesDone = 0;
    m_list->clear();
    // The range is the number of pages; for example, 12 pages gives 0 to 12.
    m_progress->setRange(0, int(m_pages.size()));
    m_progress->setValue(0);
    m_status->setText(QStringLiteral("Checking %1 pages...").arg(m_pages.size()));
    m_cancelButton->setText(QStringLiteral("Cancel"));
    // The worker owns its own LinkChecker; it hands each page's result to the window through
    // queued calls, which are dropped once the window is gone.
    m_worker = QThread::create([this, pages = m_pages, root = m_siteRoot] {
        ProjectLinkCheck::run(pages, root, m_cancel,
                              [this](int done, int total,
                                     const QList<ProjectLinkCheck::Broken> &broken) {
                                  // Queued with the window as context, so pageDone runs in the
                                  // window's thread, not in the worker.
                                  QMetaObject::invokeMethod(
                                      this, [this, done, total, broken] {
                                          pageDone(done, total, broken);
                                      }, Qt::QueuedConnection);
                              });
    });
    connect(m_worker, &QThread::finished, this, &frmCheckProject::finished);
    m_worker->start();
}

void frmCheckProject::pageDone(int done, int total,
                               const QList<ProjectLinkCheck::Broken> &broken)
{
    m_pagesDone = done;
    // The maximum is taken from the worker's total with every page.
    m_progress->setMaximum(total);
    m_progress->setValue(done);
    for (const ProjectLinkCheck::Broken &b : broken) {
        auto *item = new QTreeWidgetItem;
        item->setText(ColPage, QDir::toNativeSeparators(b.page));
        // Shown counting from 1, stored counting from 0.
        item->setText(ColLine, QString::number(b.line + 1));
        item->setText(ColLink, b.address);
        item->setText(ColFinding, LinkChecker::commentText(b.finding));
        // The whole resolved path appears as the Link column's tooltip.
        item->setToolTip(ColLink, b.wholePath);
        item->setData(0, kPageRole, b.page);
        item->setData(0, kLineRole, b.line);
        const LinkChecker::Colour c = LinkChecker::commentColour(b.finding);
        item->setForeground(ColFinding, QColor(c.red, c.green, c.blue));
        m_list->addTopLevelItem(item);
    }
}

void frmCheckProject::finished()
{
    // Queued from the worker thread after its page results, so those have all arrived.
    const int broken = m_list->topLevelItemCount();
    // A cancel that comes after the last page still reports a full check. With 10 pages and
    // m_pagesDone at 10, the second text is used.
    if (m_cancel && m_pagesDone < m_pages.size())
        m_status->setText(QStringLiteral("Cancelled after %1 of %2 pages; %3 broken links.")
                              .arg(m_pagesDone).arg(m_pages.size()).arg(broken));
    else
        m_status->setText(QStringLiteral("%1 pages checked; %2 broken links.")
                              .arg(m_pages.size()).arg(broken));
    // The same button now closes the window, through cancelOrClose.
    m_cancelButton->setText(QStringLiteral("Close"));
}

void frmCheckProject::cancelOrClose()
{
    // While the check runs, the button only asks the worker to stop. finished() then relabels the
    // button.
    if (running())
        m_cancel = true;
    else
        accept();
}
