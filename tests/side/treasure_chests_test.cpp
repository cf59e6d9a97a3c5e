// The treasure-chest show at the end of a hand, on the manual clock with a started client,
// the in-memory server and the scripted plug-in offering chests: the server's props score
// message and four results come through the pump, the fourth is held, and the plug-in's
// prizes decide the show. Nobody with a prize: the board at once. The local player with a
// prize: five chests to pick from, the countdown on the label, a click or, at 0, a random
// chest. Other seats only: one chest per seat, opened one after another at 2 seconds.
// Then the count-up, the flights to the seats and the board, exactly once. Also the
// flights' places and timing, and the plug-in closed during a flight.
#include "side/treasure_chests.h"

#include "core/leaving.h"
#include "side/prop_texts.h"
#include "side/props_host.h"

#include "hand_result_frames.h"
#include "support/client_fixture.h"
#include "support/frame_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brask::side {
namespace {

namespace ui = platform::ui;

// Where the scripted plug-in puts things: chest slot k at (300 + 60 (k mod 5), 200 + 90
// (k div 5)), 50 x 40; chests open at (512, 300) and opened ones are 64 x 48.
constexpr int kChestW = 50;
constexpr int kChestH = 40;
constexpr int kOpenW = 64;
constexpr int kOpenH = 48;
constexpr std::array<std::array<int, 2>, 4> kSeatPoints { { { 480, 560 }, { 100, 300 }, { 480, 60 },
    { 860, 300 } } };

std::array<int, 2> chestPos(int slot)
{
    return { 300 + 60 * (slot % 5), 200 + 90 * (slot / 5) };
}

PropsChestInfo chestLayout(int intervalMs, int steps)
{
    PropsChestInfo info;
    info.chestPos.columns = 2;
    for (int k = 0; k < kChestSlots; ++k) {
        const auto at = chestPos(k);
        info.chestPos.items.insert(info.chestPos.items.end(), { at[0], at[1] });
    }
    info.openPoint = { 512, 300 };
    info.seatPoint.columns = 2;
    for (const auto& at : kSeatPoints)
        info.seatPoint.items.insert(info.seatPoint.items.end(), { at[0], at[1] });
    info.labelPoint = { 512, 150 };
    info.animTiming = { intervalMs, steps };
    info.chestPicture = ui::Picture::solid(kChestW, kChestH, ui::RGB(150, 90, 20), "closed chest");
    info.chestSize = { kChestW, kChestH };
    info.openPicture = ui::Picture::solid(kOpenW, kOpenH, ui::RGB(250, 200, 0), "opened chest");
    info.openSize = { kOpenW, kOpenH };
    return info;
}

struct Prizes {
    std::array<double, 4> adjust {};
    PrizeTable info;
};

test::TestClientOptions directLine()
{
    test::TestClientOptions o;
    o.commandLine = "player1$k3y$127.0.0.1$4000$room$0$$0$$$0$$$0$0$";
    return o;
}

// Records where a chest stands each millisecond it moves, and can act at a given time.
class FlightProbe {
public:
    struct Place {
        std::int64_t ms;
        int slot;
        double left, top;
    };

    FlightProbe(Client& c, platform::ManualClock& clock)
        : c_(c)
        , clock_(clock)
    {
        for (int slot : c_.MainForm.ImgProp.indices())
            last_[slot] = { c_.MainForm.ImgProp[slot].Left(), c_.MainForm.ImgProp[slot].Top() };
        id_ = clock_.startTimer(1, [this] { look(); });
    }
    ~FlightProbe() { clock_.stopTimer(id_); }

    // Runs action once, at the first look after a move of the given number (1-based).
    void atMove(int n, std::function<void()> action)
    {
        actionAt_ = n;
        action_ = std::move(action);
    }

    std::vector<Place> places;

    // The places of one slot, in order.
    std::vector<Place> of(int slot) const
    {
        std::vector<Place> out;
        for (const Place& p : places)
            if (p.slot == slot)
                out.push_back(p);
        return out;
    }

private:
    void look()
    {
        for (int slot : c_.MainForm.ImgProp.indices()) {
            const ui::Image& chest = *c_.MainForm.ImgProp.at(slot);
            auto& last = last_[slot];
            if (last.first == chest.Left() && last.second == chest.Top())
                continue;
            last = { chest.Left(), chest.Top() };
            if (!chest.Visible())
                continue;
            places.push_back({ clock_.monotonicMs(), slot, chest.Left(), chest.Top() });
            if (action_ && static_cast<int>(places.size()) == actionAt_) {
                auto action = std::move(action_);
                action_ = nullptr;
                action();
                return; // the action may have taken chests away
            }
        }
    }

    Client& c_;
    platform::ManualClock& clock_;
    platform::TimerId id_ = 0;
    std::map<int, std::pair<double, double>> last_;
    int actionAt_ = 0;
    std::function<void()> action_;
};

// A started client at the end of a hand, its pump running, with the scripted plug-in.
struct ShowRun {
    test::ClientFixture fx { directLine() };
    Client& c = fx.c();
    table::MainForm& f = c.MainForm;
    test::ScriptedPropsPlugin* props = nullptr;

    // Starts the client and loads the plug-in, as a player profile loads it, with or
    // without chests, with the count-up's interval and steps.
    void start(bool chests = true, int intervalMs = 100, int steps = 4)
    {
        ASSERT_FALSE(fx.load().has_value());
        c.Login_Flag = false;
        fx.connect();
        auto plugin = std::make_unique<test::ScriptedPropsPlugin>();
        props = plugin.get();
        props->offersChests = chests;
        props->chestInfo = chestLayout(intervalMs, steps);
        c.Prop_GameDll = std::move(plugin);
        c.Prop_GameDllState = kPropNotLoaded;
        c.g_bInSession = true;
        ASSERT_TRUE(InitProp(c));
        ASSERT_EQ(c.Prop_GameDllState, chests ? kPropLoadedWithChests : kPropLoaded);
        f.TimerBong.setEnabled(false);
        f.TimerBong.setEnabled(true);
    }

    // The server's props score message and the four results of a hand; the pump takes
    // them and, with the plug-in's prizes, starts the show (or shows the board).
    void endHand(const Prizes& prizes)
    {
        props->scoreInfoResult = 1;
        props->scoreAdjust = prizes.adjust;
        props->prizeInfo = prizes.info;
        std::vector<core::MessageFrame> frames { test::FrameBuilder(46).build() };
        const test::Result results[] = {
            { .seatBit = 1, .place = 1, .side = 1, .win = 1, .final = 30 },
            { .seatBit = 2, .place = 2, .final = 10 },
            { .seatBit = 4, .place = 3, .final = 10 },
            { .seatBit = 8, .place = 4, .final = 10 },
        };
        for (const auto& r : results)
            frames.push_back(r.frame());
        fx.serverSends(frames);
        for (int i = 0; i < 20 && !c.Prop_ChestTimer && !c.Score.Visible(); ++i)
            fx.tick();
    }

    void click(int slot)
    {
        const auto at = chestPos(slot);
        f.Pic1.mouseDown(at[0] + 10, at[1] + 10, ui::mouse::Left);
        f.Pic1.mouseUp(at[0] + 10, at[1] + 10, ui::mouse::Left);
    }

    // Lets the show run to its end: the countdown, the flights, the count-up.
    void runOut(int ticks = 140) { fx.tick(ticks); }

    int visibleChests() const
    {
        int n = 0;
        for (int i : f.ImgProp.indices())
            n += f.ImgProp[i].Visible() ? 1 : 0;
        return n;
    }

    void expectBoardShownOnce()
    {
        EXPECT_TRUE(c.Score.Visible());
        EXPECT_EQ(c.g_nHandNo, 1);
        // A second release of the held result would start the next hand's results.
        EXPECT_EQ(c.g_nResultCount, 0);
        EXPECT_EQ(c.Hero.Grade[0].ListCount(), 1);
        EXPECT_FALSE(c.g_bResultPending);
        EXPECT_EQ(c.Prop_EndShowState, 2);
        EXPECT_EQ(props->showNext, std::vector<bool> { false });
    }

    void expectClosedChest(int slot, bool enabled)
    {
        SCOPED_TRACE(slot);
        const ui::Image& chest = f.ImgProp[slot];
        EXPECT_TRUE(chest.Visible());
        EXPECT_EQ(chest.Enabled(), enabled);
        EXPECT_EQ(chest.Left(), chestPos(slot)[0]);
        EXPECT_EQ(chest.Top(), chestPos(slot)[1]);
        EXPECT_EQ(chest.Width(), kChestW);
        EXPECT_EQ(chest.Height(), kChestH);
        EXPECT_EQ(chest.Picture().source(), "closed chest");
    }

    void expectChestAtSeat(int slot, int seat)
    {
        SCOPED_TRACE(slot);
        const ui::Image& chest = f.ImgProp[slot];
        EXPECT_TRUE(chest.Visible());
        EXPECT_FALSE(chest.Enabled());
        EXPECT_EQ(chest.Left(), kSeatPoints[seat][0]);
        EXPECT_EQ(chest.Top(), kSeatPoints[seat][1]);
        EXPECT_EQ(chest.Width(), kOpenW);
        EXPECT_EQ(chest.Picture().source(), "opened chest");
    }
};

struct ChestShow : ::testing::Test, ShowRun {
    void SetUp() override { start(); }
};

TEST(ChestShowTable, WithoutAPrizeTheBoardComesAtOnce)
{
    struct Case {
        const char* what;
        bool chests;
        Prizes prizes;
    };
    Prizes labelOnly;
    labelOnly.info[0][0] = "道具奖励";
    Prizes own;
    own.adjust[0] = 120;
    const Case cases[] = {
        { "nobody has a prize", true, {} },
        // A prize text alone, without an amount or lines, is no prize of mine: no chests
        // would ever be opened for it.
        { "only a prize text for me", true, labelOnly },
        { "a prize, but the plug-in offers no chests", false, own },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShowRun run;
        run.start(k.chests);
        run.endHand(k.prizes);
        EXPECT_EQ(run.visibleChests(), 0);
        EXPECT_FALSE(run.c.Prop_ChestTimer);
        run.expectBoardShownOnce();
        run.runOut();
        EXPECT_EQ(run.c.g_nResultCount, 0);
        EXPECT_TRUE(run.props->gifs.empty());
    }
}

TEST_F(ChestShow, MyPrizeLetsMePickOneOfFiveChests)
{
    Prizes prizes;
    prizes.adjust[0] = 120;
    prizes.info[0][0] = "道具奖励";
    props->scoreLines[0] = "道具奖励00000255"; // the board adds the prize to my amount
    endHand(prizes);

    ASSERT_TRUE(c.Prop_ChestTimer);
    for (int slot = 0; slot < 5; ++slot)
        expectClosedChest(slot, true);
    EXPECT_EQ(visibleChests(), 5);
    EXPECT_FALSE(c.Score.Visible());
    // The red text, centred on the label point, with the countdown's first second.
    const ui::Label& label = f.LbProp;
    EXPECT_EQ(label.Caption(), "请选择一个宝箱打开\r\n5");
    EXPECT_EQ(label.ForeColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(label.Alignment(), ui::Align::Center);
    EXPECT_EQ(label.Width(), 18 * 14);
    EXPECT_EQ(label.Left(), 512 - 18 * 14 / 2);
    EXPECT_EQ(label.Top(), 150);
    EXPECT_EQ(label.Height(), 50);

    fx.tick(20);
    EXPECT_EQ(label.Caption(), "请选择一个宝箱打开\r\n4");

    click(2);
    EXPECT_TRUE(c.Prop_ChestChosen);
    EXPECT_EQ(c.Prop_ChestIndex, (std::array<int, 4> { 2, -1, -1, -1 }));
    // The chest flew to the opening point and went; the rest of its group went before it.
    EXPECT_EQ(visibleChests(), 0);
    EXPECT_EQ(f.ImgProp[2].Left(), 512 - kChestW / 2);
    EXPECT_EQ(f.ImgProp[2].Top(), 300 - kChestH / 2);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_FALSE(f.ImgProp[slot].Enabled()) << slot;
    EXPECT_EQ(props->gifs, (std::vector<std::pair<int, bool>> { { 1, true } }));
    EXPECT_TRUE(c.Prop_AnimRunning);
    EXPECT_TRUE(f.TimerProp.Enabled());
    EXPECT_EQ(f.TimerProp.Interval(), 100);

    fx.tick();
    EXPECT_FALSE(c.Prop_ChestTimer); // the pick ends the countdown

    runOut();
    expectChestAtSeat(2, 0);
    EXPECT_EQ(visibleChests(), 1);
    EXPECT_EQ(props->gifs, (std::vector<std::pair<int, bool>> { { 1, true }, { 1, false } }));
    EXPECT_EQ(label.Caption(), "道具奖励120金币");
    expectBoardShownOnce();
    EXPECT_EQ(c.Score.State[4].List(0), "最终分：150金币");
    EXPECT_FALSE(f.TimerProp.Enabled());

    // Nothing more to pick: the chest at the seat takes no clicks.
    click(2);
    f.Pic1.mouseDown(kSeatPoints[0][0] + 5, kSeatPoints[0][1] + 5, ui::mouse::Left);
    f.Pic1.mouseUp(kSeatPoints[0][0] + 5, kSeatPoints[0][1] + 5, ui::mouse::Left);
    runOut();
    EXPECT_EQ(c.g_nResultCount, 0);
    EXPECT_EQ(props->gifs.size(), 2u);
}

TEST_F(ChestShow, WithoutMyClickAChestIsOpenedForMeAtZero)
{
    Prizes prizes;
    prizes.info[1][0] = "获得道具：小喇叭";
    endHand(prizes);
    ASSERT_TRUE(c.Prop_ChestTimer);

    // The countdown's first tick came with the show.
    fx.tick(98);
    EXPECT_EQ(f.LbProp.Caption(), "请选择一个宝箱打开\r\n1");
    EXPECT_EQ(visibleChests(), 5);
    fx.tick();
    EXPECT_FALSE(c.Prop_ChestTimer);
    EXPECT_FALSE(c.Prop_ChestChosen);
    const int mine = c.Prop_ChestIndex[0];
    ASSERT_GE(mine, 0);
    ASSERT_LE(mine, 4);

    runOut();
    expectChestAtSeat(mine, 0);
    EXPECT_EQ(visibleChests(), 1);
    EXPECT_EQ(f.LbProp.Caption(), "获得道具：小喇叭");
    expectBoardShownOnce();
}

TEST_F(ChestShow, OtherSeatsChestsOpenOneAfterAnotherWhenTwoSecondsAreLeft)
{
    Prizes prizes;
    prizes.info[0][1] = "道具奖励";
    prizes.adjust[1] = 20;
    prizes.info[1][3] = "获得道具：鲜花|获得道具：鸡蛋";
    endHand(prizes);
    ASSERT_TRUE(c.Prop_ChestTimer);

    // A group of five per seat with a prize, in seat order; none takes a click.
    for (int slot = 0; slot < 10; ++slot)
        expectClosedChest(slot, false);
    EXPECT_EQ(visibleChests(), 10);
    const auto picked = c.Prop_ChestIndex;
    EXPECT_EQ(picked[0], -1);
    EXPECT_GE(picked[1], 0);
    EXPECT_LE(picked[1], 4);
    EXPECT_EQ(picked[2], -1);
    EXPECT_GE(picked[3], 5);
    EXPECT_LE(picked[3], 9);
    // The countdown's first tick came with the show and put its own text up.
    EXPECT_EQ(f.LbProp.Caption(), "请等待玩家打开宝箱\r\n5");
    EXPECT_EQ(f.LbProp.Width(), AnsiWidth(kWaitForOthersText) * 14);

    click(picked[1]);
    EXPECT_FALSE(c.Prop_ChestChosen);

    FlightProbe probe(c, fx.tc.clock);
    fx.tick(58);
    EXPECT_EQ(f.LbProp.Caption(), "请等待玩家打开宝箱\r\n3");
    EXPECT_TRUE(probe.places.empty());
    fx.tick();
    EXPECT_FALSE(c.Prop_ChestTimer);
    // Seat 1's chest flew first, then seat 3's; the others of each group went first.
    const auto first = probe.of(picked[1]);
    const auto second = probe.of(picked[3]);
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_LT(first.back().ms, second.front().ms);
    EXPECT_EQ(probe.places.size(), 10u);
    EXPECT_EQ(visibleChests(), 0);

    runOut();
    expectChestAtSeat(picked[1], 1);
    expectChestAtSeat(picked[3], 3);
    EXPECT_EQ(visibleChests(), 2);
    EXPECT_EQ(f.LbProp.Caption(), "道具奖励20金币\r\n获得道具：鲜花\r\n获得道具：鸡蛋");
    expectBoardShownOnce();
}

TEST(ChestFlight, FivePlacesInEqualStepsEndingAtTheTarget)
{
    struct Case {
        std::int64_t x0, y0, x1, y1;
        std::array<FlightPoint, 5> path;
    };
    const Case cases[] = {
        { 0, 0, 100, 50, { { { 20, 10 }, { 40, 20 }, { 60, 30 }, { 80, 40 }, { 100, 50 } } } },
        { 300, 290, 487, 280,
            { { { 337.4, 288 }, { 374.8, 286 }, { 412.2, 284 }, { 449.6, 282 }, { 487, 280 } } } },
        { 10, 10, 10, 10, { { { 10, 10 }, { 10, 10 }, { 10, 10 }, { 10, 10 }, { 10, 10 } } } },
        { 5, -3, -2, 4, { { { 3.6, -1.6 }, { 2.2, -0.2 }, { 0.8, 1.2 }, { -0.6, 2.6 }, { -2, 4 } } } },
    };
    for (const Case& k : cases) {
        const auto path = FlightPath(k.x0, k.y0, k.x1, k.y1);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(path[i].x, k.path[i].x, 1e-9) << k.x0 << " step " << i;
            EXPECT_NEAR(path[i].y, k.path[i].y, 1e-9) << k.y0 << " step " << i;
        }
    }
}

TEST_F(ChestShow, AFlightMovesTheChestEvery37MillisecondsWhileEventsGoOn)
{
    ui::Image& chest = f.ImgProp[7];
    chest.Move(300, 290);
    chest.setVisible(true);
    FlightProbe probe(c, fx.tc.clock);
    const std::int64_t start = fx.tc.clock.monotonicMs();

    EXPECT_TRUE(MoveStepwise(c, 300, 290, 487, 280, 7));

    EXPECT_EQ(fx.tc.clock.monotonicMs() - start, 5 * 37);
    const auto places = probe.of(7);
    ASSERT_EQ(places.size(), 5u);
    const auto path = FlightPath(300, 290, 487, 280);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(places[i].left, path[i].x) << i;
        EXPECT_EQ(places[i].top, path[i].y) << i;
        // Seen by a timer that runs inside the waits.
        EXPECT_EQ(places[i].ms - start, 1 + 37 * i) << i;
    }
}

TEST(ChestFlightTable, ClosingThePluginDuringAFlightStopsTheShow)
{
    struct Case {
        const char* what;
        bool mine;
        int closeAtPlace; // the probe's place at which the plug-in is closed
        bool byLeaving; // the table is left (which closes it), else ExitProp alone
        std::size_t placesSeen;
        std::vector<std::pair<int, bool>> gifs;
        bool board; // the held result still reaches the board
    };
    const Case cases[] = {
        { "my chest on its way to be opened", true, 2, false, 2, {}, true },
        { "the first of the others' chests; the second never flies", false, 3, false, 3, {}, true },
        { "my opened chest on its way to my seat; the table is left", true, 8, true, 8,
            { { 1, true }, { 1, false } }, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShowRun run;
        run.start();
        Client& c = run.c;
        Prizes prizes;
        if (k.mine) {
            prizes.adjust[0] = 50;
        } else {
            prizes.info[0][1] = "a";
            prizes.info[0][2] = "b";
        }
        run.endHand(prizes);
        ASSERT_TRUE(c.Prop_ChestTimer);

        FlightProbe probe(c, run.fx.tc.clock);
        bool closed = false;
        probe.atMove(k.closeAtPlace, [&] {
            closed = true;
            if (k.byLeaving)
                core::ResetTable(c); // which closes the plug-in
            else
                ExitProp(c, kExitTable);
        });
        if (k.mine)
            run.click(3);
        run.runOut();

        EXPECT_TRUE(closed);
        // Nothing moved after the close, and no chest image that had gone was used.
        EXPECT_EQ(probe.places.size(), k.placesSeen);
        EXPECT_EQ(run.f.ImgProp.missingUses(), 0);
        EXPECT_EQ(run.f.ImgProp.Count(), 1);
        EXPECT_FALSE(run.f.ImgProp[0].Visible());
        EXPECT_FALSE(run.f.LbProp.Visible());
        // The rest of the show did not run: no effect, no count-up. The hand's result goes
        // to the board once, without the plug-in, unless the table was left.
        EXPECT_EQ(run.props->gifs, k.gifs);
        EXPECT_FALSE(c.Prop_AnimRunning);
        EXPECT_FALSE(run.f.TimerProp.Enabled());
        EXPECT_EQ(c.Score.Visible(), k.board);
        EXPECT_EQ(c.g_nHandNo, k.board ? 1 : 0);
        EXPECT_FALSE(c.g_bResultPending);
        EXPECT_TRUE(run.props->showNext.empty());
    }
}

// Closing the plug-in at any point of the show (a player it refuses closes it mid-table)
// must not keep the hand's result, and every PlayerLeft behind it, waiting for ever.
TEST(ChestShowTable, ClosingThePluginWhileTheShowHoldsTheResultShowsItOnceUnlessTheTableIsLeft)
{
    enum class Phase { Choosing, CountingUp };
    struct Case {
        const char* what;
        Phase phase;
        bool byLeaving;
    };
    const Case cases[] = {
        { "while I choose a chest", Phase::Choosing, false },
        { "while the prize counts up", Phase::CountingUp, false },
        { "the table is left while I choose", Phase::Choosing, true },
        { "the table is left while the prize counts up", Phase::CountingUp, true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShowRun run;
        run.start();
        Client& c = run.c;
        Prizes prizes;
        prizes.adjust[0] = 50;
        run.endHand(prizes);
        ASSERT_TRUE(c.Prop_ChestTimer);
        if (k.phase == Phase::CountingUp) {
            run.click(0);
            ASSERT_TRUE(c.Prop_AnimRunning);
        }
        ASSERT_FALSE(c.Score.Visible());

        if (k.byLeaving)
            core::ResetTable(c); // which closes the plug-in
        else
            ExitProp(c, kExitTable);
        run.runOut();

        EXPECT_EQ(c.Score.Visible(), !k.byLeaving);
        EXPECT_EQ(c.g_nHandNo, k.byLeaving ? 0 : 1);
        EXPECT_EQ(c.Hero.Grade[0].ListCount(), k.byLeaving ? 0 : 1);
        if (!k.byLeaving) {
            EXPECT_EQ(c.g_nResultCount, 0); // the next hand's first result starts a board
        }
        EXPECT_FALSE(c.g_bResultPending);
        EXPECT_FALSE(c.Prop_ChestTimer);
        EXPECT_FALSE(c.Prop_AnimRunning);
        EXPECT_TRUE(run.props->showNext.empty()); // the plug-in is closed: not told
    }
}

TEST(ChestCountUpTable, TheCountUpsTickAndStepsEndInTheBoard)
{
    struct Case {
        const char* what;
        int interval, steps;
        int tickMs, ticks;
    };
    const Case cases[] = {
        { "the plug-in's tick and steps", 100, 4, 100, 4 },
        { "one step: the first tick is the last", 100, 1, 100, 1 },
        // A tick of 0 would never come and the board would wait for ever.
        { "no tick: TimerProp's own 50 ms", 0, 4, 50, 4 },
        { "no steps: one", 30, 0, 30, 1 },
        { "neither", -5, -2, 50, 1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ShowRun run;
        run.start(true, k.interval, k.steps);
        Prizes prizes;
        prizes.adjust[0] = 10;
        run.endHand(prizes);
        run.click(0);
        ASSERT_TRUE(run.c.Prop_AnimRunning);
        EXPECT_EQ(run.f.TimerProp.Interval(), k.tickMs);
        EXPECT_EQ(run.c.Prop_AnimSteps, k.ticks);

        run.fx.tc.clock.advance(static_cast<std::int64_t>(k.tickMs) * k.ticks - 1);
        EXPECT_FALSE(run.c.Score.Visible());
        run.fx.tc.clock.advance(1);
        EXPECT_TRUE(run.c.Score.Visible());
        EXPECT_EQ(run.f.LbProp.Caption(), "10金币");
        EXPECT_EQ(run.c.g_nHandNo, 1);
    }
}

} // namespace
} // namespace brask::side
