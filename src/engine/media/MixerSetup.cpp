/*
 * Checks a mixer's events, and throws a `DataError` naming the first that is empty or uses an
 * unlisted bus.
 */
#include "engine/media/MixerSetup.h"

#include "engine/content/AssetLibrary.h"

namespace engine {

REGISTER_ASSET(MixerSetup)

void MixerSetup::Validate() const
{
    for (const auto& [name, actions] : events) {
        if (actions.empty())
            throw DataError(fmt::format("the event '{}' does nothing", name));
        for (const AudioAction& action : actions) {
            // `volume` and `seconds` only shape the other fields, so an action with nothing else
            // counts as empty.
            if (action.play.empty() && action.stop.empty() && action.song.empty() && !action.stopSong &&
                !action.finishSong && action.buses.empty())
                throw DataError(fmt::format("the event '{}' has an action that does nothing", name));
            for (const std::string& bus : action.buses) {
                // `AudioSystem::Run` makes a fader for whatever name it gets, so a misspelt bus
                // would go unnoticed there.
                if (!buses.contains(bus))
                    throw DataError(fmt::format("the event '{}' names the unknown bus '{}'", name, bus));
            }
        }
    }
}

} // namespace engine
