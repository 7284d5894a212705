// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's key events do while IntelliSense may be open.
#include "editing/IntelliSenseKeys.h"

#include "markup/mHTML.h"

using Action = IntelliSenseKeys::Action;
using Decision = IntelliSenseKeys::Decision;

Decision IntelliSenseKeys::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped so keypad Enter and keypad arrows count as unmodified keys.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    // Any other key forgets the remembered arrow, so only the release of that same key is ignored.
    if (key != m_navigatedKey)
        m_navigatedKey = 0;
    if (mods == Qt::ControlModifier) {
        // Ctrl alone arms the Ctrl+click only in HTML and style-sheet modes; the list is left as
        // it is.
        m_ctrlClick = m_mode == FileTypes::ModeHTML || m_mode == FileTypes::ModeCSS;
        return {};
    }
    // Shift, Alt or Ctrl combinations pass straight to the control and leave the Ctrl+click flag
    // unchanged.
    if (mods != Qt::NoModifier)
        return {};
    m_ctrlClick = false;
    // With no list shown, every key is the control's own.
    if (!m_listShown)
        return {};
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Both accept the entry; the key itself never reaches the text.
        m_listShown = false;
        return {Action::Insert, true, {}};
    case Qt::Key_Escape:
        m_listShown = false;
        // Escape is not cancelled, so the control receives it as well.
        return {Action::Hide, false, {}};
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_navigatedKey = key;
        return {key == Qt::Key_Up ? Action::SelectPrev : Action::SelectNext, true, {}};
    default:
        return {};
    }
}

Decision IntelliSenseKeys::keyPress(const QString &text)
{
    if (m_mode != FileTypes::ModeHTML || text.size() != 1)
        return {};
    const QChar c = text.at(0);
    if (c == u'<') {
        // A "<" with the list already open or IntelliSense off types normally and shows nothing.
        if (!m_listShown && m_intelliOn) {
            m_listShown = true;
            return {Action::Show, false, {}};
        }
        return {};
    }
    if (c == u'/' || c == u'>') {
        if (!m_listShown)
            return {};
        // "/" or ">" closes the list but is not cancelled, so the character is still typed.
        m_listShown = false;
        return {Action::Hide, false, {}};
    }
    if (m_convSpecChar) {
        const QString entity = mHTML::TypingEntity(c);
        // An empty entity means the character has no replacement and is typed as it stands.
        if (!entity.isEmpty())
            return {Action::InsertEntity, true, entity};
    }
    return {};
}

Decision IntelliSenseKeys::keyUp(int key)
{
    m_ctrlClick = false;
    // Releasing the arrow that just moved the selection returns None, so no Refresh refilters the
    // list.
    if (m_navigatedKey != 0 && key == m_navigatedKey)
        return {};      // auto-repeat releases too
    if (!m_listShown)
        return {};
    return {Action::Refresh, false, {}};
}

Decision IntelliSenseKeys::refresh(bool openingTyped, const QString &prevTag)
{
    if (!m_listShown)
        return {};
    // The list closes when the opening part was typed or no "<" precedes the caret any more.
    if (openingTyped || prevTag.isEmpty()) {
        m_listShown = false;
        return {Action::Hide, false, {}};
    }
    return {Action::Refresh, false, {}};
}
