// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > All Targets: the anchor names and the references to anchors of a page, and the
// new anchor each one proposes.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace TargetLists {

struct Lists {
    QStringList targets;     // values of "<A NAME" in page order
    QStringList references;  // HREF values holding a "#", in page order
};

// Both lists of a page given as UTF-8 (the edit control's own buffer, read in place); one
// pass for each list.
Lists Collect(QByteArrayView utf8);

// The reference a chosen target proposes: <A href="#target">. "A" in lower case with the tag
// case setting on.
QString ProposeReference(const QString &target, bool tagLcase);
// The target a chosen reference proposes: <A name="..."> named by what follows the first "#"
// of the reference (the whole reference when it has none).
QString ProposeTarget(const QString &reference, bool tagLcase);

} // namespace TargetLists
