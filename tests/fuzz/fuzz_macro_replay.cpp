// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: macros.dat bytes loaded into the macro slots as the program loads them,
// then every slot played into a real edit control (offscreen) holding a small page.
#include "editor_config/EditorFiles.h"
#include "editor_config/KeyTable.h"
#include "editor_config/mCodeMax.h"
#include "platform/EditControl.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {

EditControl &editor()
{
    static int argc = 1;
    static char name[] = "fuzz_macro_replay";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
    static EditControl *edit = [] {
        auto *e = new EditControl;
        e->setLanguage(QStringLiteral("HTML"));
        return e;
    }();
    return *edit;
}

// Several lines, a two-byte and a four-byte character, CR LF and LF line ends.
const QString kPage = QStringLiteral(
    "<html>\r\n<body>\n<p>caf\u00e9 \U0001F600 &amp; text</p>\r\n\t<b>x</b>\n</body></html>");

} // namespace

// The font cache of the system keeps its first allocations for the life of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EditControl &edit = editor();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const mCodeMax::MacrosFile file = mCodeMax::decodeMacrosFile(bytes);
    for (int slot = 0; slot < mCodeMax::MacroSlots; ++slot) {
        EditControl::setMacro(slot, {});
        if (mCodeMax::macroApply(file.macros[slot]))
            mCodeMax::setMacroBytes(slot, file.macros[slot]);
    }
    // The bytes as one macro too, so the fuzzer reaches the steps without the file's frame.
    mCodeMax::setMacroBytes(0, bytes);
    for (int slot = 0; slot < mCodeMax::MacroSlots; ++slot) {
        if (EditControl::macro(slot).isEmpty())
            continue;
        edit.setText(kPage);
        edit.SetSel({2, 3, 2, 7});
        edit.ExecuteCmd(EditControl::CmdPlayMacro1 + slot);
        // A replay is one undo step: undoing it gives the page back.
        edit.Undo();
        if (edit.Text() != kPage)
            __builtin_trap();
    }
    return 0;
}
