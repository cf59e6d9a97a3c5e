#include "core/frame_text.h"

#include "platform/text/codepage936.h"

namespace brask::core {

std::size_t WriteFrameText(MessageFrame& frame, std::size_t at, std::string_view utf8, std::size_t maxChars)
{
    std::size_t written = 0;
    std::size_t chars = 0;
    for (const auto& ch : platform::text::gbkChars(utf8)) {
        if (chars == maxChars)
            break;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(ch.gbk.data());
        if (!frame.write(at + written, { bytes, ch.gbk.size() }))
            break;
        written += ch.gbk.size();
        ++chars;
    }
    return written;
}

} // namespace brask::core
