// SPDX-License-Identifier: GPL-3.0-or-later
// tiny: serves one folder over HTTP for the editor's previews.
//   tiny <folder>/ [port] [address]
// Without an address it binds the loopback addresses only (127.0.0.1 and, where there is
// one, ::1). Port 0 picks a free port. Once it listens it prints one line
//   tiny: listening on http://<address>:<port>/
// and serves until SIGTERM, SIGINT or the end of its standard input pipe.
#include "QuitWatch.h"
#include "RootMapper.h"
#include "TinyServer.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Server/Address defaults to this port too (src/app/ServerAddress.h).
constexpr quint16 DefaultPort = 8080;

// Every connection costs a descriptor. The soft limit (often 1024 on a desktop) is raised to
// the hard one, and connections are capped below it, keeping some for the files being sent
// and the program's own needs.
TinyServer::Limits limitsForDescriptors()
{
    constexpr rlim_t kReserve = 64;
    constexpr rlim_t kMostConnections = 4096;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    TinyServer::Limits limits;
    // Each connection may hold a second descriptor: the file it sends.
    const rlim_t usable = limit.rlim_cur > kReserve + 16 ? (limit.rlim_cur - kReserve) / 2 : 8;
    limits.maxConnections = int(std::min(usable, kMostConnections));
    return limits;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "tiny: %s\n", qPrintable(message));
    return 1;
}

QString hostText(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv6Protocol
               ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
               : address.toString();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 3)
        return fail(QStringLiteral("usage: tiny <folder>/ [port] [address]"));

    const RootMapper root(args.at(0));
    if (!root.isValid()) return fail(QStringLiteral("no such folder: ") + args.at(0));

    quint16 port = DefaultPort;
    if (args.size() > 1 && !args.at(1).isEmpty()) {
        bool ok = false;
        const uint value = args.at(1).toUInt(&ok);
        if (!ok || value > 65535) return fail(QStringLiteral("not a port: ") + args.at(1));
        port = static_cast<quint16>(value);
    }
    QHostAddress address(QHostAddress::LocalHost);
    const bool loopback = args.size() < 3 || args.at(2).isEmpty();
    if (!loopback && !address.setAddress(args.at(2)))
        return fail(QStringLiteral("not an address: ") + args.at(2));

    TinyServer server(root, limitsForDescriptors());
    QString error;
    if (!server.listen(address, port, &error))
        return fail(QStringLiteral("can't listen on %1:%2: %3")
                        .arg(hostText(address))
                        .arg(port)
                        .arg(error));
    port = server.port();
    if (loopback) {
        // The same port on ::1 too, so "localhost" works either way; a system without IPv6
        // simply has no second socket.
        server.listen(QHostAddress::LocalHostIPv6, port, nullptr);
    }

    QuitWatch quit;
    QObject::connect(&quit, &QuitWatch::quitRequested, &app, &QCoreApplication::quit);

    std::printf("tiny: listening on http://%s:%u/\n", qPrintable(hostText(address)),
                static_cast<unsigned>(port));
    std::fflush(stdout);
    return app.exec();
}
