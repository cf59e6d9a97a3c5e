/*
 * Plays card hands between the table simulator and a scripted client over loopback, then checks
 * the frames the client received and the table's log. One thread does it all: drive() pumps the
 * table's sockets, hands each arrived frame to the client, whose reaction may send an answer, and
 * lets the table's own clock move only when no frame is under way. The client and drive() share a
 * counter of sent frames, which is compared with the number the table has read. Tests change the
 * client's behaviour through its public fields and hooks before or between calls of drive().
 */
#include "support/frame_builder.h"
#include "support/posix_socket.h"
#include "support/simulator/table_simulator.h"

#include "cards/combination.h"
#include "cards/hints.h"

#include "platform/text/codepage936.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <vector>

using brask::cards::Card;
using brask::core::MessageFrame;
using brask::test::FrameBuilder;
using brask::test::SimulatorOptions;
using brask::test::TableSimulator;
using brask::test::TestTcpClient;
using std::chrono::milliseconds;

namespace {

// Seats are named by one bit each, 1, 2, 4 and 8, so this is the second of the four. The same
// value goes into the options and is expected in the frames.
constexpr std::uint8_t kClientBit = 2;

MessageFrame loginFrame(const std::string& account, const std::string& key)
{
    return FrameBuilder(18).byte(14, 1).ascii(16, account).ascii(32, key);
}

// Reads a text field that ends at its first zero byte or, when it is full, after max bytes. The
// bytes come back undecoded, so Chinese texts still have to go through fromGbk.
std::string textAt(const MessageFrame& f, std::size_t at, std::size_t max)
{
    std::string out;
    for (std::size_t i = 0; i < max && f.byteAt(at + i) != 0; ++i)
        out.push_back(static_cast<char>(f.byteAt(at + i)));
    return out;
}

// A minimal client written for the tests: raw frames over loopback. It keeps the echo
// bytes, readies when seated and after each hand, declares 不说话 (unless told
// otherwise), and plays by the rules with the hint searches of src/cards.
class ScriptedClient {
public:
    // sentTotal counts the frames of every client of one table, so that the driver can
    // tell when the table has read them all.
    ScriptedClient(std::uint16_t port, std::size_t* sentTotal)
        : conn_(TestTcpClient::connect(port))
        , sentTotal_(sentTotal)
    { }

    bool connected() const { return conn_.connected(); }
    void close() { conn_.close(); }

    void send(MessageFrame f)
    {
        // A login keeps the echo bytes it was built with, since the table has not yet given any.
        // Other frames get the pair taken from the frames received.
        if (f.code() != 18)
            f.setEcho(echo_);
        // Only a frame that really went out is counted. Counting a failed send would make drive()
        // wait for a frame that the table can never read.
        if (conn_.sendFrame(f))
            ++*sentTotal_;
    }

    // Every whole frame that has arrived, without waiting.
    std::vector<MessageFrame> drain()
    {
        std::vector<MessageFrame> out;
        std::uint8_t buffer[4096];
        for (;;) {
            // A timeout of zero makes poll return at once, so recv is called only when it has
            // something to report and the single test thread does not block here.
            pollfd p { conn_.fd(), POLLIN, 0 };
            if (!conn_.connected() || ::poll(&p, 1, 0) <= 0)
                break;
            const ssize_t n = ::recv(conn_.fd(), buffer, sizeof buffer, 0);
            // Zero bytes means that the peer closed, and an error is treated the same way. Frames
            // gathered before the close are still cut out and returned below, which lets a test
            // see the refusal that came just ahead of it.
            if (n <= 0) {
                closedByPeer = true;
                conn_.close();
                break;
            }
            in_.insert(in_.end(), buffer, buffer + n);
        }
        // TCP keeps no frame borders, so one read may end inside a frame. The incomplete rest
        // stays in in_ and is completed by a later call.
        while (in_.size() >= MessageFrame::kSize) {
            out.push_back(*MessageFrame::fromBytes({ in_.data(), MessageFrame::kSize }));
            in_.erase(in_.begin(), in_.begin() + MessageFrame::kSize);
        }
        return out;
    }

    // Reacts to one frame as a client playing by the rules would.
    void react(const MessageFrame& f)
    {
        received.push_back(f);
        // The answer to a reconnect, code 29, does not change the echo bytes the client sends.
        if (f.code() != 29)
            echo_ = f.echo();
        switch (f.code()) {
        // The four profiles after a login all carry the client's own seat here. The first one sets
        // ownBit and the test for 0 keeps it from then on; the mask leaves the four seat bits.
        case 20:
            if (ownBit == 0)
                ownBit = f.seatBit() & 0x0F;
            break;
        // Byte 15 is 0 in the table entry information, which is the last frame of the seating.
        // That is the moment to say ready.
        case 16:
            if (f.byteAt(15) == 0 && autoReady)
                ready();
            break;
        // Six cards of four bytes each, at offsets 16, 20 and so on up to 36. The old hand is
        // cleared first because cards may be left from the hand before.
        case 1:
            hand.clear();
            for (int k = 0; k < 6; ++k)
                hand.push_back(brask::cards::WireCard::read(f.view(16 + 4 * k, 4).first<4>()).card());
            break;
        // Bytes 8 and 9 hold the offered kinds as bits. With declareKind 4, the prompt 0x0815
        // contains bit 4 and is answered with 4, while a prompt without that bit is answered with
        // 1. A declareKind of 0 leaves the prompt open.
        case 2:
            // The wanted kind where the prompt offers it, otherwise 不说话.
            if ((f.seatBit() & 0x0F) == ownBit && declareKind != 0)
                send(FrameBuilder(3).seatBit(ownBit).be16(8, (f.be16(8) & declareKind) ? declareKind : 1));
            break;
        case 6:
            onPlayed(f);
            break;
        // A hand ends with one result for each of the four seats, so the client readies after the
        // 4th, 8th and 12th result and not after each frame.
        case 9:
            if (++results % 4 == 0 && autoReady)
                ready();
            break;
        default:
            break;
        }
        // Called last, so that a hook sees the hand, the last play and the counters as this frame
        // left them.
        if (also)
            also(f);
    }

    std::size_t sentTotal() const { return *sentTotal_; }

    void ready() { send(FrameBuilder(16).seatBit(ownBit).byte(15, 1)); }

    // Runs after each frame's own reaction, for what a test adds.
    std::function<void(const MessageFrame&)> also;
    // The play this client sends when it is named next; tests may replace it.
    std::function<MessageFrame(bool mustLead)> chooser;

    std::uint8_t ownBit = 0;
    bool autoReady = true;
    // The kind to declare, as a bit of the prompt's mask: 1 says nothing, 4 is 宣, and 0 makes the
    // client send no answer at all.
    std::uint16_t declareKind = 1;
    std::vector<Card> hand;
    std::vector<Card> lastPlay;
    std::vector<MessageFrame> received;
    int results = 0;
    bool closedByPeer = false;

    // Chooses a play with the hint search and returns it as a frame, without touching the hand.
    // When following, lastPlay must hold at least one card, because its front gives the value to
    // beat.
    MessageFrame ruleAbidingPlay(bool mustLead)
    {
        std::vector<Card> sorted = hand;
        // Highest rank first, and the higher suit first within a rank. The hint's indices refer to
        // this sorted copy, so the cards must be picked from it and not from hand.
        std::sort(sorted.begin(), sorted.end(), [](Card a, Card b) {
            return brask::cards::rank(a) != brask::cards::rank(b)
                ? brask::cards::rank(a) > brask::cards::rank(b)
                : brask::cards::suitBits(a) > brask::cards::suitBits(b);
        });
        const brask::cards::Hint hint = mustLead
            ? brask::cards::leadHint(sorted, 0)
            : brask::cards::followHint(
                sorted, 0, static_cast<int>(lastPlay.size()), brask::cards::shortValue(lastPlay.front()));
        // Without a raise from the search the client passes, which is byte 15 set to 1; a real
        // play has 2 there.
        if (hint.action != brask::cards::HintAction::Raise)
            return FrameBuilder(7).seatBit(ownBit).byte(15, 1);
        std::vector<Card> chosen;
        for (int i = 0; i < static_cast<int>(sorted.size()); ++i)
            if (hint.raises(i))
                chosen.push_back(sorted[static_cast<std::size_t>(i)]);
        return playFrame(chosen);
    }

    // Builds a play without checking it, so tests can also send cards that break the rules. Each
    // card takes one byte, its id, from offset 20, unlike the four bytes per card in the frames
    // the table sends.
    MessageFrame playFrame(const std::vector<Card>& chosen) const
    {
        FrameBuilder b(7);
        b.seatBit(ownBit)
            .byte(15, 2)
            .byte(17, static_cast<std::uint8_t>(chosen.size()))
            .byte(18, static_cast<std::uint8_t>(chosen.size()));
        for (std::size_t k = 0; k < chosen.size(); ++k)
            b.byte(20 + k, static_cast<std::uint8_t>(brask::cards::cardId(chosen[k])));
        return b;
    }

private:
    // Follows the table's account of a move and answers when byte 11 names this client as next.
    // Byte 15 is the state, byte 17 the number of cards.
    void onPlayed(const MessageFrame& f)
    {
        const int state = f.byteAt(15);
        const int n = f.byteAt(17);
        // A frame without cards, such as a pass, leaves lastPlay alone, so the next seat still has
        // to beat the cards played before it.
        if (n > 0) {
            lastPlay.clear();
            for (int k = 0; k < n; ++k)
                lastPlay.push_back(brask::cards::WireCard::read(f.view(20 + 4 * k, 4).first<4>()).card());
            // Cards leave the hand only when the table announces them as this seat's play. A
            // refused play therefore costs nothing, and a card the table played in the client's
            // place is removed as well.
            if ((f.seatBit() & 0x0F) == ownBit)
                for (Card c : lastPlay)
                    hand.erase(std::remove(hand.begin(), hand.end(), c), hand.end());
        }
        // In these states there is nothing left to beat: 1 opens the play, 9 asks for a new lead
        // and 10 ends the hand. Clearing comes after the block above, which needs the cards to
        // update the hand.
        if (state == 1 || state == 9 || state == 10)
            lastPlay.clear();
        if (f.byteAt(11) != ownBit)
            return;
        const bool mustLead = state == 1 || state == 9;
        send(chooser ? chooser(mustLead) : ruleAbidingPlay(mustLead));
    }

    TestTcpClient conn_;
    std::size_t* sentTotal_;
    // Bytes received but not yet cut into frames; after drain() fewer than one frame's worth
    // remain.
    std::vector<std::uint8_t> in_;
    std::array<std::uint8_t, 2> echo_ {};
};

// Runs the table and the client until done() holds: the sockets are pumped, every frame
// goes to the client, and the table's time moves on only once it has read every frame the
// client sent, so that a run does not depend on how fast loopback delivers.
bool drive(
    TableSimulator& table, ScriptedClient& client, const std::function<bool()>& done, int maxSteps = 5000)
{
    // A limit in real time, besides the limit on steps, so that a run whose frames never arrive
    // still ends after 20 seconds.
    const auto deadline = brask::test::deadlineIn(milliseconds { 20000 });
    for (int steps = 0; steps < maxSteps && brask::test::SteadyClock::now() < deadline;) {
        table.pollIo();
        const std::vector<MessageFrame> frames = client.drain();
        for (const MessageFrame& f : frames)
            client.react(f);
        if (done())
            return true;
        // The reactions may have sent answers, and more frames may be waiting. Look at the sockets
        // again before any table time passes.
        if (!frames.empty())
            continue;
        // Frames the client sent are still on their way. Stepping now could let a turn run out
        // before the table has seen the answer, and the result would depend on the machine's
        // speed.
        if (table.framesReceived() < client.sentTotal()) {
            table.pollIo(milliseconds { 10 });
            continue;
        }
        // With nothing due, the table can only go on through its sockets, so wait there for up to
        // 10 ms. This counts as a step too, whereas the waits above do not use up maxSteps.
        if (!table.step())
            table.pollIo(milliseconds { 10 });
        ++steps;
    }
    // The limit may be reached by the very step that fulfils the condition, so it is asked once
    // more before giving up.
    return done();
}

std::vector<MessageFrame> withCode(const std::vector<MessageFrame>& frames, std::uint8_t code)
{
    std::vector<MessageFrame> out;
    std::copy_if(frames.begin(), frames.end(), std::back_inserter(out),
        [code](const MessageFrame& f) { return f.code() == code; });
    return out;
}

bool logHas(const TableSimulator& table, const std::string& text)
{
    return std::any_of(table.log().begin(), table.log().end(),
        [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The settings shared by the tests: a fixed seed for repeatable deals, and the key that their
// logins must carry.
SimulatorOptions options(std::uint32_t seed = 7)
{
    SimulatorOptions o;
    o.seed = seed;
    o.fast = true;
    o.clientSeatBit = kClientBit;
    o.loginKey = "key123";
    return o;
}

class TableSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(table.listening());
        ASSERT_TRUE(client.connected());
        client.chooser = [this](bool mustLead) { return client.ruleAbidingPlay(mustLead); };
    }

    // Logs in and runs on until the table entry information is there. It comes after the login
    // reply and the four profiles, so those have been received too.
    void login()
    {
        client.send(loginFrame("alice", "key123"));
        ASSERT_TRUE(drive(table, client, [this] { return withCode(client.received, 16).size() == 1; }));
    }

    // The number counts from the login, not from this call: 3 waits for 12 results in all,
    // including those already received.
    bool playHands(int hands)
    {
        return drive(table, client, [this, hands] { return client.results >= 4 * hands; });
    }

    // The order of these members matters. The client's initializer takes the table's port and the
    // counter's address, so both have to be constructed before it.
    std::size_t sentTotal = 0;
    TableSimulator table { options() };
    ScriptedClient client { table.port(), &sentTotal };
};

} // namespace

TEST_F(TableSimulatorTest, AcceptsALoginAndSeatsTheClientWithThreeComputers)
{
    login();
    const std::vector<MessageFrame>& got = client.received;
    ASSERT_GE(got.size(), 6u);
    // LoginReply: accepted, the turn time and no automatic hiding.
    EXPECT_EQ(got[0].code(), 18);
    EXPECT_EQ(got[0].byteAt(15), 1);
    EXPECT_EQ(got[0].byteAt(11), 15);
    EXPECT_EQ(got[0].byteAt(9), 0);
    // Four profiles, the client's own first: byte 6 tells the client its seat.
    std::set<int> seats;
    for (int i = 1; i <= 4; ++i) {
        const MessageFrame& info = got[static_cast<std::size_t>(i)];
        ASSERT_EQ(info.code(), 20);
        EXPECT_EQ(info.seatBit(), kClientBit);
        seats.insert(info.byteAt(226));
        EXPECT_GT(info.le64(96), 0u) << "coins";
        EXPECT_EQ(info.byteAt(255), 1) << "no props plug-in";
    }
    EXPECT_EQ(got[1].byteAt(226), kClientBit);
    EXPECT_EQ(textAt(got[1], 168, 16), "alice");
    EXPECT_EQ(seats, (std::set<int> { 1, 2, 4, 8 }));
    // Texts go out in code page 936: a computer's nickname, title and level title.
    const auto zhang = std::find_if(got.begin() + 1, got.begin() + 5,
        [](const MessageFrame& f) { return textAt(f, 168, 16) == "robot_zhang"; });
    ASSERT_NE(zhang, got.begin() + 5);
    EXPECT_EQ(platform::text::fromGbk(textAt(*zhang, 16, 32)), "老张");
    EXPECT_EQ(platform::text::fromGbk(textAt(*zhang, 184, 24)), "高手");
    EXPECT_EQ(platform::text::fromGbk(textAt(*zhang, 112, 16)), "第七级"); // 30000 coins
    EXPECT_EQ(zhang->le64(96), 30000u);
    // Then the table entry information, without a wealth multiple.
    EXPECT_EQ(got[5].code(), 16);
    EXPECT_EQ(got[5].byteAt(15), 0);
    EXPECT_EQ(got[5].le32(16), 0u);
    // Every frame carries the table's echo bytes.
    for (const MessageFrame& f : got)
        EXPECT_EQ(f.echo(), got[0].echo());
}

TEST_F(TableSimulatorTest, RefusesLoginsWithABadLayoutOrKey)
{
    const std::vector<MessageFrame> bad {
        FrameBuilder(18).ascii(16, "alice").ascii(32, "key123"), // byte 14 is not 1
        FrameBuilder(18).byte(14, 1).ascii(32, "key123"), // no account
        loginFrame("alice", "other"), // wrong key
        loginFrame("alice", ""), // no key
    };
    for (const MessageFrame& login : bad) {
        // Each bad login gets a connection of its own, since the table closes it after the
        // refusal. That the next one is answered shows that a refusal does not block the port.
        ScriptedClient other(table.port(), &sentTotal);
        other.send(login);
        ASSERT_TRUE(drive(table, other, [&] { return other.closedByPeer; })) << brask::test::describe(login);
        ASSERT_EQ(other.received.size(), 1u) << brask::test::describe(login);
        EXPECT_EQ(other.received[0].code(), 18);
        EXPECT_EQ(other.received[0].byteAt(15), 3);
    }
    EXPECT_EQ(table.stage(), TableSimulator::Stage::NoClient);
}

TEST_F(TableSimulatorTest, ComputersReadyThenTheClientsReadyStartsTheHand)
{
    client.autoReady = false;
    login();
    // The three computers announce themselves with code 23, and the missing fourth frame is the
    // client's own, because autoReady is off.
    ASSERT_TRUE(drive(table, client, [this] { return withCode(client.received, 23).size() == 3; }));
    EXPECT_TRUE(withCode(client.received, 1).empty()) << "no deal before the client is ready";
    EXPECT_TRUE(table.awaitingClient());

    client.ready();
    ASSERT_TRUE(drive(table, client, [this] { return !withCode(client.received, 1).empty(); }));
    const std::vector<MessageFrame> ready = withCode(client.received, 23);
    ASSERT_EQ(ready.size(), 4u);
    EXPECT_EQ(textAt(ready[3], 16, 16), "alice");
    EXPECT_EQ(ready[3].byteAt(15), 1);

    const MessageFrame deal = withCode(client.received, 1).front();
    EXPECT_EQ(deal.byteAt(11), 0);
    EXPECT_EQ(deal.byteAt(40), 1);
    EXPECT_EQ(platform::text::fromGbk(textAt(deal, 41, 20)), "本桌免台费");
    EXPECT_EQ(deal.le32(268), table.resumeKey());
    // A set drops duplicates, so six ids mean six different cards.
    std::set<int> ids;
    for (Card c : client.hand) {
        ids.insert(brask::cards::cardId(c));
        EXPECT_TRUE(brask::cards::rank(c) >= 3 && brask::cards::rank(c) <= 17);
    }
    EXPECT_EQ(ids.size(), 6u);
}

// A table that deals the first hand 3 s after the seating, ready or not.
class TableSimulatorFirstDealTest : public ::testing::Test {
protected:
    static SimulatorOptions firstDealIn3s()
    {
        SimulatorOptions o = options();
        o.firstDealAfterMs = 3000;
        return o;
    }

    std::size_t sent = 0;
    TableSimulator table { firstDealIn3s() };
    ScriptedClient client { table.port(), &sent };
};

TEST_F(TableSimulatorFirstDealTest, DealsTheFirstHandOnTimeWithoutTheClientsReadyButNoLaterOne)
{
    client.autoReady = false;
    client.send(loginFrame("alice", "key123"));
    ASSERT_TRUE(drive(table, client, [&] { return withCode(client.received, 23).size() == 3; }));
    // The clock is read only after the third computer is ready, 50 ms after the seating from which
    // the 3000 ms count. Hence the wait measured from here may be as short as 2950 ms.
    const std::int64_t seatedAt = table.now();
    ASSERT_TRUE(drive(table, client, [&] { return !withCode(client.received, 1).empty(); }));
    EXPECT_GE(table.now() - seatedAt, 3000 - 50) << "the computers were ready 50 ms after the seating";
    EXPECT_EQ(withCode(client.received, 23).size(), 3u) << "the client never said it was ready";
    EXPECT_TRUE(logHas(table, "the first hand starts without it"));

    // The next hand waits for the client's Ready however long it takes.
    ASSERT_TRUE(drive(table, client, [&] { return client.results == 4 && !table.nextDue(); }));
    EXPECT_EQ(table.stage(), TableSimulator::Stage::Ready);
    EXPECT_TRUE(table.awaitingClient());
    table.advance(milliseconds { 60000 });
    EXPECT_EQ(withCode(client.received, 1).size(), 1u);
    client.ready();
    ASSERT_TRUE(drive(table, client, [&] { return withCode(client.received, 1).size() == 2; }));
}

TEST_F(TableSimulatorFirstDealTest, AClientReadyInTimeGetsOneDealAtOnce)
{
    client.send(loginFrame("alice", "key123")); // readies as soon as it is seated
    ASSERT_TRUE(drive(table, client, [&] { return !withCode(client.received, 1).empty(); }));
    // A deal before 3000 ms can only have come from the client's Ready, not from the timer.
    EXPECT_LT(table.now(), 3000);
    // Past the first-deal time nothing more is dealt: the client no longer says it is
    // ready, so the one deal is the one its Ready brought.
    client.autoReady = false;
    ASSERT_TRUE(drive(table, client, [&] { return client.results == 4 && !table.nextDue(); }));
    table.advance(milliseconds { 5000 });
    ASSERT_GT(table.now(), 3000);
    EXPECT_EQ(withCode(client.received, 1).size(), 1u);
    EXPECT_FALSE(logHas(table, "the first hand starts without it"));
}

TEST_F(TableSimulatorTest, PlaysAWholeHandToFourResults)
{
    login();
    ASSERT_TRUE(playHands(1));
    const std::vector<MessageFrame>& got = client.received;

    // The client declares first at the first hand, with the opening prompt.
    const std::vector<MessageFrame> asks = withCode(got, 2);
    ASSERT_FALSE(asks.empty());
    EXPECT_EQ(asks[0].seatBit(), kClientBit);
    // 0x0815 contains the bits 1 and 4, which the client can answer with, but not 64, the kind
    // used for 舍.
    EXPECT_EQ(asks[0].be16(8), 0x0815);
    EXPECT_EQ(asks[0].byteAt(16), 10);
    EXPECT_FALSE(withCode(got, 3).empty()) << "declarations are announced";

    // The plays: an opening that names the leader, then one frame per move.
    const std::vector<MessageFrame> plays = withCode(got, 6);
    ASSERT_GE(plays.size(), 4u);
    // The opening frame carries no cards and names the same seat as sender and as next to play.
    // The closing one has state 10 and names nobody, so its byte 11 is 0.
    EXPECT_EQ(plays.front().byteAt(15), 1);
    EXPECT_EQ(plays.front().byteAt(17), 0);
    EXPECT_EQ(plays.front().byteAt(11), plays.front().seatBit());
    EXPECT_EQ(plays.back().byteAt(15), 10);
    EXPECT_EQ(plays.back().byteAt(11), 0);
    std::size_t cardsPlayed = 0;
    for (const MessageFrame& p : plays) {
        EXPECT_EQ(p.byteAt(18), p.byteAt(17));
        EXPECT_EQ(p.byteAt(255), 15);
        cardsPlayed += p.byteAt(17);
    }

    // Four results: places 1..4, what the winners gain the losers pay, and the cards
    // still held account for every card dealt.
    const std::vector<MessageFrame> results = withCode(got, 9);
    ASSERT_EQ(results.size(), 4u);
    std::set<int> places, seats;
    std::uint64_t gained = 0, paid = 0;
    std::size_t remaining = 0;
    for (const MessageFrame& r : results) {
        places.insert(r.byteAt(44));
        seats.insert(r.seatBit());
        (r.byteAt(54) == 1 ? gained : paid) += r.le64(55);
        EXPECT_EQ(r.le64(46), r.le64(55));
        EXPECT_EQ(r.be32(8), 100u);
        EXPECT_EQ(r.byteAt(15), 1);
        remaining += r.byteAt(16);
    }
    EXPECT_EQ(places, (std::set<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(seats, (std::set<int> { 1, 2, 4, 8 }));
    EXPECT_EQ(gained, paid);
    // Cards exposed with 舍, kind 64, leave a hand without a play frame and have to be added
    // separately. Four hands of six make 24: for instance 15 played, 1 exposed and 8 still held.
    std::size_t exposed = 0;
    for (const MessageFrame& d : withCode(got, 3))
        if (d.be16(8) == 64)
            exposed += d.byteAt(17);
    EXPECT_EQ(cardsPlayed + remaining + exposed, 24u);
    EXPECT_FALSE(logHas(table, "refused"));
    EXPECT_FALSE(logHas(table, "echo bytes differ"));
    EXPECT_EQ(table.handsPlayed(), 1);
}

TEST_F(TableSimulatorTest, GoesOnToTheNextHandAfterTheReadyPhase)
{
    login();
    ASSERT_TRUE(playHands(3));
    // drive() returns as soon as the twelfth result has been handled, before the table can act on
    // the Ready sent in answer to it. That is why there is no fourth deal yet.
    EXPECT_EQ(withCode(client.received, 1).size(), 3u);
    EXPECT_EQ(table.handsPlayed(), 3);
}

TEST_F(TableSimulatorTest, RefusesIllegalPlaysAsAPassOrTheLowestCardAndIgnoresPlaysOutOfTurn)
{
    // The client plays a card it does not hold when it must lead, and passes when it
    // must follow. Its first play of all comes before it is asked.
    bool sentEarly = false;
    client.chooser = [this](bool mustLead) {
        if (mustLead)
            return client.playFrame({ brask::cards::makeCard(1, 3, 0, 127) });
        // The conversion is needed because both returns of the lambda must have the same type, and
        // playFrame gives a MessageFrame.
        return MessageFrame(FrameBuilder(7).seatBit(kClientBit).byte(15, 1));
    };
    login();
    ASSERT_TRUE(drive(table, client, [&] {
        // The condition is asked after every batch of frames, so it also serves to send something
        // in mid-run. The card goes out once, as soon as the hand is known and while no play has
        // been asked for.
        if (!sentEarly && !client.hand.empty()) {
            client.send(client.playFrame({ client.hand.front() }));
            sentEarly = true;
        }
        return client.results >= 4;
    }));
    EXPECT_TRUE(logHas(table, "play out of turn, ignored"));

    // Each time the client had to lead, the table played its lowest card for it.
    const std::vector<MessageFrame> plays = withCode(client.received, 6);
    bool ledForClient = false;
    // Writing i + 1 on the left keeps plays[i + 1] in range and also holds for an empty list,
    // where size() - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < plays.size(); ++i) {
        const bool clientLeads
            = plays[i].byteAt(11) == kClientBit && (plays[i].byteAt(15) == 1 || plays[i].byteAt(15) == 9);
        if (!clientLeads)
            continue;
        ledForClient = true;
        EXPECT_EQ(plays[i + 1].seatBit(), kClientBit);
        EXPECT_EQ(plays[i + 1].byteAt(17), 1);
    }
    // Without this flag the loop would pass even if the client had never led.
    EXPECT_TRUE(ledForClient) << "the client leads the first trick when nobody declares";
    EXPECT_TRUE(logHas(table, "illegal play refused"));
}

TEST_F(TableSimulatorTest, AnIllegalFollowCountsAsAPass)
{
    // A pair of different ranks, or a card that does not beat, is refused: the table
    // announces a pass for the client.
    client.chooser = [this](bool mustLead) {
        // The leads keep to the rules, so the refusal expected in the log at the end must come
        // from a follow.
        if (mustLead)
            return client.ruleAbidingPlay(true);
        std::vector<Card> sorted = client.hand;
        std::sort(sorted.begin(), sorted.end(),
            [](Card a, Card b) { return brask::cards::rank(a) < brask::cards::rank(b); });
        return client.playFrame({ sorted.front() }); // the lowest card never beats a 3
    };
    login();
    ASSERT_TRUE(playHands(1));
    const std::vector<MessageFrame> plays = withCode(client.received, 6);
    for (std::size_t i = 0; i + 1 < plays.size(); ++i) {
        // State 0 with the client named next means that it has to follow; in states 1 and 9 it
        // would lead.
        if (plays[i].byteAt(11) != kClientBit || plays[i].byteAt(15) != 0)
            continue;
        const MessageFrame& answer = plays[i + 1];
        EXPECT_EQ(answer.seatBit(), kClientBit);
        if (answer.byteAt(17) > 0) {
            // Only a lowest card that happened to beat the last play gets through.
            EXPECT_TRUE(brask::cards::CanBeatPlay(
                brask::cards::WireCard::read(answer.view(20, 4).first<4>()).card(), 1,
                brask::cards::shortValue(
                    brask::cards::WireCard::read(plays[i].view(20, 4).first<4>()).card()),
                plays[i].byteAt(17)));
        }
    }
    EXPECT_TRUE(logHas(table, "illegal play refused"));
}

TEST(TableSimulatorSeedTest, TheSameSeedPlaysTheSameTableAndAnotherSeedAnother)
{
    const auto run = [](std::uint32_t seed) {
        std::size_t sent = 0;
        TableSimulator table(options(seed));
        ScriptedClient client(table.port(), &sent);
        client.send(loginFrame("alice", "key123"));
        // EXPECT is used because ASSERT returns without a value, which a lambda that returns a
        // result does not allow.
        EXPECT_TRUE(drive(table, client, [&] { return client.results >= 8; }));
        std::vector<MessageFrame> frames = client.received;
        return std::make_pair(frames, table.log().size());
    };
    const auto first = run(11);
    const auto again = run(11);
    const auto other = run(12);
    // Every received frame is compared, not only the deals. This holds because drive() lets table
    // time pass only after the client's frames have been read.
    EXPECT_EQ(first.first, again.first);
    const auto deals = [](const std::vector<MessageFrame>& f) { return withCode(f, 1); };
    EXPECT_NE(deals(first.first), deals(other.first));
}

TEST_F(TableSimulatorTest, EchoesChatToTheTable)
{
    login();
    const std::string text = platform::text::toGbk("alice说道： 你好");
    FrameBuilder chat(19);
    chat.seatBit(kClientBit).byte(11, 0);
    // The text is already in code page 936, where a Chinese character takes two bytes. It is
    // copied byte by byte from offset 16, and the cast keeps values above 127 unsigned.
    for (std::size_t i = 0; i < text.size(); ++i)
        chat.byte(16 + i, static_cast<std::uint8_t>(text[i]));
    client.send(chat);
    ASSERT_TRUE(drive(table, client, [this] { return !withCode(client.received, 19).empty(); }));
    const MessageFrame echoed = withCode(client.received, 19).front();
    EXPECT_EQ(echoed.seatBit(), kClientBit);
    EXPECT_EQ(platform::text::fromGbk(textAt(echoed, 16, 200)), "alice说道： 你好");
}

TEST_F(TableSimulatorTest, AcceptsAReconnectWithTheHandsKeyAndRepeatsThePrompt)
{
    client.declareKind = 0; // leave the first prompt unanswered
    login();
    ASSERT_TRUE(drive(table, client, [this] { return !withCode(client.received, 2).empty(); }));
    const std::array<std::uint8_t, 2> echo = client.received.back().echo();
    client.close();
    // The table has to notice the closed connection first; only then is the seat free for a
    // reconnect.
    ASSERT_TRUE(drive(table, client, [this] { return !table.clientConnected(); }));

    const auto reconnect = [&](std::uint32_t key) {
        return MessageFrame(FrameBuilder(28)
                                .byte(14, 1)
                                .ascii(16, "alice")
                                .ascii(32, "key123")
                                .echo(echo[0], echo[1])
                                .le32(268, key));
    };
    ScriptedClient wrong(table.port(), &sentTotal);
    // One off from the right key, with the account and login key correct, so that the refusal can
    // only be due to the resume key.
    wrong.send(reconnect(table.resumeKey() + 1));
    ASSERT_TRUE(drive(table, wrong, [&] { return wrong.closedByPeer; }));
    ASSERT_EQ(wrong.received.size(), 1u);
    EXPECT_EQ(wrong.received[0].code(), 29);
    EXPECT_EQ(wrong.received[0].byteAt(15), 0);

    ScriptedClient back(table.port(), &sentTotal);
    // A reconnect brings no profiles here, from which the client would learn its seat, so the seat
    // is set by hand.
    back.ownBit = kClientBit;
    back.declareKind = 0; // declare nothing: only look at what comes
    back.send(reconnect(table.resumeKey()));
    ASSERT_TRUE(drive(table, back, [&] { return back.received.size() >= 2; }));
    EXPECT_EQ(back.received[0].code(), 29);
    EXPECT_EQ(back.received[0].byteAt(15), 1);
    EXPECT_EQ(back.received[1].code(), 2) << "the declaration prompt comes again";
    EXPECT_EQ(back.received[1].seatBit(), kClientBit);
}

TEST_F(TableSimulatorTest, TheLeaveMessageEmptiesTheSeat)
{
    login();
    // The same code as Ready, told apart by byte 15: 1 says ready, 0 leaves the table.
    client.send(FrameBuilder(16).seatBit(kClientBit).byte(15, 0));
    ASSERT_TRUE(drive(table, client, [this] { return client.closedByPeer; }));
    EXPECT_EQ(table.stage(), TableSimulator::Stage::NoClient);
    EXPECT_FALSE(table.step()) << "nothing is left to happen at an empty table";
}

TEST(TableSimulatorDeclarationTest, TheClientsXuanAndSheMakeItTheDeclarerWhoLeads)
{
    const auto bigJoker = [](const std::vector<Card>& hand) {
        return std::find_if(hand.begin(), hand.end(), [](Card c) { return brask::cards::rank(c) == 17; });
    };
    // A seed whose first deal gives the client a big joker, to expose with 舍.
    const auto firstHand = [](std::uint32_t seed) {
        // Each try has its own table, client and counter, and runs only up to the deal. If no deal
        // came, the hand stays empty, no joker is found and the search moves on to the next seed.
        std::size_t sent = 0;
        TableSimulator table(options(seed));
        ScriptedClient client(table.port(), &sent);
        client.send(loginFrame("alice", "key123"));
        drive(table, client, [&] { return !client.hand.empty(); });
        return client.hand;
    };
    std::uint32_t seed = 1;
    for (; seed < 200; ++seed) {
        const std::vector<Card> hand = firstHand(seed);
        if (bigJoker(hand) != hand.end())
            break;
    }
    // The loop also ends when no seed fits, and seed is then 200. The test below relies on the
    // same seed dealing the same hand again.
    ASSERT_LT(seed, 200u);

    std::size_t sent = 0;
    TableSimulator table(options(seed));
    ScriptedClient client(table.port(), &sent);
    client.declareKind = 4; // 宣 at the opening prompt, 过 at any later one
    client.also = [&](const MessageFrame& f) {
        // After its own 宣 the client's table offers 舍 / 过 by itself: expose the joker.
        if (f.code() != 3 || f.seatBit() != kClientBit || f.be16(8) != 4)
            return;
        // Dereferencing the iterator below needs a big joker in the hand, which the search for the
        // seed has made sure of.
        const auto joker = bigJoker(client.hand);
        client.send(FrameBuilder(3)
                        .seatBit(kClientBit)
                        .be16(8, 64)
                        .byte(16, 1)
                        .byte(17, 1)
                        .bytes(20, { static_cast<std::uint8_t>(brask::cards::cardId(*joker)), 0, 17, 0 }));
        // An exposed card is not announced in a play frame, so onPlayed would not remove it. Left
        // in the hand, it could be chosen again for a later play.
        client.hand.erase(joker);
    };
    client.send(loginFrame("alice", "key123"));
    ASSERT_TRUE(drive(table, client, [&] { return client.results >= 4; }));

    std::vector<MessageFrame> own;
    for (const MessageFrame& d : withCode(client.received, 3))
        if (d.seatBit() == kClientBit)
            own.push_back(d);
    ASSERT_GE(own.size(), 2u);
    EXPECT_EQ(own[0].be16(8), 4);
    EXPECT_EQ(own[1].be16(8), 64);
    EXPECT_EQ(own[1].byteAt(16), 1) << "class 1: the big joker alone";
    EXPECT_EQ(own[1].byteAt(17), 1);
    EXPECT_EQ(own[1].byteAt(22), 17);
    // Three more Declared frames at least: the challenges of the other seats.
    EXPECT_GE(withCode(client.received, 3).size(), 5u);
    EXPECT_EQ(withCode(client.received, 6).front().byteAt(11), kClientBit) << "the declarer leads";

    const std::vector<MessageFrame> results = withCode(client.received, 9);
    const auto mine = std::find_if(
        results.begin(), results.end(), [](const MessageFrame& r) { return r.seatBit() == kClientBit; });
    ASSERT_NE(mine, results.end());
    EXPECT_EQ(mine->byteAt(69), 1) << "宣";
    EXPECT_EQ(mine->byteAt(72), 1) << "one 舍";
    EXPECT_EQ(mine->byteAt(54) == 1, mine->byteAt(44) == 1) << "a declarer wins exactly by going out first";
    EXPECT_FALSE(logHas(table, "refused"));
}

TEST(TableSimulatorHandsTest, StopsDealingAfterTheHandsAskedForAndFinishesWhenTheClientGoes)
{
    SimulatorOptions o = options();
    o.hands = 1;
    std::size_t sent = 0;
    TableSimulator table(o);
    ScriptedClient client(table.port(), &sent);
    client.send(loginFrame("alice", "key123"));
    ASSERT_TRUE(drive(table, client, [&] { return client.results >= 4; }));
    EXPECT_EQ(table.stage(), TableSimulator::Stage::Done);
    // Done means that no more hands will be dealt, while finished() also requires the client to
    // have gone.
    EXPECT_FALSE(table.finished()) << "the client is still there";

    // The client's Ready after the results deals nothing more.
    ASSERT_TRUE(drive(table, client, [&] { return table.framesReceived() == sent && !table.nextDue(); }));
    EXPECT_EQ(withCode(client.received, 1).size(), 1u);

    client.send(FrameBuilder(16).seatBit(kClientBit).byte(15, 0));
    ASSERT_TRUE(drive(table, client, [&] { return table.finished(); }));
}
