#include "support/simulator/real_time_table.h"

#include <algorithm>

namespace brask::test {

namespace {

// The longest the loop waits on the sockets before it looks at the clock and at stop().
constexpr long long kMaxWaitMs = 50;

} // namespace

void runOnRealTime(TableSimulator& table, const std::function<bool()>& stop)
{
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    while (!table.finished() && !stop()) {
        table.advanceTo(elapsed());
        long long wait = kMaxWaitMs;
        if (const auto due = table.nextDue())
            wait = std::clamp<long long>(*due - elapsed(), 0, kMaxWaitMs);
        table.pollIo(std::chrono::milliseconds { wait });
    }
}

TableThread::TableThread(SimulatorOptions options)
    : table_(std::move(options))
{
    table_.setLogSink([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        log_.push_back(line);
    });
    table_.setFrameSink([this](const MessageFrame& frame, bool fromClient, std::int64_t atMs) {
        std::lock_guard lock(mutex_);
        frames_.push_back({ fromClient, atMs, frame });
    });
}

TableThread::~TableThread()
{
    stop();
}

void TableThread::start()
{
    if (thread_.joinable())
        return;
    thread_ = std::thread([this] {
        runOnRealTime(table_, [this] { return stopping_.load(); });
        finished_ = table_.finished();
    });
}

void TableThread::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

std::vector<std::string> TableThread::log() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<TableThread::Frame> TableThread::frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

} // namespace brask::test
