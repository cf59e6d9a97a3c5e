// The Deal branch: a new hand keeps what the board and a reconnection need, resets the
// table, tells the lobby, brings the table up and deals; an opened hand shows another
// seat's cards; any other sub-kind only takes away the right-click play.
#include "dispatch/deal.h"

#include "cards/card_notation.h"
#include "support/fake_lobby.h"
#include "support/table_in_play.h"

#include "cards/card_pictures.h"
#include "core/resource_pictures.h"
#include "core/rings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brask::dispatch {
namespace {

namespace ui = platform::ui;
using cards::testing::cards;
using test::TableInPlay;

core::MessageFrame NewHand()
{
    return test::DealFrame(cards("♥A ♣7 ♦3 ♠7 ♣7 ♠7"));
}

struct Deal : ::testing::Test {
    TableInPlay table;
    Client& c = table.c;
    table::MainForm& f = c.MainForm;

    void SetUp() override
    {
        const char* names[4] = { "me", "left", "opposite", "right" };
        for (int i = 0; i < 4; ++i) {
            c.custom[std::size_t(i)].name = names[i];
            f.Cash[i].setCaption(std::to_string(100 * (i + 1)) + "金币");
            f.OK[i].setVisible(true);
        }
    }
};

TEST_F(Deal, ANewHandKeepsWhatTheBoardNeedsAndDealsMyCards)
{
    c.g_bResultPending = true;
    c.g_bShuffleOnContinue = true;
    c.g_byPlayCount = 40;
    c.g_nDeclaredSum = 68;
    c.ReadyTime_Flag = true;
    c.ReadyTime_Num = 7;
    c.TurnTime_Flag = true;
    c.g_bMustLead = true;
    c.g_bMayPlay = true;
    c.g_bLastTrickAllowed = false;
    c.g_nOpenHandSeat = 2;
    f.TimerKeepAlive.setInterval(5000);
    f.TimerKeepAlive.setEnabled(true);
    core::MessageFrame deal = NewHand();
    deal.setLe32(kDealResumeKeyAt, 0x89ABCDEFu);

    OnDeal(c, deal);

    EXPECT_EQ(c.g_sStartCash, (std::array<std::string, 4> { "100金币", "200金币", "300金币", "400金币" }));
    EXPECT_EQ(c.g_sOtherIds[1], "left");
    EXPECT_EQ(c.g_sOtherIds[3], "right");
    EXPECT_EQ(static_cast<std::uint32_t>(c.g_nSessionKey), 0x89ABCDEFu);
    EXPECT_FALSE(c.g_bResultPending);
    EXPECT_EQ(c.g_bGameStarted, 1);
    EXPECT_FALSE(c.g_bShuffleOnContinue);
    EXPECT_EQ(c.g_byPlayCount, 0);
    EXPECT_EQ(c.g_nDeclaredSum, 0);
    EXPECT_TRUE(c.g_bTimeLimit);
    EXPECT_FALSE(f.TimerKeepAlive.Enabled());
    EXPECT_FALSE(c.ReadyTime_Flag);
    EXPECT_EQ(c.ReadyTime_Num, 0);
    EXPECT_FALSE(c.TurnTime_Flag);
    EXPECT_TRUE(c.g_bAnNiuPressed[2]);
    EXPECT_TRUE(c.g_bSortMode);
    EXPECT_TRUE(c.g_bInHand);
    EXPECT_TRUE(c.g_bLastTrickAllowed);
    EXPECT_EQ(c.g_nOpenHandSeat, cards::kNoOpenHand);
    EXPECT_FALSE(c.g_bMustLead);
    EXPECT_FALSE(c.g_bMayPlay);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f.OK[i].Visible()) << i;
    EXPECT_TRUE(f.Operation[4].Visible());
    EXPECT_TRUE(f.Operation[4].Enabled());
    EXPECT_EQ(test::StackIndex(f.Bank) + 1, int(f.Pic1.graphicalChildren().size())) << "Bank in front";

    // My six cards, sorted; six backs before the others.
    EXPECT_EQ(c.custom[0].cardCount, 6);
    EXPECT_EQ(cards::rank(c.custom[0].cards[0].value), 7);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(c.custom[std::size_t(s)].cardCount, 6);
        EXPECT_TRUE(f.shanImage[s - 1].Visible());
    }
}

TEST_F(Deal, ReadsTheFeeLabelToItsZeroOrItsEnd)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> label; // from byte 41
        std::uint8_t byte61;
        std::uint8_t feeMode;
        std::string text;
        int textOnly;
    };
    const std::vector<std::uint8_t> twenty(20, 'a');
    std::vector<std::uint8_t> leadAtTheEnd(19, 'b');
    leadAtTheEnd.push_back(0xD6); // 中 is D6 D0
    const Case cases[] = {
        { "twenty zeros", std::vector<std::uint8_t>(20, 0), 'x', 0, "", 0 },
        { "twenty single bytes", twenty, 'x', 1, std::string(20, 'a'), 1 },
        { "a lead byte at 60 takes byte 61", leadAtTheEnd, 0xD0, 2, std::string(19, 'b') + "中", 0 },
        { "ends at a zero", { 0xB7, 0xD1, '5', '%', 0, 'z' }, 'x', 0, "费5%", 0 },
    };
    for (const Case& k : cases) {
        core::MessageFrame deal = NewHand();
        deal.write(kDealFeeLabelAt, k.label);
        deal.setByte(61, k.byte61);
        deal.setByte(kDealFeeModeAt, k.feeMode);
        c.g_sFeeText = "old";
        OnDeal(c, deal);
        EXPECT_EQ(c.g_sFeeText, k.text) << k.what;
        EXPECT_EQ(c.g_bFeeTextOnly, k.textOnly) << k.what;
    }
}

TEST_F(Deal, TellsTheLobbyThatAHandStarted)
{
    testsupport::FakeLobby& lobby = *table.fx.lobby;
    lobby.clearReceived();
    OnDeal(c, NewHand());
    EXPECT_EQ(c.g_nLobbyHwnd, lobby.handle());
    table.t.clock.advance(0);
    EXPECT_EQ(lobby.numbers(), (std::vector<std::uint32_t> { 0x467 }));

    // Without a lobby window the hand starts all the same.
    lobby.vanish();
    OnDeal(c, NewHand());
    EXPECT_EQ(c.g_nLobbyHwnd, 0);
    EXPECT_TRUE(c.g_bInHand);
}

TEST_F(Deal, BringsAMinimisedTableUpInFrontOfTheLobbyUnlessTheBossKeyHidIt)
{
    testsupport::FakeLobby& lobby = *table.fx.lobby;
    lobby.clearReceived();
    struct Case {
        int before;
        bool bossHidden;
        int after;
    };
    const Case cases[] = {
        { ui::window_state::Minimized, false, ui::window_state::Normal },
        { ui::window_state::Maximized, false, ui::window_state::Normal },
        { ui::window_state::Minimized, true, ui::window_state::Minimized },
        { ui::window_state::Normal, false, ui::window_state::Normal },
    };
    for (const Case& k : cases) {
        f.setWindowState(k.before);
        c.g_bBossHidden = k.bossHidden;
        const int minimizes = lobby.minimizes();
        OnDeal(c, NewHand());
        const std::string what = std::to_string(k.before) + (k.bossHidden ? " hidden by the boss key" : "");
        EXPECT_EQ(f.WindowState(), k.after) << what;
        // (The window's own Resize minimises the lobby too.)
        EXPECT_EQ(lobby.minimizes() > minimizes, k.before != k.after) << what;
    }
    // A lobby gone by then ends the client.
    lobby.vanish();
    f.setWindowState(ui::window_state::Minimized);
    c.g_bBossHidden = false;
    EXPECT_THROW(OnDeal(c, NewHand()), ui::ProcessEnded);
}

TEST_F(Deal, ReleasesOnlyTheHeldFramesWhoseHoldHasDisarmed)
{
    c.g_byHeldCigarette.setCode(45);
    c.g_bHoldCigarette = false; // caught: the hold disarmed itself
    c.g_byHeldCigaretteRender.setCode(45);
    c.g_bHoldCigaretteRender = true; // still waiting for its frame
    c.g_byHeldCigarette.setByte(100, 0x5A);
    OnDeal(c, NewHand());
    ASSERT_EQ(core::RingBytes(c.g_nSendRead, c.g_nSendWrite), core::kFrameSize);
    core::MessageFrame sent;
    core::TakeSendFrame(c, sent);
    EXPECT_EQ(sent.code(), 45);
    EXPECT_EQ(sent.byteAt(100), 0x5A);
    EXPECT_EQ(c.g_byHeldCigarette.code(), 0);
    EXPECT_EQ(c.g_byHeldCigaretteRender.code(), 45);
    EXPECT_FALSE(c.g_bHoldCigarette);
    EXPECT_FALSE(c.g_bHoldCigaretteRender);
}

TEST_F(Deal, ClearsThePropsViewOfAPluginEverStartedAndClosesTheLeaveConfirmation)
{
    struct Case {
        int state;
        bool cleared;
    };
    // 0: the plug-in was never started at this table; -1: off, 1: loaded.
    const Case cases[] = { { 0, false }, { -1, true }, { 1, true } };
    for (const Case& k : cases) {
        auto& props = table.fx.loadProps(k.state);
        c.Prop_ScoreAdjust = { 120, 0, 5, 0 };
        c.frmExit.Show();
        OnDeal(c, NewHand());
        EXPECT_EQ(c.Prop_ScoreAdjust == (std::array<double, 4> {}), k.cleared) << k.state;
        EXPECT_EQ(props.showNext, (k.state > 0 ? std::vector<bool> { true } : std::vector<bool> {})) << k.state;
        // (Asking whether it is visible would load it again.)
        EXPECT_FALSE(c.frmExit.isLoaded()) << k.state;
    }
}

TEST_F(Deal, KeepsTheWealthCaptionOnlyAtATableWithAMultiple)
{
    f.lbwealth.setCaption("3");
    c.isWealthMutiple = 0;
    OnDeal(c, NewHand());
    EXPECT_EQ(c.g_sWealthCaption, "1");
    c.isWealthMutiple = 3;
    f.lbwealth.setCaption("3");
    OnDeal(c, NewHand());
    EXPECT_EQ(c.g_sWealthCaption, "3");
}

TEST_F(Deal, AnOpenedHandShowsThatSeatsCardsAndMineShowsNothing)
{
    OnDeal(c, NewHand());
    OnDeal(c, test::OpenHandFrame(table.seatBitOf(2), cards("♦2 ♣K ♥10 ♠5 SJ ♦3")));
    EXPECT_EQ(c.g_nOpenHandSeat, 2);
    EXPECT_FALSE(f.shanImage[1].Visible());
    EXPECT_TRUE(f.cardImage2[5].Visible());
    EXPECT_EQ(c.openhand[1].rank, 13);

    OnDeal(c, NewHand());
    core::MessageFrame mine = test::OpenHandFrame(table.seatBitOf(0), cards("♦2 ♣K ♥10 ♠5 SJ ♦3"));
    OnDeal(c, mine);
    EXPECT_EQ(c.g_nOpenHandSeat, 0);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(f.shanImage[k].Visible());
    EXPECT_EQ(c.openhand[1].state, cards::kOpenCardInHand); // left from before: nothing read
}

TEST_F(Deal, AnyOtherSubKindOnlyTakesTheRightClickPlayAway)
{
    OnDeal(c, NewHand());
    c.g_bMayPlay = true;
    c.g_byPlayCount = 9;
    const auto mine = c.custom[0];
    for (std::uint8_t subKind : { 2, 0x80, 0xFF }) {
        core::MessageFrame other = NewHand();
        other.setByte(kDealSubKindAt, subKind);
        OnDeal(c, other);
        EXPECT_FALSE(c.g_bMayPlay);
        EXPECT_EQ(c.g_byPlayCount, 9);
        EXPECT_EQ(c.custom[0].cards[0].value, mine.cards[0].value);
        c.g_bMayPlay = true;
    }
}

} // namespace
} // namespace brask::dispatch
