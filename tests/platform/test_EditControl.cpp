// SPDX-License-Identifier: GPL-3.0-or-later
// The edit control on the real QScintilla widget, offscreen.
#include "platform/EditControl.h"

#include <gtest/gtest.h>

TEST(EditControl, TextRoundTrip)
{
    EditControl edit;
    edit.setText(QStringLiteral("abc\r\ndef"));
    EXPECT_EQ(edit.Text(), QStringLiteral("abc\r\ndef"));
    EXPECT_EQ(edit.LineCount(), 2);
}
