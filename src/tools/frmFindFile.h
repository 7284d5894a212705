// SPDX-License-Identifier: GPL-3.0-or-later
// "Find File/Folder": finds files and folders by name under a folder, on a worker thread.
#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QCheckBox;
class QPushButton;
class QThread;

class frmFindFile : public QDialog {
    Q_OBJECT
public:
    explicit frmFindFile(const QString &folder, QWidget *parent = nullptr);
    ~frmFindFile() override;

    QLineEdit *txtFolder() const { return m_folder; }
    QLineEdit *txtName() const { return m_name; }
    QListWidget *lstFound() const { return m_list; }
    QPushButton *cmdFind() const { return m_find; }
    bool isSearching() const { return m_thread != nullptr; }

    // Starts a search with the fields (a running one is stopped first).
    void startSearch();
    // Asks the running search to stop; the list keeps what was found.
    void stopSearch();

signals:
    // A found entry was double-clicked (or Enter pressed on it).
    void openRequested(const QString &path);
    // The search ended (finished or stopped).
    void searchDone();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addFound(const QStringList &paths);
    void finished(qsizetype count, bool cancelled);
    void waitForWorker();

    QLineEdit *m_folder;
    QLineEdit *m_name;
    QCheckBox *m_case;
    QListWidget *m_list;
    QLabel *m_status;
    QPushButton *m_find;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
};
