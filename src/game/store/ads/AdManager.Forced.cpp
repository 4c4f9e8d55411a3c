/*
 * Decides whether a forced interstitial is due, from a saved count of games played.
 * `ShouldForceAd` first asks whether forced ads are on and an interstitial is ready; a refusal
 * there leaves the count alone. Then the count is held against the server's bands, and only a "not
 * yet" raises it. When an ad is due, the count moves on once `ShowInterstitial` has shown it.
 */
#include "game/store/ads/AdManager.h"
#include "engine/device/AdService.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"

namespace game {
namespace {

/// The pace of forced ads once more games than the threshold have been played.
struct Band {
    const char* name;
    const char* paceName;
    int threshold;
    int pace;
};

int GameModesPlayed()
{
    return PrefManager::GetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset);
}

bool AreForcedAdsOn(const GameManager& session)
{
    // A production build does not read the device's override at all.
    const bool switchedOff = !EnvironmentParameters::IsProductionBuild() &&
                             !PrefManager::GetDeviceBool(PrefManager::pref_forcedAdsSkippedDebugOverride, true);
    return session.playerProfile.forceAds && !switchedOff && session.serverConfigCache.ShouldForceAds();
}

bool IsAdDue(const ServerConfigCache& config, int played)
{
    // The first band whose threshold is passed decides alone, even when its pace says no, so the
    // highest threshold has to come first.
    const Band bands[] = {
        {"mostAggressiveAds", "mMaxForcedAdsEveryXGames", config.GetAdsMaxForcedThreshold(),
         config.GetAdsMaxForcedEveryXGames()},
        {"midAggressiveAds", "mEscalatedForcedAdsEveryXGames", config.GetAdsMidForcedThreshold(),
         config.GetAdsEscalatedForcedEveryXGames()},
        {"minAggressiveAds", "mNormalForcedAdsEveryXGames", config.GetAdsMinForcedThreshold(),
         config.GetAdsNormalForcedEveryXGames()},
    };
    for (const Band& band : bands) {
        // Widened first, so that a negative threshold cannot overflow the subtraction. A count
        // equal to the threshold is still below the band.
        const std::int64_t above = std::int64_t(played) - band.threshold;
        if (above <= 0)
            continue;
        BF_Logger::LogAppTrace("AdManager:ShouldForceAd: {} category entered. consecutivePlaysForcingAds={} & "
                               "playsAboveThreshold={} {}={}",
                               band.name, played, above, band.paceName, band.pace);
        // With a threshold of 10 and a pace of 3, an ad is due at 13, 16 and 19 games. A pace of 0
        // turns the band off and must be tested before the division.
        return band.pace != 0 && above % band.pace == 0;
    }
    BF_Logger::LogAppTrace(
        "AdManager:ShouldForceAd: minAggressiveAds category not reached.  consecutivePlaysForcingAds={}", played);
    return false;
}

} // namespace

bool AdManager::ShouldForceAd()
{
    BF_Logger::LogAppTrace("AdManager:ShouldForceAd: Checking Forced Interstitial");
    const GameManager& session = *GameManager::Instance();
    if (!AreForcedAdsOn(session))
        return false;
    if (!AdService::Get().IsInterstitialReady()) {
        BF_Logger::LogAppTrace("AdManager:ShouldForceAd: interstitial ads are not ready");
        return false;
    }
    if (IsAdDue(session.serverConfigCache, GameModesPlayed()))
        return true;
    BF_Logger::LogAppTrace(
        "AdManager:ShouldForceAd: not recommending a forced ad at this time but increasing the play count");
    CountGameMode();
    return false;
}

void AdManager::CountGameMode()
{
    PrefManager::SetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset, GameModesPlayed() + 1);
}

} // namespace game
