#include "table/hover.h"

#include "app/client.h"
#include "core/resource_pictures.h"
#include "table/scale_rule.h"

#include "platform/text/vb.h"

#include <cstddef>
#include <optional>
#include <string>

namespace brask::table {
namespace {

namespace ui = platform::ui;
namespace vb = platform::vb;

constexpr int kMainButtons = 9;
constexpr int kPlayButtons = 6;
constexpr int kReadyButton = 2;
constexpr int kPassButton = 2;
constexpr int kSeats = 4;

// The 过 action of a declaration button, and its pictures on the pass button of a
// two-button prompt, which are the play buttons' 过.
constexpr int kSilentAction = 5;
constexpr int kActionCount = 12;
constexpr std::size_t kPassHoverEntry = 7;

// The fixed pictures of the props store and the quick-phrase tabs.
constexpr int kBankNormal = 600;
constexpr int kBankHover = 601;
constexpr int kWord1Normal = 516;
constexpr int kWord1Hover = 518;
constexpr int kWord2Normal = 517;
constexpr int kWord2Hover = 519;

struct PicturePair {
    std::size_t hover;
    std::size_t normal;
};

// The Ready button says 开始 until the player first pressed it at a table where no hand
// has finished yet, and 继续 from then on.
bool ReadyShowsStart(const Client& c)
{
    return c.g_nHandNo < 1 && c.g_bFirstStart;
}

// Entries of AnNiuGif: the send and chat-log buttons come first, the Ready button's two
// pairs next, then the other six buttons.
PicturePair MainButtonPictures(const Client& c, int b)
{
    if (b <= 1)
        return { std::size_t(2 * b + 1), std::size_t(2 * b) };
    if (b == kReadyButton)
        return ReadyShowsStart(c) ? PicturePair { 5, 4 } : PicturePair { 7, 6 };
    return { std::size_t(2 * b + 3), std::size_t(2 * b + 2) };
}

// Entries of OperationGif. Play and hint have normal, hover and greyed pictures; the pass
// button keeps its picture on hover; sort, previous trick and lower-all have two each.
std::optional<std::size_t> PlayButtonHover(int b)
{
    if (b <= 1)
        return std::size_t(3 * b + 1);
    if (b == kPassButton)
        return std::nullopt;
    return std::size_t(2 * b + 4);
}

std::size_t PlayButtonNormal(int b)
{
    if (b <= 1)
        return std::size_t(3 * b);
    if (b == kPassButton)
        return 6;
    return std::size_t(2 * b + 3);
}

bool ShowsResource(const ui::Image& image, int resId)
{
    return image.Picture().source() == core::ResourcePicturePath(resId);
}

void RestoreMainAndPlayButtons(Client& c)
{
    MainForm& f = c.MainForm;
    for (int b = 0; b < kMainButtons; ++b) {
        bool& lit = c.g_vAnNiuHover[std::size_t(b)];
        if (!lit)
            continue;
        lit = false;
        core::LoadResourcePicture(f.AnNiu[b], c.AnNiuGif[MainButtonPictures(c, b).normal]);
    }
    for (int b = 0; b < kPlayButtons; ++b) {
        bool& lit = c.g_vOperationHover[std::size_t(b)];
        if (!lit)
            continue;
        lit = false;
        core::LoadResourcePicture(f.Operation[b], c.OperationGif[PlayButtonNormal(b)]);
    }
}

void RestoreBank(Client& c)
{
    if (!c.m_bBankHover)
        return;
    c.m_bBankHover = false;
    core::LoadResourcePicture(c.MainForm.Bank, kBankNormal);
}

void ClosePlayerCard(Client& c)
{
    if (c.Information.Visible())
        c.Information.Hide();
}

// The declaration button that was lit gets the picture one below its hover picture,
// its normal one, unless the button shows another picture by now: a prompt that lit it
// again with another action since has given it the right one.
void RestoreDeclarationButton(Client& c)
{
    if (c.g_bJiaofenNormal)
        return;
    c.g_bJiaofenNormal = true;
    const int slot = c.g_nJiaofenHoverIndex;
    ui::Image& button = c.MainForm.btnJiaofen[slot];
    if (c.g_nJiaofenHoverPic <= 0 || !ShowsResource(button, c.g_nJiaofenHoverPic))
        return;
    core::SetImageFromResource(c, c.g_nJiaofenHoverPic - 1, core::kPictureResourceType, button, slot);
}

// The card's place, in twips on the screen: my own card below the middle of the table
// window, the other seats' cards along its top, a third of the window apart.
void PlacePlayerCard(Client& c, int seat)
{
    const MainForm& f = c.MainForm;
    side::InformationForm& card = c.Information;
    const double left = f.Pic1.Left() + f.Left();
    const double top = f.Pic1.Top() + f.Top();
    if (seat == 0) {
        double cardTop = top + 0.42 * f.Height();
        if (IsSmallLayout(c.g_fScaleX))
            cardTop = 0.3 * f.Height();
        card.Move(left, cardTop);
        return;
    }
    const std::int32_t across = vb::CLng(double(seat - 1) * f.Width()).value_or(0);
    card.Move(left + double(across / 3), top + 0.11 * f.Height());
}

void FillPlayerCard(side::InformationForm& card, const dispatch::PlayerProfile& p)
{
    card.Inf[0].setCaption(p.nick);
    card.Inf[1].setCaption(p.sex != 0 ? "男" : "女");
    card.Inf[2].setCaption(p.location);
    card.Inf[3].setCaption(vb::CStr(p.points));
    card.Inf[4].setCaption(vb::CStr(p.credit));
    card.Inf[5].setCaption(std::to_string(p.logins));
    card.Inf[6].setCaption(std::to_string(p.drops));
    card.Inf[7].setCaption(std::to_string(p.wins));
    card.Inf[8].setCaption(std::to_string(p.losses));
}

} // namespace

void AnNiu_MouseMove(Client& c, int Index)
{
    if (Index < 0 || Index >= kMainButtons)
        return;
    bool& lit = c.g_vAnNiuHover[std::size_t(Index)];
    if (lit)
        return;
    lit = true;
    core::LoadResourcePicture(c.MainForm.AnNiu[Index], c.AnNiuGif[MainButtonPictures(c, Index).hover]);
}

void Operation_MouseMove(Client& c, int Index)
{
    if (Index < 0 || Index >= kPlayButtons)
        return;
    bool& lit = c.g_vOperationHover[std::size_t(Index)];
    if (lit)
        return;
    lit = true;
    if (const auto hover = PlayButtonHover(Index))
        core::LoadResourcePicture(c.MainForm.Operation[Index], c.OperationGif[*hover]);
}

void btnJiaofen_MouseMove(Client& c, int Index)
{
    if (!c.g_bJiaofenNormal || Index < 0 || Index >= int(c.g_nJiaofenKind.size()))
        return;
    c.g_bJiaofenNormal = false;
    c.g_nJiaofenHoverIndex = static_cast<std::int16_t>(Index);
    const int action = c.g_nJiaofenKind[std::size_t(Index)];
    if (action < 0 || action >= kActionCount)
        return;
    const std::string& entry = action == kSilentAction && c.g_bJiaofenPass
        ? c.OperationGif[kPassHoverEntry]
        : c.JiaofenGif[std::size_t(2 * action + 1)];
    core::SetImageFromResource(c, entry, core::kPictureResourceType, c.MainForm.btnJiaofen[Index], Index);
    c.g_nJiaofenHoverPic = vb::CInt(entry).value_or(0);
}

void Bank_MouseMove(Client& c)
{
    if (c.m_bBankHover)
        return;
    if (core::LoadResourcePicture(c.MainForm.Bank, kBankHover))
        c.m_bBankHover = true;
}

void imgword1_MouseMove(Client& c)
{
    if (c.g_bWord1Hover)
        return;
    c.g_bWord1Hover = true;
    core::LoadResourcePicture(c.MainForm.imgword1, kWord1Hover);
}

void imgword2_MouseMove(Client& c)
{
    if (c.g_bWord2Hover)
        return;
    c.g_bWord2Hover = true;
    core::LoadResourcePicture(c.MainForm.imgword2, kWord2Hover);
}

void Pic1_MouseMove(Client& c)
{
    RestoreBank(c);
    RestoreMainAndPlayButtons(c);
    ClosePlayerCard(c);
    RestoreDeclarationButton(c);
}

void imgDilan_MouseMove(Client& c)
{
    RestoreMainAndPlayButtons(c);
    ClosePlayerCard(c);
}

void imgDinglan_MouseMove(Client& c)
{
    ClosePlayerCard(c);
}

void imgLocation_MouseMove(Client& c)
{
    RestoreBank(c);
    MainForm& f = c.MainForm;
    if (c.g_bWord1Hover) {
        c.g_bWord1Hover = false;
        core::LoadResourcePicture(f.imgword1, kWord1Normal);
    }
    if (c.g_bWord2Hover) {
        c.g_bWord2Hover = false;
        core::LoadResourcePicture(f.imgword2, kWord2Normal);
    }
}

void Imgwealth_MouseMove(Client& c)
{
    if (c.isWealthMutiple == 0)
        return;
    MainForm& f = c.MainForm;
    const std::string tip = "财富加倍 ×" + f.lbwealth.Caption();
    f.Imgwealth.setToolTipText(tip);
    f.lbwealth.setToolTipText(tip);
}

void Tou_MouseMove(Client& c, int Index, int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/)
{
    if (Index < 0 || Index >= kSeats)
        return;
    const dispatch::PlayerProfile& player = c.players[std::size_t(Index)];
    if (c.Information.Visible() || player.nick.empty())
        return;
    PlacePlayerCard(c, Index);
    FillPlayerCard(c.Information, player);
    c.Information.Show();
}

void InstallHover(Client& c)
{
    MainForm& f = c.MainForm;
    f.AnNiu.onMouseMove = [&c](int Index, int, int, double, double) { AnNiu_MouseMove(c, Index); };
    f.Operation.onMouseMove = [&c](int Index, int, int, double, double) { Operation_MouseMove(c, Index); };
    f.btnJiaofen.onMouseMove = [&c](int Index, int, int, double, double) { btnJiaofen_MouseMove(c, Index); };
    f.Bank.onMouseMove = [&c](int, int, double, double) { Bank_MouseMove(c); };
    f.imgword1.onMouseMove = [&c](int, int, double, double) { imgword1_MouseMove(c); };
    f.imgword2.onMouseMove = [&c](int, int, double, double) { imgword2_MouseMove(c); };

    f.Pic1.onMouseMove = [&c](int, int, double, double) { Pic1_MouseMove(c); };
    f.imgDilan.onMouseMove = [&c](int, int, double, double) { imgDilan_MouseMove(c); };
    f.imgDinglan.onMouseMove = [&c](int, int, double, double) { imgDinglan_MouseMove(c); };
    f.imgLocation.onMouseMove = [&c](int, int, double, double) { imgLocation_MouseMove(c); };
    f.Imgwealth.onMouseMove = [&c](int, int, double, double) { Imgwealth_MouseMove(c); };
    f.lbwealth.onMouseMove = [&c](int, int, double, double) { Imgwealth_MouseMove(c); };

    // The avatar and the three lines of a seat open the same card.
    for (ui::ControlArrayBase* seatControls :
        { static_cast<ui::ControlArrayBase*>(&f.Tou), static_cast<ui::ControlArrayBase*>(&f.Nid),
            static_cast<ui::ControlArrayBase*>(&f.Cash), static_cast<ui::ControlArrayBase*>(&f.Level) })
        seatControls->onMouseMove = [&c](int Index, int Button, int Shift, double X, double Y) {
            Tou_MouseMove(c, Index, Button, Shift, X, Y);
        };
}

} // namespace brask::table
