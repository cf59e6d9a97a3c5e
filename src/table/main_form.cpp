#include "table/main_form.h"

#include "core/resource_pictures.h"
#include "table/table_pictures.h"

#include <string>

namespace brask::table {

namespace {

// Every label of the table draws on what lies below it.
void Transparent(ui::Label& label, ui::Color fore)
{
    label.setBackStyle(ui::Back::Transparent);
    label.setForeColor(fore);
}

ui::Font Song(double points, bool bold = false)
{
    ui::Font f;
    f.Name = "宋体";
    f.Size = points;
    f.Bold = bold;
    return f;
}

constexpr ui::Color kSeatText = ui::RGB(128, 255, 255);
constexpr ui::Color kTickerText = ui::RGB(128, 255, 128);
constexpr ui::Color kGreen = ui::RGB(0, 255, 0);
constexpr ui::Color kYellow = ui::RGB(255, 255, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);

} // namespace

MainForm::MainForm(ui::Toolkit& toolkit)
    : ui::Form(toolkit, "MainForm")
    , Pic1(*this, "Pic1")
    , Pic2(*this, "Pic2")
    , pic3(*this, "pic3")
    , pic4(*this, "pic4")
    , Tou(Pic1, "Tou")
    , Nid(Pic1, "Nid")
    , Cash(Pic1, "Cash")
    , Level(Pic1, "Level")
    , OK(Pic1, "OK")
    , first(Pic1, "first")
    , Speak(Pic1, "Speak", 4)
    , img_dizhu(Pic1, "img_dizhu", 4)
    , AnNiu(Pic1, "AnNiu")
    , Operation(Pic1, "Operation")
    , btnJiaofen(Pic1, "btnJiaofen")
    , cardImage0(Pic1, "cardImage0")
    , cardImage1(Pic1, "cardImage1")
    , cardImage2(Pic1, "cardImage2")
    , cardImage3(Pic1, "cardImage3")
    , shanImage(Pic1, "shanImage", 3)
    , Location(Pic1, "Location")
    , imgLocation(Pic1, "imgLocation")
    , jiaoPaiImg(Pic1, "jiaoPaiImg")
    , jiaoTypeLb(Pic1, "jiaoTypeLb")
    , jiaoLb(Pic1, "jiaoLb", 2)
    , NoSpeakImg(Pic1, "NoSpeakImg")
    , Bird(Pic1, "Bird")
    , Time_Img(Pic1, "Time_Img")
    , Number(Pic1, "Number")
    , Imgwealth(Pic1, "Imgwealth")
    , lbwealth(Pic1, "lbwealth")
    , lbfont(Pic1, "lbfont", 3)
    , ImgShuffle(Pic1, "ImgShuffle")
    , LblShuffle(Pic1, "LblShuffle")
    , lblBeishu(Pic1, "lblBeishu")
    , lblDifen(Pic1, "lblDifen")
    , Sysmsg(Pic1, "Sysmsg", 2)
    , Chat(Pic1, "Chat")
    , Lbchat(Pic1, "Lbchat")
    , imgword1(Pic1, "imgword1")
    , imgword2(Pic1, "imgword2")
    , Bank(Pic1, "Bank")
    , ImgProp(Pic1, "ImgProp")
    , LbProp(Pic1, "LbProp")
    , imgDilan(Pic1, "imgDilan")
    , imgDinglan(Pic1, "imgDinglan")
    , WebBrowser1(Pic1, "WebBrowser1")
    , WebBrowser2(Pic1, "WebBrowser2")
    , Skin(*this, "Skin")
    , ImgIcon(*this, "ImgIcon")
    , LbMove(*this, "LbMove")
    , lcaption(*this, "lcaption")
    , ImgClose(*this, "ImgClose", 4)
    , ImgMin(*this, "ImgMin", 4)
    , TimerBong(toolkit.clock(), "TimerBong", 50)
    , TimerKeepAlive(toolkit.clock(), "TimerKeepAlive", 5000)
    , TimerChat(toolkit.clock(), "TimerChat", 800)
    , TimerProp(toolkit.clock(), "TimerProp", 50)
    , Timerformer(toolkit.clock(), "Timerformer", 2000)
    , TimerShuffle(toolkit.clock(), "TimerShuffle", 1000)
{
    designWindow();
    designSeats();
    designButtons();
    designCards();
    designPanelAndBadges();
    designChatAndTicker();
    designPropsAndBars();
    designChrome();
    designStacking();
    endDesign();
}

// The window: borderless and minimised, 1024 x 768 pixels (in twips), and the table
// surface over all of it with the large table as its picture. The hidden picture boxes
// hold the other tables.
void MainForm::designWindow()
{
    ui::Toolkit& tk = toolkit();
    setBorderless(true);
    setWindowState(ui::window_state::Minimized);
    setCaption("Brask");
    Move(0, 0, 1024 * ui::kTwipsPerPixel, 768 * ui::kTwipsPerPixel);
    setIcon(DesignPicture(tk, "icon"));

    struct Surface {
        ui::PictureBox& box;
        const char* picture;
        int width, height; // pixels
        bool visible;
    };
    for (const Surface& s :
        { Surface { Pic1, "Pic1", 1024, 768, true }, Surface { Pic2, "Pic2", 800, 600, false },
            Surface { pic3, "pic3", 1024, 768, false }, Surface { pic4, "pic4", 1024, 768, false } }) {
        s.box.Move(0, 0, s.width * ui::kTwipsPerPixel, s.height * ui::kTwipsPerPixel);
        s.box.setBorderStyle(ui::Border::None);
        s.box.setScaleMode(ui::Scale::Pixels);
        s.box.setPicture(DesignPicture(tk, s.picture));
        s.box.setVisible(s.visible);
    }
}

// Avatar, name, coin and level lines, ready and place marks and speech bubbles of the
// local seat; the layout copies member 0 for the other seats.
void MainForm::designSeats()
{
    ui::Toolkit& tk = toolkit();
    Tou[0].setStretch(true);
    Tou[0].setPicture(tk.pictures().load(core::ResourcePicturePath(240)));
    Tou[0].Move(10, 668, 85, 90);

    // Name and coins in the table's default font; the level title in 宋体 10.5.
    Nid[0].Move(181, 700, 161, 25);
    Cash[0].Move(181, 724, 161, 17);
    Level[0].Move(181, 744, 161, 17);
    Level[0].setFont(Song(10.5));
    for (ui::Label* l : { &Nid[0], &Cash[0], &Level[0] }) {
        Transparent(*l, kSeatText);
        l->setCaption("");
    }

    OK[0].setPicture(tk.pictures().load(core::ResourcePicturePath(280)));
    OK[0].Move(460, 630);
    OK[0].setVisible(false);
    first[0].setPicture(tk.pictures().load(core::ResourcePicturePath(360)));
    first[0].Move(460, 630);
    first[0].setVisible(false);

    const double bubbleAt[4][2] = { { 94, 513 }, { 8, 280 }, { 364, 77 }, { 936, 280 } };
    for (int i = 0; i < 4; ++i) {
        Speak[i].setStretch(true);
        Speak[i].Move(bubbleAt[i][0], bubbleAt[i][1], 81, 81);
        Speak[i].setVisible(false);
    }
    // Start-up hides these; they have no picture.
    for (int i = 0; i < 4; ++i)
        img_dizhu[i].setStretch(true);
}

// Main, play and declaration buttons get their pictures from the layout; the props store
// and the quick-phrase tabs carry theirs from the design.
void MainForm::designButtons()
{
    ui::Toolkit& tk = toolkit();
    const ui::Picture hand = DesignPicture(tk, "hand");

    AnNiu[0].setStretch(true);
    AnNiu[0].Move(573, 730, 50, 30);
    Operation[0].setStretch(true);
    Operation[0].Move(400, 470, 60, 40);
    btnJiaofen[0].Move(176, 470, 66, 38);

    Bank.setStretch(true);
    Bank.setPicture(tk.pictures().load(core::ResourcePicturePath(600)));
    Bank.Move(698, 659, 55, 31);
    Bank.setToolTipText("单击打开您的道具仓库");
    Bank.setMousePointer(ui::Cursor::Custom);
    Bank.setMouseIcon(hand);

    struct Tab {
        ui::Image& image;
        int id;
        double top;
    };
    for (const Tab& t : { Tab { imgword1, 516, 659 }, Tab { imgword2, 517, 675 } }) {
        t.image.setStretch(true);
        t.image.setPicture(tk.pictures().load(core::ResourcePicturePath(t.id)));
        t.image.Move(640, t.top, 57, 13);
        t.image.setMousePointer(ui::Cursor::Custom);
        t.image.setMouseIcon(hand);
    }
}

// Card images of the four seats and the three face-down fans, all hidden until a deal.
void MainForm::designCards()
{
    const ui::Picture hand = DesignPicture(toolkit(), "hand");
    for (ui::ControlArray<ui::Image>* cards : { &cardImage0, &cardImage1, &cardImage2, &cardImage3 }) {
        ui::Image& card = (*cards)[0];
        card.setStretch(true);
        card.setVisible(false);
        if (cards == &cardImage0) {
            card.Move(0, 0, 90, 120);
            card.setMousePointer(ui::Cursor::Custom);
            card.setMouseIcon(hand);
        } else {
            card.Move(0, 0, 80, 108);
        }
    }
    const double fanAt[3][2] = { { 0, 240 }, { 400, 85 }, { 860, 240 } };
    for (int k = 0; k < 3; ++k) {
        shanImage[k].Move(fanAt[k][0], fanAt[k][1], 170, 200);
        shanImage[k].setVisible(false);
    }
}

// Room banner, declaration panel, clock, rule labels, wealth badge and the seat-shuffle
// plaque.
void MainForm::designPanelAndBadges()
{
    ui::Toolkit& tk = toolkit();

    Location.Move(760, 668, 161, 25);
    Location.setFont(Song(12));
    Transparent(Location, kGreen);
    Location.setCaption("");
    imgLocation.setPicture(DesignPicture(tk, "imgLocation"));
    imgLocation.Move(632, 654);

    jiaoPaiImg.setStretch(true);
    jiaoPaiImg.setPicture(DesignPicture(tk, "jiaoPaiImg"));
    jiaoPaiImg.Move(864, 104, 153, 121);
    jiaoTypeLb.Move(890, 136, 97, 25);
    jiaoTypeLb.setFont(Song(15, true));
    jiaoTypeLb.setAlignment(ui::Align::Center);
    Transparent(jiaoTypeLb, kYellow);
    for (int i = 0; i < 2; ++i) {
        jiaoLb[i].Move(896, 162 + 24 * i, 97, 25);
        jiaoLb[i].setFont(Song(10));
        jiaoLb[i].setAlignment(ui::Align::Center);
        Transparent(jiaoLb[i], kWhite);
    }
    NoSpeakImg.setStretch(true);
    NoSpeakImg.setPicture(DesignPicture(tk, "NoSpeakImg"));
    NoSpeakImg.Move(904, 136, 81, 77);
    NoSpeakImg.setVisible(false);

    Time_Img.setStretch(true);
    Time_Img.setPicture(DesignPicture(tk, "Time_Img"));
    Time_Img.Move(920, 778, 81, 38);
    Time_Img.setVisible(false);
    Number.Move(968, 783, 24, 24);
    Number.setFont(Song(18));
    Number.setAlignment(ui::Align::Center);
    Transparent(Number, kGreen);
    Number.setVisible(false);

    const char* rules[3] = { "骰子点数加倍", "最少金币定倍数", "个人金币数封顶" };
    for (int i = 0; i < 3; ++i) {
        lbfont[i].Move(424, 280 + 32 * i, 179, 27);
        lbfont[i].setFont(Song(14.25, true));
        lbfont[i].setAlignment(ui::Align::Center);
        Transparent(lbfont[i], kYellow);
        lbfont[i].setCaption(rules[i]);
        lbfont[i].setToolTipText(rules[i]);
        lbfont[i].setVisible(false);
    }

    Imgwealth.setPicture(DesignPicture(tk, "Imgwealth"));
    Imgwealth.Move(4, 517);
    Imgwealth.setVisible(false);
    lbwealth.Move(56, 517, 60, 28);
    lbwealth.setFont(Song(18));
    Transparent(lbwealth, kGreen);
    lbwealth.setCaption("10");
    lbwealth.setVisible(false);

    Bird.setStretch(true);
    Bird.setPicture(DesignPicture(tk, "Bird"));
    Bird.Move(936, 680, 82, 80);

    // The dispatcher places the show before it starts it.
    ImgShuffle.setPicture(DesignPicture(tk, "ImgShuffle"));
    ImgShuffle.Move(382, 300);
    ImgShuffle.setVisible(false);
    LblShuffle.Move(382, 306, 220, 24);
    LblShuffle.setFont(Song(12));
    Transparent(LblShuffle, kWhite);
    LblShuffle.setCaption("正在进入游戏.......");
    LblShuffle.setVisible(false);

    // Hidden whenever a result board is shown; nothing shows them.
    for (ui::Label* l : { &lblBeishu, &lblDifen }) {
        Transparent(*l, kYellow);
        l->setCaption("");
        l->setVisible(false);
    }
}

// The two-line ticker, the chat-log label beside it, the chat box and the advert panes.
void MainForm::designChatAndTicker()
{
    for (int i = 0; i < 2; ++i) {
        Sysmsg[i].setBorderStyle(ui::Border::None);
        Sysmsg[i].setForeColor(kTickerText);
        Sysmsg[i].setBackColor(kBlack);
        Sysmsg[i].Move(312, 696 + 13 * i, 281, 13);
    }
    // The end of the ticker strip, in its colours.
    Lbchat.Move(594, 695, 25, 33);
    Lbchat.setForeColor(kTickerText);
    Lbchat.setBackColor(kBlack);
    Lbchat.setAlignment(ui::Align::Center);
    Lbchat.setWordWrap(true);
    Lbchat.setCaption("聊天");

    Chat.Move(312, 732, 250, 33);
    Chat.setFont(Song(15.75));
    Chat.setForeColor(kSeatText);
    Chat.setBackColor(kBlack);
    Chat.setMaxLength(100);

    // The panes show only once a page has loaded (the advert pane over Bird) or during
    // the seat-shuffle show.
    WebBrowser1.Move(938, 682, 82, 80);
    WebBrowser1.setVisible(false);
    WebBrowser2.Move(382, 336, 260, 72);
    WebBrowser2.setVisible(false);
}

// The props plug-in's chest images and label, and the bars along the table's edges.
void MainForm::designPropsAndBars()
{
    ui::Toolkit& tk = toolkit();
    ImgProp[0].setStretch(true);
    ImgProp[0].setMousePointer(ui::Cursor::Custom);
    ImgProp[0].setMouseIcon(DesignPicture(tk, "hand"));
    ImgProp[0].setVisible(false);
    ImgProp[0].setEnabled(false);

    LbProp.setFont(Song(15, true));
    Transparent(LbProp, ui::RGB(0, 0, 192));
    LbProp.setAutoSize(true);
    LbProp.setCaption("LbProp");
    LbProp.setVisible(false);

    imgDinglan.setPicture(DesignPicture(tk, "imgDinglan"));
    imgDinglan.Move(0, 0);
    imgDilan.setPicture(DesignPicture(tk, "imgDilan"));
    imgDilan.Move(0, 768 - 117);
}

// The frame's chrome, in twips on the window beneath Pic1: it shows only where the window
// is larger than the table and the frame is painted.
void MainForm::designChrome()
{
    ui::Toolkit& tk = toolkit();
    const ui::Picture hand = DesignPicture(tk, "hand");
    constexpr double button = 240; // 16 pixels

    Skin.setPicture(DesignPicture(tk, "Skin"));
    Skin.setVisible(false);
    ImgIcon.setStretch(true);
    ImgIcon.Move(50, 50, button, button);

    struct Chrome {
        ui::ControlArray<ui::Image>& image;
        const char* pictures;
        const char* tip;
        double left;
    };
    const double closeLeft = Width() - button - 70;
    const double minLeft = closeLeft - button - 30;
    for (const Chrome& c : { Chrome { ImgClose, "ImgClose", "关闭", closeLeft },
             Chrome { ImgMin, "ImgMin", "最小化", minLeft } }) {
        c.image[0].Move(c.left, 25, button, button);
        c.image[0].setToolTipText(c.tip);
        c.image[0].setMousePointer(ui::Cursor::Custom);
        c.image[0].setMouseIcon(hand);
        for (int i = 1; i <= 3; ++i) {
            c.image[i].setPicture(DesignPicture(tk, c.pictures + std::to_string(i)));
            c.image[i].Move(c.left, 25);
            c.image[i].setVisible(false);
        }
    }

    LbMove.setBackStyle(ui::Back::Transparent);
    LbMove.setCaption("");
    LbMove.Move(290, 0, minLeft - 290, button + 50);
    lcaption.setBackStyle(ui::Back::Transparent);
    lcaption.setFont(Song(10.5, true));
    lcaption.setAutoSize(true);
    lcaption.setCaption("Brask");
    lcaption.Move(300, 25);
}

// The design's stacking: the bars along the edges at the very back of the table, the room
// banner just in front of them, so that the tabs, the store button and the seats' lines
// stand on them.
void MainForm::designStacking()
{
    imgLocation.ZOrder(1);
    imgDilan.ZOrder(1);
    imgDinglan.ZOrder(1);
}

} // namespace brask::table
