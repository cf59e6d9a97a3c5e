// Showing received chat: ShowChatMessage turns a received ChatMsg into the line shown in
// the chat log (Talk's Text1) and the two-line ticker (Sysmsg) at the bottom of the table,
// plays the sender's phrase voice when the frame asks for it, and starts the chat-log
// button's blink for a line from another seat. The log and the ticker helpers are there
// for every other line that goes the same way.
#pragma once

#include "core/message_frame.h"

#include <cstddef>
#include <string>

namespace brask {
class Client;
}

namespace brask::side {

// The received ChatMsg's fields.
inline constexpr std::size_t kChatVoiceFlagAt = 9;
inline constexpr std::size_t kChatTargetAt = 11;
inline constexpr std::size_t kChatVoiceLetterAt = 13;
inline constexpr std::size_t kChatVoiceNumberAt = 15;
inline constexpr std::size_t kChatTextAt = 16;
inline constexpr std::size_t kChatTextBytes = 200; // bytes 16..215

// The chat log wraps at this many display columns (a double-byte character takes two).
inline constexpr int kChatLogColumns = 44;
// The ticker shows the first characters of a line.
inline constexpr std::size_t kTickerChars = 45;
// Blink steps of the chat-log button after a line from another seat.
inline constexpr int kChatBlinkSteps = 8;

// A chat line (no props envelope): a system line (seat bit 0) as it was sent; a player's
// line with names, "你" for me and the banned words taken out, after the sender's voice.
void ShowChatMessage(Client& c, const core::MessageFrame& message);

// Adds the line to the chat log, wrapped, and scrolls the log so that its last row is the
// top row shown.
void AppendToChatLog(Client& c, const std::string& line);

// Writes the line into the ticker: into Sysmsg(0) while that is empty, then into
// Sysmsg(1); once both hold a line the older one moves up.
void PutOnTicker(Client& c, const std::string& line);

// PutOnTicker with the first 45 characters of the line.
void ShowOnTicker(Client& c, const std::string& line);

} // namespace brask::side
