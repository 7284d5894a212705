// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling as you type: misspelled words of an edit control underlined, and their menu.
#pragma once

#include "spell/SpellCheck.h"
#include "spell/SpellSettings.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class EditControl;

namespace spell {

class Speller;

// Checks the control's whole text a moment after typing stops, on a worker thread, and
// underlines what it found; a result for a text that changed meanwhile is dropped and the
// check runs again. A key press costs a timer restart, whatever the size of the page.
class AsYouType : public QObject {
    Q_OBJECT
public:
    struct Context {
        std::shared_ptr<Speller> speller;
        QString iniFile;
        // The document's kind for spelling: "HTML", "Text", "CSS" or "".
        std::function<QString()> kind;
    };
    AsYouType(EditControl *edit, Context context, QObject *parent = nullptr);
    ~AsYouType() override;

    // Reads the settings again and checks at once (settings or the document's mode changed).
    void refresh();
    // Pops up the spelling menu when the point (control coordinates) is on a marked word;
    // false leaves the click to the usual menu.
    bool popupMenu(const QPoint &pos);

signals:
    // A check's marks are on the text.
    void checked();

private:
    void schedule();
    void start();
    void apply(quint64 revision, const Result &result);
    void applySlice();
    void replaceWord(int start, int end, const QString &text);

    EditControl *m_edit;
    Context m_context;
    Settings m_settings;
    QTimer m_timer;
    quint64 m_revision = 0;      // counts text changes
    bool m_running = false;      // a check is on the worker thread
    bool m_again = false;        // the text changed while it ran
    bool m_marked = false;       // marks may be on the text
    // The last check's words, and the revision of the text it checked.
    std::vector<Miss> m_misses;
    quint64 m_checkedRevision = 0;
    std::size_t m_applied = 0;   // words of m_misses marked so far
    int m_appliedTo = 0;         // the text is marked up to this byte
    // Shared with the worker: set when this object goes, so a late result is not applied.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace spell
