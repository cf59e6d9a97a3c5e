// The treasure-chest show that ends a hand while the props plug-in offers chests. The
// local player with a prize picks one of five chests (or one is picked for them when the
// countdown runs out); otherwise one chest is picked at random for each other seat with a
// prize. The chosen chests fly to the opening point, the prizes count up on LbProp, the
// opened chests fly to their seats, and only then does the result that the dispatcher held
// back reach the result board. The pump steps the choosing countdown, TimerProp the
// count-up, and each flight waits on the clock while events go on being dispatched.
//
// Anything that runs inside a flight's wait may close the plug-in (ExitProp), which takes
// the chest images away: the flight then stops, and so does the rest of the show.
#pragma once

#include <array>
#include <cstdint>

namespace brask {
class Client;
}

namespace brask::side {

// Chest slots come in groups of five, one group per seat whose chest is shown.
inline constexpr int kChestsPerGroup = 5;
// OpenChest's choice that opens the chests picked for the other seats.
inline constexpr int kOtherSeatsChests = -1;
// The seconds the choosing countdown starts from.
inline constexpr int kChestChoosingSeconds = 5;
// A flight: five moves, each followed by a 37 ms wait.
inline constexpr int kFlightSteps = 5;
inline constexpr int kFlightStepMs = 37;
// The count-up's tick when the plug-in gives none above 0 (TimerProp's own interval).
inline constexpr int kCountUpFallbackMs = 50;
// ShowGif's effect number for the chests.
inline constexpr int kChestEffect = 1;

inline constexpr const char* kChooseChestText = "请选择一个宝箱打开";
inline constexpr const char* kWaitForOthersText = "请等待其他玩家打开宝箱";

// Whether the local player has a prize: an amount above 0 or further prize lines.
bool LocalSeatHasPrize(const Client& c);

// A chest 0..4 at random, the two ends half as likely: a random fraction times 4,
// rounded halves to even.
int RandomChest(Client& c);

// Whether a show holds the hand's last result: the plug-in has delivered its score
// information and the result is not on the board yet.
bool ChestShowHoldsResult(const Client& c);

// Starts the show with the plug-in's score information in place (the pump calls it in
// plug-in state 2): the chests, the choosing text and the countdown; when no seat has a
// prize, the held result goes to the board at once instead.
void PlayBaoXiang(Client& c);

// Opens the local player's chest slot choice (0..4), or with kOtherSeatsChests the chests
// picked for the other seats, one after the other; then starts the plug-in's chest effect
// and the prize count-up.
void OpenChest(Client& c, int choice);

// A click on a chest: the local player's choice, once per show, while the plug-in offers
// chests.
void ImgProp_Click(Client& c, int index);

// One chest's flight. Opening: the chest and the rest of its group stop taking clicks,
// the others of its group go, and the chest flies to the opening point and disappears.
// Not opening: the chest comes back opened, centred on the opening point, and flies to
// the seat's point, where it stays until the next hand. False when the flight stopped
// because the plug-in was closed meanwhile.
bool MoveBao(Client& c, int slot, bool opening, int seat);

struct FlightPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const FlightPoint&, const FlightPoint&) = default;
};
// The five places of a flight from (x0, y0) to (x1, y1): equal steps, the last at the end.
std::array<FlightPoint, kFlightSteps> FlightPath(
    std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

// Moves chest slot along its flight path with a DelayMs(37) after each move. False when
// the plug-in was closed during a wait (the chest images are gone): the flight stops
// there.
bool MoveStepwise(Client& c, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int slot);

// Waits ms milliseconds on the client's clock, dispatching events meanwhile.
void DelayMs(Client& c, int ms);

// TimerProp's tick (the timer goes off first): a step of the prize count-up, whose last
// step shows the final texts, brings the chests to their seats and hands the held result
// to the board; else a tick of a self-hiding plug-in text; else the timer only goes on
// again.
void TimerProp_Timer(Client& c);

// Connects the chests' clicks and TimerProp.
void InstallTreasureChests(Client& c);

} // namespace brask::side
