// SPDX-License-Identifier: GPL-3.0-or-later
// Macros and the main window: the steps the program records for its own text changes
// (markup commands, insertions, whole-text transforms), their replay, and the status panel
// that shows while a macro is being recorded.
#include "app/MacroWiring.h"

#include "app/EditWiring.h"
#include "app/MacroSteps.h"
#include "app/MarkupWiring.h"
#include "app/MainContext.h"
#include "documents/DocumentInsertion.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "widgets/StatusPanels.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

MacroWiring::MacroWiring(MainContext &main, FileCommands &files, MarkupWiring &markup,
                         EditWiring &editing)
    : QObject(main.window()), m_main(main), m_files(files), m_markup(markup), m_editing(editing)
{
    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this, &MacroWiring::watchActive);
    watchActive();
}

void MacroWiring::watchActive()
{
    frmDocument *doc = m_files.activeDocument();
    EditControl *editor = doc ? doc->htmText() : nullptr;
    if (editor && !m_watched.contains(editor)) {
        m_watched.insert(editor);
        connect(editor, &QObject::destroyed, this, [this, editor] { m_watched.remove(editor); });
        connect(editor, &EditControl::ProgramStep, this,
                [this, editor](const EditControl::MacroStep &s) { replay(editor, s); });
        connect(editor, &EditControl::RecordingChange, this, [this, editor](bool on) {
            frmDocument *active = m_files.activeDocument();
            if (active && active->htmText() == editor)
                showRecording(on);
        });
    }
    showRecording(editor && editor->isRecording());
}

void MacroWiring::showRecording(bool recording)
{
    StatusPanels *bar = m_main.statusPanels();
    QLabel *panel = bar ? bar->label(bar->indexOf(QStringLiteral("Macro"))) : nullptr;
    if (!panel)
        return;
    panel->setText(recording ? tr("Recording Macro") : QString());
    panel->setVisible(recording);
}

void MacroWiring::replay(EditControl *editor, const EditControl::MacroStep &step)
{
    // The commands act on the active document; a macro plays in the active editor.
    frmDocument *doc = m_files.activeDocument();
    if (!doc || doc->htmText() != editor)
        return;
    if (step.message == MacroSteps::Command) {
        if (!m_markup.runNamed(step.text))
            m_editing.runTransformNamed(step.text);
    } else if (step.message == MacroSteps::Insert) {
        const bool wrap = step.wParam == 1;
        if ((step.wParam != 0 && !wrap) || step.lParam < 0 || step.lParam > step.text.size())
            return;     // not a step this program wrote
        const qsizetype openLength = qsizetype(step.lParam);
        m_files.insertion().insert(step.text.left(openLength), step.text.mid(openLength), wrap);
    }
}
