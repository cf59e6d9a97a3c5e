// The card rules on a full hand of six cards: the play check, both hints and both sorts.
// Each should stay well under a microsecond, since they run inside a mouse event.
#include "cards/combination.h"
#include "cards/hints.h"
#include "cards/sorting.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace brask::cards;

// A hand in its dealt order: the sorts have work to do, and the hints find their group
// only towards the end.
const std::array<Card, kHandSlots> kDealtHand {
    makeCard(4, 14, 0, 1),
    makeCard(2, 7, 0, 2),
    makeCard(1, 3, 0, 3),
    makeCard(8, 7, 0, 4),
    makeCard(2, 7, 0, 5),
    makeCard(8, 7, 0, 6),
};
const std::array<Card, kHandSlots> kSortedHand {
    makeCard(0, 17, 0, 1),
    makeCard(0, 16, 0, 2),
    makeCard(8, 14, 0, 3),
    makeCard(4, 14, 0, 4),
    makeCard(2, 9, 0, 5),
    makeCard(1, 4, 0, 6),
};

void PlayCheckOfAPair(benchmark::State& state)
{
    const std::array<Card, 2> selection { kSortedHand[2], kSortedHand[3] };
    const ShortValue lastFirst = shortValue(makeCard(8, 13, 0, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(checkPlay(selection, 2, lastFirst));
}
BENCHMARK(PlayCheckOfAPair);

void PlayCheckOfAnIllegalSix(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(checkPlay(kSortedHand, 0, 0));
}
BENCHMARK(PlayCheckOfAnIllegalSix);

void FollowHintOfAPair(benchmark::State& state)
{
    const ShortValue lastFirst = shortValue(makeCard(8, 13, 0, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(followHint(kSortedHand, 0, 2, lastFirst));
}
BENCHMARK(FollowHintOfAPair);

void FollowHintThatPasses(benchmark::State& state)
{
    const ShortValue lastFirst = shortValue(makeCard(8, 15, 0, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(followHint(kSortedHand, 0, 3, lastFirst));
}
BENCHMARK(FollowHintThatPasses);

void LeadHint(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(leadHint(kSortedHand, 2));
}
BENCHMARK(LeadHint);

void SortByQuads(benchmark::State& state)
{
    for (auto _ : state) {
        auto hand = kDealtHand;
        benchmark::DoNotOptimize(sortByQuads(hand));
        benchmark::DoNotOptimize(hand);
    }
}
BENCHMARK(SortByQuads);

void SortByPoints(benchmark::State& state)
{
    for (auto _ : state) {
        auto hand = kDealtHand;
        benchmark::DoNotOptimize(sortByPoints(hand));
        benchmark::DoNotOptimize(hand);
    }
}
BENCHMARK(SortByPoints);

} // namespace
