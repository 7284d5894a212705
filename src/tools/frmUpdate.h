// SPDX-License-Identifier: GPL-3.0-or-later
// frmUpdate: the window "Update found" with the download links and the news.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdate(QWidget *parent = nullptr);

    // Set before the window is shown.
    QString CurrentVersion;
    QString DownloadAddDe;
    QString DownloadAddEn;
    QString strNews;

    // Fills the labels and the news from the fields above.
    void Form_Load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdNews_Click();
    void openLink(const QString &address);
    void setLink(QLabel *label, const QString &address, const QString &tip);

    QLabel *m_message;
    QLabel *m_english;
    QLabel *m_german;
    QGroupBox *m_news;
    QPlainTextEdit *m_newsText;
    QPushButton *m_cmdNews;
    bool m_loaded = false;
};
