// SPDX-License-Identifier: GPL-3.0-or-later
// The small page preview of the body and table dialogs: a background colour, a background
// picture tiled from the top left corner, and sample texts in their colours.
#include "elements/BodyPreview.h"

#include "markup/mColor.h"
#include "projects/PictureTag.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Each channel from Hex2RGB is masked to its low 8 bits, which keeps it in the 0 to 255 range
// QColor accepts.
QColor colorOf(const QString &text)
{
    const mMain::RGB rgb = mMain::Hex2RGB(text);
    return QColor(rgb.red & 0xFF, rgb.green & 0xFF, rgb.blue & 0xFF);
}

} // namespace

// Builds one label per sample, in order, and keeps them in m_samples so setSampleColor can address
// them by index. It starts with the window background.
BodyPreview::BodyPreview(const QStringList &samples, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    setMinimumSize(140, 90);
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < samples.size(); ++i) {
        auto *label = new QLabel(samples.at(i), this);
        label->setObjectName(QStringLiteral("lblSample%1").arg(i));
        if (i > 0) {    // the link samples are underlined
            QFont f = label->font();
            f.setUnderline(true);
            label->setFont(f);
        }
        layout->addWidget(label);
        m_samples.append(label);
    }
    layout->addStretch(1);
    setBackColor(QString());
}

void BodyPreview::setBackColor(const QString &color)
{
    m_back = color.isEmpty() ? palette().color(QPalette::Window) : colorOf(color);
    update();
}

void BodyPreview::setSampleColor(int index, const QString &color)
{
    // value() yields null for an index outside the list, so a bad index is ignored.
    QLabel *label = m_samples.value(index);
    if (!label)
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color.isEmpty() ? QColor(Qt::black) : colorOf(color));
    label->setPalette(p);
}

// Loads the image only when the file exists and GetPictureSize can read its size. Any non-empty
// path that still ends with a null image shows the notice, and an empty path clears both the
// picture and the notice.
void BodyPreview::setPicture(const QString &path)
{
    m_picture = QImage();
    m_notice = false;
    if (!path.isEmpty()) {
        int w = 0, h = 0;
        if (QFileInfo(path).isFile() && mInsertFile::GetPictureSize(path, w, h))
            m_picture = QImage(path);
        m_notice = m_picture.isNull();
    }
    update();
}

void BodyPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    if (!m_picture.isNull()) {
        // Tiles step by the image size from (0,0); a non-null image has a positive width and
        // height, so the loops end. A 50x40 image on a 140x90 preview draws 3x3 tiles, the last
        // ones clipped.
        for (int y = 0; y < height(); y += m_picture.height())
            for (int x = 0; x < width(); x += m_picture.width())
                p.drawImage(x, y, m_picture);
    } else if (m_notice) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No Preview\npossible."));
    }
}
