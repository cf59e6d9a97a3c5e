#include "dispatch/forced_exit.h"

#include "side/other_exit_form.h"

#include "app/client.h"
#include "side/props_host.h"
#include "core/toolbox.h"

#include "platform/text/codepage936.h"

namespace brask::dispatch {

namespace {

constexpr std::size_t kTextAt = 16;
constexpr std::size_t kTextLength = 200; // bytes 16..215
constexpr float kPauseSeconds = 2.0f;

} // namespace

std::string ForcedExitText(const core::MessageFrame& message)
{
    return platform::text::decodeMixedTakingNext(
        message.view(kTextAt, kTextLength), message.byteAt(kTextAt + kTextLength));
}

void OnForcedExit(Client& c, const core::MessageFrame& message)
{
    c.g_bInHand = false;
    if (!c.g_bBossHidden) {
        c.Hero.Show();
        // The pause below lets nothing paint; the ranking list should be seen during it.
        c.Hero.Refresh();
    }
    core::SleepSeconds(c.svc.clock, kPauseSeconds);
    const std::string text = ForcedExitText(message);

    if (c.Prop_EndShowState == 1)
        c.Prop_ExitAfterShow = true;
    else if (c.Prop_GameDllState > 0)
        side::ExitProp(c, side::kExitTable);

    side::ShowNotice(c, text);
}

} // namespace brask::dispatch
