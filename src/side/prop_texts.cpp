#include "side/prop_texts.h"

#include "app/client.h"
#include "core/toolbox.h"
#include "side/chat_display.h"

#include "platform/text/codepage936.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cmath>

namespace brask::side {
namespace {

namespace ui = platform::ui;
namespace vb = platform::vb;

constexpr int kPrizeLineHeight = 30;
constexpr int kLabelMinHeight = 50;
// Columns of margin around the widest prize line.
constexpr int kPrizeMargin = 4;
constexpr const char* kCoins = "金币";
constexpr const char* kLineBreak = "\r\n";

// A line more of a label's text: the first line alone, every further one after a break.
void appendLine(std::string& text, const std::string& line)
{
    text = text.empty() ? line : text + kLineBreak + line;
}

std::int32_t styleValue(const std::vector<std::int32_t>& style, std::size_t index)
{
    return index < style.size() ? style[index] : 0;
}

bool isAlignment(std::int32_t value)
{
    return value == static_cast<int>(ui::Align::Left) || value == static_cast<int>(ui::Align::Right)
        || value == static_cast<int>(ui::Align::Center);
}

// A prize line: the seat's prize text, the amount right-aligned to the largest one's
// width, and the unit.
std::string prizeLine(const Client& c, int seat, double amount)
{
    return c.Prop_PrizeLabels[seat] + core::PadLeft(vb::CStr(amount), c.Prop_PrizeCounter.amountDigits)
        + kCoins;
}

void preparePrizeLabel(Client& c)
{
    PrizeCounter& counter = c.Prop_PrizeCounter;
    counter.stepAmount = {};
    counter.shownAmount = {};
    counter.maxLabelWidth = 0;
    for (int s = 0; s < 4; ++s) {
        c.Prop_PrizeLabels[s] = c.Prop_PrizeInfo[0][s];
        counter.maxLabelWidth = std::max(counter.maxLabelWidth, AnsiWidth(c.Prop_PrizeLabels[s]));
    }

    int lines = 0;
    double largest = 0;
    int widest = 0;
    for (int s = 0; s < 4; ++s) {
        const double amount = c.Prop_ScoreAdjust[s];
        if (amount > 0) {
            largest = std::max(largest, amount);
            counter.stepAmount[s] = static_cast<float>(amount / c.Prop_AnimSteps);
            lines += 2;
        }
        if (!c.Prop_PrizeInfo[1][s].empty()) {
            for (const std::string& part : SplitPropLines(c.Prop_PrizeInfo[1][s])) {
                widest = std::max(widest, AnsiWidth(part));
                ++lines;
            }
        }
    }

    const int height = lines > 2 ? lines * kPrizeLineHeight : kLabelMinHeight;
    counter.amountDigits = static_cast<int>(vb::Len(vb::CStr(largest)));
    const int columns = counter.amountDigits + counter.maxLabelWidth > widest
        ? counter.amountDigits + counter.maxLabelWidth + kPrizeMargin
        : widest + kPrizeMargin;
    const int width = columns * kPropPixelsPerColumn;

    ui::Label& label = c.MainForm.LbProp;
    label.setCaption("");
    PlacePropLabel(c, c.Prop_LabelPoint[0] - width / 2.0, c.Prop_LabelPoint[1], width, height);
    label.setAlignment(ui::Align::Center);
    label.setForeColor(ui::RGB(255, 255, 0));
    label.setVisible(true);
    label.ZOrder(0);
}

// One step of the count-up: every seat with an amount shows what it has reached (whole
// coins), then moves on by its step; an amount below 0 has no step and stays at 0.
void showCountUpStep(Client& c)
{
    PrizeCounter& counter = c.Prop_PrizeCounter;
    std::string text;
    for (int s = 0; s < 4; ++s) {
        if (c.Prop_ScoreAdjust[s] == 0)
            continue;
        appendLine(text, prizeLine(c, s, std::nearbyint(counter.shownAmount[s])));
        counter.shownAmount[s] += counter.stepAmount[s];
    }
    c.MainForm.LbProp.setCaption(text);
    c.MainForm.LbProp.ZOrder(0);
}

// The exact amounts and the further lines, each also into the chat log; the whole text
// into the ticker.
void showFinalPrizes(Client& c)
{
    std::string text;
    for (int s = 0; s < 4; ++s) {
        if (c.Prop_ScoreAdjust[s] != 0) {
            const std::string line = prizeLine(c, s, c.Prop_ScoreAdjust[s]);
            AppendToChatLog(c, line);
            appendLine(text, line);
        }
        if (!c.Prop_PrizeInfo[1][s].empty()) {
            for (const std::string& part : SplitPropLines(c.Prop_PrizeInfo[1][s])) {
                appendLine(text, part);
                AppendToChatLog(c, part);
            }
        }
    }
    // All the lines in one row, however long.
    PutOnTicker(c, text);
    c.Prop_PrizeCounter.stepAmount = {};
    c.Prop_PrizeCounter.shownAmount = {};
    c.MainForm.LbProp.setCaption(text);
    c.MainForm.LbProp.ZOrder(0);
}

} // namespace

void PlacePropLabel(Client& c, double left, double top, double width, double height)
{
    ui::Label& label = c.MainForm.LbProp;
    label.setAutoSize(false);
    label.Move(left, top, width, height);
}

std::vector<std::string> SplitPropLines(std::string_view lines)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = lines.find('|'); bar != std::string_view::npos; bar = lines.find('|', start)) {
        parts.emplace_back(lines.substr(start, bar - start));
        start = bar + 1;
    }
    parts.emplace_back(lines.substr(start));
    return parts;
}

int AnsiWidth(std::string_view text)
{
    int width = 0;
    for (const platform::text::GbkChar& ch : platform::text::gbkChars(text))
        width += ch.gbk.size() == 2 ? 2 : static_cast<int>(vb::Len(ch.utf8));
    return width;
}

void AddPropMessage(Client& c, std::string& text)
{
    AppendToChatLog(c, text);
    text = vb::Left(text, kTickerChars);
    ShowOnTicker(c, text);
}

void ShowPropText(Client& c, const std::string& text, const std::vector<std::int32_t>& geometry,
    const std::vector<std::int32_t>& style)
{
    namespace g = prop_geometry;
    namespace st = prop_style;
    if (geometry.size() < 4)
        return;
    ui::Label& label = c.MainForm.LbProp;
    label.setVisible(false);
    PlacePropLabel(c, geometry[g::Left], geometry[g::Top], geometry[g::Width], geometry[g::Height]);

    if (const std::int32_t size = styleValue(style, st::FontSize); size > 0)
        label.setFontSize(size);
    label.setForeColor(ui::Color::fromBgr(static_cast<std::uint32_t>(styleValue(style, st::Colour))));
    if (const std::int32_t align = styleValue(style, st::Alignment); isAlignment(align))
        label.setAlignment(static_cast<ui::Align>(align));

    label.setCaption(text);
    label.setVisible(true);
    label.ZOrder(0);

    const std::int32_t interval = styleValue(style, st::IntervalMs);
    const std::int32_t repeats = styleValue(style, st::Repeats);
    if (repeats > 0 && interval > 0) {
        c.MainForm.TimerProp.setInterval(interval);
        c.Prop_LabelTickLimit = repeats;
        c.Prop_LabelTicks = 0;
        c.Prop_LabelTimer = true;
        c.MainForm.TimerProp.setEnabled(true);
    }
}

void ShowPrizeText(Client& c, int step)
{
    if (step == kPreparePrizeText)
        preparePrizeLabel(c);
    else if (step >= 0 && step < c.Prop_AnimSteps)
        showCountUpStep(c);
    else if (step >= c.Prop_AnimSteps)
        showFinalPrizes(c);
}

void PropLabelTimerTick(Client& c)
{
    if (++c.Prop_LabelTicks >= c.Prop_LabelTickLimit) {
        c.MainForm.LbProp.setCaption("");
        c.MainForm.LbProp.setVisible(false);
        c.Prop_LabelTicks = 0;
        c.Prop_LabelTimer = false;
        return;
    }
    c.MainForm.TimerProp.setEnabled(true);
}

} // namespace brask::side
