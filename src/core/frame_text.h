// Writing text into a MessageFrame in code page 936 (GBK): a character is one byte below
// 0x80, or a lead byte of 0x80 or more and a trail byte. Writing never leaves the frame.
// (The dispatcher reads the server's text fields with its own readers.)
#pragma once

#include "core/message_frame.h"

#include <cstddef>
#include <string_view>

namespace brask::core {

// Writes the first maxChars characters of utf8 from byte at on, each as its GBK form (a
// single byte, or lead byte then trail byte; a character GBK cannot map is "?"). Stops
// before a character that would not fit in the frame. Returns the bytes written.
std::size_t WriteFrameText(MessageFrame& frame, std::size_t at, std::string_view utf8, std::size_t maxChars);

} // namespace brask::core
