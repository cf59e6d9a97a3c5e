#include "side/treasure_chests.h"

#include "app/client.h"
#include "side/prop_state.h"
#include "side/prop_texts.h"
#include "side/result_board.h"

#include "platform/clock/clock.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brask::side {
namespace {

namespace ui = platform::ui;

constexpr int kNoChest = -1;
constexpr int kChestLabelHeight = 50;

bool hasPrizeTexts(const Client& c, int seat)
{
    return !c.Prop_PrizeInfo[0][seat].empty() || !c.Prop_PrizeInfo[1][seat].empty();
}

// The first seat with a prize, -1 for none. The local seat is tested as the choosing
// countdown tests it, so that chests it lets the player choose from are always opened
// by that countdown.
int firstSeatWithPrize(const Client& c)
{
    if (LocalSeatHasPrize(c))
        return 0;
    for (int seat = 1; seat < 4; ++seat) {
        if (hasPrizeTexts(c, seat))
            return seat;
    }
    return -1;
}


// A position as a whole pixel, halves to even.
std::int64_t wholePixel(double v)
{
    return static_cast<std::int64_t>(std::nearbyint(v));
}

void hideAndDisable(ui::Image& chest)
{
    chest.setVisible(false);
    chest.setEnabled(false);
}

void showClosedChest(Client& c, int slot, bool enabled)
{
    ui::Image* chest = c.MainForm.ImgProp.at(slot);
    if (!chest)
        return;
    chest->Move(c.Prop_ChestPos[slot][0], c.Prop_ChestPos[slot][1], c.Prop_ChestSize[0], c.Prop_ChestSize[1]);
    chest->setPicture(c.Prop_ChestPicture);
    chest->setVisible(true);
    chest->setEnabled(enabled);
    chest->ZOrder(0);
}

// The red choosing text with the countdown's first second under it, centred on the
// plug-in's label point.
void showChoosingText(Client& c, const std::string& text)
{
    ui::Label& label = c.MainForm.LbProp;
    label.setAlignment(ui::Align::Center);
    const int width = AnsiWidth(text) * kPropPixelsPerColumn;
    PlacePropLabel(c, c.Prop_LabelPoint[0] - width / 2.0, c.Prop_LabelPoint[1], width, kChestLabelHeight);
    label.setCaption(text + "\r\n" + std::to_string(kChestChoosingSeconds));
    label.setForeColor(ui::RGB(255, 0, 0));
    label.setVisible(true);
    label.ZOrder(0);
}

// The held result goes to the board; a loaded plug-in is told that its end show is over.
void showKeptResult(Client& c)
{
    ShowHandResult(c, c.Prop_SavedResult);
    if (c.Prop_GameDllState > kPropNotLoaded)
        c.Prop_GameDll->InitShowNext(false);
}

// A flight goes on only while the plug-in still shows its chests: ExitProp takes every
// chest image but the first away, and the state down to 0.
bool flightGoesOn(const Client& c, int slot)
{
    return c.Prop_GameDllState == kPropLoadedWithChests && c.MainForm.ImgProp.Exists(slot);
}

// The last count-up step: final texts, the effect off, the opened chests to their seats,
// then the board.
void endCountUp(Client& c)
{
    c.Prop_AnimRunning = false;
    c.Prop_AnimStep = 0;
    ShowPrizeText(c, c.Prop_AnimSteps);
    if (c.Prop_GameDllState > kPropNotLoaded)
        c.Prop_GameDll->ShowGif(kChestEffect, false);
    if (c.Prop_ChestIndex[0] != kNoChest) {
        if (!MoveBao(c, c.Prop_ChestIndex[0], false, 0))
            return;
    } else {
        for (int seat = 1; seat < 4; ++seat) {
            if (c.Prop_ChestIndex[seat] != kNoChest && !MoveBao(c, c.Prop_ChestIndex[seat], false, seat))
                return;
        }
    }
    showKeptResult(c);
}

void countUpTick(Client& c)
{
    if (++c.Prop_AnimStep < c.Prop_AnimSteps) {
        ShowPrizeText(c, c.Prop_AnimStep);
        c.MainForm.TimerProp.setEnabled(true);
        return;
    }
    endCountUp(c);
}

} // namespace

int RandomChest(Client& c)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(c.svc.rng.Rnd()) * 4.0));
}

bool LocalSeatHasPrize(const Client& c)
{
    return c.Prop_ScoreAdjust[0] > 0 || !c.Prop_PrizeInfo[1][0].empty();
}

bool ChestShowHoldsResult(const Client& c)
{
    return c.Prop_EndShowState == 1 && !c.Prop_EndShowPending && c.g_bResultPending;
}

void PlayBaoXiang(Client& c)
{
    c.MainForm.LbProp.setCaption("");
    c.Prop_ChestIndex = { kNoChest, kNoChest, kNoChest, kNoChest };

    const int first = firstSeatWithPrize(c);
    if (first < 0) {
        showKeptResult(c);
        return;
    }
    if (first == 0) {
        if (c.Prop_GameDllState == kPropLoadedWithChests) {
            for (int slot = 0; slot < kChestsPerGroup; ++slot)
                showClosedChest(c, slot, true);
        }
        showChoosingText(c, kChooseChestText);
    } else {
        int group = 0;
        for (int seat = 1; seat < 4; ++seat) {
            if (!hasPrizeTexts(c, seat))
                continue;
            const int firstSlot = group * kChestsPerGroup;
            for (int slot = firstSlot; slot < firstSlot + kChestsPerGroup; ++slot)
                showClosedChest(c, slot, false);
            c.Prop_ChestIndex[seat] = firstSlot + RandomChest(c);
            ++group;
        }
        showChoosingText(c, kWaitForOthersText);
    }

    c.Prop_LabelTimer = false;
    c.Prop_ChestTimer = true;
    c.Prop_ChestTick = 0;
    c.Prop_ChestSeconds = kChestChoosingSeconds;
}

void OpenChest(Client& c, int choice)
{
    if (choice != kOtherSeatsChests) {
        c.Prop_ChestIndex[0] = choice;
        if (!MoveBao(c, choice, true, 0))
            return;
    } else {
        for (int seat = 1; seat < 4; ++seat) {
            if (c.Prop_ChestIndex[seat] != kNoChest && !MoveBao(c, c.Prop_ChestIndex[seat], true, 0))
                return;
        }
    }
    for (int slot : c.Prop_ChestIndex) {
        if (ui::Image* chest = slot == kNoChest ? nullptr : c.MainForm.ImgProp.at(slot))
            hideAndDisable(*chest);
    }
    if (c.Prop_GameDllState == kPropLoadedWithChests)
        c.Prop_GameDll->ShowGif(kChestEffect, true);

    // A tick of 0 would never come, and the board would wait for ever: such a count-up
    // runs at TimerProp's own interval, and one of no steps takes one.
    const int interval = c.Prop_AnimTiming[0];
    c.MainForm.TimerProp.setInterval(interval > 0 ? interval : kCountUpFallbackMs);
    c.Prop_AnimStep = 0;
    c.Prop_AnimRunning = true;
    c.Prop_LabelTimer = false;
    c.Prop_AnimSteps = std::max(c.Prop_AnimTiming[1], 1);
    ShowPrizeText(c, kPreparePrizeText);
    c.MainForm.TimerProp.setEnabled(true);
}

void ImgProp_Click(Client& c, int index)
{
    if (c.Prop_GameDllState != kPropLoadedWithChests || c.Prop_ChestChosen)
        return;
    c.Prop_ChestChosen = true;
    OpenChest(c, index);
}

bool MoveBao(Client& c, int slot, bool opening, int seat)
{
    ui::ControlArray<ui::Image>& chests = c.MainForm.ImgProp;
    ui::Image* chest = chests.at(slot);
    if (!chest || seat < 0 || seat > 3)
        return false;
    if (opening) {
        chest->setEnabled(false);
        const int firstSlot = slot / kChestsPerGroup * kChestsPerGroup;
        for (int other = firstSlot; other < firstSlot + kChestsPerGroup; ++other) {
            ui::Image* neighbour = chests.at(other);
            if (other != slot && neighbour && neighbour->Visible())
                hideAndDisable(*neighbour);
        }
        const double x1 = c.Prop_OpenPoint[0] - c.Prop_ChestSize[0] / 2.0;
        const double y1 = c.Prop_OpenPoint[1] - c.Prop_ChestSize[1] / 2.0;
        if (!MoveStepwise(
                c, wholePixel(chest->Left()), wholePixel(chest->Top()), wholePixel(x1), wholePixel(y1), slot))
            return false;
        chest->setVisible(false);
        return true;
    }
    chest->Move(c.Prop_OpenPoint[0] - c.Prop_OpenSize[0] / 2.0,
        c.Prop_OpenPoint[1] - c.Prop_OpenSize[1] / 2.0, c.Prop_OpenSize[0], c.Prop_OpenSize[1]);
    chest->setPicture(c.Prop_OpenPicture);
    chest->setVisible(true);
    return MoveStepwise(c, wholePixel(chest->Left()), wholePixel(chest->Top()), c.Prop_SeatPoint[seat][0],
        c.Prop_SeatPoint[seat][1], slot);
}

std::array<FlightPoint, kFlightSteps> FlightPath(
    std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    std::array<FlightPoint, kFlightSteps> path;
    for (int i = 1; i <= kFlightSteps; ++i) {
        path[i - 1] = { static_cast<double>(x0) + static_cast<double>(i * (x1 - x0)) / kFlightSteps,
            static_cast<double>(y0) + static_cast<double>(i * (y1 - y0)) / kFlightSteps };
    }
    return path;
}

bool MoveStepwise(Client& c, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int slot)
{
    if (!flightGoesOn(c, slot))
        return false;
    for (const FlightPoint& at : FlightPath(x0, y0, x1, y1)) {
        c.MainForm.ImgProp[slot].Move(at.x, at.y);
        DelayMs(c, kFlightStepMs);
        if (!flightGoesOn(c, slot))
            return false;
    }
    return true;
}

void DelayMs(Client& c, int ms)
{
    platform::Clock& clock = c.svc.clock;
    const std::int64_t until = clock.monotonicMs() + ms;
    clock.waitUntil([&clock, until] { return clock.monotonicMs() >= until; }, std::max(ms, 0));
}

void TimerProp_Timer(Client& c)
{
    c.MainForm.TimerProp.setEnabled(false);
    if (c.Prop_AnimRunning)
        countUpTick(c);
    else if (c.Prop_LabelTimer)
        PropLabelTimerTick(c);
    else
        c.MainForm.TimerProp.setEnabled(true);
}

void InstallTreasureChests(Client& c)
{
    c.MainForm.ImgProp.onClick = [&c](int index) { ImgProp_Click(c, index); };
    c.MainForm.TimerProp.onTimer = [&c] { TimerProp_Timer(c); };
}

} // namespace brask::side
