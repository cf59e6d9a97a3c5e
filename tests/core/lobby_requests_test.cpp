// The lobby's requests to the client's window: asking the state, asking to leave, leaving
// and reconnecting, in each state of the client (login reply pending, in a hand, idle,
// lobby window gone), a second leave inside the first one's wait, the shutdown notice
// number, a blank lobby title and the other messages passed on to the window's own
// procedure.
#include "lobby_session.h"

#include "support/frame_builder.h"
#include "support/real_events.h"

#include "core/lobby_window.h"
#include "core/resource_pictures.h"
#include "core/rings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace brask;
using brask::core::MessageFrame;
using brask::test::FrameBuilder;
using brask::test::LobbySession;
using Notices = std::vector<std::uint32_t>;

namespace {

constexpr std::uint32_t kAskState = 0x465;
constexpr std::uint32_t kAskLeave = 0x303;
constexpr std::uint32_t kLeave = 0x400;
constexpr std::uint32_t kReconnect = 0x16;

constexpr std::uint32_t kInHand = 0x465;
constexpr std::uint32_t kLoggingIn = 0x466;
constexpr std::uint32_t kFree = 0x400;

enum class ClientState { LoginPending, InHand, Idle, LobbyGone };

const char* nameOf(ClientState s)
{
    switch (s) {
    case ClientState::LoginPending:
        return "login reply pending during a hand";
    case ClientState::InHand:
        return "in a hand";
    case ClientState::Idle:
        return "idle";
    case ClientState::LobbyGone:
        return "lobby window gone";
    }
    return "";
}

void enter(LobbySession& s, ClientState state)
{
    auto& c = s.c();
    c.custom[0].seatBit = 2;
    c.g_bLoginSent = state == ClientState::LoginPending;
    c.g_bInHand = state == ClientState::LoginPending || state == ClientState::InHand;
    if (state == ClientState::LobbyGone)
        s.fx.lobby->vanish();
}

// The leave message of seat bit 2: code 16, sub-code 0, nothing else (no echo bytes).
MessageFrame leaveFrame()
{
    return FrameBuilder(16).seatBit(2).build();
}

} // namespace

TEST(LobbyRequests, EachRequestInEachState)
{
    struct Case {
        std::uint32_t request;
        ClientState state;
        std::optional<std::uint32_t> reply;
        bool leaves;
    };
    const Case cases[] = {
        { kAskState, ClientState::LoginPending, kInHand, false },
        { kAskState, ClientState::InHand, kInHand, false },
        { kAskState, ClientState::Idle, kFree, false },
        { kAskState, ClientState::LobbyGone, std::nullopt, false },
        { kAskLeave, ClientState::LoginPending, kLoggingIn, false },
        { kAskLeave, ClientState::InHand, kInHand, false },
        { kAskLeave, ClientState::Idle, kFree, true },
        { kAskLeave, ClientState::LobbyGone, std::nullopt, false },
        { kLeave, ClientState::LoginPending, kFree, true },
        { kLeave, ClientState::InHand, kFree, true },
        { kLeave, ClientState::Idle, kFree, true },
        { kLeave, ClientState::LobbyGone, std::nullopt, true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "request 0x" << std::hex << k.request << ", " << nameOf(k.state));
        LobbySession s;
        enter(s, k.state);
        EXPECT_EQ(s.request(k.request), 0);

        const auto sent = s.sent();
        EXPECT_EQ(sent, k.leaves ? std::vector<MessageFrame> { leaveFrame() } : std::vector<MessageFrame> {});
        EXPECT_EQ(s.server().State(), k.leaves ? 0 : 7);
        EXPECT_EQ(s.c().MainForm.WindowState(), k.leaves ? 1 : 0);
        if (k.leaves) {
            EXPECT_FALSE(s.c().g_bInHand);
        }
        if (k.state != ClientState::LobbyGone) {
            EXPECT_EQ(s.notices(), k.reply ? Notices { *k.reply } : Notices {});
        }
    }
}

TEST(LobbyRequests, ALeaveWithTheSocketClosedSendsNothingAndStillResetsAndAnswers)
{
    for (const std::uint32_t request : { kAskLeave, kLeave }) {
        LobbySession s;
        s.server().peerClose();
        s.fx.deliver();
        ASSERT_EQ(s.server().State(), 0);
        s.c().custom[0].name = "player1";
        s.request(request);
        EXPECT_TRUE(s.sent().empty());
        EXPECT_TRUE(s.c().custom[0].name.empty());
        EXPECT_EQ(s.notices(), Notices { kFree });
    }
}

TEST(LobbyRequests, ASecondLeaveInsideTheFirstOnesWaitLeavesAgainAndBothAreAnswered)
{
    LobbySession s;
    s.c().custom[0].seatBit = 2;
    // Both are posted at once; the second reaches the window while the first waits after
    // its leave message, with the socket still connected.
    s.post(kLeave);
    s.post(kLeave);
    std::vector<std::uint32_t> notices;
    ASSERT_TRUE(testsupport::awaitReal([&] {
        s.fx.deliver();
        for (const auto n : s.notices())
            notices.push_back(n);
        return notices.size() >= 2;
    }));
    EXPECT_EQ(notices, (Notices { kFree, kFree }));
    EXPECT_EQ(s.sent(), (std::vector<MessageFrame> { leaveFrame(), leaveFrame() }));
    EXPECT_EQ(s.server().State(), 0);

    // A third, after both have finished, finds the socket closed: nothing is sent.
    s.request(kLeave);
    EXPECT_TRUE(s.sent().empty());
    EXPECT_EQ(s.notices(), Notices { kFree });
}

TEST(LobbyRequests, ReconnectByProxyType)
{
    struct Case {
        const char* what;
        int proxyType;
        bool connects;
    };
    // The shutdown notice carries parameters; the number alone decides.
    const Case cases[] = { { "direct, while the connection is still open", 0, true },
        { "through the proxy", 5, true }, { "another proxy type", 7, false } };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LobbySession s;
        auto& c = s.c();
        c.ProxyType = k.proxyType;
        c.ProxyHost = "127.0.0.9";
        c.ProxyPort = 1080;
        c.g_bAnNiuPressed[2] = true;
        c.MainForm.AnNiu[2].setPicture({});
        c.MainForm.Time_Img.setVisible(true);
        c.MainForm.Number.setVisible(true);
        MessageFrame queued(7);
        ASSERT_TRUE(core::SendCommand(c, queued));
        const int connects = s.server().connectCount();

        EXPECT_EQ(s.request(kReconnect, 1, 0x80000000), 0);

        EXPECT_EQ(s.server().connectCount(), connects + (k.connects ? 1 : 0));
        if (k.proxyType == 0) {
            EXPECT_EQ(s.server().clientCloseCount(), 1);
            EXPECT_EQ(s.server().lastConnectHost(), "127.0.0.1");
            EXPECT_EQ(s.server().lastConnectPort(), 4000);
            EXPECT_TRUE(c.Login_Flag);
            EXPECT_TRUE(c.MainForm.TimerBong.Enabled());
        }
        if (k.proxyType == 5) {
            EXPECT_EQ(s.server().lastConnectHost(), "127.0.0.9");
            EXPECT_FALSE(c.Login_Flag);
        }
        if (k.connects) {
            EXPECT_EQ(core::RingBytes(c.g_nSendRead, c.g_nSendWrite), 0);
        } else {
            EXPECT_EQ(s.server().State(), 7); // left as it was
        }
        EXPECT_TRUE(c.ProxyDone || k.proxyType == 5);
        EXPECT_FALSE(c.g_bAnNiuPressed[2]);
        EXPECT_EQ(
            c.MainForm.AnNiu[2].Picture().source(), core::ResourcePicturePath(std::stoi(c.AnNiuGif[4])));
        EXPECT_FALSE(c.MainForm.Time_Img.Visible());
        EXPECT_FALSE(c.MainForm.Number.Visible());
    }
}

TEST(LobbyRequests, AReconnectAfterLeavingLogsInAgainWithTheLoginBuffer)
{
    LobbySession s;
    s.request(kLeave);
    ASSERT_EQ(s.server().State(), 0);
    s.notices();
    s.request(kReconnect);
    s.server().acceptConnect();
    s.fx.tick(4);
    const auto sent = s.sent();
    ASSERT_EQ(sent.size(), 2u); // the leave message, then the login
    EXPECT_EQ(sent[1], s.c().g_byLoginMsg);
    EXPECT_EQ(sent[1].code(), 18);
    EXPECT_EQ(s.notices(), (Notices { 0x16, 0x303 }));
}

// The lobby's leave resets the table without the new-hand reset behind it, so the leave
// itself must stop a declaration clock that was running: at the next table it would
// otherwise run on and declare 不说话 there, unasked.
TEST(LobbyRequests, ALeaveDuringMyDeclarationPromptDeclaresNothingAtTheNextTable)
{
    constexpr std::uint8_t kMySeat = 2;
    constexpr std::uint16_t kXuanTanSilent = 0x000D;
    LobbySession s;
    auto& c = s.c();
    c.g_bInSession = true;
    c.custom[0].seatBit = kMySeat;
    c.MainForm.TimerBong.setEnabled(true);
    s.fx.serverSends({ FrameBuilder(2).seatBit(kMySeat).be16(8, kXuanTanSilent).byte(16, 8).build() });
    s.fx.tick(3);
    ASSERT_TRUE(c.Declare_Flag);

    s.request(kLeave);
    s.request(kReconnect);
    s.server().acceptConnect();
    // Longer than the eight seconds of the prompt, at 21 ticks a second.
    s.fx.tick(10 * 21);

    std::vector<int> codes;
    for (const MessageFrame& f : s.sent())
        codes.push_back(f.code());
    EXPECT_EQ(codes, (std::vector<int> { 16, 18 })); // the leave message, then the login
    EXPECT_FALSE(c.Declare_Flag);
}

TEST(LobbyRequests, OtherMessagesReachTheWindowsOwnProcedure)
{
    LobbySession s;
    s.c().MainForm.setWindowState(1);
    // The window's own procedure restores and minimises the table window.
    s.request(0x0112, 0xF120);
    EXPECT_EQ(s.c().MainForm.WindowState(), 0);
    EXPECT_EQ(s.request(0x401), 0);
    EXPECT_EQ(s.server().State(), 7);
}

TEST(LobbyRequests, ABlankLobbyTitleIsNeverRestoredOrMinimisedButStillFoundForNotices)
{
    // Field 11 = 1 takes field 12, three blanks, as the lobby title.
    LobbySession s("player1$k3y$127.0.0.1$4000$room$0$$0$$$1$   $Brask$0$0$", false, "   ");
    auto& lobby = *s.fx.lobby;
    EXPECT_EQ(s.c().g_sLobbyTitle, "   ");
    core::RestoreLobbyWindow(s.c());
    core::MinimizeLobbyWindow(s.c());
    EXPECT_EQ(lobby.restores() + lobby.minimizes(), 0);
    s.request(kAskState);
    EXPECT_EQ(s.notices(), Notices { kFree });

    // Gone, it still ends nothing: there is nothing to restore.
    lobby.vanish();
    core::RestoreLobbyWindow(s.c());
}

TEST(LobbyRequests, ALobbyWindowThatClosedEndsTheClientAtTheNextRestoreOrMinimise)
{
    for (const auto operation : { &core::RestoreLobbyWindow, &core::MinimizeLobbyWindow }) {
        LobbySession s;
        s.fx.lobby->vanish();
        EXPECT_THROW(operation(s.c()), platform::ui::ProcessEnded);
    }
}
