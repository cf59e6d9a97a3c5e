// TableSimulator: a game server for one table on loopback. It seats the client that
// logs in with three computer players, deals, asks for and announces declarations,
// plays whole hands with it and sends the results, speaking the 272-byte frames the
// client reads. See docs/table-simulator.md for the rules it plays and the frame order.
//
// It runs on the caller's thread and never sleeps. pollIo() does the socket work (accept,
// read and answer whole frames, write); the table's own time is a number of milliseconds
// that only advance() and step() move, so a test decides when the computers act, and the
// brask_table_server program moves it with real time.
#pragma once

#include "support/simulator/server_frames.h"
#include "support/simulator/table_game.h"

#include "support/posix_socket.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace brask::test {

struct SimulatorOptions {
    std::uint16_t port = 0; // 0: an ephemeral port of 127.0.0.1
    std::uint32_t seed = 1; // deals, resume keys, thinking times and echo bytes follow it
    int hands = 0; // hands to play; 0 without end
    bool fast = false; // the computers think about 50 ms instead of 0.5 to 1.5 s
    std::uint8_t clientSeatBit = 1; // the seat the client is given: 1, 2, 4 or 8
    std::string loginKey; // when set, a login must carry exactly this key
    LoginSettings login;
    std::uint8_t declareSeconds = 10;
    // When above 0, the first hand of a visit is dealt this long after the seating even if
    // the client has not pressed Ready (its ready countdown only runs after a result);
    // 0 waits for the client's Ready.
    std::int64_t firstDealAfterMs = 0;
    std::uint64_t roomBase = 100;
    std::uint64_t clientCoins = 10000;
};

class TableSimulator {
public:
    using LogSink = std::function<void(const std::string&)>;
    // Each whole frame read from a connection (fromClient) or queued to one, with the
    // table's time.
    using FrameSink = std::function<void(const MessageFrame& frame, bool fromClient, std::int64_t atMs)>;

    // What the table is doing.
    enum class Stage {
        NoClient, // waiting for a login
        Ready, // between hands: waiting for the four seats to be ready
        Declaring,
        Playing,
        Done, // the hands asked for are played
    };

    explicit TableSimulator(SimulatorOptions options = {});
    ~TableSimulator();
    TableSimulator(const TableSimulator&) = delete;
    TableSimulator& operator=(const TableSimulator&) = delete;

    bool listening() const { return listener_.valid(); }
    std::uint16_t port() const { return port_; }
    // Each line the table logs: one per frame sent ("->") or received ("<-"), and notes.
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }
    const std::vector<std::string>& log() const { return log_; }
    void setFrameSink(FrameSink sink) { frameSink_ = std::move(sink); }

    // Socket work: waits up to timeout for something to happen on the sockets (0: only
    // looks), then accepts, reads and answers every whole frame that has arrived, and
    // writes what is queued. True when a frame arrived or a connection opened or closed.
    bool pollIo(std::chrono::milliseconds timeout = std::chrono::milliseconds { 0 });

    // The table's time, in milliseconds since it was made.
    std::int64_t now() const { return now_; }
    // Moves time on, running every action that falls due on the way, in order.
    void advance(std::chrono::milliseconds by);
    void advanceTo(std::int64_t time);
    // Jumps to the next scheduled action (a computer's move, a deal) and runs it; false
    // when nothing is scheduled, that is when the table waits for the client.
    bool step();
    std::optional<std::int64_t> nextDue() const;

    Stage stage() const { return stage_; }
    // The table waits for the client: a Declare, a Play, or its Ready.
    bool awaitingClient() const;
    bool clientConnected() const { return seated_ >= 0 && connections_.count(seated_) != 0; }
    int handsPlayed() const { return handsPlayed_; }
    // Whole frames read from the client so far, answered or not.
    std::size_t framesReceived() const { return framesReceived_; }
    int clientSeat() const { return clientSeat_; }
    const TableGame& game() const { return game_; }
    std::uint64_t coins(int seat) const { return coins_[seat & 3]; }
    std::uint32_t resumeKey() const { return resumeKey_; }

    // True once the hands asked for are played and no client is connected: the program
    // may end.
    bool finished() const { return stage_ == Stage::Done && !clientConnected(); }

private:
    struct Connection {
        UniqueFd fd;
        std::vector<std::uint8_t> in;
        std::vector<std::uint8_t> out;
        bool closeAfterFlush = false;
    };
    struct Scheduled {
        std::uint64_t epoch = 0;
        std::function<void()> action;
    };

    // sockets
    void acceptPending();
    bool readFrom(int id, Connection& c);
    void flush(Connection& c);
    void closeConnection(int id);
    void handleFrame(int id, const MessageFrame& frame);

    // frames and log
    void send(MessageFrame frame);
    // Sends one frame on a connection without a seat (a refusal), then closes it.
    void answerAndClose(int id, MessageFrame frame);
    void note(const std::string& line);
    void checkEcho(const MessageFrame& frame);

    // time
    void schedule(std::int64_t delay, std::function<void()> action);
    std::int64_t thinkTime();
    std::int64_t pauseTime() const;

    // the table
    void onLogin(int id, const MessageFrame& frame);
    void onReconnect(int id, const MessageFrame& frame);
    void seatClient(int id, const std::string& account);
    void sendSeating();
    // Returns when the last computer will be ready, from now.
    std::int64_t beginReadyPhase();
    void markReady(int seat);
    void dealWithoutTheClient(int handsDealtAtSeating);
    void startHand();
    void nextDeclaration();
    void announce(const Declaration& d);
    void onClientDeclare(const MessageFrame& frame);
    void computerDeclares(int seat);
    void startPlay();
    void nextTurn(int seat);
    void onClientPlay(const MessageFrame& frame);
    void computerMoves(int seat);
    void announce(const Move& m);
    void finishHand();
    void onClientLeave();
    void abandonTable();
    bool handsDone() const;

    SimulatorOptions options_;
    UniqueFd listener_;
    std::uint16_t port_ = 0;
    std::map<int, Connection> connections_;
    int nextConnection_ = 1;
    int seated_ = -1; // the connection of the seated client, -1 for none

    std::mt19937 deckRng_;
    std::mt19937 timingRng_;
    std::array<std::uint8_t, 2> echo_ {};

    std::int64_t now_ = 0;
    std::uint64_t sequence_ = 0;
    std::uint64_t epoch_ = 0; // raised when the table is left, so that older actions lapse
    std::multimap<std::pair<std::int64_t, std::uint64_t>, Scheduled> agenda_;

    Stage stage_ = Stage::NoClient;
    int clientSeat_ = 0;
    std::array<SeatProfile, kSeats> profiles_ {};
    std::array<std::uint64_t, kSeats> coins_ {};
    std::array<bool, kSeats> ready_ {};
    TableGame game_;
    int handsDealt_ = 0;
    int handsPlayed_ = 0;
    std::uint32_t resumeKey_ = 0;
    // The last frame that asked the client to act, sent again after a reconnection.
    std::optional<MessageFrame> pendingPrompt_;

    std::size_t framesReceived_ = 0;
    std::vector<std::string> log_;
    LogSink logSink_;
    FrameSink frameSink_;
};

} // namespace brask::test
