// SPDX-License-Identifier: GPL-3.0-or-later
// FillCombo: a combo box filled from a list file of the config folder.
#pragma once

#include <QString>

class QComboBox;

namespace mMain {

// Clears the box and adds the file's entries in file order. A box whose dynamic property
// "sorted" is true gets them sorted without regard to case (QComboBox itself never sorts).
// A missing file leaves the box unchanged and shows "File '<path>' not found." with the
// error icon. Returns whether the file was read.
bool FillCombo(const QString &path, QComboBox *combo);

// Marks a box as sorted for FillCombo.
void SetComboSorted(QComboBox *combo, bool sorted);

} // namespace mMain
