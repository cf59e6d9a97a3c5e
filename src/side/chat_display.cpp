#include "side/chat_display.h"

#include "cards/seats.h"
#include "core/toolbox.h"
#include "side/chat_filter.h"
#include "side/chat_lines.h"
#include "side/chat_voice.h"

#include "app/client.h"

#include "platform/text/codepage936.h"
#include "platform/text/vb.h"

namespace brask::side {

namespace {

// The text field, bytes 16..215: a lead byte in byte 215 takes byte 216 as its trail.
std::string decodeChatText(const core::MessageFrame& message)
{
    return platform::text::decodeMixedTakingNext(
        message.view(kChatTextAt, kChatTextBytes), message.byteAt(kChatTextAt + kChatTextBytes));
}

std::array<std::string, 4> nicknames(const Client& c)
{
    std::array<std::string, 4> nicks;
    for (std::size_t s = 0; s < nicks.size(); ++s)
        nicks[s] = c.players[s].nick;
    return nicks;
}

void writeTickerList(platform::ui::ListBox& list, std::string line)
{
    list.Clear();
    list.AddItem(std::move(line));
}

} // namespace

void ShowChatMessage(Client& c, const core::MessageFrame& message)
{
    const std::string text = decodeChatText(message);
    const bool systemLine = (message.seatBit() & 15) == 0;
    const int sender = systemLine ? 0 : cards::RelativeSeat(c, message.seatBit());

    std::string line = text;
    if (!systemLine) {
        if (message.byteAt(kChatVoiceFlagAt) == 1 && sender != 0) {
            PlayPhraseVoice(c, c.players[static_cast<std::size_t>(sender)],
                message.byteAt(kChatVoiceLetterAt), message.byteAt(kChatVoiceNumberAt));
        }
        ReceivedLine received { text, sender, std::nullopt };
        if (const std::uint8_t target = message.byteAt(kChatTargetAt); target != 0)
            received.addressee = cards::RelativeSeat(c, target);
        line = FilterChatText(ComposeShownLine(received, nicknames(c)));
    }

    AppendToChatLog(c, line);
    ShowOnTicker(c, line);

    if (!systemLine && sender != 0) {
        c.g_nChatBlink = kChatBlinkSteps;
        c.ChatBlink_Flag = true;
        c.ChatBlink_Num = 0;
    }
}

void AppendToChatLog(Client& c, const std::string& line)
{
    platform::ui::ListBox& log = c.Talk.Text1;
    core::WrapTextToList(log, line, kChatLogColumns);
    if (log.ListCount() > 0)
        log.setTopIndex(log.ListCount() - 1);
}

void PutOnTicker(Client& c, const std::string& line)
{
    platform::ui::ListBox& upper = c.MainForm.Sysmsg[0];
    platform::ui::ListBox& lower = c.MainForm.Sysmsg[1];
    if (lower.ListCount() > 0) {
        writeTickerList(upper, lower.List(0));
        writeTickerList(lower, line);
    } else if (upper.ListCount() == 0) {
        writeTickerList(upper, line);
    } else {
        writeTickerList(lower, line);
    }
}

void ShowOnTicker(Client& c, const std::string& line)
{
    PutOnTicker(c, platform::vb::Left(line, kTickerChars));
}

} // namespace brask::side
