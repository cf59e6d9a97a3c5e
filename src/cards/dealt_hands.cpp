#include "cards/dealt_hands.h"

#include "app/client.h"
#include "cards/card_pictures.h"
#include "cards/effect_sound.h"
#include "cards/hand_layout.h"
#include "core/resource_pictures.h"

#include <algorithm>
#include <cstddef>

namespace brask::cards {
namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

Card dealtCard(const core::MessageFrame& msg, int i)
{
    const std::size_t from = kDealCardsAt + 4 * at(i);
    return makeCard(msg.byteAt(from), msg.byteAt(from + 1), msg.byteAt(from + 2), msg.byteAt(from + 3));
}

void showMyHandRow(Client& c)
{
    SeatRecord& mine = c.custom[0];
    for (int j = 0; j < mine.cardCount; ++j) {
        mine.cards[at(j)].image = j;
        platform::ui::Image* image = SeatCardImage(c, 0, j);
        if (!image)
            continue;
        image->setStretch(true);
        ShowCardImage(c, 0, j, pictureIndex(mine.cards[at(j)].value));
        const double width = c.MainForm.cardImage0[0].Width();
        image->Move(HandRowLeft(j, width, c.g_fScaleX), c.g_nHandTopY);
        image->setVisible(true);
        image->ZOrder(0);
    }
}

// The face-down fans of seats 1..3, each showing six backs at their own size.
void showFullFans(Client& c)
{
    for (int k = 0; k < 3; ++k) {
        platform::ui::Image& fan = c.MainForm.shanImage[k];
        // A fan whose picture cannot be had keeps the one it had.
        core::LoadResourcePicture(fan, FanPicture(c, k + 1, kHandSlots));
        fan.setStretch(false);
        fan.ZOrder(0);
        fan.setVisible(true);
    }
}

} // namespace

void DealMyCards(Client& c, const core::MessageFrame& msg)
{
    PlayEffectSound(c, "voices/sys010.wav");

    SeatRecord& mine = c.custom[0];
    mine.cardCount = std::clamp(mine.cardCount, 0, kHandSlots);
    for (int i = 0; i < kHandSlots && mine.cardCount < kHandSlots; ++i) {
        mine.cards[at(mine.cardCount)].value = dealtCard(msg, i);
        ++mine.cardCount;
    }
    showMyHandRow(c);
    SortHandByQuads(c, 0, mine.cardCount);

    for (int seat = 1; seat <= 3; ++seat) {
        SeatRecord& other = c.custom[at(seat)];
        other.cardCount = kHandSlots;
        for (int j = 0; j < kHandSlots; ++j)
            other.cards[at(j)].image = j;
    }
    showFullFans(c);
}

void OpenSeatHand(Client& c, const core::MessageFrame& msg, int seat)
{
    if (seat < 1 || seat > 3)
        return;
    SeatRecord& record = c.custom[at(seat)];
    for (int i = 0; i < kHandSlots; ++i) {
        const Card card = dealtCard(msg, i);
        c.openhand[at(i)] = { rank(card), suitByte(card), cardId(card), kOpenCardInHand };
        record.cards[at(i)].value = card;
    }
    c.MainForm.shanImage[seat - 1].setVisible(false);

    const int count = std::clamp(record.cardCount, 0, kHandSlots);
    for (int i = 0; i < count; ++i) {
        record.cards[at(i)].image = i;
        platform::ui::Image* image = SeatCardImage(c, seat, i);
        if (!image)
            continue;
        ShowCardImage(c, seat, i, pictureIndex(record.cards[at(i)].value));
        const platform::ui::Image* first = SeatCardImage(c, seat, 0);
        const double width = first ? first->Width() : 0.0;
        image->Move(OpenHandLeft(seat, i, width, c.g_fScaleX, OpenHandShowing::First),
            OpenHandTop(seat, c.g_fScaleY));
        image->setStretch(false);
        image->setVisible(true);
        image->ZOrder(0);
    }
}

} // namespace brask::cards
