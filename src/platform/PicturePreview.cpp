// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PicturePreview.h"
#include "base/SafeFile.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Only these suffixes are decoded as pictures. Every other file is previewed as text.
const char *const kPictureSuffixes[] = {"bmp", "jpg", "jpeg", "jif", "gif", "rle", "wmf", "emf",
                                        "dib", "png", "ico", "msp", "raw", "tga", "tif",
                                        "tiff", "webp", "svg", "xpm", "pbm", "pgm", "ppm"};

bool isPictureName(const QString &path)
{
    // The check uses the suffix alone, compared in lower case, so "Photo.JPG" matches. A name
    // without a suffix matches nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const char *s : kPictureSuffixes) {
        if (suffix == QLatin1String(s))
            return true;
    }
    return false;
}

// The pane shows a few hundred pixels; bigger pictures are read at a reduced size, and text
// files only as far as the pane can show.
constexpr int kMaxSide = 1024;
constexpr qint64 kTextBytes = 4096;

} // namespace

// "Stretch" starts checked but disabled. It is enabled only after a picture has been decoded, and
// toggling it redraws from the stored image.
PicturePreview::PicturePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    m_view = new QLabel(this);
    m_view->setObjectName(QStringLiteral("picPreviewView"));
    m_view->setMinimumSize(200, 200);
    m_view->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_view->setFrameShape(QFrame::StyledPanel);
    m_view->setWordWrap(true);
    QFont small = m_view->font();
    small.setPointSize(8);
    m_view->setFont(small);
    m_stretch = new QCheckBox(tr("Stretch"), this);
    m_stretch->setObjectName(QStringLiteral("chkStretch"));
    m_stretch->setChecked(true);
    m_stretch->setEnabled(false);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_stretch);
    connect(m_stretch, &QCheckBox::toggled, this, [this] { redraw(); });
}

void PicturePreview::showFile(const QString &path)
{
    const QFileInfo info(path);
    // A folder or missing path returns before anything is cleared, so the pane keeps the previous
    // file.
    if (!info.isFile())
        return;
    m_image = QImage();
    m_view->clear();
    if (isPictureName(path)) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Large pictures are decoded already reduced to fit 1024 by 1024 with the same aspect
        // ratio. For example, 4000×3000 is read as 1024×768. An unknown size is read as it is.
        if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
            reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
        m_image = reader.read();
        if (m_image.isNull()) {
            // On a failed decode m_image stays null, so later resizes draw nothing over this
            // message.
            m_view->setText(tr("Fileformat not\nsupported."));
            m_stretch->setEnabled(false);
            return;
        }
        m_stretch->setEnabled(true);
        redraw();
        return;
    }
    QByteArray head;
    SafeFile::Error error;
    // Other files show their first 4096 bytes as local 8-bit text. If the read fails, the pane
    // stays empty, as it was cleared above.
    if (SafeFile::readHead(path, kTextBytes, &head, &error))
        m_view->setText(QString::fromLocal8Bit(head));
}

void PicturePreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each resize rescales the picture to the new pane size.
    redraw();
}

void PicturePreview::redraw()
{
    if (m_image.isNull())
        return;
    QImage shown = m_image;
    // Scaling always starts from m_image, so repeated resizes do not lose quality. When checked,
    // the picture fills the label's contents area, enlarging small pictures too. When unchecked,
    // it is shown at its decoded size.
    if (m_stretch->isChecked())
        shown = m_image.scaled(m_view->contentsRect().size(), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    m_view->setPixmap(QPixmap::fromImage(shown));
}
