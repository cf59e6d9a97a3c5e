// The dispatcher's routing: the echo bytes it keeps, which codes reach the props plug-in
// (and only while it is loaded), and code 46's score flag.
#include "support/client_fixture.h"
#include "support/frame_builder.h"

#include "dispatch/dispatcher.h"

#include <gtest/gtest.h>

#include <set>

using namespace brask;
using brask::core::MessageFrame;
using brask::test::ClientFixture;
using brask::test::EchoFrame;

namespace {

// The codes with a branch of their own; every other code takes the default route.
const std::set<int> kBranchCodes = { 1, 2, 3, 6, 9, 16, 18, 19, 20, 21, 22, 23, 29, 91, 92 };

constexpr std::size_t kLoginResultAt = 15;

// Frames arrive only once the table window is up; the branches act on its controls. Its
// design state is enough here (no start-up).
void LoadTableWindow(ClientFixture& fx)
{
    fx.c().MainForm.onLoad = nullptr;
    fx.c().MainForm.Load();
}

// A frame of the code whose branch lets the process go on: a login reply that admits, a
// reconnect reply that accepts.
MessageFrame Surviving(MessageFrame frame)
{
    if (frame.code() == 18 || frame.code() == 29)
        frame.setByte(kLoginResultAt, 1);
    return frame;
}

} // namespace

TEST(Dispatcher, KeepsTheEchoBytesOfEveryCodeButTheReconnectReply)
{
    // One client for every code: a fresh one for each would cost a lobby link each.
    ClientFixture fx;
    LoadTableWindow(fx);
    auto& c = fx.c();
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        c.g_byEchoBytes = { 0x11, 0x22 };
        // The echo is taken before any branch runs.
        dispatch::DispatchCommand(c, Surviving(EchoFrame(static_cast<std::uint8_t>(code), 0xA0, 0x0B)));
        const std::array<std::uint8_t, 2> expected = code == 29 ? std::array<std::uint8_t, 2> { 0x11, 0x22 }
                                                                : std::array<std::uint8_t, 2> { 0xA0, 0x0B };
        EXPECT_EQ(c.g_byEchoBytes, expected);
    }
}

TEST(Dispatcher, PropsTrafficAndUnhandledCodesReachTheLoadedPluginWhole)
{
    ClientFixture fx;
    LoadTableWindow(fx);
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        // A fresh loaded plug-in for each code (a profile may switch the last one off).
        auto& props = fx.loadProps();
        const MessageFrame frame
            = Surviving(brask::test::FrameBuilder(static_cast<std::uint8_t>(code)).byte(100, 7).echo(1, 2));
        dispatch::DispatchCommand(fx.c(), frame);
        // Code 19 reaches the plug-in through the chat branch, for envelopes only.
        if (kBranchCodes.count(code)) {
            EXPECT_TRUE(props.received.empty());
        } else {
            ASSERT_EQ(props.received.size(), 1u);
            EXPECT_EQ(props.received[0], frame);
        }
    }
}

TEST(Dispatcher, NothingReachesAPluginThatIsNotLoaded)
{
    for (const int state : { 0, -1 }) {
        ClientFixture fx;
        auto& props = fx.loadProps(state);
        for (const int code : { 0, 24, 44, 45, 46, 0x80, 0xFF })
            dispatch::DispatchCommand(fx.c(), EchoFrame(static_cast<std::uint8_t>(code), 1));
        EXPECT_TRUE(props.received.empty()) << state;
        EXPECT_FALSE(fx.c().Prop_ScoreInfoReady);
    }
}

TEST(Dispatcher, Code46SetsTheScoreFlagBeforeThePluginReadsIt)
{
    ClientFixture fx;
    auto& props = fx.loadProps();
    bool flagWhenRead = false;
    props.onReceive = [&](const MessageFrame&) { flagWhenRead = fx.c().Prop_ScoreInfoReady; };
    dispatch::DispatchCommand(fx.c(), EchoFrame(46, 1));
    EXPECT_TRUE(flagWhenRead);
    EXPECT_TRUE(fx.c().Prop_ScoreInfoReady);

    // Props codes 44 and 45 leave it alone.
    fx.c().Prop_ScoreInfoReady = false;
    dispatch::DispatchCommand(fx.c(), EchoFrame(44, 1));
    dispatch::DispatchCommand(fx.c(), EchoFrame(45, 1));
    EXPECT_FALSE(fx.c().Prop_ScoreInfoReady);
    EXPECT_EQ(props.received.size(), 3u);
}

TEST(Dispatcher, ALoginReplySwitchesTheKeepAliveOnAndAdmits)
{
    ClientFixture fx;
    LoadTableWindow(fx);
    auto& timer = fx.c().MainForm.TimerKeepAlive;
    timer.setInterval(1000);
    dispatch::DispatchCommand(fx.c(), Surviving(EchoFrame(18, 0)));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 5000);
    EXPECT_TRUE(fx.c().g_bInSession);
}
