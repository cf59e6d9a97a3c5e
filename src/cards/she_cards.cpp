#include "cards/she_cards.h"

#include "app/client.h"
#include "cards/card_pictures.h"
#include "cards/hand_layout.h"
#include "cards/play_selected.h"
#include "cards/she.h"

#include <array>
#include <vector>

namespace brask::cards {

namespace {

// The exposure row stands this many pixels (in any layout) above the played-cards anchor.
constexpr int kExposureRise = 60;

} // namespace

void CheckSheCards(Client& c)
{
    const SeatRecord& mine = c.custom[0];
    std::vector<Card> raised;
    std::vector<Card> hand;
    std::vector<Card> onLine;
    for (int i = 0; i < MyCardCount(c); ++i) {
        const CardSlot& slot = mine.cards[static_cast<std::size_t>(i)];
        hand.push_back(slot.value);
        if (IsRaised(c, slot.image))
            raised.push_back(slot.value);
        else if (const auto* image = c.MainForm.cardImage0.at(slot.image);
                 image && image->Top() == c.g_nHandTopY)
            onLine.push_back(slot.value);
    }
    const SheChoice choice = classifySheCards(raised, hand, onLine);
    writeSheCards(choice, c.g_nSheCards);
    if (choice.allowed())
        ShowMySheCards(c);
}

void ShowMySheCards(Client& c)
{
    table::MainForm& f = c.MainForm;
    const SeatRecord& mine = c.custom[0];
    std::array<int, kHandSlots> images {};
    std::array<Card, kHandSlots> values {};
    int n = 0;
    for (int i = 0; i < MyCardCount(c); ++i) {
        const CardSlot& slot = mine.cards[static_cast<std::size_t>(i)];
        if (IsRaised(c, slot.image)) {
            images[static_cast<std::size_t>(n)] = slot.image;
            values[static_cast<std::size_t>(n)] = slot.value;
            ++n;
        }
    }
    if (n == 0)
        return;

    for (int k = 0; k < n; ++k) {
        const int m = images[static_cast<std::size_t>(k)];
        platform::ui::Image& image = f.cardImage0[m];
        image.setVisible(false);
        image.setWidth(f.cardImage1[0].Width());
        image.setHeight(f.cardImage1[0].Height());
        image.setTop(mine.anchorY - kExposureRise);
        // Unlike a played row, the step between the cards is not scaled.
        const double left = mine.anchorX - RowOffset(n, c.g_fScaleX) + image.Width() * 0.22 * k;
        image.setLeft(static_cast<float>(left));
        image.setVisible(true);
        ShowCardImage(c, 0, m, pictureIndex(values[static_cast<std::size_t>(k)]));
        image.ZOrder(0);
        c.g_nTableCards[0][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(m);
    }
    c.g_nTableCards[0][kTableCount] = static_cast<std::int16_t>(n);
    CloseUpMyHand(c);
}

} // namespace brask::cards
