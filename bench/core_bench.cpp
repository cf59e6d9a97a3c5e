// The network pump's tick as the clock fires it: idle (nothing armed), and with one
// received frame waiting that it cuts and hands to the dispatcher; and a picture change
// from the picture cache. The tick runs every 50 ms on the UI thread: idle it should stay
// under 5 us, with a frame under 20 us, and neither may allocate. Allocations are counted
// by replacing the global operator new in this program (scripts/measure reads the
// counters).
#include "core/resource_ids.h"
#include "core/resource_pictures.h"
#include "core/rings.h"
#include "core/socket_events.h"
#include "support/test_client.h"

#include "platform/clock/qt_clock.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<long long> allocations { 0 };

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// The tests' client (design-state MainForm, manual clock, in-memory socket) with the
// proxy step done, so that arriving bytes belong to the game stream.
struct BenchClient : brask::test::TestClient {
    BenchClient() { client.ProxyDone = true; }

    // One frame arrives as the socket's data-arrival event stores it, and one tick of
    // quiet has passed since.
    void frameWaits(const brask::core::MessageFrame& frame)
    {
        brask::core::StoreInRecvRing(client, frame.bytes());
        client.Recv_Num = 1;
    }
};

// Allocations made since before, per iteration, under the counter's name.
void reportAllocations(benchmark::State& state, const char* name, long long before)
{
    state.counters[name] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

// One tick: the manual clock moves one interval on, and TimerBong fires, switching
// itself off and on again as in production.
void oneTick(BenchClient& b)
{
    b.clock.advance(50);
}

void BM_IdlePumpTick(benchmark::State& state)
{
    BenchClient b;
    b.client.MainForm.TimerBong.setEnabled(true);
    oneTick(b); // the first tick settles what runs once
    const int loginCounter = b.client.Login_Num;
    const long long before = allocations.load();
    for (auto _ : state)
        oneTick(b);
    reportAllocations(state, "allocs", before);
    // The login step's counter cycles through 0..3, one step a tick.
    if (b.client.Login_Num != (loginCounter + state.iterations()) % 4)
        state.SkipWithError("the clock did not fire one tick per step");
}
BENCHMARK(BM_IdlePumpTick);

void BM_PumpTickCuttingAndDispatchingOneFrame(benchmark::State& state)
{
    BenchClient b;
    b.client.MainForm.TimerBong.setEnabled(true);
    brask::core::MessageFrame played(6); // a Played frame of zeros: a pass
    played.setEcho({ 1, 2 });
    // The first frame settles what its branch does once.
    b.frameWaits(played);
    oneTick(b);
    const long long before = allocations.load();
    for (auto _ : state) {
        b.frameWaits(played);
        oneTick(b);
    }
    if (b.client.g_byEchoBytes[0] != 1 || b.client.g_nRecvRead != b.client.g_nRecvWrite)
        state.SkipWithError("the frame was not dispatched");
    reportAllocations(state, "allocs", before);
}
BENCHMARK(BM_PumpTickCuttingAndDispatchingOneFrame);

// Runs change(id, odd) with the two resource ids in turn, so that every change is a real
// one, and reports its allocations.
template <typename Change>
void alternatePictures(
    benchmark::State& state, const std::string& first, const std::string& second, Change change)
{
    bool odd = false;
    const long long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(change(odd ? first : second, odd));
        odd = !odd;
    }
    reportAllocations(state, "allocs", before);
}

// A card picture changes on an image of MainForm, between two pictures that the cache
// holds decoded (the first change of each decodes it).
void BM_PictureChangeFromTheCache(benchmark::State& state)
{
    BenchClient b;
    auto& c = b.client;
    brask::core::InitImageIds(c, 1.0f);
    platform::ui::Image& image = c.MainForm.jiaoPaiImg;
    if (!brask::core::LoadResourcePicture(image, c.CardGif[14])
        || !brask::core::LoadResourcePicture(image, c.CardGif[15])) {
        state.SkipWithError("no card picture in the resources");
        return;
    }
    alternatePictures(state, c.CardGif[14], c.CardGif[15],
        [&](const std::string& id, bool) { return brask::core::LoadResourcePicture(image, id); });
}
BENCHMARK(BM_PictureChangeFromTheCache);

// A declaration button takes its picture, its place and its action, as a prompt sets it.
void BM_DeclarationButtonFromTheCache(benchmark::State& state)
{
    BenchClient b;
    auto& c = b.client;
    brask::core::InitImageIds(c, 1.0f);
    platform::ui::Image& image = c.MainForm.jiaoPaiImg;
    alternatePictures(state, c.JiaofenGif[0], c.JiaofenGif[2], [&](const std::string& id, bool odd) {
        return brask::core::SetImageFromResource(
            c, id, brask::core::kPictureResourceType, image, 0, odd ? 0.0 : 2.0, 360.0);
    });
}
BENCHMARK(BM_DeclarationButtonFromTheCache);

// The production clock's part of a tick: TimerBong switched off and on again on Qt's
// event loop (a QTimer stopped and started in place; what Qt's event dispatcher allocates
// to register it again is counted too).
void BM_QtClockTimerSwitchedOffAndOn(benchmark::State& state)
{
    platform::QtClock clock;
    const platform::TimerId id = clock.createTimer([] {});
    clock.restartTimer(id, 50);
    const long long before = allocations.load();
    for (auto _ : state) {
        clock.disarmTimer(id);
        clock.restartTimer(id, 50);
    }
    reportAllocations(state, "allocs", before);
    clock.destroyTimer(id);
}
BENCHMARK(BM_QtClockTimerSwitchedOffAndOn);

} // namespace
