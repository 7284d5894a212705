// SPDX-License-Identifier: GPL-3.0-or-later
// Drags a text for the page (a link, a picture tag, a code file's text) out of a view.
#include "explorer/TextDrag.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

bool startTextDrag(QWidget *source, const QString &text)
{
    if (text.isEmpty())
        return false;
    auto *data = new QMimeData;
    data->setText(text);
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    return true;
}
