#include "table/card_input.h"

#include "app/client.h"
#include "cards/card_pictures.h"
#include "cards/effect_sound.h"
#include "cards/hand_layout.h"
#include "cards/hint_buttons.h"
#include "cards/play_selected.h"
#include "core/resource_pictures.h"
#include "core/rings.h"

#include <algorithm>
#include <string_view>

namespace brask::table {

namespace {

namespace ui = platform::ui;

constexpr std::string_view kRaiseSound = "pk/sys020.wav";
constexpr std::string_view kLowerSound = "pk/sys030.wav";
constexpr std::string_view kHintSound = "pk/sys110.wav";
constexpr std::string_view kPassSound = "pk/sys080.wav";

// Shows or hides the card images that a table-card matrix records for every seat; shown
// images come to the front. Entries that name no image are skipped.
void ShowRecordedCards(Client& c, const cards::TableCards& recorded, bool show)
{
    for (int s = 0; s < 4; ++s) {
        const auto& row = recorded[static_cast<std::size_t>(s)];
        const int n = std::clamp<int>(row[cards::kTableCount], 0, cards::kTableCount);
        for (int j = 0; j < n; ++j) {
            ui::Image* image = cards::SeatCardImage(c, s, row[static_cast<std::size_t>(j)]);
            if (image == nullptr)
                continue;
            image->setVisible(show);
            if (show)
                image->ZOrder(0);
        }
    }
}

void BringEnabledPlayButtonsToFront(MainForm& f)
{
    for (int k = 0; k <= 2; ++k) {
        if (f.Operation[k].Enabled())
            f.Operation[k].ZOrder(0);
    }
}

void StopTurnClock(Client& c)
{
    c.TurnTime_Flag = false;
    c.MainForm.Number.setVisible(false);
    c.MainForm.Time_Img.setVisible(false);
}

void SortButton(Client& c)
{
    if (!c.g_bInHand)
        return;
    if (c.g_bSortMode) {
        c.g_bSortMode = false;
        cards::SortHandByPoints(c, 0, c.custom[0].cardCount);
    } else {
        c.g_bSortMode = true;
        cards::SortHandByQuads(c, 0, c.custom[0].cardCount);
    }
}

void ShowPreviousTrick(Client& c)
{
    if (!c.g_bInHand || !c.g_bLastTrickAllowed)
        return;
    c.g_bLastTrickAllowed = false;
    ShowRecordedCards(c, c.g_nTableCards, false);
    ShowRecordedCards(c, c.g_nPrevTableCards, true);
    BringEnabledPlayButtonsToFront(c.MainForm);
    c.MainForm.Timerformer.setEnabled(true);
}

void HintButton(Client& c)
{
    cards::PlayEffectSound(c, kHintSound);
    LowerMyRaisedCards(c);
    if (c.g_vLastPlayType == 0)
        cards::PromptLead(c);
    else
        cards::PromptFollow(c, c.g_nLastPlayCount, c.g_nLastPlayCards);
}

} // namespace

void InstallCardInput(Client& c)
{
    MainForm& f = c.MainForm;
    f.cardImage0.onMouseDown = [&c](int Index, int Button, int Shift, double X, double Y) {
        cardImage0_MouseDown(c, Index, Button, Shift, X, Y);
    };
    f.Pic1.onMouseDown
        = [&c](int Button, int Shift, double X, double Y) { Pic1_MouseDown(c, Button, Shift, X, Y); };
    f.Operation.onClick = [&c](int Index) { Operation_Click(c, Index); };
    f.Timerformer.onTimer = [&c] { Timerformer_Timer(c); };
}

void cardImage0_MouseDown(Client& c, int Index, int Button, int /*Shift*/, double /*X*/, double /*Y*/)
{
    if (Button == ui::mouse::Left) {
        if (!cards::IsMyCardImage(c, Index))
            return;
        ui::Image& card = c.MainForm.cardImage0[Index];
        if (cards::IsRaised(c, Index)) {
            card.setTop(c.g_nHandTopY);
            cards::PlayEffectSound(c, kLowerSound);
        } else {
            card.setTop(static_cast<float>(c.g_nHandTopY) - static_cast<float>(card.Height()) / 5.0f);
            cards::PlayEffectSound(c, kRaiseSound);
        }
    } else if (Button == ui::mouse::Right) {
        if (c.g_bMayPlay && c.g_bMyTurn && c.g_bInSession) {
            c.g_nTimeoutCount = 0;
            cards::PlaySelectedCards(c);
        }
    }
}

void Pic1_MouseDown(Client& c, int Button, int /*Shift*/, double /*X*/, double /*Y*/)
{
    c.huifu.Hide();
    c.Talk.Hide();
    if (Button == ui::mouse::Right && c.g_bMayPlay && c.g_bMyTurn) {
        if (!c.g_bInSession)
            return;
        c.g_nTimeoutCount = 0;
        cards::PlaySelectedCards(c);
    }
    c.Score.Hide();
    c.Hero.Hide();
}

void Operation_Click(Client& c, int Index)
{
    if (!c.g_bInSession)
        return;
    if (Index == kPassButton) {
        // The pass button stops the clock whoever's turn it is.
        c.g_nCountdown = c.g_nTurnSeconds;
        StopTurnClock(c);
    }
    if (c.ChuPai.Visible())
        c.ChuPai.setVisible(false);
    if (Index == kPlayButton || Index == kHintButton || Index == kPassButton) {
        if (!c.g_bMyTurn)
            return;
        c.g_nTimeoutCount = 0;
    }
    switch (Index) {
    case kPlayButton:
        cards::PlaySelectedCards(c);
        break;
    case kHintButton:
        HintButton(c);
        break;
    case kPassButton:
        cards::PlayEffectSound(c, kPassSound);
        PassMyTurn(c);
        break;
    case kSortButton:
        SortButton(c);
        break;
    case kLastTrickButton:
        ShowPreviousTrick(c);
        break;
    case kLowerAllButton:
        LowerMyRaisedCards(c);
        break;
    default:
        break;
    }
}

void Timerformer_Timer(Client& c)
{
    c.MainForm.Timerformer.setEnabled(false);
    ShowRecordedCards(c, c.g_nPrevTableCards, false);
    ShowRecordedCards(c, c.g_nTableCards, true);
    BringEnabledPlayButtonsToFront(c.MainForm);
    c.g_bLastTrickAllowed = true;
}

void LowerMyRaisedCards(Client& c)
{
    for (int i = 0; i < cards::MyCardCount(c); ++i) {
        const int image = c.custom[0].cards[static_cast<std::size_t>(i)].image;
        if (cards::IsRaised(c, image))
            c.MainForm.cardImage0[image].setTop(c.g_nHandTopY);
    }
}

void PassMyTurn(Client& c)
{
    core::MessageFrame msg = cards::PassFrame(c.custom[0].seatBit);
    core::SendCommand(c, msg);
    StopTurnClock(c);
    c.g_bMayPlay = false;
    MainForm& f = c.MainForm;
    for (int i = 0; i <= 2; ++i)
        f.Operation[i].setVisible(false);
    LowerMyRaisedCards(c);
    for (int i = 0; i <= 2; ++i) {
        f.Operation[i].setEnabled(false);
        // A picture that cannot be had leaves the button with the one it has.
        core::LoadResourcePicture(f.Operation[i], c.OperationGif[static_cast<std::size_t>(3 * i)]);
    }
}

} // namespace brask::table
