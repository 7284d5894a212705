// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: macros.dat bytes through the file reader and the macro decoder.
#include "editor_config/EditorFiles.h"
#include "editor_config/KeyTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto slotBytes = mCodeMax::decodeMacrosFile(bytes)) {
        for (const QByteArray &slot : *slotBytes)
            if (const auto macro = mCodeMax::decodeMacro(slot))
                (void)mCodeMax::encodeMacro(*macro);
    }
    (void)mCodeMax::decodeMacro(bytes);
    return 0;
}
