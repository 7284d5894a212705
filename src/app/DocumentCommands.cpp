// SPDX-License-Identifier: GPL-3.0-or-later
// Commands of the frame that act on the active document: the View menu's document items,
// the browser toolbar and the status bar clicks.
#include "app/DocumentCommands.h"

#include "app/CommandSet.h"
#include "app/MainMenus.h"
#include "app/MainToolbars.h"
#include "app/MainContext.h"
#include "base/mError.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "editing/frmGoto.h"
#include "editor_config/EditorSettings.h"
#include "platform/EditControl.h"
#include "platform/PreviewBrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

DocumentCommands::DocumentCommands(MainContext &main, FileCommands &files)
    : QObject(main.window()), m_main(main), m_files(files)
{
    CommandSet::Handlers &c = m_handlers;
    // edit wraps an operation so that it looks up the active document each time the command fires;
    // with no document open, the command does nothing.
    auto edit = [this](auto op) {
        return [this, op] {
            if (frmDocument *d = active())
                op(d);
        };
    };
    c.insert("mnuViewEditor", edit([](frmDocument *d) { d->showSource(); }));
    c.insert("mnuViewPreview", edit([](frmDocument *d) { d->showPreview(); }));
    c.insert("mnuViewLivePreview", edit([this](frmDocument *d) {
        d->setLivePreview(!d->isLivePreview());
        updateLiveCheck();
    }));
    c.insert("mnuViewWhitespace", edit([](frmDocument *d) {
        d->htmText()->setDisplayWhitespace(!d->htmText()->DisplayWhitespace());
    }));
    // Creates the eight handlers mnuViewColorSch0 to mnuViewColorSch7, each passing its own index
    // to setMode; updateViewMenu later maps the document's mode back to one of these indices.
    for (int i = 0; i < 8; ++i)
        c.insert(QStringLiteral("mnuViewColorSch%1").arg(i),
                 edit([i](frmDocument *d) { d->setMode(i); }));

    // Status panels "Pos", "R" and "Mod".
    c.insert("sbPos", edit([](frmDocument *d) {
        // Go to Line opens only while the source is shown; with the preview in front, a click on
        // the panel is ignored.
        if (!d->isPreviewShown())
            frmGoto::GotoLine(d->htmText());
    }));
    c.insert("sbRead", edit([](frmDocument *d) { d->setReadOnly(!d->ReadOnly()); }));
    // UpdateItems runs after the flag is toggled, so the file commands read the new state.
    c.insert("sbMod", edit([this](frmDocument *d) {
        d->setSave(!d->Save());
        m_files.UpdateItems();
    }));

    // The check marks are set just before the View menu opens, so they follow the document that is
    // active at that moment.
    connect(main.menus().view, &QMenu::aboutToShow, this, &DocumentCommands::updateViewMenu);
    wireBrowserToolbar();
    connect(main.mdiArea(), &QMdiArea::subWindowActivated, this,
            &DocumentCommands::documentsChanged);
    // The initial call sets the address box, Offline and the Live Preview check for whatever
    // document is active when the object is built.
    documentsChanged();
}

void DocumentCommands::wireBrowserToolbar()
{
    CommandSet::Handlers &c = m_handlers;
    // The buttons act on the active document's preview; a document never previewed has none.
    auto browser = [this]() -> PreviewBrowser * {
        frmDocument *d = active();
        return d && d->hasBrowser() ? d->webDoc() : nullptr;
    };
    // button captures c by reference; it is called only inside this function, and each handler it
    // stores captures browser and op by value.
    auto button = [&](const char *name, auto op) {
        c.insert(name, [browser, op] {
            if (PreviewBrowser *b = browser())
                mError::runIgnoring({[&] { op(b); }});
        });
    };
    button("tbBrowserBack", [](PreviewBrowser *b) { b->GoBack(); });
    button("tbBrowserForward", [](PreviewBrowser *b) { b->GoForward(); });
    button("tbBrowserStop", [](PreviewBrowser *b) { b->Stop(); });
    button("tbBrowserRefresh", [](PreviewBrowser *b) { b->Refresh(); });

    MainToolbars &tb = m_main.toolbars();
    QComboBox *address = tb.cboAddress;
    auto go = [this, address](const QString &text) {
        frmDocument *d = active();
        if (!d || text.isEmpty())
            return;
        // An equal entry (any case) is the same address; without one, the first entry that
        // begins with it counts as the same.
        bool removed = false;
        // The scan runs backwards so removing entry i does not shift the entries that are still to
        // be checked; both "Page.htm" and "page.htm" go when "PAGE.HTM" is entered.
        for (int i = address->count() - 1; i >= 0; --i) {
            if (address->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                address->removeItem(i);
                removed = true;
            }
        }
        // This runs only when no equal entry was found, and it stops after the first removal:
        // entering "abc" with "abcdef" and "abcxyz" in the list removes only "abcdef".
        for (int i = 0; !removed && i < address->count(); ++i) {
            if (address->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                address->removeItem(i);
                removed = true;
            }
        }
        // The entered text always ends up first and current, whether it was new or replaced an
        // older entry.
        address->insertItem(0, text);
        address->setCurrentIndex(0);
        mError::runIgnoring({[&] {
            // The preview is brought to the front before navigating, so the page loads in the view
            // the user will see.
            if (!d->isPreviewShown())
                d->showPreview();
            d->webDoc()->Navigate(text);
        }});
    };
    // A list entry, or Return on a text the list holds, activates; the box inserts nothing
    // itself, so Return on a new text is taken here.
    connect(address, &QComboBox::textActivated, this, go);
    connect(address->lineEdit(), &QLineEdit::returnPressed, this, [address, go] {
        const QString text = address->lineEdit()->text();
        // MatchFixedString compares without case, so "ABC" typed over a listed "abc" is left to
        // textActivated and go does not run twice.
        if (address->findText(text, Qt::MatchFixedString) < 0)
            go(text);
    });
    // clicked is emitted only by user clicks, not by setChecked, so updating the box from code
    // does not change the document.
    connect(tb.chkOffline, &QCheckBox::clicked, this, [this](bool offline) {
        if (frmDocument *d = active())
            mError::runIgnoring({[&] { d->webDoc()->setOffline(offline); }});
    });
}

void DocumentCommands::updateLiveCheck()
{
    frmDocument *d = active();
    // The item is unchecked whenever no document is active.
    m_main.commands().action("mnuViewLivePreview")->setChecked(d && d->isLivePreview());
}

void DocumentCommands::documentsChanged()
{
    updateLiveCheck();
    const bool open = active() != nullptr;
    m_main.toolbars().cboAddress->setEnabled(open);
    m_main.toolbars().chkOffline->setEnabled(open);
}

frmDocument *DocumentCommands::active() const
{
    return m_files.activeDocument();
}

void DocumentCommands::updateViewMenu()
{
    CommandSet &c = m_main.commands();
    frmDocument *d = active();
    // With no document the value is -1, which matches no index, so every scheme item ends up
    // unchecked.
    const int checked = d ? mCodeMax::colorSchemeItem(d->Mode()) : -1;
    for (int i = 0; i < 8; ++i)
        c.action(QStringLiteral("mnuViewColorSch%1").arg(i))->setChecked(i == checked);
    c.action("mnuViewWhitespace")->setChecked(d && d->htmText()->DisplayWhitespace());
}
