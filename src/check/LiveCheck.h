// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the page in an edit control while it is typed: debounced, run on a worker
// thread, its findings shown as the control's problem marks.
#pragma once

#include "checkrules/CheckRules.h"
#include "check/PageChecker.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace html5 {
class ParsedText;
}

class EditControl;

class LiveCheck : public QObject {
    Q_OBJECT
public:
    // What the page is besides its text: its file, encoding and site root (asked at each run).
    struct PageInfo {
        QString path;
        QString encoding;
        QString siteRoot;
    };
    using PageInfoSource = std::function<PageInfo()>;

    // Checks the control's text a moment after each change, and once now. Lives as a child of
    // the control's window; a run still going when it is destroyed is left to finish alone.
    LiveCheck(EditControl *edit, PageInfoSource info, const pagecheck::RuleSet &rules,
              QObject *parent);
    ~LiveCheck() override;

    // The rules for the next runs; checks again at once.
    void setRules(const pagecheck::RuleSet &rules);
    // Starts a run now (after a running one ends).
    void checkNow();

    // The findings of the last finished run, for the text as it was then.
    const pagecheck::Findings &findings() const { return m_findings; }
    bool running() const { return m_watcher.isRunning(); }
    EditControl *editControl() const { return m_edit; }

    // Pause after the last change before a run starts.
    static constexpr int kDelayMs = 350;
    // Larger pages are not checked as they are typed: one run takes seconds of processor
    // time, far more than the typing it would follow. Their findings are one note saying so;
    // Check Project checks them in full.
    static constexpr qsizetype kLargestPage = 4 * 1024 * 1024;

signals:
    // A run finished; findings() holds its result and the marks are shown.
    void checked();

private:
    void start();
    void finished();

    EditControl *m_edit;
    PageInfoSource m_info;
    pagecheck::RuleSet m_rules;
    QTimer m_delay;
    QFutureWatcher<pagecheck::Findings> m_watcher;
    bool m_again = false;   // the text changed while a run was going
    // The last run's parse, carried into the next when an edit stays inside a text; used by
    // one run at a time.
    std::shared_ptr<html5::ParsedText> m_parse;
    pagecheck::Findings m_findings;
};
