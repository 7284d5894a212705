// SPDX-License-Identifier: GPL-3.0-or-later
// The check while typing: a timer after each change, one run at a time on the thread pool.
#include "check/LiveCheck.h"

#include "html5/ParsedText.h"
#include "platform/EditControl.h"
#include "tools/LinkChecker.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

LiveCheck::LiveCheck(EditControl *edit, PageInfoSource info, const pagecheck::RuleSet &rules,
                     QObject *parent)
    : QObject(parent), m_edit(edit), m_info(std::move(info)), m_rules(rules),
      m_parse(std::make_shared<html5::ParsedText>())
{
    // Single-shot and restarted by each TextChange, so a run starts kDelayMs after the last change
    // in a burst.
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &LiveCheck::start);
    // qOverload picks QTimer's start slot that takes no argument. Calling it on a running timer
    // restarts the countdown.
    connect(edit, &EditControl::TextChange, &m_delay, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFutureWatcher<pagecheck::Findings>::finished, this,
            &LiveCheck::finished);
    // The first run is also queued through the timer, so it starts from the event loop after
    // construction returns.
    checkNow();
}

LiveCheck::~LiveCheck()
{
    // The run owns copies of everything it reads; its result is dropped with the watcher.
    m_watcher.disconnect(this);
}

void LiveCheck::setRules(const pagecheck::RuleSet &rules)
{
    m_rules = rules;
    checkNow();
}

void LiveCheck::checkNow()
{
    // Fires the timer on the next pass of the event loop. If a run is still going at that point,
    // start() defers the request.
    m_delay.start(0);
}

void LiveCheck::start()
{
    // One run at a time: a request made during a run only sets m_again, and finished() starts the
    // next run.
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    m_again = false;
    if (m_edit->textView().size() > kLargestPage) {
        pagecheck::Finding note;
        note.severity = pagecheck::Severity::Info;
        note.rule = QStringLiteral("page-size");
        note.message = QStringLiteral("This page is larger than %1 MB: it is not checked as "
                                      "you type. Check Project checks it.")
                           .arg(kLargestPage / (1024 * 1024));
        m_findings = {note};
        // Clears the marks left by earlier runs, since only the size note applies.
        m_edit->setProblemMarks({});
        emit checked();
        return;
    }
    // Asked afresh on each run. Without a source, the page has no path, encoding or site root.
    const PageInfo info = m_info ? m_info() : PageInfo();
    pagecheck::Page page{info.path, m_edit->textUtf8(), info.encoding};
    // Shared between the watcher and the worker lambda, which fulfils it on a pool thread.
    auto promise = std::make_shared<QPromise<pagecheck::Findings>>();
    m_watcher.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, page = std::move(page), rules = m_rules, root = info.siteRoot,
         parse = m_parse] {
            // A link checker of its own per run: files may have come or gone since the last.
            LinkChecker links;
            links.setSiteRoot(root);
            // Only this run touches m_parse, since start() does not begin another run until the
            // watcher has finished.
            parse->update(page.utf8);
            pagecheck::Findings findings = pagecheck::checkPage(
                page, parse->tree(), parse->errors(), rules, {&links, root});
            promise->addResult(std::move(findings));
            promise->finish();
        });
}

void LiveCheck::finished()
{
    // The guard keeps the previous findings in place when a future ends without a result.
    if (m_watcher.future().resultCount() > 0)
        m_findings = m_watcher.future().takeResult();
    QList<EditControl::ProblemMark> marks;
    marks.reserve(qsizetype(m_findings.size()));
    for (const pagecheck::Finding &finding : m_findings) {
        // Appends the rule id in brackets to the message, e.g. "Empty heading. [heading-empty]".
        marks.append({finding.offset, finding.length, int(finding.severity),
                      finding.message + QStringLiteral(" [") + finding.rule + u']'});
    }
    // When another run was requested meanwhile, the marks are not shown, because their offsets
    // belong to an older text. checked() still fires, and the next run then starts.
    if (!m_again)
        m_edit->setProblemMarks(marks);
    emit checked();
    if (m_again)
        start();
}
