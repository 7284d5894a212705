// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: project file bytes through the reader; what it accepts must write back
// to the same bytes.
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
        if (!again || *again != bytes)
            std::abort();
    }
    return 0;
}
