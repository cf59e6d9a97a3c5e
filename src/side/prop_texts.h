// What the props plug-in and the treasure chests write on the table: plug-in messages into
// the chat log and the two-line ticker (AddPropMessage), plug-in texts on the prop label
// LbProp with their own rectangle, style and self-hiding timer (ShowPropText), and the
// prize texts of a chest show, counted up step by step (ShowPrizeText). AnsiWidth is the
// display width they all measure with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brask {
class Client;
}

namespace brask::side {

// Display columns: 2 for a character that takes two bytes in code page 936, 1 for any
// other (a character beyond U+FFFF counts as its two UTF-16 halves, 1 each).
int AnsiWidth(std::string_view text);
// The chest and prize texts take each display column as 14 pixels wide.
inline constexpr int kPropPixelsPerColumn = 14;

// The lines of a plug-in's "|"-separated list, in order; an empty list is one empty line.
std::vector<std::string> SplitPropLines(std::string_view lines);

// Gives LbProp a rectangle of its own (in table pixels) that its text no longer resizes.
void PlacePropLabel(Client& c, double left, double top, double width, double height);

// A plug-in message: the whole text into the chat log (wrapped, scrolled to its last
// row), then text is cut to its first 45 characters and goes to the ticker.
void AddPropMessage(Client& c, std::string& text);

// The indices of ShowPropText's geometry and style.
namespace prop_geometry {
inline constexpr std::size_t Width = 0;
inline constexpr std::size_t Height = 1;
inline constexpr std::size_t Left = 2;
inline constexpr std::size_t Top = 3;
} // namespace prop_geometry
namespace prop_style {
inline constexpr std::size_t IntervalMs = 0;
inline constexpr std::size_t Repeats = 1;
inline constexpr std::size_t FontSize = 2;
inline constexpr std::size_t Colour = 3; // 0x00BBGGRR
inline constexpr std::size_t Alignment = 4; // 0 left, 1 right, 2 centre
} // namespace prop_style

// A plug-in text on LbProp in the rectangle of geometry (width, height, left, top; a
// geometry of fewer than four does nothing) with the style's font size, colour and
// alignment. With an interval and a repeat count both above 0 the text hides itself after
// that many TimerProp ticks of that interval; otherwise it stays until replaced. A style
// value missing from the list counts as 0; a font size or alignment the label cannot take
// leaves that property as it was.
void ShowPropText(Client& c, const std::string& text, const std::vector<std::int32_t>& geometry,
    const std::vector<std::int32_t>& style);

// ShowPrizeText's step -1: lay the prize label out for the amounts and lines to come.
inline constexpr int kPreparePrizeText = -1;

// The prize texts of a chest show on LbProp. kPreparePrizeText sizes and places the label
// for the prizes in Prop_ScoreAdjust and Prop_PrizeInfo; a step below Prop_AnimSteps shows
// every amount as far as the count-up has come and moves it on by one step; a later step
// shows the exact amounts and further lines, and writes them to the chat log and the
// ticker.
void ShowPrizeText(Client& c, int step);

// The label part of a TimerProp tick, for a tick in which the count-up does not run (the
// timer is already off): counts a self-hiding plug-in text's ticks and, at its limit,
// empties and hides the label and leaves the timer off; before it, switches the timer on
// again.
void PropLabelTimerTick(Client& c);

} // namespace brask::side
