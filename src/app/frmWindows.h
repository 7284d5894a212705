// SPDX-License-Identifier: GPL-3.0-or-later
// The "Windows" dialog: act on several document windows at once.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class frmWindows : public QDialog {
    Q_OBJECT
public:
    enum Action { None, Activate, Save, CloseWindows, Minimize };
    struct Result {
        Action action = None;
        QStringList captions;   // Activate: the focused entry; else the selected ones
    };

    frmWindows(const QStringList &captions, QWidget *parent = nullptr);
    ~frmWindows() override;

    Result choice() const { return m_result; }
    QListWidget *list() const { return m_list; }

signals:
    // "&Help": the main help file at a context number.
    void helpRequested(int context);

private:
    void updateButtons();
    void finish(Action action);

    QListWidget *m_list;
    QPushButton *m_activate, *m_ok, *m_save, *m_close, *m_minimize, *m_help;
    Result m_result;
};
