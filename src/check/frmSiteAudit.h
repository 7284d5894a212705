// SPDX-License-Identifier: GPL-3.0-or-later
// The "Check Project" window: every page of a project or folder checked on all cores with a
// progress bar and Cancel; the findings, a summary per rule and per page, double click to
// open a page at the line, and the report exported as an HTML page or as text lines.
#pragma once

#include "check/SiteAudit.h"

#include <QDialog>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

class frmSiteAudit : public QDialog {
    Q_OBJECT
public:
    // Opens a page at a line (from 0).
    using OpenAt = std::function<void(const QString &page, int line)>;
    enum FindingColumn { ColPage, ColLine, ColColumn, ColSeverity, ColMessage, ColRule };

    frmSiteAudit(QStringList pages, pagecheck::AuditOptions options, OpenAt openAt,
                 QWidget *parent = nullptr);
    // Cancels a running audit and waits for it to stop.
    ~frmSiteAudit() override;

    // Starts the audit on worker threads; the window stays responsive meanwhile.
    void start();
    bool running() const;

    // Asks for a file name and writes the report there (HTML, or text lines).
    void exportReport(bool html);

    QTreeWidget *lvFindings() const { return m_findings; }
    QTreeWidget *lvRules() const { return m_rules; }
    QTreeWidget *lvPages() const { return m_pagesList; }
    QProgressBar *progress() const { return m_progress; }
    QPushButton *cmdCancel() const { return m_cancelButton; }
    QPushButton *cmdExportHtml() const { return m_exportHtml; }
    QPushButton *cmdExportText() const { return m_exportText; }
    QLabel *lblStatus() const { return m_status; }

private:
    void pageDone(int done, int total);
    void finished(const pagecheck::AuditResult &result);
    void cancelOrClose();

    QStringList m_pages;
    pagecheck::AuditOptions m_options;
    OpenAt m_openAt;
    std::atomic_bool m_cancel = false;
    QThread *m_worker = nullptr;
    bool m_done = true;   // no audit running: its result (if any) is shown
    pagecheck::AuditResult m_result;
    QTabWidget *m_tabs = nullptr;
    QTreeWidget *m_findings = nullptr;
    QTreeWidget *m_rules = nullptr;
    QTreeWidget *m_pagesList = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_exportHtml = nullptr;
    QPushButton *m_exportText = nullptr;
    QLabel *m_status = nullptr;
};
