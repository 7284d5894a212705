// SPDX-License-Identifier: GPL-3.0-or-later
// RAII helpers for the busy cursor.
#include "platform/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }

NormalCursor::NormalCursor()
{
    // Lift every busy cursor so a message box never shows the hourglass.
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++m_lifted;
    }
}

NormalCursor::~NormalCursor()
{
    for (int i = 0; i < m_lifted; ++i)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}
