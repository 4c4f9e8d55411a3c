#pragma once

#include "game/Prelude.h"
#include "protocol/records/ClientConfig.h"

namespace game {

/// The server's tuning of the client. A number that is missing or malformed is logged and reads as its default.
struct ServerConfigCache : ClientConfig, AppRatingServerParms {
    ServerConfigCache() = default;
    /// Reads the two documents in the record too.
    explicit ServerConfigCache(const ClientConfig& config);

    bool ShouldForceAds() const { return TW_clientForceAds == "true"; }
    /// These seven default to the largest `int`: never.
    int GetAdsMinForcedThreshold() const;
    int GetAdsMidForcedThreshold() const;
    int GetAdsMaxForcedThreshold() const;
    int GetAdsNormalForcedEveryXGames() const;
    int GetAdsEscalatedForcedEveryXGames() const;
    int GetAdsMaxForcedEveryXGames() const;
    int GetCustomAdsTimeoutSeconds() const;

    std::uint8_t GetMatchmakingTimer() const;
    std::uint8_t GetGlobalLeaderboardUpdateInterval() const;
    int GetMatchmakingNoPlayerInfoTimeoutSeconds() const;
    std::string GetDiscordLink() const;
    std::string GetRedditLink() const;

    /// These two take JSON, and keep the former values when it is malformed.
    void SetCustomAds(std::string_view value);
    void SetAppRating(std::string_view value);
    /// Disables the custom ads for games that the account has played.
    void UpdateLoggedInGames(Nullable<std::vector<int>> loggedInGames);

    Nullable<ZRCustomVideoAds> customVideoAds;
    Nullable<std::vector<int>> customAdOtherGameIdsOwned;
};

} // namespace game
