// The table laid out for both scales: every control's geometry, visibility, picture and
// font against a reviewed dump, the places the layout tables give, the relative rules
// (chains, offsets, the ticker's read-back height), the state the layout sets, the
// stacking, and what a picture that cannot be had leaves behind.
#include "geometry_dump.h"

#include "support/test_client.h"
#include "table/layout.h"
#include "table/table_pictures.h"

#include "core/resource_ids.h"
#include "core/resource_pictures.h"
#include "platform/ui/text_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace brask::table {
namespace {

namespace ui = platform::ui;

constexpr float kLarge = 1.0f;
constexpr float kSmall = 0.78125f;

// What start-up does before and around the two routines that concerns them: the factors,
// then the picture tables, then the layout.
void LayOut(Client& c, float scale)
{
    c.g_fScaleX = scale;
    c.g_fScaleY = scale;
    core::InitImageIds(c, c.g_fScaleX);
    InitSeatLayout(c);
    InitPlayLayout(c);
}

struct LayoutTest : ::testing::Test {
    test::TestClient t;
    Client& c = t.client;
    MainForm& f = c.MainForm;
};

std::string GoldenPath(const std::string& name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

// The whole dump of the window after both routines. The golden files were written once
// from this test and then read line by line against the layout tables and formulas; the
// values that the tables print directly are checked once more below.
TEST_F(LayoutTest, EveryControlMatchesTheReviewedDump_Large)
{
    LayOut(c, kLarge);
    std::string diff = test::CompareWithGolden(test::DumpGeometry(f), GoldenPath("layout_1.0.txt"));
    EXPECT_TRUE(diff.empty()) << diff;
}

TEST_F(LayoutTest, EveryControlMatchesTheReviewedDump_Small)
{
    LayOut(c, kSmall);
    std::string diff = test::CompareWithGolden(test::DumpGeometry(f), GoldenPath("layout_0.78125.txt"));
    EXPECT_TRUE(diff.empty()) << diff;
}

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

struct Place {
    float scale;
    const char* name;
    int index; // -1 for a single control
    double left, top, width, height; // kAny where the case does not say
};

ui::Control* Find(MainForm& f, const std::string& name, int index)
{
    for (ui::Control* ctl : f.controls())
        if (ctl->Name() == name && ctl->Index() == index)
            return ctl;
    return nullptr;
}

// Straight from the layout tables: the large layout's design pixels, and the small
// layout's values that the tables and their edge cases print.
const Place kPlaces[] = {
    { kLarge, "Tou", 0, 10, 668, 85, 90 },
    { kLarge, "Tou", 1, 7, 15, 70, 62 },
    { kLarge, "Tou", 2, 350, 15, 70, 62 },
    { kLarge, "Tou", 3, 693, 15, 70, 62 },
    { kLarge, "AnNiu", 0, 573, 730, 50, 30 },
    { kLarge, "AnNiu", 1, 648, 699, 60, 30 },
    { kLarge, "AnNiu", 2, 718, 699, 60, 30 },
    { kLarge, "AnNiu", 3, 788, 699, 60, 30 },
    { kLarge, "AnNiu", 4, 858, 699, 60, 30 },
    { kLarge, "AnNiu", 5, 648, 731, 60, 30 },
    { kLarge, "AnNiu", 6, 718, 731, 60, 30 },
    { kLarge, "AnNiu", 7, 788, 731, 60, 30 },
    { kLarge, "AnNiu", 8, 858, 731, 60, 30 },
    { kLarge, "Nid", 0, 181, 700, 161, 25 },
    { kLarge, "Cash", 0, 181, 724, 161, 17 },
    { kLarge, "Level", 0, 181, 744, 161, 17 },
    { kLarge, "Nid", 1, 165, 15, 161, 25 },
    { kLarge, "Cash", 1, 165, 40, 161, 17 },
    { kLarge, "Level", 1, 165, 64, 161, 17 },
    { kLarge, "Nid", 2, 509, 15, kAny, kAny },
    { kLarge, "Cash", 2, 509, 40, kAny, kAny },
    { kLarge, "Level", 2, 509, 64, kAny, kAny },
    { kLarge, "Nid", 3, 852, 15, kAny, kAny },
    { kLarge, "Cash", 3, 852, 40, kAny, kAny },
    { kLarge, "Level", 3, 852, 64, kAny, kAny },
    { kLarge, "Location", -1, 760, 668, 161, 25 },
    { kLarge, "imgword1", -1, 640, 659, 57, 13 },
    { kLarge, "imgword2", -1, 640, 675, 57, 13 },
    { kLarge, "imgLocation", -1, 632, 654, 394, 39 },
    { kLarge, "OK", 0, 460, 630, 70, 29 },
    { kLarge, "OK", 1, 60, 280, 70, 29 },
    { kLarge, "OK", 2, 460, 88, 70, 29 },
    { kLarge, "OK", 3, 900, 280, 70, 29 },
    { kLarge, "first", 0, 460, 630, 70, 29 },
    { kLarge, "first", 1, 60, 280, 70, 29 },
    { kLarge, "first", 2, 350, 88, 70, 29 },
    { kLarge, "first", 3, 900, 280, 70, 29 },
    { kLarge, "jiaoPaiImg", -1, 864, 104, 153, 121 },
    { kLarge, "jiaoTypeLb", -1, 890, 136, 97, 25 },
    { kLarge, "jiaoLb", 0, 896, 162, 97, 25 },
    { kLarge, "jiaoLb", 1, 896, 186, 97, 25 },
    { kLarge, "NoSpeakImg", -1, 904, 136, 81, 77 },
    { kLarge, "Bank", -1, 698, 659, 55, 31 },
    { kLarge, "Time_Img", -1, 920, 778, 81, 38 },
    { kLarge, "Number", -1, 968, 783, 24, 24 },
    { kLarge, "Operation", 0, 400, 470, 60, 40 },
    { kLarge, "Operation", 1, 478, 470, 60, 40 },
    { kLarge, "Operation", 2, 556, 470, 60, 40 },
    { kLarge, "Operation", 3, 960, 625, 62, 25 },
    { kLarge, "Operation", 4, 960, 600, 62, 25 },
    { kLarge, "Operation", 5, 960, 575, 62, 25 },
    { kLarge, "cardImage0", 5, kAny, kAny, 90, 120 },
    { kLarge, "cardImage3", 5, kAny, kAny, 80, 108 },
    { kLarge, "shanImage", 0, 0, 240, 170, 200 },
    { kLarge, "shanImage", 1, 400, 85, 170, 200 },
    { kLarge, "shanImage", 2, 860, 240, 170, 200 },
    { kLarge, "btnJiaofen", 0, 176, 470, 66, 38 },
    { kLarge, "btnJiaofen", 3, 176, 470, 66, 38 },
    { kLarge, "Speak", 0, 94, 513, 81, 81 },
    { kLarge, "Speak", 1, 8, 280, 81, 81 },
    { kLarge, "Speak", 2, 364, 77, 81, 81 },
    { kLarge, "Speak", 3, 936, 280, 81, 81 },
    { kLarge, "Sysmsg", 0, 312, 696, 281, kAny },
    { kLarge, "Lbchat", -1, 594, 695, 25, 33 },
    { kLarge, "Chat", -1, 312, 732, 250, 33 },
    { kLarge, "Bird", -1, 936, 680, 82, 80 },
    { kLarge, "WebBrowser1", -1, 938, 682, 82, 80 },
    { kLarge, "lbfont", 0, 424, 280, 179, 27 },
    { kLarge, "lbfont", 1, 424, 312, 179, 27 },
    { kLarge, "lbfont", 2, 424, 344, 179, 27 },
    { kLarge, "Imgwealth", -1, 4, 517, 80, 29 },
    { kLarge, "lbwealth", -1, 56, 517, 60, 28 },

    { kSmall, "AnNiu", 2, 560.9375, kAny, kAny, kAny },
    { kSmall, "AnNiu", 5, kAny, 571.09375, kAny, kAny },
    { kSmall, "first", 2, 273.4375, kAny, kAny, kAny },
    { kSmall, "Bank", -1, kAny, kAny, 55 * 0.78125, 31 * 0.78125 },
    { kSmall, "Operation", 0, 312.5, kAny, 46.875, kAny },
    { kSmall, "Operation", 1, 373.4375, kAny, kAny, kAny },
    { kSmall, "Operation", 2, 434.375, kAny, kAny, kAny },
    { kSmall, "Operation", 3, kAny, 488.28125, kAny, kAny },
    { kSmall, "Sysmsg", 0, kAny, 541.75, kAny, kAny },
    { kSmall, "shanImage", 0, 0, kAny, kAny, kAny },
    { kSmall, "Nid", 0, kAny, kAny, 161, 25 },
    { kSmall, "OK", 3, kAny, kAny, 70, 29 },
    { kSmall, "Speak", 1, kAny, kAny, 81, 81 },
    { kSmall, "lbfont", 0, 424 * 0.78125 - 10, kAny, 179, 27 },
    { kSmall, "lbwealth", -1, 56 * 0.78125 + 8, kAny, kAny, kAny },
};

TEST_F(LayoutTest, PlacesThatTheLayoutTablesGive)
{
    for (float scale : { kLarge, kSmall }) {
        test::TestClient fresh;
        LayOut(fresh.client, scale);
        for (const Place& p : kPlaces) {
            if (p.scale != scale)
                continue;
            ui::Control* ctl = Find(fresh.client.MainForm, p.name, p.index);
            ASSERT_NE(ctl, nullptr) << p.name << "(" << p.index << ")";
            const auto& b = ctl->base();
            SCOPED_TRACE(
                std::string(p.name) + "(" + std::to_string(p.index) + ") at scale " + std::to_string(scale));
            if (!std::isnan(p.left)) {
                EXPECT_EQ(b.left, p.left);
            }
            if (!std::isnan(p.top)) {
                EXPECT_EQ(b.top, p.top);
            }
            if (!std::isnan(p.width)) {
                EXPECT_EQ(b.width, p.width);
            }
            if (!std::isnan(p.height)) {
                EXPECT_EQ(b.height, p.height);
            }
        }
    }
}

// Positions taken from other controls hold in both layouts: the seconds 48 x SX right of
// and 5 x SY below the clock, the advert pane two unscaled pixels into the bird, the top
// seat's bubble below its avatar a fifth of its width in.
TEST_F(LayoutTest, RelativePlacesHoldInBothLayouts)
{
    for (float scale : { kLarge, kSmall }) {
        test::TestClient fresh;
        LayOut(fresh.client, scale);
        MainForm& m = fresh.client.MainForm;
        SCOPED_TRACE(scale);
        EXPECT_EQ(m.Number.Left(), m.Time_Img.Left() + 48 * scale);
        EXPECT_EQ(m.Number.Top(), m.Time_Img.Top() + 5 * scale);
        EXPECT_EQ(m.Time_Img.Top(), 778 * scale);
        EXPECT_EQ(m.WebBrowser1.Left(), m.Bird.Left() + 2);
        EXPECT_EQ(m.WebBrowser1.Top(), m.Bird.Top() + 2);
        EXPECT_EQ(m.WebBrowser1.Width(), m.Bird.Width());
        EXPECT_EQ(m.Speak[2].Left(), static_cast<float>(m.Tou[2].Left() + 0.2 * m.Tou[2].Width()));
        EXPECT_EQ(m.Speak[2].Top(), m.Tou[2].Top() + m.Tou[2].Height());
        EXPECT_EQ(m.jiaoLb[1].Top(), m.jiaoLb[0].Top() + 24 * scale);
        EXPECT_EQ(m.first[2].Left(), m.Tou[2].Left());
    }
}

// The second ticker line starts where the first really ends, whatever whole-row height
// the first list took in its font.
TEST_F(LayoutTest, SecondTickerLineStartsWhereTheFirstEnds)
{
    for (double lineHeight : { 12.0, 16.0, 21.0 }) {
        for (float scale : { kLarge, kSmall }) {
            test::TestClient fresh;
            fresh.toolkit.setTextMetrics(std::make_unique<ui::FixedTextMetrics>(8, lineHeight));
            LayOut(fresh.client, scale);
            MainForm& m = fresh.client.MainForm;
            SCOPED_TRACE("line " + std::to_string(lineHeight) + " scale " + std::to_string(scale));
            EXPECT_GE(m.Sysmsg[0].Height(), lineHeight); // at least one whole row
            EXPECT_EQ(m.Sysmsg[1].Height(), m.Sysmsg[0].Height());
            EXPECT_EQ(m.Sysmsg[1].Top(), m.Sysmsg[0].Top() + m.Sysmsg[0].Height());
            EXPECT_EQ(m.Sysmsg[1].Left(), m.Sysmsg[0].Left());
            EXPECT_EQ(m.Sysmsg[1].Width(), m.Sysmsg[0].Width());
        }
    }
}

TEST_F(LayoutTest, MembersAndWhatShows)
{
    LayOut(c, kSmall);
    EXPECT_EQ(f.AnNiu.Count(), 9);
    for (auto* a : { &f.Tou, &f.OK, &f.first })
        EXPECT_EQ(a->Count(), 4) << a->Name();
    for (auto* a : { &f.Nid, &f.Cash, &f.Level })
        EXPECT_EQ(a->Count(), 4) << a->Name();
    EXPECT_EQ(f.jiaoLb.Count(), 2);
    EXPECT_EQ(f.Operation.Count(), 6);
    for (auto* a : { &f.cardImage0, &f.cardImage1, &f.cardImage2, &f.cardImage3 })
        EXPECT_EQ(a->Count(), 6) << a->Name();
    EXPECT_EQ(f.btnJiaofen.Count(), 4);

    std::vector<const ui::Control*> shown, hidden, disabled;
    for (int i = 0; i < 4; ++i) {
        shown.insert(shown.end(), { &f.Tou[i], &f.Nid[i], &f.Cash[i], &f.Level[i] });
        hidden.insert(hidden.end(), { &f.OK[i], &f.first[i], &f.Speak[i], &f.btnJiaofen[i] });
        disabled.push_back(&f.btnJiaofen[i]);
    }
    for (int i = 0; i < 9; ++i)
        shown.push_back(&f.AnNiu[i]);
    for (int i = 0; i < 6; ++i) {
        hidden.insert(hidden.end(),
            { &f.Operation[i], &f.cardImage0[i], &f.cardImage1[i], &f.cardImage2[i], &f.cardImage3[i] });
        disabled.push_back(&f.Operation[i]);
    }
    for (int i = 0; i < 3; ++i)
        hidden.insert(hidden.end(), { &f.shanImage[i], &f.lbfont[i] });
    shown.insert(shown.end(),
        { &f.Location, &f.jiaoPaiImg, &f.jiaoTypeLb, &f.jiaoLb[0], &f.jiaoLb[1], &f.Bank, &f.Sysmsg[0],
            &f.Sysmsg[1], &f.Chat, &f.Bird });
    hidden.insert(hidden.end(), { &f.NoSpeakImg, &f.Imgwealth, &f.lbwealth, &f.Time_Img, &f.Number });
    for (const ui::Control* ctl : shown)
        EXPECT_TRUE(ctl->base().visible) << ctl->Name() << "(" << ctl->Index() << ")";
    for (const ui::Control* ctl : hidden)
        EXPECT_FALSE(ctl->base().visible) << ctl->Name() << "(" << ctl->Index() << ")";
    for (const ui::Control* ctl : disabled)
        EXPECT_FALSE(ctl->base().enabled) << ctl->Name() << "(" << ctl->Index() << ")";
}

// Font sizes are not scaled, except the panel's lines (in proportion to the vertical
// factor) and the fixed smaller sizes of the small layout.
TEST_F(LayoutTest, FontSizesOfBothLayouts)
{
    struct FontCase {
        const char* what;
        double large, small;
    };
    const FontCase cases[] = {
        { "Cash(0)", 9, 9 },
        { "Cash(1)", 9, 8 },
        { "Cash(3)", 9, 8 },
        { "Level(0)", 10.5, 8 },
        { "Level(2)", 10.5, 8 },
        { "Nid(0)", 9, 9 },
        { "Nid(3)", 9, 9 },
        { "jiaoTypeLb", 15, 11.71875 },
        { "jiaoLb(0)", 10, 7.8125 },
        { "jiaoLb(1)", 10, 7.8125 },
        { "Number", 18, 12 },
        { "lbwealth", 18, 18 },
        { "Location", 12, 12 },
        { "Chat", 15.75, 15.75 },
        { "lbfont(1)", 14.25, 14.25 },
    };
    for (float scale : { kLarge, kSmall }) {
        test::TestClient fresh;
        LayOut(fresh.client, scale);
        MainForm& m = fresh.client.MainForm;
        auto sizeOf = [&](const std::string& what) {
            std::string name = what.substr(0, what.find('('));
            int index = what.find('(') == std::string::npos ? -1 : what[what.find('(') + 1] - '0';
            auto* styled = dynamic_cast<ui::TextStyled*>(Find(m, name, index));
            return styled ? styled->style().font.Size : -1.0;
        };
        for (const FontCase& fc : cases)
            EXPECT_EQ(sizeOf(fc.what), scale == kLarge ? fc.large : fc.small) << fc.what << " at " << scale;
        EXPECT_EQ(m.Font().Size, 10);
    }
}

std::string PictureId(const ui::Image& image)
{
    const std::string& s = image.state().picture.source();
    return image.state().picture.isNull() ? "" : s.substr(s.rfind('/') + 1, s.rfind('.') - s.rfind('/') - 1);
}

TEST_F(LayoutTest, ButtonPicturesOfBothLayouts)
{
    const std::vector<std::string> mainLarge
        = { "150", "152", "154", "158", "160", "162", "164", "166", "168" };
    const std::vector<std::string> mainSmall
        = { "150", "283", "285", "289", "291", "293", "295", "297", "299" };
    const std::vector<std::string> play = { "178", "181", "184", "187", "189", "191" };
    for (float scale : { kLarge, kSmall }) {
        test::TestClient fresh;
        LayOut(fresh.client, scale);
        MainForm& m = fresh.client.MainForm;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(PictureId(m.AnNiu[i]), (scale == kLarge ? mainLarge : mainSmall)[std::size_t(i)]) << i;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(PictureId(m.Operation[i]), play[std::size_t(i)]) << i;
    }
}

// A picture that cannot be had leaves the control as it was: a main button has no design
// picture and stays blank; without the play button's picture its copies start blank and
// still get their own.
TEST_F(LayoutTest, AMissingPictureLeavesTheControlAsItWas)
{
    t.toolkit.pictures().markMissing(core::ResourcePicturePath(158));
    t.toolkit.pictures().markMissing(core::ResourcePicturePath(178));
    LayOut(c, kLarge);
    EXPECT_TRUE(f.AnNiu[3].Picture().isNull());
    EXPECT_EQ(f.AnNiu[3].Width(), 60); // still placed
    EXPECT_EQ(PictureId(f.AnNiu[4]), "160");
    EXPECT_TRUE(f.Operation[0].Picture().isNull());
    EXPECT_EQ(PictureId(f.Operation[1]), "181");
    EXPECT_EQ(PictureId(f.Operation[5]), "191");
}

TEST_F(LayoutTest, StateTheLayoutSets)
{
    c.g_vAnNiuHover.fill(true);
    c.g_vOperationHover.fill(true);
    c.g_bAnNiuPressed.fill(true);
    c.g_nSeatWealth = { 4, 5, 6, 7 };
    c.Prop_EndShowState = 2;
    c.Prop_ExitAfterShow = true;
    LayOut(c, kSmall);

    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(c.g_bAnNiuPressed[std::size_t(i)], i == 2) << i; // Ready counts as pressed
        EXPECT_FALSE(c.g_vAnNiuHover[std::size_t(i)]) << i;
    }
    for (bool hover : c.g_vOperationHover)
        EXPECT_FALSE(hover);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(c.g_nJiaofenKind[std::size_t(k)], k);
    EXPECT_EQ(c.g_nSeatWealth, (std::array<std::int32_t, 4> { 0, 0, 0, 0 }));
    EXPECT_EQ(c.g_fWealthOffsetY, 100.0f);
    EXPECT_EQ(f.Imgwealth.Top(), (617 - 100) * kSmall);
    EXPECT_EQ(c.Prop_EndShowState, 0);
    EXPECT_FALSE(c.Prop_ExitAfterShow);
}

// Position in the container's stacking, back (0) to front; windowed controls stand above
// every graphical one.
int StackRank(ui::Container& in, const ui::Control& ctl)
{
    std::vector<ui::Control*> all = in.graphicalChildren();
    all.insert(all.end(), in.windowedChildren().begin(), in.windowedChildren().end());
    auto it = std::find(all.begin(), all.end(), &ctl);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

TEST_F(LayoutTest, WhatStandsInFrontOfWhat)
{
    LayOut(c, kLarge);
    struct Over {
        const ui::Control& front;
        const ui::Control& back;
    };
    const Over cases[] = {
        { f.Location, f.imgLocation },
        { f.imgword1, f.imgLocation },
        { f.imgword2, f.imgLocation },
        { f.Bank, f.imgLocation },
        { f.imgLocation, f.imgDilan },
        { f.Nid[0], f.imgDilan },
        { f.Level[0], f.imgDilan },
        { f.Tou[0], f.imgDilan },
        { f.AnNiu[8], f.imgDilan },
        { f.Bird, f.imgDilan },
        { f.Tou[2], f.imgDinglan },
        { f.Nid[2], f.imgDinglan },
        { f.Number, f.Time_Img },
        { f.lbwealth, f.Imgwealth },
        { f.jiaoTypeLb, f.jiaoPaiImg },
        { f.jiaoLb[1], f.jiaoPaiImg },
        { f.NoSpeakImg, f.jiaoPaiImg },
        { f.WebBrowser1, f.Bird },
        { f.Sysmsg[0], f.Lbchat },
        { f.Chat, f.AnNiu[0] },
        { f.LblShuffle, f.ImgShuffle },
    };
    for (const Over& o : cases)
        EXPECT_GT(StackRank(f.Pic1, o.front), StackRank(f.Pic1, o.back))
            << o.front.Name() << "(" << o.front.Index() << ") over " << o.back.Name() << "(" << o.back.Index()
            << ")";
}

} // namespace
} // namespace brask::table
