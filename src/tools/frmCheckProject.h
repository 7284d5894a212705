// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Project" window: the link check over many pages runs in a worker thread with a
// progress bar and a Cancel button, and lists every broken link with its page and line.
#pragma once

#include "tools/ProjectLinkCheck.h"

#include <QDialog>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

class frmCheckProject : public QDialog {
    Q_OBJECT
public:
    // Opens a page at a line (from 0).
    using OpenAt = std::function<void(const QString &page, int line)>;
    enum Column { ColPage, ColLine, ColLink, ColFinding };

    frmCheckProject(QStringList pages, QString siteRoot, OpenAt openAt,
                    QWidget *parent = nullptr);
    // Cancels a running check and waits for the worker to stop.
    ~frmCheckProject() override;

    // Starts the check in a worker thread; the window stays responsive meanwhile.
    void start();
    bool running() const;

    QTreeWidget *lvBroken() const { return m_list; }
    QProgressBar *progress() const { return m_progress; }
    QPushButton *cmdCancel() const { return m_cancelButton; }
    QLabel *lblStatus() const { return m_status; }

private:
    void pageDone(int done, int total, const QList<ProjectLinkCheck::Broken> &broken);
    void finished();
    void cancelOrClose();

    QStringList m_pages;
    QString m_siteRoot;
    OpenAt m_openAt;
    std::atomic_bool m_cancel = false;
    QThread *m_worker = nullptr;
    int m_pagesDone = 0;
    QTreeWidget *m_list = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_status = nullptr;
};
