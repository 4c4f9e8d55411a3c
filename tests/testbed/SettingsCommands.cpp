/*
 * Reports the settings as the running systems have them, so that a script can compare them with
 * what was chosen in the menus. The answers come straight from the quality, sound, haptics, font
 * and audio systems; only `count-matches` writes anything.
 */
#include "engine/device/Haptics.h"
#include "engine/media/AudioSystem.h"
#include "engine/ui/text/Fonts.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/display/QualityManager.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

Value Applied(tools::Driver&, tools::Arguments&)
{
    Value applied;
    applied.Set("highQuality", QualityManager::GetQuality() == BFM_Enums::QualityType::High);
    // The mute state may have no value, which is taken as not muted, so the music is then reported
    // as on. The effects below follow the same rule.
    applied.Set("music", !SoundManager::MusicMuted().value_or(false));
    applied.Set("effects", !SoundManager::MixerMuted().value_or(false));
    applied.Set("vibration", Haptics::Get().IsEnabled());
    return applied;
}

Value FallbackFonts(tools::Driver& driver, tools::Arguments&)
{
    return ToValue(driver.GetWorld().Get<Fonts>().FallbackOrder());
}

Value CountMatches(tools::Driver&, tools::Arguments& arguments)
{
    // Despite the command's name nothing is counted: the number given replaces the stored one.
    PrefManager::SetDeviceLong(PrefManager::pref_appRatingGamesPlayed, std::int64_t(arguments.Number()));
    return {};
}

Value Heard(tools::Driver&, tools::Arguments&)
{
    std::vector<std::string> names;
    for (const AudioRequest& request : AudioSystem::Get().Requests())
        names.push_back(request.name);
    return ToValue(names);
}

const tools::CommandSet kCommands{
    {"applied", ": the quality, sound and vibration that are in force", &Applied},
    {"fallback-fonts", ": their names, in the order in which they are asked", &FallbackFonts},
    {"heard", ": the names of the sounds, songs and events asked for lately, oldest first", &Heard},
    {"count-matches", "N: sets how many finished matches the rating prompt knows of", &CountMatches},
};

} // namespace
} // namespace game
