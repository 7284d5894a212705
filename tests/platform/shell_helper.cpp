// SPDX-License-Identifier: GPL-3.0-or-later
// Helper program of the shell tests: writes its arguments after the first, one per line, to
// the file named by the first, and exits with 3.
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) return 1;
    std::FILE *f = std::fopen(argv[1], "w");
    if (!f) return 2;
    for (int i = 2; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return 3;
}
