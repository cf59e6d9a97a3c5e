// The send queue and the rings: chat packing, props envelopes, the echo bytes, the
// 127-frame limit, emptying the rings, the keep-alive, and the receive ring and proxy
// buffer filling up.
#include "support/client_fixture.h"
#include "support/frame_builder.h"

#include "core/rings.h"
#include "core/socket_events.h"

#include "platform/text/codepage936.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brask;
using brask::core::MessageFrame;
using brask::test::ClientFixture;
using brask::test::FrameBuilder;

namespace {

MessageFrame queuedFrame(Client& c, std::int32_t index)
{
    MessageFrame f;
    f.write(0, { c.g_bySendRing.data() + index * core::kFrameSize, MessageFrame::kSize });
    return f;
}

std::int32_t queuedFrames(const Client& c)
{
    return core::RingBytes(c.g_nSendRead, c.g_nSendWrite) / core::kFrameSize;
}

std::string repeat(const std::string& unit, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

} // namespace

TEST(SendCommand, QueuesTheFrameWithTheEchoBytesAndArmsTheSendSection)
{
    ClientFixture fx;
    auto& c = fx.c();
    c.g_byEchoBytes = { 0xAB, 0xCD };
    c.Send_Num = 5;
    MessageFrame play = FrameBuilder(7).seatBit(2).byte(15, 1);
    EXPECT_TRUE(core::SendCommand(c, play));
    EXPECT_EQ(play.echo(), (std::array<std::uint8_t, 2> { 0xAB, 0xCD }));
    EXPECT_EQ(queuedFrame(c, 0), play);
    EXPECT_TRUE(c.Send_Flag);
    EXPECT_EQ(c.Send_Num, 0);
}

TEST(SendCommand, PacksTheChatTextIntoChatLines)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t textBytes;
    } cases[] = {
        { "150 characters keep the first 100", std::string(150, 'x'), 100 },
        { "100 double-byte characters fill 16..215", repeat("中", 100), 200 },
        { "a mixed text", "hi 你好", 7 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ClientFixture fx;
        auto& c = fx.c();
        c.g_byEchoBytes = { 1, 2 };
        c.g_sChatText = k.text;
        // The sender's own fields below 16 stay; the text area starts dirty.
        MessageFrame chat = FrameBuilder(19).seatBit(4).byte(9, 1).bytes(200, { 9, 9 }).bytes(270, { 9 });
        ASSERT_TRUE(core::SendCommand(c, chat));
        EXPECT_EQ(c.g_sChatText, "");
        const std::string gbk = platform::text::toGbk(k.text).substr(0, k.textBytes);
        const MessageFrame expected = FrameBuilder(19).seatBit(4).byte(9, 1).ascii(16, gbk).echo(1, 2);
        EXPECT_EQ(chat, expected);
        EXPECT_EQ(queuedFrame(c, 0), expected);
    }
}

TEST(SendCommand, QueuesPropsEnvelopesUnchangedButForTheEcho)
{
    for (const std::uint32_t mark : { 272u, 260u }) {
        SCOPED_TRACE(mark);
        ClientFixture fx;
        auto& c = fx.c();
        c.g_byEchoBytes = { 7, 8 };
        c.g_sChatText = "waiting";
        MessageFrame envelope = FrameBuilder(19).ascii(16, "props").be32(236, mark).bytes(250, { 1 });
        ASSERT_TRUE(core::SendCommand(c, envelope));
        MessageFrame expected
            = FrameBuilder(19).ascii(16, "props").be32(236, mark).bytes(250, { 1 }).echo(7, 8);
        EXPECT_EQ(queuedFrame(c, 0), expected);
        EXPECT_EQ(c.g_sChatText, "waiting");
    }
}

TEST(SendCommand, AChatLineWithoutTextQueuesNothing)
{
    ClientFixture fx;
    auto& c = fx.c();
    MessageFrame chat(19);
    EXPECT_FALSE(core::SendCommand(c, chat));
    EXPECT_EQ(queuedFrames(c), 0);
    EXPECT_FALSE(c.Send_Flag);
    EXPECT_EQ(chat, MessageFrame(19));
}

TEST(SendCommand, RefusesAFrameBeyond127AndKeepsTheRing)
{
    ClientFixture fx;
    auto& c = fx.c();
    // Start off the ring's first frame, so the limit is met across the wrap.
    c.g_nSendRead = c.g_nSendWrite = 100 * core::kFrameSize;
    for (int i = 0; i < 127; ++i) {
        MessageFrame f = FrameBuilder(7).byte(20, static_cast<std::uint8_t>(i));
        ASSERT_TRUE(core::SendCommand(c, f)) << i;
    }
    const auto read = c.g_nSendRead, write = c.g_nSendWrite;
    const auto ring = c.g_bySendRing;

    MessageFrame extra = FrameBuilder(7).byte(20, 200);
    c.g_sChatText = "kept";
    MessageFrame chat(19);
    EXPECT_FALSE(core::SendCommand(c, extra));
    EXPECT_FALSE(core::SendCommand(c, chat));
    EXPECT_EQ(extra.echo(), (std::array<std::uint8_t, 2> { 0, 0 }));
    EXPECT_EQ(c.g_sChatText, "kept");
    EXPECT_EQ(c.g_nSendRead, read);
    EXPECT_EQ(c.g_nSendWrite, write);
    EXPECT_EQ(c.g_bySendRing, ring);
    EXPECT_EQ(queuedFrames(c), 127);

    // Once one frame has gone, there is room for one more, behind the others.
    MessageFrame first;
    core::TakeSendFrame(c, first);
    EXPECT_EQ(first.byteAt(20), 0);
    EXPECT_TRUE(core::SendCommand(c, extra));
    EXPECT_EQ(queuedFrames(c), 127);
}

TEST(SendCommand, FramesQueuedBeforeResetNetRingsAreNeverSent)
{
    ClientFixture fx;
    auto& c = fx.c();
    MessageFrame old = FrameBuilder(7).byte(20, 1);
    core::SendCommand(c, old);
    c.g_nRecvWrite = 300;
    core::ResetNetRings(c);
    EXPECT_EQ(c.g_nSendRead, 0);
    EXPECT_EQ(c.g_nSendWrite, 0);
    EXPECT_EQ(c.g_nRecvRead, 0);
    EXPECT_EQ(c.g_nRecvWrite, 0);
    EXPECT_TRUE(c.Send_Flag); // flags stay; the ring simply reads as empty
    MessageFrame fresh = FrameBuilder(7).byte(20, 2);
    core::SendCommand(c, fresh);
    MessageFrame next;
    core::TakeSendFrame(c, next);
    EXPECT_EQ(next.byteAt(20), 2);
}

TEST(KeepAlive, QueuesCode24WithTheOwnSeatBitConnectedOrNot)
{
    ClientFixture fx;
    auto& c = fx.c();
    c.MainForm.TimerKeepAlive.setEnabled(true);
    fx.tc.clock.advance(5000);
    ASSERT_EQ(queuedFrames(c), 1);
    EXPECT_EQ(queuedFrame(c, 0), MessageFrame(FrameBuilder(24).seatBit(0)));
    c.custom[0].seatBit = 4;
    fx.tc.clock.advance(5000);
    ASSERT_EQ(queuedFrames(c), 2);
    EXPECT_EQ(queuedFrame(c, 1), MessageFrame(FrameBuilder(24).seatBit(4)));
}

TEST(ReceiveRing, Holds34815UnreadBytesAndEndsAtTheNextWithTheLobbyRestored)
{
    ClientFixture fx;
    auto& c = fx.c();
    c.ProxyDone = true;
    c.g_sLobbyTitle = test::kDefaultLobbyTitle;
    fx.connect();
    const std::vector<std::uint8_t> bytes(core::kRingSize - 1, 0x5A);
    EXPECT_FALSE(fx.serverSends(bytes).has_value());
    EXPECT_EQ(core::RingBytes(c.g_nRecvRead, c.g_nRecvWrite), core::kRingSize - 1);
    EXPECT_TRUE(c.Recv_Flag);
    EXPECT_EQ(fx.lobby->restores(), 0);

    const std::uint8_t one[] = { 1 };
    EXPECT_TRUE(fx.serverSends(one).has_value());
    EXPECT_EQ(fx.lobby->restores(), 1);
}

// Bytes stored in runs land where one at a time they would: across the end of the ring,
// and up to the byte that fills it, which ends the program.
TEST(ReceiveRing, StoresAcrossTheEndAndStopsAtTheByteThatFillsIt)
{
    constexpr std::int32_t size = core::kRingSize;
    const struct {
        const char* what;
        std::int32_t read, write, count;
        bool ends;
    } cases[] = {
        { "one frame into an empty ring", 0, 0, core::kFrameSize, false },
        { "across the end", 100, size - 10, 50, false },
        { "up to one short of full", 100, 200, size - 101, false },
        { "the byte that fills it, across the end", 100, size - 10, 110, true },
        { "a whole ring into an empty one", 5, 5, size, true },
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        ClientFixture fx;
        auto& c = fx.c();
        c.g_nRecvRead = t.read;
        c.g_nRecvWrite = t.write;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(t.count));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
        bool ended = false;
        try {
            core::StoreInRecvRing(c, bytes);
        } catch (const platform::ui::ProcessEnded&) {
            ended = true;
        }
        EXPECT_EQ(ended, t.ends);
        EXPECT_EQ(c.g_nRecvWrite, (t.write + t.count) % size);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(c.g_byRecvRing[static_cast<std::size_t>((t.write + static_cast<std::int32_t>(i)) % size)], bytes[i])
                << i;
    }
}

TEST(ReceiveRing, ProxyRepliesGoToTheProxyBufferWhichEndsTheProcessWhenFull)
{
    ClientFixture fx;
    auto& c = fx.c();
    c.ProxyDone = false;
    c.g_sLobbyTitle = test::kDefaultLobbyTitle;
    fx.connect();
    const std::uint8_t reply[] = { 5, 2 };
    EXPECT_FALSE(fx.serverSends(reply).has_value());
    EXPECT_EQ(c.ProxyWritePos, 2);
    EXPECT_EQ(c.ProxyBuffer[1], 2);
    EXPECT_EQ(c.g_nRecvWrite, 0);
    EXPECT_FALSE(c.Recv_Flag);

    const std::vector<std::uint8_t> flood(core::kProxyBufferSize - 3, 0);
    EXPECT_FALSE(fx.serverSends(flood).has_value());
    const std::uint8_t last[] = { 0 };
    EXPECT_TRUE(fx.serverSends(last).has_value());
    EXPECT_EQ(fx.lobby->restores(), 1);
}

TEST(SocketEvents, ThePeersCloseClosesThisEnd)
{
    ClientFixture fx;
    fx.connect();
    ASSERT_EQ(fx.server().State(), platform::net::SocketState::Connected);
    fx.server().peerClose();
    fx.deliver();
    EXPECT_EQ(fx.server().State(), platform::net::SocketState::Closed);
}
