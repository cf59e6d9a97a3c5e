// Feeds arbitrary bytes to the GIF decoder, directly and as a picture made from bytes the
// way a plug-in hands them over. Other formats go to Qt's own readers, which are not ours
// to fuzz. Any crash or sanitizer report is a fault.
#include "platform/ui/gif_decoder.h"
#include "platform/ui/picture.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    using namespace platform::ui;
    gif::screenSize(bytes);
    if (auto frame = gif::decodeFirstFrame(bytes))
        frame->image.pixel(0, 0);
    if (gif::isGif(bytes)) {
        const Picture picture = Picture::fromBytes(data, size, "fuzz");
        picture.isOpaque();
    }
    return 0;
}
