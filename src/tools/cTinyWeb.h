// SPDX-License-Identifier: GPL-3.0-or-later
// cTinyWeb: starts and stops the local web server tiny on the homepage folder.
#pragma once

#include <QObject>
#include <QString>

class StdShell;

// tiny runs with a pipe as its standard input that stays open while it runs: when this
// program ends in any way the pipe closes and tiny ends too. A start counts only once tiny
// has said that it listens; a port it cannot take ends it at once with the reason.
class cTinyWeb : public QObject {
    Q_OBJECT
public:
    // programDir: the program folder (with its trailing slash), which holds tinyweb/tiny;
    // iniFile: the settings file with the section "Server".
    // userDataDir: where a relative log folder of the settings is taken from (AppPaths).
    cTinyWeb(const QString &programDir, const QString &userDataDir, const QString &iniFile,
             QObject *parent = nullptr);
    ~cTinyWeb() override;

    // Starts tiny on Server/Root with Server/Port and Server/IP in Server/LogDir and waits
    // (the window stays live) until it listens or fails. False when it already runs or fails;
    // why then holds the reason.
    bool StartTiny(QString *why = nullptr);
    // The folder served when the options name none (the open project's root), "" for none.
    void setFallbackRoot(const QString &folder) { m_fallbackRoot = folder; }
    // Ends tiny and waits for its end; ExitCode is given back as 0.
    bool StopTiny(int &ExitCode);
    bool TinyRunning() const { return m_running; }
    // The address tiny reported, e.g. "http://127.0.0.1:8080/"; empty while it is stopped.
    QString address() const { return m_address; }

    // How long a start may take before it counts as failed.
    static constexpr int StartTimeoutMs = 10000;

signals:
    void runningChanged(bool running);

private:
    void onOutput(const QString &text);
    void onComplete();
    void setRunning(bool running);

    QString m_programDir;
    QString m_userDataDir;
    QString m_iniFile;
    QString m_fallbackRoot;
    StdShell *m_shell;
    bool m_running = false;
    bool m_ended = false;
    QString m_output;
    QString m_errors;
    QString m_address;
};
