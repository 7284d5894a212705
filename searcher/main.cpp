// SPDX-License-Identifier: GPL-3.0-or-later
// pmfind: searches a text in the files of folders, as the editor's "Find in files" asks.
// Usage: pmfind -cf REQUESTFILE [-j THREADS]
// Prints one line per matching line: "path: (line,column) text". Control characters and
// backslashes in a path are written as escapes (\n, \t, \\, \xHH), so every result is one line.
#include "HitWriter.h"
#include "Request.h"
#include "Searcher.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

int usage()
{
    std::fputs("usage: pmfind -cf REQUESTFILE [-j THREADS]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const char *requestFile = nullptr;
    unsigned threads = std::thread::hardware_concurrency();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-cf") == 0 && i + 1 < argc) {
            requestFile = argv[++i];
        } else if (std::strcmp(argv[i], "-j") == 0 && i + 1 < argc) {
            threads = unsigned(std::atoi(argv[++i]));
        } else {
            return usage();
        }
    }
    if (!requestFile)
        return usage();
    std::ifstream in(requestFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pmfind: cannot read %s: %s\n", requestFile, std::strerror(errno));
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Request request;
    std::string error;
    if (!Request::parse(text, request, error)) {
        std::fprintf(stderr, "pmfind: %s: %s\n", requestFile, error.c_str());
        return 2;
    }
    // "Some idle time": leave the processor to other programs first.
    if (request.idle)
        ::setpriority(PRIO_PROCESS, 0, 10);
    // A reader that goes away ends the search instead of killing it mid-write.
    std::signal(SIGPIPE, SIG_IGN);
    HitWriter writer(STDOUT_FILENO);
    Searcher searcher(request, writer);
    if (const std::string bad = searcher.patternError(); !bad.empty()) {
        std::fprintf(stderr, "pmfind: bad regular expression: %s\n", bad.c_str());
        return 2;
    }
    searcher.run(threads ? threads : 1);
    // The editor reads this line into its summary; it is the only thing on standard error
    // of a search that ran.
    if (searcher.unreadable() > 0)
        std::fprintf(stderr, "pmfind: unreadable files: %zu\n", searcher.unreadable());
    return writer.ok() ? 0 : 1;
}
