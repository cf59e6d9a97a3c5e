#include "cards/play_selected.h"

#include "app/client.h"
#include "cards/card_pictures.h"
#include "cards/combination.h"
#include "cards/hand_layout.h"
#include "core/resource_pictures.h"
#include "core/rings.h"

#include <algorithm>
#include <array>

namespace brask::cards {

namespace {

// Frame bytes of a Play message.
constexpr std::size_t kActionAt = 15;
constexpr std::size_t kCountAt = 17;
constexpr std::size_t kTypeAt = 18;
constexpr std::size_t kCardIdsAt = 20;

struct Selection {
    std::array<Card, kHandSlots> values {};
    std::array<int, kHandSlots> images {};
    int n = 0;

    std::span<const Card> cards() const { return { values.data(), static_cast<std::size_t>(n) }; }
};

Selection CollectRaised(Client& c)
{
    Selection sel;
    const SeatRecord& mine = c.custom[0];
    for (int i = 0; i < MyCardCount(c); ++i) {
        const CardSlot& slot = mine.cards[static_cast<std::size_t>(i)];
        if (IsRaised(c, slot.image)) {
            sel.values[static_cast<std::size_t>(sel.n)] = slot.value;
            sel.images[static_cast<std::size_t>(sel.n)] = slot.image;
            ++sel.n;
        }
    }
    return sel;
}

void StopMyTurnClock(Client& c)
{
    table::MainForm& f = c.MainForm;
    c.g_nCountdown = c.g_nTurnSeconds;
    c.g_bMayPlay = false;
    c.TurnTime_Flag = false;
    f.Number.setVisible(false);
    f.Time_Img.setVisible(false);
    for (int k = 0; k <= 2; ++k) {
        f.Operation[k].setVisible(false);
        f.Operation[k].setEnabled(false);
    }
}

// My played cards lie in a row at my played-cards anchor, as the other seats' do, at
// their card size.
void MovePlayToTable(Client& c, const Selection& sel)
{
    table::MainForm& f = c.MainForm;
    const SeatRecord& mine = c.custom[0];
    for (int k = 0; k < sel.n; ++k) {
        const int m = sel.images[static_cast<std::size_t>(k)];
        const Card card = sel.values[static_cast<std::size_t>(k)];
        platform::ui::Image& image = f.cardImage0[m];
        image.setVisible(false);
        image.setWidth(f.cardImage1[0].Width());
        image.setHeight(f.cardImage1[0].Height());
        image.setTop(mine.anchorY);
        // The Left is kept in single precision.
        image.setLeft(static_cast<float>(SeatRowLeft(mine.anchorX, sel.n, k, image.Width(), c.g_fScaleX)));
        image.setVisible(true);
        ShowCardImage(c, 0, m, pictureIndex(card));
        image.ZOrder(0);
        c.g_nTableCards[0][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(m);
        c.g_nLastPlayCards[static_cast<std::size_t>(k)] = shortValue(card);
    }
    c.g_nTableCards[0][kTableCount] = static_cast<std::int16_t>(sel.n);
}

void ShowMyFinishingPlace(Client& c)
{
    if (c.custom[0].cardCount != 0 || c.g_nFinishedCount >= 3 || c.g_nFinishedCount < 0)
        return;
    platform::ui::Image& mark = c.MainForm.first[0];
    // A picture that cannot be had leaves the mark with the one it had.
    core::LoadResourcePicture(mark, c.PlaceGif[static_cast<std::size_t>(c.g_nFinishedCount)]);
    mark.setVisible(true);
    mark.ZOrder(0);
    ++c.g_nFinishedCount;
}

} // namespace

int MyCardCount(const Client& c)
{
    return std::clamp(c.custom[0].cardCount, 0, kHandSlots);
}

core::MessageFrame PlayFrame(std::uint8_t mySeatBit, std::span<const Card> cards, int type)
{
    core::MessageFrame msg(kCodePlay);
    msg.setSeatBit(mySeatBit);
    msg.setByte(kActionAt, kPlayActionPlay);
    msg.setByte(kCountAt, static_cast<std::uint8_t>(cards.size()));
    msg.setByte(kTypeAt, static_cast<std::uint8_t>(type));
    for (std::size_t k = 0; k < cards.size(); ++k)
        msg.setByte(kCardIdsAt + k, static_cast<std::uint8_t>(cardId(cards[k])));
    return msg;
}

core::MessageFrame PassFrame(std::uint8_t mySeatBit)
{
    core::MessageFrame msg(kCodePlay);
    msg.setSeatBit(mySeatBit);
    msg.setByte(kActionAt, kPlayActionPass);
    return msg;
}

bool IsRaised(const Client& c, int imageIndex)
{
    const platform::ui::Image* image = c.MainForm.cardImage0.at(imageIndex);
    return image != nullptr && image->Top() < c.g_nHandTopY;
}

void CloseUpMyHand(Client& c)
{
    SeatRecord& mine = c.custom[0];
    mine.cardCount = MyCardCount(c);
    int i = 0;
    while (i < mine.cardCount) {
        if (IsRaised(c, mine.cards[static_cast<std::size_t>(i)].image)) {
            std::move(
                mine.cards.begin() + i + 1, mine.cards.begin() + mine.cardCount, mine.cards.begin() + i);
            --mine.cardCount;
        } else {
            ++i;
        }
    }

    table::MainForm& f = c.MainForm;
    const double width0 = f.cardImage0[0].Width();
    for (int k = 0; k < mine.cardCount; ++k) {
        platform::ui::Image& image = f.cardImage0[mine.cards[static_cast<std::size_t>(k)].image];
        image.setVisible(false);
        image.setLeft(HandRowLeft(k, width0, c.g_fScaleX));
        image.setVisible(true);
    }
}

void PlaySelectedCards(Client& c)
{
    const Selection sel = CollectRaised(c);
    if (sel.n == 0)
        return;
    const PlayCheck check = checkPlay(sel.cards(), c.g_vLastPlayType, c.g_nLastPlayCards[0]);
    if (check.verdict != PlayVerdict::Send) {
        c.ChuPai.setVisible(true);
        return;
    }

    StopMyTurnClock(c);
    core::MessageFrame msg = PlayFrame(c.custom[0].seatBit, sel.cards(), check.type);
    if (!c.g_bMyTurn)
        return;
    c.g_bMyTurn = false;
    core::SendCommand(c, msg);

    c.g_vLastPlayType = check.type;
    c.g_nLastPlayCount = sel.n;
    MovePlayToTable(c, sel);
    CloseUpMyHand(c);
    ShowMyFinishingPlace(c);
    c.ChuPai.setVisible(false);
}

} // namespace brask::cards
