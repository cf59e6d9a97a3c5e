#include "cards/card_pictures.h"

#include "app/client.h"
#include "core/lobby_window.h"
#include "core/resource_pictures.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace brask::cards {

platform::ui::Image* SeatCardImage(Client& c, int seat, int imageIndex)
{
    if (imageIndex < 0 || imageIndex >= kHandSlots)
        return nullptr;
    table::MainForm& f = c.MainForm;
    switch (seat) {
    case 0:
        return f.cardImage0.at(imageIndex);
    case 1:
        return f.cardImage1.at(imageIndex);
    case 2:
        return f.cardImage2.at(imageIndex);
    case 3:
        return f.cardImage3.at(imageIndex);
    default:
        return nullptr;
    }
}

void ShowCardImage(Client& c, int seat, int imageIndex, int pictureIndex)
{
    if (!isValidPictureIndex(pictureIndex)) {
        // The index is checked before it selects a table entry: the table hides itself
        // and brings the lobby forward.
        c.MainForm.setWindowState(platform::ui::window_state::Minimized);
        core::RestoreLobbyWindow(c);
        return;
    }
    platform::ui::Image* image = SeatCardImage(c, seat, imageIndex);
    if (image == nullptr)
        return;
    core::LoadResourcePicture(*image, c.CardGif[static_cast<std::size_t>(pictureIndex)]);
}

const std::string& FanPicture(const Client& c, int seat, int cards)
{
    const std::array<const std::array<std::string, kHandSlots>*, 3> fans { &c.FanGif1, &c.FanGif2, &c.FanGif3 };
    const int k = std::clamp(seat, 1, 3) - 1;
    return (*fans[static_cast<std::size_t>(k)])[static_cast<std::size_t>(std::clamp(cards, 1, kHandSlots) - 1)];
}

bool IsMyCardImage(const Client& c, int imageIndex)
{
    const SeatRecord& mine = c.custom[0];
    const int count = std::clamp(mine.cardCount, 0, kHandSlots);
    for (int i = 0; i < count; ++i) {
        if (mine.cards[static_cast<std::size_t>(i)].image == imageIndex)
            return true;
    }
    return false;
}

} // namespace brask::cards
