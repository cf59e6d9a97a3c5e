#include "table/main_buttons.h"

#include "cards/new_hand.h"
#include "core/lobby_window.h"
#include "core/resource_pictures.h"
#include "core/rings.h"
#include "dispatch/login_reply.h"
#include "side/chat_input.h"
#include "side/leave_form.h"
#include "side/score_form.h"
#include "side/score_history.h"
#include "side/sound_settings_form.h"
#include "side/talk_form.h"
#include "table/scale_rule.h"
#include "table/seat_shuffle.h"

#include "app/client.h"

#include "platform/ui/keys.h"

#include <initializer_list>

namespace brask::table {

namespace vk = platform::ui::vk;

namespace {

constexpr std::uint8_t kCodeTableState = 16;
constexpr std::size_t kSubCodeAt = 15;
constexpr std::uint8_t kSubCodeReady = 1;

constexpr const char* kRulesPagePath = "/gameinfo/brask/index.php";

// Where the chat log button opens the log, as shares of the table window's size; the
// reduced layout has its own.
constexpr double kChatLogTopShare = 0.66;
constexpr double kChatLogLeftShare = 0.3;
constexpr double kReducedChatLogTopShare = 0.6;
constexpr double kReducedChatLogLeftShare = 0.27;

bool propsLoaded(const Client& c)
{
    return c.Prop_GameDllState > 0;
}

// A failing call changes nothing here: the adapter reports it, and the key handling and
// the buttons go on as if the plug-in had taken it.
void tellPluginKey(Client& c, int& keyCode)
{
    if (propsLoaded(c))
        c.Prop_GameDll->SetKeyDown(keyCode);
}

void tellPluginBankState(Client& c, int state)
{
    if (propsLoaded(c))
        c.Prop_GameDll->setbankstate(state);
}

bool isPluginKey(int keyCode)
{
    return keyCode >= vk::F1 && keyCode <= vk::F6;
}

// ---------------------------------------------------------------------------------------
// The boss key. Each handler puts its own list of windows out of sight: hidden, or
// unloaded so that the next use loads them again from their design.

enum class Away { Hide, Unload };

struct PutAway {
    platform::ui::Form& window;
    Away how;
};

void putAway(std::initializer_list<PutAway> windows)
{
    for (const PutAway& w : windows) {
        if (w.how == Away::Hide)
            w.window.Hide();
        else
            w.window.Unload();
    }
}

// The window's own F1 and the background holders pic3 and pic4 mark only that the boss
// key was used; the table's controls that the player works in (Pic1, Pic2, Chat) also
// mark it as used there and as hiding the table.
enum class Marks { BossKey, BossKeyHidingTheTable };

void markBossKey(Client& c, Marks marks)
{
    const bool hiding = marks == Marks::BossKeyHidingTheTable;
    if (hiding)
        c.g_bBossUsed = true;
    c.g_bBossKey = true;
    c.g_nTurnSeconds = 0;
    if (hiding)
        c.g_bBossHidden = true;
}

void minimiseTableAndLobby(Client& c)
{
    c.MainForm.setWindowState(platform::ui::window_state::Minimized);
    core::MinimizeLobbyWindow(c);
}

// A control's F1 tells the plug-in F1 itself, whatever its key variable holds.
void tellPluginF1(Client& c)
{
    int f1 = vk::F1;
    tellPluginKey(c, f1);
}

void bossKeyOfTheWindow(Client& c)
{
    putAway({ { c.Information, Away::Hide }, { c.Talk, Away::Hide }, { c.VosSet, Away::Hide },
        { c.frmExit, Away::Hide }, { c.Hero, Away::Hide }, { c.Score, Away::Hide },
        { c.huifu, Away::Hide } });
    markBossKey(c, Marks::BossKey);
    minimiseTableAndLobby(c);
}

void bossKeyOnTable(Client& c)
{
    putAway({ { c.Talk, Away::Hide }, { c.huifu, Away::Hide }, { c.Hero, Away::Hide },
        { c.Score, Away::Hide }, { c.Information, Away::Unload }, { c.VosSet, Away::Unload },
        { c.frmExit, Away::Unload }, { c.ChuPai, Away::Unload } });
    markBossKey(c, Marks::BossKeyHidingTheTable);
    tellPluginF1(c);
    minimiseTableAndLobby(c);
}

void bossKeyOnSmallBackground(Client& c)
{
    putAway({ { c.Talk, Away::Hide }, { c.huifu, Away::Hide }, { c.VosSet, Away::Hide },
        { c.Hero, Away::Hide }, { c.Score, Away::Hide }, { c.Information, Away::Unload },
        { c.frmExit, Away::Unload }, { c.ChuPai, Away::Unload } });
    markBossKey(c, Marks::BossKeyHidingTheTable);
    tellPluginF1(c);
    minimiseTableAndLobby(c);
}

void bossKeyOnTableColour(Client& c)
{
    putAway({ { c.Information, Away::Hide }, { c.Talk, Away::Hide }, { c.huifu, Away::Hide },
        { c.VosSet, Away::Hide }, { c.frmExit, Away::Hide }, { c.Hero, Away::Hide },
        { c.Score, Away::Hide } });
    tellPluginF1(c);
    markBossKey(c, Marks::BossKey);
    minimiseTableAndLobby(c);
}

void bossKeyInChat(Client& c)
{
    putAway({ { c.Information, Away::Hide }, { c.Talk, Away::Hide }, { c.huifu, Away::Hide },
        { c.VosSet, Away::Hide }, { c.frmExit, Away::Hide }, { c.Hero, Away::Hide }, { c.Score, Away::Hide },
        { c.ChuPai, Away::Hide } });
    markBossKey(c, Marks::BossKeyHidingTheTable);
    minimiseTableAndLobby(c);
}

// ---------------------------------------------------------------------------------------
// The buttons.

void pressReady(Client& c)
{
    MainForm& f = c.MainForm;
    c.g_bFirstStart = false;
    if (c.g_bAnNiuPressed[kReadyButton] || !c.g_bInSession)
        return;
    // A picture that cannot be had leaves the button as it was.
    core::LoadResourcePicture(f.AnNiu[kReadyButton], c.AnNiuGif[kReadyPressedPicture]);
    f.OK[0].setVisible(true);
    f.OK[0].ZOrder(0);
    c.ReadyTime_Flag = false;
    f.Time_Img.setVisible(false);
    f.Number.setVisible(false);
    c.g_bAnNiuPressed[kReadyButton] = true;
    if (!c.g_bTableReady) {
        cards::ClearTable(c);
        cards::ResetSeats(c);
        c.g_bTableReady = true;
    }
    // During a hand the server is told nothing: the press only counts for the next one.
    if (!c.g_bInHand) {
        core::MessageFrame msg = ReadyFrame(c.custom[0].seatBit);
        core::SendCommand(c, msg);
    }
    if (c.g_bShuffleArmed && c.g_bShuffleOnContinue) {
        StartSeatShuffleShow(c);
        c.g_bShuffleArmed = false;
    }
}

void toggleChatLog(Client& c)
{
    auto& talk = c.Talk;
    if (talk.Visible()) {
        talk.Hide();
        return;
    }
    talk.Show();
    talk.setTopmost(true);
    const bool reduced = IsSmallLayout(c.g_fScaleX);
    const MainForm& f = c.MainForm;
    talk.setTop((reduced ? kReducedChatLogTopShare : kChatLogTopShare) * f.Height());
    talk.setLeft((reduced ? kReducedChatLogLeftShare : kChatLogLeftShare) * f.Width());
}

void pressBossKey(Client& c)
{
    int key = vk::F1;
    Form_KeyDown(c, key, 0);
    c.MainForm.setWindowState(platform::ui::window_state::Minimized);
    putAway({ { c.Hero, Away::Hide }, { c.Score, Away::Hide }, { c.Talk, Away::Hide },
        { c.VosSet, Away::Hide } });
}

// The result board and the ranking list open centred over the table, in front, and close
// on the next press; each toggles on its own, whatever else is open.
void toggleOverTable(Client& c, platform::ui::Form& window, bool loadLastBoard)
{
    if (window.Visible()) {
        window.Hide();
    } else {
        if (loadLastBoard)
            side::LoadScoreRecord(c, c.g_nHandNo);
        side::CentreOverTable(window, c.MainForm);
        window.Show();
    }
    tellPluginBankState(c, kBankOtherWindow);
}

} // namespace

std::string RulesPageAddress()
{
    return "https://" + std::string(dispatch::kPlatformWebAddress) + kRulesPagePath;
}

core::MessageFrame ReadyFrame(std::uint8_t mySeatBit)
{
    core::MessageFrame msg(kCodeTableState);
    msg.setSeatBit(mySeatBit);
    msg.setByte(kSubCodeAt, kSubCodeReady);
    return msg;
}

void AnNiu_Click(Client& c, int Index)
{
    switch (Index) {
    case kSendButton:
        side::SendChatLine(c);
        break;
    case kChatLogButton:
        toggleChatLog(c);
        break;
    case kReadyButton:
        pressReady(c);
        break;
    case kSoundSettingsButton:
        side::ToggleSoundSettings(c);
        break;
    case kBossKeyButton:
        pressBossKey(c);
        break;
    case kResultBoardButton:
        toggleOverTable(c, c.Score, true);
        break;
    case kRankingButton:
        toggleOverTable(c, c.Hero, false);
        break;
    case kRulesButton:
        // Opened in a browser window of its own, in front; nothing here waits for it.
        c.svc.app.OpenWebPage(RulesPageAddress());
        break;
    case kLeaveButton:
        side::ToggleLeaveConfirmation(c);
        break;
    default:
        break;
    }
}

void Bank_Click(Client& c)
{
    tellPluginBankState(c, kBankStore);
}

void Form_KeyDown(Client& c, int& KeyCode, int /*Shift*/)
{
    // While the chat box has the focus, F2..F6 are its own to pass on.
    if (isPluginKey(KeyCode) && (KeyCode == vk::F1 || !c.Prop_ChatFocus))
        tellPluginKey(c, KeyCode);
    // Read again: the plug-in may have kept the boss key from running.
    if (KeyCode == vk::F1)
        bossKeyOfTheWindow(c);
}

// Nothing in these handlers can fail part-way: a window operation always completes and a
// plug-in call that fails reports it, so every step runs after the one before it.
void Pic1_KeyDown(Client& c, int& KeyCode, int /*Shift*/)
{
    if (KeyCode == vk::F1)
        bossKeyOnTable(c);
    if (KeyCode == vk::Escape) {
        side::ToggleLeaveConfirmation(c);
        return;
    }
    if (side::FollowChatLogKeys(c.g_nHotKeyState, KeyCode))
        side::ShowTalkByHotKey(c);
}

void Pic2_KeyDown(Client& c, int& KeyCode, int /*Shift*/)
{
    if (KeyCode == vk::F1)
        bossKeyOnSmallBackground(c);
}

void pic3_KeyDown(Client& c, int& KeyCode, int /*Shift*/)
{
    if (KeyCode == vk::F1)
        bossKeyOnTableColour(c);
}

void pic4_KeyDown(Client& c, int& KeyCode, int /*Shift*/)
{
    if (KeyCode == vk::F1)
        bossKeyOnTableColour(c);
}

void Chat_KeyDown(Client& c, int& KeyCode, int /*Shift*/)
{
    if (isPluginKey(KeyCode))
        tellPluginKey(c, KeyCode);
    if (KeyCode == vk::F1)
        bossKeyInChat(c);
}

void InstallMainButtons(Client& c)
{
    MainForm& f = c.MainForm;
    f.AnNiu.onClick = [&c](int Index) { AnNiu_Click(c, Index); };
    f.Bank.onClick = [&c] { Bank_Click(c); };
    f.onKeyDown = [&c](int& KeyCode, int Shift) { Form_KeyDown(c, KeyCode, Shift); };
    f.Pic1.onKeyDown = [&c](int& KeyCode, int Shift) { Pic1_KeyDown(c, KeyCode, Shift); };
    f.Pic2.onKeyDown = [&c](int& KeyCode, int Shift) { Pic2_KeyDown(c, KeyCode, Shift); };
    f.pic3.onKeyDown = [&c](int& KeyCode, int Shift) { pic3_KeyDown(c, KeyCode, Shift); };
    f.pic4.onKeyDown = [&c](int& KeyCode, int Shift) { pic4_KeyDown(c, KeyCode, Shift); };
    f.Chat.onKeyDown = [&c](int& KeyCode, int Shift) { Chat_KeyDown(c, KeyCode, Shift); };
}

} // namespace brask::table
