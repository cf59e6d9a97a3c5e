// The table simulator on real time: runOnRealTime() is the loop of the brask_table_server
// program, and TableThread runs that loop on a thread of its own inside a test, for
// tests that play against a real client process. The test thread sees the table through
// copies of its log and of every frame it read or sent, taken under a lock.
#pragma once

#include "support/simulator/table_simulator.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brask::test {

// Moves the table's time with the real clock and waits on its sockets between its
// actions, until stop() holds (looked at least every 50 ms) or the table has finished.
void runOnRealTime(TableSimulator& table, const std::function<bool()>& stop);

class TableThread {
public:
    struct Frame {
        bool fromClient = false;
        std::int64_t atMs = 0; // the table's time
        MessageFrame frame;
    };

    // The table listens from here on (see listening()); it runs once start() is called.
    explicit TableThread(SimulatorOptions options);
    // Stops the loop and waits for the thread.
    ~TableThread();
    TableThread(const TableThread&) = delete;
    TableThread& operator=(const TableThread&) = delete;

    bool listening() const { return table_.listening(); }
    std::uint16_t port() const { return table_.port(); }
    void start();
    void stop();

    std::vector<std::string> log() const;
    std::vector<Frame> frames() const;
    // True once the table has finished (its hands played and the client gone) and the
    // loop has ended.
    bool finished() const { return finished_; }

private:
    TableSimulator table_;
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
    std::vector<Frame> frames_;
    std::atomic<bool> stopping_ { false };
    std::atomic<bool> finished_ { false };
    std::thread thread_;
};

} // namespace brask::test
