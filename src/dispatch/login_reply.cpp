#include "dispatch/login_reply.h"

#include "app/client.h"
#include "core/leaving.h"
#include "core/lobby_window.h"
#include "dispatch/branches.h"
#include "dispatch/player_profile.h"

#include "platform/web/web_pane.h"

#include <string>

namespace brask::dispatch {
namespace {

constexpr std::size_t kTimeoutLimitAt = 9;
constexpr std::size_t kTurnTimeAt = 11;
constexpr std::size_t kResultAt = 15;
constexpr std::size_t kAdPageAt = 16, kAdPageLength = 100;

constexpr std::uint8_t kAccepted = 1;
constexpr std::uint8_t kGameFailedToStart = 2;

// The turn time after the boss key has been used.
constexpr int kBossTurnSeconds = 2;

// Whatever the last stay at the table left behind.
void resetForANewStay(Client& c)
{
    c.MainForm.TimerKeepAlive.setEnabled(true);
    c.MainForm.TimerKeepAlive.setInterval(core::kKeepAliveIntervalMs);
    c.g_bHoldCigarette = false;
    c.g_bHoldCigaretteRender = false;
    c.g_byHeldCigarette = core::MessageFrame {};
    c.g_byHeldCigaretteRender = core::MessageFrame {};
    c.g_bResultPending = false;
    c.g_bGameStarted = 0;
    c.g_bTimeLimit = true;
    c.g_bBossHidden = false;
    c.g_bLoginSent = false;
}

// The advertisement page goes into the first pane, and with ".gamead" into the shuffle
// show's pane. Only web addresses are shown: a server's address of another kind opens
// nothing, and both panes keep what they had.
void showAdvertisement(Client& c, const core::MessageFrame& msg)
{
    c.g_sAdUrl = ReadByteText(msg, kAdPageAt, kAdPageLength);
    if (!platform::web::WebPane::isWebAddress(c.g_sAdUrl))
        return;
    c.MainForm.WebBrowser1.Navigate(c.g_sAdUrl);
    c.MainForm.WebBrowser1.setVisible(true);
    c.g_sShuffleAdUrl = c.g_sAdUrl + ".gamead";
}

void admit(Client& c, const core::MessageFrame& msg)
{
    c.g_bInSession = true;
    core::NotifyLobby(c, core::GameMsgConnected);
    c.g_nAutoHideLimit = msg.byteAt(kTimeoutLimitAt);

    auto& ticker = c.MainForm.Sysmsg;
    ticker[0].Clear();
    ticker[1].Clear();
    ticker[0].AddItem("连接服务器成功！");
    ticker[1].AddItem("欢迎进入" + std::string(kPlatformWebAddress));

    c.g_bLoggedIn = true;
    c.g_nTurnSeconds = c.g_bBossKey ? kBossTurnSeconds : msg.byteAt(kTurnTimeAt);
    showAdvertisement(c, msg);
}

void refuse(Client& c, const char* reason)
{
    core::NotifyLobby(c, core::GameMsgNotConnected);
    c.MainForm.Sysmsg[0].Clear();
    c.MainForm.Sysmsg[0].AddItem(reason);
    core::RestoreLobbyWindow(c);
    c.svc.app.End(0);
}

} // namespace

void ReceiveLoginReply(Client& c, const core::MessageFrame& msg)
{
    resetForANewStay(c);
    const std::uint8_t result = msg.byteAt(kResultAt);
    if (result == kAccepted)
        admit(c, msg);
    else if (result == kGameFailedToStart)
        refuse(c, "启动游戏失败，请重新在大厅就座后进入游戏！");
    else
        refuse(c, "验证错误，请重新在大厅就座后进入游戏！");
}

} // namespace brask::dispatch
