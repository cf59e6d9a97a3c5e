#include "core/leaving.h"

#include "core/resource_pictures.h"
#include "core/socks5.h"
#include "core/toolbox.h"
#include "dispatch/coin_shortage.h"
#include "side/props_host.h"
#include "side/score_history.h"
#include "table/main_buttons.h"

#include "app/client.h"

namespace brask::core {

namespace {

namespace SocketState = platform::net::SocketState;

// How long the reset dispatches events for the socket to report it is no longer
// connected; a closed socket says so at once, so the bound only keeps a wait finite.
constexpr int kSocketCloseWaitMs = 5000;

bool connected(Client& c)
{
    return c.svc.winsock.State() == SocketState::Connected;
}

void disarmPumpSections(Client& c)
{
    c.Send_Flag = false;
    c.Recv_Flag = false;
    c.Login_Flag = false;
    c.ChatBlink_Flag = false;
    c.Disconnect_Flag = false;
    c.Disconnect_Num = 0;
    c.TurnTime_Flag = false;
    c.ReadyTime_Flag = false;
    c.Speak_Flag = false;
    // The declaration clock too: the lobby's leave runs no new-hand reset after the table
    // reset, and a clock left running would declare for me at the next table.
    c.Declare_Flag = false;
    c.Declare_Num = 0;
}

void stopTableTimers(Client& c)
{
    c.MainForm.TimerBong.setEnabled(false);
    c.MainForm.TimerKeepAlive.setEnabled(false);
}

void endShuffleShow(Client& c)
{
    auto& f = c.MainForm;
    f.LblShuffle.setVisible(false);
    f.ImgShuffle.setVisible(false);
    f.TimerShuffle.setEnabled(false);
    c.g_bShuffleArmed = false;
    c.g_bShuffleShowing = false;
    f.WebBrowser2.setVisible(false);
}

// The socket closes; what waited on it (a login reply, a proxy exchange) waits no more.
void closeLink(Client& c)
{
    c.svc.winsock.Close();
    EndSock5Exchange(c);
    c.g_bLoginSent = false;
    c.MainForm.TimerKeepAlive.setInterval(kKeepAliveIntervalMs);
    c.g_bResultPending = false;
    c.svc.clock.waitUntil([&c] { return !connected(c); }, kSocketCloseWaitMs);
}

void emptySeats(Client& c)
{
    auto& f = c.MainForm;
    for (int i = 0; i < 4; ++i) {
        f.Tou[i].setPicture({});
        f.Nid[i].setCaption("");
        f.Cash[i].setCaption("");
        f.Level[i].setCaption("");
        c.custom[i].name.clear();
        c.custom[i].seatBit = 0;
        // The account, title and voice stay for the seat's next profile.
        dispatch::EmptyProfile(c.players[i]);
    }
}

// The ranking list and the result board end empty and hidden (created hidden when they
// were not yet); the history file of the table goes.
void emptyBoards(Client& c)
{
    auto& f = c.MainForm;
    for (int i = 0; i < 4; ++i) {
        c.Hero.Tou[i].setPicture({});
        c.Hero.ID[i].setCaption("");
        c.Hero.Num.Clear();
        c.Hero.Grade[i].Clear();
        c.Hero.Hide();
        c.Score.Tou[i].setPicture({});
        c.Score.ID[i].setCaption("");
        c.Score.State[i].Clear();
        c.Score.State[i + 4].Clear();
        c.Score.Hide();
        c.g_dTotalScore[i] = 0;
        c.g_bJiaofenNormal = true;
        f.btnJiaofen[i].setVisible(false);
        f.Speak[i].setVisible(false);
        f.OK[i].setVisible(false);
    }
    side::DeleteScoreRecord(c);
    c.Talk.Text1.Clear();
}

} // namespace

void ShowReadyStartPicture(Client& c)
{
    LoadResourcePicture(c.MainForm.AnNiu[table::kReadyButton], c.AnNiuGif[kReadyStartPicture]);
}

void SendLeaveTable(Client& c)
{
    MessageFrame leave(kCodeTableState);
    leave.setSeatBit(c.custom[0].seatBit);
    leave.setByte(kTableStateSubCodeAt, kSubCodeLeave);
    disarmPumpSections(c);
    stopTableTimers(c);
    if (connected(c))
        c.svc.winsock.SendData(leave.span());
    WaitSeconds(c.svc.clock, c.g_bReconnected ? kLeaveWaitAfterReconnectSeconds : kLeaveWaitSeconds);
    c.g_bLoggedIn = false;
    endShuffleShow(c);
}

void ResetTable(Client& c)
{
    auto& f = c.MainForm;
    c.g_bInHand = false;
    c.g_bAnNiuPressed[table::kReadyButton] = true;
    disarmPumpSections(c);
    stopTableTimers(c);
    // A reconnection cycle to this table ends with it (a leave while the link is down
    // finds the socket closed and sends nothing, so nothing else would stop it).
    c.frmReconnect.Unload();
    f.Sysmsg[0].Clear();
    f.Sysmsg[1].Clear();
    closeLink(c);

    emptySeats(c);
    emptyBoards(c);

    c.g_nSeatedCount = 0;
    c.g_nHandNo = 0;
    c.g_bInHand = false;
    if (c.Prop_GameDllState > 0)
        side::ExitProp(c, 0);
    // A result still held for the plug-in's end show belongs to the table just left.
    c.Prop_EndShowPending = false;
    f.setWindowState(platform::ui::window_state::Minimized);

    c.g_nTimeoutCount = 0;
    c.g_bBossUsed = false;
    c.g_bWord1Hover = false;
    c.g_bWord2Hover = false;
    if (c.frmOtherExit.isLoaded())
        c.frmOtherExit.Unload();
    c.frmExit.Unload();

    c.g_nHandNo = 0;
    ShowReadyStartPicture(c);
    c.g_bFirstStart = true;
    f.Imgwealth.setVisible(false);
    f.lbwealth.setVisible(false);
    c.g_nSeatWealth = {};
}

} // namespace brask::core
