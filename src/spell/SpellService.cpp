// SPDX-License-Identifier: GPL-3.0-or-later
// The speller every window of the program shares, and the notes said once per run.
#include "spell/SpellService.h"

#include "base/AppPaths.h"
#include "spell/SpellCheck.h"
#include "spell/Speller.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QStatusBar>

namespace spell {

std::shared_ptr<Speller> sharedSpeller(const AppPaths &paths)
{
    // The table holds weak pointers, so it never keeps a speller alive. Once the last owner drops
    // it, lock() gives null and the next call builds a fresh one, which reads the personal lists
    // again.
    static QHash<QString, std::weak_ptr<Speller>> spellers;
    // The key is the profile folder plus "spelling/", so callers with the same profile share one
    // speller.
    const QString dir = paths.profileDir() + QStringLiteral("spelling/");
    std::shared_ptr<Speller> speller = spellers.value(dir).lock();
    if (!speller) {
        speller = std::make_shared<Speller>(dir);
        spellers.insert(dir, speller);
    }
    return speller;
}

void noteMissingDictionary(QWidget *widget, const QString &language)
{
    static QSet<QString> said;
    // The language is compared in lower case, so "en_US" and "EN_us" count as one note. It is
    // marked as said before the window is looked up, so a widget with no main window still uses up
    // the note for that language.
    if (said.contains(language.toLower())) return;
    said.insert(language.toLower());
    auto *main = widget ? qobject_cast<QMainWindow *>(widget->window()) : nullptr;
    if (main) main->statusBar()->showMessage(missingDictionaryMessage(language), 15000);
}

} // namespace spell
