#include "platform/ui/gif_decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform::ui::gif {

namespace {

// Reads the file's blocks in order; every read is checked against the end.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes)
        : data_(reinterpret_cast<const std::uint8_t*>(bytes.constData()))
        , size_(static_cast<std::size_t>(bytes.size()))
    { }
    bool has(std::size_t n) const { return size_ - at_ >= n; }
    std::uint8_t byte() { return data_[at_++]; }
    int word()
    {
        const int value = data_[at_] | (data_[at_ + 1] << 8);
        at_ += 2;
        return value;
    }
    const std::uint8_t* take(std::size_t n)
    {
        const std::uint8_t* p = data_ + at_;
        at_ += n;
        return p;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

using Palette = std::array<QRgb, 256>;

// Far beyond any picture of the table (the largest fills a 1024 x 768 window); a damaged
// header cannot make the decoder ask for gigabytes.
constexpr std::int64_t kMaxPixels = 4096 * 4096;

bool sizeAllowed(int width, int height)
{
    return width > 0 && height > 0 && std::int64_t(width) * height <= kMaxPixels;
}

// A colour table of 2^(bits + 1) entries; the entries it lacks are transparent.
bool readColourTable(Bytes& in, int bits, Palette& palette)
{
    const std::size_t count = std::size_t(2) << bits;
    if (!in.has(3 * count))
        return false;
    palette.fill(0);
    const std::uint8_t* rgb = in.take(3 * count);
    for (std::size_t i = 0; i < count; ++i)
        palette[i] = qRgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return true;
}

// The data sub-blocks up to their terminator, joined; false when the file ends first.
bool readSubBlocks(Bytes& in, std::vector<std::uint8_t>* joined)
{
    for (;;) {
        if (!in.has(1))
            return false;
        const std::size_t n = in.byte();
        if (n == 0)
            return true;
        if (!in.has(n))
            return false;
        const std::uint8_t* p = in.take(n);
        if (joined)
            joined->insert(joined->end(), p, p + n);
    }
}

// The colour indices of an image, in stored order, from its LZW data; false when the data
// are not a valid code stream or end before every pixel has its index.
//
// The string of a table entry is the previous code's string and the first index of the
// string after it, and those lie side by side in the output already; so an entry is kept
// as the place and length of its first appearance in the output, and a code is decoded by
// copying that run forward.
bool decodeLzw(const std::vector<std::uint8_t>& data, int minCodeSize, std::vector<std::uint8_t>& out)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return false;
    constexpr int kMaxCodes = 4096;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::array<std::uint32_t, kMaxCodes> start {};
    std::array<std::uint16_t, kMaxCodes> length {};

    std::uint8_t* const output = out.data();
    const std::size_t wanted = out.size();
    std::size_t written = 0;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    bool afterClear = true;
    std::size_t previousStart = 0;
    std::size_t previousLength = 0;
    std::uint64_t bits = 0;
    int bitCount = 0;
    std::size_t at = 0;
    while (written < wanted) {
        while (bitCount < codeSize) {
            if (at == data.size())
                return false;
            bits |= std::uint64_t(data[at++]) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            afterClear = true;
            continue;
        }
        if (code == end)
            return false; // the stream ends before the image does
        const std::size_t here = written;
        std::size_t run;
        if (code < clear) {
            output[written++] = static_cast<std::uint8_t>(code);
            run = 1;
        } else if (afterClear || code > next) {
            return false;
        } else if (code < next) {
            const std::size_t from = start[static_cast<std::size_t>(code)];
            run = length[static_cast<std::size_t>(code)];
            const std::size_t n = std::min(run, wanted - written);
            std::copy_n(output + from, n, output + written);
            written += n;
        } else {
            // The entry being defined: the previous string and its own first index. The
            // copy overlaps its source, so it goes index by index.
            run = previousLength + 1;
            const std::size_t n = std::min(run, wanted - written);
            for (std::size_t i = 0; i < n; ++i)
                output[written + i] = output[previousStart + i];
            written += n;
        }
        if (!afterClear && next < kMaxCodes) {
            start[static_cast<std::size_t>(next)] = static_cast<std::uint32_t>(previousStart);
            length[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(previousLength + 1);
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        afterClear = false;
        previousStart = here;
        previousLength = run;
    }
    return true;
}

// The rows of an interlaced image in the order they are stored: four passes.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr int start[] = { 0, 4, 2, 1 };
    constexpr int step[] = { 8, 8, 4, 2 };
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            rows.push_back(y);
    return rows;
}

struct ImageDesc {
    int left, top, width, height;
    bool interlaced;
};

std::optional<Frame> drawFrame(int screenWidth, int screenHeight, const ImageDesc& desc,
    const Palette& palette, const std::vector<std::uint8_t>& indices)
{
    QImage image(screenWidth, screenHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    const bool fills = desc.left == 0 && desc.top == 0 && desc.width >= screenWidth && desc.height >= screenHeight;
    if (!fills)
        image.fill(Qt::transparent);
    // Every palette entry is either opaque or 0, so the AND of all pixels is opaque exactly
    // when every pixel is.
    QRgb all = 0xFFFFFFFFu;
    const std::uint8_t* source = indices.data();
    for (int y : rowOrder(desc.height, desc.interlaced)) {
        const int row = desc.top + y;
        const std::uint8_t* line = source;
        source += desc.width;
        if (row >= screenHeight)
            continue;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(row)) + desc.left;
        const int columns = std::min(desc.width, screenWidth - desc.left);
        QRgb rowAll = 0xFFFFFFFFu;
        for (int x = 0; x < columns; ++x) {
            const QRgb pixel = palette[line[x]];
            rowAll &= pixel;
            out[x] = pixel;
        }
        all &= rowAll;
    }
    return Frame { std::move(image), fills && qAlpha(all) == 255 };
}

} // namespace

bool isGif(const QByteArray& bytes)
{
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

QSize screenSize(const QByteArray& bytes)
{
    if (!isGif(bytes) || bytes.size() < 10)
        return {};
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    return { b[6] | (b[7] << 8), b[8] | (b[9] << 8) };
}

std::optional<Frame> decodeFirstFrame(const QByteArray& bytes)
{
    if (!isGif(bytes) || bytes.size() < 13)
        return std::nullopt;
    Bytes in(bytes);
    in.take(6);
    const int screenWidth = in.word();
    const int screenHeight = in.word();
    const std::uint8_t screenFlags = in.byte();
    in.take(2); // background colour, aspect ratio
    if (!sizeAllowed(screenWidth, screenHeight))
        return std::nullopt;
    Palette global {};
    const bool hasGlobal = screenFlags & 0x80;
    if (hasGlobal && !readColourTable(in, screenFlags & 7, global))
        return std::nullopt;

    int transparent = -1;
    for (;;) {
        if (!in.has(1))
            return std::nullopt;
        const std::uint8_t introducer = in.byte();
        if (introducer == 0x21) { // an extension: only the graphic control one matters
            if (!in.has(1))
                return std::nullopt;
            const std::uint8_t label = in.byte();
            std::vector<std::uint8_t> control;
            if (!readSubBlocks(in, label == 0xF9 ? &control : nullptr))
                return std::nullopt;
            if (control.size() >= 4)
                transparent = (control[0] & 1) ? control[3] : -1;
            continue;
        }
        if (introducer != 0x2C) // the trailer, or no GIF block: no image
            return std::nullopt;

        if (!in.has(9))
            return std::nullopt;
        ImageDesc desc {};
        desc.left = in.word();
        desc.top = in.word();
        desc.width = in.word();
        desc.height = in.word();
        const std::uint8_t flags = in.byte();
        desc.interlaced = flags & 0x40;
        Palette palette = global;
        if (flags & 0x80) {
            if (!readColourTable(in, flags & 7, palette))
                return std::nullopt;
        } else if (!hasGlobal) {
            return std::nullopt;
        }
        if (transparent >= 0)
            palette[static_cast<std::size_t>(transparent)] = 0;
        if (!sizeAllowed(desc.width, desc.height) || !in.has(1))
            return std::nullopt;
        const int minCodeSize = in.byte();
        std::vector<std::uint8_t> data;
        if (!readSubBlocks(in, &data))
            return std::nullopt;
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(desc.width) * static_cast<std::size_t>(desc.height));
        if (!decodeLzw(data, minCodeSize, indices))
            return std::nullopt;
        return drawFrame(screenWidth, screenHeight, desc, palette, indices);
    }
}

} // namespace platform::ui::gif
