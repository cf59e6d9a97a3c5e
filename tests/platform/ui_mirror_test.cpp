// The Qt mirror, offscreen: a grabbed form shows its images and labels where the model
// put them, a windowed child covers an image whatever the image's ZOrder, captions are
// drawn as plain text, GIF transparency shows what lies below, window flags follow the
// form, and Qt input reaches the model's handlers with the toolkit's numbers.
#include "support/temp_folder.h"
#include "support/ui_harness.h"

#include "platform/ui/qt/key_map.h"
#include "platform/ui/qt/qt_mirror.h"
#include "platform/ui/qt_font.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui = platform::ui;

namespace {

// 200 x 150 pixels, a black picture box at (8, 20) pixels of 180 x 120.
struct Table : ui::Form {
    explicit Table(ui::Toolkit& tk)
        : Form(tk, "MainForm")
    {
        setBorderless(true);
        Move(0, 0, 200 * 15, 150 * 15);
        Pic1.Move(120, 300, 180 * 15, 120 * 15);
        Pic1.setBackColor(ui::RGB(0, 0, 0));
        Red.setPicture(ui::Picture::solid(20, 20, ui::RGB(255, 0, 0)));
        Red.Move(10, 10);
        Text.Move(40, 10, 60, 20);
        Text.setBackStyle(ui::Back::Transparent);
        Text.setForeColor(ui::RGB(255, 255, 255));
        Text.setFont({ "宋体", 12, true });
        Green.setStretch(true);
        Green.setPicture(ui::Picture::solid(4, 4, ui::RGB(0, 255, 0)));
        Green.Move(100, 50, 40, 40);
        List.Move(100, 50, 40, 40);
        List.setBackColor(ui::RGB(0, 0, 255));
        List.setIntegralHeight(false);
        List.setVisible(false);
        endDesign();
    }
    ui::PictureBox Pic1 { *this, "Pic1" };
    ui::Image Red { Pic1, "Red" };
    ui::Label Text { Pic1, "Text" };
    ui::Image Green { Pic1, "Green" };
    ui::ListBox List { Pic1, "List" };
};

struct MirrorTest : ::testing::Test {
    MirrorTest() { h.toolkit.setTextMetrics(std::make_unique<ui::QtTextMetrics>()); }
    // A pixel of the grab, in Pic1's pixels.
    static QColor at(const QImage& img, int x, int y) { return img.pixelColor(8 + x, 20 + y); }

    brask::test::UiHarness h;
    ui::QtMirror mirror { h.toolkit };
    Table form { h.toolkit };
};

TEST_F(MirrorTest, GrabShowsTheImageAndTheLabelWhereTheModelPutThem)
{
    form.Text.setCaption("WW");
    form.Show();
    QImage img = mirror.grab(form);
    ASSERT_EQ(img.size(), QSize(200, 150));
    EXPECT_EQ(at(img, 15, 15), QColor(255, 0, 0));
    EXPECT_EQ(at(img, 35, 15), QColor(0, 0, 0)) << "beside the image, the table";
    int lit = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 40; x < 100; ++x)
            lit += at(img, x, y).lightness() > 128;
    EXPECT_GT(lit, 20) << "the label's white text";
    std::string path = ::testing::TempDir() + "mirror_grab.png";
    EXPECT_TRUE(mirror.savePng(form, path));
    EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(200, 150));
}

TEST_F(MirrorTest, AWindowedChildCoversAnImageWhateverTheImagesZOrder)
{
    form.Show();
    EXPECT_EQ(at(mirror.grab(form), 120, 70), QColor(0, 255, 0));
    form.List.setVisible(true);
    form.List.ZOrder(1);
    form.Green.ZOrder(0);
    EXPECT_EQ(at(mirror.grab(form), 120, 70), QColor(0, 0, 255));
}

TEST_F(MirrorTest, CaptionsAreDrawnAsPlainText)
{
    form.Red.setVisible(false);
    form.Text.setCaption("<b>x</b>");
    form.Show();
    QImage grabbed = mirror.grab(form).copy(8 + 40, 20 + 10, 60, 20);

    QImage expected(60, 20, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    QPainter p(&expected);
    p.setFont(ui::toQFont({ "宋体", 12, true }));
    p.setPen(Qt::white);
    p.drawText(
        QRect(0, 0, 60, 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("<b>x</b>"));
    p.end();
    EXPECT_EQ(grabbed.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MirrorTest, FractionalPositionsAreRoundedOnlyWhenDrawn)
{
    form.Red.setPicture(ui::Picture::solid(2, 2, ui::RGB(255, 0, 0)));
    struct Case {
        double left;
        int firstRed;
    } cases[] = { { 10.4, 10 }, { 10.6, 11 }, { 373.4375 - 300, 73 } };
    form.Show();
    for (const auto& c : cases) {
        form.Red.setLeft(c.left);
        QImage img = mirror.grab(form);
        EXPECT_NE(at(img, c.firstRed - 1, 10), QColor(255, 0, 0)) << c.left;
        EXPECT_EQ(at(img, c.firstRed, 10), QColor(255, 0, 0)) << c.left;
        EXPECT_EQ(form.Red.Left(), c.left);
    }
}

TEST_F(MirrorTest, GifTransparencyShowsWhatLiesBelow)
{
    QImage half(20, 20, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    QPainter(&half).fillRect(0, 0, 10, 20, QColor(0, 0, 255));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        half.save(&buffer, "PNG");
    }
    ui::Image over { form.Pic1, "Over" };
    over.setPicture(ui::Picture::fromBytes(png.constData(), static_cast<std::size_t>(png.size())));
    over.Move(10, 10);
    form.Show();
    QImage img = mirror.grab(form);
    EXPECT_EQ(at(img, 12, 15), QColor(0, 0, 255));
    EXPECT_EQ(at(img, 25, 15), QColor(255, 0, 0)) << "the red image below the transparent half";
}

TEST_F(MirrorTest, OnlyThePicturesItPaintsAreDecoded)
{
    brask::test::TempFolder folder;
    const std::string path = (folder.path() / "blue.png").string();
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    ASSERT_TRUE(blue.save(QString::fromStdString(path)));
    ui::Picture shown = ui::Picture::fromPath(path);
    ui::Picture hidden = ui::Picture::fromPath(path); // the same file, another picture
    ui::Image over { form.Pic1, "Over" };
    over.setPicture(shown);
    over.Move(10, 10);
    ui::Image later { form.Pic1, "Later" };
    later.setPicture(hidden);
    later.setVisible(false);
    form.Show();
    QImage img = mirror.grab(form);
    EXPECT_EQ(at(img, 15, 15), QColor(0, 0, 255));
    EXPECT_TRUE(shown.decoded());
    EXPECT_FALSE(hidden.decoded());
}

TEST_F(MirrorTest, WindowFlagsFollowTheForm)
{
    form.setTopmost(true);
    form.setShowInTaskbar(false);
    form.setOpacity(200);
    form.Show();
    QWidget* w = mirror.windowOf(form);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_NEAR(w->windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_TRUE(w->isVisible());
    form.setTopmost(false); // changed while shown: still shown
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
    form.setWindowState(ui::window_state::Minimized);
    EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
    form.setWindowState(ui::window_state::Normal);
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
    form.Hide();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MirrorTest, QtInputReachesTheModelsHandlers)
{
    std::vector<std::string> log;
    form.Red.onClick = [&] { log.push_back("Red.Click"); };
    form.Pic1.onKeyDown = [&](int& code, int shift) {
        log.push_back("Pic1.KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    form.Show();
    mirror.flush();
    QWidget* surface = mirror.widgetOf(form.Pic1);
    ASSERT_NE(surface, nullptr);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    form.Pic1.SetFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(surface, &f1);
    QKeyEvent altC(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"));
    QApplication::sendEvent(surface, &altC);
    EXPECT_EQ(log, (std::vector<std::string> { "Red.Click", "Pic1.KeyDown 112 0", "Pic1.KeyDown 67 4" }));
}

struct Inputs : ui::Form {
    explicit Inputs(ui::Toolkit& tk)
        : Form(tk, "Inputs")
    {
        Move(0, 0, 300 * 15, 200 * 15);
        setScaleMode(ui::Scale::Pixels);
        Chat.Move(10, 10, 200, 24);
        Chat.setMaxLength(3);
        Rows.Move(10, 50, 200, 100);
        for (const char* r : { "one", "two", "three" })
            Rows.AddItem(r);
        endDesign();
    }
    ui::TextBox Chat { *this, "Chat" };
    ui::ListBox Rows { *this, "Rows" };
};

TEST(Mirror, TypingInTheTextWidgetEditsTheModel)
{
    brask::test::UiHarness h;
    ui::QtMirror mirror { h.toolkit };
    Inputs form { h.toolkit };
    std::vector<int> presses;
    form.Chat.onKeyPress = [&](int& a) { presses.push_back(a); };
    form.Show();
    mirror.flush();
    auto* edit = qobject_cast<QLineEdit*>(mirror.widgetOf(form.Chat));
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(h.toolkit.focusedControl(), &form.Chat);
    for (const char* t : { "a", "b", "c", "d" }) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (t[0] - 'a'), Qt::NoModifier, QString::fromLatin1(t));
        QApplication::sendEvent(edit, &key);
    }
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &back);
    mirror.flush();
    EXPECT_EQ(form.Chat.Text(), "ab");
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_EQ(presses, (std::vector<int> { 'a', 'b', 'c', 'd', 8 }));
}

TEST(Mirror, ClickingAListRowSelectsItThroughTheModel)
{
    brask::test::UiHarness h;
    ui::QtMirror mirror { h.toolkit };
    Inputs form { h.toolkit };
    std::vector<int> clicks;
    form.Rows.onClick = [&] { clicks.push_back(form.Rows.ListIndex()); };
    form.Show();
    mirror.flush();
    auto* list = qobject_cast<QListWidget*>(mirror.widgetOf(form.Rows));
    ASSERT_NE(list, nullptr);
    QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    mirror.flush();
    EXPECT_EQ(clicks, (std::vector<int> { 1 }));
    EXPECT_EQ(list->currentRow(), 1);
    form.Rows.setListIndex(2);
    mirror.flush();
    EXPECT_EQ(list->currentRow(), 2);
}

TEST(KeyMap, QtKeysBecomeVirtualKeyCodes)
{
    struct Case {
        int qt;
        Qt::KeyboardModifiers mods;
        int vk;
    } cases[] = {
        { Qt::Key_Escape, {}, 27 },
        { Qt::Key_F1, {}, 112 },
        { Qt::Key_F6, {}, 117 },
        { Qt::Key_Alt, {}, 18 },
        { Qt::Key_Return, {}, 13 },
        { Qt::Key_Enter, Qt::KeypadModifier, 13 },
        { Qt::Key_Backspace, {}, 8 },
        { Qt::Key_C, {}, 67 },
        { Qt::Key_5, {}, 53 },
        { Qt::Key_5, Qt::KeypadModifier, 101 },
        { Qt::Key_Left, {}, 37 },
        { Qt::Key_Down, {}, 40 },
        { Qt::Key_Delete, {}, 46 },
        { Qt::Key_unknown, {}, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::virtualKeyFromQt(c.qt, c.mods), c.vk) << c.qt;
    EXPECT_EQ(ui::shiftMaskFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ui::buttonsFromQt(Qt::RightButton | Qt::MiddleButton), 6);
}

} // namespace
