// SPDX-License-Identifier: GPL-3.0-or-later
// The preview browser on the real web engine, offscreen.
#include "platform/PreviewBrowser.h"

#include <gtest/gtest.h>

TEST(PreviewBrowser, EngineIsMadeOnFirstUse)
{
    PreviewBrowser browser;
    EXPECT_FALSE(browser.isEngineCreated());
}
