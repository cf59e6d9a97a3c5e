// The play procedures on a full hand of six cards, on the table window's controls: a
// refused play (collect the raised cards, check them, show the popup again) and a press
// of the hint while following (lower every card, search, raise the group). Both run
// inside a mouse event and should stay under a microsecond.
#include "cards/hint_buttons.h"
#include "cards/new_hand.h"
#include "cards/play_selected.h"
#include "core/resource_ids.h"
#include "support/test_client.h"
#include "table/card_input.h"
#include "table/layout.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

using namespace brask::cards;

// A laid-out table with a full hand dealt to me, on the tests' client.
struct TableWithMyHand : brask::test::TestClient {
    TableWithMyHand()
    {
        brask::Client& c = client;
        // The table is laid out here, not by start-up.
        brask::core::InitImageIds(c, c.g_fScaleX);
        brask::table::InitSeatLayout(c);
        brask::table::InitPlayLayout(c);
        ClearTable(c);
        const Card hand[] = { makeCard(8, 14, 0, 1), makeCard(4, 14, 0, 2), makeCard(2, 9, 0, 3),
            makeCard(1, 9, 0, 4), makeCard(8, 4, 0, 5), makeCard(1, 3, 0, 6) };
        for (int j = 0; j < kHandSlots; ++j) {
            c.custom[0].cards[static_cast<std::size_t>(j)] = { hand[j], j };
            auto& image = c.MainForm.cardImage0[j];
            image.Move(400 + 19.8 * j, c.g_nHandTopY);
            image.setVisible(true);
        }
        c.custom[0].cardCount = kHandSlots;
        c.custom[0].seatBit = 4;
        c.g_bMyTurn = c.g_bMayPlay = c.g_bInSession = true;
    }
};

void BM_RefusedPlayOnAFullHand(benchmark::State& state)
{
    TableWithMyHand t;
    brask::Client& c = t.client;
    // An ace and a nine raised: no combination.
    c.MainForm.cardImage0[1].setTop(c.g_nHandTopY - 24);
    c.MainForm.cardImage0[2].setTop(c.g_nHandTopY - 24);
    c.ChuPai.setVisible(true);
    for (auto _ : state)
        PlaySelectedCards(c);
    if (!c.g_bMyTurn || c.custom[0].cardCount != kHandSlots)
        state.SkipWithError("the play was not refused");
}
BENCHMARK(BM_RefusedPlayOnAFullHand);

void BM_FollowHintPressOnAFullHand(benchmark::State& state)
{
    TableWithMyHand t;
    brask::Client& c = t.client;
    // Following a pair of 6s: the nines, then the aces, then the nines again.
    c.g_vLastPlayType = 2;
    c.g_nLastPlayCount = 2;
    c.g_nLastPlayCards[0] = shortValue(makeCard(8, 6, 0, 9));
    c.g_nLastPlayCards[1] = shortValue(makeCard(4, 6, 0, 10));
    for (auto _ : state) {
        brask::table::LowerMyRaisedCards(c);
        PromptFollow(c, c.g_nLastPlayCount, c.g_nLastPlayCards);
    }
    if (!c.g_bMayPlay)
        state.SkipWithError("the hint passed");
}
BENCHMARK(BM_FollowHintPressOnAFullHand);

} // namespace
