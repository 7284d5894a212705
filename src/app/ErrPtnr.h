// SPDX-License-Identifier: GPL-3.0-or-later
// The error dialog: shows an error, logs its protocol and asks how the procedure goes on.
#pragma once

#include "base/mError.h"

#include <QDialog>
#include <QPointer>

class AppPaths;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

class ErrPtnr : public QDialog {
    Q_OBJECT
public:
    // The protocol files go to programDir, or to profileDir when that cannot be written.
    ErrPtnr(const QString &programDir, const QString &profileDir, QWidget *parent = nullptr);

    // Fills the fields, appends the protocol to the running log, shows the dialog modally and
    // returns the answer (mError::Retry ... mError::End).
    int OnError(const mError::ErrInfo &error, const QString &module, const QString &procedure);

    int answer() const { return m_answer; }
    QString protocol() const { return m_protocol; }
    // Prints the protocol, lines wrapped at 73 characters. False when the printer fails.
    bool printProtocol(QPrinter *printer) const;

    static QString supportEmail();
    static QString webSite();

    // Makes the dialog the error convention's handler: created at the first error and kept,
    // hidden, between errors. Also installs EndProgram for the answer End.
    static void install(const AppPaths &paths);
    // The dialog once an error has been shown, else nullptr.
    static ErrPtnr *instance();
    // Releases the dialog at shutdown (a later error makes a new one).
    static void release();
    // Ends the program: every window is closed (documents still ask their save question),
    // the error dialog is released and the event loop left. A window that refuses to close
    // keeps the program running.
    static void EndProgram();

signals:
    // The dialog is on screen and waits for an answer.
    void asking();

protected:
    void reject() override;  // no close box, no Escape: only the four answers end the dialog
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void choose(int answer);
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdMail_Click();
    void cmdWWW_Click();

    QString m_programDir;
    QString m_profileDir;
    QString m_protocol;
    int m_answer = mError::Continue;
    bool m_asking = false;
    QLabel *m_lblComment = nullptr;
    QLineEdit *m_txtErrNr = nullptr;
    QLineEdit *m_txtModul = nullptr;
    QLineEdit *m_txtProcedure = nullptr;
    QLineEdit *m_txtDllError = nullptr;
    QLineEdit *m_txtSource = nullptr;
    QLineEdit *m_txtProgInfo = nullptr;
};
