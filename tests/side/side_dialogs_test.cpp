// The sound settings and the leave confirmation as windows: each loads on its first use
// as a borderless, semi-transparent tool window of its size with its background, and lays
// out its labels and buttons as it loads.
#include "side/leave_form.h"
#include "side/score_form.h"
#include "side/sound_settings_form.h"

#include "side_window_checks.h"
#include "support/table_in_play.h"

#include <gtest/gtest.h>

#include <string>

namespace brask::side {
namespace {

// The resource a control's picture came from.
std::string PictureOf(const ui::Image& image)
{
    return image.Picture().source();
}

std::string Resource(int id)
{
    return ":/brask/res/" + std::to_string(id) + ".gif";
}

struct SideDialogs : ::testing::Test {
    test::TableInPlay table;
    Client& c = table.c;
};

TEST_F(SideDialogs, LoadOnFirstUseAsBorderlessSemiTransparentToolWindows)
{
    const struct {
        ui::Form& form;
        const char* caption;
        double width, height;
    } windows[] = {
        { c.VosSet, "音效设置", 3315, 4965 },
        { c.frmExit, "退出", 4800, 2715 },
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.form.Name());
        test::expectSideToolWindowLoadsOnFirstUse(w.form, w.caption, w.width, w.height);
        EXPECT_EQ(w.form.ScaleMode(), ui::Scale::Pixels);
    }
}

TEST_F(SideDialogs, TheSoundSettingsPutEachSwitchBesideItsLabelAndOkAndCancelAlongTheBottom)
{
    auto& w = c.VosSet;
    w.Load();
    for (int i = 0; i < kSwitchCount; ++i) {
        SCOPED_TRACE(i);
        const ui::Image& label = w.Image1[i];
        EXPECT_EQ(PictureOf(label), ":/brask/design/VosSet_label" + std::to_string(i) + ".gif");
        const ui::Image& button = w.Command2[i];
        EXPECT_TRUE(button.Visible());
        EXPECT_EQ(button.Width(), 65);
        EXPECT_EQ(button.Height(), 30);
        EXPECT_EQ(button.Left(), label.Left() + 84 + 20);
        EXPECT_EQ(button.Top(), label.Top() + 3);
        EXPECT_EQ(button.MousePointer(), ui::Cursor::Custom);
    }
    EXPECT_EQ(PictureOf(w.Command2[kMusicSwitch]), Resource(174)); // 关闭: every sound starts on
    EXPECT_EQ(PictureOf(w.Command2[kEffectsSwitch]), Resource(174));
    EXPECT_EQ(PictureOf(w.Command2[kFunctionSoundSwitch]), Resource(174));
    EXPECT_EQ(PictureOf(w.Command2[kTableColourSwitch]), Resource(176)); // 蓝底 on the green table

    const struct {
        int index;
        double left;
        int picture;
    } buttons[] = { { kOkButton, 28, 170 }, { kCancelButton, 28 + 1.4 * 65, 172 } };
    for (const auto& b : buttons) {
        const ui::Image& button = w.Command1[b.index];
        EXPECT_EQ(button.Left(), b.left);
        EXPECT_EQ(button.Top(), 264);
        EXPECT_EQ(button.Width(), 65);
        EXPECT_EQ(button.Height(), 30);
        EXPECT_EQ(PictureOf(button), Resource(b.picture));
    }
}

TEST_F(SideDialogs, TheLeaveConfirmationAsksWithTheWarningHiddenBetweenHands)
{
    auto& w = c.frmExit;
    w.Load();
    const ui::Label* lines[] = { &w.Label1, &w.Label2 };
    for (const ui::Label* line : lines) {
        EXPECT_EQ(line->ForeColor(), ui::RGB(255, 255, 192));
        EXPECT_EQ(line->Alignment(), ui::Align::Center);
        EXPECT_EQ(line->BackStyle(), ui::Back::Transparent);
        EXPECT_EQ(line->Font(), (ui::Font { "宋体", 14.25, true }));
    }
    EXPECT_EQ(w.Label1.Caption(), "您真的要退出吗？");
    EXPECT_TRUE(w.Label1.Visible());
    EXPECT_EQ(w.Label2.Caption(), "游戏正在进行，逃跑会扣分！");
    EXPECT_FALSE(w.Label2.Visible());
    const struct {
        const ui::Image& button;
        int picture;
    } buttons[] = { { w.pbCloseMe, 170 }, { w.pbCancel, 172 } };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button.Width(), 65);
        EXPECT_EQ(b.button.Height(), 30);
        EXPECT_EQ(PictureOf(b.button), Resource(b.picture));
        EXPECT_EQ(b.button.MousePointer(), ui::Cursor::Custom);
    }
    EXPECT_LT(w.pbCloseMe.Left() + 65, w.pbCancel.Left());
}

} // namespace
} // namespace brask::side
