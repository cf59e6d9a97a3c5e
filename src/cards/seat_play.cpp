#include "cards/seat_play.h"

#include "app/client.h"
#include "cards/card_pictures.h"
#include "cards/effect_sound.h"
#include "cards/hand_layout.h"
#include "cards/seats.h"
#include "core/resource_pictures.h"

#include <algorithm>

namespace brask::cards {
namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The entries of a table-card row that a count may name: the row holds 27 before it.
int tableCount(const TableCards& matrix, int seat)
{
    return std::clamp(int { matrix[at(seat)][kTableCount] }, 0, kTableCount);
}

bool namesCardImage(int entry)
{
    return entry >= 0 && entry < kHandSlots;
}

void hideSeatImage(Client& c, int seat, int imageIndex)
{
    if (platform::ui::Image* image = SeatCardImage(c, seat, imageIndex))
        image->setVisible(false);
}

// The seat's play before last leaves the table; its last play becomes the previous one
// and leaves the table too.
void hideOlderCards(Client& c, int s)
{
    auto& prev = c.g_nPrevTableCards[at(s)];
    auto& latest = c.g_nTableCards[at(s)];
    if (s != c.g_nOpenHandSeat) {
        for (int j = 0; j < tableCount(c.g_nPrevTableCards, s); ++j)
            if (namesCardImage(prev[at(j)]))
                hideSeatImage(c, s, prev[at(j)]);
    }
    prev[kTableCount] = latest[kTableCount];
    for (int j = 0; j < tableCount(c.g_nTableCards, s); ++j) {
        const int e = latest[at(j)];
        if (!namesCardImage(e))
            continue;
        hideSeatImage(c, s, e);
        prev[at(j)] = latest[at(j)];
    }
}

void showSpeakerSeat(Client& c, int s)
{
    if (c.g_nSpeakSeat >= 0 && c.g_nSpeakSeat != s) {
        if (platform::ui::Image* bubble = c.MainForm.Speak.at(c.g_nSpeakSeat))
            bubble->setVisible(false);
    }
    c.g_nSpeakSeat = s;
}

// Card k of the play, drawn into image i (the seat's next free one) and laid at the anchor.
void placePlayedCard(Client& c, const core::MessageFrame& msg, int s, int n, int k, int i)
{
    const std::size_t from = kPlayedCardsAt + 4 * at(k);
    const int suit = msg.byteAt(from) & 0x0F;
    const int r = msg.byteAt(from + 1);
    const int id = msg.byteAt(from + 3);
    if (s == c.g_nOpenHandSeat) {
        for (OpenCard& open : c.openhand)
            if (open.id == id)
                open.state = kOpenCardPlayed;
    }
    c.g_nLastPlayCards[at(k)] = suit + 256 * r;
    ShowCardImage(c, s, i, r + 16 * GetBitIndex(suit));

    const SeatRecord& record = c.custom[at(s)];
    // The deal gave slot i image i; a seat that was never dealt has none to move.
    const int e = record.cards[at(i)].image;
    if (platform::ui::Image* image = SeatCardImage(c, s, e)) {
        const platform::ui::Image* first = SeatCardImage(c, s, 0);
        const double left = PlayedCardLeft(record.anchorX, n, k, first ? first->Width() : 0.0, c.g_fScaleX);
        image->Move(left, record.anchorY, kSeatCardWidth * double(c.g_fScaleX),
            kSeatCardHeight * double(c.g_fScaleY));
        image->setStretch(true);
        image->setVisible(true);
        image->ZOrder(0);
    }
    c.g_nTableCards[at(s)][at(k)] = static_cast<std::int16_t>(e);
}

// The open hand's cards still in that hand, drawn again behind the cards it has played.
// A played card that matched no open card leaves one too many; the row stops at the
// seat's last image.
void redrawOpenHand(Client& c, int s)
{
    const int shown = c.g_nShownCount[at(s)];
    int h = shown;
    for (const OpenCard& open : c.openhand) {
        if (open.state != kOpenCardInHand)
            continue;
        platform::ui::Image* image = SeatCardImage(c, s, h);
        if (!image)
            break;
        ShowCardImage(c, s, h, open.rank + 16 * GetBitIndex(open.suit & 0x0F));
        image->Move(OpenHandLeft(s, h - shown, image->Width(), c.g_fScaleX, OpenHandShowing::AfterAPlay),
            OpenHandTop(s, c.g_fScaleY));
        image->setVisible(true);
        image->ZOrder(0);
        image->setStretch(false);
        ++h;
    }
}

void updateFan(Client& c, int s)
{
    platform::ui::Image& fan = c.MainForm.shanImage[s - 1];
    core::LoadResourcePicture(fan, FanPicture(c, s, c.custom[at(s)].cardCount));
    fan.setStretch(false);
    // The side seats' fans lie behind the cards; the opposite seat's in front.
    fan.ZOrder(s == 2 ? 0 : 1);
    fan.setVisible(true);
}

void markFinished(Client& c, int s)
{
    if (c.g_nFinishedCount >= 0 && c.g_nFinishedCount < 3) {
        platform::ui::Image& mark = c.MainForm.first[s];
        core::LoadResourcePicture(mark, c.PlaceGif[at(c.g_nFinishedCount)]);
        mark.setVisible(true);
        mark.ZOrder(0);
        ++c.g_nFinishedCount;
    }
    c.MainForm.shanImage[s - 1].setVisible(false);
}

} // namespace

void ShowSeatPlay(Client& c, const core::MessageFrame& msg)
{
    const int s = RelativeSeat(c, msg.seatBit());
    if (OpensNewTrick(msg.byteAt(kPlayedTrickStateAt)))
        c.g_vLastPlayType = 0;
    c.svc.rng.Randomize();
    PlayEffectSound(c, "pk/sys070.wav");
    if (s == 0)
        return;

    const int n = msg.byteAt(kPlayedCardCountAt);
    if (n > kMaxPlayedCards)
        return;

    hideOlderCards(c, s);
    c.g_vLastPlayType = msg.byteAt(kPlayedTypeAt);
    c.g_nLastPlayCount = n;
    showSpeakerSeat(c, s);

    const int sh = c.g_nShownCount[at(s)];
    for (int i = sh; i < sh + n; ++i) {
        // A play that would need a seventh image ends here, before its counts are taken.
        if (i >= kHandSlots || i < 0)
            return;
        placePlayedCard(c, msg, s, n, i - sh, i);
    }

    SeatRecord& record = c.custom[at(s)];
    c.g_nTableCards[at(s)][kTableCount] = static_cast<std::int16_t>(n);
    // A seat whose record holds fewer cards than it played (one never dealt, say) ends
    // with none rather than a negative count.
    record.cardCount = std::max(0, record.cardCount - n);
    c.g_nShownCount[at(s)] += n;

    if (record.cardCount != 0) {
        if (s == c.g_nOpenHandSeat)
            redrawOpenHand(c, s);
        else
            updateFan(c, s);
    } else {
        markFinished(c, s);
    }
}

} // namespace brask::cards
