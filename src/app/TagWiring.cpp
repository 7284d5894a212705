// SPDX-License-Identifier: GPL-3.0-or-later
// The Format menu's element commands: matching tag, select element or contents, remove and
// wrap with a tag, on the active document.
#include "app/TagWiring.h"

#include "app/MainContext.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "editing/TagTyping.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"

#include <functional>

TagWiring::TagWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    // Each command works on the source of the active document; the editor keeps the focus.
    auto on = [this](const std::function<void(EditControl *)> &act) {
        return [this, act] {
            FileCommands *files = m_main.fileCommands();
            frmDocument *doc = files ? files->activeDocument() : nullptr;
            if (!doc)
                return;
            act(doc->htmText());
            doc->htmText()->SetFocus();
        };
    };
    m_handlers.insert("mnuFormatMatchTag", on(&TagTyping::goToMatchingTag));
    m_handlers.insert("mnuFormatSelElement", on(&TagTyping::selectElement));
    m_handlers.insert("mnuFormatSelContents", on(&TagTyping::selectElementContents));
    m_handlers.insert("mnuFormatRemoveTag", on(&TagTyping::removeTag));
    m_handlers.insert("mnuFormatWrapTag", on([this](EditControl *editor) {
        const std::optional<QString> tag = Prompter::instance().text(
            QStringLiteral("Wrap with Tag"), QStringLiteral("Tag (with attributes):"),
            m_lastWrap);
        if (!tag || tag->trimmed().isEmpty())
            return;
        if (!TagTyping::wrapWithTag(editor, *tag)) {
            Prompter::instance().message(QStringLiteral("\"%1\" is no tag.").arg(*tag),
                                         Prompter::Exclamation, Prompter::OkOnly);
            return;
        }
        m_lastWrap = tag->trimmed();
    }));
}
