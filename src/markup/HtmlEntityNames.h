// SPDX-License-Identifier: GPL-3.0-or-later
// The names of HTML's named character references ("rarr" of "&rarr;").
#pragma once

#include <QStringView>

namespace HtmlEntityNames {

// True when "&" + name + ";" is a named character reference of HTML (case-sensitive).
bool contains(QStringView name);
// The length of the longest name.
int maxLength();

} // namespace HtmlEntityNames
