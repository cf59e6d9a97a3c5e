// The table's effect sounds (the deal, a card laid down, a card raised or lowered, a
// hint, a pass): one file under the common folder, played once at full volume, and only
// while the effect sounds are switched on.
#pragma once

#include <string_view>

namespace brask {
class Client;
}

namespace brask::cards {

// underCommon is the file's path under the common folder ("pk/sys070.wav"); it becomes
// g_sSoundFile. Nothing happens while EffectsOn is off.
void PlayEffectSound(Client& c, std::string_view underCommon);

} // namespace brask::cards
