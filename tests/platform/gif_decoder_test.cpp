// The GIF decoder of the pictures: every picture of the client's artwork decodes to the
// pixels Qt's own reader gives, and small made-up GIFs show what the artwork may lack: an
// interlaced image, a first frame smaller than the screen with a transparent colour, and
// data cut short.
#include "platform/ui/gif_decoder.h"
#include "platform/ui/picture.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace gif = platform::ui::gif;

namespace {

QImage qtFirstFrame(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool everyPixelOpaque(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255)
                return false;
    return true;
}

TEST(GifDecoder, DecodesTheArtworkAsQtDoes)
{
    int pictures = 0;
    QDirIterator it(BRASK_ART_DIR, { "*.gif" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage expected = qtFirstFrame(bytes);
        auto frame = gif::decodeFirstFrame(bytes);
        ASSERT_TRUE(frame);
        EXPECT_EQ(gif::screenSize(bytes), expected.size());
        EXPECT_EQ(frame->image, expected);
        if (frame->opaque) {
            EXPECT_TRUE(everyPixelOpaque(expected));
        }
        ++pictures;
    }
    EXPECT_GT(pictures, 200);
}

// One frame in a GIF89a, written with giflib.
struct GifShape {
    int screenWidth, screenHeight;
    int left, top, width, height;
    bool interlaced;
    int transparentIndex; // NO_TRANSPARENT_COLOR for none
    int (*pattern)(int x, int y) = [](int x, int y) { return (x + 3 * y) % 16; };
};

int appendBytes(GifFileType* file, const GifByteType* data, int n)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), n);
    return n;
}

// Pixel (x, y) of the frame has colour index pattern(x, y).
QByteArray writeGif(const GifShape& s)
{
    QByteArray out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, appendBytes, &error);
    EGifSetGifVersion(file, true);
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i)
        colours[i] = { static_cast<GifByteType>(i * 16), static_cast<GifByteType>(255 - i * 16),
            static_cast<GifByteType>(i * 7) };
    ColorMapObject* map = GifMakeMapObject(16, colours);
    EGifPutScreenDesc(file, s.screenWidth, s.screenHeight, 8, 0, map);
    if (s.transparentIndex != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock gcb { DISPOSAL_UNSPECIFIED, false, 0, s.transparentIndex };
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
    }
    EGifPutImageDesc(file, s.left, s.top, s.width, s.height, s.interlaced, nullptr);
    // An interlaced image is written in its stored order: the four passes.
    std::vector<int> rows;
    const int start[] = { 0, 4, 2, 1 }, step[] = { 8, 8, 4, 2 };
    for (int pass = 0; pass < (s.interlaced ? 4 : 1); ++pass)
        for (int y = s.interlaced ? start[pass] : 0; y < s.height; y += s.interlaced ? step[pass] : 1)
            rows.push_back(y);
    for (int y : rows) {
        std::vector<GifPixelType> line(static_cast<std::size_t>(s.width));
        for (int x = 0; x < s.width; ++x)
            line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(s.pattern(x, y));
        EGifPutLine(file, line.data(), s.width);
    }
    EGifCloseFile(file, &error);
    GifFreeMapObject(map);
    return out;
}

QRgb expectedPixel(const GifShape& s, int x, int y)
{
    const int fx = x - s.left, fy = y - s.top;
    if (fx < 0 || fy < 0 || fx >= s.width || fy >= s.height)
        return 0;
    const int index = s.pattern(fx, fy);
    if (index == s.transparentIndex)
        return 0;
    return qRgb(index * 16, 255 - index * 16, index * 7);
}

TEST(GifDecoder, PlacesTheFirstFrameOnTheScreen)
{
    const struct {
        const char* what;
        GifShape shape;
        bool opaque;
    } cases[] = {
        { "whole and opaque", { 7, 5, 0, 0, 7, 5, false, NO_TRANSPARENT_COLOR }, true },
        { "interlaced", { 5, 19, 0, 0, 5, 19, true, NO_TRANSPARENT_COLOR }, true },
        { "transparent colour", { 7, 5, 0, 0, 7, 5, false, 4 }, false },
        { "smaller than the screen", { 9, 6, 2, 1, 4, 3, false, NO_TRANSPARENT_COLOR }, false },
        // Long runs of one index: codes met before they are in the table.
        { "one colour", { 300, 200, 0, 0, 300, 200, false, NO_TRANSPARENT_COLOR, [](int, int) { return 5; } },
            true },
        // No run repeats: the table fills and the encoder clears it.
        { "noise", { 256, 256, 0, 0, 256, 256, false, NO_TRANSPARENT_COLOR,
                       [](int x, int y) { return (x * x * 7 + y * 13 + x * y) % 16; } },
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = writeGif(c.shape);
        ASSERT_TRUE(gif::isGif(bytes));
        EXPECT_EQ(gif::screenSize(bytes), QSize(c.shape.screenWidth, c.shape.screenHeight));
        auto frame = gif::decodeFirstFrame(bytes);
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->image.size(), QSize(c.shape.screenWidth, c.shape.screenHeight));
        for (int y = 0; y < c.shape.screenHeight; ++y)
            for (int x = 0; x < c.shape.screenWidth; ++x)
                ASSERT_EQ(frame->image.pixel(x, y), expectedPixel(c.shape, x, y)) << x << "," << y;
        EXPECT_EQ(frame->opaque, c.opaque);
        // Qt's reader, written apart from ours, agrees where the frame fills the screen
        // (the interlaced order included).
        if (c.shape.width == c.shape.screenWidth && c.shape.height == c.shape.screenHeight) {
            EXPECT_EQ(frame->image, qtFirstFrame(bytes));
        }
    }
}

TEST(GifDecoder, BrokenDataDecodeToNothing)
{
    const QByteArray whole = writeGif({ 8, 8, 0, 0, 8, 8, false, NO_TRANSPARENT_COLOR });
    for (qsizetype cut : { qsizetype(3), qsizetype(13), whole.size() / 2, whole.size() - 3 }) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(gif::decodeFirstFrame(whole.left(cut)));
    }
    EXPECT_FALSE(gif::decodeFirstFrame("\x89PNG\r\n\x1a\n"));
    // A header that claims a 65535 x 65535 screen.
    QByteArray huge = whole;
    huge[6] = huge[7] = huge[8] = huge[9] = '\xff';
    EXPECT_FALSE(gif::decodeFirstFrame(huge));
    const QByteArray half = whole.left(whole.size() / 2);
    EXPECT_TRUE(platform::ui::Picture::fromBytes(half.constData(), static_cast<std::size_t>(half.size())).isNull());
    // From a file, the whole header gives the size at once; the pixels then show nothing.
    const QString path = QDir::temp().filePath("brask-cut-short.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(half);
    file.close();
    const platform::ui::Picture p = platform::ui::Picture::fromPath(path.toStdString());
    QFile::remove(path);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.width(), 8);
    EXPECT_EQ(p.image(), nullptr);
}

// A picture about to be shown may decode on a worker: the pixels are the same as those
// decoded on first use.
TEST(GifDecoder, DecodingAheadGivesTheSamePixels)
{
    const auto saved = [](const char* name, const QByteArray& bytes) {
        const QString path = QDir::temp().filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    };
    const auto noise = [](int x, int y) { return (x * x * 7 + y * 13 + x * y) % 16; };
    for (const auto& [name, side] : { std::pair { "brask-ahead-large.gif", 256 }, std::pair { "brask-ahead-small.gif", 8 } }) {
        SCOPED_TRACE(name);
        const std::string path = saved(name, writeGif({ side, side, 0, 0, side, side, false, NO_TRANSPARENT_COLOR, noise }));
        const auto ahead = platform::ui::Picture::fromPath(path);
        const auto onUse = platform::ui::Picture::fromPath(path);
        QFile::remove(QString::fromStdString(path));
        ahead.decodeAhead();
        ahead.decodeAhead(); // once is enough; again changes nothing
        EXPECT_FALSE(ahead.decoded());
        ASSERT_NE(ahead.image(), nullptr);
        ASSERT_NE(onUse.image(), nullptr);
        EXPECT_EQ(*ahead.image(), *onUse.image());
        EXPECT_TRUE(ahead.isOpaque());
    }
}

// Damaged pictures (a byte changed here and there) decode to something or to nothing, and
// never read outside their data.
TEST(GifDecoder, DamagedDataAreSafe)
{
    const QByteArray whole = writeGif({ 64, 48, 0, 0, 64, 48, true, 3,
        [](int x, int y) { return (x * y + x) % 16; } });
    std::uint32_t seed = 12345;
    auto random = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        QByteArray damaged = whole;
        for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
            damaged[static_cast<qsizetype>(random() % static_cast<std::uint32_t>(damaged.size()))] =
                static_cast<char>(random() >> 24);
        if (auto frame = gif::decodeFirstFrame(damaged)) {
            EXPECT_EQ(frame->image.size(), gif::screenSize(damaged));
        }
    }
}

} // namespace
