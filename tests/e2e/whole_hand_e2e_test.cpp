// Whole hands end to end: the built tavrin, started as the lobby starts it, against the
// table simulator (on a thread of its own, on real time) and a FakeLobby, with nobody at
// the keyboard. The table deals the first hand on time although nobody pressed Ready; the
// client's own clocks then play: 不说话 when a declaration prompt runs out, the last card
// when it must lead and a pass when it must follow at each turn's time-out, and Ready when
// the countdown after the result board runs out, which brings the second hand. Then the
// lobby makes the client leave, closes its window, and the client ends.
//
// The table's clocks are short (1 s a turn, 2 s a declaration), so a hand takes some 20
// to 25 s; the ready countdown's 12 s are the client's own, and the whole test about 70 s. Everything is
// checked from outside: the frames the table read and sent, its log, and what the lobby received.
#include "e2e/tavrin_process.h"
#include "support/fake_lobby.h"
#include "support/frame_builder.h"
#include "support/real_events.h"
#include "support/simulator/real_time_table.h"
#include "support/simulator/server_frames.h"

#include "core/lobby_window.h"

#include "platform/clock/qt_clock.h"
#include "platform/lobbylink/lobby_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace brask {
namespace {

using core::MessageFrame;
using test::FrameBuilder;
using test::TableThread;
using Frame = test::TableThread::Frame;

constexpr std::uint8_t kClientSeatBit = 2;
constexpr std::size_t kHands = 2;
constexpr std::uint8_t kTurnSeconds = 1;
constexpr std::uint8_t kDeclareSeconds = 2;
// Past the client's first keep-alive, 5 s after the login reply.
constexpr std::int64_t kFirstDealAfterMs = 6000;
constexpr std::int64_t kReadyCountdownMs = 12000;
const char* const kClientWindow = "Brask"; // the client's caption without caption mode
const char* const kLobbyTitle = "Tamber山庄";
const char* const kVisitKey = "visit-key";

test::SimulatorOptions shortClocks(std::uint16_t port)
{
    test::SimulatorOptions o;
    o.port = port;
    // The first hand nobody declares; at the second a computer declares 摊报 and 舍
    // (four exposed cards), and the client gets the 揣 / 过 prompt.
    o.seed = 55;
    o.fast = true;
    o.hands = 0; // the table serves on after the hands the test plays: the client comes back
    o.clientSeatBit = kClientSeatBit;
    // Played frames carry the same 1 s, below 2: the client takes the login reply's.
    o.login.turnSeconds = kTurnSeconds;
    o.login.timeoutLimit = 0; // the client never hides itself after time-outs
    o.declareSeconds = kDeclareSeconds;
    o.firstDealAfterMs = kFirstDealAfterMs;
    return o;
}

std::vector<Frame> select(const std::vector<Frame>& frames, bool fromClient, std::uint8_t code)
{
    std::vector<Frame> out;
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(out),
        [&](const Frame& f) { return f.fromClient == fromClient && f.frame.code() == code; });
    return out;
}

std::vector<Frame> fromClient(const std::vector<Frame>& frames, std::uint8_t code)
{
    return select(frames, true, code);
}

std::vector<Frame> toClient(const std::vector<Frame>& frames, std::uint8_t code)
{
    return select(frames, false, code);
}

// A client frame with the last prompt the table had sent before it: an AskDeclare or a
// Played (whichever seat they name).
struct Answer {
    Frame prompt;
    Frame answer;
};

std::vector<Answer> answers(const std::vector<Frame>& frames, std::uint8_t code)
{
    std::vector<Answer> out;
    std::optional<Frame> prompt;
    for (const Frame& f : frames) {
        if (!f.fromClient && (f.frame.code() == test::kCodeAskDeclare || f.frame.code() == test::kCodePlayed))
            prompt = f;
        if (f.fromClient && f.frame.code() == code && prompt)
            out.push_back({ *prompt, f });
    }
    return out;
}

bool isReady(const Frame& f)
{
    return f.fromClient && f.frame.code() == test::kCodeTableState && f.frame.byteAt(15) == 1;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& l : lines)
        out << l << '\n';
    return out.str();
}

// The two echo bytes of the table, which every frame the client queues carries.
struct TableEcho {
    std::array<std::uint8_t, 2> bytes;
    MessageFrame operator()(FrameBuilder b) const { return b.echo(bytes[0], bytes[1]); }
};

// The login, exactly; then keep-alives (the code, the own seat and the echo) until the
// first deal switches them off.
void checkLoginAndKeepAlives(const std::vector<Frame>& played, const TableEcho& withEcho)
{
    const std::vector<Frame> logins = fromClient(played, test::kCodeLogin);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].frame,
        MessageFrame(FrameBuilder(18).byte(14, 1).ascii(16, "player1").ascii(32, kVisitKey)));
    const std::vector<Frame> deals = toClient(played, test::kCodeDeal);
    ASSERT_FALSE(deals.empty());
    const std::vector<Frame> keepAlives = fromClient(played, test::kCodeKeepAlive);
    ASSERT_FALSE(keepAlives.empty());
    for (const Frame& k : keepAlives) {
        EXPECT_EQ(k.frame, withEcho(FrameBuilder(24).seatBit(kClientSeatBit)));
        EXPECT_LT(k.atMs, deals[0].atMs) << "the deal switches the keep-alive off";
    }
}

// The first hand came on the table's time, without a Ready; the second one after the
// client's Ready, which its countdown pressed 12 s and more after the first board. Four
// results per hand, one per seat, back to back. all holds the frames of the second visit
// too: the leave stopped the second board's countdown for good.
void checkHandsAndReadies(
    const std::vector<Frame>& played, const std::vector<Frame>& all, const TableEcho& withEcho)
{
    const std::vector<Frame> deals = toClient(played, test::kCodeDeal);
    ASSERT_EQ(deals.size(), static_cast<std::size_t>(kHands));
    const std::vector<Frame> results = toClient(played, test::kCodeHandResult);
    ASSERT_EQ(results.size(), 4u * kHands);
    std::vector<Frame> readies;
    std::copy_if(all.begin(), all.end(), std::back_inserter(readies), isReady);
    ASSERT_EQ(readies.size(), 1u);
    EXPECT_EQ(readies[0].frame, withEcho(FrameBuilder(16).seatBit(kClientSeatBit).byte(15, 1)));
    EXPECT_GE(readies[0].atMs - results[3].atMs, kReadyCountdownMs);
    EXPECT_LT(readies[0].atMs, deals[1].atMs);

    for (std::size_t hand = 0; hand < kHands; ++hand) {
        std::set<int> seats;
        for (std::size_t k = 0; k < 4; ++k)
            seats.insert(results[4 * hand + k].frame.seatBit());
        EXPECT_EQ(seats, (std::set<int> { 1, 2, 4, 8 })) << "hand " << hand + 1;
        EXPECT_EQ(results[4 * hand + 3].atMs, results[4 * hand].atMs);
    }
}

// Each declaration is the clock's 不说话 (the same kind as the 过 of a pass prompt),
// answering a prompt to the client once its seconds have run out; among them the 揣 / 过
// prompt after another seat's 摊报 and 舍.
void checkDeclarations(const std::vector<Frame>& played, const TableEcho& withEcho)
{
    const std::vector<Frame> announced = toClient(played, test::kCodeDeclare);
    EXPECT_TRUE(std::any_of(announced.begin(), announced.end(), [](const Frame& f) {
        return f.frame.be16(8) == 64 && f.frame.byteAt(17) == 4;
    })) << "a 舍 with four exposed cards";
    const std::vector<Frame> asks = toClient(played, test::kCodeAskDeclare);
    EXPECT_TRUE(std::any_of(asks.begin(), asks.end(), [](const Frame& f) {
        return f.frame.be16(8) == 0x0081;
    })) << "the 揣 / 过 prompt";

    const std::vector<Frame> declares = fromClient(played, test::kCodeDeclare);
    ASSERT_FALSE(declares.empty());
    EXPECT_EQ(declares.size(), asks.size());
    const std::vector<Answer> declared = answers(played, test::kCodeDeclare);
    EXPECT_EQ(declared.size(), declares.size());
    for (const auto& [prompt, d] : declared) {
        EXPECT_EQ(d.frame, withEcho(FrameBuilder(3).seatBit(kClientSeatBit).be16(8, 1)));
        EXPECT_EQ(prompt.frame.code(), test::kCodeAskDeclare);
        EXPECT_EQ(prompt.frame.seatBit(), kClientSeatBit);
        EXPECT_GE(d.atMs - prompt.atMs, kDeclareSeconds * 1000);
    }
}

// Each move answers a Played that names the client, after the turn's time-out: one card
// (the last of its hand) when it must lead a new trick, a pass when it must follow. That
// the card was its own and the lead legal the table's log tells: it refused nothing.
void checkMoves(const std::vector<Frame>& played, const TableEcho& withEcho)
{
    const std::vector<Frame> moves = fromClient(played, test::kCodePlay);
    ASSERT_FALSE(moves.empty());
    const std::vector<Answer> moved = answers(played, test::kCodePlay);
    EXPECT_EQ(moved.size(), moves.size());
    int leads = 0;
    for (const auto& [prompt, m] : moved) {
        ASSERT_EQ(prompt.frame.code(), test::kCodePlayed);
        EXPECT_EQ(prompt.frame.byteAt(11), kClientSeatBit);
        EXPECT_GE(m.atMs - prompt.atMs, (kTurnSeconds + 1) * 1000);
        const int trick = prompt.frame.byteAt(15);
        if (trick == 1 || trick == 9) {
            ++leads;
            const std::uint8_t id = m.frame.byteAt(20);
            EXPECT_EQ(m.frame,
                withEcho(FrameBuilder(7)
                             .seatBit(kClientSeatBit)
                             .byte(15, 2)
                             .byte(17, 1)
                             .byte(18, 1)
                             .byte(20, id)));
        } else {
            EXPECT_EQ(m.frame, withEcho(FrameBuilder(7).seatBit(kClientSeatBit).byte(15, 1)));
        }
    }
    EXPECT_GT(leads, 0) << "the client leads the first trick of the first hand";
    std::size_t prompts = 0;
    for (const Frame& p : toClient(played, test::kCodePlayed))
        prompts += p.frame.byteAt(11) == kClientSeatBit ? 1 : 0;
    EXPECT_EQ(moves.size(), prompts) << "every turn of the client was answered";
}

class WholeHandE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        table = e2e::listenBelow32768<TableThread>(
            [](std::uint16_t port) { return std::make_unique<TableThread>(shortClocks(port)); });
        ASSERT_TRUE(table);
        link = platform::lobbylink::LobbyLink::openAt(clock, tavrin.lobbyLinkFolder());
        ASSERT_TRUE(link);
        lobby = std::make_unique<testsupport::FakeLobby>(clock, *link, kLobbyTitle);
        ASSERT_TRUE(lobby->bound());
    }

    void TearDown() override
    {
        if (HasFailure() && table)
            std::cerr << "The table's log:\n" << tableLog();
    }

    // Runs the test thread's events (the lobby's window among them) until done() holds
    // or the deadline passes; gives up early when the client has ended.
    bool await(const std::function<bool()>& done, int deadlineMs)
    {
        return testsupport::awaitReal([&] { return done() || !tavrin.running(); }, deadlineMs) && done();
    }

    // Asks the client whether a hand is being played, as a lobby does, and returns the
    // number it answers with (0 when none comes).
    std::uint32_t askState()
    {
        const auto before = static_cast<std::ptrdiff_t>(lobby->received().size());
        if (!lobby->post(kClientWindow, core::LobbyMsgAskState))
            return 0;
        const auto answer = [&] {
            const auto& got = lobby->received();
            return std::find_if(got.begin() + before, got.end(),
                [](const auto& r) { return r.msg == core::GameMsgInHand || r.msg == core::GameMsgFree; });
        };
        if (!await([&] { return answer() != lobby->received().end(); }, 5000))
            return 0;
        return answer()->msg;
    }

    std::string tableLog() const { return joined(table->log()); }

    int count(std::uint32_t msg) const
    {
        const auto got = lobby->numbers();
        return static_cast<int>(std::count(got.begin(), got.end(), msg));
    }

    platform::QtClock clock;
    e2e::TavrinProcess tavrin;
    std::unique_ptr<TableThread> table;
    std::unique_ptr<platform::lobbylink::LobbyLink> link;
    std::unique_ptr<testsupport::FakeLobby> lobby;
};

TEST_F(WholeHandE2E, TwoHandsPlayThemselvesThenTheLobbyMakesTheClientLeaveAndEnd)
{
    table->start();
    tavrin.start(e2e::lobbyCommandLine(table->port(), kVisitKey));
    ASSERT_TRUE(tavrin.process.waitForStarted(5000));

    // During the first hand, once the client has answered its first prompt, the lobby
    // asks whether a hand is being played.
    ASSERT_TRUE(await([&] { return !fromClient(table->frames(), test::kCodeDeclare).empty(); }, 30000));
    EXPECT_EQ(askState(), core::GameMsgInHand);

    // Both hands to their results; then the lobby asks until the client has taken in the
    // four results of the second hand (its board is up and its ready countdown runs).
    // Each question is a round trip through the client's event loop.
    ASSERT_TRUE(
        await([&] { return toClient(table->frames(), test::kCodeHandResult).size() == 4 * kHands; }, 150000));
    std::uint32_t state = core::GameMsgInHand;
    const auto askedUntil = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (state == core::GameMsgInHand && std::chrono::steady_clock::now() < askedUntil)
        state = askState();
    EXPECT_EQ(state, core::GameMsgFree);

    // The lobby makes the client leave now: the leave frame goes out directly, the
    // connection closes and the client says it is free.
    const int restoresBeforeLeave = lobby->restores();
    const std::size_t framesBeforeLeave = table->frames().size();
    const int freeBefore = count(core::GameMsgFree);
    ASSERT_TRUE(lobby->post(kClientWindow, core::LobbyMsgLeave));
    const auto left = [&] {
        const auto log = table->log();
        return count(core::GameMsgFree) > freeBefore
            && std::any_of(log.begin(), log.end(),
                [](const std::string& l) { return l.find("connection 1 closed") != std::string::npos; });
    };
    ASSERT_TRUE(await(left, 10000));
    const std::vector<Frame> played = table->frames();

    // The lobby closes its window; the session's end then reaches the client as 0x16,
    // the log-off notice's number, which it takes as the lobby's request to connect
    // again. It logs in anew, and when the seated table comes up there is no lobby
    // window to minimise: the client ends, and ends well.
    lobby->vanish();
    ASSERT_TRUE(lobby->post(kClientWindow, core::LobbyMsgReconnect));
    ASSERT_TRUE(testsupport::awaitReal([&] { return !tavrin.running(); }, 20000));
    EXPECT_EQ(tavrin.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavrin.process.exitCode(), 0);
    table->stop();
    const std::vector<Frame> all = table->frames();
    EXPECT_EQ(fromClient(all, test::kCodeLogin).size(), 2u) << "the second visit's login";

    // ---- The checks from outside, on what the table read and sent.
    const std::string log = tableLog();
    for (const char* fault :
        { "refused", "not allowed", "out of turn", "echo bytes differ", "not handled", "without a seat" })
        EXPECT_EQ(log.find(fault), std::string::npos) << fault;
    const TableEcho echo { toClient(played, test::kCodeLogin).front().frame.echo() };
    checkLoginAndKeepAlives(played, echo);
    checkHandsAndReadies(played, all, echo);
    checkDeclarations(played, echo);
    checkMoves(played, echo);

    // The leave: exactly the leave message, with no echo bytes, and nothing after it.
    ASSERT_GT(played.size(), framesBeforeLeave);
    const Frame& last = played.back();
    EXPECT_TRUE(last.fromClient);
    EXPECT_EQ(last.frame, MessageFrame(FrameBuilder(16).seatBit(kClientSeatBit).byte(15, 0)));
    EXPECT_EQ(lobby->restores(), restoresBeforeLeave) << "the lobby's own leave does not restore it";

    // The lobby: restored at start-up, told of the connection, minimised when the table
    // came up, told of each new hand.
    EXPECT_GE(restoresBeforeLeave, 1);
    EXPECT_GE(count(core::GameMsgNotConnected), 1);
    EXPECT_GE(count(core::GameMsgConnected), 2); // before the login and at its reply
    EXPECT_GE(lobby->minimizes(), 1);
    EXPECT_EQ(count(core::GameMsgHandStarted), static_cast<int>(kHands));
}

} // namespace
} // namespace brask
