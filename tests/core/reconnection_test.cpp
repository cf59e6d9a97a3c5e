// The reconnection cycle on the manual clock: a link lost after the login is taken up
// again with the Reconnect message (echo bytes and resume key) and resumes on an accepted
// reply; a server that is gone gets 21 attempts and then the notice; a server or proxy
// that takes the connection and drops it or fails still reaches that give-up; a refused
// reply ends the process with the lobby restored; a lobby reconnect request during or
// after a cycle.
#include "lobby_session.h"

#include "support/frame_builder.h"

#include "core/reconnection.h"
#include "core/socks5.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace brask;
using brask::core::MessageFrame;
using brask::test::EchoFrame;
using brask::test::FrameBuilder;
using brask::test::LobbySession;

namespace {

constexpr int kTicksPerAttempt = 60; // TimerCount's 3 s in pump intervals
const std::string kProxyLine = "player1$k3y$10.0.0.5$4000$room$5$127.0.0.1$1080$$$0$$$0$0$";
const std::vector<std::uint8_t> kProxyConnected { 5, 0, 0, 1, 127, 0, 0, 1, 0x04, 0x38 };

MessageFrame loginReply()
{
    return FrameBuilder(18).byte(15, 1);
}

// The login went out and the server accepted it.
void loggedIn(LobbySession& s)
{
    if (s.c().ProxyType == 0)
        s.fx.tick(4);
    ASSERT_EQ(s.sent().size(), 1u);
    s.fx.serverSends({ loginReply() });
    s.fx.tick(3);
    ASSERT_TRUE(s.c().g_bLoggedIn);
    ASSERT_TRUE(s.c().g_bInSession);
    s.sent(); // the keep-alives the reply started
}

// The server drops the link; the pump runs until the link watch has noticed it (the
// tick in which it loads frmReconnect, when it does).
void dropLink(LobbySession& s)
{
    s.server().peerClose();
    s.fx.deliver();
    for (int i = 0; i < 2 && !s.c().frmReconnect.isLoaded(); ++i)
        s.fx.tick();
}

// Lets the clock run one pump interval at a time, running react after each, until done
// holds or limitTicks have passed; false when the process ended on the way.
bool runTicks(
    LobbySession& s, int limitTicks, const std::function<void()>& react,
    const std::function<bool()>& done = [] { return false; })
{
    for (int i = 0; i < limitTicks && !done(); ++i) {
        if (s.fx.tick().has_value())
            return false;
        react();
    }
    return true;
}

// The frames of code among those the client has sent since the last look (keep-alives
// go on meanwhile).
std::vector<MessageFrame> sentOfCode(LobbySession& s, std::uint8_t code)
{
    std::vector<MessageFrame> out;
    for (const auto& f : s.sent())
        if (f.code() == code)
            out.push_back(f);
    return out;
}

MessageFrame reconnectReply(std::uint8_t result)
{
    return FrameBuilder(29).byte(15, result).echo(0x77, 0x66);
}

} // namespace

TEST(Reconnection, ALostLinkIsTakenUpWithTheReconnectMessageAndResumesOnAnAcceptedReply)
{
    LobbySession s(brask::test::kDirectLine, true);
    auto& c = s.c();
    loggedIn(s);
    const MessageFrame login = c.g_byLoginMsg;
    s.fx.serverSends({ EchoFrame(50, 0x5A, 0x81) });
    s.fx.tick(2);
    c.g_nSessionKey = static_cast<std::int32_t>(0x8081F0A5u); // low bytes of 0x80 and above

    dropLink(s);
    EXPECT_TRUE(c.frmReconnect.isLoaded());
    EXPECT_FALSE(c.frmReconnect.Visible());
    EXPECT_FALSE(c.g_bInSession);
    const int connects = s.server().connectCount();

    // The countdown is over one millisecond later; the first attempt comes one TimerCount
    // interval after that.
    s.fx.tick(kTicksPerAttempt);
    EXPECT_EQ(c.frmReconnect.lbTime.Caption(), "0 秒后自动重连");
    EXPECT_EQ(s.server().connectCount(), connects);
    s.fx.tick();
    ASSERT_EQ(s.server().connectCount(), connects + 1);
    EXPECT_EQ(c.MainForm.Sysmsg[0].List(0), "正在重新连接服务器...");

    s.server().acceptConnect();
    s.fx.tick(4);
    MessageFrame expected = login;
    expected.setCode(28);
    expected.setEcho({ 0x5A, 0x81 });
    expected.write(268, std::vector<std::uint8_t> { 0xA5, 0xF0, 0x81, 0x80 });
    EXPECT_EQ(sentOfCode(s, 28), std::vector<MessageFrame> { expected });

    s.fx.serverSends({ reconnectReply(1) });
    s.fx.tick(3);
    EXPECT_TRUE(c.g_bInSession);
    EXPECT_TRUE(c.g_bReconnected);
    EXPECT_FALSE(c.g_bLoginSent);
    EXPECT_EQ(c.g_byEchoBytes, (std::array<std::uint8_t, 2> { 0x5A, 0x81 }));
    EXPECT_EQ(c.MainForm.Sysmsg[0].List(0), "正在重连服务器，请等待...！");

    s.fx.tick(kTicksPerAttempt);
    EXPECT_FALSE(c.frmReconnect.isLoaded());
    EXPECT_FALSE(c.frmReconnect.TimerCount.Enabled());
    EXPECT_EQ(s.server().connectCount(), connects + 1);

    // A second loss starts a new cycle with no tries counted.
    dropLink(s);
    EXPECT_TRUE(c.frmReconnect.isLoaded());
    EXPECT_EQ(c.g_nReconnectTries, 0);
}

TEST(Reconnection, WithTheServerGoneItMakes21AttemptsThenGivesUpWithTheNotice)
{
    LobbySession s(brask::test::kDirectLine, true);
    auto& c = s.c();
    auto& props = s.fx.loadProps();
    loggedIn(s);
    c.MainForm.setWindowState(0);
    dropLink(s);
    const std::int64_t lost = s.fx.tc.clock.monotonicMs();
    const int connects = s.server().connectCount();
    const int restores = s.fx.lobby->restores();

    std::int64_t gaveUpAt = 0;
    ASSERT_TRUE(runTicks(s, 30 * kTicksPerAttempt, [&] {
        if (s.server().connectPending())
            s.server().refuseConnect();
        if (!gaveUpAt && c.frmOtherExit.Visible())
            gaveUpAt = s.fx.tc.clock.monotonicMs();
    }));
    EXPECT_EQ(s.server().connectCount(), connects + 21);
    EXPECT_NEAR(static_cast<double>(gaveUpAt - lost), 66'000, 100);

    auto& notice = c.frmOtherExit;
    EXPECT_EQ(notice.Label1.Caption(), "网络已断开,请退出大厅重新登陆游戏");
    EXPECT_TRUE(notice.Topmost());
    EXPECT_EQ(notice.Left(), c.MainForm.Left() + (c.MainForm.Width() - notice.Width()) / 2);
    EXPECT_EQ(notice.Top(), c.MainForm.Top() + (c.MainForm.Height() - notice.Height()) / 2);
    EXPECT_EQ(c.MainForm.WindowState(), 1);
    EXPECT_EQ(s.fx.lobby->restores(), restores + 1);
    EXPECT_EQ(props.count("InitExit"), 1);
    EXPECT_TRUE(c.custom[0].name.empty()); // the table is reset
    EXPECT_TRUE(s.fx.tc.msgBox.shown.empty());
    // The cycle is over.
    EXPECT_FALSE(c.frmReconnect.isLoaded());

    // The lobby brings the client back: the login buffer goes out as the Reconnect message.
    s.sent();
    s.request(0x16);
    s.server().acceptConnect();
    s.fx.tick(4);
    EXPECT_EQ(sentOfCode(s, 28).size(), 1u);

    // And when that link is lost, a new cycle starts.
    dropLink(s);
    EXPECT_TRUE(c.frmReconnect.isLoaded());
    EXPECT_EQ(c.g_nReconnectTries, 0);
}

// A bare connect is no success: a server that takes the connection and the Reconnect
// but never answers, or a proxy that takes it and then fails or says nothing, would
// otherwise end the cycle and start a new one with no tries counted at the next loss.
TEST(Reconnection, ALinkThatIsTakenButNeverAcceptedStillBringsTheGiveUp)
{
    enum class Peer { HoldsThenDrops, ProxyRefusesMethods, ProxySilent };
    struct Case {
        const char* what;
        Peer peer;
    };
    const Case cases[] = {
        { "a server that holds the link 4 s without an answer, then drops it", Peer::HoldsThenDrops },
        { "a proxy that accepts no method", Peer::ProxyRefusesMethods },
        { "a proxy that never answers", Peer::ProxySilent },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const bool proxy = k.peer != Peer::HoldsThenDrops;
        LobbySession s(proxy ? kProxyLine : brask::test::kDirectLine, true);
        auto& c = s.c();
        if (proxy) {
            s.fx.serverSends(std::vector<std::uint8_t> { 5, 0 });
            s.fx.serverSends(kProxyConnected);
        }
        loggedIn(s);
        dropLink(s);
        int connects = 0;
        std::int64_t dropAt = -1;
        int lastTries = 0;
        bool triesOnlyGrew = true;
        ASSERT_TRUE(runTicks(
            s, 40 * kTicksPerAttempt,
            [&] {
                auto& server = s.server();
                if (server.connectPending()) {
                    server.acceptConnect();
                    s.fx.deliver();
                    ++connects;
                    if (k.peer == Peer::ProxyRefusesMethods)
                        s.fx.serverSends(std::vector<std::uint8_t> { 5, 0xFF });
                }
                // Through the proxy the stream also holds its requests; the server's
                // case reads frames.
                if (!proxy && !sentOfCode(s, 28).empty())
                    dropAt = s.fx.tc.clock.monotonicMs() + 4000;
                if (dropAt >= 0 && s.fx.tc.clock.monotonicMs() >= dropAt) {
                    server.peerClose();
                    dropAt = -1;
                }
                // The give-up's table clearing sets the count back to 0.
                if (!c.frmOtherExit.Visible()) {
                    triesOnlyGrew = triesOnlyGrew && c.g_nReconnectTries >= lastTries;
                    lastTries = c.g_nReconnectTries;
                }
            },
            [&] { return c.frmOtherExit.Visible(); }));
        EXPECT_TRUE(c.frmOtherExit.Visible());
        EXPECT_TRUE(triesOnlyGrew);
        EXPECT_GE(connects, 5);
        EXPECT_LE(connects, 21);
        EXPECT_TRUE(s.fx.tc.msgBox.shown.empty());
        if (proxy) {
            EXPECT_EQ(c.MainForm.Sysmsg[0].ListCount(), 0); // the reset cleared the status lines
        }
    }
}

TEST(Reconnection, AProxyFailureDuringTheCycleGoesToTheStatusLine)
{
    LobbySession s(kProxyLine, true);
    auto& c = s.c();
    s.fx.serverSends(std::vector<std::uint8_t> { 5, 0 });
    s.fx.serverSends(kProxyConnected);
    loggedIn(s);
    dropLink(s);
    s.fx.tick(kTicksPerAttempt + 1);
    ASSERT_TRUE(s.server().connectPending());
    s.server().acceptConnect();
    s.fx.deliver();
    s.fx.serverSends(std::vector<std::uint8_t> { 5, 0xFF });
    EXPECT_EQ(c.MainForm.Sysmsg[0].List(0), "正在重新连接服务器...");
    EXPECT_EQ(c.MainForm.Sysmsg[0].List(1), "请求代理失败！");
    EXPECT_TRUE(s.fx.tc.msgBox.shown.empty());
    EXPECT_EQ(s.server().State(), 0);
}

TEST(Reconnection, TheLobbyGoneAtTheGiveUpEndsTheProcessBeforeTheNotice)
{
    LobbySession s(brask::test::kDirectLine, true);
    loggedIn(s);
    dropLink(s);
    s.fx.lobby->vanish();
    EXPECT_FALSE(runTicks(s, 30 * kTicksPerAttempt, [&] {
        if (s.server().connectPending())
            s.server().refuseConnect();
    }));
    EXPECT_FALSE(s.c().frmOtherExit.Visible());
}

TEST(Reconnection, ARefusedReplyEndsTheProcessWithTheLobbyRestored)
{
    LobbySession s(brask::test::kDirectLine, true);
    auto& props = s.fx.loadProps();
    loggedIn(s);
    const int restores = s.fx.lobby->restores();
    s.fx.serverSends({ reconnectReply(2) });
    EXPECT_TRUE(s.fx.tick(3).has_value());
    ASSERT_EQ(s.fx.tc.msgBox.shown.size(), 1u);
    EXPECT_EQ(s.fx.tc.msgBox.shown[0].text, "重连服务器失败，退出后请重新入座！");
    EXPECT_EQ(s.fx.tc.msgBox.shown[0].title, "");
    EXPECT_EQ(s.fx.lobby->restores(), restores + 1);
    EXPECT_EQ(props.count("InitExit"), 1);
}

TEST(Reconnection, ALinkTheLobbyRestoredBeforeTheFirstAttemptEndsTheCycleOnceTheServerTakesIt)
{
    LobbySession s(brask::test::kDirectLine, true);
    auto& c = s.c();
    loggedIn(s);
    dropLink(s);
    const int connects = s.server().connectCount();
    s.request(0x16);
    s.server().acceptConnect();
    s.fx.tick(4);
    EXPECT_EQ(sentOfCode(s, 18).size(), 1u); // no attempt has rewritten the buffer yet
    s.fx.serverSends({ loginReply() });
    s.fx.tick(3);
    ASSERT_TRUE(c.g_bInSession);

    s.fx.tick(kTicksPerAttempt);
    EXPECT_FALSE(c.frmReconnect.isLoaded());
    EXPECT_EQ(s.server().connectCount(), connects + 1);
}

// A leave while the cycle runs finds the socket closed, so only the table reset runs: the
// cycle must end with the table, or it goes on connecting to the server the player has
// left and, 21 attempts later, tells him that the network is gone.
TEST(Reconnection, LeavingTheTableEndsACycleThatIsRunning)
{
    for (const std::uint32_t leave : { 0x400u, 0x303u }) {
        SCOPED_TRACE(testing::Message() << "lobby request 0x" << std::hex << leave);
        LobbySession s(brask::test::kDirectLine, true);
        auto& c = s.c();
        loggedIn(s);
        dropLink(s);
        const auto refuse = [&] {
            if (s.server().connectPending())
                s.server().refuseConnect();
        };
        ASSERT_TRUE(runTicks(s, 2 * kTicksPerAttempt + 2, refuse));
        ASSERT_EQ(c.g_nReconnectTries, 2);

        s.request(leave);
        const int connects = s.server().connectCount();
        const int restores = s.fx.lobby->restores();
        ASSERT_TRUE(runTicks(s, 30 * kTicksPerAttempt, refuse));

        EXPECT_EQ(s.server().connectCount(), connects);
        EXPECT_FALSE(c.frmReconnect.isLoaded());
        EXPECT_FALSE(c.frmOtherExit.Visible());
        EXPECT_EQ(s.fx.lobby->restores(), restores);
    }
}
