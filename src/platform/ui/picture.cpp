#include "platform/ui/picture.h"

#include "platform/ui/gif_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QResource>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <future>
#include <optional>
#include <utility>

namespace platform::ui {

struct Picture::Data {
    std::string source;
    int width = 0;
    int height = 0;
    // The pixels: decoded at creation, or on first use for a picture from a path.
    mutable QImage image;
    mutable bool decoded = false;
    // The file's bytes, read once and kept from the look at its header until decoded.
    mutable QByteArray encoded;
    // The pixels being decoded on a worker (decodeAhead).
    mutable std::future<std::optional<gif::Frame>> ahead;
    // Known once decoded without an alpha channel, or once the pixels were scanned.
    mutable std::optional<bool> opaque;

    // Reads only the first frame, as premultiplied ARGB (what painting wants; GIF
    // transparency is kept). An image decoded without an alpha channel is opaque without a
    // look at its pixels.
    void decodeFirstFrame(QImageReader& reader) const
    {
        decoded = true;
        QImage img = reader.read();
        if (img.isNull())
            return;
        if (!img.hasAlphaChannel())
            opaque = true;
        // Converted in place where the formats allow (the GIF reader's ARGB32 and RGB32 do).
        image = std::move(img).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    void decodeGif(const QByteArray& bytes) const { takeFrame(gif::decodeFirstFrame(bytes)); }

    void takeFrame(std::optional<gif::Frame> frame) const
    {
        decoded = true;
        if (frame) {
            image = std::move(frame->image);
            if (frame->opaque)
                opaque = true;
        }
    }

    void decodeOnFirstUse() const
    {
        if (decoded)
            return;
        if (ahead.valid()) {
            takeFrame(ahead.get());
        } else if (gif::isGif(encoded)) {
            decodeGif(encoded);
        } else {
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            decodeFirstFrame(reader);
        }
        encoded = QByteArray();
    }
};

namespace {

// A resource stored as it is (pictures are, being compressed already) is used in place,
// without a copy: the program's resources live as long as it does.
std::optional<QByteArray> readPictureFile(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (name.startsWith(QLatin1Char(':'))) {
        const QResource resource(name);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size()));
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool everyPixelOpaque(const QImage& img)
{
    const int width = img.width();
    const int height = img.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

Picture Picture::fromPath(const std::string& path)
{
    if (path.empty())
        return {};
    auto d = std::make_shared<Data>();
    d->source = path;
    const std::optional<QByteArray> read = readPictureFile(path);
    if (!read)
        return {};
    d->encoded = *read;
    QBuffer buffer(&d->encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = gif::isGif(d->encoded) ? gif::screenSize(d->encoded) : reader.size();
    if (!size.isEmpty()) {
        d->width = size.width();
        d->height = size.height();
    } else {
        // A format that does not tell its size up front, or no picture at all: decode now.
        d->decodeFirstFrame(reader);
        d->encoded = QByteArray();
        if (d->image.isNull())
            return {};
        d->width = d->image.width();
        d->height = d->image.height();
    }
    Picture p;
    p.d_ = std::move(d);
    return p;
}

Picture Picture::fromBytes(const void* data, std::size_t size, std::string source)
{
    if (!data || size == 0)
        return {};
    QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(size));
    auto d = std::make_shared<Data>();
    if (gif::isGif(bytes)) {
        d->decodeGif(bytes);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        d->decodeFirstFrame(reader);
    }
    if (d->image.isNull())
        return {};
    d->source = std::move(source);
    d->width = d->image.width();
    d->height = d->image.height();
    Picture p;
    p.d_ = std::move(d);
    return p;
}

Picture Picture::solid(int width, int height, Color fill, std::string source)
{
    if (width <= 0 || height <= 0)
        return {};
    auto d = std::make_shared<Data>();
    d->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    d->image.fill(QColor(fill.r, fill.g, fill.b));
    d->decoded = true;
    d->opaque = true;
    d->source = std::move(source);
    d->width = width;
    d->height = height;
    Picture p;
    p.d_ = std::move(d);
    return p;
}

int Picture::width() const
{
    return d_ ? d_->width : 0;
}
int Picture::height() const
{
    return d_ ? d_->height : 0;
}

const std::string& Picture::source() const
{
    static const std::string none;
    return d_ ? d_->source : none;
}

bool Picture::isOpaque() const
{
    if (!d_)
        return false;
    if (!d_->opaque) {
        d_->decodeOnFirstUse();
        d_->opaque = !d_->image.isNull() && everyPixelOpaque(d_->image);
    }
    return *d_->opaque;
}

const QImage* Picture::image() const
{
    if (!d_)
        return nullptr;
    d_->decodeOnFirstUse();
    return d_->image.isNull() ? nullptr : &d_->image;
}

bool Picture::decoded() const
{
    return d_ && d_->decoded;
}

void Picture::decodeAhead() const
{
    if (!d_ || d_->decoded || d_->ahead.valid() || !gif::isGif(d_->encoded)
        || std::int64_t(d_->width) * d_->height < kDecodeAheadPixels)
        return;
    // The worker reads its own reference to the bytes; the UI thread only drops its own.
    d_->ahead = std::async(std::launch::async, [bytes = d_->encoded] { return gif::decodeFirstFrame(bytes); });
}

Picture PictureCache::load(const std::string& path)
{
    if (missing_.count(path))
        return {};
    if (auto it = pictures_.find(path); it != pictures_.end())
        return it->second;
    ++decodes_;
    Picture p = Picture::fromPath(path);
    if (p)
        pictures_.emplace(path, p);
    return p;
}

void PictureCache::insert(const std::string& path, Picture pic)
{
    missing_.erase(path);
    if (pic)
        pictures_[path] = std::move(pic);
    else
        pictures_.erase(path);
}

void PictureCache::markMissing(const std::string& path)
{
    pictures_.erase(path);
    missing_.insert(path);
}

} // namespace platform::ui
