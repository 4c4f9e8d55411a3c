#pragma once

#include "game/app/BFManager.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Shows rewarded and forced advertisements.
class AdManager final : public BFManager<AdManager> {
public:
    void Init() {}
    void InitCustomAds() {}
    bool AreAdsAvailable() { return false; }
    void ShowAd(BFM_Enums::AD_TYPE, Callback<bool>) {}
};

} // namespace game
