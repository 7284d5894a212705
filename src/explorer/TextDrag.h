// SPDX-License-Identifier: GPL-3.0-or-later
// Drags a text for the page (a link, a picture tag, a code file's text) out of a view.
#pragma once

class QString;
class QWidget;

// Runs the drag of text from source as a copy and returns when it ends; false, without a
// drag, when text is empty.
bool startTextDrag(QWidget *source, const QString &text);
