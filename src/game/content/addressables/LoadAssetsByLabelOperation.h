#pragma once

#include "game/content/addressables/AddressableAssetManager.h"

namespace game {

struct LoadAssetsByLabelOperation {
    /// Starts the load of every asset of the label, and completes when each has succeeded, failed or been cancelled.
    static Task<std::vector<LoadHandle>> Execute(std::string label);
};

} // namespace game
