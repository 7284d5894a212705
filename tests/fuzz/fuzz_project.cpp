// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: project file bytes through the reader; what it accepts must write back
// to the same bytes, but for the replace-root flag, which is written as 0 or -1.
#include "projects/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto contents = ProjectFile::decode(bytes);
    if (contents && contents->settings) {
        const auto again = ProjectFile::encode(*contents->settings, contents->members);
        QByteArray expected = bytes;
        const bool set = expected.at(11) != 0 || expected.at(12) != 0;
        expected[11] = expected[12] = set ? char(0xff) : char(0);
        if (!again || *again != expected)
            std::abort();
    }
    return 0;
}
