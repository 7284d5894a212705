// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: shows our HTML help pages at an anchor.
#include "editor_config/frmHelp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QShortcut>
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
    // Closed like the other windows of the desktop: Esc and Ctrl+W.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *close = new QShortcut(key, this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }
}

frmHelp *frmHelp::instance() { return g_help; }

void frmHelp::placeOnScreen()
{
    // Over the window the user works in, never beyond the screen's free area; the margin is
    // left for the frame that the window manager adds around the window.
    const QWidget *owner = QApplication::activeWindow();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (!owner && w != this && w->isVisible() && w->inherits("QMainWindow"))
            owner = w;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame(16, 40);
    const QSize size = QSize(760, 640).boundedTo(area.size() - frame);
    resize(size);
    QRect r(QPoint(), size + frame);
    r.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    r.moveLeft(qBound(area.left(), r.left(), area.right() + 1 - r.width()));
    r.moveTop(qBound(area.top(), r.top(), area.bottom() + 1 - r.height()));
    move(r.topLeft());
}

frmHelp *frmHelp::showPage(const QString &file, const QString &anchor)
{
    if (!g_help) {
        g_help = new frmHelp;
        g_help->placeOnScreen();
    }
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
