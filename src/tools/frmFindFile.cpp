// SPDX-License-Identifier: GPL-3.0-or-later
// "Find File/Folder": finds files and folders by name under a folder, on a worker thread.
#include "tools/frmFindFile.h"

#include "tools/FileFinder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

// The folder box starts with the folder passed in. The name field, which is empty, gets the focus
// below.
frmFindFile::frmFindFile(const QString &folder, QWidget *parent)
    : QDialog(parent), m_folder(new QLineEdit(folder, this)), m_name(new QLineEdit(this)),
      m_case(new QCheckBox(QStringLiteral("&Case sensitive"), this)),
      m_list(new QListWidget(this)), m_status(new QLabel(this)),
      m_find(new QPushButton(QStringLiteral("&Find"), this))
{
    setObjectName(QStringLiteral("frmFindFile"));
    setWindowTitle(QStringLiteral("Find File/Folder"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_name->setPlaceholderText(QStringLiteral("*.htm"));
    auto *browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    auto *lookIn = new QLabel(QStringLiteral("&Look in:"), this);
    lookIn->setBuddy(m_folder);
    form->addRow(lookIn, folderRow);
    form->addRow(QString(), m_case);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_find);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    m_find->setDefault(true);
    m_name->setFocus();
    resize(560, 400);

    connect(browse, &QToolButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, windowTitle(),
                                                              m_folder->text());
        // An empty result means the folder dialog was cancelled, so the field keeps its text.
        if (!dir.isEmpty()) m_folder->setText(QDir::toNativeSeparators(dir));
    });
    // The Find button doubles as Stop. startSearch and finished swap its caption, and isSearching
    // decides which action a click takes.
    connect(m_find, &QPushButton::clicked, this, [this] {
        if (isSearching())
            stopSearch();
        else
            startSearch();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // itemActivated fires on a double-click or on Enter. The item text is the native-separator
    // path that addFound added.
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { emit openRequested(item->text()); });
}

frmFindFile::~frmFindFile()
{
    // Cancels first through stopSearch, then blocks until the worker returns, so the thread object
    // never outlives the dialog.
    waitForWorker();
}

void frmFindFile::startSearch()
{
    // waitForWorker also cancels. Replacing m_cancel below makes the old worker's queued results
    // fail the identity check, so they are dropped.
    if (isSearching()) waitForWorker();
    m_list->clear();
    const QString folder = m_folder->text().trimmed();
    // An empty or missing folder returns before any thread is made. isSearching stays false and
    // the button keeps "Find".
    if (folder.isEmpty() || !QDir(folder).exists()) {
        m_status->setText(QStringLiteral("The folder does not exist."));
        return;
    }
    const FileFinder::Request request{folder, m_name->text(), m_case->isChecked()};
    // Each search gets a new flag. The worker holds its own shared copy, and each result is
    // matched against m_cancel by pointer, which ties it to the search that made it.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    auto cancel = m_cancel;
    // QPointer turns null if the dialog is deleted; the queued lambdas check it before they touch
    // any member.
    QPointer<frmFindFile> self(this);
    // The worker hands its finds over in batches, so a large tree does not flood the events.
    m_thread = QThread::create([request, cancel, self] {
        QStringList batch;
        QElapsedTimer sent;
        sent.start();
        auto flush = [&] {
            if (batch.isEmpty()) return;
            QMetaObject::invokeMethod(self, [self, batch, cancel] {
                // Finds of a search that was replaced by a new one are dropped.
                if (self && self->m_cancel == cancel) self->addFound(batch);
            }, Qt::QueuedConnection);
            batch.clear();
            sent.restart();
        };
        const qsizetype count = FileFinder::find(request, [&](const QString &path) {
            batch << QDir::toNativeSeparators(path);
            // A batch is sent once it holds 200 paths or more than 100 ms have passed since the
            // last send. For example, 1,000 quick finds in 50 ms go out as 5 batches of 200. The
            // time is only checked when a path arrives.
            if (batch.size() >= 200 || sent.elapsed() > 100) flush();
        }, *cancel);
        // Sends the last partial batch before the completion call. Both calls are queued in order,
        // so finished runs after the last addFound.
        flush();
        // Read after find returns, so it is true whenever stopPearch set the flag, even if the
        // scan had already ended.
        const bool cancelled = cancel->load();
        QMetaObject::invokeMethod(self, [self, count, cancelled, cancel] {
            if (self && self->m_cancel == cancel) self->finished(count, cancelled);
        }, Qt::QueuedConnection);
    });
    m_find->setText(QStringLiteral("&Stop"));
    m_status->setText(QStringLiteral("Searching..."));
    // m_thread is set before start, so isSearching is already true before the worker runs.
    m_thread->start();
}

void frmFindFile::stopSearch()
{
    // Only sets the flag passed to FileFinder::find. The thread is joined later, in finished or
    // waitForWorker; with no search yet, m_cancel is null and nothing happens.
    if (m_cancel) m_cancel->store(true);
}

void frmFindFile::addFound(const QStringList &paths)
{
    m_list->addItems(paths);
}

void frmFindFile::finished(qsizetype count, bool cancelled)
{
    // Runs from the worker's final queued call. Joining and deleting the thread here makes
    // isSearching false before the caption and status change.
    waitForWorker();
    m_find->setText(QStringLiteral("&Find"));
    m_status->setText((cancelled ? QStringLiteral("Stopped: %1 found")
                                 : QStringLiteral("%1 found"))
                          .arg(count));
    emit searchDone();
}

// Used by the destructor, startSearch and finished. It does nothing without a thread.
void frmFindFile::waitForWorker()
{
    if (!m_thread) return;
    stopSearch();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void frmFindFile::closeEvent(QCloseEvent *event)
{
    // A closed dialog is deleted, and its destructor waits for the worker; raising the flag here
    // shortens that wait.
    stopSearch();
    QDialog::closeEvent(event);
}
