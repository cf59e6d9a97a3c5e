/*
 * Plays one card table against a socket client by driving a state machine from two inputs: frames
 * that pollIo() reads and timed actions that advanceTo() runs. Frames pass through handleFrame()
 * to a handler that checks stage and turn, changes game_ and announces the result with send().
 * Whatever a computer or the table does next is put on agenda_ by schedule(), so a hand moves from
 * ready phase to declarations, play and results as each action schedules its successor. When the
 * client must act nothing more is scheduled, and its next frame resumes the chain. The link and
 * the seat are separate: seated_ names the current connection, while the hand goes on without one
 * until the client leaves or a new login starts over.
 */
#include "support/simulator/table_simulator.h"

#include "support/simulator/computer_player.h"

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brask::test {

namespace {

// In fast mode this one value replaces the thinking times, the pauses and the computers' ready
// delays.
constexpr std::int64_t kFastThinkMs = 50;
constexpr std::int64_t kThinkMinMs = 500;
constexpr std::int64_t kThinkMaxMs = 1500;
// Separates steps the table takes by itself: all ready to deal, deal to first declaration, last
// declaration to play, and last move to results.
constexpr std::int64_t kPauseMs = 800;
constexpr std::int64_t kReadyMinMs = 1000;
constexpr std::int64_t kReadyMaxMs = 2500;
// A seat whose balance falls below this after a hand is given kTopUpCoins, so that the
// table can go on playing.
constexpr std::uint64_t kTopUpBelow = 1000;
// The amount is added to what is left, not set: a balance of 950 becomes 10950, while exactly 1000
// gets nothing.
constexpr std::uint64_t kTopUpCoins = 10000;
const char* const kFeeLabel = "本桌免台费";

struct ComputerSeat {
    const char* account;
    const char* nick;
    const char* avatar;
    std::uint8_t sex;
    const char* region;
    const char* title;
    std::uint64_t coins;
};
// The entries fill the seats other than the client's in seat order. With the client at index 1,
// the first entry sits at 0, the second at 2 and the third at 3. There must be one entry for each
// seat but the client's.
constexpr std::array<ComputerSeat, 3> kComputers { {
    { "robot_zhang", "老张", "m3", 1, "天津", "高手", 30000 },
    { "robot_li", "小李", "w2", 0, "北京", "新手", 15000 },
    { "robot_wang", "王师傅", "m7", 1, "河北", "大师", 65000 },
} };

std::string seatName(int seat, int clientSeat)
{
    return seat == clientSeat ? "client" : "seat " + std::to_string(seatBitOf(seat));
}

} // namespace

// Deals and timing draw from separate generators, so the number of thinking times drawn, which is
// none in fast mode, does not change the cards a seed gives.
TableSimulator::TableSimulator(SimulatorOptions options)
    : options_(std::move(options))
    , deckRng_(options_.seed)
    , timingRng_(options_.seed ^ 0x9E3779B9u)
{
    // If listening fails, the object still exists with port_ at 0 and listening() false. On
    // success the port is read back from the socket, because an option of 0 lets the system choose
    // it.
    listener_ = listenOnLoopback(options_.port);
    if (listener_.valid())
        port_ = localPort(listener_.get());
    std::mt19937 echoRng(options_.seed ^ 0x85EBCA6Bu);
    // A braced list is evaluated left to right, so the two draws always land in the same order for
    // a seed. Each cast keeps the low eight bits.
    echo_ = { static_cast<std::uint8_t>(echoRng()), static_cast<std::uint8_t>(echoRng()) };
    clientSeat_ = seatOfBit(options_.clientSeatBit);
}

TableSimulator::~TableSimulator() = default;

// ---- sockets

bool TableSimulator::pollIo(std::chrono::milliseconds timeout)
{
    std::vector<pollfd> fds;
    // ids runs parallel to the connection entries of fds. The listener, when valid, takes fds[0],
    // so connection i is found at fds[at + i] with at equal to 1.
    std::vector<int> ids;
    if (listener_.valid())
        fds.push_back({ listener_.get(), POLLIN, 0 });
    for (auto& [id, c] : connections_) {
        short events = POLLIN;
        // Write readiness is asked for only while bytes are queued; an idle socket is nearly
        // always writable and would make every poll return at once.
        if (!c.out.empty())
            events |= POLLOUT;
        fds.push_back({ c.fd.get(), events, 0 });
        ids.push_back(id);
    }
    if (::poll(fds.data(), fds.size(), static_cast<int>(timeout.count())) <= 0)
        return false;

    bool happened = false;
    std::size_t at = 0;
    if (listener_.valid()) {
        if (fds[0].revents & POLLIN) {
            acceptPending();
            happened = true;
        }
        at = 1;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const short revents = fds[at + i].revents;
        // Found again by id, since the map may have changed since the poll. A connection accepted
        // just above is not in ids and is first read by the next call.
        auto it = connections_.find(ids[i]);
        if (it == connections_.end() || revents == 0)
            continue;
        // A hangup or an error also goes through the read, where recv reports it, so bytes that
        // arrived before it are still handled.
        if (revents & (POLLIN | POLLHUP | POLLERR)) {
            happened = true;
            if (!readFrom(ids[i], it->second)) {
                closeConnection(ids[i]);
                continue;
            }
        }
        it = connections_.find(ids[i]);
        if (it != connections_.end())
            flush(it->second);
    }
    // Connections whose last frames are written are closed now.
    for (auto it = connections_.begin(); it != connections_.end();) {
        const int id = it->first;
        // The iterator moves on before the close, because erasing a map entry invalidates only the
        // iterator to that entry.
        ++it;
        Connection& c = connections_.at(id);
        if (c.closeAfterFlush && c.out.empty())
            closeConnection(id);
    }
    return happened;
}

void TableSimulator::acceptPending()
{
    // The loop ends only when accept fails, so it relies on a non-blocking listener; a blocking
    // one would wait here once no connection is pending.
    for (;;) {
        const int fd = ::accept(listener_.get(), nullptr, nullptr);
        if (fd < 0)
            return;
        setNonBlocking(fd, true);
        setNoDelay(fd);
        // Ids count up and are not handed out again, so an old id cannot come to mean a newer
        // connection.
        const int id = nextConnection_++;
        connections_[id].fd.reset(fd);
        note("connection " + std::to_string(id) + " opened");
    }
}

bool TableSimulator::readFrom(int id, Connection& c)
{
    std::uint8_t buffer[4096];
    // First drains the socket into c.in, then cuts frames from it. With 600 bytes received, two
    // frames of 272 are handled and 56 bytes stay for the next read.
    for (;;) {
        const ssize_t n = ::recv(c.fd.get(), buffer, sizeof buffer, 0);
        if (n > 0) {
            c.in.insert(c.in.end(), buffer, buffer + n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n < 0 && errno == EINTR)
            continue;
        // End of stream or an error: answer what arrived whole, then close.
        while (c.in.size() >= MessageFrame::kSize && connections_.count(id)) {
            const auto frame = MessageFrame::fromBytes({ c.in.data(), MessageFrame::kSize });
            c.in.erase(c.in.begin(), c.in.begin() + MessageFrame::kSize);
            handleFrame(id, *frame);
        }
        return false;
    }
    // The connection is looked up before each frame because a handler runs in between. The frame
    // is copied out and its bytes erased before handling, so it cannot be handled twice.
    while (connections_.count(id)) {
        Connection& live = connections_.at(id);
        if (live.in.size() < MessageFrame::kSize)
            break;
        const auto frame = MessageFrame::fromBytes({ live.in.data(), MessageFrame::kSize });
        live.in.erase(live.in.begin(), live.in.begin() + MessageFrame::kSize);
        handleFrame(id, *frame);
    }
    return true;
}

void TableSimulator::flush(Connection& c)
{
    while (!c.out.empty()) {
        // MSG_NOSIGNAL makes a broken link show up as an error return here; without it, SIGPIPE
        // could end the process.
        const ssize_t n = ::send(c.fd.get(), c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(c.out.begin(), c.out.begin() + n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return; // the kernel's buffer is full (or the link broke): the poll tells
    }
}

void TableSimulator::closeConnection(int id)
{
    // A second close of the same id does nothing, so the log lines below appear once for each
    // connection.
    if (connections_.erase(id) == 0)
        return;
    note("connection " + std::to_string(id) + " closed");
    if (id == seated_)
        seated_ = -1; // the seat stays: the client may come back with a Reconnect
    if (stage_ == Stage::Done && !clientConnected())
        note("table finished");
}

void TableSimulator::handleFrame(int id, const MessageFrame& frame)
{
    // Counting, logging and the sink come before any check, so they also cover frames that are
    // ignored or refused below.
    ++framesReceived_;
    note("<- " + describeForLog(frame, false));
    if (frameSink_)
        frameSink_(frame, true, now_);

    // These two codes are taken from any connection, since they are how a connection gets the
    // seat. Everything after them needs the seat already.
    if (frame.code() == kCodeLogin)
        return onLogin(id, frame);
    if (frame.code() == kCodeReconnect)
        return onReconnect(id, frame);
    if (id != seated_) {
        note("frame from a connection without a seat, ignored");
        return;
    }
    switch (frame.code()) {
    case kCodeKeepAlive:
        return;
    case kCodeTableState:
        // Byte 15 selects the request: 0 leaves the table, 1 is Ready. Ready counts once, and only
        // in the ready phase; otherwise it is just logged.
        if (frame.byteAt(15) == 0)
            return onClientLeave();
        checkEcho(frame);
        if (frame.byteAt(15) == 1) {
            if (stage_ == Stage::Ready && !ready_[clientSeat_])
                markReady(clientSeat_);
            else
                note("ready outside the ready phase, ignored");
        }
        return;
    case kCodeDeclare:
        checkEcho(frame);
        return onClientDeclare(frame);
    case kCodePlay:
        checkEcho(frame);
        return onClientPlay(frame);
    case kCodeChat: {
        checkEcho(frame);
        // The line goes back to every seat as the sender built it; the only seat with a
        // connection is the client's.
        MessageFrame echoed = frame;
        echoed.setSeatBit(seatBitOf(clientSeat_));
        send(echoed);
        return;
    }
    default:
        note("code " + std::to_string(frame.code()) + " not handled, ignored");
        return;
    }
}

// ---- frames and log

void TableSimulator::send(MessageFrame frame)
{
    // The frame is passed by value, so stamping the table's echo bytes leaves the caller's copy as
    // it was.
    frame.setEcho(echo_);
    note("-> " + describeForLog(frame, true));
    // The frame is logged even with nobody seated, but the frame sink sees it only when it is
    // really queued. The game therefore runs on unchanged while the client is away.
    auto it = connections_.find(seated_);
    if (it == connections_.end())
        return; // the client is away; what it misses it learns again after a reconnection
    if (frameSink_)
        frameSink_(frame, false, now_);
    it->second.out.insert(it->second.out.end(), frame.span().begin(), frame.span().end());
    flush(it->second);
}

void TableSimulator::answerAndClose(int id, MessageFrame frame)
{
    // Addressed by id, because the refused connection is not the seated one and send() would reach
    // the wrong client.
    auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    frame.setEcho(echo_);
    note("-> " + describeForLog(frame, true));
    if (frameSink_)
        frameSink_(frame, false, now_);
    it->second.out.insert(it->second.out.end(), frame.span().begin(), frame.span().end());
    // Only marked here, and closed later by pollIo(). Closing at once would drop unsent bytes and
    // destroy the Connection that readFrom() up the stack still refers to.
    it->second.closeAfterFlush = true;
    flush(it->second);
}

void TableSimulator::note(const std::string& line)
{
    log_.push_back("[" + std::to_string(now_) + "] " + line);
    if (logSink_)
        logSink_(log_.back());
}

void TableSimulator::checkEcho(const MessageFrame& frame)
{
    // A mismatch is only noted; the frame is handled all the same.
    if (frame.echo() != echo_)
        note("echo bytes differ from the table's");
}

// ---- time

void TableSimulator::schedule(std::int64_t delay, std::function<void()> action)
{
    // The key is due time, then sequence number, so actions due at the same millisecond run in the
    // order they were scheduled. A negative delay counts as 0. The current epoch is stored with
    // the action, and a later change of epoch_ makes it lapse.
    agenda_.emplace(std::make_pair(now_ + std::max<std::int64_t>(delay, 0), sequence_++),
        Scheduled { epoch_, std::move(action) });
}

std::int64_t TableSimulator::thinkTime()
{
    if (options_.fast)
        return kFastThinkMs;
    // The + 1 makes both ends reachable: the remainder of 1001 is 0 to 1000, which gives 500 to
    // 1500 ms. A draw of 2500 leaves 498 and gives 998 ms.
    return kThinkMinMs + static_cast<std::int64_t>(timingRng_() % (kThinkMaxMs - kThinkMinMs + 1));
}

std::int64_t TableSimulator::pauseTime() const
{
    return options_.fast ? kFastThinkMs : kPauseMs;
}

void TableSimulator::advance(std::chrono::milliseconds by)
{
    advanceTo(now_ + by.count());
}

void TableSimulator::advanceTo(std::int64_t time)
{
    // The front is read afresh on each pass because an action may schedule others, and those
    // falling within the target time run in this same call. In fast mode, advancing 200 ms can run
    // a chain of four 50 ms steps.
    while (!agenda_.empty() && agenda_.begin()->first.first <= time) {
        auto first = agenda_.begin();
        // The clock stands at the action's own due time while it runs, so follow-up delays count
        // from there and not from the target time.
        now_ = std::max(now_, first->first.first);
        // Taken out and erased before it runs, so an action that changes agenda_ cannot destroy
        // itself midway.
        Scheduled item = std::move(first->second);
        agenda_.erase(first);
        if (item.epoch == epoch_)
            item.action();
    }
    // A target in the past leaves the clock where it is; time does not run backwards.
    now_ = std::max(now_, time);
}

bool TableSimulator::step()
{
    const std::optional<std::int64_t> due = nextDue();
    if (!due)
        return false;
    // Everything due at that same millisecond runs too, so one step may carry out several actions.
    advanceTo(*due);
    return true;
}

std::optional<std::int64_t> TableSimulator::nextDue() const
{
    // Lapsed entries are passed over, so that step() does not report progress for an action that
    // would not run.
    for (const auto& [key, item] : agenda_)
        if (item.epoch == epoch_)
            return key.first;
    return std::nullopt;
}

bool TableSimulator::awaitingClient() const
{
    switch (stage_) {
    case Stage::Ready:
        return !ready_[clientSeat_];
    case Stage::Declaring: {
        const auto ask = game_.pendingAsk();
        // This is also true for a follow-up ask, for which the client gets no prompt frame.
        return ask && ask->seat == clientSeat_;
    }
    case Stage::Playing:
        // stage_ stays Playing through the pause between the last move and finishHand(), so the
        // game's own phase is checked as well.
        return game_.phase() == TableGame::Phase::Playing && game_.toAct() == clientSeat_;
    default:
        return false;
    }
}

// ---- seating

void TableSimulator::onLogin(int id, const MessageFrame& frame)
{
    const std::optional<LoginFields> login = readLogin(frame);
    // A login without a key is refused even when the options ask for no particular key.
    const bool keyOk
        = login && !login->key.empty() && (options_.loginKey.empty() || login->key == options_.loginKey);
    if (!login || !keyOk) {
        note(login ? "login refused: wrong key" : "login refused: bad layout");
        answerAndClose(id, loginReply(3, options_.login));
        return;
    }
    seatClient(id, login->account);
}

void TableSimulator::seatClient(int id, const std::string& account)
{
    // A login starts a new visit: whoever held the seat before is let go.
    if (seated_ >= 0 && seated_ != id) {
        // The former holder is closed after its queued bytes go out. A repeated login on the
        // seated connection keeps that connection and only restarts the table.
        auto old = connections_.find(seated_);
        if (old != connections_.end())
            old->second.closeAfterFlush = true;
    }
    // Must come before the new seating: it drops the old visit's timers and hand, which would
    // otherwise act on the new profiles.
    abandonTable();
    seated_ = id;
    for (int s = 0, computer = 0; s < kSeats; ++s) {
        SeatProfile& p = profiles_[s];
        p = SeatProfile {};
        if (s == clientSeat_) {
            p.account = account;
            p.nick = account;
            p.avatar = "m1";
            p.sex = 1;
            p.region = "天津";
            p.title = "玩家";
            p.coins = options_.clientCoins;
        } else {
            const ComputerSeat& c = kComputers[static_cast<std::size_t>(computer++)];
            p.account = c.account;
            p.nick = c.nick;
            p.avatar = c.avatar;
            p.sex = c.sex;
            p.region = c.region;
            p.title = c.title;
            p.coins = c.coins;
        }
        p.points = 100;
        p.credit = 100;
        p.logins = 1;
        // coins_ is the working balance and the profile holds a copy for the frames; finishHand()
        // keeps the two equal. Each login starts again from the configured amounts.
        coins_[s] = p.coins;
    }
    send(loginReply(1, options_.login));
    sendSeating();
    // handsPlayed_ is not reset by a login, so the limit on hands counts over all visits.
    if (handsDone()) {
        stage_ = Stage::Done; // seated, but no more deals
        return;
    }
    const std::int64_t computersReady = beginReadyPhase();
    if (options_.firstDealAfterMs > 0) {
        // After the computers' readies, which run first at the same time.
        const int dealtBefore = handsDealt_;
        // The later of the two times wins: with firstDealAfterMs at 1000 and the last computer
        // ready after 2400 ms, the deal comes at 2400.
        schedule(std::max(options_.firstDealAfterMs, computersReady),
            [this, dealtBefore] { dealWithoutTheClient(dealtBefore); });
    }
}

void TableSimulator::sendSeating()
{
    // The client learns its own seat from the first profile, so its own comes first.
    const std::uint8_t own = seatBitOf(clientSeat_);
    for (int k = 0; k < kSeats; ++k) {
        // Seats follow round the table from the client: with the client at index 2, the order sent
        // is 2, 3, 0, 1.
        const int s = (clientSeat_ + k) % kSeats;
        send(playerInfo(own, seatBitOf(s), profiles_[s], false));
    }
    send(tableEntry(0));
}

void TableSimulator::onReconnect(int id, const MessageFrame& frame)
{
    const std::optional<LoginFields> fields = readLogin(frame);
    // The account must be the seated one and the key the one sent with the latest deal, since
    // startHand() draws a new key for each hand.
    const bool accepted = fields && stage_ != Stage::NoClient
        && fields->account == profiles_[clientSeat_].account && fields->resumeKey == resumeKey_;
    if (!accepted) {
        note("reconnect refused");
        answerAndClose(id, reconnectReply(0));
        return;
    }
    if (seated_ >= 0 && seated_ != id) {
        auto old = connections_.find(seated_);
        if (old != connections_.end())
            old->second.closeAfterFlush = true;
    }
    seated_ = id;
    send(reconnectReply(1));
    // The hand went on while the client was away, so the stored prompt is repeated only if the
    // table is still waiting for the client. It may be a prompt first sent while nobody was
    // connected.
    if (pendingPrompt_ && awaitingClient())
        send(*pendingPrompt_);
}

void TableSimulator::onClientLeave()
{
    note("the client left the table");
    auto it = connections_.find(seated_);
    if (it != connections_.end())
        it->second.closeAfterFlush = true;
    // Unlike a dropped link, leaving throws the hand away. The connection is looked up first,
    // because seated_ is cleared right after.
    abandonTable();
    seated_ = -1;
}

void TableSimulator::abandonTable()
{
    // The new epoch makes actions scheduled earlier lapse. The counts of hands dealt and played
    // are kept, so the turn order and the hand limit carry over to the next visit.
    ++epoch_;
    agenda_.clear();
    game_ = TableGame {};
    pendingPrompt_.reset();
    ready_ = {};
    stage_ = handsDone() ? Stage::Done : Stage::NoClient;
}

bool TableSimulator::handsDone() const
{
    return options_.hands > 0 && handsPlayed_ >= options_.hands;
}

// ---- the ready phase

std::int64_t TableSimulator::beginReadyPhase()
{
    stage_ = Stage::Ready;
    ready_ = {};
    std::int64_t last = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (s == clientSeat_)
            continue;
        // Without fast mode the delay is 1000 to 2500 ms, both ends included.
        const std::int64_t delay = options_.fast
            ? kFastThinkMs
            : kReadyMinMs + static_cast<std::int64_t>(timingRng_() % (kReadyMaxMs - kReadyMinMs + 1));
        schedule(delay, [this, s] { markReady(s); });
        last = std::max(last, delay);
    }
    return last;
}

void TableSimulator::markReady(int seat)
{
    // Ignoring a repeated Ready also ensures that the deal below is scheduled once, by whichever
    // seat completes the set.
    if (stage_ != Stage::Ready || ready_[seat])
        return;
    ready_[seat] = true;
    send(playerReady(profiles_[seat].account));
    if (std::all_of(ready_.begin(), ready_.end(), [](bool r) { return r; }))
        schedule(pauseTime(), [this] { startHand(); });
}

// The table starts its first hand on time, as a real table starts the game within its
// announced seconds: unless a hand has been dealt since the seating (the client was ready
// in time), the hand is dealt now with the client not ready.
void TableSimulator::dealWithoutTheClient(int handsDealtAtSeating)
{
    // The stage alone is not enough: after a complete first hand the table is in Ready again, and
    // only the higher count shows that this timer no longer applies.
    if (stage_ != Stage::Ready || handsDealt_ != handsDealtAtSeating)
        return;
    if (std::all_of(ready_.begin(), ready_.end(), [](bool r) { return r; }))
        return; // everybody is ready: the deal is on its way
    note("the client is not ready: the first hand starts without it");
    startHand();
}

// ---- declarations

void TableSimulator::startHand()
{
    const std::vector<Card> deck = shuffledDeck(deckRng_);
    // Drawn after the shuffle from the same generator, so changing the order of these draws would
    // change the later deals of a seed.
    resumeKey_ = static_cast<std::uint32_t>(deckRng_());
    // The first seat asked turns round the table from hand to hand, starting at the client.
    game_.startHand(deck, (clientSeat_ + handsDealt_) % kSeats);
    ++handsDealt_;
    stage_ = Stage::Declaring;
    note("hand " + std::to_string(handsDealt_) + " dealt");
    send(deal(game_.hand(clientSeat_), kFeeLabel, resumeKey_));
    schedule(pauseTime(), [this] { nextDeclaration(); });
}

void TableSimulator::nextDeclaration()
{
    // Entered after the deal and again after each declaration, until the game has no more to ask
    // and play is scheduled. A computer's turn becomes a timed action; the client's turn ends the
    // chain until its Declare arrives.
    const std::optional<Ask> ask = game_.pendingAsk();
    if (!ask) {
        schedule(pauseTime(), [this] { startPlay(); });
        return;
    }
    if (ask->seat != clientSeat_) {
        const int seat = ask->seat;
        schedule(thinkTime(), [this, seat] { computerDeclares(seat); });
        return;
    }
    if (ask->followUp) {
        // The client offers 舍 / 过 by itself after its 宣, 摊 or 摊报: nothing to send.
        pendingPrompt_.reset();
        return;
    }
    // Kept as well as sent, so that onReconnect() can repeat it.
    pendingPrompt_ = askDeclare(seatBitOf(clientSeat_), ask->mask, options_.declareSeconds);
    send(*pendingPrompt_);
}

void TableSimulator::announce(const Declaration& d)
{
    if (d.replaced)
        note(seatName(d.seat, clientSeat_) + ": declaration not allowed here, taken as 不说话");
    send(declared(d));
}

void TableSimulator::onClientDeclare(const MessageFrame& frame)
{
    const std::optional<Ask> ask = game_.pendingAsk();
    if (stage_ != Stage::Declaring || !ask || ask->seat != clientSeat_) {
        note("declaration out of turn, ignored");
        return;
    }
    const std::optional<DeclareFields> fields = readDeclare(frame);
    // An unreadable frame counts as silence, so a malformed Declare still answers the ask instead
    // of stalling the hand.
    std::uint16_t kind = fields ? fields->kind : kDeclSilent;
    std::vector<Card> exposed;
    if (fields && kind == kDeclShe) {
        // If an id is not in the client's hand, exposed stays empty and the game decides what the
        // declaration is worth.
        const auto own = game_.cardsByIds(clientSeat_, fields->exposedIds);
        if (own)
            exposed = *own;
    }
    const std::optional<Declaration> d = game_.declare(clientSeat_, kind, exposed);
    pendingPrompt_.reset();
    if (d)
        announce(*d);
    // Runs even when declare() gave nothing: if the client's ask is still open, it is simply asked
    // again.
    nextDeclaration();
}

void TableSimulator::computerDeclares(int seat)
{
    const std::optional<Ask> ask = game_.pendingAsk();
    // The ask is checked again at the due time, since this action was scheduled a thinking time
    // ago.
    if (!ask || ask->seat != seat)
        return;
    const ComputerDeclaration choice = chooseDeclaration(game_.hand(seat), ask->mask);
    const std::optional<Declaration> d = game_.declare(seat, choice.kind, choice.exposed);
    if (d)
        announce(*d);
    nextDeclaration();
}

// ---- tricks

void TableSimulator::startPlay()
{
    stage_ = Stage::Playing;
    // The opening goes out in the same Played frame as any move. It names the seat to act, so when
    // that is the client it also serves as its prompt.
    const Move opening = game_.openingMove();
    MessageFrame frame = played(opening, options_.login.turnSeconds);
    send(frame);
    if (opening.next == clientSeat_)
        pendingPrompt_ = frame;
    nextTurn(opening.next);
}

void TableSimulator::nextTurn(int seat)
{
    if (seat == clientSeat_)
        return; // the Played just sent names the client; it answers with a Play
    schedule(thinkTime(), [this, seat] { computerMoves(seat); });
}

void TableSimulator::announce(const Move& m)
{
    MessageFrame frame = played(m, options_.login.turnSeconds);
    send(frame);
    // The old prompt is dropped on every move, and a new one is stored only when this move hands
    // the turn to the client.
    pendingPrompt_.reset();
    if (m.handOver) {
        schedule(pauseTime(), [this] { finishHand(); });
        return;
    }
    if (m.next == clientSeat_)
        pendingPrompt_ = frame;
    nextTurn(m.next);
}

void TableSimulator::onClientPlay(const MessageFrame& frame)
{
    if (stage_ != Stage::Playing || game_.toAct() != clientSeat_) {
        note("play out of turn, ignored");
        return;
    }
    const std::optional<PlayFields> fields = readPlay(frame);
    // Stays empty for an unreadable frame, for cards the client does not hold and for a move the
    // game rejects, so all three meet in the one fallback below.
    std::optional<Move> move;
    if (fields && fields->pass) {
        move = game_.pass(clientSeat_);
    } else if (fields) {
        const auto own = game_.cardsByIds(clientSeat_, fields->ids);
        if (own)
            move = game_.play(clientSeat_, *own);
    }
    if (!move) {
        // There is no refusal message: a move the rules do not allow counts as the move
        // the client's own clock makes when time runs out, a pass, or when the client
        // must lead, its lowest card.
        note("illegal play refused");
        if (game_.mustLead()) {
            std::vector<Card> hand = game_.hand(clientSeat_);
            // Among cards of equal rank the first in the hand is taken, and it is led as a single
            // card.
            const auto lowest = std::min_element(
                hand.begin(), hand.end(), [](Card a, Card b) { return cards::rank(a) < cards::rank(b); });
            const Card card = *lowest;
            move = game_.play(clientSeat_, std::span<const Card>(&card, 1));
        } else {
            move = game_.pass(clientSeat_);
        }
    }
    if (move)
        announce(*move);
}

void TableSimulator::computerMoves(int seat)
{
    if (game_.phase() != TableGame::Phase::Playing || game_.toAct() != seat)
        return;
    const std::vector<Card> chosen = chooseMove(game_.hand(seat), game_.lastPlay());
    std::optional<Move> move = chosen.empty() ? game_.pass(seat) : game_.play(seat, chosen);
    // If the game rejects the chosen move, the last card of the hand is tried alone.
    if (!move && !game_.hand(seat).empty()) {
        const Card card = game_.hand(seat).back();
        move = game_.play(seat, std::span<const Card>(&card, 1));
    }
    if (move)
        announce(*move);
}

// ---- results

void TableSimulator::finishHand()
{
    // The outcome is worked out from the balances before the hand, so it must come before the loop
    // that changes them.
    const HandOutcome outcome = game_.outcome(options_.roomBase, coins_);
    for (int s = 0; s < kSeats; ++s) {
        const SeatResult& r = outcome.seats[s];
        if (r.won) {
            coins_[s] += r.amount;
            ++profiles_[s].wins;
        } else {
            // The loss is capped at the balance because the type is unsigned: 300 coins less an
            // amount of 500 gives 0 instead of wrapping to a huge number.
            coins_[s] -= std::min(coins_[s], r.amount);
            ++profiles_[s].losses;
        }
        profiles_[s].coins = coins_[s];
    }
    // All seats are settled before the first result is sent, and the top-ups come after, so the
    // level shown reflects the hand alone.
    for (int s = 0; s < kSeats; ++s) {
        ResultRow row;
        row.seat = s;
        row.result = outcome.seats[s];
        row.roomBase = static_cast<std::int32_t>(options_.roomBase);
        row.level = levelOf(coins_[s]);
        row.hand = &outcome;
        send(handResult(row));
    }
    for (int s = 0; s < kSeats; ++s) {
        if (coins_[s] >= kTopUpBelow)
            continue;
        coins_[s] += kTopUpCoins;
        profiles_[s].coins = coins_[s];
        // The client's own top-up carries an empty account; a computer's names its account.
        send(coinChange(false, kTopUpCoins, s == clientSeat_ ? std::string {} : profiles_[s].account));
    }
    ++handsPlayed_;
    note("hand " + std::to_string(handsPlayed_) + " over");
    if (handsDone()) {
        stage_ = Stage::Done;
        note("all hands played");
        return;
    }
    // The returned delay is not needed here: no deal timer is set after a result, so later hands
    // wait for the client's Ready.
    beginReadyPhase();
}

} // namespace brask::test
