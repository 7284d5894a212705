// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the server's event loop on SIGTERM/SIGINT, or when the standard input pipe closes.
#pragma once

#include <QObject>

class QSocketNotifier;

// The editor starts tiny with a pipe as its standard input and keeps it open: when the
// editor ends for whatever reason the pipe closes and tiny follows it, so no server is left
// behind. Input from a terminal or /dev/null is not watched (a server started by hand runs
// until it is stopped).
class QuitWatch : public QObject {
    Q_OBJECT
public:
    explicit QuitWatch(QObject *parent = nullptr);

signals:
    void quitRequested();

private:
    void readInput();
    void readSignal();

    QSocketNotifier *m_input = nullptr;
    QSocketNotifier *m_signals = nullptr;
};
