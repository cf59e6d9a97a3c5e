#include "cards/effect_sound.h"

#include "app/client.h"
#include "core/sound.h"

namespace brask::cards {

void PlayEffectSound(Client& c, std::string_view underCommon)
{
    if (!c.EffectsOn)
        return;
    c.g_sSoundFile = core::CommonFilePath(c, underCommon);
    core::PlaySoundFile(c, c.g_sSoundFile, false);
    core::SetSoundVolume(c, core::kFullVolume);
}

} // namespace brask::cards
