#include "core/network_pump.h"

#include "core/countdowns.h"
#include "core/lobby_window.h"
#include "core/reconnection.h"
#include "core/rings.h"
#include "dispatch/dispatcher.h"
#include "side/chat_input.h"
#include "side/prop_texts.h"
#include "side/result_board.h"
#include "side/treasure_chests.h"
#include "table/hover.h"
#include "table/main_buttons.h"

#include "app/client.h"

#include "platform/text/vb.h"

#include <cmath>

namespace brask::core {

namespace SocketState = platform::net::SocketState;

namespace {

constexpr std::uint8_t kCodeLeaveOrReady = 16;
constexpr std::uint8_t kCodePlayerLeft = 21;

bool connected(Client& c)
{
    return c.svc.winsock.State() == SocketState::Connected;
}

void countUp(Client& c)
{
    ++c.Send_Num;
    ++c.Recv_Num;
    ++c.Login_Num;
    ++c.ChatBlink_Num;
    ++c.Disconnect_Num;
    ++c.TurnTime_Num;
    ++c.ReadyTime_Num;
    ++c.Speak_Num;
}

// A counter that reached its threshold starts again, whether its section ran or not.
template <typename N> void wrapAt(N& counter, int threshold)
{
    if (counter >= threshold)
        counter = 0;
}

// Copies a code-45 frame whose key its armed hold flag names into the held buffer;
// true when the frame is held instead of sent.
bool holdPropsFrame(Client& c, const MessageFrame& frame)
{
    if (frame.code() != kCodePropMsg45)
        return false;
    const int key = frame.be16(8) / 8;
    if (c.g_bHoldCigarette && key == kHoldKeyCigarette) {
        c.g_bHoldCigarette = false;
        c.g_byHeldCigarette = frame;
        return true;
    }
    if (c.g_bHoldCigaretteRender && key == kHoldKeyCigaretteRender) {
        c.g_bHoldCigaretteRender = false;
        c.g_byHeldCigaretteRender = frame;
        return true;
    }
    return false;
}

// A leave message that went out through the ring hands the player back to the lobby.
void afterLeaveSent(Client& c)
{
    if (FindLobbyWindow(c) == 0)
        c.svc.app.End(0);
    c.MainForm.setWindowState(1);
    RestoreLobbyWindow(c);
}

void sendSection(Client& c)
{
    if (c.Send_Num < kSendTicks || !c.Send_Flag)
        return;
    if (RingBytes(c.g_nSendRead, c.g_nSendWrite) < kFrameSize) {
        c.Send_Flag = false;
    } else if (connected(c)) {
        MessageFrame frame;
        TakeSendFrame(c, frame);
        if (!holdPropsFrame(c, frame)) {
            c.svc.winsock.SendData(frame.span());
            if (frame.code() == kCodeLeaveOrReady && frame.byteAt(15) == 0)
                afterLeaveSent(c);
        }
    }
    c.Send_Num = 0;
}

// Cuts the next frame and dispatches it. A PlayerLeft stays first in the ring while a
// hand's results are being collected; the results of that hand still behind it pass it,
// so the board completes and the leaver follows it, and everything else keeps its place.
void cutAndDispatch(Client& c)
{
    const std::int32_t head = c.g_nRecvRead;
    CutRecvFrame(c, c.g_byCurMsg);
    if (c.g_byCurMsg.code() == kCodePlayerLeft && c.g_bResultPending) {
        c.g_nRecvRead = head;
        if (TakeResultBehindHead(c, c.g_byCurMsg))
            dispatch::DispatchCommand(c, c.g_byCurMsg);
    } else {
        dispatch::DispatchCommand(c, c.g_byCurMsg);
    }
    if (c.g_bInHand)
        c.g_nIdleCount = 0;
}

void receiveSection(Client& c)
{
    if (c.Recv_Num < kRecvTicks || !c.Recv_Flag)
        return;
    IdleWatch(c);
    if (RingBytes(c.g_nRecvRead, c.g_nRecvWrite) >= kFrameSize)
        cutAndDispatch(c);
    // The dispatcher may have moved the positions; read them again.
    c.Recv_Num = RingBytes(c.g_nRecvRead, c.g_nRecvWrite) >= kFrameSize ? 1 : 0;
}

void loginStep(Client& c)
{
    if (c.Login_Num < kLoginTicks || !c.Login_Flag)
        return;
    NotifyLobby(c, GameMsgNotConnected);
    if (connected(c)) {
        c.g_bLoginSent = true;
        NotifyLobby(c, GameMsgConnected);
        c.svc.winsock.SendData(c.g_byLoginMsg.span());
        c.Disconnect_Flag = true;
        c.Disconnect_Num = 0;
        c.Login_Flag = false;
        if (c.Prop_GameDllState > 0)
            c.Prop_GameDll->rec_state(side::RecStateKind::ServerLink, true);
    }
    c.Login_Num = 0;
}

// A section that runs when its counter has reached the threshold while it is armed; the
// counter starts again at the threshold either way.
void periodicSection(Client& c, int& counter, int threshold, bool armed, void (*step)(Client&))
{
    if (counter >= threshold && armed) {
        step(c);
        counter = 0;
    }
    wrapAt(counter, threshold);
}

void countdownSections(Client& c)
{
    periodicSection(c, c.ChatBlink_Num, kChatBlinkTicks, c.ChatBlink_Flag, ChatBlinkStep);
    if (c.Declare_Flag && c.g_bInSession)
        DeclareCountdownTick(c);
    // The turn counter keeps counting while its section does not run.
    if (c.g_bInSession && c.TurnTime_Num >= kTurnTicks && c.TurnTime_Flag) {
        TurnCountdownStep(c);
        c.TurnTime_Num = 0;
    }
    periodicSection(c, c.ReadyTime_Num, kReadyTicks, c.ReadyTime_Flag && c.g_bInSession, ReadyCountdownStep);
}

void linkWatch(Client& c)
{
    if (c.Disconnect_Num < kLinkWatchTicks || !c.Disconnect_Flag)
        return;
    if (!connected(c)) {
        if (c.Prop_GameDllState > 0)
            c.Prop_GameDll->rec_state(side::RecStateKind::ServerLink, false);
        if (FindLobbyWindow(c) == 0)
            c.svc.app.End(0);
        if (c.g_bLoggedIn) {
            c.g_bInSession = false;
            c.Disconnect_Flag = false;
            c.Disconnect_Num = 0;
            LoadFrmReconnect(c);
        }
    }
    c.Disconnect_Num = 0;
}

void speechBubble(Client& c)
{
    periodicSection(c, c.Speak_Num, kSpeakTicks, c.Speak_Flag, SpeakBubbleStep);
}

// The request text read as a number and rounded to a whole one; nullopt when it does not
// fit (the plug-in is outside code: such a request is ignored).
std::optional<int> requestNumber(const std::string& text)
{
    const auto value = platform::vb::Val(text);
    if (!value)
        return std::nullopt;
    const auto whole = platform::vb::CInt(*value);
    return whole ? std::optional<int>(*whole) : std::nullopt;
}

void handlePropRequest(Client& c)
{
    switch (c.Prop_BufType) {
    case side::PropRequest::SbText:
        if (!c.Prop_BufText.empty())
            side::AddPropMessage(c, c.Prop_BufText);
        c.Prop_BufText.clear();
        break;
    case side::PropRequest::SbLabel:
        if (!c.Prop_BufText.empty() && c.Prop_BufGeom.size() == 4)
            side::ShowPropText(c, c.Prop_BufText, c.Prop_BufGeom, c.Prop_BufStyle);
        c.Prop_BufText.clear();
        c.Prop_BufGeom.clear();
        c.Prop_BufStyle.clear();
        break;
    case side::PropRequest::SbServer:
        if (auto frame = MessageFrame::fromBytes(c.Prop_BufBytes))
            SendCommand(c, *frame);
        break;
    case side::PropRequest::SbChatTo:
        if (const auto s = requestNumber(c.Prop_BufText); s && *s >= 1 && *s <= 3)
            side::Tou_Click(c, *s);
        break;
    case side::PropRequest::SbKey:
        if (auto k = requestNumber(c.Prop_BufText)) {
            int keyCode = *k;
            table::Pic1_KeyDown(c, keyCode, 0);
        }
        break;
    case side::PropRequest::SbShowInfo:
        if (const auto s = requestNumber(c.Prop_BufText); s && *s >= 0 && *s <= 3)
            table::Tou_MouseMove(c, *s, 0, 0, 0, 0);
        break;
    default:
        break;
    }
}

// False when the plug-in was closed by one of its own requests: the tick ends.
bool propRequests(Client& c)
{
    if (c.Prop_GameDllState <= 0)
        return true;
    // The count is a 16-bit integer; one that does not fit (or a failed call) is none.
    const auto reported = c.Prop_GameDll->CheckSendBuff();
    const auto n = reported ? platform::vb::CInt(static_cast<double>(*reported)) : std::nullopt;
    for (int i = 0; i < n.value_or(0); ++i) {
        c.Prop_BufType = side::PropRequest::None;
        if (c.Prop_GameDllState <= 0)
            return false;
        c.Prop_GameDll->GetSendBuff(
            c.Prop_BufObj, c.Prop_BufText, c.Prop_BufBytes, c.Prop_BufType, c.Prop_BufGeom, c.Prop_BufStyle);
        handlePropRequest(c);
    }
    return true;
}

void showSavedResult(Client& c)
{
    side::ShowHandResult(c, c.Prop_SavedResult);
    if (c.Prop_GameDllState > 0)
        c.Prop_GameDll->InitShowNext(false);
}

// False when the plug-in had gone: the kept result is shown and the tick ends.
bool endOfHandShow(Client& c)
{
    if (!c.Prop_EndShowPending)
        return true;
    if (c.Prop_GameDllState <= 0) {
        c.Prop_EndShowPending = false;
        showSavedResult(c);
        return false;
    }
    if (!c.Prop_ScoreInfoReady) {
        c.Prop_EndShowPending = false;
        showSavedResult(c);
        return true;
    }
    const auto r = c.Prop_GameDll->GetScoreInfo(c.Prop_ScoreLines, c.Prop_ScoreAdjust, c.Prop_PrizeInfo);
    if (r != 1)
        return true;
    c.Prop_ScoreInfoReady = false;
    c.Prop_EndShowPending = false;
    c.Prop_ChestChosen = false;
    if (c.Prop_GameDllState == 2)
        side::PlayBaoXiang(c);
    else
        showSavedResult(c);
    return true;
}

void showChestLabel(Client& c, const char* text)
{
    auto& label = c.MainForm.LbProp;
    label.setCaption(std::string(text) + "\r\n" + std::to_string(c.Prop_ChestSeconds));
    label.setVisible(true);
    label.ZOrder(0);
}

void chestCountdown(Client& c)
{
    if (!c.Prop_ChestTimer)
        return;
    if (++c.Prop_ChestTick >= kChestTicksPerSecond) {
        c.Prop_ChestTick = 0;
        --c.Prop_ChestSeconds;
    }
    if (c.Prop_ChestChosen) {
        c.Prop_ChestTimer = false;
    } else if (side::LocalSeatHasPrize(c)) {
        showChestLabel(c, "请选择一个宝箱打开");
        if (c.Prop_ChestSeconds < 1) {
            c.Prop_ChestTimer = false;
            side::OpenChest(c, side::RandomChest(c));
        }
    } else {
        showChestLabel(c, "请等待玩家打开宝箱");
        if (c.Prop_ChestSeconds <= 2) {
            c.Prop_ChestTimer = false;
            side::OpenChest(c, -1);
        }
    }
}

void propsPolling(Client& c)
{
    if (!c.Prop_Ready) {
        // A plug-in closed while its end show held the hand's last result (a player it
        // refused closes it mid-table) would otherwise keep the board, and every
        // PlayerLeft behind it, waiting for ever: the result is shown without it.
        if (c.Prop_EndShowPending && c.Prop_GameDllState <= 0)
            endOfHandShow(c);
        return;
    }
    if (!propRequests(c) || !endOfHandShow(c))
        return;
    chestCountdown(c);
}

void runTick(Client& c)
{
    countUp(c);
    sendSection(c);
    wrapAt(c.Send_Num, kSendTicks);
    receiveSection(c);
    wrapAt(c.Recv_Num, kRecvTicks);
    loginStep(c);
    wrapAt(c.Login_Num, kLoginTicks);
    countdownSections(c);
    linkWatch(c);
    wrapAt(c.Disconnect_Num, kLinkWatchTicks);
    speechBubble(c);
    propsPolling(c);
}

// Marks the tick as running for its whole length, also when the process ends inside it
// (tests end it by unwinding).
class TickScope {
public:
    explicit TickScope(Client& c)
        : c_(c)
    {
        c_.m_bPumpTickRunning = true;
    }
    ~TickScope() { c_.m_bPumpTickRunning = false; }
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;

private:
    Client& c_;
};

} // namespace

void TimerBong_Timer(Client& c)
{
    if (c.m_bPumpTickRunning)
        return;
    c.MainForm.TimerBong.setEnabled(false);
    {
        TickScope scope(c);
        runTick(c);
    }
    // Every way out of the tick switches the timer on again.
    c.MainForm.TimerBong.setEnabled(true);
}

} // namespace brask::core
