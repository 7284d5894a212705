// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the server's event loop on SIGTERM/SIGINT, or when the standard input pipe closes.
#include "QuitWatch.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The handler may only write a byte to this pipe; the notifier on its read end turns that byte
// into a call in the event loop.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    // The write end is non-blocking, so with the pipe full the byte is dropped instead of stalling
    // the handler, and the bytes already waiting still wake the notifier.
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

bool inputIsPipe()
{
    struct stat st {};
    // Only a FIFO or a socket is watched; a terminal or /dev/null is not.
    return ::fstat(STDIN_FILENO, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}
} // namespace

QuitWatch::QuitWatch(QObject *parent) : QObject(parent)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_signals = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signals, &QSocketNotifier::activated, this, &QuitWatch::readSignal);
        struct sigaction sa {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
        // EINTR.
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &sa, nullptr);
        ::sigaction(SIGINT, &sa, nullptr);
    }
    ::signal(SIGPIPE, SIG_IGN);
    if (inputIsPipe()) {
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, &QuitWatch::readInput);
    }
}

void QuitWatch::readInput()
{
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // End of file, or a read error other than EAGAIN or EINTR, means the pipe closed. Any data
    // read is discarded. The notifier is disabled so an input at end of file does not keep firing.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        m_input->setEnabled(false);
        emit quitRequested();
    }
}

void QuitWatch::readSignal()
{
    char buffer[16];
    // The pipe is drained until the read fails on an empty non-blocking pipe, so several signals
    // together give one quitRequested.
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    emit quitRequested();
}
