#include "side/result_board.h"

#include "app/client.h"
#include "cards/hand_layout.h"
#include "cards/seats.h"
#include "core/toolbox.h"
#include "side/hand_accounting.h"
#include "side/prop_texts.h"

#include "platform/text/vb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace brask::side {

namespace {

namespace field = hand_result_field;
namespace vb = platform::vb;

// The largest text colour a plug-in row may set, white.
constexpr std::int32_t kWhite = 0xFFFFFF;
// A plug-in row carries its colour in its last eight characters.
constexpr std::size_t kColourSuffix = 8;

// Most significant byte first, as the amounts were always accumulated.
double AmountAt(const core::MessageFrame& frame, std::size_t at)
{
    double amount = 0;
    for (std::size_t i = 8; i-- > 0;)
        amount = amount * 256 + frame.byteAt(at + i);
    return amount;
}

// The plug-in's rows of one seat and the colour they leave the column in.
struct PropRows {
    std::vector<std::string> rows;
    std::optional<std::uint32_t> colour;
};

PropRows PropRowsOf(std::string_view lines)
{
    PropRows out;
    for (std::string entry : SplitPropLines(lines)) {
        const auto colour = vb::CLng(vb::Right(entry, kColourSuffix));
        if (colour && *colour >= 0 && *colour <= kWhite)
            out.colour = static_cast<std::uint32_t>(*colour);
        const std::size_t length = vb::Len(entry);
        if (length >= kColourSuffix)
            entry = vb::Left(entry, length - kColourSuffix);
        out.rows.push_back(std::move(entry));
    }
    out.rows.emplace_back();
    return out;
}

// The wealth multiple's caption as a whole number; 0 when it is not a number.
std::int32_t WealthFactor(std::string_view caption)
{
    const auto value = vb::Val(caption);
    const auto whole = value ? vb::CLng(*value) : std::nullopt;
    return whole.value_or(0);
}

// How the results of the hand split the table.
struct Sides {
    bool twoAgainstTwo = false;
    bool declarerAtTheBottom = false;
    std::optional<int> declarerSeat;
};

bool IsDeclarersResult(const HandResult& r)
{
    return r.flagXuan == 1 || r.flagTan == 1 || r.flagBao == 1 || r.flagTanBao == 1;
}

Sides Classify(const std::array<HandResult, 4>& slots, const std::array<int, 4>& seats)
{
    Sides sides;
    int gaining = 0;
    for (int k = 0; k < 4; ++k) {
        const HandResult& r = slots[k];
        if (r.side == 1)
            ++gaining;
        if (IsDeclarersResult(r)) {
            if (r.place == 1)
                sides.declarerAtTheBottom = false;
            else if (r.place == 4)
                sides.declarerAtTheBottom = true;
            sides.declarerSeat = seats[k];
        }
    }
    if (gaining == 0 || gaining == 4)
        gaining = 2;
    sides.twoAgainstTwo = gaining == 2;
    return sides;
}

// "<prefix>n<middle>2^n"; no row when 2^n does not fit 16 bits (at 15 and beyond).
void AddDoublingRow(std::vector<std::string>& rows, const char* prefix, int n, const char* middle)
{
    if (n <= 0) {
        rows.emplace_back();
        return;
    }
    if (const auto power = core::PowerOfTwo(n))
        rows.push_back(prefix + std::to_string(n) + middle + std::to_string(*power));
}

// The sign rule: the gaining side writes its amount bare, the other side "- " before a
// non-zero amount and zeroFiller before zero.
std::string SignedAmountRow(const char* title, bool gaining, double amount, const char* zeroFiller)
{
    const std::string digits = FormatAmount(amount) + "金币";
    if (gaining)
        return title + digits;
    return std::string(title) + (amount != 0 ? "- " : zeroFiller) + digits;
}

// A loser's closing amount: a loss as "- ", nothing lost as " 0", and a net gain (an
// adjustment larger than the loss) bare.
std::string LosersTotal(double amount)
{
    return SignedAmountRow("总分：", amount < 0, amount < 0 ? -amount : amount, " ");
}

void AddPlaceRows(std::vector<std::string>& rows, const HandResult& r, int seat, const Sides& sides)
{
    if (sides.twoAgainstTwo) {
        static constexpr const char* kPlaces[] = { "贡", "非贡", "非留家", "留家" };
        if (r.place >= 1 && r.place <= 4) {
            rows.emplace_back(kPlaces[r.place - 1]);
            rows.emplace_back();
        }
        return;
    }
    if (sides.declarerAtTheBottom && sides.declarerSeat == seat)
        rows.emplace_back("被打在泥里： × 2");
    else
        rows.push_back("第 " + std::to_string(r.place) + "名");
    rows.emplace_back();
}

void AddCountedRows(std::vector<std::string>& rows, const HandResult& r, const BoardContext& context)
{
    rows.emplace_back(r.lostLead != 0 ? "丢失出牌权" : "");
    if (r.flagFindFriend != 1)
        rows.emplace_back(" ");
    else
        rows.emplace_back(r.findFriendDraw != 0 ? "找朋友(平局)" : "找朋友： × 2");
    if (r.friendSeatBit != 0)
        rows.push_back("朋友：" + context.nicks[cards::relativeSeat(r.friendSeatBit, context.mySeatBit)]);
    else
        rows.emplace_back();
    rows.emplace_back(r.flagShowRedA == 1 ? "亮红A × 2" : "");
    rows.emplace_back(r.flagChiBuzhu == 1 ? "吃补助" : "");
    rows.emplace_back(r.flagXuan == 1 ? "宣： × 2" : "");
    rows.emplace_back(r.flagTan == 1 ? "摊： × 4" : "");
    rows.emplace_back(r.flagBao == 1 ? "报：  × 4" : "");
    rows.emplace_back(r.flagTanBao != 0 ? "摊报： × 8" : "");
    AddDoublingRow(rows, "舍", r.sheTimes, "件：× ");
    AddDoublingRow(rows, "揣", r.chuaiTimes, "次：× ");
    AddDoublingRow(rows, "反揣", r.fanChuaiTimes, "次：× ");
}

} // namespace

HandResult DecodeHandResult(const core::MessageFrame& frame)
{
    HandResult r;
    r.seatBit = frame.byteAt(field::SeatBit);
    r.roomBase = frame.be32Signed(field::RoomBase);
    r.moneyKind = frame.byteAt(field::MoneyKind);
    r.remainCount = frame.byteAt(field::RemainCount);
    for (std::size_t k = 0; k < r.remainCards.size(); ++k)
        r.remainCards[k] = frame.le32(field::RemainCards + 4 * k);
    r.place = frame.byteAt(field::Place);
    r.side = frame.byteAt(field::Side);
    r.subtotal = AmountAt(frame, field::Subtotal);
    r.win = frame.byteAt(field::Win);
    r.finalAmount = AmountAt(frame, field::Final);
    r.levelNo = frame.byteAt(field::LevelNo);
    r.friendSeatBit = frame.byteAt(field::FriendSeatBit);
    r.flagFindFriend = frame.byteAt(field::FlagFindFriend);
    r.flagShowRedA = frame.byteAt(field::FlagShowRedA);
    r.flagChiBuzhu = frame.byteAt(field::FlagChiBuzhu);
    r.flagXuan = frame.byteAt(field::FlagXuan);
    r.flagTan = frame.byteAt(field::FlagTan);
    r.flagBao = frame.byteAt(field::FlagBao);
    r.sheTimes = frame.byteAt(field::SheTimes);
    r.chuaiTimes = frame.byteAt(field::ChuaiTimes);
    r.fanChuaiTimes = frame.byteAt(field::FanChuaiTimes);
    r.lostLead = frame.byteAt(field::LostLead);
    r.flagTanBao = frame.byteAt(field::FlagTanBao);
    r.capped = frame.byteAt(field::Capped);
    r.feePercent = frame.byteAt(field::FeePercent);
    r.findFriendDraw = frame.byteAt(field::FindFriendDraw);
    return r;
}

std::string FormatAmount(double amount)
{
    if (amount == 0 || !std::isfinite(amount))
        return "0";
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, amount, std::chars_format::fixed);
    return error == std::errc() ? std::string(digits, end) : "0";
}

Board BuildBoard(const std::array<HandResult, 4>& slots, const BoardContext& context)
{
    Board board;
    std::array<int, 4> seats {};
    for (int k = 0; k < 4; ++k)
        seats[k] = cards::relativeSeat(slots[k].seatBit, context.mySeatBit);

    board.roomBase = slots[3].roomBase;
    for (int s = 0; s < 4; ++s) {
        board.lines[s]
            = { "初始：" + context.startCash[s], "", "房间底金：" + std::to_string(board.roomBase) + "金币" };
    }

    // The plug-in's rows, then blank rows so that every column's next rows line up.
    std::array<double, 4> adjustment {};
    std::size_t mostPropRows = 0;
    std::array<std::size_t, 4> propRows {};
    for (int s = 0; s < 4; ++s) {
        if (context.propLines[s].empty())
            continue;
        PropRows rows = PropRowsOf(context.propLines[s]);
        if (rows.colour)
            board.colours[s] = *rows.colour;
        propRows[s] = rows.rows.size();
        board.lines[s].insert(board.lines[s].end(), rows.rows.begin(), rows.rows.end());
        adjustment[s] = context.propAdjust[s];
        board.propsUsed[s] = true;
        mostPropRows = std::max(mostPropRows, propRows[s]);
    }
    for (int s = 0; s < 4; ++s)
        board.lines[s].resize(board.lines[s].size() + (mostPropRows - propRows[s]));

    const Sides sides = Classify(slots, seats);
    const std::int32_t factor = WealthFactor(context.wealthCaption);
    const bool wealthRows = factor != 0 && context.wealthMultiple != 0;
    for (int k = 0; k < 4; ++k) {
        const HandResult& r = slots[k];
        const int s = seats[k];
        std::vector<std::string>& rows = board.lines[s];
        const bool gaining = r.side == 1;
        const double S = r.subtotal;
        const double T = S * factor;
        const bool won = r.win == 1;
        const double F = won ? r.finalAmount + adjustment[s] : r.finalAmount - adjustment[s];

        AddPlaceRows(rows, r, s, sides);
        AddCountedRows(rows, r, context);
        if (wealthRows) {
            rows.emplace_back("---------------------");
            rows.push_back(
                gaining ? "小计： " + FormatAmount(S) + "金币" : SignedAmountRow("小计：", false, S, ""));
            rows.push_back("财富加倍 ×" + context.wealthCaption);
        }
        rows.push_back(SignedAmountRow("总分：", gaining, T, " "));
        rows.emplace_back("-----------");
        rows.emplace_back(r.capped == 1 && context.wealthMultiple != 0 ? "  金币封顶" : "");
        if (won) {
            const std::string fee = context.feeTextOnly
                ? context.feeText
                : context.feeText + std::to_string(r.feePercent) + "%";
            const std::string total = "总分：" + FormatAmount(F) + "金币";
            rows.insert(rows.end(), { "", fee, "", total });
            board.finals[s].push_back("最终分：" + FormatAmount(F) + "金币");
        } else {
            const std::string total = LosersTotal(F);
            rows.insert(rows.end(), { "", "", "", total });
            board.finals[s].push_back(total);
        }
        board.outcomes[k] = { s, r.win, F, won ? F : -F };
    }
    return board;
}

namespace {

// The face-down fans of seats 1..3 and the finishing-place marks of the hand.
void HideEndOfHandMarks(Client& c)
{
    for (int i = 0; i < 3; ++i)
        c.MainForm.shanImage[i].setVisible(false);
    for (int i = 0; i < 4; ++i)
        c.MainForm.first[i].setVisible(false);
}

BoardContext ContextOf(const Client& c)
{
    BoardContext context;
    context.mySeatBit = c.custom[0].seatBit;
    context.startCash = c.g_sStartCash;
    context.wealthCaption = c.g_sWealthCaption;
    context.wealthMultiple = c.isWealthMutiple;
    context.feeText = c.g_sFeeText;
    context.feeTextOnly = c.g_bFeeTextOnly == 1;
    for (int s = 0; s < 4; ++s)
        context.nicks[s] = c.players[s].nick;
    context.propLines = c.Prop_ScoreLines;
    context.propAdjust = c.Prop_ScoreAdjust;
    return context;
}

// The other seats' cards left at the end, face up; not my own hand, nor a hand that was
// open to me all along. A seat holds six cards at most, whatever count the result gives.
void ShowRemainingHands(Client& c, const std::array<HandResult, 4>& slots)
{
    for (const HandResult& r : slots) {
        const int s = cards::RelativeSeat(c, r.seatBit);
        if (s == 0 || s == c.g_nOpenHandSeat)
            continue;
        cards::SeatRecord& record = c.custom[s];
        record.cardCount = std::min<int>(r.remainCount, cards::kHandSlots);
        if (record.cardCount == 0)
            continue;
        for (int k = 0; k < record.cardCount; ++k)
            record.cards[k].value = r.remainCards[k];
        cards::SortHandByQuads(c, s, record.cardCount);
    }
}

void WriteBoard(Client& c, const Board& board)
{
    for (int s = 0; s < 4; ++s) {
        platform::ui::ListBox& column = c.Score.State[s];
        column.setForeColor(platform::ui::Color::fromBgr(board.colours[s]));
        for (const std::string& row : board.lines[s])
            column.AddItem(row);
        for (const std::string& row : board.finals[s])
            c.Score.State[s + 4].AddItem(row);
    }
}

} // namespace

void ShowHandResult(Client& c, const core::MessageFrame& msg)
{
    c.g_byResultTable[c.g_nResultCount % 4] = msg;
    c.g_nResultCount = c.g_nResultCount % 4 + 1;
    if (c.g_nResultCount < 4)
        return;

    HideEndOfHandMarks(c);
    std::array<HandResult, 4> slots;
    for (int k = 0; k < 4; ++k)
        slots[k] = DecodeHandResult(c.g_byResultTable[k]);
    const Board board = BuildBoard(slots, ContextOf(c));
    c.g_nRoomBase = board.roomBase;
    // The plug-in's rows and amount of a seat are used once.
    for (int s = 0; s < 4; ++s) {
        if (board.propsUsed[s]) {
            c.Prop_ScoreAdjust[s] = 0;
            c.Prop_ScoreLines[s].clear();
        }
    }
    ShowRemainingHands(c, slots);
    WriteBoard(c, board);
    AccountHand(c, slots, board);
}

} // namespace brask::side
