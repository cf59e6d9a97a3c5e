// The result board and ranking list windows: created on their first use with their side
// window properties, centred over the table window, dragged by a left press on their
// surface, hidden by either close image; the ranking list's five lists follow the one
// clicked, and a double click on a row shows that hand's board from the history file.
#include "side/hero_form.h"
#include "side/score_form.h"
#include "side/score_history.h"

#include "side_window_checks.h"
#include "support/test_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brask::side {
namespace {

// Records which forms the window system was asked to move with the mouse.
struct MoveRecorder : ui::Mirror {
    std::vector<std::string> moved;
    void windowChanged(ui::Form&) override { }
    void contentChanged(ui::Form&) override { }
    void refreshNow(ui::Form&) override { }
    void focusChanged(ui::Control*) override { }
    void activate(ui::Form&) override { }
    void startSystemMove(ui::Form& form) override { moved.push_back(form.Name()); }
    void formDestroyed(ui::Form&) override { }
    void controlDestroyed(ui::Control&) override { }
};

struct SideWindows : ::testing::Test {
    test::TestClient t;
    Client& c = t.client;

    void SetUp() override { c.MainForm.Move(1500, 900, 1024 * 15, 768 * 15); }

    // A press and release at a point of a window, in its pixels.
    static void clickAt(ui::Form& form, double x, double y)
    {
        form.mouseDown(x, y, ui::mouse::Left);
        form.mouseUp(x, y, ui::mouse::Left);
    }

    void fillRanking(int hands)
    {
        for (int r = 0; r < hands; ++r) {
            c.Hero.Num.AddItem(std::to_string(r + 1));
            for (int s = 0; s < 4; ++s)
                c.Hero.Grade[s].AddItem(std::to_string(100 * s + r));
        }
    }

    std::vector<int> selections()
    {
        std::vector<int> rows { c.Hero.Num.ListIndex() };
        for (int s = 0; s < 4; ++s)
            rows.push_back(c.Hero.Grade[s].ListIndex());
        return rows;
    }
};

TEST_F(SideWindows, LoadOnFirstUseAsBorderlessSemiTransparentToolWindowsCentredOverTheTable)
{
    const struct {
        ui::Form& form;
        const char* caption;
        double width, height;
    } windows[] = {
        { c.Score, "战绩板", 9585, 7200 },
        { c.Hero, "英雄榜", 9825, 6810 },
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.caption);
        test::expectSideToolWindowLoadsOnFirstUse(w.form, w.caption, w.width, w.height);
        EXPECT_EQ(w.form.Left(), 1500 + (1024 * 15 - w.width) / 2);
        EXPECT_EQ(w.form.Top(), 900 + (768 * 15 - w.height) / 2);
    }
}

TEST_F(SideWindows, EitherCloseImageHidesTheWindow)
{
    for (ui::Form* form : { static_cast<ui::Form*>(&c.Score), static_cast<ui::Form*>(&c.Hero) }) {
        auto& images = form == &c.Score ? c.Score.Image1 : c.Hero.Image1;
        for (int i = 0; i < 2; ++i) {
            form->Show();
            ASSERT_TRUE(form->Visible());
            EXPECT_FALSE(images[i].Picture().isNull());
            images[i].raiseClick();
            EXPECT_FALSE(form->Visible()) << form->Name() << " Image1(" << i << ")";
        }
    }
    // Through the mouse: the top right corner of the board.
    c.Score.Show();
    clickAt(c.Score, 639 - 14, 12);
    EXPECT_FALSE(c.Score.Visible());
}

TEST_F(SideWindows, ALeftPressOnTheBoardDragsIt)
{
    MoveRecorder recorder;
    t.toolkit.attachMirror(&recorder);
    c.Score.Show();
    c.Score.mouseDown(300, 10, ui::mouse::Right);
    c.Score.mouseUp(300, 10, ui::mouse::Right);
    EXPECT_TRUE(recorder.moved.empty());
    c.Score.mouseDown(300, 10, ui::mouse::Left);
    EXPECT_EQ(recorder.moved, std::vector<std::string> { "Score" });
    t.toolkit.detachMirror(&recorder);
}

TEST_F(SideWindows, TheFiveListsFollowTheOneClicked)
{
    fillRanking(6);
    c.Hero.Show();
    c.Hero.Grade[2].pickRow(3);
    EXPECT_EQ(selections(), (std::vector<int> { 3, 3, 3, 3, 3 }));

    c.Hero.Grade[2].scrolledTo(2);
    c.Hero.Num.scrolledTo(1);
    c.Hero.Num.pickRow(1);
    EXPECT_EQ(selections(), (std::vector<int> { 1, 1, 1, 1, 1 }));
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(c.Hero.Grade[s].TopIndex(), c.Hero.Num.TopIndex()) << s;

    // Picking the row already chosen changes nothing anywhere.
    c.Hero.Grade[0].pickRow(1);
    EXPECT_EQ(selections(), (std::vector<int> { 1, 1, 1, 1, 1 }));
}

TEST_F(SideWindows, ADoubleClickShowsThatHandsBoardAgain)
{
    fillRanking(2);
    c.scoreseat[0].nick = "第一局";
    c.Score.State[0].AddItem("一");
    SaveScoreRecord(c, 1);
    c.scoreseat[0].nick = "第二局";
    c.Score.State[0].Clear();
    c.Score.State[0].AddItem("二");
    SaveScoreRecord(c, 2);
    c.Score.Hide();

    c.Hero.Show();
    c.Hero.Grade[1].doubleClickRow(0);
    EXPECT_TRUE(c.Score.Visible());
    EXPECT_EQ(c.Score.ID[0].Caption(), "第一局");
    EXPECT_EQ(c.Score.State[0].List(0), "一");
    EXPECT_EQ(c.Score.Left(), 1500 + (1024 * 15 - 9585) / 2.0);

    c.Score.Hide();
    c.Hero.Num.doubleClickRow(1);
    EXPECT_TRUE(c.Score.Visible());
    EXPECT_EQ(c.Score.ID[0].Caption(), "第二局");
}

TEST_F(SideWindows, ADoubleClickWithoutARowShowsTheBoardUnchanged)
{
    c.Score.ID[0].setCaption("as it was");
    c.Score.State[0].AddItem("row");
    ReopenHandBoard(c, c.Hero.Num.ListIndex());
    EXPECT_TRUE(c.Score.Visible());
    EXPECT_EQ(c.Score.ID[0].Caption(), "as it was");
    EXPECT_EQ(c.Score.State[0].ListCount(), 1);
}

} // namespace
} // namespace brask::side
