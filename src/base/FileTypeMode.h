// SPDX-License-Identifier: GPL-3.0-or-later
// The colouring modes of a document, which the editing rules below the documents read too.
#pragma once

namespace FileTypes {

// Colouring modes of a document; the numbers are the View menu's colour scheme items and
// the stored settings' values.
enum Mode { ModeHTML = 0, ModeXML, ModeJava, ModeBasic, ModeCpp, ModePascal, ModeSQL,
            ModeCSS, ModeOther };

} // namespace FileTypes
