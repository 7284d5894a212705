// SPDX-License-Identifier: GPL-3.0-or-later
// IntelliSense and the typing aids of one document window's editor.
#include "editing/IntelliSense.h"

#include "base/mError.h"
#include "editing/IntelliSenseText.h"
#include "editing/frmIntelli.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// One list window for all documents, shown for at most one of them.
QPointer<frmIntelli> s_list;
// The document the list currently serves, or null when it is hidden; the list's signal handlers
// reach an editor only through this pointer.
IntelliSense *s_owner = nullptr;
// Live IntelliSense objects; the destructor deletes the shared list when the count drops to zero.
int s_instances = 0;

} // namespace

IntelliSense::IntelliSense(EditControl *editor, Context context, QObject *parent)
    : QObject(parent), m_editor(editor), m_context(std::move(context))
{
    ++s_instances;
    // Both switches are read here once; later changes in the settings file do not reach this
    // object.
    m_keys.setIntelliOn(Setting::flag(m_context.iniFile, Key::EditorIntelliSense));
    m_keys.setConvSpecChar(Setting::flag(m_context.iniFile, Key::EditorConvSpChar));
    connect(editor, &EditControl::KeyDown, this, &IntelliSense::onKeyDown);
    connect(editor, &EditControl::KeyPress, this, &IntelliSense::onKeyPress);
    connect(editor, &EditControl::KeyUp, this, &IntelliSense::onKeyUp);
    // A click or lost focus hides with focus false, so the editor does not pull the focus back
    // from wherever it went.
    connect(editor, &EditControl::MouseDown, this, [this] { hideList(false); });
    connect(editor, &EditControl::FocusOut, this, [this] { hideList(false); });
    // Switching to another application also closes the list.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    hideList(false);
            });
}

IntelliSense::~IntelliSense()
{
    // Only the owner hides the window, so closing one document leaves another document's open list
    // alone.
    if (s_owner == this) {
        if (s_list)
            s_list->hide();
        s_owner = nullptr;
    }
    // The QPointer reads null after this, so listWindow() and list() see the window as gone.
    if (--s_instances == 0)
        delete s_list.data();
}

frmIntelli *IntelliSense::listWindow()
{
    return s_list.data();
}

frmIntelli *IntelliSense::list()
{
    // The window is made once, with the tags and settings files of whichever instance needs it
    // first; later instances reuse it.
    if (!s_list) {
        s_list = new frmIntelli(m_context.tagsFile, m_context.iniFile);
        frmIntelli *l = s_list.data();
        // The handlers capture nothing and look up s_owner when they fire, so they reach the
        // current owner, not the instance that created the list, and outlive it.
        QObject::connect(l, &frmIntelli::insertRequested, l, [] {
            IntelliSense *owner = s_owner;
            if (owner && owner->m_editor)
                owner->InsertIntelli();
        });
        QObject::connect(l, &frmIntelli::hideRequested, l, [] {
            if (s_owner)
                s_owner->HideIntelli();
        });
        QObject::connect(l, &frmIntelli::focusBackRequested, l, [] {
            if (s_owner && s_owner->m_editor)
                s_owner->m_editor->SetFocus();
        });
    }
    return s_list.data();
}

void IntelliSense::ShowIntelli()
{
    if (!m_keys.intelliOn() || !m_editor)
        return;
    m_keys.setListShown(true);
    // Taking the list from another document tells that document's machine the list is no longer
    // shown for it.
    if (s_owner && s_owner != this)
        s_owner->m_keys.setListShown(false);
    s_owner = this;
    frmIntelli *l = list();
    // The list is moved to the caret before FindString and ShowIntelliS show it, filtered from
    // "<".
    placeList();
    l->FindString(QStringLiteral("<"));
    l->ShowIntelliS();
}

void IntelliSense::HideIntelli()
{
    hideList(true);
}

void IntelliSense::hideList(bool focus)
{
    // This machine's flag is cleared even when another document owns the list, but only the owner
    // hides the window and sets s_owner to null.
    const bool mine = s_owner == this;
    m_keys.setListShown(false);
    if (!mine)
        return;
    s_owner = nullptr;
    if (s_list)
        s_list->hide();
    if (focus && m_editor)
        m_editor->SetFocus();
}

QString IntelliSense::GetPrevTag(int *column) const
{
    if (!m_editor)
        return {};
    const EditControl::Range sel = m_editor->GetSel(true);
    return IntelliSenseText::GetPrevTag(m_editor->lineText(sel.startLine), sel.startCol, column);
}

void IntelliSense::InsertIntelli()
{
    // Only the owning document with the list actually visible inserts; other calls do nothing.
    if (s_owner != this || !s_list || !s_list->isVisible() || !m_editor)
        return;
    const IntelliEntry *entry = s_list->selectedEntry();
    // No selected entry or the "File not Found" placeholder just closes the list.
    if (!entry || entry->placeholder) {
        HideIntelli();
        return;
    }
    const IntelliEntry chosen = *entry;
    const EditControl::Range sel = m_editor->GetSel(true);
    // The removed range ends at the caret and reaches back FindLen characters: caret column 10
    // with FindLen 3 removes columns 7 to 10.
    const IntelliSenseText::Plan plan =
        IntelliSenseText::planInsert(chosen, sel.startLine, sel.startCol, s_list->FindLen());
    EditControl *editor = m_editor;
    // The steps run in order: the typed text is deleted first, so the entry is inserted where it
    // stood.
    mError::runSteps(QStringLiteral("frmDocument"), QStringLiteral("InsertIntelli"), {
        [&] {
            // The typed "<" and what followed it go; the entry takes their place.
            editor->SetSel({plan.line, plan.startCol, plan.line, plan.endCol}, false);
            editor->setSelText(QString());
        },
        [&] {
            // A missing callback skips the insertion, but the typed text is still removed.
            if (plan.wrap && m_context.einfuegen)
                m_context.einfuegen(plan.open, plan.close);
            else if (!plan.wrap && m_context.einfuegenOne)
                m_context.einfuegenOne(plan.open);
        },
    });
    // HideIntelli gives the editor the focus back.
    HideIntelli();
}

void IntelliSense::placeList()
{
    if (!m_editor || !s_list)
        return;
    const QRect caret = m_editor->caretRect();
    // The caret rectangle is mapped to screen coordinates, which listPosition works in.
    const QRect global(m_editor->mapToGlobal(caret.topLeft()), caret.size());
    const QScreen *screen = m_editor->screen();
    // Without a screen the list is kept inside a 1024×768 area.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    s_list->move(IntelliSenseText::listPosition(global, s_list->size(), area));
}

void IntelliSense::onKeyDown(EditControl::KeyEvent *event)
{
    // The mode is read again at every key, so a changed document type counts at once; without a
    // mode callback ModeOther turns the HTML behaviour off.
    m_keys.setMode(m_context.mode ? m_context.mode() : FileTypes::ModeOther);
    const IntelliSenseKeys::Decision d = m_keys.keyDown(event->key, event->modifiers);
    // cancel is only ever set here, never cleared, so a cancel set by an earlier handler stands.
    if (d.cancel)
        event->cancel = true;
    carryOut(d);
}

void IntelliSense::onKeyPress(EditControl::KeyEvent *event)
{
    m_keys.setMode(m_context.mode ? m_context.mode() : FileTypes::ModeOther);
    const IntelliSenseKeys::Decision d = m_keys.keyPress(event->text);
    if (d.cancel)
        event->cancel = true;
    carryOut(d);
}

void IntelliSense::onKeyUp(EditControl::KeyEvent *event)
{
    // keyUp uses the mode set by the last KeyDown or KeyPress.
    carryOut(m_keys.keyUp(event->key));
}

void IntelliSense::carryOut(const IntelliSenseKeys::Decision &d)
{
    using A = IntelliSenseKeys::Action;
    switch (d.action) {
    case A::None:
        break;
    case A::Show:
        ShowIntelli();
        break;
    case A::Hide:
        HideIntelli();
        break;
    case A::Insert:
        InsertIntelli();
        break;
    case A::SelectPrev:
    case A::SelectNext:
        // Arrow keys move the selection only when this document owns the list.
        if (s_owner == this && s_list)
            s_list->moveSelection(d.action == A::SelectPrev ? -1 : 1);
        break;
    case A::InsertEntity:
        // The typed character was cancelled by keyPress; the entity goes in at the caret in its
        // place.
        if (m_context.einfuegenOne)
            mError::runSteps(QStringLiteral("frmDocument"), QStringLiteral("htmText_KeyPress"),
                             {[&] { m_context.einfuegenOne(d.entity); }});
        break;
    case A::Refresh:
        refresh();
        break;
    }
}

void IntelliSense::refresh()
{
    // When this document no longer owns the list, the machine is told so that further key releases
    // stop asking for refreshes.
    if (!m_editor || s_owner != this || !s_list) {
        m_keys.setListShown(false);
        return;
    }
    bool typed = false;
    // typed is true when the selected entry's whole opening part already stands before the caret,
    // which closes the list.
    if (const IntelliEntry *entry = s_list->selectedEntry()) {
        const EditControl::Range sel = m_editor->GetSel(true);
        typed = IntelliSenseText::openingTyped(*entry, m_editor->lineText(sel.startLine),
                                               sel.startCol);
    }
    const QString tag = GetPrevTag();
    const IntelliSenseKeys::Decision d = m_keys.refresh(typed, tag);
    // Refresh decided to hide: the list closes and the editor takes the focus back.
    if (d.action == IntelliSenseKeys::Action::Hide) {
        hideList(true);
        return;
    }
    // Tag() keeps the last text the list was filtered by, such as "<ta"; it is not updated when
    // the list closes.
    m_tag = tag;
    placeList();
    s_list->FindString(tag);
}
