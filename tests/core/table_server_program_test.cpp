// The brask_table_server program, run as its own process the way scripts/play runs it:
// it announces its port, serves a login over loopback and logs each frame on a line.
#include "support/frame_builder.h"
#include "support/posix_socket.h"
#include "support/real_events.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <string>

#ifdef BRASK_TABLE_SERVER

using brask::test::FrameBuilder;
using brask::test::TestTcpClient;
using testsupport::awaitReal;

namespace {

// The output string grows through a Qt signal as the child writes, so a test has to wait with
// awaitReal before it looks for a line.
struct TableServer {
    QProcess process;
    std::string out;

    explicit TableServer(const QStringList& args)
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput,
            [this] { out += process.readAllStandardOutput().toStdString(); });
        process.start(BRASK_TABLE_SERVER, args);
    }
    ~TableServer()
    {
        // A server that serves until told otherwise is still running when a test ends, also after
        // a failed ASSERT. It is killed and waited for here, before the QProcess member is
        // destroyed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool saw(const std::string& text) const { return out.find(text) != std::string::npos; }
    // The port of its "listening on PORT" line; 0 before it.
    std::uint16_t port() const
    {
        // The searched text is 13 characters long, so the number starts at at + 13. stoi stops at
        // the first character that is not a digit: "listening on 40123" followed by a newline
        // gives 40123.
        const std::size_t at = out.find("listening on ");
        return at == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(out.substr(at + 13)));
    }
};

} // namespace

TEST(TableServerProgram, AnnouncesItsPortAndSeatsALoginLoggingEachFrame)
{
    TableServer server({ "--port", "0", "--seed", "5", "--fast", "--key", "k1" });
    ASSERT_TRUE(awaitReal([&] { return server.port() != 0; })) << server.out;

    TestTcpClient client = TestTcpClient::connect(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.sendFrame(FrameBuilder(18).byte(14, 1).ascii(16, "alice").ascii(32, "k1")));
    const auto reply = client.readFrame();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code(), 18);
    EXPECT_EQ(reply->byteAt(15), 1);
    for (int i = 0; i < 4; ++i) {
        const auto info = client.readFrame();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->code(), 20);
    }
    // The log arrives through a pipe, apart from the socket, so frames already read do not prove
    // that their lines are here. Waiting for a late line lets the checks below look at once.
    ASSERT_TRUE(awaitReal([&] { return server.saw("-> TableState"); })) << server.out;
    EXPECT_TRUE(server.saw("<- Login account 'alice'"));
    EXPECT_TRUE(server.saw("-> LoginReply result 1 turn 15"));
    EXPECT_FALSE(server.saw("k1")) << "the login key is not logged";
}

TEST(TableServerProgram, RefusesAnIncompleteCommandLine)
{
    // Options without a value and values out of range both count: 70000 is above the largest port,
    // 65535, and 256 is one more than a byte holds.
    for (const QStringList& args : { QStringList {}, QStringList { "--port" },
             QStringList { "--port", "70000" }, QStringList { "--port", "0", "--hands", "x" },
             QStringList { "--port", "0", "--turn-seconds", "256" },
             QStringList { "--port", "0", "--declare-seconds", "-1" },
             QStringList { "--port", "0", "--first-deal-after" } }) {
        QProcess process;
        process.start(BRASK_TABLE_SERVER, args);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 2) << args.join(' ').toStdString();
    }
}

#endif
