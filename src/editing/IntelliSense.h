// SPDX-License-Identifier: GPL-3.0-or-later
// IntelliSense and the typing aids of one document window's editor.
#pragma once

#include "editing/IntelliSenseKeys.h"
#include "platform/EditControl.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class frmIntelli;

// Listens to the editor's key, mouse and focus signals: "<" in an HTML document opens the
// shared list, typing filters it, Tab/Enter/double click insert the entry through the tag
// insertion engine, Escape closes it; keys the list uses are kept from the editor. Typed
// special characters become entities (ConvSpecChar) and Ctrl arms link following (CtrlClick).
class IntelliSense : public QObject {
    Q_OBJECT
public:
    struct Context {
        QString tagsFile;       // config/tags.txt in the program folder
        QString iniFile;        // the settings file (Editor/IntelliSense, ConvSpChar, sizes)
        std::function<FileTypes::Mode()> mode;                   // the document's Mode
        std::function<void(const QString &, const QString &)> einfuegen;    // around the sel.
        std::function<void(const QString &)> einfuegenOne;                 // at the caret
    };

    // Reads Editor/IntelliSense and Editor/ConvSpChar once, as the window does when it loads.
    IntelliSense(EditControl *editor, Context context, QObject *parent = nullptr);
    // The last one to go unloads the list window (which writes its size).
    ~IntelliSense() override;

    void ShowIntelli();
    void HideIntelli();
    void InsertIntelli();
    // The text from the nearest "<" before the caret to the caret; *column gets its column.
    QString GetPrevTag(int *column = nullptr) const;

    bool IntelliVisible() const { return m_keys.listShown(); }
    bool IntelliOn() const { return m_keys.intelliOn(); }
    bool CtrlClick() const { return m_keys.ctrlClick(); }
    void clearCtrlClick() { m_keys.clearCtrlClick(); }
    // The typed tag between key strokes (the window's Tag).
    QString Tag() const { return m_tag; }

    // The shared list window; nullptr until first used or after the last document closed.
    static frmIntelli *listWindow();

private:
    void onKeyDown(EditControl::KeyEvent *event);
    void onKeyPress(EditControl::KeyEvent *event);
    void onKeyUp(EditControl::KeyEvent *event);
    void carryOut(const IntelliSenseKeys::Decision &d);
    void refresh();
    // Hides the list if this document shows it; focus: the editor takes the focus back.
    void hideList(bool focus);
    void placeList();
    frmIntelli *list();

    QPointer<EditControl> m_editor;
    Context m_context;
    IntelliSenseKeys m_keys;
    QString m_tag;
};
