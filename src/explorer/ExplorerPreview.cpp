// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/ExplorerPreview.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"
#include "platform/PreviewBrowser.h"
#include "projects/ExplorerRules.h"
#include "projects/cPicDim.h"
#include "projects/PictureTag.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

// Stack pages: 0 is blank, 1 is the scroll area with the picture and its info, and 2 is the text.
// The browser is added on the first page preview. infoText depends on the picture page being index
// 1.
ExplorerPreview::ExplorerPreview(QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("webExPreview"));
    m_blank = new QWidget(this);
    addWidget(m_blank);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_picturePage = new QWidget;
    auto *layout = new QVBoxLayout(m_picturePage);
    m_picture = new QLabel(m_picturePage);
    m_picture->setObjectName(QStringLiteral("lblPicture"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_info = new QLabel(m_picturePage);
    m_info->setObjectName(QStringLiteral("lblPictureInfo"));
    m_info->setTextFormat(Qt::RichText);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_picture);
    layout->addSpacing(24);
    layout->addWidget(m_info);
    layout->addStretch(1);
    scroll->setWidget(m_picturePage);
    addWidget(scroll);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtPreview"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    addWidget(m_text);
}

void ExplorerPreview::showFile(const QString &path)
{
    // Only showPage sets m_page, so pagePath is non-empty only while a page is shown.
    m_page.clear();
    // A missing path, a folder or "" shows the blank page.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        setCurrentWidget(m_blank);
        return;
    }
    switch (ExplorerRules::PreviewOf(path)) {
    case ExplorerRules::PreviewKind::Picture:
        showPicture(path);
        break;
    case ExplorerRules::PreviewKind::Page:
        showPage(path);
        break;
    case ExplorerRules::PreviewKind::Text:
        showText(path);
        break;
    }
}

void ExplorerPreview::showPicture(const QString &path)
{
    // The size comes from the header; the picture is decoded only as large as it is shown,
    // which the readers of JPEG and others do without decoding the full image.
    int width = 0;
    int height = 0;
    // The size comes from mInsertFile::GetPictureSize, and the type and depth from cPicDim.
    mInsertFile::GetPictureSize(path, width, height);
    cPicDim dim;
    dim.ReadImageInfo(path);
    QString type = dim.TypeString();
    if (dim.ImageType() == cPicDim::Unknown)
        type = QString::fromLatin1(QImageReader::imageFormat(path)).toUpper();
    m_info->setText(ExplorerRules::PictureInfoHtml(type, width, height, dim.Depth(),
                                                   QFileInfo(path).size()));
    QImageReader reader(path);
    // For example, a preview 500 pixels wide gives room 468, and a 1000×600 picture is read at
    // 468×280 (600·468/1000 = 280.8, truncated). The room is never below 64, and the scaled height
    // is never below 1.
    const int room = qMax(64, this->width() - 32);
    if (width > room && height > 0)
        reader.setScaledSize(QSize(room, qMax(1, int(qint64(height) * room / width))));
    const QImage image = reader.read();
    m_picture->setPixmap(QPixmap::fromImage(image));
    m_picture->setToolTip(path);
    setCurrentIndex(1);
}

void ExplorerPreview::showText(const QString &path)
{
    QByteArray head;
    qint64 size = 0;
    SafeFile::Error error;
    SafeFile::readHead(path, ExplorerRules::kTextPreviewBytes, &head, &error, &size);
    // A cut through a UTF-8 sequence at the end must not turn the whole text into 8-bit.
    QString text;
    bool utf8 = false;
    // The whole head is tried first, then with 1, 2 and 3 bytes chopped off, since a UTF-8
    // sequence has at most 4 bytes. cut <= head.size() keeps chopped in range for heads shorter
    // than 3 bytes.
    for (int cut = 0; cut < 4 && cut <= head.size() && !utf8; ++cut)
        utf8 = AnsiText::decodeUtf8(QByteArrayView(head).chopped(cut), &text);
    // When no cut decodes as UTF-8, the head is read as Windows-1252.
    if (!utf8)
        text = AnsiText::fromWindows1252(head);
    // size is the whole file's size, so the mark appears only when the head holds less than the
    // file.
    if (size > head.size())
        text += QStringLiteral("\n[...]");
    m_text->setPlainText(text);
    setCurrentWidget(m_text);
}

void ExplorerPreview::showPage(const QString &path)
{
    // The browser is created on the first page preview and reused after that.
    if (!m_browser) {
        m_browser = new PreviewBrowser(this);
        m_browser->setObjectName(QStringLiteral("webBrowser"));
        m_browser->setOffline(true);
        addWidget(m_browser);
    }
    m_page = path;
    setCurrentWidget(m_browser);
    m_browser->Navigate(path);
}

QString ExplorerPreview::infoText() const
{
    return currentIndex() == 1 ? m_info->text() : QString();
}

QString ExplorerPreview::previewText() const
{
    return currentWidget() == m_text ? m_text->toPlainText() : QString();
}
