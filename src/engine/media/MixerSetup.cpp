#include "engine/media/MixerSetup.h"

#include "engine/content/AssetLibrary.h"

namespace engine {

REGISTER_ASSET(MixerSetup)

void MixerSetup::Validate() const
{
    for (const auto& [name, actions] : events) {
        for (const AudioAction& action : actions) {
            for (const std::string& bus : action.buses) {
                if (!buses.contains(bus))
                    throw DataError(fmt::format("the event '{}' names the unknown bus '{}'", name, bus));
            }
        }
    }
}

} // namespace engine
