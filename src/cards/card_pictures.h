// Card faces on the table: ShowCardImage draws the picture of a card (by its picture
// index) into one image of one seat's card images and refuses an index that names no
// card; IsMyCardImage tells whether one of my card images belongs to my hand. The seat's
// image arrays are reached through SeatCardImage, which gives nothing for a seat or an
// image index that does not exist.
#pragma once

#include "platform/ui/image.h"

#include <string>

namespace brask {
class Client;
}

namespace brask::cards {

// Image imageIndex (0..5) of relative seat seat's card images cardImage0..cardImage3;
// nullptr for any other seat or index.
platform::ui::Image* SeatCardImage(Client& c, int seat, int imageIndex);

// Draws the card picture pictureIndex (16 x suit index + rank) into image imageIndex of
// seat's card images. Position, size, visibility and stretching stay as they are. An
// index that names no picture can only come from a server's card data: the table window
// is minimised, the lobby window restored (which ends the process when it is gone) and
// nothing is drawn. A picture that cannot be had leaves the image as it was.
void ShowCardImage(Client& c, int seat, int imageIndex, int pictureIndex);

// The face-down fan of seat 1..3 for a hand of cards cards (its id table entry; a count
// outside 1..6 gives the nearest fan).
const std::string& FanPicture(const Client& c, int seat, int cards);

// True when one of my slots 0 .. cardCount - 1 is shown by image imageIndex.
bool IsMyCardImage(const Client& c, int imageIndex);

} // namespace brask::cards
