// SPDX-License-Identifier: GPL-3.0-or-later
// Helper program of the console runner tests. The first argument picks what it does:
//   out TEXT / err TEXT   write TEXT (no newline) to stdout / stderr
//   exit N                exit with N
//   pieces                "abc", a pause, "def\n" on stdout
//   split                 the two bytes of U+00E9 in two writes with a pause between
//   cat                   copy stdin to stdout, then write "<EOF>"
//   flood N               write N bytes of 'x' to stdout and N to stderr, then exit at once
//   hang                  sleep for ever
//   family                start a child that sleeps for ever, print its pid, sleep for ever
//   orphan                start a child that leaves the process group (setsid) and sleeps
//                         for ever, print its pid, exit
//   longline N            write one line of N bytes of 'y' in blocks, then a newline
//   args                  print every further argument in brackets, one per line
//   argsto FILE           write every further argument in brackets to FILE (detached starts)
//   lines                 print every further argument on a line of its own
//   count N               print the lines "1" to "N"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static void put(int fd, const char *s, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, s, n);
        if (w <= 0) std::exit(9);
        s += w;
        n -= static_cast<size_t>(w);
    }
}

static void put(int fd, const std::string &s) { put(fd, s.data(), s.size()); }

int main(int argc, char **argv)
{
    if (argc < 2) return 1;
    const std::string mode = argv[1];
    if (mode == "out" && argc > 2) put(1, argv[2]);
    else if (mode == "err" && argc > 2) put(2, argv[2]);
    else if (mode == "exit" && argc > 2) return std::atoi(argv[2]);
    else if (mode == "pieces") {
        put(1, "abc");
        ::usleep(150 * 1000);
        put(1, "def\n");
    } else if (mode == "split") {
        put(1, "\xc3");
        ::usleep(150 * 1000);
        put(1, "\xa9!");
    } else if (mode == "cat") {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(0, buf, sizeof buf)) > 0) put(1, buf, static_cast<size_t>(n));
        put(1, "<EOF>");
    } else if (mode == "flood" && argc > 2) {
        const std::string block(std::strtoul(argv[2], nullptr, 10), 'x');
        put(1, block);
        put(2, block);
    } else if (mode == "hang") {
        for (;;) ::pause();
    } else if (mode == "family") {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) ::pause();
        }
        put(1, std::to_string(child) + "\n");
        for (;;) ::pause();
    } else if (mode == "orphan") {
        int ready[2];
        if (::pipe(ready) != 0) return 8;
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::close(ready[0]);
            ::close(ready[1]);      // tells the parent the child has left the group
            for (int fd = 0; fd < 3; ++fd) ::close(fd);    // the runner sees the tool end
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c;
        while (::read(ready[0], &c, 1) > 0) {}
        put(1, std::to_string(child) + "\n");
    } else if (mode == "longline" && argc > 2) {
        unsigned long left = std::strtoul(argv[2], nullptr, 10);
        const std::string block(65536, 'y');
        while (left > 0) {
            const unsigned long n = left < block.size() ? left : block.size();
            put(1, block.data(), n);
            left -= n;
        }
        put(1, "\n");
    } else if (mode == "count" && argc > 2) {
        const long n = std::strtol(argv[2], nullptr, 10);
        std::string block;
        for (long i = 1; i <= n; ++i) {
            block += std::to_string(i) + "\n";
            if (block.size() > 60000) {
                put(1, block);
                block.clear();
            }
        }
        put(1, block);
    } else if (mode == "lines") {
        for (int i = 2; i < argc; ++i) put(1, std::string(argv[i]) + "\n");
    } else if (mode == "argsto" && argc > 2) {
        std::string all;
        for (int i = 3; i < argc; ++i) all += std::string("[") + argv[i] + "]\n";
        FILE *f = std::fopen(argv[2], "wb");
        if (!f) return 3;
        std::fwrite(all.data(), 1, all.size(), f);
        std::fclose(f);
    } else if (mode == "args") {
        for (int i = 2; i < argc; ++i) put(1, std::string("[") + argv[i] + "]\n");
    } else {
        return 1;
    }
    return 0;
}
