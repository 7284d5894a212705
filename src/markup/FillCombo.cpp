// SPDX-License-Identifier: GPL-3.0-or-later
// FillCombo: a combo box filled from a list file of the config folder.
#include "markup/FillCombo.h"

#include "base/AnsiText.h"
#include "markup/ListFile.h"
#include "platform/Prompter.h"

#include <QComboBox>

#include <algorithm>

namespace mMain {

namespace {
// This is the dynamic property that SetComboSorted writes and FillCombo reads, so the choice
// travels with the box itself.
const char *const kSortedProperty = "sorted";
}

bool FillCombo(const QString &path, QComboBox *combo)
{
    const ListFileContent list = ReadListFile(path);
    if (!list.found) {
        Prompter::instance().message(list.message, Prompter::Critical, Prompter::OkOnly);
        return false;
    }
    QStringList entries = list.entries;
    if (combo->property(kSortedProperty).toBool()) {
        // A stable sort keeps entries that differ only in case, such as "b" and "B", in file
        // order.
        std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    }
    combo->clear();
    combo->addItems(entries);
    // Overlong lines only warn: the box is already filled when the warning appears, and the call
    // still returns true.
    if (list.overlong > 0) {
        Prompter::instance().message(AnsiText::overlongLinesMessage(path, list.overlong),
                                     Prompter::Exclamation, Prompter::OkOnly);
    }
    return true;
}

void SetComboSorted(QComboBox *combo, bool sorted)
{
    combo->setProperty(kSortedProperty, sorted);
}

} // namespace mMain
