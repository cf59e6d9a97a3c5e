// What every side window of the table is, checked the same way for each: it loads on its
// first use (hidden), as a borderless, semi-transparent tool window of the given caption
// and size with its design picture.
#pragma once

#include "side/score_form.h"

#include "platform/ui/form.h"

#include <gtest/gtest.h>

namespace brask::test {

inline void expectSideToolWindowLoadsOnFirstUse(
    platform::ui::Form& form, const char* caption, double width, double height)
{
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.Visible()); // a use: it loads, hidden
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.Caption(), caption);
    EXPECT_TRUE(form.Borderless());
    EXPECT_FALSE(form.ShowInTaskbar());
    EXPECT_EQ(form.Opacity(), side::kSideWindowOpacity);
    EXPECT_FALSE(form.Picture().isNull());
    EXPECT_EQ(form.Width(), width);
    EXPECT_EQ(form.Height(), height);
}

} // namespace brask::test
