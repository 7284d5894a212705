// SPDX-License-Identifier: GPL-3.0-or-later
// The "Special Character" window: the entity table as a list; a click inserts an entity.
#include "markup/frmSpecChar.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "base/Twips.h"
#include "markup/mHTML.h"
#include "platform/Prompter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>

namespace {
constexpr int kTabStop = 80;   // the list's default tab stop: where the entities start
} // namespace

frmSpecChar::frmSpecChar(const QString &specCharFile, const QString &iniFile, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint),
      m_iniFile(iniFile)
{
    setObjectName(QStringLiteral("frmSpecChar"));
    setWindowTitle(QStringLiteral("Special Character"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(0);
    auto *lblChar = new QLabel(QStringLiteral("Char:"), this);
    grid->addWidget(lblChar, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Symbol:"), this), 0, 1);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstSpecChar"));
    // "Symbol:" heads the entities, which the tab in each item puts at the tab stop.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
    lblChar->setFixedWidth(m_list->frameWidth() + textMargin + kTabStop);
    grid->addWidget(m_list, 1, 0, 1, 2);
    connect(m_list, &QListWidget::itemClicked, this, &frmSpecChar::itemClicked);
    // The click before a double click has inserted already; the double click only closes.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QWidget::close);
    resize(220, 320);
    setFixedSize(size());
    Form_Load(specCharFile);
}

double frmSpecChar::dpi() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

void frmSpecChar::Form_Load(const QString &specCharFile)
{
    const mHTML::SpecCharList list = mHTML::ReadSpecCharList(specCharFile);
    if (!list.found) {
        Prompter::instance().message(list.message, Prompter::Critical, Prompter::OkOnly);
    } else {
        // The list box shows "character<TAB>entity"; the tab lines up the entities.
        for (const QString &item : list.items) {
            auto *row = new QListWidgetItem(item, m_list);
            row->setData(Qt::UserRole, mHTML::EntityOfItem(item));
        }
        if (!list.warning.isEmpty())
            Prompter::instance().message(list.warning, Prompter::Exclamation, Prompter::OkOnly);
    }
    QPoint pos(Twips::toPixels(Setting::number(m_iniFile, Key::WindowsSpecCharLeft), dpi()),
               Twips::toPixels(Setting::number(m_iniFile, Key::WindowsSpecCharTop), dpi()));
    // A position saved on a screen that is gone would hide the window: keep it on a screen.
    const QScreen *s = QGuiApplication::screenAt(pos);
    if (!s && QGuiApplication::primaryScreen()) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        pos.setX(qBound(area.left(), pos.x(), qMax(area.left(), area.right() - width())));
        pos.setY(qBound(area.top(), pos.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(pos);
}

void frmSpecChar::itemClicked(QListWidgetItem *item)
{
    if (item)
        emit insertText(item->data(Qt::UserRole).toString());
}

void frmSpecChar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keyboard's way to do what a click does.
        itemClicked(m_list->currentItem());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmSpecChar::closeEvent(QCloseEvent *event)
{
    const double d = dpi();
    SettingsGroup group(m_iniFile);
    group.setNumber(Key::WindowsSpecCharLeft, Twips::fromPixels(x(), d));
    group.setNumber(Key::WindowsSpecCharTop, Twips::fromPixels(y(), d));
    group.commit();
    QWidget::closeEvent(event);
}
