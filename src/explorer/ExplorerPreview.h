// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's preview tab: pages in the embedded browser, pictures with their info, the
// start of any other file as text.
#pragma once

#include <QStackedWidget>

class PreviewBrowser;
class QLabel;
class QPlainTextEdit;

class ExplorerPreview : public QStackedWidget {
    Q_OBJECT
public:
    explicit ExplorerPreview(QWidget *parent = nullptr);

    // Shows path; "" shows nothing.
    void showFile(const QString &path);
    // What is shown: the picture's info text, or the text, or the page's path.
    QString infoText() const;
    QString previewText() const;
    QString pagePath() const { return m_page; }

private:
    void showPicture(const QString &path);
    void showText(const QString &path);
    void showPage(const QString &path);

    QWidget *m_blank;
    QWidget *m_picturePage;
    QLabel *m_picture;
    QLabel *m_info;
    QPlainTextEdit *m_text;
    PreviewBrowser *m_browser = nullptr;
    QString m_page;
};
