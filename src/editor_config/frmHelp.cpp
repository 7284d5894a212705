// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: shows our HTML help pages at an anchor.
#include "editor_config/frmHelp.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<frmHelp> g_help;
}

frmHelp::frmHelp(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Pennimore Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Links to the web open in the user's browser; links between our pages stay here.
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(760, 640);
}

frmHelp *frmHelp::instance() { return g_help; }

frmHelp *frmHelp::showPage(const QString &file, const QString &anchor)
{
    if (!g_help) g_help = new frmHelp;
    QUrl url = QUrl::fromLocalFile(file);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    g_help->m_browser->setSource(url);
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    return g_help;
}

QString frmHelp::file() const { return m_browser->source().toLocalFile(); }

QString frmHelp::anchor() const { return m_browser->source().fragment(); }
