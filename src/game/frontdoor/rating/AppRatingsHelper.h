#pragma once

namespace game {

/// Decides when to ask the player for a rating.
class AppRatingsHelper {
public:
    static void UpdateConfigOptions() {}
};

} // namespace game
