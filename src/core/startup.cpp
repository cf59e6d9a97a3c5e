#include "core/startup.h"

#include "core/command_line.h"
#include "core/lobby_window.h"
#include "core/login_message.h"
#include "core/rings.h"
#include "core/socks5.h"
#include "core/sound.h"
#include "side/props_host.h"
#include "table/form_skin.h"
#include "table/layout.h"

#include "app/client.h"

#include "platform/text/vb.h"

#include <cmath>

namespace brask::core {

namespace {

namespace vb = platform::vb;

constexpr const char* kWarningTitle = "警告";
constexpr int kTwipsPerPixel = 15;

// Window geometry in twips.
constexpr double kFramedHeight = 11940; // 796 pixels: the table, 20 above, 8 below
constexpr double kFramedWidth = 15600; // 1040 pixels: the table and 8 at each side
constexpr double kFrameHeightExtra = 420;
constexpr double kFrameWidthExtra = 240;
constexpr double kTableTopInFrame = 300;
constexpr double kTableLeftInFrame = 120;

// Pixels of a twips length by whole-number division, as the toolkit divides.
long wholePixels(double twips)
{
    return static_cast<long>(std::nearbyint(twips)) / kTwipsPerPixel;
}

// The orderly stop of a failed start-up: the lobby gets its window back, no message.
void startupFailure(Client& c)
{
    RestoreLobbyWindow(c);
    c.svc.app.End(0);
}

void sizeWindowToScreen(Client& c)
{
    auto& f = c.MainForm;
    const auto& screen = c.svc.toolkit.screen();
    if (wholePixels(screen.Height()) > 768) {
        f.setHeight(kFramedHeight);
        f.setTop(0);
        table::PaintFormSkin(c);
        f.Pic1.setHeight(kFramedHeight - kFrameHeightExtra);
        f.Pic1.setTop(kTableTopInFrame);
    } else {
        f.setHeight(screen.Height());
        f.setTop(0);
        f.Pic1.setHeight(f.Height());
        f.Pic1.setTop(0);
    }
    if (wholePixels(screen.Width()) > 1024) {
        f.setWidth(kFramedWidth);
        f.setLeft(0);
        table::PaintFormSkin(c);
        f.Pic1.setWidth(kFramedWidth - kFrameWidthExtra);
        f.Pic1.setLeft(kTableLeftInFrame);
    } else {
        f.setWidth(screen.Width());
        f.setLeft(0);
        f.Pic1.setWidth(f.Width());
        f.Pic1.setLeft(0);
    }
}

void prepareSmallTable(Client& c)
{
    auto& f = c.MainForm;
    f.Pic1.setPicture({});
    f.Pic1.PaintPicture(f.Pic2.Picture(), 0, 0);
    f.Pic1.ZOrder(1);
    f.Sysmsg[0].setFontSize(8);
    f.Sysmsg[1].setFontSize(8);
    f.imgDilan.setStretch(true);
    f.imgDilan.setWidth(800);
    f.imgDilan.setHeight(117 * c.g_fScaleY);
    f.imgDinglan.setStretch(true);
    f.imgDinglan.setWidth(800);
    f.imgDinglan.setHeight(96 * c.g_fScaleY);
}

void chooseScale(Client& c)
{
    const auto& screen = c.svc.toolkit.screen();
    const float heightPx = static_cast<float>(screen.Height() / kTwipsPerPixel);
    const float widthPx = static_cast<float>(screen.Width() / kTwipsPerPixel);
    if (heightPx >= 768.0f && widthPx >= 1024.0f) {
        c.g_fScaleX = 1.0f;
        c.g_fScaleY = 1.0f;
        return;
    }
    c.g_fScaleY = 600.0f / 768.0f;
    c.g_fScaleX = 800.0f / 1024.0f;
    prepareSmallTable(c);
}

void placeBars(Client& c)
{
    auto& f = c.MainForm;
    f.imgDilan.setTop(static_cast<double>(wholePixels(f.Pic1.Height())) - f.imgDilan.Height());
    f.imgDilan.setLeft(0);
    f.imgDinglan.setTop(0);
    f.imgDinglan.setLeft(0);
    for (int i = 0; i < 4; ++i)
        f.img_dizhu[i].setVisible(false);
}

void setStartFlags(Client& c)
{
    c.g_bWeb1Error = false;
    c.g_bWeb2Error = false;
    c.Send_Flag = false;
    c.Recv_Flag = false;
    c.ChatBlink_Flag = false;
    c.Login_Flag = false;
    c.Disconnect_Flag = false;
    c.TurnTime_Flag = false;
    c.ReadyTime_Flag = false;
    c.Speak_Flag = false;
    c.g_bMyTurn = false;
    c.g_bLoginSent = false;
    c.g_bBossUsed = false;
    c.g_bAltBackground = false;
    c.m_bStripPrefix = false;
    c.Disconnect_Num = 0;
    c.g_bChatAllowed = true;
    c.MusicOn = true;
    c.EffectsOn = true;
    c.SoundOn = true;
    c.g_bFirstStart = true;
}

// A failing sound device switches SoundOn off inside these; start-up goes on.
void startSound(Client& c)
{
    if (c.MusicOn)
        InitSoundPaths(c);
    if (c.SoundOn) {
        InitDirectSound(c, c.MainForm);
        StopSound(c);
        PlaySoundFile(c, c.SoundFiles[1], true);
        SetSoundVolume(c, 3000);
    }
}

void resetShuffleShow(Client& c)
{
    c.g_bLoggedIn = false;
    for (int i = 1; i <= 3; ++i)
        c.g_sOtherIds[i].clear();
    c.g_nShuffleTick = 0;
    c.MainForm.TimerShuffle.setEnabled(false);
    c.MainForm.LblShuffle.setVisible(false);
    c.MainForm.ImgShuffle.setVisible(false);
    c.g_bShuffleArmed = false;
    c.g_bShuffleShowing = false;
    c.g_sShuffleTexts
        = { "正在随机换座中..", "正在随机换座中...", "正在随机换座中....", "正在随机换座中....." };
    c.g_nHandNo = 0;
}

void showRoomName(Client& c, const std::string& room)
{
    auto& label = c.MainForm.Location;
    if (c.g_fScaleX < 1.0f)
        label.setFontSize(10);
    if (vb::Len(room) > 10)
        label.setFontSize(label.Font().Size - 2);
    label.setCaption(room);
}

bool readInteger(const std::string& text, int& out)
{
    const auto value = ReadIntegerField(text);
    if (!value)
        return false;
    out = *value;
    return true;
}

bool readCredential(const std::string& text, std::string& out, int& outLen)
{
    out = text;
    outLen = static_cast<int>(vb::Len(text));
    return vb::Len(text) <= kMaxProxyCredential;
}

bool storeField(Client& c, int k, const std::string& t)
{
    switch (k) {
    case Field::Account:
        c.custom[0].name = t;
        c.Prop_UserName = t;
        return true;
    case Field::LoginKey:
        c.Prop_LoginKey = t;
        return true;
    case Field::ServerHost:
        c.ServerHost = t;
        return true;
    case Field::ServerPort:
        return readInteger(t, c.ServerPort);
    case Field::RoomName:
        showRoomName(c, t);
        return true;
    case Field::ProxyType:
        return readInteger(t, c.ProxyType);
    case Field::ProxyHost:
        c.ProxyHost = t;
        return true;
    case Field::ProxyPort:
        return readInteger(t, c.ProxyPort);
    case Field::ProxyUser:
        return readCredential(t, c.ProxyUser, c.ProxyUserLen);
    case Field::ProxyPassword:
        return readCredential(t, c.ProxyPassword, c.ProxyPasswordLen);
    case Field::CustomTitles: {
        const auto n = ReadLeadingNumberField(t);
        c.g_bCaptionMode = n && *n == 1.0;
        return n.has_value();
    }
    case Field::LobbyTitle:
        c.g_sLobbyTitle = t;
        return true;
    case Field::WindowCaption:
        c.g_sCaption = t;
        return true;
    case Field::PropSwitch:
        return readInteger(t, c.Prop_swicth);
    case Field::PropInitArg:
        return readInteger(t, c.Prop_InitArg);
    default:
        return false;
    }
}

// The login key and the proxy password are kept in memory only; what the process shows
// of its command line to other users no longer carries them.
void wipeSecrets(Client& c, const SplitLine& split, std::size_t lead)
{
    for (const int k : { Field::LoginKey, Field::ProxyPassword }) {
        const FieldSpan& s = split.spans[static_cast<std::size_t>(k - 1)];
        if (s.length > 0)
            c.svc.app.OverwriteCommandLineText(lead + s.offset, s.length);
    }
}

bool startConnection(Client& c)
{
    auto& sock = c.svc.winsock;
    switch (c.ProxyType) {
    case 0:
        sock.setRemoteHost(c.ServerHost);
        sock.setRemotePort(c.ServerPort);
        if (!sock.Connect())
            return false;
        c.MainForm.TimerBong.setEnabled(true);
        c.Login_Flag = true;
        c.Login_Num = 0;
        return true;
    case 5:
        c.Login_Flag = false;
        ConnectToSock5Server(c, sock);
        return true;
    default:
        return true; // no connection; the table waits for the lobby
    }
}

void setTitles(Client& c)
{
    if (c.g_bCaptionMode) {
        c.MainForm.setCaption(c.g_sCaption);
        c.g_nTurnSeconds = 1;
        c.g_bBossKey = false;
    } else {
        c.g_sLobbyTitle = kDefaultLobbyTitle;
    }
}

// The text without blanks at its ends; lead tells how many were cut from its front.
std::string_view trimBlanks(std::string_view text, std::size_t& lead)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        lead = 0;
        return {};
    }
    lead = first;
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool storeCommandLine(Client& c, const SplitLine& split)
{
    c.g_bSpectator = split.spectator;
    for (int k = 1; k <= kCommandLineFields; ++k)
        if (k > split.complete || !storeField(c, k, split.fields[static_cast<std::size_t>(k - 1)]))
            return false;
    return true;
}

} // namespace

void Form_Load(Client& c)
{
    auto& f = c.MainForm;
    if (c.svc.app.PrevInstance()) {
        c.svc.msgBox.MsgBox("Brask已经运行！", kWarningTitle);
        c.svc.app.End(0);
    }
    ResetNetRings(c);
    c.g_bBossKey = false;
    c.g_nTurnSeconds = 10;
    c.g_bBossHidden = false;
    c.g_bResultPending = false;
    c.g_bShuffleOnContinue = false;
    f.WebBrowser2.setVisible(false);
    c.m_bChromeNormal = true;

    sizeWindowToScreen(c);
    chooseScale(c);
    placeBars(c);
    setStartFlags(c);
    startSound(c);
    c.g_nIdleCount = 0;
    c.g_bTableReady = false;
    c.g_nChatBlink = 0;
    c.g_nSeatedCount = 0;
    c.g_bGameStarted = 0;
    InitImageIds(c, c.g_fScaleX);
    table::InitSeatLayout(c);
    resetShuffleShow(c);

    const std::string raw = c.svc.app.CommandLine();
    std::size_t lead = 0;
    const std::string_view line = trimBlanks(raw, lead);
    if (line.empty()) {
        c.svc.msgBox.MsgBox("本游戏需从游戏大厅中启动！", kWarningTitle);
        c.svc.app.End(0);
    }
    const SplitLine split = SplitCommandLine(line);
    const bool lineRead = storeCommandLine(c, split);
    wipeSecrets(c, split, lead);
    if (!lineRead)
        startupFailure(c);

    f.Sysmsg[0].Clear();
    f.Sysmsg[0].AddItem("正在连接服务器...");
    f.TimerBong.setEnabled(false);
    c.ProxyDone = true;
    if (!BuildLoginMessage(c.g_byLoginMsg, c.custom[0].name, c.Prop_LoginKey))
        startupFailure(c);
    if (!startConnection(c))
        startupFailure(c);
    setTitles(c);
    RestoreLobbyWindow(c);
    f.Show();
    table::InitPlayLayout(c);
    c.custom[0].seatBit = 0;
    c.g_bReconnected = false;
    CreateMainFormWindow(c);
    if (!c.m_lobbyWindow)
        startupFailure(c);
    InstallLobbyWndProc(c);
}

void Form_Activate(Client& c)
{
    // The box may be hidden or disabled; then nothing takes the focus.
    c.MainForm.Chat.SetFocus();
}

void Form_Resize(Client& c)
{
    auto& f = c.MainForm;
    if (f.WindowState() == 1)
        return;
    if (f.WindowState() != 2) {
        // Topmost and at once not topmost again: the window comes to the front.
        f.setTopmost(true);
        f.setTopmost(false);
    }
    MinimizeLobbyWindow(c);
    if (c.g_bBossHidden) {
        c.g_bBossKey = false;
        c.g_nTurnSeconds = 10;
        c.g_bBossHidden = false;
    } else if (c.g_bBossKey) {
        // The window's own F1 and the boss-key button set the turn time to 0 without
        // hiding the table: back at the table, turns get their time again.
        c.g_nTurnSeconds = 10;
    }
    c.g_nTimeoutCount = 0;
    if (c.Prop_GameDllState > 0)
        c.Prop_GameDll->FixBuffPos();
}

void Form_Unload(Client& c)
{
    RemoveLobbyWndProc(c);
    if (c.SoundOn)
        StopSound(c);
    if (c.Prop_GameDllState > 0)
        side::ExitProp(c, side::kExitProgram);
    c.Prop_GameDll = std::make_unique<side::NullPropsPlugin>();
    c.svc.app.End(0);
}

} // namespace brask::core
