// The two hand sorts as they act on the table (SortHandByQuads, SortHandByPoints: the
// order from sorting.h applied to a seat record and its card images) and the rows in
// which the table lays cards out: my hand row, a seat's sorted row, the cards a seat
// plays at its anchor, and an opened hand. Positions are table pixels (design pixels
// times the scale factors), computed in double precision and assigned unrounded.
#pragma once

namespace brask {
class Client;
}

namespace brask::cards {

// The played and sorted cards of seats 1..3, in design pixels.
inline constexpr int kSeatCardWidth = 80;
inline constexpr int kSeatCardHeight = 108;

// The half-width of a row of n cards that a seat's anchor centres: a seat's played cards
// start this far right of the anchor, a sorted row, my own play and my 舍 cards this far
// left of it.
double RowOffset(int n, float scaleX);

// My card in slot j of the hand row, for my cards' width W: as the deal lays it out, and
// as the rest of my hand closes up after a play or a 舍.
double HandRowLeft(int slot, double cardWidth, float scaleX);

// Card i of a row of count cards around a seat's anchor: a sorted row of seat 1..3, and
// my own play at my anchor.
double SeatRowLeft(int anchorX, int count, int slot, double cardWidth, float scaleX);

// Card k of a play of n cards by seat 1..3, right of its anchor.
double PlayedCardLeft(int anchorX, int n, int k, double cardWidth, float scaleX);

// Card i of the hand seat 1..3 has opened to me: as the deal shows it first, and as a
// play by that seat draws its remaining cards again (the left seat then starts further
// in, and the right seat's row follows the scale in both layouts).
enum class OpenHandShowing { First, AfterAPlay };
double OpenHandLeft(int seat, int i, double cardWidth, float scaleX, OpenHandShowing showing);
double OpenHandTop(int seat, float scaleY);

// Sorts slots 0 .. count - 1 of custom(seat) and shows them in the seat's card images.
// For my seat (0) the images keep their places in the hand row, a raised card stays
// raised in its new slot, and only images whose card changed are drawn again; for seats
// 1..3 every card is drawn and the row is laid out at the seat's anchor. A count above
// the six slots sorts the six; a seat outside 0..3 changes nothing.
void SortHandByQuads(Client& c, int seat, int count);
// By points (every K, 10 and 5 first); the sort button calls it for my seat.
void SortHandByPoints(Client& c, int seat, int count);

} // namespace brask::cards
