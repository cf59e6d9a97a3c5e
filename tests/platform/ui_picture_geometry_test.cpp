// Geometry, pictures and stacking of the control model: fractional positions are kept,
// an unstretched image takes its picture's size, a failed load keeps the old picture,
// graphical controls stay below windowed ones and ZOrder moves only within a layer.
#include "support/temp_folder.h"
#include "support/ui_harness.h"

#include "platform/ui/ui.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ui = platform::ui;

namespace {

// A 4 x 4 two-frame GIF: frame 1 is red on the left half and transparent on the right,
// frame 2 all blue.
const std::uint8_t kTwoFrameGif[] = { 0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0x81, 0x00,
    0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x21, 0xFF, 0x0B, 0x4E,
    0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9,
    0x04, 0x09, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02,
    0x0A, 0x4C, 0x08, 0x30, 0x21, 0xC0, 0x84, 0x00, 0x13, 0x02, 0x2C, 0x00, 0x21, 0xF9, 0x04, 0x08, 0x0A,
    0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x0A, 0xDC, 0xB8,
    0x71, 0xE3, 0xC6, 0x8D, 0x1B, 0x37, 0x6E, 0x2C, 0x00, 0x3B };

struct Table : ui::Form {
    explicit Table(ui::Toolkit& tk)
        : Form(tk, "MainForm")
    {
        setBorderless(true);
        Move(0, 0, 15600, 11940);
        Pic1.Move(120, 300, 15360, 11520);
        endDesign();
    }
    ui::PictureBox Pic1 { *this, "Pic1" };
    ui::Image Card { Pic1, "Card" };
    ui::Image Tip { *this, "Tip" }; // on the form, in twips
    ui::Label Caption { Pic1, "Caption" };
    ui::ListBox Ticker { Pic1, "Ticker" };
};

struct ModelTest : ::testing::Test {
    brask::test::UiHarness h;
    Table form { h.toolkit };
};

TEST_F(ModelTest, FractionalGeometryReadsBackExactlyAsAssigned)
{
    // Values of the small layout: each is a product or chain of products of 0.78125.
    const double cases[][4] = {
        { 373.4375, 367.1875, 46.875, 31.25 },
        { 560.9375, 571.09375, 46.875, 23.4375 },
        { 488.28125, 541.75, 0.1, 1e-3 },
        { -12.5, 0, 273.4375, 13.0 / 3.0 },
    };
    for (const auto& c : cases) {
        form.Card.Move(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(form.Card.Left(), c[0]);
        EXPECT_EQ(form.Card.Top(), c[1]);
        EXPECT_EQ(form.Card.Width(), c[2]);
        EXPECT_EQ(form.Card.Height(), c[3]);
    }
    form.setLeft(1234.5);
    EXPECT_EQ(form.Left(), 1234.5);
}

TEST_F(ModelTest, UnstretchedImageTakesItsPictureSizeInItsContainersUnits)
{
    auto pic = ui::Picture::solid(92, 122, ui::RGB(1, 2, 3));
    form.Card.Move(10, 10, 80, 108);
    form.Card.setPicture(pic);
    EXPECT_EQ(form.Card.Width(), 92); // pixels in Pic1
    EXPECT_EQ(form.Card.Height(), 122);

    form.Tip.setPicture(pic); // twips on the form
    EXPECT_EQ(form.Tip.Width(), 92 * 15);
    EXPECT_EQ(form.Tip.Height(), 122 * 15);
}

TEST_F(ModelTest, StretchedImageKeepsItsSizeUntilStretchIsSwitchedOff)
{
    form.Card.setStretch(true);
    form.Card.Move(0, 0, 80, 108);
    form.Card.setPicture(ui::Picture::solid(92, 122, ui::RGB(0, 0, 0)));
    EXPECT_EQ(form.Card.Width(), 80);
    EXPECT_EQ(form.Card.Height(), 108);
    form.Card.setStretch(false);
    EXPECT_EQ(form.Card.Width(), 92);
    EXPECT_EQ(form.Card.Height(), 122);
}

TEST_F(ModelTest, FailedLoadKeepsTheOldPictureAndSize)
{
    auto& cache = h.toolkit.pictures();
    cache.insert(":/brask/res/178.gif", ui::Picture::solid(66, 38, ui::RGB(9, 9, 9), "178"));
    ASSERT_TRUE(form.Card.LoadPicture(":/brask/res/178.gif"));
    ui::Picture before = form.Card.Picture();

    cache.markMissing(":/brask/res/179.gif");
    EXPECT_FALSE(form.Card.LoadPicture(":/brask/res/179.gif"));
    EXPECT_FALSE(form.Card.LoadPicture("/no/such/file.gif"));
    EXPECT_EQ(form.Card.Picture(), before);
    EXPECT_EQ(form.Card.Width(), 66);
    EXPECT_FALSE(form.Pic1.LoadPicture("/no/such/file.gif"));
}

TEST_F(ModelTest, CacheDecodesAPathOnce)
{
    auto& cache = h.toolkit.pictures();
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(Qt::red);
    std::string path = ::testing::TempDir() + "cache_once.png";
    ASSERT_TRUE(img.save(QString::fromStdString(path)));
    ui::Picture a = cache.load(path);
    ui::Picture b = cache.load(path);
    EXPECT_EQ(cache.decodes(), 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.width(), 3);
    EXPECT_EQ(a.height(), 2);
}

TEST(Picture, KeepsTheFirstGifFrameAndItsTransparency)
{
    ui::Picture p = ui::Picture::fromBytes(kTwoFrameGif, sizeof kTwoFrameGif, "two frames");
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.width(), 4);
    EXPECT_EQ(p.height(), 4);
    EXPECT_FALSE(p.isOpaque());
    QColor left = p.image()->pixelColor(0, 0);
    QColor right = p.image()->pixelColor(3, 3);
    EXPECT_EQ(left, QColor(255, 0, 0));
    EXPECT_EQ(right.alpha(), 0);
    EXPECT_EQ(p.source(), "two frames");
}

// A picture loaded from a file tells its size at once, so that an unstretched image takes
// it on assignment, and decodes its pixels only when they are asked for.
TEST_F(ModelTest, APathsPictureHasItsSizeAtOnceAndItsPixelsOnFirstUse)
{
    brask::test::TempFolder folder;
    const std::string gif = (folder.path() / "two_frames.gif").string();
    {
        QFile file(QString::fromStdString(gif));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif);
    }
    const auto savedPng = [&](const char* name, const QColor& fill) {
        QImage img(3, 2, QImage::Format_ARGB32);
        img.fill(fill);
        const std::string path = (folder.path() / name).string();
        EXPECT_TRUE(img.save(QString::fromStdString(path)));
        return path;
    };
    const struct {
        std::string path;
        int width, height;
        bool opaque;
        QColor topLeft;
    } cases[] = {
        { gif, 4, 4, false, QColor(255, 0, 0) },
        { savedPng("opaque.png", QColor(0, 0, 255)), 3, 2, true, QColor(0, 0, 255) },
        { savedPng("clear.png", QColor(0, 0, 0, 0)), 3, 2, false, QColor(0, 0, 0, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ui::Picture p = ui::Picture::fromPath(c.path);
        ASSERT_FALSE(p.isNull());
        form.Tip.setPicture(p);
        EXPECT_EQ(form.Tip.Width(), c.width * ui::kTwipsPerPixel);
        EXPECT_EQ(form.Tip.Height(), c.height * ui::kTwipsPerPixel);
        EXPECT_FALSE(p.decoded());
        EXPECT_EQ(p.isOpaque(), c.opaque);
        EXPECT_TRUE(p.decoded());
        ASSERT_NE(p.image(), nullptr);
        EXPECT_EQ(p.image()->size(), QSize(c.width, c.height));
        EXPECT_EQ(p.image()->pixelColor(0, 0), c.topLeft);
    }
}

TEST(Picture, UndecodableBytesGiveNoPicture)
{
    const char junk[] = "not a picture";
    EXPECT_TRUE(ui::Picture::fromBytes(junk, sizeof junk).isNull());
    EXPECT_TRUE(ui::Picture::fromBytes(nullptr, 0).isNull());
    EXPECT_TRUE(ui::Picture::fromPath("").isNull());
    brask::test::TempFolder folder;
    const std::string junkFile = (folder.path() / "junk.gif").string();
    QFile file(QString::fromStdString(junkFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(junk, sizeof junk);
    file.close();
    EXPECT_TRUE(ui::Picture::fromPath(junkFile).isNull());
}

std::vector<std::string> names(const std::vector<ui::Control*>& layer)
{
    std::vector<std::string> out;
    for (auto* c : layer)
        out.push_back(c->Name());
    return out;
}

TEST_F(ModelTest, GraphicalControlsStayBelowWindowedOnesWhateverTheirZOrder)
{
    form.Ticker.Move(100, 100, 50, 50);
    form.Caption.Move(100, 100, 50, 50);
    form.Ticker.ZOrder(1);
    form.Caption.ZOrder(0);
    EXPECT_EQ(form.Pic1.hitTest(120, 120), &form.Ticker);
    EXPECT_EQ(names(form.Pic1.windowedChildren()), (std::vector<std::string> { "Ticker" }));
    EXPECT_EQ(names(form.Pic1.graphicalChildren()), (std::vector<std::string> { "Card", "Caption" }));
}

TEST_F(ModelTest, ZOrderMovesWithinTheLayer)
{
    ui::Image b { form.Pic1, "B" };
    ui::Image c { form.Pic1, "C" };
    // Layer starts Card, Caption, B, C (creation order, back to front).
    struct Step {
        ui::Control* control;
        int position;
        std::vector<std::string> expected;
    } steps[] = {
        { &form.Card, 0, { "Caption", "B", "C", "Card" } },
        { &c, 1, { "C", "Caption", "B", "Card" } },
        { &b, 0, { "C", "Caption", "Card", "B" } },
        { &b, 0, { "C", "Caption", "Card", "B" } },
    };
    for (const auto& s : steps) {
        s.control->ZOrder(s.position);
        EXPECT_EQ(names(form.Pic1.graphicalChildren()), s.expected);
    }
}

TEST_F(ModelTest, PictureBoxScaleIsItsInsideInItsOwnUnits)
{
    EXPECT_EQ(form.Pic1.ScaleWidth(), 1024);
    EXPECT_EQ(form.Pic1.ScaleHeight(), 768);
    form.Pic1.setBorderStyle(ui::Border::FixedSingle);
    EXPECT_EQ(form.Pic1.ScaleWidth(), 1022);
    EXPECT_EQ(form.ScaleWidth(), 15600);
    form.setScaleMode(ui::Scale::Pixels);
    EXPECT_EQ(form.ScaleWidth(), 1040);
}

TEST_F(ModelTest, AssigningThePictureStartsTheDrawingAfresh)
{
    auto opaque = ui::Picture::solid(1024, 768, ui::RGB(0, 128, 0));
    auto small = ui::Picture::solid(10, 10, ui::RGB(0, 0, 255));
    form.Pic1.PaintPicture(small, 5, 5);
    form.Pic1.PaintPicture(opaque, 0, 0, 1024, 768);
    EXPECT_EQ(form.Pic1.canvas().painted.size(), 1u); // hidden by the full opaque copy
    form.Pic1.PaintPicture(small, 5, 5);
    EXPECT_EQ(form.Pic1.canvas().painted.size(), 2u);
    form.Pic1.setPicture({});
    EXPECT_TRUE(form.Pic1.canvas().painted.empty());
    form.Pic1.PaintPicture(small, 0, 0);
    form.Pic1.Cls();
    EXPECT_TRUE(form.Pic1.canvas().painted.empty());
}

TEST_F(ModelTest, AutoSizeLabelFitsItsCaptionAndKeepsItLiteral)
{
    form.Caption.setAutoSize(true);
    form.Caption.setCaption("<b>x</b>");
    EXPECT_EQ(form.Caption.Caption(), "<b>x</b>");
    EXPECT_EQ(form.Caption.Width(), 8 * 8);
    EXPECT_EQ(form.Caption.Height(), 16);
    form.Caption.setCaption("ab\r\nabcd");
    EXPECT_EQ(form.Caption.Width(), 4 * 8);
    EXPECT_EQ(form.Caption.Height(), 32);

    ui::Label onForm { form, "OnForm" };
    onForm.setAutoSize(true);
    onForm.setCaption("Brask");
    EXPECT_EQ(onForm.Width(), 5 * 8 * 15);
}

TEST_F(ModelTest, IntegralHeightListReportsTheHeightItTook)
{
    // Rows are 16 pixels; a single border adds 2.
    const double cases[][2] = { { 13, 18 }, { 40, 34 }, { 50, 50 }, { 2, 18 } };
    for (const auto& c : cases) {
        form.Ticker.setHeight(c[0]);
        EXPECT_EQ(form.Ticker.Height(), c[1]) << "asked " << c[0];
    }
    form.Ticker.setBorderStyle(ui::Border::None);
    form.Ticker.setHeight(13);
    EXPECT_EQ(form.Ticker.Height(), 16);
    form.Ticker.setIntegralHeight(false);
    form.Ticker.setHeight(13);
    EXPECT_EQ(form.Ticker.Height(), 13);
}

} // namespace
