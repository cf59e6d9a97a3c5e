#include "platform/ui/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::ui::gif {

namespace {

struct Reader {
    const QByteArray& bytes;
    qsizetype at = 0;
};

int readBytes(GifFileType* file, GifByteType* into, int wanted)
{
    auto* r = static_cast<Reader*>(file->UserData);
    const auto n = static_cast<int>(std::min<qsizetype>(wanted, r->bytes.size() - r->at));
    std::memcpy(into, r->bytes.constData() + r->at, static_cast<std::size_t>(n));
    r->at += n;
    return n;
}

struct CloseGif {
    void operator()(GifFileType* file) const { DGifCloseFile(file, nullptr); }
};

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
    if (!isGif(bytes))
        return std::nullopt;
    Reader reader { bytes };
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> file(DGifOpen(&reader, readBytes, &error));
    if (!file || file->SWidth <= 0 || file->SHeight <= 0)
        return std::nullopt;

    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(file.get(), &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE)
            return std::nullopt;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(file.get(), &code, &ext) == GIF_ERROR)
                return std::nullopt;
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK)
                    transparent = gcb.TransparentColor;
            }
            while (ext)
                if (DGifGetExtensionNext(file.get(), &ext) == GIF_ERROR)
                    return std::nullopt;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;

        if (DGifGetImageDesc(file.get()) == GIF_ERROR)
            return std::nullopt;
        const GifImageDesc& desc = file->Image;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : file->SColorMap;
        if (!map || desc.Width <= 0 || desc.Height <= 0)
            return std::nullopt;
        QRgb palette[256];
        for (int i = 0; i < 256; ++i) {
            if (i < map->ColorCount && i != transparent) {
                const GifColorType& c = map->Colors[i];
                palette[i] = qRgb(c.Red, c.Green, c.Blue);
            } else {
                palette[i] = 0; // transparent (and colours past the map)
            }
        }

        QImage image(file->SWidth, file->SHeight, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return std::nullopt;
        image.fill(Qt::transparent);
        std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
        bool sawTransparent = false;
        for (int y : rowOrder(desc.Height, desc.Interlace)) {
            if (DGifGetLine(file.get(), line.data(), desc.Width) == GIF_ERROR)
                return std::nullopt;
            const int row = desc.Top + y;
            if (row < 0 || row >= image.height())
                continue;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = 0; x < desc.Width; ++x) {
                const int column = desc.Left + x;
                const QRgb pixel = palette[line[static_cast<std::size_t>(x)]];
                sawTransparent |= pixel == 0;
                if (column >= 0 && column < image.width())
                    out[column] = pixel;
            }
        }
        const bool fills = desc.Left == 0 && desc.Top == 0 && desc.Width >= file->SWidth
            && desc.Height >= file->SHeight;
        return Frame { std::move(image), fills && !sawTransparent };
    }
}

} // namespace platform::ui::gif
