// The built tavrin, started as the lobby starts it: a direct-connection command line, a
// lobby window bound to the default lobby title in a private runtime folder, and the
// scripted game server on loopback. The client must send the exact Login frame, keep the
// link alive once the login reply has come, tell and restore the lobby, and no longer
// show its login key and proxy password to other users.
#include "e2e/tavrin_process.h"
#include "support/fake_lobby.h"
#include "support/frame_builder.h"
#include "support/scripted_game_server.h"

#include "platform/clock/qt_clock.h"
#include "platform/lobbylink/lobby_link.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace brask;
using brask::core::MessageFrame;
using brask::test::FrameBuilder;
using brask::test::ScriptedGameServer;

namespace {

const std::string kKey = "SeCrEtKeY";
const std::string kPassword = "PaSsWoRd";

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::unique_ptr<ScriptedGameServer> serverBelow32768()
{
    return e2e::listenBelow32768<ScriptedGameServer>(
        [](std::uint16_t port) { return std::make_unique<ScriptedGameServer>(port); });
}

} // namespace

TEST(TavrinE2E, SendsTheLoginThenKeepAlivesAfterTheLoginReply)
{
    auto listening = serverBelow32768();
    ASSERT_TRUE(listening);
    ScriptedGameServer& server = *listening;
    server.answer(18, { FrameBuilder(18).byte(15, 1).echo(0x12, 0x34) });

    // The lobby's window is there before the lobby starts the client.
    e2e::TavrinProcess tavrin;
    platform::QtClock clock;
    auto link = platform::lobbylink::LobbyLink::openAt(clock, tavrin.lobbyLinkFolder());
    ASSERT_TRUE(link);
    testsupport::FakeLobby lobby(clock, *link, "Tamber山庄");
    tavrin.start(e2e::lobbyCommandLine(server.port(), kKey, kPassword));
    ASSERT_TRUE(tavrin.process.waitForStarted(5000));

    ASSERT_TRUE(server.waitForFrames(1, std::chrono::seconds(10), pumpEvents))
        << "client running: " << (tavrin.process.state() == QProcess::Running);
    const MessageFrame expectedLogin = FrameBuilder(18).byte(14, 1).ascii(16, "player1").ascii(32, kKey);
    EXPECT_EQ(server.frames()[0].frame, expectedLogin);

    // The keep-alive comes every 5 s from the login reply on, with the reply's echo bytes.
    ASSERT_TRUE(server.waitForFrames(3, std::chrono::seconds(20), pumpEvents));
    const auto frames = server.frames();
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(frames[i].connection, 1);
        EXPECT_EQ(frames[i].frame, MessageFrame(FrameBuilder(24).echo(0x12, 0x34))) << i;
    }

    // The lobby was restored at start-up and told of the connection.
    EXPECT_GE(lobby.restores(), 1);
    const auto notices = lobby.numbers();
    EXPECT_NE(std::find(notices.begin(), notices.end(), 0x16u), notices.end());
    EXPECT_NE(std::find(notices.begin(), notices.end(), 0x303u), notices.end());

    // Other users reading the process's command line see neither secret.
    const std::string seen = tavrin.commandLineSeenByOthers();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.find(kKey), std::string::npos) << seen;
    EXPECT_EQ(seen.find(kPassword), std::string::npos) << seen;
    EXPECT_NE(seen.find("player1$"), std::string::npos) << seen;
    EXPECT_EQ(tavrin.process.state(), QProcess::Running);
}
