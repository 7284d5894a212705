// SPDX-License-Identifier: GPL-3.0-or-later
// The IntelliSense list: a small topmost window below the caret that never takes activation.
#include "editing/frmIntelli.h"

#include "editing/IntelliSenseText.h"
#include "markup/InsertEngine.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "base/Twips.h"
#include "platform/Prompter.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QListWidget>
#include <QScreen>
#include <QWindow>
#include <QVBoxLayout>

using Twips::fromPixels;
using Twips::toPixels;

// The tool, frameless, stay-on-top and no-focus flags, together with WA_ShowWithoutActivating and
// the list's NoFocus policy, keep the keyboard in the editor while the list is shown.
frmIntelli::frmIntelli(const QString &tagsFile, const QString &iniFile)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowDoesNotAcceptFocus),
      m_iniFile(iniFile)
{
    setObjectName(QStringLiteral("frmIntelli"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    // A thin border to drag: the frameless window has no frame of its own to size it by.
    layout->setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    layout->setSpacing(0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvIntelliSense"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(true);
    m_list->setTextElideMode(Qt::ElideNone);   // long entries scroll sideways
    layout->addWidget(m_list);
    setMouseTracking(true);

    // Any message load returns about overlong entries is shown once, after the list is filled.
    QString overlong;
    m_entries = IntelliSenseEntries::load(tagsFile, &overlong);
    // With lower-case tags the list shows the entries as they will be inserted.
    const bool lower = Setting::flag(iniFile, Key::EditorTagLCase);
    // Each entry adds exactly one row in the same order, so a list row is an index into m_entries;
    // selectedEntry and FindString rely on this. Only the shown text follows the tag case;
    // m_entries keeps the original text.
    for (const IntelliEntry &e : std::as_const(m_entries)) {
        QString shown = e.text;
        if (lower && InsertEngine::ApplyTagCase(shown)) {
            const InsertEngine::PickerEntry pair = InsertEngine::SplitPickerEntry(e.text);
            if (pair.wrap)
                shown = shown.left(shown.lastIndexOf(pair.close)) + pair.close.toLower();
        }
        m_list->addItem(shown);
    }
    if (!overlong.isEmpty())
        Prompter::instance().message(overlong, Prompter::Exclamation, Prompter::OkOnly);

    const double d = dpi();
    // Sizes are stored in twips and converted with the screen's dpi, with at least 60 by 40
    // pixels.
    resize(std::max(60, Twips::toPixels(
                            Setting::positive(iniFile, Key::EditorIntelliSenseWidth), d)),
           std::max(40, Twips::toPixels(
                            Setting::positive(iniFile, Key::EditorIntelliSenseHeight), d)));
    // Remembered so the destructor writes the size only after the user resized the window.
    m_loadedSize = size();
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *) { emit insertRequested(); });
}

frmIntelli::~frmIntelli()
{
    if (size() == m_loadedSize)
        return;
    const double d = dpi();
    SettingsGroup group(m_iniFile);
    group.setNumber(Key::EditorIntelliSenseHeight, Twips::fromPixels(height(), d));
    group.setNumber(Key::EditorIntelliSenseWidth, Twips::fromPixels(width(), d));
    group.commit();
}

double frmIntelli::dpi() const
{
    const QScreen *s = screen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

void frmIntelli::FindString(const QString &text)
{
    // Without a match the current row stays as it was, but the typed length is still recorded for
    // FindLen.
    const int row = IntelliSenseEntries::findPrefix(m_entries, text);
    if (row >= 0) {
        m_list->setCurrentRow(row);
        m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtTop);
    }
    m_findLen = int(text.size());
}

void frmIntelli::ShowIntelliS()
{
    show();
    raise();
}

void frmIntelli::moveSelection(int delta)
{
    if (m_list->count() == 0)
        return;
    // Clamped to the ends: row 0 with delta -1 stays 0; with no current row (-1) and delta 1, row
    // 0 is selected.
    const int row = std::clamp(m_list->currentRow() + delta, 0, m_list->count() - 1);
    m_list->setCurrentRow(row);
    m_list->scrollToItem(m_list->item(row));
}

const IntelliEntry *frmIntelli::selectedEntry() const
{
    const int row = m_list->currentRow();
    // Also rejects -1, the current row when nothing is selected.
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

void frmIntelli::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit insertRequested();
        break;
    case Qt::Key_Escape:
        emit hideRequested();
        break;
    case Qt::Key_Up:
        moveSelection(-1);
        break;
    case Qt::Key_Down:
        moveSelection(1);
        break;
    default:
        emit focusBackRequested();
        break;
    }
    // Every key is accepted; keys without a meaning here ask the editor to take the focus back.
    event->accept();
}

bool frmIntelli::event(QEvent *event)
{
    // Tab would move the focus inside the window instead of reaching keyPressEvent.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

Qt::Edges frmIntelli::edgesAt(const QPoint &pos) const
{
    // Each side's edge is the outer BorderWidth (3) pixels; in a corner two edges are set
    // together.
    Qt::Edges edges;
    if (pos.x() < BorderWidth)
        edges |= Qt::LeftEdge;
    if (pos.x() >= width() - BorderWidth)
        edges |= Qt::RightEdge;
    if (pos.y() < BorderWidth)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - BorderWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

void frmIntelli::mouseMoveEvent(QMouseEvent *event)
{
    const Qt::Edges e = edgesAt(event->position().toPoint());
    const bool horizontal = e & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = e & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right corners give the falling diagonal: Left with Top is true ==
        // true; Right with Top is false == true, so the rising cursor.
        const bool falling = (e & Qt::LeftEdge) == bool(e & Qt::TopEdge);
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (horizontal) {
        setCursor(Qt::SizeHorCursor);
    } else if (vertical) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void frmIntelli::mousePressEvent(QMouseEvent *event)
{
    const Qt::Edges e = edgesAt(event->position().toPoint());
    // A left press on the border hands the resize to the window system, which needs the native
    // window handle.
    if (event->button() == Qt::LeftButton && e && windowHandle())
        windowHandle()->startSystemResize(e);
}
