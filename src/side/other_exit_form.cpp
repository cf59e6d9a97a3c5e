#include "side/other_exit_form.h"

#include "cards/new_hand.h"
#include "core/leaving.h"
#include "core/lobby_window.h"
#include "side/score_form.h"
#include "table/table_pictures.h"

#include "app/client.h"

namespace brask::side {

namespace {

constexpr double kWidth = 4785; // twips: 319 x 180 pixels
constexpr double kHeight = 2700;
constexpr int kButtonWidth = 70; // pixels
constexpr int kButtonHeight = 30;

} // namespace

OtherExitForm::OtherExitForm(ui::Toolkit& toolkit)
    : ui::Form(toolkit, "frmOtherExit")
    , Label1(*this, "Label1")
    , imgOK(*this, "imgOK")
    , imgCancel(*this, "imgCancel")
{
    setCaption("退出");
    setBorderless(true);
    setShowInTaskbar(false);
    Move(0, 0, kWidth, kHeight);
    setScaleMode(ui::Scale::Pixels);
    setPicture(table::DesignPicture(toolkit, "frmOtherExit"));

    // 3855 x 660 twips, under the 24-pixel title band.
    Label1.Move(31, 52, 257, 44);
    Label1.setForeColor(ui::RGB(255, 255, 192));
    Label1.setBackStyle(ui::Back::Transparent);
    Label1.setAlignment(ui::Align::Center);
    Label1.setWordWrap(true);
    Label1.setFont(ui::Font { "宋体", 14.25 });

    const ui::Picture hand = table::DesignPicture(toolkit, "hand");
    struct Button {
        ui::Image& image;
        const char* picture;
        double left;
    };
    for (const Button& b :
        { Button { imgOK, "frmOtherExit_OK", 64 }, Button { imgCancel, "frmOtherExit_Cancel", 185 } }) {
        b.image.setPicture(table::DesignPicture(toolkit, b.picture));
        b.image.Move(b.left, 130);
        b.image.setMousePointer(ui::Cursor::Custom);
        b.image.setMouseIcon(hand);
    }
    endDesign();
}

void InstallOtherExitHandlers(Client& c)
{
    auto& f = c.frmOtherExit;
    f.onLoad = [&c] { frmOtherExit_Load(c); };
    f.imgOK.onClick = [&c] { imgOK_Click(c); };
    f.imgCancel.onClick = [&c] { imgCancel_Click(c); };
}

void ShowNotice(Client& c, const std::string& text)
{
    auto& notice = c.frmOtherExit;
    notice.Label1.setCaption(text);
    notice.setTopmost(true);
    CentreOverTable(notice, c.MainForm);
    notice.Show();
}

void frmOtherExit_Load(Client& c)
{
    auto& f = c.frmOtherExit;
    f.setOpacity(kSideWindowOpacity);
    f.imgOK.setStretch(true);
    f.imgOK.Move(f.imgOK.Left(), f.imgOK.Top(), kButtonWidth, kButtonHeight);
    f.imgCancel.setStretch(true);
    f.imgCancel.Move(f.imgCancel.Left(), f.imgCancel.Top(), kButtonWidth, kButtonHeight);
}

void imgOK_Click(Client& c)
{
    c.g_bTableReady = false;
    core::ResetTable(c);
    cards::ResetSeatsAll(c);
    cards::ClearTable(c);
    c.frmOtherExit.Unload();
    if (core::FindLobbyWindow(c) == 0)
        c.svc.app.End(0);
    c.MainForm.setWindowState(platform::ui::window_state::Minimized);
    core::RestoreLobbyWindow(c);
}

void imgCancel_Click(Client& c)
{
    c.frmOtherExit.Unload();
}

} // namespace brask::side
