// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: macros.dat bytes through the file reader and the macro decoder.
#include "editor_config/EditorFiles.h"
#include "editor_config/KeyTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const mCodeMax::MacrosFile file = mCodeMax::decodeMacrosFile(bytes);
    for (const QByteArray &slot : file.macros)
        if (const auto macro = mCodeMax::decodeMacro(slot))
            (void)mCodeMax::encodeMacro(*macro);
    // What was read writes back to a file that reads the same, whole.
    const mCodeMax::MacrosFile again =
        mCodeMax::decodeMacrosFile(mCodeMax::encodeMacrosFile(file.macros));
    if (!again.complete || again.macros != file.macros) __builtin_trap();
    (void)mCodeMax::decodeMacro(bytes);
    return 0;
}
