#pragma once

#include "game/app/BFManager.h"

namespace game {

/// Shows rewarded and forced advertisements.
class AdManager final : public BFManager<AdManager> {
public:
    void Init() {}
    void InitCustomAds() {}
};

} // namespace game
