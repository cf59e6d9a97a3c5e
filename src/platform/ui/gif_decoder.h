// The first frame of a GIF, decoded here. The table's pictures are GIFs, and Qt's
// image reader, the first time it is asked, looks up and loads its image-format plug-ins,
// which costs the client's start-up more than decoding every picture it shows; so GIFs
// take this path and only other formats go through Qt's reader.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace platform::ui::gif {

// Whether the bytes start with a GIF signature.
bool isGif(const QByteArray& bytes);
// The logical screen size from the header; an empty size when the header is cut short.
QSize screenSize(const QByteArray& bytes);

struct Frame {
    QImage image; // premultiplied ARGB, the size of the logical screen
    bool opaque;  // every pixel opaque: the frame fills the screen and no pixel is transparent
};
// The first frame drawn on the logical screen (transparent where it does not reach); nothing
// when the data are broken.
std::optional<Frame> decodeFirstFrame(const QByteArray& bytes);

} // namespace platform::ui::gif
