// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: hotkeys.dat bytes through the file reader and the key-table decoder.
#include "editor_config/EditorFiles.h"
#include "editor_config/KeyTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto table = mCodeMax::decodeHotkeysFile(bytes)) {
        if (const auto bindings = mCodeMax::decodeKeyTable(*table))
            (void)mCodeMax::encodeKeyTable(*bindings);
    }
    // The table decoder also sees raw input, so the fuzzer need not find a valid bound first.
    (void)mCodeMax::decodeKeyTable(bytes);
    return 0;
}
