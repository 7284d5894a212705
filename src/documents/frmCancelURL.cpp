// SPDX-License-Identifier: GPL-3.0-or-later
// The small window beside a running download: its one button cancels it.
#include "documents/frmCancelURL.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

frmCancelURL::frmCancelURL(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCancelURL"));
    setWindowTitle(QStringLiteral("Open URL"));
    setModal(false);
    auto *picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setDefault(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, &frmCancelURL::cancelRequested);
}

void frmCancelURL::reject()
{
    // Escape cancels the download; the window goes when the download has stopped.
    emit cancelRequested();
}

void frmCancelURL::closeEvent(QCloseEvent *event)
{
    // No close box; Alt+F4 counts as Cancel.
    event->ignore();
    emit cancelRequested();
}
