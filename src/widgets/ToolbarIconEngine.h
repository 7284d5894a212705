// SPDX-License-Identifier: GPL-3.0-or-later
// An icon that draws one of our pictures at the size asked for, in the current palette.
#pragma once

#include "widgets/ToolbarIconTable.h"

#include <QIconEngine>
#include <QString>

class ToolbarIconEngine : public QIconEngine {
public:
    ToolbarIconEngine(const QString &key, ToolbarIconTable::Draw draw);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    QString iconName() override;

private:
    QString m_key;
    ToolbarIconTable::Draw m_draw;
};
